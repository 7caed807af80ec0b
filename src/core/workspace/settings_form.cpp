#include "core/workspace/settings_form.h"

#include "core/base/numbers.h"
#include "core/workspace/chart_settings.h"
#include "core/workspace/workspace.h"

namespace brimel {

namespace {

double CellValue(const std::string& text, char decimalSeparator, int track, int column) {
    try {
        return ParseFloat(text, decimalSeparator);
    } catch (const Error& failure) {
        throw SettingsFieldError(failure.what(), track, column);
    }
}

double TrendSlopeValue(const std::string& text, char decimalSeparator) {
    try {
        return ValidTrendSlope(ParseFloat(text, decimalSeparator));
    } catch (const Error& failure) {
        throw SettingsFieldError(failure.what(), -1, 0);
    }
}

} // namespace

SettingsValue ParseSettings(const SettingsTexts& texts, char decimalSeparator) {
    SettingsValue value;
    for (int track = 0; track < kSettingsTrackCount; ++track) {
        value.ranges[track].first = CellValue(texts.ranges[track].first, decimalSeparator, track, 0);
        value.ranges[track].second = CellValue(texts.ranges[track].second, decimalSeparator, track, 1);
    }
    value.trendSlope = TrendSlopeValue(texts.trendSlope, decimalSeparator);
    value.gridsVisible = texts.gridsVisible;
    value.overlays = texts.overlays;
    value.avoClassesShown = texts.avoClassesShown;
    return value;
}

SettingsValue CurrentSettings(const Workspace& workspace) {
    SettingsValue value;
    value.gridsVisible = workspace.Tracks.gridsVisible;
    value.overlays = workspace.Overlays;
    value.avoClassesShown = workspace.Charts.AvoClassesShown;
    value.trendSlope = workspace.Charts.AvoTrendSlope;
    return value;
}

} // namespace brimel
