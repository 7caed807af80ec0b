// brimel-cli synthetic: the synthetic angle gather of a stretch of well log,
// and its SEG-Y file.
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/gather_output.h"
#include "cli/log_format_option.h"
#include "cli/option_errors.h"
#include "cli/output.h"
#include "cli/seismic_options.h"
#include "cli/well_options.h"
#include "core/segy/segy_writer.h"
#include "core/seismic/log_synthetic.h"
#include "core/wells/curve_units.h"

namespace brimel::cli {

// The help text for the command. RunSynthetic and VelocityUnitsForDepth enforce its rules, so a
// change to either the text or the code must be made in both.
const char* const kSyntheticUsage =
    "Usage: brimel-cli synthetic FILE --vp I --vs I --den I --top Z --base Z --angles A0:A1:STEP\n"
    "                            (--frequency F --dt DT [--length L] | --wavelet FILE)\n"
    "                            [--vp-unit FROM:TO] [--vs-unit FROM:TO] [--format las|opendtect]\n"
    "                            [--segy OUT.sgy]\n"
    "\n"
    "Loads the log, takes curve I (0 is depth) as Vp, Vs and density, puts the window\n"
    "from depth --top to --base in two-way time from its Vp, resamples the three\n"
    "curves every DT, takes the exact Zoeppritz Rpp between consecutive samples and\n"
    "convolves it with the wavelet. Prints {\"angles\", \"times\" (s from the window's\n"
    "top), \"traces\": [[...], ...], \"notes\"}; the notes name the depth ranges where\n"
    "missing samples were bridged and count the coefficients left out past a\n"
    "critical angle.\n"
    "\n"
    "  --vp-unit, --vs-unit FROM:TO   convert a velocity curve first, as in 'model';\n"
    "      Vp and Vs must be in m/s over a depth in m, in ft/s over a depth in ft\n"
    "  --angles A0:A1:STEP   whole degrees from 0 to 89, both ends included\n"
    "  --length L     the Ricker's length (default 0.128 s)\n"
    "  --frequency, --dt, --wavelet   the wavelet, as in 'brimel-cli wavelet'\n"
    "  --segy OUT.sgy also write the gather as SEG-Y: one trace per angle, 4-byte IEEE\n"
    "      floats, the angle in each trace's offset field (bytes 37-40)\n";

namespace {

// Depth is always curve 0. Setting missing to Workspace::NullValue tells the synthetic which
// samples are gaps to bridge.
ElasticLog ChosenLog(const Workspace& ws) {
    ElasticLog log;
    log.depth = ws.LogCurves[0];
    log.vp = ChosenCurve(ws, CurveRole::Vp);
    log.vs = ChosenCurve(ws, CurveRole::Vs);
    log.den = ChosenCurve(ws, CurveRole::Den);
    log.missing = Workspace::NullValue;
    return log;
}

// Two-way time divides depth by velocity: both must share the length unit.
std::vector<std::string> VelocityUnitsForDepth(const std::string& depthUnitText) {
    // For example, a log with depths in ft accepts only ft/s. A depth unit that is neither m nor
    // ft accepts any of the three velocity units.
    const std::string depthUnit = DepthUnitName(depthUnitText);
    if (depthUnit == "m") return {"m/s"};
    if (depthUnit == "ft") return {"ft/s"};
    return {"m/s", "ft/s", "km/s"};
}

// Copies the gather into the SEG-Y writer's structure, using dt as the sample interval. The
// integer angles are copied element by element into the writer's angle list.
void WriteSegy(const std::string& path, const Gather& gather, double dt) {
    AngleGather segy;
    segy.sampleInterval = dt;
    segy.traces = gather.traces;
    segy.angles.assign(gather.angles.begin(), gather.angles.end());
    WriteSegyFile(path, segy);
}

} // namespace

// Every option is checked before the log is loaded, so a bad option fails without reading the
// file.
int RunSynthetic(const std::vector<std::string>& args) {
    const ParsedArgs parsed = ParseArgs(args, WithWaveletOptions({{"--vp"},
                                                                  {"--vs"},
                                                                  {"--den"},
                                                                  {"--top"},
                                                                  {"--base"},
                                                                  {"--angles"},
                                                                  {"--format"},
                                                                  {"--vp-unit"},
                                                                  {"--vs-unit"},
                                                                  {"--segy"}}));
    if (parsed.positional.size() != 1) throw UsageError("synthetic takes exactly one FILE");
    for (const char* option : {"--vp", "--vs", "--den", "--top", "--base", "--angles"}) parsed.require(option);
    const std::string& path = parsed.positional[0];
    UnitCodeOption(parsed, "--vp-unit");
    UnitCodeOption(parsed, "--vs-unit");
    ChooseLogFormat(parsed, path);
    const double top = ParseNumberArg("--top", parsed.require("--top"));
    const double base = ParseNumberArg("--base", parsed.require("--base"));
    // Unlike a pick's layer, the window must have a strictly positive thickness, so equal --top
    // and --base are refused.
    if (top >= base)
        throw InputError("--top " + parsed.require("--top") + " is not above --base " + parsed.require("--base"));
    const std::vector<int> angles = AnglesFromOption(parsed, "--angles");
    const Wavelet wavelet = WaveletFromOptions(parsed);
    // Checks up front that the wavelet's dt can be stored as a SEG-Y sample interval, and discards
    // the result. NamingOption makes the error name --segy, and the check fails before any work is
    // done.
    if (parsed.has("--segy")) NamingOption("--segy", [&] { SegyIntervalMicroseconds(wavelet.dt); });

    Document document;
    LoadWellWithChosenCurves(document, parsed, path);
    const Workspace& ws = document.workspace();
    // The units allowed for the velocities depend on the log's depth unit, because two-way time
    // divides depth by velocity.
    RequireVelocityUnits(ws, VelocityUnitsForDepth(ws.DepthUnit));
    const LogSynthetic synthetic = LogSyntheticGather(ChosenLog(ws), top, base, wavelet, angles);
    // The SEG-Y file holds the same gather that is printed, and it is written before the JSON.
    if (const auto segyPath = parsed.get("--segy")) WriteSegy(*segyPath, synthetic.gather, wavelet.dt);

    JsonWriter json;
    json.beginObject();
    WriteGatherMembers(json, synthetic.gather);
    json.endObject();
    PrintJson(json);
    return 0;
}

} // namespace brimel::cli
