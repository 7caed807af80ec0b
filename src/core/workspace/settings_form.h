#pragma once
// What the Settings window's OK applies, as one value, and the reading of its
// typed numbers. The window is filled from a value and hands one back; the
// numbers are read here, so every message naming a field lives in one place.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/base/error.h"
#include "core/rock/approximations.h"

namespace brimel {

class Workspace;

constexpr int kSettingsTrackCount = 3;

struct SettingsValue {
    // Each track's range as typed (an inverted pair stays inverted).
    std::array<std::pair<double, double>, kSettingsTrackCount> ranges{};
    bool gridsVisible = false;
    ApproximationOverlays overlays;
    bool avoClassesShown = true;
    double trendSlope = -1.0;
};

// The window's fields as typed; the switches are already plain values.
struct SettingsTexts {
    std::array<std::pair<std::string, std::string>, kSettingsTrackCount> ranges; // min, max
    std::string trendSlope;
    bool gridsVisible = false;
    ApproximationOverlays overlays;
    bool avoClassesShown = true;
};

// Where a bad number was typed: a range cell (track 0 .. 2, column 0 min or
// 1 max) or the trend slope (track -1), so the window can point at it.
class SettingsFieldError : public Error {
public:
    SettingsFieldError(const std::string& message, int track, int column)
        : Error(message), track_(track), column_(column) {}
    int track() const { return track_; }
    int column() const { return column_; }
    bool trendSlope() const { return track_ < 0; }

private:
    int track_;
    int column_;
};

// Reads every field in the window's order (the ranges row by row, then the
// slope) with `decimalSeparator`; the first bad one throws
// SettingsFieldError, with the number parser's or the slope check's message.
SettingsValue ParseSettings(const SettingsTexts& texts, char decimalSeparator);

// The settings the workspace holds now, except the ranges, which the window
// fills from what the tracks show.
SettingsValue CurrentSettings(const Workspace& workspace);

} // namespace brimel
