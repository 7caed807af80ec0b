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

// Rows: From "us/ft", "us/m", "ft/s", "km/s", "m/s"; columns: To "m/s", "ft/s".
constexpr int kCodeTable[5][2] = {
    {0, 1}, {2, 8}, {5, 7}, {3, 4}, {7, 6},
};

bool IsSlownessCode(int code) {
    return code == 0 || code == 1 || code == 2 || code == 8;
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

int UnitCode(int fromIndex, int toIndex) {
    if (fromIndex < 0 || fromIndex >= 5 || toIndex < 0 || toIndex >= 2) return -1;
    return kCodeTable[fromIndex][toIndex];
}

std::optional<std::pair<int, int>> UnitPairOfCode(int code) {
    if (code == kNoConversion) return std::nullopt;
    for (int from = 0; from < 5; ++from)
        for (int to = 0; to < 2; ++to)
            if (kCodeTable[from][to] == code) return std::make_pair(from, to);
    return std::nullopt;
}

double ConvertVelocity(int code, double x) {
    // A zero slowness has no velocity; it becomes a missing sample.
    if (IsSlownessCode(code) && x == 0.0) return kNullValue;
    switch (code) {
    case 0: return kMicrosecondsPerFootToMetresPerSecond / x;
    case 1: return kMicro / x;
    case 2: return kMicro / x;
    case 8: return (kMicro / x) * kMetreInFeet;
    case 5: return x * kFootInMetres;
    case 3: return x * 1000;
    case 4: return x * 1000 * kMetreInFeet;
    case 6: return x * kMetreInFeet;
    case kNoConversion: return x;
    default: break;
    }
    throw Error("Unknown velocity unit code " + std::to_string(code));
}

} // namespace brimel
