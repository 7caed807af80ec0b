// brimel-cli model: the interface picked at three depths of a log, computed by
// the same commands the main window runs for a load, curve choice and drag.
#include <array>
#include <optional>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/log_format_option.h"
#include "cli/output.h"
#include "cli/well_options.h"
#include "core/project/project_file.h"
#include "core/workspace/commands/command.h"

namespace brimel::cli {

// Help text for model; it promises null for values not computed and an "error" member with exit
// code 1, which RunModel keeps by printing before it checks the error.
const char* const kModelUsage =
    "Usage: brimel-cli model FILE --vp I --vs I --den I --top Z --marker Z --base Z\n"
    "                        [--format las|opendtect] [--vp-unit FROM:TO] [--vs-unit FROM:TO]\n"
    "                        [--save-project FILE [--name NAME]]\n"
    "\n"
    "Loads the log, takes curve I (0 is depth) as Vp, Vs and density, places the\n"
    "picks (a top at or below the marker goes to marker - 10, a base at or above\n"
    "it to marker + 10) and prints the picks, their sample indices, the layer\n"
    "means, standard deviations and correlations, the critical angle, intercept,\n"
    "gradient and Rpp at 0..45 degrees. Values not computed are null; if a step\n"
    "fails, \"error\" holds the message and the exit code is 1.\n"
    "\n"
    "  --vp-unit, --vs-unit FROM:TO   convert the velocity curve, as the Unit\n"
    "      Converter does: FROM one of us/ft, us/m, ft/s, km/s, m/s; TO m/s or ft/s\n"
    "      (e.g. us/ft:m/s)\n"
    "  --save-project FILE   also write a project (.brimel) holding the well, the\n"
    "      three chosen curves after the unit options, the picks and the model as\n"
    "      one interface; nothing is written when a step fails\n"
    "  --name NAME    the interface's name (default \"Interface 1\")\n";

namespace {

// Statistic k of the 18, in the order the update computes them, if it got there.
std::optional<double> Stat(const PickModel& model, int k, double value) {
    // statsComputed counts how many of the 18 statistics the update reached in order; for example
    // with statsComputed 5, statistics 0 to 4 print and 5 onward are null.
    if (k < model.statsComputed) return value;
    return std::nullopt;
}

// One layer's "vp", "vs", "den" with mean and std; `firstMean` is the number
// of its Vp mean among the 18 statistics (its deviations come 6 later).
void WriteLayer(JsonWriter& json, const PickModel& m, int firstMean, const std::array<double, 3>& means,
                const std::array<double, 3>& stdDevs) {
    // The order of the 18 is upper means 0-2, lower means 3-5, upper deviations 6-8, lower
    // deviations 9-11, then correlations 12-17; so the upper Vs deviation is 0 + 6 + 1 = 7.
    const int kStdOffset = 6;
    const char* const names[] = {"vp", "vs", "den"};
    json.beginObject();
    for (int k = 0; k < 3; ++k) {
        // key returns the writer, so the nested object opens right after its key.
        json.key(names[k]).beginObject();
        json.member("mean", Stat(m, firstMean + k, means[k]));
        json.member("std", Stat(m, firstMean + kStdOffset + k, stdDevs[k]));
        json.endObject();
    }
    json.endObject();
}

// The three correlations of one layer are statistics first, first + 1 and first + 2.
void WriteCorrelations(JsonWriter& json, const PickModel& m, int first, double vpVs, double vpDen, double vsDen) {
    json.beginObject();
    json.member("vp_vs", Stat(m, first, vpVs));
    json.member("vp_den", Stat(m, first + 1, vpDen));
    json.member("vs_den", Stat(m, first + 2, vsDen));
    json.endObject();
}

void WriteModel(JsonWriter& json, const PickModel& m) {
    const LayerStats& s = m.stats;
    json.beginObject();
    json.key("picks").beginObject();
    json.member("top", m.picks.UpperTop);
    json.member("marker", m.picks.Marker);
    json.member("base", m.picks.LowerBase);
    json.endObject();
    json.key("indices").beginObject();
    json.member("top", m.iTop);
    json.member("marker", m.iMarker);
    json.member("base", m.iBase);
    json.endObject();
    json.key("upper");
    // The upper layer's means start at statistic 0, so its deviations are 6 to 8.
    WriteLayer(json, m, 0, {s.VpUpper, s.VsUpper, s.DenUpper}, {s.VpUpperStd, s.VsUpperStd, s.DenUpperStd});
    json.key("lower");
    // The lower layer's means start at 3, so its deviations are 9 to 11.
    WriteLayer(json, m, 3, {s.VpLower, s.VsLower, s.DenLower}, {s.VpLowerStd, s.VsLowerStd, s.DenLowerStd});
    json.key("correlations").beginObject();
    json.key("upper");
    // Upper-layer correlations are statistics 12 to 14.
    WriteCorrelations(json, m, 12, s.CorrVpVsUpper, s.CorrVpDenUpper, s.CorrVsDenUpper);
    json.key("lower");
    // Lower-layer correlations are statistics 15 to 17, the last of the 18.
    WriteCorrelations(json, m, 15, s.CorrVpVsLower, s.CorrVpDenLower, s.CorrVsDenLower);
    json.endObject();
    json.member("critical_angle", m.criticalAngle);
    const auto ig = m.interceptGradient;
    // Intercept and gradient come as one optional pair, so they are both numbers or both null.
    json.member("intercept", ig ? std::optional<double>(ig->first) : std::nullopt);
    json.member("gradient", ig ? std::optional<double>(ig->second) : std::nullopt);
    json.key("rpp");
    json.numberArray(m.rpp);
    // The error member appears only when a step failed; the values before it still show how far
    // the update got.
    if (m.error) json.member("error", *m.error);
    json.endObject();
}

// The look of an interface the window adds when no colour is chosen: the
// first colour of its palette, width 1.
constexpr std::uint32_t kFirstInterfaceColour = 0x1f77b4;

// The interface is added before the save so the written project holds it; this runs only after a
// successful MovePicks.
void SaveModelProject(Document& document, const ParsedArgs& args) {
    // Without --name the interface is called "Interface 1".
    const std::string name = args.get("--name").value_or("Interface 1");
    command::AddInterface(document, name, kFirstInterfaceColour, 1);
    SaveProject(document.workspace(), args.require("--save-project"));
}

} // namespace

int RunModel(const std::vector<std::string>& args) {
    // No option here takes a FILE; the log path comes as the one positional argument.
    const ParsedArgs parsed = ParseArgs(args, {{"--vp"},
                                               {"--vs"},
                                               {"--den"},
                                               {"--top"},
                                               {"--marker"},
                                               {"--base"},
                                               {"--format"},
                                               {"--vp-unit"},
                                               {"--vs-unit"},
                                               {"--save-project"},
                                               {"--name"}});
    // Exactly one positional argument, the log file.
    if (parsed.positional.size() != 1) throw UsageError("model takes exactly one FILE");
    // --name only names the saved interface, so it is refused without --save-project.
    if (parsed.has("--name") && !parsed.has("--save-project")) throw UsageError("--name needs --save-project");
    // All three curve indices and all three picks must be given.
    for (const char* option : {"--vp", "--vs", "--den", "--top", "--marker", "--base"}) parsed.require(option);
    const std::string& path = parsed.positional[0];
    // The unit options' usage errors come before any file is read.
    UnitCodeOption(parsed, "--vp-unit");
    // The results of these checks are discarded here; calling them only makes a bad value fail
    // before the log is loaded.
    UnitCodeOption(parsed, "--vs-unit");
    // Its result is not kept here either; the format is checked against the path before any file
    // is read.
    ChooseLogFormat(parsed, path);
    Picks picks;
    // The picks are taken as typed; moving a top or base past the marker is left to the pick
    // update.
    picks.UpperTop = ParseNumberArg("--top", parsed.require("--top"));
    picks.Marker = ParseNumberArg("--marker", parsed.require("--marker"));
    picks.LowerBase = ParseNumberArg("--base", parsed.require("--base"));

    Document document;
    LoadWellWithChosenCurves(document, parsed, path);
    // After any unit conversion both velocity curves must be in m/s before the model is computed.
    RequireVelocityUnits(document.workspace(), {"m/s"});
    // The workspace must be ready for an update before the picks are moved.
    document.workspace().RequireReadyForUpdate();

    // MovePicks reports a failed step through model.error rather than by throwing, so the partial
    // model can still be printed.
    const PickModel model = command::MovePicks(document, picks);
    JsonWriter json;
    // The JSON is printed whether or not a step failed.
    WriteModel(json, model);
    PrintJson(json);
    // On failure the message is reported and the exit code is 1, and the project is not saved.
    if (model.error) {
        ReportError(*model.error);
        return 1;
    }
    // Saving happens only after a successful update.
    if (parsed.has("--save-project")) SaveModelProject(document, parsed);
    return 0;
}

} // namespace brimel::cli
