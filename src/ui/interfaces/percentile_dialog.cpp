/*
 * Builds a window with two name lists, the available and the selected interfaces, joined by arrow
 * buttons, above a fixed-height panel of percentile settings. The settings are the ticked levels,
 * a further typed level, the curve name, the width and the colour. Calculate gathers the lists and
 * fields into a PercentileRequest and passes it to calculator_ when one is set. form and setForm
 * copy most of the same fields to and from a PercentileForm, leaving out the colour. openWith
 * refills only the available list, so the selected names persist between openings.
 */
#include "ui/interfaces/percentile_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>
#include <optional>

#include "core/base/error.h"
#include "core/forms/dialog_values.h"
#include "core/forms/form_text.h"
#include "core/workspace/interface_palette.h"
#include "ui/common/locale_format.h"
#include "ui/common/name_lists.h"
#include "ui/widgets/color_button.h"

namespace brimel::ui {

namespace {

constexpr int kBottomPanelHeight = 248;
// These are the levels of the check boxes, indexed together with ticks_. form and setForm map the
// same indices to p10Ticked, p50Ticked and p90Ticked.
constexpr double kTickedLevels[] = {10, 50, 90};

QListWidget* nameList(QWidget* parent, const QString& objectName) {
    auto* list = new QListWidget(parent);
    list->setObjectName(objectName);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return list;
}

// Stacks a label over field, with an optional widget below it. The field takes the spare height,
// and the label is its buddy.
QWidget* labelled(QWidget* parent, const QString& labelName, const QString& text, QWidget* field,
                  QWidget* below = nullptr) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(text, box);
    label->setObjectName(labelName);
    label->setBuddy(field);
    layout->addWidget(label);
    layout->addWidget(field, 1);
    if (below) layout->addWidget(below);
    return box;
}

QPushButton* pushButton(QWidget* parent, const QString& objectName, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    return button;
}

// The colour of a level: PercentileColour's value with the alpha byte forced to opaque. It is
// nullopt when the text does not read as a level, so a half-typed value leaves the colour
// unchanged.
std::optional<QColor> colourOfLevel(const QString& text) {
    try {
        const double level = ReadPercentileLevel(text.toStdString(), decimalSeparator());
        return QColor::fromRgb(static_cast<QRgb>(0xff000000u | PercentileColour(level)));
    } catch (const Error&) {
        return std::nullopt; // half-typed: the colour stays
    }
}

QToolButton* arrowButton(QWidget* parent, const QString& objectName, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setArrowType(arrow);
    button->setAutoRaise(true);
    button->setFixedSize(32, 32);
    return button;
}

} // namespace

