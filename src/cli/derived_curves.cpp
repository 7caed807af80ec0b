/*
 * Implements the helpers that the curve-deriving commands share. Curve options are 1-based indices
 * into the workspace's LogCurves, because column 0 is the depth. The interval helpers require
 * --top and --base together, and the unit helpers read the chosen curve's current unit from
 * CurveUnitStates. WriteWellWithCurve exports the well's curves, appends the new one and writes
 * them as LAS.
 */
#include "cli/derived_curves.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "core/exports/well_las_export.h"

namespace brimel::cli {

std::size_t CurveIndexByOption(const Workspace& ws, const ParsedArgs& args, const char* option) {
    const int index = ParseIntegerArg(option, args.require(option));
    const int count = static_cast<int>(ws.LogCurves.size());
    // With a depth and five curves, count is 6 and indices 1 to 5 are accepted; 0, the depth, is
    // refused like any index the well lacks.
    if (index < 1 || index >= count)
        throw InputError(std::string(option) + ": curve " + std::to_string(index) +
                         " does not exist; the file has curves 1 to " + std::to_string(count - 1) +
                         " besides the depth");
    return static_cast<std::size_t>(index);
}

const TVector& CurveByIndex(const Workspace& ws, const ParsedArgs& args, const char* option) {
    return ws.LogCurves[CurveIndexByOption(ws, args, option)];
}

void CheckIntervalShape(const ParsedArgs& args) {
    if (args.has("--top") != args.has("--base")) throw UsageError("give both --top and --base, or neither");
}

DepthInterval IntervalFromOptions(const ParsedArgs& args) {
    CheckIntervalShape(args);
    DepthInterval interval;
    if (!args.has("--top")) return interval;
    interval.top = ParseNumberArg("--top", args.require("--top"));
    interval.base = ParseNumberArg("--base", args.require("--base"));
    // A top equal to the base is allowed and gives an interval of one depth.
    if (interval.top > interval.base)
        throw InputError("--top " + args.require("--top") + " is below --base " + args.require("--base"));
    return interval;
}

void RequireMetresPerSecond(const Workspace& ws, CurveRole role, const char* option) {
    const int index = ws.ChosenCurve[static_cast<int>(role)];
    const std::string& unit = ws.CurveUnitStates.at(static_cast<std::size_t>(index)).current;
    // An empty unit counts as unknown and is let through, so files without units still work.
    if (unit.empty() || unit == "m/s") return;
    throw InputError(std::string(option) + ": curve " + std::to_string(index) + " is in " + unit +
                     ", not m/s; convert it with " + option + "-unit " + unit + ":m/s");
}

std::string ChosenCurveUnit(const Workspace& ws, CurveRole role, const std::string& unit) {
    const int index = ws.ChosenCurve[static_cast<int>(role)];
    // When no curve is chosen for the role (negative index) or the index is out of range, the
    // plain unit is returned.
    if (index < 0 || static_cast<std::size_t>(index) >= ws.CurveUnitStates.size()) return unit;
    return DerivedUnitText(ws.CurveUnitStates[static_cast<std::size_t>(index)], unit);
}

void WriteFirstProblem(JsonWriter& json, const std::optional<SampleProblem>& problem) {
    json.key("first_problem");
    if (!problem) {
        json.null();
        return;
    }
    json.beginObject();
    json.member("depth", problem->depth);
    json.member("reason", problem->reason);
    json.endObject();
}

void WriteWellWithCurve(const Workspace& ws, const std::string& path, LasCurve curve) {
    std::vector<LasCurve> curves = WellLasCurves(ws);
    // The new curve is always appended last, after the well's existing curves.
    curves.push_back(std::move(curve));
    WriteLasFile(path, curves, WellLasHeader(ws));
}

} // namespace brimel::cli
