/*
 * Builds the add-interface dialog from a NewInterfaceQuestion and turns its fields into a
 * NewInterfaceAnswer. Each edit of the name re-runs the question's name rule; the rule's text goes
 * into the red problem label, and OK is enabled only when that text is empty. The colour button
 * opens a ColourChooser on the chosen colour, or on the offered one until a choice is made, and
 * the swatch is repainted after each choice. The answer's colour stays empty unless the user chose
 * one.
 */
#include "ui/common/new_interface_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/colour_chooser.h"

namespace brimel::ui {

NewInterfaceDialog::NewInterfaceDialog(NewInterfaceQuestion question, QWidget* parent)
    : QDialog(parent), question_(std::move(question)) {
    setObjectName(QStringLiteral("NewInterfaceDialog"));
    setWindowTitle(QStringLiteral("Add Interface"));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("NameEdit"));
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("NameProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("QLabel { color: #c0392b; }"));
    colour_ = new QToolButton(this);
    colour_->setObjectName(QStringLiteral("ColourButton"));
    colour_->setToolTip(QStringLiteral("Choose the interface's colour"));
    width_ = new QSpinBox(this);
    width_->setObjectName(QStringLiteral("WidthSpin"));
    // Clamped to the question's range; with the defaults of 1 and 1, only a width of 1 can be
    // picked.
    width_->setRange(question_.minWidth, question_.maxWidth);
    width_->setSuffix(QStringLiteral(" px"));
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Name:"), name_);
    form->addRow(QString(), problem_);
    form->addRow(QStringLiteral("Colour:"), colour_);
    form->addRow(QStringLiteral("Line width:"), width_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons_);
    setMinimumWidth(360);

    connect(name_, &QLineEdit::textChanged, this, &NewInterfaceDialog::checkName);
    connect(colour_, &QToolButton::clicked, this, &NewInterfaceDialog::askColour);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Run once at construction, so the button shows a swatch and OK already reflects the empty
    // name before anything is typed.
    showColour();
    checkName();
}

QPushButton* NewInterfaceDialog::okButton() const {
    return buttons_->button(QDialogButtonBox::Ok);
}

void NewInterfaceDialog::chooseColour(const QColor& colour) {
    // An invalid colour keeps the previous choice, while the swatch is redrawn either way.
    if (colour.isValid()) chosen_ = colour;
    showColour();
}

NewInterfaceAnswer NewInterfaceDialog::answer() const {
    return {name_->text(), chosen_, width_->value()};
}

void NewInterfaceDialog::checkName() {
    // Without a name rule, every name is accepted, the empty one included.
    const QString problem = question_.nameProblem ? question_.nameProblem(name_->text()) : QString();
    problem_->setText(problem);
    okButton()->setEnabled(problem.isEmpty());
}

void NewInterfaceDialog::askColour() {
    ColourChooser chooser(chosen_.value_or(question_.offeredColour), this);
    if (chooser.exec() == QDialog::Accepted) chooseColour(chooser.selectedColour());
}

void NewInterfaceDialog::showColour() {
    QPixmap swatch(40, 16);
    swatch.fill(chosen_.value_or(question_.offeredColour));
    colour_->setIcon(QIcon(swatch));
    colour_->setIconSize(swatch.size());
}

} // namespace brimel::ui
