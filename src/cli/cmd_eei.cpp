// brimel-cli eei: an elastic-impedance or extended-elastic-impedance curve of
// a well, or the chi sweep against a target curve, optionally written as LAS.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/derived_curves.h"
#include "cli/log_format_option.h"
#include "cli/option_errors.h"
#include "cli/output.h"
#include "cli/well_options.h"
#include "core/rockphysics/elastic_impedance.h"
#include "core/rockphysics/elastic_impedance_sweep.h"

namespace brimel::cli {

// The keys listed here are the ones RunEei writes, so the text and the code change together.
const char* const kEeiUsage =
    "Usage: brimel-cli eei FILE --vp I --vs I --den I [--vp-unit FROM:TO] [--vs-unit FROM:TO]\n"
    "                      (--chi DEG | --theta DEG | --sweep I) [--k K] [--normalise VP0,VS0,RHO0]\n"
    "                      [--top Z --base Z] [--output OUT.las] [--format las|opendtect]\n"
    "\n"
    "Computes, from --top to --base (the whole well without them), with Vp and Vs\n"
    "in m/s and density in g/cc:\n"
    "  --chi DEG    EEI(chi) = VP0 RHO0 (Vp/VP0)^p (Vs/VS0)^q (rho/RHO0)^r,\n"
    "               p = cos chi + sin chi, q = -8K sin chi, r = cos chi - 4K sin chi,\n"
    "               chi from -90 to 90; the curve EEI_20, EEI_M51 (chi -51.3)\n"
    "  --theta DEG  EI(theta), a = 1 + tan^2 theta, b = -8K sin^2 theta,\n"
    "               c = 1 - 4K sin^2 theta, theta from 0 to below 60; the curve EI_30\n"
    "  --sweep I    the correlation r of EEI(chi) with curve I for chi -90..90 in\n"
    "               steps of 1; the curve is EEI at the chi of the largest |r|\n"
    "VP0, VS0 and RHO0 default to the means of Vp, Vs and density over the\n"
    "interval's samples, K to the mean of (Vs/Vp)^2. Prints {\"k\", \"vp0\", \"vs0\",\n"
    "\"rho0\", \"samples\", \"curve\"}, and with --sweep \"sweep\": [{\"chi\", \"r\"}...]\n"
    "and \"best\": {\"chi\", \"r\"}; \"samples\" counts the curve's values (a sample\n"
    "lacking an input, or with one not above 0, is -999.25). --output writes the\n"
    "well with the curve, its normalisation in the curve's description.\n";

namespace {

// Checks only the command line's shape, before any number is parsed or the well read, so a missing
// option or two of --chi, --theta and --sweep fails as a usage error first. The unit and format
// calls are made for their checks alone; their results are dropped.
void CheckShape(const ParsedArgs& args) {
    if (args.positional.size() != 1) throw UsageError("eei takes exactly one FILE");
    for (const char* option : {"--vp", "--vs", "--den"}) args.require(option);
    // The bools add as 0 or 1, so the sum is 1 exactly when one of the three is given.
    if (args.has("--chi") + args.has("--theta") + args.has("--sweep") != 1)
        throw UsageError("give one of --chi, --theta and --sweep");
    CheckIntervalShape(args);
    UnitCodeOption(args, "--vp-unit");
    UnitCodeOption(args, "--vs-unit");
    ChooseLogFormat(args, args.positional[0]);
}

// The typed parts of the normalisation, checked before the well is read.
struct TypedNormalisation {
    // Either may be given alone; Normalisation fills in whatever is missing from the well.
    std::optional<std::array<double, 3>> velocitiesAndDensity;
    std::optional<double> k;
};

TypedNormalisation TypedFromOptions(const ParsedArgs& args) {
    TypedNormalisation typed;
    if (const auto text = args.get("--normalise")) {
        typed.velocitiesAndDensity = ParseTripleArg("--normalise", *text);
        const auto& v = *typed.velocitiesAndDensity;
        // K is fixed at 0.5 in this check and the three means at 1 in the check of --k, so each
        // check tests only what its own option gave.
        NamingOption("--normalise", [&] { CheckNormalisation({v[0], v[1], v[2], 0.5}); });
    }
    if (const auto text = args.get("--k")) {
        typed.k = ParseNumberArg("--k", *text);
        NamingOption("--k", [&] { CheckNormalisation({1, 1, 1, *typed.k}); });
    }
    return typed;
}

ImpedanceNormalisation Normalisation(const ElasticLogs& logs, const DepthInterval& interval,
                                     const TypedNormalisation& typed) {
    ImpedanceNormalisation n;
    // The well's defaults are computed only when something is missing; with both options given,
    // the logs are not consulted.
    if (!typed.velocitiesAndDensity || !typed.k) n = DefaultNormalisation(logs, interval);
    // The given triple replaces the default means but keeps their k, which --k then replaces if
    // given; --k 0.25 alone gives the well's VP0, VS0 and RHO0 with K 0.25.
    if (const auto& v = typed.velocitiesAndDensity) n = {(*v)[0], (*v)[1], (*v)[2], n.k};
    if (typed.k) n.k = *typed.k;
    return n;
}

ElasticLogs LogsOfWell(const Workspace& ws) {
    // Depth is the workspace's first curve; Vp, Vs and density are the curves chosen for those
    // roles.
    return {ws.LogCurves[0], ChosenCurve(ws, CurveRole::Vp), ChosenCurve(ws, CurveRole::Vs),
            ChosenCurve(ws, CurveRole::Den)};
}

void WriteSweep(JsonWriter& json, const ChiSweep& sweep) {
    json.key("sweep");
    json.beginArray();
    for (const ChiCorrelation& point : sweep.points) {
        json.beginObject();
        json.member("chi", point.chi);
        json.member("r", point.r);
        json.endObject();
    }
    json.endArray();
    json.key("best");
    json.beginObject();
    json.member("chi", sweep.best.chi);
    json.member("r", sweep.best.r);
    json.endObject();
}

} // namespace

int RunEei(const std::vector<std::string>& args) {
    const ParsedArgs parsed = ParseArgs(args, {{"--vp"},
                                               {"--vs"},
                                               {"--den"},
                                               {"--vp-unit"},
                                               {"--vs-unit"},
                                               {"--chi"},
                                               {"--theta"},
                                               {"--sweep"},
                                               {"--k"},
                                               {"--normalise"},
                                               {"--top"},
                                               {"--base"},
                                               {"--output"},
                                               {"--format"}});
    CheckShape(parsed);
    const DepthInterval interval = IntervalFromOptions(parsed);
    // Every option's number is parsed here, before the document is loaded, so a bad value fails
    // without reading the file.
    const TypedNormalisation typed = TypedFromOptions(parsed);
    std::optional<double> chi, theta;
    if (const auto text = parsed.get("--chi")) chi = ParseNumberArg("--chi", *text);
    if (const auto text = parsed.get("--theta")) theta = ParseNumberArg("--theta", *text);
    // The angle is checked with K 0.5 and the result is dropped; the exponents actually used are
    // computed later, once the normalisation's K is known.
    if (chi) NamingOption("--chi", [&] { EeiExponents(*chi, 0.5); });
    if (theta) NamingOption("--theta", [&] { EiExponents(*theta, 0.5); });

    Document document;
    LoadWellWithChosenCurves(document, parsed, parsed.positional[0]);
    const Workspace& ws = document.workspace();
    // Checked after loading, once the chosen curves and their units are known; Vp and Vs must then
    // be in m/s, as the usage requires.
    RequireVelocityUnits(ws, {"m/s"});
    const ElasticLogs logs = LogsOfWell(ws);
    const ImpedanceNormalisation n = Normalisation(logs, interval, typed);
    std::optional<ChiSweep> sweep;
    if (parsed.has("--sweep")) {
        // The sweep's best chi becomes the curve's chi, so from here on a sweep follows the same
        // path as --chi.
        sweep = SweepChi(logs, CurveByIndex(ws, parsed, "--sweep"), interval, n);
        chi = sweep->best.chi;
    }
    // When chi is empty, theta is set: CheckShape let exactly one of the three options through,
    // and --sweep sets chi.
    const ImpedanceExponents exponents = chi ? EeiExponents(*chi, n.k) : EiExponents(*theta, n.k);
    const ImpedanceCurve curve = ComputeImpedance(logs, interval, n, exponents);
    const std::string name = chi ? EeiCurveName(*chi) : EiCurveName(*theta);
    if (const auto output = parsed.get("--output")) {
        const std::string description = chi ? EeiDescription(*chi, n) : EiDescription(*theta, n);
        // The unit is the product of the Vp and density units, e.g. "m/s*g/cc".
        const std::string unit =
            ChosenCurveUnit(ws, CurveRole::Vp, "m/s") + "*" + ChosenCurveUnit(ws, CurveRole::Den, "g/cc");
        // The LAS file is written before the JSON is printed, so a failure to write it leaves no
        // JSON on the output.
        WriteWellWithCurve(ws, *output, {name, unit, description, curve.values});
    }
    JsonWriter json;
    json.beginObject();
    json.member("k", n.k);
    json.member("vp0", n.vp0);
    json.member("vs0", n.vs0);
    json.member("rho0", n.rho0);
    // Reports curve.computed, not the length of curve.values.
    json.member("samples", curve.computed);
    json.member("curve", name);
    // The sweep and best keys appear only with --sweep.
    if (sweep) WriteSweep(json, *sweep);
    json.endObject();
    PrintJson(json);
    return 0;
}

} // namespace brimel::cli
