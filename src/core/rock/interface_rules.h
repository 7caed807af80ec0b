#pragma once
// What an interface accepts, the same wherever it is set (Add and Interface
// Properties): its line width and its name.
#include <cstddef>
#include <string>

namespace brimel {

constexpr int kMinLineWidth = 1;
constexpr int kMaxLineWidth = 50;

// A whole number from 1 to 50; anything else throws Error quoting the text.
int ParseLineWidth(const std::string& text);
// The same rule for a width already read as a number.
void RequireLineWidth(int width);

// Characters of a name (interface or result): far more than a list or a
// legend shows, and few enough that a project holding it opens again.
constexpr std::size_t kLongestName = 256;
// A run's realizations are named its prefix and a number of up to five digits.
constexpr std::size_t kLongestRunPrefix = kLongestName - 5;

// A name the list and the legend can show (not empty, nor only blanks, nor
// longer than kLongestName) and every exported file can hold (see
// windows1252.h); throws Error saying which, naming the first character
// that does not fit.
void RequireInterfaceName(const std::string& name);
// The same for a run's prefix ("Curves name"), which may be empty.
void RequireRunPrefix(const std::string& prefix);
// The length rule alone, for other names that follow it: throws Error
// "<field>: at most N characters; this one has M", counting characters.
void RequireNameLength(const std::string& name, std::size_t longest, const std::string& field);

// A layer of rock: Vp and density finite and above 0, Vs finite and not
// negative (0 is a fluid). Throws Error "the Vp -1 is not above 0".
void RequireElasticLayer(double vp, double vs, double density);

} // namespace brimel
