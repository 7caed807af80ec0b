#pragma once
// Commands of the Settings window and the chart switches.
#include <string>

#include "core/forms/table_export_form.h"
#include "core/workspace/document.h"
#include "core/workspace/settings_form.h"

namespace brimel::command {

// "Settings": the window's OK, one step (ranges, grids, overlays, AVO classes).
void ApplySettings(Document& document, const SettingsValue& settings);

// "Export Settings": one export field as typed; the keystrokes of one word
// undo as one.
void EditExportSetting(Document& document, TableExportField field, const std::string& text);

// "Show Legend" / "Hide Legend" of the Rpp chart.
void ShowLegend(Document& document, bool shown);

// The result page in front (0 Rpp, 1 intercept/gradient, 2 synthetic):
// unsaved work, no undo entry.
void ShowResultPage(Document& document, int page);

// "Show layer definition lines and Rpp": unsaved work, no undo entry.
void ShowLayerDefinition(Document& document, bool shown);

} // namespace brimel::command
