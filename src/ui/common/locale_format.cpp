/*
 * Passes the core's number formatting and parsing a single decimal separator character, taken from
 * the user's QLocale.
 */
#include "ui/common/locale_format.h"

#include <QLocale>

#include "core/base/format.h"
#include "core/base/numbers.h"

namespace brimel::ui {

char decimalSeparator() {
    const QString point = QLocale().decimalPoint();
    // QLocale::decimalPoint gives a QString, so its length and code are both checked before it is
    // narrowed to a char.
    if (point.size() == 1 && point.at(0).unicode() < 128) return static_cast<char>(point.at(0).unicode());
    return '.';
}

QString formatNumber(double value, int digits) {
    return QString::fromStdString(FormatGeneral(value, digits, decimalSeparator()));
}

double parseNumber(const QString& text) {
    return ParseFloat(text.toStdString(), decimalSeparator());
}

} // namespace brimel::ui