PercentileDialog::PercentileDialog(Prompts& prompts, QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("P10P50P90"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    // The lists take all spare height (stretch 1), and the settings panel keeps its fixed height.
    layout->addWidget(buildLists(), 1);
    layout->addWidget(buildSettings(prompts));
    setMinimumWidth(324);
    resize(324, 569);
}

QWidget* PercentileDialog::buildLists() {
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    // Neither side of the splitter can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);

    auto* left = new QWidget(splitter);
    auto* leftLayout = new QHBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    available_ = nameList(left, QStringLiteral("ListBox1"));
    auto* selectAllAvailable = pushButton(left, QStringLiteral("Button3"), QStringLiteral("Sellect all"));
    leftLayout->addWidget(labelled(left, QStringLiteral("Label1"), QStringLiteral("Available interfaces"), available_,
                                   selectAllAvailable),
                          1);
    auto* arrows = new QVBoxLayout;
    auto* toSelected = arrowButton(left, QStringLiteral("SpeedButton1"), Qt::RightArrow);
    auto* toAvailable = arrowButton(left, QStringLiteral("SpeedButton2"), Qt::LeftArrow);
    arrows->addStretch(1);
    arrows->addWidget(toSelected);
    arrows->addWidget(toAvailable);
    arrows->addStretch(1);
    leftLayout->addLayout(arrows);

    selected_ = nameList(splitter, QStringLiteral("ListBox2"));
    auto* selectAllSelected = pushButton(splitter, QStringLiteral("Button4"), QStringLiteral("Select all"));
    splitter->addWidget(left);
    splitter->addWidget(labelled(splitter, QStringLiteral("Label2"), QStringLiteral("Selected interfaces"), selected_,
                                 selectAllSelected));

    connect(toSelected, &QToolButton::clicked, this, &PercentileDialog::moveToSelected);
    connect(toAvailable, &QToolButton::clicked, this, &PercentileDialog::moveToAvailable);
    connect(selectAllAvailable, &QPushButton::clicked, this, &PercentileDialog::toggleAvailable);
    connect(selectAllSelected, &QPushButton::clicked, this, &PercentileDialog::toggleSelected);
    return splitter;
}

QWidget* PercentileDialog::buildSettings(Prompts& prompts) {
    auto* panel = new QWidget(this);
    panel->setFixedHeight(kBottomPanelHeight);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* probability = new QGroupBox(QStringLiteral("Set probability"), panel);
    probability->setObjectName(QStringLiteral("GroupBox2"));
    auto* probabilityLayout = new QGridLayout(probability);
    // The field starts at 10, and the colour button below takes its first colour from this text.
    level_ = new QLineEdit(QStringLiteral("10"), probability);
    level_->setObjectName(QStringLiteral("LabeledEdit2"));
    level_->setAlignment(Qt::AlignRight);
    auto* levelLabel = new QLabel(QStringLiteral("P"), probability);
    levelLabel->setBuddy(level_);
    auto* convention = new QLabel(kPercentileConvention, probability);
    convention->setObjectName(QStringLiteral("Label5"));
    // textChanged also fires on setText, so the convention label follows levels loaded by setForm
    // as well as typed ones.
    connect(level_, &QLineEdit::textChanged, convention, [convention](const QString& text) {
        convention->setText(QString::fromStdString(PercentileConvention(text.toStdString(), decimalSeparator())));
    });
    // Ticked levels come in one Calculate with the P field's, each curve in its level's colour.
    auto* ticks = new QHBoxLayout;
    // Each box is labelled from its level, for example 10 gives "P10" and the object name
    // "CheckBoxP10".
    for (std::size_t i = 0; i < ticks_.size(); ++i) {
        const QString text = QStringLiteral("P%1").arg(kTickedLevels[i]);
        ticks_[i] = new QCheckBox(text, probability);
        ticks_[i]->setObjectName(QStringLiteral("CheckBox") + text);
        ticks_[i]->setToolTip(QStringLiteral("Calculate %1 with the other levels, in its own colour").arg(text));
        ticks->addWidget(ticks_[i]);
    }
    ticks->addStretch(1);
    level_->setToolTip(QStringLiteral("A further level, or blank when the ticked ones are enough"));
    probabilityLayout->addLayout(ticks, 0, 0, 1, 2);
    probabilityLayout->addWidget(levelLabel, 1, 0);
    probabilityLayout->addWidget(level_, 1, 1);
    probabilityLayout->addWidget(convention, 2, 1);
    probabilityLayout->setColumnStretch(1, 1);

    auto* visuals = new QGroupBox(QStringLiteral("Visuals"), panel);
    visuals->setObjectName(QStringLiteral("GroupBox1"));
    auto* visualsLayout = new QGridLayout(visuals);
    curveName_ = new QLineEdit(visuals);
    curveName_->setObjectName(QStringLiteral("LabeledEdit1"));
    curveName_->setPlaceholderText(QStringLiteral("P<level> of <count>"));
    lineWidth_ = new QSpinBox(visuals);
    lineWidth_->setObjectName(QStringLiteral("SpinEdit1"));
    lineWidth_->setRange(kPercentileLineWidths.first, kPercentileLineWidths.second);
    lineWidth_->setValue(1);
    // Cyan is used only if the starting text does not read as a level.
    colour_ = new ColorButton(prompts, colourOfLevel(level_->text()).value_or(Qt::cyan), visuals);
    colour_->setObjectName(QStringLiteral("ColorButton1"));
    // Typing a level gives the curve that level's colour; a colour chosen after it stays.
    connect(level_, &QLineEdit::textEdited, colour_, [this](const QString& text) {
        if (const auto colour = colourOfLevel(text)) colour_->setColour(*colour);
    });
    visualsLayout->addWidget(labelled(visuals, QString(), QStringLiteral("Name"), curveName_), 0, 0);
    visualsLayout->addWidget(labelled(visuals, QStringLiteral("Label3"), QStringLiteral("Width"), lineWidth_), 0, 1);
    visualsLayout->addWidget(labelled(visuals, QStringLiteral("Label4"), QStringLiteral("Colour"), colour_), 0, 2);
    visualsLayout->setColumnStretch(0, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* calculate = pushButton(panel, QStringLiteral("Button1"), QStringLiteral("Calculate"));
    auto* cancel = pushButton(panel, QStringLiteral("Button2"), QStringLiteral("Cancel"));
    buttons->addWidget(calculate);
    buttons->addWidget(cancel);
    connect(calculate, &QPushButton::clicked, this, &PercentileDialog::calculate);
    // Cancel hides the window; the lists and fields keep their contents for the next openWith.
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);

    layout->addWidget(probability);
    layout->addWidget(visuals);
    layout->addStretch(1);
    layout->addLayout(buttons);
    return panel;
}

void PercentileDialog::openWith(const QStringList& listed) {
    placement_.placeOnce(*this);
    show();
    raise();
    // Only the available list is rebuilt, from listed, without the names already in the selected
    // list, so no name appears in both.
    setListTexts(*available_, namesNotIn(listed, listTexts(*selected_)));
}

PercentileRequest PercentileDialog::request() const {
    PercentileRequest request;
    // The names are taken in list order. The level stays raw text here, since the tooltip allows
    // it to be blank. The curve name is trimmed, so all-space input becomes empty.
    request.names = listTexts(*selected_);
    request.level = level_->text();
    for (std::size_t i = 0; i < ticks_.size(); ++i)
        if (ticks_[i]->isChecked()) request.ticked.push_back(kTickedLevels[i]);
    request.name = curveName_->text().trimmed();
    request.colour = colour_->colour();
    request.width = lineWidth_->value();
    return request;
}

PercentileForm PercentileDialog::form() const {
    PercentileForm form;
    for (const QString& name : listTexts(*selected_)) form.selectedNames.push_back(name.toStdString());
    // Unlike request(), which passes the level as text, the form stores it as a number read with
    // the locale's decimal separator. The curve name is kept untrimmed.
    form.level = FormNumber(level_->text().toStdString(), decimalSeparator());
    bool* ticked[] = {&form.p10Ticked, &form.p50Ticked, &form.p90Ticked};
    for (std::size_t i = 0; i < ticks_.size(); ++i) *ticked[i] = ticks_[i]->isChecked();
    form.curveName = curveName_->text().toStdString();
    form.lineWidth = lineWidth_->value();
    return form;
}

void PercentileDialog::setForm(const PercentileForm& form) {
    QStringList chosen;
    for (const std::string& name : form.selectedNames) chosen.append(QString::fromStdString(name));
    // The form's names are taken out of the available list so they do not show twice. The
    // previously selected names are dropped rather than returned to the available list.
    setListTexts(*available_, namesNotIn(listTexts(*available_), chosen));
    setListTexts(*selected_, chosen);
    // setText fires textChanged, so the convention label updates. It does not fire textEdited, so
    // the colour button keeps its colour.
    level_->setText(QString::fromStdString(FormNumberText(form.level, decimalSeparator())));
    const bool ticked[] = {form.p10Ticked, form.p50Ticked, form.p90Ticked};
    for (std::size_t i = 0; i < ticks_.size(); ++i) ticks_[i]->setChecked(ticked[i]);
    curveName_->setText(QString::fromStdString(form.curveName));
    lineWidth_->setValue(form.lineWidth);
}

void PercentileDialog::calculate() {
    // Without a calculator_ set, Calculate does nothing.
    if (calculator_) calculator_(request());
}

void PercentileDialog::moveToSelected() {
    moveSelectedNames(*available_, *selected_);
}
void PercentileDialog::moveToAvailable() {
    moveSelectedNames(*selected_, *available_);
}
void PercentileDialog::toggleAvailable() {
    // The names returned by exclusions_ are passed to toggleSelectAll, or an empty list when
    // exclusions_ is unset. The selected list is always toggled with no such names.
    toggleSelectAll(*available_, exclusions_ ? exclusions_() : QStringList());
}
void PercentileDialog::toggleSelected() {
    toggleSelectAll(*selected_);
}

} // namespace brimel::ui
