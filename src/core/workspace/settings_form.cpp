/*
 * Turns the Settings window's typed texts into one SettingsValue, and reads the workspace's
 * current settings back so the window can be filled. ParseSettings reads the range cells row by
 * row, min before max, then the trend slope, then checks the export texts. The first field that
 * fails in that order is the one reported. Each helper rethrows the underlying Error as a
 * SettingsFieldError that carries the field's position. The switches are copied as they are.
 * CurrentSettings leaves the ranges at their zero default.
 */
#include "core/workspace/settings_form.h"

#include "core/base/numbers.h"
#include "core/workspace/chart_settings.h"
#include "core/workspace/workspace.h"

namespace brimel {

namespace {

// Column 0 reads the min text and any other column the max. A parse failure is prefixed with the
// row's shown title and " Min" or " Max", as in "S-wave Max: …", and keeps the track and column so
// the window can point at that cell.
double CellValue(const SettingsTexts& texts, char decimalSeparator, int track, int column) {
    const auto& [min, max] = texts.ranges[track];
    try {
        return ParseFloat(column == 0 ? min : max, decimalSeparator);
    } catch (const Error& failure) {
        const std::string cell = texts.trackNames[track] + (column == 0 ? " Min" : " Max");
        throw SettingsFieldError(cell + ": " + failure.what(), track, column);
    }
}

// Parsing and validation fail separately. A parse failure gets the "Background trend slope: "
// prefix, while ValidTrendSlope's own message is passed on as it is. Both report track -1, which
// the error reads as the trend slope.
double TrendSlopeValue(const std::string& text, char decimalSeparator) {
    double slope = 0;
    try {
        slope = ParseFloat(text, decimalSeparator);
    } catch (const Error& failure) {
        throw SettingsFieldError(std::string("Background trend slope: ") + failure.what(), -1, 0);
    }
    try {
        return ValidTrendSlope(slope);
    } catch (const Error& failure) {
        throw SettingsFieldError(failure.what(), -1, 0);
    }
}

// This only checks the texts: the parsed TableSettings is discarded, and a failure is rethrown
// keeping the export field it names.
void CheckExportTexts(const TableExportTexts& texts) {
    try {
        ParseTableSettings(texts);
    } catch (const TableExportFieldError& failure) {
        throw SettingsFieldError(failure.what(), failure.field());
    }
}

} // namespace

SettingsValue ParseSettings(const SettingsTexts& texts, char decimalSeparator) {
    SettingsValue value;
    for (int track = 0; track < kSettingsTrackCount; ++track) {
        value.ranges[track].first = CellValue(texts, decimalSeparator, track, 0);
        value.ranges[track].second = CellValue(texts, decimalSeparator, track, 1);
    }
    value.trendSlope = TrendSlopeValue(texts.trendSlope, decimalSeparator);
    CheckExportTexts(texts.exportTexts);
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
