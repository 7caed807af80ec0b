// brimel-cli simulate: Monte-Carlo realizations of a two-layer model, with the
// seed reported so that any run can be repeated.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/simulate_exports.h"
#include "core/base/error.h"
#include "core/project/project_file.h"
#include "core/stochastic/multinormal.h"
#include "core/stochastic/percentile.h"
#include "core/stochastic/simulation.h"
#include "core/workspace/commands/command.h"

namespace brimel::cli {

// The help text for the command. RunSimulate keeps its promises: a failing realization gives exit
// code 1, and then no project is written. A change to either the text or the code must be made in
// both.
const char* const kSimulateUsage =
    "Usage: brimel-cli simulate --upper VP,VS,RHO --upper-std S1,S2,S3 --upper-corr VPVS,VPDEN,VSDEN\n"
    "                           --lower VP,VS,RHO --lower-std S1,S2,S3 --lower-corr VPVS,VPDEN,VSDEN\n"
    "                           [-n 500] [--seed S] [--prefix Prob_] [--depths TOP,MARKER,BASE]\n"
    "                           [--values] [--table FILE] [--percentiles P,...] [--save-project FILE]\n"
    "                           [--pdf FILE --pdf-type rpp|ig [--x-min X --x-max X [--x-bins N]]\n"
    "                            --y-min Y --y-max Y [--y-bins N]]\n"
    "\n"
    "Draws -n realizations of both layers (Vp, Vs, density trivariate normal) and\n"
    "prints {\"seed\", \"realizations\"}; --values adds \"values\": [[VpUpper, VsUpper,\n"
    "DenUpper, VpLower, VsLower, DenLower], ...]. Without --seed the seed comes from\n"
    "the clock; the printed seed repeats the run. A realization whose Rpp fails\n"
    "stops the run: the ones before it are printed with \"error\", exit code 1.\n"
    "\n"
    "  --percentiles P,...  adds \"percentiles\": [{\"p\", \"rpp\": [46 values, null where\n"
    "                 fewer than 2 realizations reach the angle], \"intercept\",\n"
    "                 \"gradient\"}, ...] over the realizations, each 0 < P < 100; the\n"
    "                 value below which P % of the values lie, interpolated linearly\n"
    "                 between the two closest ranks\n"
    "  --table FILE   the interface table of all realizations (widths 30 and 20,\n"
    "                 8 significant digits)\n"
    "  --pdf FILE     the 2D PDF of all realizations in the RokDoc text layout;\n"
    "                 rpp: Rpp against the angles 0..45 (46 bins), needs --y-min and\n"
    "                 --y-max; ig: gradient against intercept, needs --x-min, --x-max,\n"
    "                 --y-min and --y-max; bin counts default to 50\n"
    "  --save-project FILE  a project (.brimel) holding the realizations as\n"
    "                 interfaces named PREFIX1, PREFIX2, ... and the run with its seed;\n"
    "                 not written when a realization fails\n";

namespace {

// Builds one layer's distribution from three options whose names come from the layer word: "upper"
// reads --upper, --upper-std and --upper-corr. Each option must hold three numbers, and
// args.require makes all three mandatory.
LayerDistribution LayerFromArgs(const ParsedArgs& args, const std::string& layer) {
    const std::string meanOption = "--" + layer;
    const std::string stdOption = meanOption + "-std";
    const std::string corrOption = meanOption + "-corr";
    LayerDistribution distribution;
    distribution.mean = ParseTripleArg(meanOption, args.require(meanOption));
    distribution.stdDev = ParseTripleArg(stdOption, args.require(stdOption));
    // The correlation triple is unpacked in the order the usage text gives: Vp-Vs, Vp-density,
    // Vs-density. Swapping these indices would silently pair the wrong correlations.
    const auto corr = ParseTripleArg(corrOption, args.require(corrOption));
    distribution.corrVpVs = corr[0];
    distribution.corrVpDen = corr[1];
    distribution.corrVsDen = corr[2];
    return distribution;
}

// Collects both layers and the optional settings. Any optional setting that is absent keeps the
// default value of SimulationInput.
SimulationInput InputFromArgs(const ParsedArgs& args) {
    SimulationInput input;
    input.upper = LayerFromArgs(args, "upper");
    input.lower = LayerFromArgs(args, "lower");
    if (const auto n = args.get("-n")) {
        input.count = ParseIntegerArg("-n", *n);
        // Only negative counts are rejected here. A count of 0 gets through.
        if (input.count < 0) throw InputError("-n: the number of realizations cannot be negative");
    }
    if (const auto prefix = args.get("--prefix")) input.prefix = *prefix;
    // The triple is taken as TOP, MARKER, BASE in that order. Their relative order is not checked
    // here.
    if (const auto depths = args.get("--depths")) {
        const auto d = ParseTripleArg("--depths", *depths);
        input.upperTop = d[0];
        input.marker = d[1];
        input.lowerBase = d[2];
    }
    return input;
}

// Lists every option the parser accepts. Only --values is declared with false, which makes it the
// one flag here that takes no value. The export options (--table, --pdf and the others) are
// appended so that one ParseArgs call accepts them all.
std::vector<OptionSpec> SimulateOptionSpecs() {
    std::vector<OptionSpec> specs = {{"--upper"},
                                     {"--upper-std"},
                                     {"--upper-corr"},
                                     {"--lower"},
                                     {"--lower-std"},
                                     {"--lower-corr"},
                                     {"-n"},
                                     {"--seed"},
                                     {"--prefix"},
                                     {"--depths"},
                                     {"--values", false},
                                     {"--percentiles"},
                                     {"--save-project"}};
    for (const OptionSpec& spec : ExportOptionSpecs()) specs.push_back(spec);
    return specs;
}

// The realizations of a run occupy consecutive records starting at firstIndex. For example,
// firstIndex 4 and added() 3 give {4, 5, 6}. The list holds only what this run added, not earlier
// records in the store.
std::vector<int> RealizationRecords(const SimulationResult& result) {
    std::vector<int> records;
    for (int k = 0; k < result.added(); ++k) records.push_back(result.firstIndex + k);
    return records;
}

// Writes one six-number array per record. The order is upper Vp, Vs, density, then lower Vp, Vs,
// density, as the usage text promises.
void WriteValues(JsonWriter& json, const InterfaceStore& store, const std::vector<int>& records) {
    json.key("values").beginArray();
    for (int k : records) {
        const ReflAttr& r = store.record(k);
        json.numberArray({r.VpUpper, r.VsUpper, r.DenUpper, r.VpLower, r.VsLower, r.DenLower});
    }
    json.endArray();
}

// Returns an empty list when --percentiles is absent, and RunSimulate reads that as "no
// percentiles". A level refused by CheckPercentileLevel is rethrown as an InputError prefixed with
// the option name, so the message says which option was wrong.
std::vector<double> PercentileLevelsFromArgs(const ParsedArgs& args) {
    const auto text = args.get("--percentiles");
    if (!text) return {};
    const std::vector<double> levels = ParseNumberListArg("--percentiles", *text);
    for (double level : levels) {
        try {
            CheckPercentileLevel(level);
        } catch (const Error& e) {
            throw InputError(std::string("--percentiles: ") + e.what());
        }
    }
    return levels;
}

std::vector<PercentileCurve> PercentilesOf(const SimulationResult& result, const std::vector<double>& levels) {
    return PercentileCurves(result.rpp, result.interceptGradient, levels);
}

// Writes one object per level. The rpp entries stay optional all the way to the writer, so an
// angle that has too few realizations is not turned into a number.
void WritePercentiles(JsonWriter& json, const std::vector<PercentileCurve>& curves) {
    json.key("percentiles").beginArray();
    for (const PercentileCurve& curve : curves) {
        json.beginObject();
        json.member("p", curve.level);
        json.key("rpp").beginArray();
        for (const std::optional<double>& value : curve.rpp) json.value(value);
        json.endArray();
        json.member("intercept", curve.intercept);
        json.member("gradient", curve.gradient);
        json.endObject();
    }
    json.endArray();
}

// The colour the probabilistic-model window gives a run unless changed: silver.
constexpr std::uint32_t kRunColour = 0xc0c0c0;

} // namespace

// Every option is parsed and checked before the document exists. A bad option therefore fails
// before anything is drawn.
int RunSimulate(const std::vector<std::string>& args) {
    const ParsedArgs parsed = ParseArgs(args, SimulateOptionSpecs());
    if (!parsed.positional.empty()) throw UsageError("unexpected argument \"" + parsed.positional[0] + "\"");
    // All six layer options are required up front, before the export options are looked at. A
    // missing layer option is reported ahead of any export problem.
    for (const char* option : {"--upper", "--upper-std", "--upper-corr", "--lower", "--lower-std", "--lower-corr"}) {
        parsed.require(option);
    }
    const SimulateExports exports = ParseExportOptions(parsed);
    const SimulationInput input = InputFromArgs(parsed);
    const std::vector<double> levels = PercentileLevelsFromArgs(parsed);
    const auto seedText = parsed.get("--seed");
    // The seed comes from --seed or else from the clock. The seed printed later is result.seed,
    // and that is the value that lets a run be repeated.
    const std::uint32_t seed = seedText ? ParseSeedArg("--seed", *seedText) : ClockSeed();

    // The run goes into a document through the window's command, so that a
    // project can keep it.
    Document document;
    // When the run is refused, the error is reported and the command exits with 1 before any JSON
    // is printed.
    command::RunInProgress run(document, input, seed, kRunColour);
    if (run.refusal()) {
        ReportError(*run.refusal());
        return 1;
    }
    // After drawing, commit returns the result. When one realization fails, result.error is set
    // and the realizations drawn before it remain counted in added().
    run.drawNext(input.count);
    const SimulationResult result = run.commit();
    const InterfaceStore& store = document.workspace().Interfaces;
    const std::vector<int> records = RealizationRecords(result);
    // The error is copied into a mutable value so that a later failure in exports, percentiles or
    // saving ends up on the same reporting path.
    std::optional<std::string> error = result.error;
    std::optional<std::vector<PercentileCurve>> percentiles;
    // Exports, percentiles and the project happen only when every realization succeeded. They run
    // in that order, so a failing export also skips the percentiles and the save. A failing save
    // still leaves the exports written.
    if (!error) {
        try {
            WriteExports(store, records, exports);
            if (!levels.empty()) percentiles = PercentilesOf(result, levels);
            if (const auto project = parsed.get("--save-project")) SaveProject(document.workspace(), *project);
        } catch (const Error& e) {
            error = e.what();
        }
    }

    JsonWriter json;
    json.beginObject();
    // The unsigned 32-bit seed is widened to a signed 64-bit integer, which holds every value it
    // can take. For example, 4000000000 is printed as a positive number.
    json.member("seed", static_cast<std::int64_t>(result.seed));
    // This is the number actually added, which can be less than -n when a realization failed.
    json.member("realizations", result.added());
    if (parsed.has("--values")) WriteValues(json, store, records);
    if (percentiles) WritePercentiles(json, *percentiles);
    if (error) json.member("error", *error);
    json.endObject();
    PrintJson(json);
    // The JSON is printed first even on error, so the seed and the realizations before the failure
    // still reach the output. Only then is the error reported and 1 returned.
    if (error) {
        ReportError(*error);
        return 1;
    }
    return 0;
}

} // namespace brimel::cli
