#pragma once
// Text to number, independent of the process locale: the caller says which
// decimal separator is in force ('.' for files, the user's for typed fields).
#include <string>

namespace brimel {

// Blanks around the text are ignored; a sign, fraction and exponent are allowed.
// Throws Error("\"<text>\" is an invalid float") otherwise.
double ParseFloat(const std::string& text, char decimalSeparator = '.');
// Whole numbers only; throws Error("\"<text>\" is an invalid integer").
int ParseInteger(const std::string& text);

// Same as above, but returns false instead of throwing.
bool TryParseFloat(const std::string& text, double& value, char decimalSeparator = '.');

// The strict core used by the file readers: the characters [first, last) must
// be exactly [sign]digits[separator digits][e[sign]digits], no blanks at all.
bool ParseFloatField(const char* first, const char* last, char decimalSeparator, double& value);

// The same, telling a field that is no number from one whose magnitude does
// not fit a double ("1e400", "1e-400").
enum class FieldNumber { Valid, NotANumber, OutOfRange };
FieldNumber ReadFloatField(const char* first, const char* last, char decimalSeparator, double& value);

} // namespace brimel
