/*
 * Builds and reads the controls the derived-curve dialogs share. The factory functions give each
 * widget its object name, and the curve lists carry each curve's name as item data. Numbers go
 * through the locale helpers, so a bad entry becomes an Error that names its field. IntervalFields
 * ties the interval list to its two depth fields and enables them only while Depths is chosen.
 */
#include "ui/derived/derived_form_fields.h"

#include "core/base/error.h"
#include "ui/common/locale_format.h"

namespace brimel::ui {

QLineEdit* numberField(const QString& name, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setMaximumWidth(90);
    return field;
}

QComboBox* choiceList(const QString& name, QWidget* parent) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    return list;
}

void fillCurveList(QComboBox* list, const Workspace& ws, const std::string& chosen) {
    list->clear();
    const std::vector<std::string> texts = ws.CurveListTexts();
    // Starts at 1, so entry 0 is skipped, and stops at the shorter of the names and the texts, so
    // a mismatch in length cannot index past either.
    for (std::size_t i = 1; i < ws.CurveNames.size() && i < texts.size(); ++i)
        list->addItem(QString::fromStdString(texts[i]), QString::fromStdString(ws.CurveNames[i]));
    // An empty name leaves no item chosen (-1), and so does a name that is not in the list, since
    // findData then returns -1.
    list->setCurrentIndex(chosen.empty() ? -1 : list->findData(QString::fromStdString(chosen)));
}

std::string chosenCurveName(const QComboBox* list) {
    return list->currentIndex() < 0 ? std::string() : list->currentData().toString().toStdString();
}

void selectData(QComboBox* list, int value) {
    const int index = list->findData(value);
    list->setCurrentIndex(index < 0 ? 0 : index);
}

double readNumber(const QLineEdit* field, const char* name) {
    try {
        return parseNumber(field->text().trimmed());
    } catch (const Error&) {
        // The message quotes the text untrimmed, exactly as the user typed it.
        throw Error(std::string(name) + ": \"" + field->text().toStdString() + "\" is an invalid float");
    }
}

std::optional<double> readOptionalNumber(const QLineEdit* field, const char* name) {
    if (field->text().trimmed().isEmpty()) return std::nullopt;
    return readNumber(field, name);
}

void showNumber(QLineEdit* field, std::optional<double> value) {
    field->setText(value ? formatNumber(*value, 10) : QString());
}

void IntervalFields::create(QWidget* parent) {
    list = choiceList(QStringLiteral("IntervalList"), parent);
    list->addItem(QStringLiteral("Whole well"), static_cast<int>(CurveInterval::WholeWell));
    list->addItem(QStringLiteral("Picked layers (upper top to lower base)"),
                  static_cast<int>(CurveInterval::PickedLayers));
    list->addItem(QStringLiteral("Depths"), static_cast<int>(CurveInterval::Depths));
    top = numberField(QStringLiteral("TopEdit"), parent);
    base = numberField(QStringLiteral("BaseEdit"), parent);
    // The lambda captures this, so the IntervalFields object must stay at the same address for as
    // long as the list lives; it must not be copied or moved after create.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [this] { enableDepths(); });
}

void IntervalFields::show(CurveInterval interval, double topDepth, double baseDepth) {
    selectData(list, static_cast<int>(interval));
    showNumber(top, topDepth);
    showNumber(base, baseDepth);
    enableDepths();
}

CurveInterval IntervalFields::interval() const {
    return static_cast<CurveInterval>(list->currentData().toInt());
}

void IntervalFields::readDepths(double& topDepth, double& baseDepth) const {
    // Both outputs are zeroed first, so they are set even when the interval is not Depths and
    // nothing is read.
    topDepth = baseDepth = 0;
    if (interval() != CurveInterval::Depths) return;
    topDepth = readNumber(top, "Top");
    baseDepth = readNumber(base, "Base");
}

void IntervalFields::enableDepths() {
    const bool typed = interval() == CurveInterval::Depths;
    top->setEnabled(typed);
    base->setEnabled(typed);
}

} // namespace brimel::ui
