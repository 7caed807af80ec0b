/*
 * Parses numbers without the process locale. HasNumberShape checks the exact grammar, and
 * ConvertShapedNumber converts with from_chars and sorts the outcome. ReadFloatField joins the
 * two, first rewriting another decimal separator to a point on a copy. ParseFloatField,
 * TryParseFloat and ParseFloat build on it, the last two trimming spaces and tabs. ParseInteger
 * goes straight to from_chars.
 */
#include "core/base/numbers.h"

#include <charconv>
#include <cmath>

#include "core/base/error.h"

namespace brimel {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Leaves [first, last) without the blanks around it.
void TrimBlanks(const char*& first, const char*& last) {
    while (first < last && IsBlank(*first)) ++first;
    while (last > first && IsBlank(last[-1])) --last;
}

// Checks the grammar [sign]digits[sep digits][e[sign]digits] with at least one
// mantissa digit; from_chars alone would also take "inf", "nan" and "1e".
bool HasNumberShape(const char* p, const char* last, char separator) {
    // Digits may stand on either side of the separator, so ".5" and "5." pass while "." alone does
    // not.
    if (p < last && (*p == '+' || *p == '-')) ++p;
    int mantissaDigits = 0;
    while (p < last && IsDigit(*p)) {
        ++p;
        ++mantissaDigits;
    }
    if (p < last && *p == separator) {
        ++p;
        while (p < last && IsDigit(*p)) {
            ++p;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0) return false;
    // An exponent mark must be followed by a digit, so "1e" and "1e+" fail; any character left
    // over fails the final test.
    if (p < last && (*p == 'e' || *p == 'E')) {
        ++p;
        if (p < last && (*p == '+' || *p == '-')) ++p;
        int exponentDigits = 0;
        while (p < last && IsDigit(*p)) {
            ++p;
            ++exponentDigits;
        }
        if (exponentDigits == 0) return false;
    }
    return p == last;
}

FieldNumber ConvertShapedNumber(const char* first, const char* last, double& value) {
    // The shape check guarantees a digit, so *first exists, and only one sign can have passed it.
    if (*first == '+') ++first; // from_chars takes no plus sign
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    // Both "1e400" and "1e-400" end here; the finiteness test below also turns any infinite result
    // into OutOfRange.
    if (result.ec == std::errc::result_out_of_range) return FieldNumber::OutOfRange;
    if (result.ec != std::errc() || result.ptr != last) return FieldNumber::NotANumber;
    return std::isfinite(value) ? FieldNumber::Valid : FieldNumber::OutOfRange;
}

} // namespace

bool ParseFloatField(const char* first, const char* last, char decimalSeparator, double& value) {
    return ReadFloatField(first, last, decimalSeparator, value) == FieldNumber::Valid;
}

FieldNumber ReadFloatField(const char* first, const char* last, char decimalSeparator, double& value) {
    if (!HasNumberShape(first, last, decimalSeparator)) return FieldNumber::NotANumber;
    if (decimalSeparator == '.') return ConvertShapedNumber(first, last, value);

    // Another separator: convert a copy that writes the point instead.
    std::string copy(first, last);
    // With ',' as the separator, "1,5" becomes "1.5"; a point in the text has already failed the
    // shape test.
    for (char& c : copy)
        if (c == decimalSeparator) c = '.';
    return ConvertShapedNumber(copy.data(), copy.data() + copy.size(), value);
}

bool TryParseFloat(const std::string& text, double& value, char decimalSeparator) {
    const char* first = text.data();
    const char* last = first + text.size();
    TrimBlanks(first, last);
    return ParseFloatField(first, last, decimalSeparator, value);
}

double ParseFloat(const std::string& text, char decimalSeparator) {
    double value = 0;
    if (!TryParseFloat(text, value, decimalSeparator)) throw Error("\"" + text + "\" is an invalid float");
    return value;
}

int ParseInteger(const std::string& text) {
    const char* first = text.data();
    const char* last = first + text.size();
    TrimBlanks(first, last);
    // The plus is skipped only before a digit, so "+" and "+-1" still fail; an int overflow fails
    // through from_chars too.
    if (first < last && *first == '+' && last - first > 1 && IsDigit(first[1])) ++first;
    int value = 0;
    const auto result = std::from_chars(first, last, value);
    if (first == last || result.ec != std::errc() || result.ptr != last)
        throw Error("\"" + text + "\" is an invalid integer");
    return value;
}

} // namespace brimel
