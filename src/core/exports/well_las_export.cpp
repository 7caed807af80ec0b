/*
 * Collects the loaded well's curves and header for the LAS writer. Each curve's mnemonic and
 * description come from its stored name, read as a LAS curve line or as plain text depending on
 * the loaded format. Its unit comes from its conversion state. WriteWellLas builds the curves
 * before calling the writer, so an empty workspace throws before anything is written.
 */
#include "core/exports/well_las_export.h"

#include <filesystem>

#include "core/base/error.h"
#include "core/wells/curve_names.h"
#include "core/wells/curve_units.h"
#include "core/workspace/workspace.h"

namespace brimel {

namespace {

// Strips spaces and tabs at both ends: "  DT \t" gives "DT", and an all-blank text gives "".
std::string TrimmedText(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A LAS name is its whole curve line; another format's name is the name.
std::string MnemonicOf(const Workspace& ws, const std::string& name) {
    return ws.LoadedFormat == LogFormat::Las ? CurveMnemonic(name) : TrimmedText(name);
}

std::string DescriptionOf(const Workspace& ws, const std::string& name, const CurveUnit& unit) {
    std::string description;
    if (ws.LoadedFormat == LogFormat::Las) {
        const size_t colon = name.rfind(':');
        // The text after the last colon; a LAS line without a colon leaves the description empty,
        // so the derived description is tried next.
        if (colon != std::string::npos) description = TrimmedText(name.substr(colon + 1));
    } else {
        description = TrimmedText(name);
    }
    if (description.empty()) description = DerivedCurveDescription(MnemonicOf(ws, name));
    if (unit.convertedFrom.empty()) return description;
    const std::string converted = "converted to " + unit.current + " from " + unit.convertedFrom;
    // The file's words describe a slowness; the values are a velocity now.
    if (IsSlownessUnit(unit.convertedFrom)) return "velocity " + converted;
    // A description D of a unit converted from B to A becomes "D, converted to A from B".
    return description.empty() ? converted : description + ", " + converted;
}

} // namespace

std::vector<LasCurve> WellLasCurves(const Workspace& ws) {
    if (ws.LogCurves.empty() || ws.SampleCount == 0) throw Error("no well is loaded: there is nothing to export");
    std::vector<LasCurve> curves;
    for (size_t k = 0; k < ws.LogCurves.size(); ++k) {
        // A curve without a stored name or unit state gets an empty name and a default unit rather
        // than failing.
        const std::string& name = k < ws.CurveNames.size() ? ws.CurveNames[k] : std::string();
        const CurveUnit unit = k < ws.CurveUnitStates.size() ? ws.CurveUnitStates[k] : CurveUnit{};
        curves.push_back({MnemonicOf(ws, name), WrittenUnitText(unit), DescriptionOf(ws, name, unit), ws.LogCurves[k]});
    }
    // curves[0] is the depth curve; an empty unit there is replaced by the workspace's trimmed
    // depth unit.
    if (curves[0].unit.empty()) curves[0].unit = TrimmedText(ws.DepthUnit);
    return curves;
}

LasWellHeader WellLasHeader(const Workspace& ws) {
    // The file's stem names the well, so "/wells/W1.las" gives "W1".
    return {ws.WellHeader, std::filesystem::path(ws.LoadedPath).stem().string()};
}

void WriteWellLas(const Workspace& ws, const std::string& path) {
    WriteLasFile(path, WellLasCurves(ws), WellLasHeader(ws));
}

} // namespace brimel
