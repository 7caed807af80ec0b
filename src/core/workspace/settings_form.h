#pragma once
// What the Settings window's OK applies, as one value, and the reading of its
// typed numbers. The window is filled from a value and hands one back; the
// numbers are read here, so every message naming a field lives in one place.
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "core/base/error.h"
#include "core/forms/table_export_form.h"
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
    // The rows' titles as shown, which follow the display switch; messages name the cell by them.
    std::array<std::string, kSettingsTrackCount> trackNames{"P-wave", "S-wave", "Density"};
    std::string trendSlope;
    bool gridsVisible = false;
    ApproximationOverlays overlays;
    bool avoClassesShown = true;
    // Already the workspace's as typed; OK only checks them.
    TableExportTexts exportTexts;
};

// Where a bad number was typed: a range cell (track 0 .. 2, column 0 min or
// 1 max), the trend slope (track -1) or an export field, so the window can
// point at it.
class SettingsFieldError : public Error {
public:
    SettingsFieldError(const std::string& message, int track, int column)
        : Error(message), track_(track), column_(column) {}
    SettingsFieldError(const std::string& message, TableExportField field)
        : Error(message), track_(-1), column_(0), exportField_(field) {}
    int track() const { return track_; }
    int column() const { return column_; }
    bool trendSlope() const { return track_ < 0 && !exportField_; }
    std::optional<TableExportField> exportField() const { return exportField_; }

private:
    int track_;
    int column_;
    std::optional<TableExportField> exportField_;
};

// Reads every field in the window's order (the ranges row by row, the slope,
// then the export fields) with `decimalSeparator`; the first bad one throws
// SettingsFieldError, whose message names the field.
SettingsValue ParseSettings(const SettingsTexts& texts, char decimalSeparator);

// The settings the workspace holds now, except the ranges, which the window
// fills from what the tracks show.
SettingsValue CurrentSettings(const Workspace& workspace);

} // namespace brimel
