#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brimel {

// Unit codes of a velocity curve; 7 means "no conversion".
constexpr int kNoConversion = 7;

// The Unit Converter's lists, in order.
const std::vector<std::string>& FromUnitNames(); // "us/ft", "us/m", "ft/s", "km/s", "m/s"
const std::vector<std::string>& ToUnitNames();   // "m/s", "ft/s"

// Code for the pair (from index, to index) of the lists above; -1 when either
// index is outside its list.
int UnitCode(int fromIndex, int toIndex);

// The (from index, to index) pair of a converting code; nothing for code 7,
// which stands for two pairs and converts nothing, or an unknown code.
std::optional<std::pair<int, int>> UnitPairOfCode(int code);

// Converts one sample by the code. A slowness of 0 under codes 0, 1, 2 and 8
// gives the missing value -999.25.
double ConvertVelocity(int code, double x);

} // namespace brimel
