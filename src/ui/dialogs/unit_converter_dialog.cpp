/*
 * Builds a small dialog with a From list and a To list of velocity units, and turns the pair
 * chosen with OK into a unit code. From starts with nothing selected, which lets confirm tell
 * whether the user picked a source unit. presetFrom lets a caller preselect that unit, and
 * setQuestion lets it explain why the dialog opened. The caller reads the result through unitCode
 * and unitPair after the dialog closes. Both stay empty after Cancel, when no From unit was
 * chosen, or when UnitCode gives no code for the pair.
 */
#include "ui/dialogs/unit_converter_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/wells/velocity.h"
#include "ui/common/prompts.h"

namespace brimel::ui {

namespace {

// Items are added in order, so item index i is the position of units[i], and that index is what
// UnitCode receives.
QComboBox* unitList(const QString& name, const std::vector<std::string>& units, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (const std::string& unit : units) list->addItem(QString::fromStdString(unit));
    return list;
}

QGroupBox* groupHolding(const QString& name, const QString& title, QWidget* content, QWidget* parent) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(name);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(content);
    return group;
}

} // namespace

UnitConverterDialog::UnitConverterDialog(Prompts& prompts, QWidget* parent) : QDialog(parent), prompts_(prompts) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Unit Converter"));
    // The fixed size holds only the two groups and the buttons; setQuestion lifts this limit when
    // it shows its label.
    setFixedSize(201, 189);

    from_ = unitList(QStringLiteral("ComboBox1"), FromUnitNames(), this);
    from_->setCurrentIndex(-1); // the user must say what the curve is in
    to_ = unitList(QStringLiteral("ComboBox2"), ToUnitNames(), this);
    to_->setCurrentIndex(0);

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("BitBtn1"));
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setObjectName(QStringLiteral("BitBtn2"));
    connect(ok_, &QPushButton::clicked, this, &UnitConverterDialog::confirm);
    // Cancel rejects and leaves code_ and pair_ empty.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    question_ = new QLabel(this);
    question_->setObjectName(QStringLiteral("QuestionLabel"));
    question_->setWordWrap(true);
    // The question label stays hidden so the fixed size fits; only setQuestion shows it.
    question_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question_);
    layout->addWidget(groupHolding(QStringLiteral("GroupBox1"), QStringLiteral("From"), from_, this));
    layout->addWidget(groupHolding(QStringLiteral("GroupBox2"), QStringLiteral("To"), to_, this));
    layout->addLayout(buttons);
}

void UnitConverterDialog::setQuestion(const QString& text) {
    question_->setText(text);
    question_->show();
    // Room for the question: wider, and as tall as the layout needs.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedWidth(320);
    // A word-wrapped label makes the layout's height depend on its width. heightForWidth(320)
    // gives that height; when it returns 0 or less (no dependence), the size hint's height is
    // used.
    setFixedHeight(layout()->heightForWidth(320) > 0 ? layout()->heightForWidth(320) : sizeHint().height());
}

void UnitConverterDialog::presetFrom(int fromIndex) {
    // An index outside the list, -1 included, is ignored, and the current selection stays.
    if (fromIndex >= 0 && fromIndex < from_->count()) from_->setCurrentIndex(fromIndex);
}

void UnitConverterDialog::confirm() {
    // -1 means no From unit was chosen, which is the state the constructor leaves.
    const int from = from_->currentIndex();
    if (from < 0) {
        prompts_.warning(this, QStringLiteral("Please Add Input Unit!"));
    } else {
        // When UnitCode gives no code for the pair, code_ and pair_ keep whatever they held.
        if (const auto code = UnitCode(from, to_->currentIndex())) {
            code_ = code;
            pair_ = std::make_pair(from, to_->currentIndex());
        }
    }
    accept(); // closes with OK also after the message
}

} // namespace brimel::ui
