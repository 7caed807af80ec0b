// Reading a project: every field is checked before the workspace is built,
// and any fault is refused naming the file and the field.
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <limits>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/forms/trace_gain.h"
#include "core/project/internal/project_derived_forms.h"
#include "core/project/internal/project_fluid.h"
#include "core/project/internal/project_forms.h"
#include "core/project/internal/project_json_field.h"
#include "core/project/internal/project_json_parse.h"
#include "core/project/internal/project_read_parts.h"
#include "core/project/internal/project_records.h"
#include "core/project/internal/project_source.h"
#include "core/project/project_file.h"
#include "core/seismic/angles.h"
#include "core/wells/depth_curve.h"
#include "core/wells/velocity.h"

namespace brimel {

namespace {

using Json = nlohmann::ordered_json;
// The upper bound for integer fields that only need to be non-negative or positive; integer()
// takes its range inclusively, as the page index below shows.
constexpr int kIntMax = std::numeric_limits<int>::max();

// nlohmann's message without its "[json.exception.type_error.302] " tag.
std::string ParserMessage(const std::exception& e) {
    const std::string what = e.what();
    // The tag ends at the first "] "; a message without one is returned whole.
    const auto tagEnd = what.find("] ");
    return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}

// Anything that is not a project is refused before any field of it is read. The object test comes
// first so contains() is only asked of an object. The format is checked before the version, so an
// unrelated JSON file is called not a project rather than missing a version. The version is taken
// over the whole long long range and judged here: 0 gives "version: 0 is not a project version",
// and a version above kProjectVersion names both numbers.
void CheckFormatAndVersion(const JsonField& root) {
    if (!root.json().is_object()) throw Error("it is not a Brimel project (not a JSON object)");
    if (!root.json().contains("format")) throw Error("it is not a Brimel project (it has no \"format\")");
    const std::string format = root["format"].text();
    if (format != kProjectFormat)
        throw Error("it is not a Brimel project (its \"format\" is \"" + format + "\", not \"" + kProjectFormat +
                    "\")");
    const long long version =
        root["version"].integer(std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
    if (version > kProjectVersion)
        throw Error("it was saved by a newer Brimel (project version " + std::to_string(version) +
                    "; this one opens version " + std::to_string(kProjectVersion) + ")");
    if (version < 1) throw Error("version: " + std::to_string(version) + " is not a project version");
}

// The text must equal, exactly, the name FormatName gives one of the two formats; anything else
// fails at this field with both accepted names in the message.
LogFormat LogFormatOf(const JsonField& field) {
    const std::string name = field.text();
    for (LogFormat format : {LogFormat::Las, LogFormat::OpendTect})
        if (name == FormatName(format)) return format;
    field.fail("\"" + name + "\" is not a well format (las or opendtect)");
}

// Reads the three texts of a curve's unit state in the order CurveUnit holds them: as in the file,
// as now, and the unit it was converted from.
CurveUnit UnitStateOf(const JsonField& field) {
    return {field["fileText"].text(), field["current"].text(), field["convertedFrom"].text()};
}

// The depth the picks are looked up in, as a well file must give it.
void RequireSoundDepth(const JsonField& field, const TVector& depth) {
    // A fault tied to one sample is reported at that sample's index within the depth curve; one
    // without a sample is reported on the curve as a whole.
    const std::optional<DepthFault> fault = FindDepthFault(depth);
    if (!fault) return;
    if (fault->sample) field.failAt(*fault->sample, fault->what);
    field.fail(fault->what);
}

// Every item is read as four texts and put through HeaderItemRefusal before it is kept, so the
// first refused item fails at its own index.
std::vector<LasHeaderItem> HeaderItemsOf(const JsonField& list) {
    std::vector<LasHeaderItem> items;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const JsonField field = list.at(i);
        LasHeaderItem item{field["mnemonic"].text(), field["unit"].text(), field["value"].text(),
                           field["description"].text()};
        const std::string refusal = HeaderItemRefusal(item); // no more than a LAS file gives a well
        if (!refusal.empty()) field.fail(refusal);
        items.push_back(std::move(item));
    }
    return items;
}

// Projects saved before wells kept their header have none: the well then
// exports as one from a file without a ~Well section.
LasHeader HeaderOf(const JsonField& well) {
    // An absent header gives empty ~Well and parameter lists; a present one must hold both lists.
    if (!well.json().contains("header")) return {};
    const JsonField header = well["header"];
    return {HeaderItemsOf(header["well"]), HeaderItemsOf(header["parameters"])};
}

// The names fix the curve count: units, unit states and curves must each have exactly that many
// entries. The first curve is the depth, and every other curve must match its sample count. With
// names a, b, c and a depth of 100 samples, a "b" of 99 fails at curves[1] with "99 samples, but
// the depth has 100". The depth is checked only after all lengths agree, and a well with no curves
// has a SampleCount of 0.
void ReadWell(const JsonField& well, Workspace& ws) {
    ws.LoadedPath = well["path"].text();
    ws.LoadedFormat = LogFormatOf(well["format"]);
    ws.DepthUnit = well["depthUnit"].text();
    ws.LoadNotes = well["notes"].texts();
    ws.WellHeader = HeaderOf(well);
    ws.CurveNames = well["names"].texts();
    const std::size_t count = ws.CurveNames.size();
    ws.CurveUnits = well["units"].texts(count);
    const JsonField states = well["unitStates"];
    states.size(count);
    for (std::size_t i = 0; i < count; ++i) ws.CurveUnitStates.push_back(UnitStateOf(states.at(i)));
    const JsonField curvesField = well["curves"];
    curvesField.size(count);
    std::vector<TVector> curves;
    for (std::size_t i = 0; i < count; ++i) {
        curves.push_back(curvesField.at(i).takeNumbers());
        if (curves[i].size() != curves[0].size())
            curvesField.at(i).fail(std::to_string(curves[i].size()) + " samples, but the depth has " +
                                   std::to_string(curves[0].size()));
    }
    if (!curves.empty()) RequireSoundDepth(curvesField.at(0), curves[0]);
    ws.SampleCount = curves.empty() ? 0 : static_cast<int>(curves[0].size());
    ws.LogCurves = CurveTable(std::move(curves));
}

// The code is read as a non-negative int and must be one that VelocityUnitCodeOf knows; any other
// number fails at this field.
VelocityUnitCode UnitCodeOf(const JsonField& field) {
    const int number = field.integer(0, kIntMax);
    const std::optional<VelocityUnitCode> code = VelocityUnitCodeOf(number);
    if (!code) field.fail(std::to_string(number) + " is not a unit code");
    return *code;
}

// Needs ReadWell first, since the curve count comes from LogCurves. Each of the three roles (Vp,
// Vs, density, in the order of chosenFlags) has an index of -1 for none, or else a curve below the
// count. With four curves, an index of 4 fails as "curve 4 does not exist; the well has 4 curves".
// A role's flag may be set only when it has a curve, and only Vp and Vs carry a unit code.
void ReadChosen(const JsonField& chosen, Workspace& ws) {
    const JsonField curves = chosen["curves"];
    curves.size(3);
    const int curveCount = static_cast<int>(ws.LogCurves.size());
    for (int role = 0; role < 3; ++role) {
        const JsonField index = curves.at(role);
        ws.ChosenCurve[role] = index.integer(-1, kIntMax);
        if (ws.ChosenCurve[role] >= curveCount)
            index.fail("curve " + std::to_string(ws.ChosenCurve[role]) + " does not exist; the well has " +
                       std::to_string(curveCount) + " curves");
    }
    const JsonField flags = chosen["flags"];
    flags.size(3);
    bool* chosenFlags[3] = {&ws.VpChosen, &ws.VsChosen, &ws.DenChosen};
    for (int role = 0; role < 3; ++role) {
        *chosenFlags[role] = flags.at(role).boolean();
        if (*chosenFlags[role] && ws.ChosenCurve[role] < 0)
            flags.at(role).fail("chosen, but no curve is chosen for it in chosen.curves");
    }
    ws.ConvertOnNextChoice(CurveRole::Vp, UnitCodeOf(chosen["vpUnitCode"]));
    ws.ConvertOnNextChoice(CurveRole::Vs, UnitCodeOf(chosen["vsUnitCode"]));
}

// Only the two names are accepted, matched exactly.
DisplayMode DisplayOf(const JsonField& field) {
    const std::string name = field.text();
    if (name == "elastic") return DisplayMode::Elastic;
    if (name == "impedance") return DisplayMode::Impedance;
    field.fail("\"" + name + "\" is not a display (elastic or impedance)");
}

// The keys top, marker and base fill the Picks in the order UpperTop, Marker, LowerBase.
Picks PicksOf(const JsonField& field) {
    return {field["top"].number(), field["marker"].number(), field["base"].number()};
}

// The picks of a well as the window keeps them: finite, the top above the
// marker and the base below it.
void RequireOrderedPicks(const JsonField& field, const Picks& picks) {
    // The order is strict, so equal picks are refused: 1000, 1000, 1200 fails just as 1200, 1000,
    // 1100 does.
    const bool finite = std::isfinite(picks.UpperTop) && std::isfinite(picks.Marker) && std::isfinite(picks.LowerBase);
    if (!finite || !(picks.UpperTop < picks.Marker && picks.Marker < picks.LowerBase))
        field.fail("the top, marker and base (" + FormatGeneral(picks.UpperTop, 15) + ", " +
                   FormatGeneral(picks.Marker, 15) + ", " + FormatGeneral(picks.LowerBase, 15) +
                   ") are not in order from top to base");
}

void ReadCurrentStats(const JsonField& field, Workspace& ws) {
    // StatNumbers pairs each JSON key with the LayerStats member it fills, so the keys read here
    // follow that table.
    for (const StatNumber& number : StatNumbers()) ws.CurrentLayerStats.*number.field = field[number.key].number();
    ws.CriticalAngle = field["criticalAngle"].number();
}

ApproximationOverlays OverlaysOf(const JsonField& field) {
    ApproximationOverlays overlays;
    // One flag per approximation, under the key ApproximationKey gives it, for every kind
    // AllApproximations lists.
    for (Approximation kind : AllApproximations()) overlays.setShown(kind, field[ApproximationKey(kind)].boolean());
    return overlays;
}

ChartSettings ChartsOf(const JsonField& field) {
    ChartSettings charts;
    charts.RppLegendShown = field["rppLegendShown"].boolean();
    charts.AvoClassesShown = field["avoClassesShown"].boolean();
    const JsonField slope = field["avoTrendSlope"];
    charts.AvoTrendSlope = slope.number();
    // The slope is stored first and then checked by ValidTrendSlope, with Obey given the slope
    // field the check concerns.
    Obey(slope, [&charts] { ValidTrendSlope(charts.AvoTrendSlope); });
    // The page index must lie within 0 .. kResultPageCount - 1.
    charts.ResultPage = field["resultPage"].integer(0, kResultPageCount - 1);
    // Projects saved before the switch was kept show the layer definition.
    if (field.json().contains("layerDefinitionShown"))
        charts.LayerDefinitionShown = field["layerDefinitionShown"].boolean();
    return charts;
}

// Exactly three ranges, one per track. A null range leaves the track fitting its curve. Any other
// range must be a list of exactly two numbers, kept in the order given with no check on that
// order.
TrackSettings TracksOf(const JsonField& field) {
    TrackSettings tracks;
    tracks.gridsVisible = field["gridsVisible"].boolean();
    const JsonField ranges = field["ranges"];
    ranges.size(3);
    for (std::size_t i = 0; i < 3; ++i) {
        const JsonField range = ranges.at(i);
        if (range.isNull()) continue; // the track fits its curve
        const std::vector<double> pair = range.numbers(2);
        tracks.ranges[i] = std::make_pair(pair[0], pair[1]);
    }
    return tracks;
}

// The texts as typed; the first projects held them as integers.
std::string TableTextOf(const JsonField& field) {
    // An integer is turned into its decimal text within the int range, so 12 becomes "12";
    // anything else must be text.
    if (field.json().is_number_integer())
        return std::to_string(field.integer(std::numeric_limits<int>::min(), kIntMax));
    return field.text();
}

TableExportTexts TableOf(const JsonField& field) {
    TableExportTexts table;
    table.nameColumnWidth = TableTextOf(field["nameColumnWidth"]);
    table.dataColumnWidth = TableTextOf(field["dataColumnWidth"]);
    table.decimalPlaces = TableTextOf(field["decimalPlaces"]);
    table.digitCount = TableTextOf(field["digitCount"]);
    return table;
}

// Null gives no file wavelet; otherwise there must be one amplitude for each time.
std::optional<Wavelet> FileWaveletOf(const JsonField& field) {
    if (field.isNull()) return std::nullopt;
    Wavelet wavelet;
    wavelet.dt = field["dt"].number();
    wavelet.times = field["times"].numbers();
    wavelet.amplitudes = field["amplitudes"].numbers(wavelet.times.size());
    return wavelet;
}

// The gain, null for automatic. Projects saved before the gain kept the
// amplitude drawn as one trace spacing ("traceScale"): the gain that draws
// the same picture is its inverse.
std::optional<double> TraceGainOf(const JsonField& synthetic) {
    // A project without "traceGain" has its gain derived from "traceScale" by GainFromScale; the
    // result is always a fixed gain, never automatic.
    if (!synthetic.json().contains("traceGain")) {
        const double scale = synthetic["traceScale"].number();
        double gain = 0;
        Obey(synthetic["traceScale"], [&] { gain = GainFromScale(scale); });
        return gain;
    }
    const JsonField field = synthetic["traceGain"];
    // A present but null gain means automatic; a number must pass CheckTraceGain.
    if (field.isNull()) return std::nullopt;
    const double gain = field.number();
    Obey(field, [gain] { CheckTraceGain(gain); });
    return gain;
}

// Projects saved before the page existed have no "synthetic": the defaults.
SyntheticSettings SyntheticOf(const JsonField& root) {
    // Each check runs only after every value it relates has been read: CheckRicker needs the
    // frequency, interval and length together, CheckMargins both margins, CheckTuning the angle
    // and thickness, and CheckSyntheticSettings the whole set, so it comes last. Moving a check
    // above one of its reads would test a default instead of the file's value.
    SyntheticSettings s;
    if (!root.json().contains("synthetic")) return s;
    const JsonField field = root["synthetic"];
    s.RickerFrequency = field["rickerFrequency"].number();
    s.SampleInterval = field["sampleInterval"].number();
    s.WaveletLength = field["waveletLength"].number();
    Obey(field["rickerFrequency"], [&s] { CheckRicker(s.RickerFrequency, s.SampleInterval, s.WaveletLength); });
    s.FileWavelet = FileWaveletOf(field["fileWavelet"]);
    s.WaveletFileName = field["waveletFileName"].text();
    // The angle step must lie between 1 and kSyntheticLastAngle; the tuning angle below must lie
    // between 0 and kMaxGatherAngle.
    s.AngleStep = field["angleStep"].integer(1, kSyntheticLastAngle);
    s.MarginAbove = field["marginAbove"].number();
    s.MarginBelow = field["marginBelow"].number();
    Obey(field["marginAbove"], [&s] { CheckMargins(s.MarginAbove, s.MarginBelow); });
    s.TraceGain = TraceGainOf(field);
    s.TuningAngle = field["tuningAngle"].integer(0, kMaxGatherAngle);
    s.MaxThickness = field["maxThickness"].number();
    Obey(field["maxThickness"], [&s] { CheckTuning(s.TuningAngle, s.MaxThickness); });
    s.TuningShown = field["tuningShown"].boolean();
    Obey(field["fileWavelet"], [&s] { CheckSyntheticSettings(s); });
    return s;
}

// The point lists and the current model follow from the curves and picks.
void RebuildDerived(Workspace& ws) {
    // Must run after the well, the chosen curves and the picks are in. A role with no curve (index
    // below 0) gets empty points; otherwise its curve is paired with LogCurves[0], the depth. The
    // model is refreshed from CurrentPicks only when ReadyForUpdate allows it.
    Shared<CurvePoints>* points[3] = {&ws.VPSource, &ws.VSSource, &ws.DENSource};
    for (int role = 0; role < 3; ++role) {
        const int index = ws.ChosenCurve[role];
        points[role]->set(index < 0 ? CurvePoints{} : CurvePoints{ws.LogCurves[index], ws.LogCurves[0]});
    }
    if (ws.ReadyForUpdate()) ws.UpdatePicks(ws.CurrentPicks);
}

// The order matters. The well comes first because the chosen curves are checked against its curve
// count and ReadInterfaces reads its depth unit. RebuildDerived comes last because it uses the
// chosen curves and the picks. The fluid, shear and impedance forms keep the Workspace defaults
// when their keys are absent.
Workspace WorkspaceOf(const JsonField& root) {
    Workspace ws;
    ReadWell(root["well"], ws);
    ReadChosen(root["chosen"], ws);
    ws.Display = DisplayOf(root["display"]);
    ws.CurrentPicks = PicksOf(root["picks"]);
    // A window with no well has never placed its picks (all three 0), or kept
    // those of a well it closed, which were in order.
    const bool neverPlaced = ws.SampleCount == 0 && ws.CurrentPicks.UpperTop == 0 && ws.CurrentPicks.Marker == 0 &&
                             ws.CurrentPicks.LowerBase == 0;
    // Only picks of exactly 0, 0, 0 with no samples skip the check. A window with no well but
    // picks 0, 5, 10 is still checked, and a well with picks 0, 0, 0 is refused.
    if (!neverPlaced) RequireOrderedPicks(root["picks"], ws.CurrentPicks);
    ReadCurrentStats(root["currentStats"], ws);
    ws.Overlays = OverlaysOf(root["overlays"]);
    ws.Charts = ChartsOf(root["charts"]);
    ws.Tracks = TracksOf(root["tracks"]);
    ws.TableExport = TableOf(root["tableExport"]);
    ReadInterfaces(root, ws);
    ReadResults(root["results"], ws.Results);
    ws.Forms = DialogFormsOf(root["forms"]);
    if (root.json().contains("fluid")) ws.Fluid = FluidFormOf(root["fluid"]);
    if (root.json().contains("shear")) ws.Shear = ShearFormOf(root["shear"]);
    if (root.json().contains("impedance")) ws.Impedance = ImpedanceFormOf(root["impedance"]);
    ws.Synthetic = SyntheticOf(root);
    RebuildDerived(ws);
    return ws;
}

// Always throws, so every refusal reads "Cannot open the project" followed by the file name and
// the reason.
[[noreturn]] void Refuse(const std::string& fileName, const std::string& why) {
    throw Error("Cannot open the project \"" + fileName + "\": " + why);
}

// The project's own Errors and nlohmann's exceptions both leave as one Error that names the file;
// any other exception passes through unchanged.
Workspace ReadProject(const ProjectSource& source, const std::string& fileName, const ProjectLimits& limits) {
    try {
        ProjectDocument document = ParseProjectJson(source, limits);
        const JsonField root(document.tree, "", &document.numbers);
        CheckFormatAndVersion(root);
        return WorkspaceOf(root);
    } catch (const Error& e) {
        Refuse(fileName, e.what());
    } catch (const nlohmann::json::exception& e) {
        Refuse(fileName, ParserMessage(e));
    }
}

} // namespace

// Reads a project held in memory under the caller's limits; fileName appears only in refusals.
Workspace ParseProject(std::string_view text, const std::string& fileName, const ProjectLimits& limits) {
    return ReadProject(TextSource(text), fileName, limits);
}

// A file past what a full project needs is refused before it is read, and
// the rest is read in pieces, never held whole.
Workspace LoadProject(const std::string& path) {
    // When the size cannot be read, the size check is skipped and opening the file reports the
    // problem instead. Files read from disk always use the default limits.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error) {
        const std::string oversize = OversizeReason("the file", size);
        if (!oversize.empty()) Refuse(path, oversize);
    }
    const FileSource source(path); // a file that cannot be opened is named as the well readers name it
    return ReadProject(source, path, ProjectLimits{});
}

} // namespace brimel
