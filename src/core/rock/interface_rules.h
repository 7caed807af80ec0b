#pragma once
// What an interface accepts, the same wherever it is set (Add and Interface
// Properties): its line width and its name.
#include <string>

namespace brimel {

constexpr int kMinLineWidth = 1;
constexpr int kMaxLineWidth = 50;

// A whole number from 1 to 50; anything else throws Error quoting the text.
int ParseLineWidth(const std::string& text);
// The same rule for a width already read as a number.
void RequireLineWidth(int width);

// A name the list and the legend can show (not empty, nor only blanks) and
// every exported file can hold (see windows1252.h); throws Error saying
// which, naming the first character that does not fit.
void RequireInterfaceName(const std::string& name);

} // namespace brimel
