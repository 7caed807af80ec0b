// Writing a project: the workspace as a JSON document (see project_file.h).
#include <nlohmann/json.hpp>

#include "core/base/atomic_write.h"
#include "core/base/error.h"
#include "core/project/internal/project_derived_forms.h"
#include "core/project/internal/project_fluid.h"
#include "core/project/internal/project_forms.h"
#include "core/project/internal/project_records.h"
#include "core/project/project_file.h"
#include "core/project/project_limits.h"

namespace brimel {

namespace {

using Json = nlohmann::ordered_json;

// JSON has no literal for NaN or infinity. When NonFiniteName returns a name for the value, that
// name is written as a string; otherwise the double is written as a JSON number.
Json Number(double value) {
    if (const char* name = NonFiniteName(value)) return name;
    return value;
}

// The capacity is reserved up front, so a long log curve fills its array without regrowing. Each
// sample goes through Number, so non-finite samples keep their names.
Json Numbers(const std::vector<double>& values) {
    Json array = Json::array();
    array.get_ref<Json::array_t&>().reserve(values.size());
    for (double value : values) array.push_back(Number(value));
    return array;
}

// A colour is written as its plain unsigned integer.
Json Colour(std::uint32_t colour) {
    return colour;
}

// The three fields go into one small object, keyed fileText, current and convertedFrom.
Json UnitStateJson(const CurveUnit& unit) {
    return Json{{"fileText", unit.fileText}, {"current", unit.current}, {"convertedFrom", unit.convertedFrom}};
}

// Each header item becomes an object with four string fields. An empty section writes [], not
// null.
Json HeaderItemsJson(const std::vector<LasHeaderItem>& items) {
    Json list = Json::array();
    for (const LasHeaderItem& item : items)
        list.push_back(Json{{"mnemonic", item.mnemonic},
                            {"unit", item.unit},
                            {"value", item.value},
                            {"description", item.description}});
    return list;
}

// Gathers the loaded well: its source, the LAS header sections, the curve names and units, the
// unit states and the sample values. Each list is written in its workspace order.
Json WellJson(const Workspace& ws) {
    Json well;
    well["path"] = ws.LoadedPath;
    well["format"] = FormatName(ws.LoadedFormat);
    well["depthUnit"] = ws.DepthUnit;
    well["notes"] = ws.LoadNotes;
    well["header"] =
        Json{{"well", HeaderItemsJson(ws.WellHeader.well)}, {"parameters", HeaderItemsJson(ws.WellHeader.parameters)}};
    well["names"] = ws.CurveNames;
    well["units"] = ws.CurveUnits;
    Json states = Json::array();
    // There is one object per CurveUnitStates entry, built by UnitStateJson.
    for (const CurveUnit& unit : ws.CurveUnitStates) states.push_back(UnitStateJson(unit));
    well["unitStates"] = std::move(states);
    Json curves = Json::array();
    // Each curve becomes its own array of numbers. RequireWithinLimits has already capped how many
    // curves there are and how many samples they hold in all.
    for (const TVector& curve : ws.LogCurves) curves.push_back(Numbers(curve));
    well["curves"] = std::move(curves);
    return well;
}

Json ChosenJson(const Workspace& ws) {
    Json chosen;
    // Both lists have three elements, in the order Vp, Vs, density.
    chosen["curves"] = {ws.ChosenCurve[0], ws.ChosenCurve[1], ws.ChosenCurve[2]};
    chosen["flags"] = {ws.VpChosen, ws.VsChosen, ws.DenChosen};
    // PendingUnitCode returns an enum, which is cast to int before being stored.
    chosen["vpUnitCode"] = static_cast<int>(ws.PendingUnitCode(CurveRole::Vp)); // the file keeps the number
    chosen["vsUnitCode"] = static_cast<int>(ws.PendingUnitCode(CurveRole::Vs));
    return chosen;
}

Json PicksJson(const Picks& picks) {
    // Any of the three picks may be non-finite; Number turns such a value into its name instead of
    // a number.
    return Json{{"top", Number(picks.UpperTop)}, {"marker", Number(picks.Marker)}, {"base", Number(picks.LowerBase)}};
}

// What the last pick update left, failed steps included; opening runs the
// update again over it.
Json CurrentStatsJson(const Workspace& ws) {
    Json stats;
    // StatNumbers pairs each key with a member pointer into the layer stats. A field added to that
    // table is saved here with no change to this loop.
    for (const StatNumber& number : StatNumbers()) stats[number.key] = Number(ws.CurrentLayerStats.*number.field);
    stats["criticalAngle"] = Number(ws.CriticalAngle);
    return stats;
}

Json OverlaysJson(const ApproximationOverlays& overlays) {
    Json json = Json::object();
    // Writes one boolean per approximation, keyed by ApproximationKey, for example
    // {"aki-richards": false, "shuey2": true, "shuey3": false}.
    for (Approximation kind : AllApproximations()) json[ApproximationKey(kind)] = overlays.isShown(kind);
    return json;
}

Json ChartsJson(const ChartSettings& charts) {
    return Json{{"rppLegendShown", charts.RppLegendShown},
                {"avoClassesShown", charts.AvoClassesShown},
                {"avoTrendSlope", Number(charts.AvoTrendSlope)},
                {"resultPage", charts.ResultPage},
                {"layerDefinitionShown", charts.LayerDefinitionShown}};
}

Json TracksJson(const TrackSettings& tracks) {
    Json ranges = Json::array();
    // An unset range writes null and a set one writes [first, second]. The array keeps one slot
    // per track, so track positions survive the round trip.
    for (const auto& range : tracks.ranges)
        ranges.push_back(range ? Json::array({Number(range->first), Number(range->second)}) : Json(nullptr));
    return Json{{"ranges", std::move(ranges)}, {"gridsVisible", tracks.gridsVisible}};
}

Json TableJson(const TableExportTexts& table) {
    return Json{{"nameColumnWidth", table.nameColumnWidth},
                {"dataColumnWidth", table.dataColumnWidth},
                {"decimalPlaces", table.decimalPlaces},
                {"digitCount", table.digitCount}};
}

Json LayerJson(const LayerDistribution& layer) {
    // The mean and the standard deviation are each written as three-element arrays, using the same
    // three indices as the layer's arrays.
    return Json{{"mean", {Number(layer.mean[0]), Number(layer.mean[1]), Number(layer.mean[2])}},
                {"stdDev", {Number(layer.stdDev[0]), Number(layer.stdDev[1]), Number(layer.stdDev[2])}},
                {"corrVpVs", Number(layer.corrVpVs)},
                {"corrVpDen", Number(layer.corrVpDen)},
                {"corrVsDen", Number(layer.corrVsDen)}};
}

Json RunJson(const RunRecord& run) {
    const SimulationInput& in = run.input;
    Json input{{"upper", LayerJson(in.upper)},
               {"lower", LayerJson(in.lower)},
               {"count", in.count},
               {"prefix", in.prefix},
               {"marker", Number(in.marker)},
               {"top", Number(in.upperTop)},
               {"base", Number(in.lowerBase)},
               {"depthUnit", LengthUnitKey(in.depthUnit)},
               {"decimalSeparator", std::string(1, in.decimalSeparator)}};
    Json json{{"input", std::move(input)},
              {"seed", run.seed},
              {"firstIndex", run.firstIndex},
              {"count", run.count},
              {"colour", Colour(run.colour)}};
    // A negative source means the run has none, and then the key is left out instead of being
    // written as a number.
    if (run.source >= 0) json["source"] = run.source; // older projects have none
    return json;
}

// The compact form is a bare array of six numbers: the upper Vp, Vs and density, then the lower
// ones. Its being an array, not an object, is what sets it apart from a full record.
Json MeansJson(const ElasticPair& m) {
    return {Number(m.VpUpper), Number(m.VsUpper), Number(m.DenUpper),
            Number(m.VpLower), Number(m.VsLower), Number(m.DenLower)};
}

Json FullRecordJson(const ReflAttr& record, const RecordState& state) {
    Json json;
    json["name"] = record.Name;
    // RecordNumbers pairs each key with a member pointer, so every number the table lists is
    // written under its own key.
    for (const RecordNumber& number : RecordNumbers()) json[number.key] = Number(record.*number.field);
    json["depthUnit"] = LengthUnitKey(record.DepthUnit);
    json["live"] = state.live;
    json["shown"] = state.shown;
    json["picked"] = state.picked;
    json["colour"] = Colour(state.colour);
    json["width"] = state.width;
    return json;
}

// True when the record is all its run made of it but the means.
bool IsUnchangedRealization(const ReflAttr& record, const RecordState& state, const RunRecord& run, int offset) {
    // Rebuilds the realization as RealizationDefault makes it from the run and the offset, but
    // with the record's own means. Only the means can differ between the two.
    const ReflAttr fresh = RealizationDefault(run, offset, record.means());
    // The name, the depth unit and the display state must all be the ones the run would give.
    if (record.Name != fresh.Name || record.DepthUnit != fresh.DepthUnit || state != RealizationLook(run)) return false;
    for (const RecordNumber& number : RecordNumbers())
        if (!SameBits(record.*number.field, fresh.*number.field)) return false;
    return true;
}

Json InterfacesJson(const Workspace& ws) {
    const InterfaceStore& store = ws.Interfaces;
    // owner[k] is the index of the run that made record k, or a negative value when no run owns
    // it.
    const std::vector<int> owner = RunOfEachRecord(ws.Runs, store.InterfaceCount());
    Json records = Json::array();
    records.get_ref<Json::array_t&>().reserve(static_cast<std::size_t>(store.InterfaceCount()));
    for (int k = 0; k < store.InterfaceCount(); ++k) {
        const ReflAttr& record = store.record(k);
        const RecordState& state = store.state(k);
        // The offset is the record's position within its run. For example, a run with firstIndex
        // 10 owning record 12 gives offset 2.
        const bool compact =
            owner[k] >= 0 && IsUnchangedRealization(record, state, ws.Runs[owner[k]], k - ws.Runs[owner[k]].firstIndex);
        // An untouched realization is written as its means alone; anything else is written as a
        // full object.
        records.push_back(compact ? MeansJson(record.means()) : FullRecordJson(record, state));
    }
    return records;
}

Json OptionalNumber(const std::optional<double>& value) {
    // A missing value is written as null, so its position in the array is kept.
    return value ? Number(*value) : Json(nullptr);
}

Json ResultsJson(const PercentileStore& results) {
    Json list = Json::array();
    for (const PercentileResult& r : results.all()) {
        Json rpp = Json::array();
        // An angle that has no Rpp value becomes null, so index i of the array is still angle i.
        for (const std::optional<double>& value : r.curve.rpp) rpp.push_back(OptionalNumber(value));
        list.push_back(Json{{"id", r.id},
                            {"name", r.name},
                            {"colour", Colour(r.colour)},
                            {"width", r.width},
                            {"shown", r.shown},
                            {"interfaceCount", r.interfaceCount},
                            {"level", Number(r.curve.level)},
                            {"rpp", std::move(rpp)},
                            {"intercept", Number(r.curve.intercept)},
                            {"gradient", Number(r.curve.gradient)}});
    }
    // nextId is saved along with the list, so results added after reopening do not reuse an id.
    return Json{{"nextId", results.nextId()}, {"list", std::move(list)}};
}

Json SyntheticJson(const SyntheticSettings& s) {
    // Stays null when no wavelet file is loaded.
    Json fileWavelet = nullptr;
    if (s.FileWavelet) {
        fileWavelet = Json{{"dt", Number(s.FileWavelet->dt)},
                           {"times", Numbers(s.FileWavelet->times)},
                           {"amplitudes", Numbers(s.FileWavelet->amplitudes)}};
    }
    return Json{{"rickerFrequency", Number(s.RickerFrequency)}, {"sampleInterval", Number(s.SampleInterval)},
                {"waveletLength", Number(s.WaveletLength)},     {"fileWavelet", std::move(fileWavelet)},
                {"waveletFileName", s.WaveletFileName},         {"angleStep", s.AngleStep},
                {"marginAbove", Number(s.MarginAbove)},         {"marginBelow", Number(s.MarginBelow)},
                {"traceGain", OptionalNumber(s.TraceGain)},     {"tuningAngle", s.TuningAngle},
                {"maxThickness", Number(s.MaxThickness)},       {"tuningShown", s.TuningShown}};
}

// ordered_json keeps insertion order, so the file lists its keys in the order set here, starting
// with format and version.
Json ProjectJson(const Workspace& ws) {
    Json project;
    project["format"] = kProjectFormat;
    project["version"] = kProjectVersion;
    project["well"] = WellJson(ws);
    project["chosen"] = ChosenJson(ws);
    // Only two values are written: "impedance" for DisplayMode::Impedance and "elastic" for every
    // other mode.
    project["display"] = ws.Display == DisplayMode::Impedance ? "impedance" : "elastic";
    project["picks"] = PicksJson(ws.CurrentPicks);
    project["currentStats"] = CurrentStatsJson(ws);
    project["overlays"] = OverlaysJson(ws.Overlays);
    project["charts"] = ChartsJson(ws.Charts);
    project["tracks"] = TracksJson(ws.Tracks);
    project["tableExport"] = TableJson(ws.TableExport);
    Json runs = Json::array();
    for (const RunRecord& run : ws.Runs) runs.push_back(RunJson(run));
    project["runs"] = std::move(runs);
    project["interfaces"] = InterfacesJson(ws);
    project["results"] = ResultsJson(ws.Results);
    project["forms"] = DialogFormsJson(ws.Forms);
    // The fluid, shear and impedance forms are written only when present. An absent form leaves
    // out its key rather than writing null.
    if (ws.Fluid) project["fluid"] = FluidFormJson(*ws.Fluid);
    if (ws.Shear) project["shear"] = ShearFormJson(*ws.Shear);
    if (ws.Impedance) project["impedance"] = ImpedanceFormJson(*ws.Impedance);
    project["synthetic"] = SyntheticJson(ws.Synthetic);
    return project;
}

// What could be written but not opened again is refused before writing.
void RequireWithinLimits(const Workspace& ws) {
    // Every bound comes from a default-constructed ProjectLimits.
    const ProjectLimits limits;
    std::size_t samples = 0;
    // The samples are summed over all curves first, because the limit is on the total, not on each
    // curve.
    for (const TVector& curve : ws.LogCurves) samples += curve.size();
    if (ws.LogCurves.size() > limits.curves)
        throw Error("The well has " + std::to_string(ws.LogCurves.size()) + " curves, more than the " +
                    std::to_string(limits.curves) + " a project holds");
    if (samples > limits.wellValues)
        throw Error("The well holds " + std::to_string(samples) + " samples in all curves, more than the " +
                    std::to_string(limits.wellValues) + " a project holds");
    // The well and parameter sections are each checked against the headerItems limit on their own.
    for (const auto* items : {&ws.WellHeader.well, &ws.WellHeader.parameters})
        if (items->size() > limits.headerItems)
            throw Error("The well's header has " + std::to_string(items->size()) +
                        " items in a section, more than the " + std::to_string(limits.headerItems) +
                        " a project holds");
    if (ws.Results.all().size() > limits.results)
        throw Error("There are " + std::to_string(ws.Results.all().size()) + " results, more than the " +
                    std::to_string(limits.results) + " a project holds");
    if (ws.Synthetic.FileWavelet && ws.Synthetic.FileWavelet->size() > limits.waveletSamples)
        throw Error("The wavelet file has " + std::to_string(ws.Synthetic.FileWavelet->size()) +
                    " samples, more than the " + std::to_string(limits.waveletSamples) + " a project holds");
    // Only the mineral count of the fluid form is checked here.
    if (ws.Fluid && ws.Fluid->minerals.size() > limits.otherItems)
        throw Error("The fluid form has " + std::to_string(ws.Fluid->minerals.size()) + " minerals, more than the " +
                    std::to_string(limits.otherItems) + " a project holds");
}

} // namespace

std::string ProjectText(const Workspace& workspace) {
    // The limits are checked before any JSON is built, so an oversized workspace throws without
    // the cost of a dump.
    RequireWithinLimits(workspace);
    try {
        // With its default error handler, nlohmann's dump throws a json::exception on a string
        // that is not valid UTF-8. The text always ends with a newline.
        return ProjectJson(workspace).dump() + "\n";
    } catch (const nlohmann::json::exception& e) {
        // Text that is not UTF-8 cannot go into JSON.
        throw Error(std::string("The project holds text that is not valid UTF-8 (") + e.what() + ")");
    }
}

void SaveProject(const Workspace& workspace, const std::string& path) {
    std::string text;
    try {
        // Building the text can throw an Error, which is rethrown with the path in front. Nothing
        // is written until the whole text exists, so a failure at this stage leaves the file
        // untouched.
        text = ProjectText(workspace);
    } catch (const Error& e) {
        throw Error("Cannot save the project \"" + path + "\": " + e.what());
    }
    // Errors from the write itself pass through without the path prefix.
    WriteFileAtomically(path, text);
}

} // namespace brimel
