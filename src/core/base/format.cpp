/*
 * Formats a double in the general format. RoundToDigits rounds it once through to_chars into a
 * digit string and the power of ten of its first digit. FormatGeneral then lays these out in plain
 * or scientific notation with the caller's separator. PadLeft and PadRight widen text for columns.
 */
#include "core/base/format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace brimel {

namespace {

constexpr int kMaxDigits = 17;

// The value rounded to `digits` significant digits: its digit string without
// trailing zeros (at least one digit) and the power of ten of the first digit.
void RoundToDigits(double magnitude, int digits, std::string& mantissa, int& exponent) {
    // to_chars, unlike printf, ignores the process locale that Qt installs.
    char buffer[64];
    // A precision of digits - 1 after the point gives `digits` significant digits; 64 bytes hold
    // 17 digits, the point and the exponent with room to spare.
    auto* const end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, digits - 1).ptr;
    *end = '\0';
    // buffer holds d.ddddde[+-]xx
    const char* e = buffer;
    while (*e != 'e') ++e;
    // atoi reads the signed exponent, so "e-03" gives -3 and "e+08" gives 8.
    exponent = std::atoi(e + 1);
    mantissa.clear();
    for (const char* p = buffer; p < e; ++p)
        if (*p != '.') mantissa += *p;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
}

std::string PlainNotation(const std::string& mantissa, int exponent, char separator) {
    std::string text;
    // Below 1, the text is zero, the separator, -exponent - 1 zeros, then the digits: mantissa
    // "81632653" at exponent -3 gives "0.0081632653".
    if (exponent < 0) {
        text = "0";
        text += separator;
        text.append(static_cast<size_t>(-exponent - 1), '0');
        text += mantissa;
        return text;
    }
    const size_t integerDigits = static_cast<size_t>(exponent) + 1;
    // A short digit string is filled with zeros ("12" at exponent 3 gives "1200"); a longer one is
    // split after exponent + 1 digits ("12345" at 1 gives "12.345").
    if (mantissa.size() <= integerDigits) {
        text = mantissa;
        text.append(integerDigits - mantissa.size(), '0');
        return text;
    }
    text = mantissa.substr(0, integerDigits);
    text += separator;
    text += mantissa.substr(integerDigits);
    return text;
}

std::string ScientificNotation(const std::string& mantissa, int exponent, char separator) {
    std::string text = mantissa.substr(0, 1);
    if (mantissa.size() > 1) {
        text += separator;
        text += mantissa.substr(1);
    }
    text += 'E';
    text += std::to_string(exponent);
    return text;
}

} // namespace

std::string FormatGeneral(double value, int digits, char decimalSeparator) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // Zero, -0 included, has no first digit, so it is answered before rounding.
    if (value == 0.0) return "0";
    if (digits > kMaxDigits) digits = kMaxDigits;
    if (digits < 1) digits = 1;

    std::string mantissa;
    int exponent = 0;
    RoundToDigits(std::fabs(value), digits, mantissa, exponent);

    const std::string sign = value < 0 ? "-" : "";
    // The choice uses the exponent after rounding: 9.99 at 2 digits rounds to "1.0e+01", which
    // gives mantissa "1", exponent 1 and the text "10".
    if (exponent >= -5 && exponent < digits) return sign + PlainNotation(mantissa, exponent, decimalSeparator);
    return sign + ScientificNotation(mantissa, exponent, decimalSeparator);
}

std::string PadLeft(const std::string& text, int width) {
    if (static_cast<int>(text.size()) >= width) return text;
    return std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
}

std::string PadRight(const std::string& text, int width) {
    if (static_cast<int>(text.size()) >= width) return text;
    return text + std::string(static_cast<size_t>(width) - text.size(), ' ');
}

} // namespace brimel
