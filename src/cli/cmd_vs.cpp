// brimel-cli vs: Vs predicted from a well's Vp, optionally compared with a
// measured Vs and written as LAS with the curve VS_PRED.
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/derived_curves.h"
#include "cli/fluid_options.h"
#include "cli/log_format_option.h"
#include "cli/option_errors.h"
#include "cli/output.h"
#include "cli/well_options.h"
#include "core/rockphysics/shear_prediction.h"
#include "core/workspace/commands/command.h"

namespace brimel::cli {

// Runs the vs command, which predicts a Vs curve from a well's Vp. The options are validated and
// converted into ShearSettings before the well is read: MethodOption picks the method, CheckShape
// checks which options go together, and SettingsFromOptions parses the values. Only then does
// LoadWell load the file, queue any unit conversions and choose the Vp and optional Vs curves.
// CurvesOfWell gathers the curves the settings refer to, and PredictShear produces the result. The
// counts, and the RMS difference when --vs is given, are printed as one JSON object, and --output
// writes the well with VS_PRED appended.
const char* const kVsUsage =
    "Usage: brimel-cli vs FILE --vp I [--vp-unit FROM:TO] --method gc|gc-in-situ|mudrock|line\n"
    "                     [--fractions NAME=F,... | --shale I | --gamma I [--gr-clean V] [--gr-shale V]]\n"
    "                     [--line A,B] [--top Z --base Z] [--vs I [--vs-unit FROM:TO]]\n"
    "                     [--output OUT.las] [--format las|opendtect]\n"
    "       gc-in-situ also: --den I (--porosity I | --porosity-value PHI)\n"
    "                     [--clay I | --minerals NAME=F,... | --mineral K,RHO]\n"
    "                     --pressure P --temperature T --salinity S [--gas-gravity G]\n"
    "                     [--api API [--gor RG]] --hydrocarbon gas|oil --sw-from SW\n"
    "                     [--mixing wood|patchy|brie[:E]]\n"
    "\n"
    "Predicts Vs (m/s) from curve I as Vp (m/s; 0 is depth) at every sample from\n"
    "--top to --base, both included (the whole well without them):\n"
    "  gc          Greenberg-Castagna's brine lines, mixed as\n"
    "              Vs = (sum X Vs_i + 1 / sum(X / Vs_i)) / 2\n"
    "  gc-in-situ  their iteration for the in-situ fluid: Gassmann to the brine\n"
    "              of the conditions and back, until Vs changes by under 1e-9\n"
    "  mudrock     Castagna's Vp = 1.16 Vs + 1360\n"
    "  line        Vs = A Vp + B (--line A,B)\n"
    "Prints {\"samples\", \"predicted\", \"missing\", \"refused\", \"first_problem\":\n"
    "{\"depth\", \"reason\"} or null, \"rms_difference\"}: the counts inside the\n"
    "interval, and the RMS of VS_PRED - Vs over the samples both have (null\n"
    "without --vs). --output writes the well with VS_PRED, -999.25 where an input\n"
    "is missing, a sample is refused, or outside the interval.\n"
    "\n"
    "  --fractions NAME=F,...  sandstone, limestone, dolomite, shale; they add up\n"
    "                       to 1 (default: sandstone=1)\n"
    "  --shale I            a shale-fraction curve, sandstone the rest\n"
    "  --gamma I            shale = (GR - clean) / (shale - clean) clipped to [0, 1],\n"
    "                       sandstone the rest; --gr-clean and --gr-shale default to\n"
    "                       the 5th and 95th percentiles of GR in the interval\n"
    "  --den, --porosity, --porosity-value, --clay, --minerals, --mineral   as in\n"
    "                       'substitute'; the in-situ fluid as 'fluidsub' takes it\n";

namespace {

// Options that only the Greenberg-Castagna methods read; CheckShape refuses each of them for
// mudrock and line.
const char* const kLithologyOptions[] = {"--fractions", "--shale", "--gamma", "--gr-clean", "--gr-shale"};
// Options that only gc-in-situ reads; CheckShape refuses every one of them for the other three
// methods.
const char* const kInSituOptions[] = {"--den",     "--porosity", "--porosity-value", "--clay",     "--minerals",
                                      "--mineral", "--pressure", "--temperature",    "--salinity", "--gas-gravity",
                                      "--api",     "--gor",      "--hydrocarbon",    "--sw-from",  "--mixing"};

// The match is exact and case-sensitive, so "--method GC" fails with a usage error that quotes the
// word given.
ShearMethod MethodOption(const ParsedArgs& args) {
    const std::string key = args.require("--method");
    if (key == "gc") return ShearMethod::GreenbergCastagna;
    if (key == "gc-in-situ") return ShearMethod::GreenbergCastagnaInSitu;
    if (key == "mudrock") return ShearMethod::Mudrock;
    if (key == "line") return ShearMethod::Line;
    throw UsageError("--method must be gc, gc-in-situ, mudrock or line, not \"" + key + "\"");
}

// Walks [first, last) and throws at the first option present, so the array's order decides which
// option is named when several are given, e.g. "--shale needs --method gc or gc-in-situ".
void RefuseAll(const ParsedArgs& args, const char* const* first, const char* const* last, const std::string& why) {
    for (const char* const* option = first; option != last; ++option)
        if (args.has(*option)) throw UsageError(std::string(*option) + " " + why);
}

// Checks only which options are present and how they combine, never their numbers, so a wrong
// combination is reported before any value is parsed or the file is opened.
void CheckShape(const ParsedArgs& args, ShearMethod method) {
    if (args.positional.size() != 1) throw UsageError("vs takes exactly one FILE");
    args.require("--vp");
    const bool lines = method == ShearMethod::GreenbergCastagna || method == ShearMethod::GreenbergCastagnaInSitu;
    if (!lines)
        RefuseAll(args, std::begin(kLithologyOptions), std::end(kLithologyOptions), "needs --method gc or gc-in-situ");
    // The bools add up to the number of lithology sources given; --shale together with --gamma
    // gives 2 and is refused.
    if (args.has("--fractions") + args.has("--shale") + args.has("--gamma") > 1)
        throw UsageError("give one of --fractions, --shale and --gamma");
    if ((args.has("--gr-clean") || args.has("--gr-shale")) && !args.has("--gamma"))
        throw UsageError("--gr-clean and --gr-shale need --gamma");
    // --line is required exactly when the method is line, and refused with any other method.
    if (method == ShearMethod::Line)
        args.require("--line");
    else if (args.has("--line"))
        throw UsageError("--line needs --method line");
    if (method == ShearMethod::GreenbergCastagnaInSitu) {
        args.require("--den");
        // Equal bools mean both or neither were given; exactly one porosity source is accepted.
        if (args.has("--porosity") == args.has("--porosity-value"))
            throw UsageError("give one of --porosity and --porosity-value");
        if (args.has("--clay") + args.has("--minerals") + args.has("--mineral") > 1)
            throw UsageError("give one of --clay, --minerals and --mineral");
        CheckInSituFluidOptionsShape(args);
    } else {
        RefuseAll(args, std::begin(kInSituOptions), std::end(kInSituOptions), "needs --method gc-in-situ");
    }
    // UnitCodeOption and ChooseLogFormat are called here only so that any error they raise
    // surfaces before loading; their results are dropped and recomputed in LoadWell.
    if (args.has("--vs-unit") && !args.has("--vs")) throw UsageError("--vs-unit needs --vs");
    CheckIntervalShape(args);
    UnitCodeOption(args, "--vp-unit");
    UnitCodeOption(args, "--vs-unit");
    ChooseLogFormat(args, args.positional[0]);
}

// Parses "sandstone=0.7,shale=0.3" into an array indexed by lithology; rows that are not named
// stay 0 from value-initialisation, and a name repeated is refused through seen.
LithologyFractions FractionsOption(const std::string& text) {
    LithologyFractions fractions{};
    bool seen[kLithologyCount] = {};
    for (const std::string& item : SplitAtCommas(text)) {
        const auto equals = item.find('=');
        const std::string name = item.substr(0, equals);
        const auto lithology = LithologyFromName(name);
        // An item without '=' gives npos, so substr takes the whole item as the name; the npos
        // test throws before substr(equals + 1) or *lithology is reached.
        if (equals == std::string::npos || !lithology)
            throw UsageError("--fractions: \"" + item +
                             "\" is not NAME=FRACTION with NAME sandstone, limestone, dolomite or shale");
        const auto row = static_cast<size_t>(*lithology);
        if (seen[row]) throw UsageError("--fractions: " + name + " is given twice");
        seen[row] = true;
        // The label carries the lithology name, so a bad number such as "shale=x" is reported as
        // "--fractions (shale)".
        fractions[row] = ParseNumberArg("--fractions (" + name + ")", item.substr(equals + 1));
    }
    // CheckFractions judges the parsed values as a whole (the usage asks that they add up to 1),
    // run under NamingOption with --fractions.
    NamingOption("--fractions", [&] { CheckFractions(fractions); });
    return fractions;
}

// Everything typed, read before the well: a bad value is told without reading it.
ShearSettings SettingsFromOptions(const ParsedArgs& args, ShearMethod method) {
    ShearSettings s;
    s.method = method;
    s.interval = IntervalFromOptions(args);
    if (const auto text = args.get("--fractions")) s.fractions = FractionsOption(*text);
    // CheckShape allowed at most one of --fractions, --shale and --gamma, so at most one of these
    // lines takes effect; otherwise lithologySource keeps the default ShearSettings gives it.
    if (args.has("--shale")) s.lithologySource = LithologySource::ShaleCurve;
    if (args.has("--gamma")) s.lithologySource = LithologySource::GammaRay;
    if (const auto text = args.get("--gr-clean")) s.gammaRay.clean = ParseNumberArg("--gr-clean", *text);
    if (const auto text = args.get("--gr-shale")) s.gammaRay.shale = ParseNumberArg("--gr-shale", *text);
    if (const auto text = args.get("--line")) {
        const auto ab = ParsePairArg("--line", *text);
        s.line = {ab[0], ab[1]};
    }
    // The other methods need no rock or fluid description, so the rock block keeps its defaults.
    if (method != ShearMethod::GreenbergCastagnaInSitu) return s;
    const InSituFluids fluids = InSituFluidsFromOptions(args);
    // The in-situ fluid is the starting fluid and brine the target, matching the usage's Gassmann
    // step to the brine of the conditions.
    s.rock.fluidBefore = fluids.inSitu;
    s.rock.fluidAfter = fluids.brine;
    if (const auto text = args.get("--porosity-value")) {
        s.rock.porositySource = PorositySource::Constant;
        s.rock.porosity = ParseNumberArg("--porosity-value", *text);
        // The negated test also rejects NaN; 0 is accepted and 1 refused, as a bad value
        // (InputError) rather than a bad shape.
        if (!(s.rock.porosity >= 0 && s.rock.porosity < 1))
            throw InputError("--porosity-value: " + *text + " is outside [0, 1)");
    } else {
        s.rock.porositySource = PorositySource::Curve;
    }
    // With --clay the mineral mix comes from a curve per sample; otherwise MineralFromOptions
    // supplies the table and fractions, quartz alone when neither --mineral nor --minerals is
    // given.
    if (args.has("--clay")) {
        s.rock.mineralSource = MineralSource::ClayCurve;
    } else {
        const MineralChoice choice = MineralFromOptions(args);
        s.rock.minerals = choice.table;
        s.rock.fractions = choice.fractions;
    }
    return s;
}

// Through the commands the window runs: the load, the conversions, the choices.
void LoadWell(Document& document, const ParsedArgs& args) {
    const std::string& path = args.positional[0];
    const LogFormat format = ChooseLogFormat(args, path);
    command::LoadWell(document, path, LoadLogFile(path, format), format);
    // Conversions are set up before ChooseRoleCurve runs, so they are in place when the Vp or Vs
    // curve is chosen; RequireMetresPerSecond then checks the unit as it stands after that choice.
    if (const auto code = UnitCodeOption(args, "--vp-unit"))
        command::ConvertOnNextChoice(document, CurveRole::Vp, *code);
    if (const auto code = UnitCodeOption(args, "--vs-unit"))
        command::ConvertOnNextChoice(document, CurveRole::Vs, *code);
    ChooseRoleCurve(document, CurveRole::Vp, args, "--vp");
    // A curve whose unit is unknown (empty) passes as well as one in m/s.
    RequireMetresPerSecond(document.workspace(), CurveRole::Vp, "--vp");
    // Without --vs no Vs curve is chosen, and RunVs reads the Vs choice only under the same
    // condition.
    if (!args.has("--vs")) return;
    ChooseRoleCurve(document, CurveRole::Vs, args, "--vs");
    RequireMetresPerSecond(document.workspace(), CurveRole::Vs, "--vs");
}

// Depth is always column 0 and Vp comes from the role chosen in LoadWell, with at() checking the
// index; each optional curve is set only when its option was given, from the user's index through
// CurveByIndex.
ShearCurves CurvesOfWell(const Workspace& ws, const ParsedArgs& args) {
    ShearCurves c;
    c.depth = ws.LogCurves[0];
    c.vp = ws.LogCurves.at(static_cast<size_t>(ws.ChosenCurve[static_cast<int>(CurveRole::Vp)]));
    if (args.has("--shale")) c.shale = CurveByIndex(ws, args, "--shale");
    if (args.has("--gamma")) c.gammaRay = CurveByIndex(ws, args, "--gamma");
    if (args.has("--den")) c.density = CurveByIndex(ws, args, "--den");
    if (args.has("--porosity")) c.porosity = CurveByIndex(ws, args, "--porosity");
    if (args.has("--clay")) c.clay = CurveByIndex(ws, args, "--clay");
    return c;
}

// The key order follows the usage text; when rms is empty, the RMS field is printed as null, which
// the usage text states happens without --vs.
void WriteResult(const ShearPrediction& result, const std::optional<double>& rms) {
    JsonWriter json;
    json.beginObject();
    json.member("samples", result.samples);
    json.member("predicted", result.predicted);
    json.member("missing", result.missing);
    json.member("refused", result.refused);
    WriteFirstProblem(json, result.firstProblem);
    json.member("rms_difference", rms);
    json.endObject();
    PrintJson(json);
}

} // namespace

int RunVs(const std::vector<std::string>& args) {
    // Every method is parsed against the same option list, including the in-situ fluid and mineral
    // options; CheckShape then narrows the list for the chosen method.
    const ParsedArgs parsed = ParseArgs(args, WithMineralOptions(WithInSituFluidOptions({{"--vp"},
                                                                                         {"--vp-unit"},
                                                                                         {"--method"},
                                                                                         {"--fractions"},
                                                                                         {"--shale"},
                                                                                         {"--gamma"},
                                                                                         {"--gr-clean"},
                                                                                         {"--gr-shale"},
                                                                                         {"--line"},
                                                                                         {"--top"},
                                                                                         {"--base"},
                                                                                         {"--vs"},
                                                                                         {"--vs-unit"},
                                                                                         {"--output"},
                                                                                         {"--format"},
                                                                                         {"--den"},
                                                                                         {"--porosity"},
                                                                                         {"--porosity-value"},
                                                                                         {"--clay"}})));
    // Method first, since CheckShape's rules depend on it, and all checks and parsing run before
    // the Document is created.
    const ShearMethod method = MethodOption(parsed);
    CheckShape(parsed, method);
    const ShearSettings settings = SettingsFromOptions(parsed, method);

    Document document;
    LoadWell(document, parsed);
    const Workspace& ws = document.workspace();
    const ShearPrediction result = PredictShear(CurvesOfWell(ws, parsed), settings);
    std::optional<double> rms;
    // The RMS is taken between VS_PRED and the chosen measured Vs, over the samples both have, as
    // the usage describes.
    if (parsed.has("--vs"))
        rms = RmsDifference(result.vs,
                            ws.LogCurves.at(static_cast<size_t>(ws.ChosenCurve[static_cast<int>(CurveRole::Vs)])));
    if (const auto output = parsed.get("--output"))
        WriteWellWithCurve(ws, *output,
                           {"VS_PRED", ChosenCurveUnit(ws, CurveRole::Vp, "m/s"), "Vs predicted from Vp", result.vs});
    // The JSON is printed only after any --output file is written, so if the write throws, no
    // result object is printed.
    WriteResult(result, rms);
    return 0;
}

} // namespace brimel::cli
