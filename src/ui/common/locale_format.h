#pragma once
// Numbers shown to or typed by the user follow the decimal separator of the
// user's locale; the formatting and parsing rules themselves are the core's.
#include <QString>

namespace brimel::ui {

char decimalSeparator(); // of QLocale(), '.' when it is not a single ASCII character

// FormatGeneral with the user's decimal separator.
QString formatNumber(double value, int digits);
// ParseFloat with the user's decimal separator; throws brimel::Error.
double parseNumber(const QString& text);

} // namespace brimel::ui
