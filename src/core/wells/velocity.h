#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brimel {

// The conversions of a velocity curve the Unit Converter offers, from one of
// its five "From" units to m/s or ft/s. The numbers are the codes project
// files store, so they never change.
enum class VelocityUnitCode : int {
    UsPerFtToMps = 0,
    UsPerFtToFtps = 1,
    UsPerMToMps = 2,
    KmpsToMps = 3,
    KmpsToFtps = 4,
    FtpsToMps = 5,
    MpsToFtps = 6,
    None = 7, // ft/s to ft/s and m/s to m/s: nothing to convert
    UsPerMToFtps = 8,
};

// The code a project file stores as `number`; nothing when no code has it.
std::optional<VelocityUnitCode> VelocityUnitCodeOf(int number);

// The Unit Converter's lists, in order.
const std::vector<std::string>& FromUnitNames(); // "us/ft", "us/m", "ft/s", "km/s", "m/s"
const std::vector<std::string>& ToUnitNames();   // "m/s", "ft/s"

// Code for the pair (from index, to index) of the lists above; nothing when
// either index is outside its list.
std::optional<VelocityUnitCode> UnitCode(int fromIndex, int toIndex);

// The (from index, to index) pair of a converting code; nothing for None,
// which stands for two pairs and converts nothing, or an unknown code.
std::optional<std::pair<int, int>> UnitPairOfCode(VelocityUnitCode code);

// Converts one sample by the code. A slowness of 0 (codes from us/ft or us/m)
// gives the missing value -999.25.
double ConvertVelocity(VelocityUnitCode code, double x);

} // namespace brimel
