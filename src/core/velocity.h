#pragma once
#include <string>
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

// Converts one sample by the code. A slowness of 0 under codes 0, 1, 2 and 8
// gives the missing value -999.25.
double ConvertVelocity(int code, double x);

} // namespace brimel
