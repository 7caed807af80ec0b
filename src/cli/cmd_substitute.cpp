// brimel-cli substitute: Gassmann's fluid substitution down a well, written as
// a LAS file holding the well and the curves VP_FRM, VS_FRM and RHO_FRM.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/derived_curves.h"
#include "cli/fluid_options.h"
#include "cli/log_format_option.h"
#include "cli/output.h"
#include "cli/well_options.h"
#include "core/base/format.h"
#include "core/base/layer_samples.h"
#include "core/exports/well_las_export.h"
#include "core/fluid/gassmann.h"
#include "core/fluid/log_substitution.h"
#include "core/wells/curve_names.h"
#include "core/wells/las_writer.h"

namespace brimel::cli {

// The help text for the command. Its rules are enforced by CheckShape, SetPorosity, SetMineral and
// RunSubstitute below, so a change to either the text or those functions must be made in both.
const char* const kSubstituteUsage =
    "Usage: brimel-cli substitute FILE --vp I --vs I --den I --top Z --base Z --output OUT.las\n"
    "                             (--porosity I | --porosity-value PHI)\n"
    "                             [--clay I | --minerals NAME=F,... | --mineral K,RHO]\n"
    "                             (--from K,RHO --to K,RHO | <the conditions of 'fluidsub'>)\n"
    "                             [--vp-unit FROM:TO] [--vs-unit FROM:TO] [--format las|opendtect]\n"
    "\n"
    "Loads the log, takes curve I (0 is depth) as Vp, Vs (m/s) and density (g/cc)\n"
    "and substitutes the fluid (Gassmann) of every sample of the layer from --top\n"
    "to --base, taken as a pick's layer: from the sample at or just above --top\n"
    "to the one at or just above --base, both included. Writes OUT.las: the\n"
    "well's curves as they are after the unit options, and VP_FRM, VS_FRM (m/s)\n"
    "and RHO_FRM (g/cc), which hold the substituted values inside the interval\n"
    "and the input outside it. A sample\n"
    "whose input is missing, or which a substitution refuses, is -999.25. Prints\n"
    "{\"samples\", \"substituted\", \"unchanged\", \"missing\", \"refused\", \"first_problem\":\n"
    "{\"depth\", \"reason\"} or null}.\n"
    "\n"
    "  --porosity I         a porosity curve, in percent when its unit is %, PU,\n"
    "                       p.u. or percent, or else when most samples of the\n"
    "                       interval are over 1\n"
    "  --porosity-value PHI one porosity for every sample, above 0 and below 1\n"
    "  --clay I             a clay-fraction curve (such as VSH), quartz the rest\n"
    "  --minerals, --mineral   the mineral as in 'fluidsub' (default: quartz alone)\n"
    "  --vp-unit, --vs-unit FROM:TO   convert a velocity curve first, as in 'model'\n";

namespace {

// CheckShape has already ensured that exactly one of --porosity and --porosity-value is present,
// so the else path can require the value. A porosity curve takes its unit from CurveUnits at the
// same index. When the unit list is shorter than that index, the unit is an empty string.
void SetPorosity(const Workspace& ws, const ParsedArgs& args, LogCurves& curves, LogSubstitutionSettings& settings) {
    if (args.has("--porosity")) {
        settings.porositySource = PorositySource::Curve;
        const std::size_t index = CurveIndexByOption(ws, args, "--porosity");
        curves.porosity = ws.LogCurves[index];
        settings.porosityUnit = index < ws.CurveUnits.size() ? ws.CurveUnits[index] : std::string();
        return;
    }
    settings.porositySource = PorositySource::Constant;
    settings.porosity = ParseNumberArg("--porosity-value", args.require("--porosity-value"));
    // The constant must pass PorosityInRange, and the message describes how the given value lies
    // outside the range.
    if (!PorosityInRange(settings.porosity))
        throw InputError("--porosity-value: " + DescribePorosityOutside(settings.porosity));
}

// A clay curve wins when --clay is given. Otherwise MineralFromOptions is called, and it is also
// called when neither --minerals nor --mineral was given.
void SetMineral(const Workspace& ws, const ParsedArgs& args, LogCurves& curves, LogSubstitutionSettings& settings) {
    if (args.has("--clay")) {
        settings.mineralSource = MineralSource::ClayCurve;
        curves.clay = CurveByIndex(ws, args, "--clay");
        return;
    }
    const MineralChoice choice = MineralFromOptions(args);
    settings.mineralSource = MineralSource::Fractions;
    settings.minerals = choice.table;
    settings.fractions = choice.fractions;
}

// Appends the three substituted curves after the well's own curves. The values array is ordered
// vp, vs, density and is indexed by the same role as the names and ws.ChosenCurve, so all three
// must keep one order.
std::vector<LasCurve> WellWithSubstitution(const Workspace& ws, const LogSubstitution& result) {
    std::vector<LasCurve> curves = WellLasCurves(ws);
    const auto& names = SubstitutedCurveNames();
    const TVector* values[kSubstitutedCurveCount] = {&result.vp, &result.vs, &result.density};
    for (int role = 0; role < kSubstitutedCurveCount; ++role) {
        const auto source = static_cast<std::size_t>(ws.ChosenCurve[role]);
        const auto& name = names[static_cast<std::size_t>(role)];
        // Each new curve's unit is derived from the unit state of the source curve chosen for that
        // role. Because of that, the output unit follows any unit option applied to the input.
        curves.push_back({name.mnemonic, SubstitutedCurveUnit(role, ws.CurveUnitStates.at(source)), name.description,
                          *values[role]});
    }
    return curves;
}

// Checks only the presence and exclusivity of options, before any file is read. For porosity,
// equal has() results mean both or neither were given, and both cases are refused. The mineral
// options are counted by adding booleans: 0 is allowed, 2 or 3 are refused. UnitCodeOption and
// ChooseLogFormat are called only so that they can reject bad values early; their results are
// discarded here.
void CheckShape(const ParsedArgs& args) {
    if (args.positional.size() != 1) throw UsageError("substitute takes exactly one FILE");
    for (const char* option : {"--vp", "--vs", "--den", "--top", "--base", "--output"}) args.require(option);
    if (args.has("--porosity") == args.has("--porosity-value"))
        throw UsageError("give one of --porosity and --porosity-value");
    const int minerals = args.has("--clay") + args.has("--minerals") + args.has("--mineral");
    if (minerals > 1) throw UsageError("give one of --clay, --minerals and --mineral");
    CheckFluidOptionsShape(args);
    UnitCodeOption(args, "--vp-unit");
    UnitCodeOption(args, "--vs-unit");
    ChooseLogFormat(args, args.positional[0]);
}

// The porosity_read_as member appears only for a porosity curve, since a constant has no unit to
// interpret. first_problem is written as null when no sample had a problem.
void WriteCounts(JsonWriter& json, const LogSubstitution& result, bool porosityCurve) {
    json.beginObject();
    json.member("samples", result.samples);
    json.member("substituted", result.substituted);
    json.member("unchanged", result.unchanged);
    json.member("missing", result.missing);
    json.member("refused", result.refused);
    if (porosityCurve) json.member("porosity_read_as", result.porosityInPercent ? "percent" : "fraction");
    json.key("first_problem");
    if (result.firstProblem) {
        json.beginObject();
        json.member("depth", result.firstProblem->depth);
        json.member("reason", result.firstProblem->reason);
        json.endObject();
    } else {
        json.null();
    }
    json.endObject();
}

// An interval holding no depth of the well would write the file unchanged and
// report 0 substituted, which reads like a result.
void RequireIntervalInWell(const std::vector<double>& depths, const LogSubstitutionSettings& settings) {
    // A non-empty layer means the interval is usable. The rest of the function only builds the
    // message.
    if (!LayerSamples(depths, settings.top, settings.base).empty()) return;
    // The extremes start at +infinity and -infinity, and non-finite depths are skipped. If no
    // depth is finite, shallowest stays above deepest and the message says the well has no depths.
    // For example, finite depths 1000 to 1500 with --top 2000 and --base 2100 give "... whose
    // depths run from 1000 to 1500".
    double shallowest = std::numeric_limits<double>::infinity(), deepest = -shallowest;
    for (double depth : depths) {
        if (!std::isfinite(depth)) continue;
        shallowest = std::min(shallowest, depth);
        deepest = std::max(deepest, depth);
    }
    const auto text = [](double value) { return FormatGeneral(value, 10); };
    throw InputError("--top " + text(settings.top) + " to --base " + text(settings.base) +
                     " holds no depth of the well" +
                     (shallowest <= deepest ? ", whose depths run from " + text(shallowest) + " to " + text(deepest)
                                            : ", which has no depths"));
}

} // namespace

// The order of steps matters. Options are checked and the interval and fluids are parsed before
// the well is loaded. The interval is then checked against the well before porosity and mineral
// curves are read. The LAS file is written before the counts are printed.
int RunSubstitute(const std::vector<std::string>& args) {
    const ParsedArgs parsed = ParseArgs(args, WithMineralOptions(WithFluidOptions({{"--vp"},
                                                                                   {"--vs"},
                                                                                   {"--den"},
                                                                                   {"--top"},
                                                                                   {"--base"},
                                                                                   {"--output"},
                                                                                   {"--porosity"},
                                                                                   {"--porosity-value"},
                                                                                   {"--clay"},
                                                                                   {"--format"},
                                                                                   {"--vp-unit"},
                                                                                   {"--vs-unit"}})));
    CheckShape(parsed);
    LogSubstitutionSettings settings;
    settings.top = ParseNumberArg("--top", parsed.require("--top"));
    settings.base = ParseNumberArg("--base", parsed.require("--base"));
    // Only a reversed interval is refused. Equal --top and --base pass and select a single-depth
    // layer.
    if (settings.top > settings.base)
        throw InputError("--top " + parsed.require("--top") + " is below --base " + parsed.require("--base"));
    const SubstitutionFluids fluids = FluidsFromOptions(parsed);
    settings.fluidBefore = fluids.before;
    settings.fluidAfter = fluids.after;

    Document document;
    LoadWellWithChosenCurves(document, parsed, parsed.positional[0]);
    const Workspace& ws = document.workspace();
    // This command accepts velocities only in m/s, after any --vp-unit or --vs-unit conversion.
    RequireVelocityUnits(ws, {"m/s"});
    // The last two members, porosity and clay, start empty. SetPorosity and SetMineral fill them
    // when those sources are curves.
    LogCurves curves{ws.LogCurves[0],
                     ChosenCurve(ws, CurveRole::Vp),
                     ChosenCurve(ws, CurveRole::Vs),
                     ChosenCurve(ws, CurveRole::Den),
                     {},
                     {}};
    // This check runs before the porosity and mineral settings, so an interval that misses the
    // well is reported first.
    RequireIntervalInWell(curves.depth, settings);
    SetPorosity(ws, parsed, curves, settings);
    SetMineral(ws, parsed, curves, settings);

    const LogSubstitution result = SubstituteLog(curves, settings);
    // The LAS file is written before the JSON counts are printed.
    WriteLasFile(parsed.require("--output"), WellWithSubstitution(ws, result), WellLasHeader(ws));
    JsonWriter json;
    WriteCounts(json, result, settings.porositySource == PorositySource::Curve);
    PrintJson(json);
    return 0;
}

} // namespace brimel::cli
