/*
 * Applies changes from the Settings window and the chart switches. The window's OK, the legend
 * switch and the export fields each make an undo step. The result page and layer-definition
 * switches change the workspace outside history and only mark the work unsaved.
 */
#include "core/workspace/commands/settings_commands.h"

#include <string>

#include "core/base/error.h"
#include "core/workspace/internal/command_step.h"

namespace brimel::command {

void ApplySettings(Document& document, const SettingsValue& settings) {
    InStep(document, "Settings", ChangeSettings, [&](Workspace& workspace) {
        // The ranges are copied track by track; only the first kSettingsTrackCount are set.
        for (int track = 0; track < kSettingsTrackCount; ++track)
            workspace.Tracks.ranges[track] = settings.ranges[track];
        workspace.Tracks.gridsVisible = settings.gridsVisible;
        workspace.Overlays = settings.overlays;
        workspace.Charts.AvoClassesShown = settings.avoClassesShown;
        workspace.Charts.AvoTrendSlope = ValidTrendSlope(settings.trendSlope);
    });
}

void EditExportSetting(Document& document, TableExportField field, const std::string& text) {
    // Consecutive edits merge into one "Export Settings" entry rather than one entry per
    // keystroke.
    InMergedStep(document, "Export Settings", ChangeSettings,
                 [&](Workspace& workspace) { workspace.TableExport[field] = text; });
}

void ShowLegend(Document& document, bool shown) {
    InStep(document, shown ? "Show Legend" : "Hide Legend", ChangeSettings,
           [&](Workspace& workspace) { workspace.Charts.RppLegendShown = shown; });
}

void ShowResultPage(Document& document, int page) {
    // Valid pages run from 0 to kResultPageCount - 1; any other index throws before the workspace
    // changes.
    if (page < 0 || page >= kResultPageCount)
        throw Error("Result page " + std::to_string(page) + " does not exist (0 to " +
                    std::to_string(kResultPageCount - 1) + ")");
    OutsideHistory(document, ChangeSettings, [&](Workspace& workspace) { workspace.Charts.ResultPage = page; });
}

void ShowLayerDefinition(Document& document, bool shown) {
    OutsideHistory(document, ChangeSettings,
                   [&](Workspace& workspace) { workspace.Charts.LayerDefinitionShown = shown; });
}

} // namespace brimel::command
