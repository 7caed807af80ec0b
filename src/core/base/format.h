#pragma once
#include <string>

namespace brimel {

// The general number format with `digits` significant digits (above 17 counts
// as 17): plain notation when -5 <= exponent < digits, else mantissa "E" exponent.
// Examples: (0.4/49, 8) "0.0081632653", (123456789, 8) "1.2345679E8".
std::string FormatGeneral(double value, int digits, char decimalSeparator = '.');

// Pads `text` with spaces to `width` characters; never cuts.
std::string PadLeft(const std::string& text, int width);
std::string PadRight(const std::string& text, int width);

} // namespace brimel
