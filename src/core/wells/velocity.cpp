/*
 * Converts velocity and slowness samples into m/s or ft/s, and maps between the Unit Converter's
 * From/To list indices and the stored codes through one 5×2 table. UnitCode reads the table
 * directly. VelocityUnitCodeOf and UnitPairOfCode search it, so the lists, the table and the enum
 * must change together. ConvertVelocity applies one code to one sample.
 */
#include "core/wells/velocity.h"

#include <string>

#include "core/base/error.h"
#include "core/wells/log_file.h"

namespace brimel {

namespace {

constexpr double kFootInMetres = 0.3048;
constexpr double kMetreInFeet = 3.28084;
constexpr double kMicrosecondsPerFootToMetresPerSecond = 304800; // 1e6 x 0.3048
constexpr double kMicro = 1000000;

using Code = VelocityUnitCode;

// Rows: From "us/ft", "us/m", "ft/s", "km/s", "m/s"; columns: To "m/s", "ft/s".
constexpr Code kCodeTable[5][2] = {
    {Code::UsPerFtToMps, Code::UsPerFtToFtps}, {Code::UsPerMToMps, Code::UsPerMToFtps}, {Code::FtpsToMps, Code::None},
    {Code::KmpsToMps, Code::KmpsToFtps},       {Code::None, Code::MpsToFtps},
};

// These four codes take a reciprocal of the sample, so they alone need the zero guard in
// ConvertVelocity.
bool IsSlownessCode(Code code) {
    return code == Code::UsPerFtToMps || code == Code::UsPerFtToFtps || code == Code::UsPerMToMps ||
           code == Code::UsPerMToFtps;
}

} // namespace

const std::vector<std::string>& FromUnitNames() {
    static const std::vector<std::string> names = {"us/ft", "us/m", "ft/s", "km/s", "m/s"};
    return names;
}

const std::vector<std::string>& ToUnitNames() {
    static const std::vector<std::string> names = {"m/s", "ft/s"};
    return names;
}

// Every enum value from 0 to 8 sits somewhere in the table, so any other number gives nothing; for
// example 8 gives UsPerMToFtps and 9 gives nothing.
std::optional<VelocityUnitCode> VelocityUnitCodeOf(int number) {
    if (number == static_cast<int>(Code::None)) return Code::None;
    for (const auto& row : kCodeTable)
        for (const Code code : row)
            if (static_cast<int>(code) == number) return code;
    return std::nullopt;
}

// For example (1, 1) gives UsPerMToFtps and (2, 1), ft/s to ft/s, gives None.
std::optional<VelocityUnitCode> UnitCode(int fromIndex, int toIndex) {
    if (fromIndex < 0 || fromIndex >= 5 || toIndex < 0 || toIndex >= 2) return std::nullopt;
    return kCodeTable[fromIndex][toIndex];
}

// None fills two cells, (2, 1) and (4, 0), so it has no single pair; each converting code appears
// once, so the first match is the only one.
std::optional<std::pair<int, int>> UnitPairOfCode(VelocityUnitCode code) {
    if (code == Code::None) return std::nullopt;
    for (int from = 0; from < 5; ++from)
        for (int to = 0; to < 2; ++to)
            if (kCodeTable[from][to] == code) return std::make_pair(from, to);
    return std::nullopt;
}

double ConvertVelocity(VelocityUnitCode code, double x) {
    // A zero slowness has no velocity; it becomes a missing sample.
    if (IsSlownessCode(code) && x == 0.0) return kNullValue;
    switch (code) {
    // For example 100 us/ft gives 304800 / 100 = 3048 m/s.
    case Code::UsPerFtToMps: return kMicrosecondsPerFootToMetresPerSecond / x;
    case Code::UsPerFtToFtps: return kMicro / x;
    case Code::UsPerMToMps: return kMicro / x;
    // For example 500 us/m gives 1e6 / 500 = 2000 m/s, then 2000 × 3.28084 ≈ 6561.68 ft/s.
    case Code::UsPerMToFtps: return (kMicro / x) * kMetreInFeet;
    case Code::FtpsToMps: return x * kFootInMetres;
    case Code::KmpsToMps: return x * 1000;
    case Code::KmpsToFtps: return x * 1000 * kMetreInFeet;
    case Code::MpsToFtps: return x * kMetreInFeet;
    case Code::None: return x;
    default: break; // a number cast in from outside the list
    }
    // Reached only by a value cast from an int outside the enum's listed codes.
    throw Error("Unknown velocity unit code " + std::to_string(static_cast<int>(code)));
}

} // namespace brimel
