/*
 * Holds the loaded well's state and the operations that change it: loading a log, choosing the Vp,
 * Vs and density curves, converting velocity units, and placing the picks that drive the layer
 * model. A load replaces names, units, unit states and samples together, clears every chosen index
 * and the model, and puts the picks around the middle depth. A velocity conversion is queued as a
 * pending code and applied by the next ChooseCurve of that role. CurveUnit records the result, so
 * the same conversion is refused a second time. UpdatePicks needs all three curves chosen and
 * stores the model that interfaces and overlays read.
 */
#include "core/workspace/workspace.h"

#include <algorithm>
#include <cmath>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/wells/layer_stats.h"
#include "core/wells/velocity.h"

namespace brimel {

namespace {

// Distance of the picks that a load puts around the marker, as the order rule does.
constexpr double kPickOffset = 10;

// Both name lookups use at(), so an index outside the unit lists throws instead of reading past
// them.
const std::string& FromName(int index) {
    return FromUnitNames().at(index);
}
const std::string& ToName(int index) {
    return ToUnitNames().at(index);
}

// A conversion must start from the unit the curve is known to be in, so a
// curve is never converted twice by the same pair.
void RequireUnit(const std::string& curveName, const CurveUnit& unit, std::pair<int, int> fromTo) {
    const std::string& from = FromName(fromTo.first);
    // A curve of unknown unit (empty current) accepts any From unit. Otherwise From must equal the
    // recorded unit. For example, a curve already converted from ft/s to m/s refuses From ft/s,
    // with the message that names its earlier conversion.
    if (unit.current.empty() || unit.current == from) return;
    const std::string curve = CurveMnemonic(curveName);
    if (!unit.convertedFrom.empty())
        throw Error(curve + " is already in " + unit.current + " (converted from " + unit.convertedFrom +
                    "): converting it from " + from + " would change its values again. Choose \"" + unit.current +
                    "\" as the From unit.");
    throw Error(curve + " is in " + unit.current + ", not in " + from + ". Choose \"" + unit.current +
                "\" as the From unit.");
}

void MarkConverted(CurveUnit& unit, std::pair<int, int> fromTo) {
    // Across a chain of conversions, convertedFrom keeps the very first unit while current follows
    // the latest To unit.
    if (unit.convertedFrom.empty()) unit.convertedFrom = FromName(fromTo.first);
    unit.current = ToName(fromTo.second);
}

} // namespace

Picks StartPicks(const std::vector<double>& depth) {
    if (depth.empty()) return {};
    const double first = depth.front(), last = depth.back();
    // Halving the difference keeps the middle finite when the ends are large. For example, depths
    // 1000 to 3000 give a middle of 2000 and picks at 1990, 2000 and 2010.
    const double mid = first + (last - first) / 2;
    // A difference that overflows to infinity makes the middle non-finite; the offsets are checked
    // too, so no pick can become infinite.
    if (!std::isfinite(mid) || !std::isfinite(mid - kPickOffset) || !std::isfinite(mid + kPickOffset))
        throw Error("The middle depth of the well overflows: its depths run from " + FormatGeneral(first, 15) + " to " +
                    FormatGeneral(last, 15) +
                    ", and the distance between them is beyond the range of a "
                    "double.");
    return {mid - kPickOffset, mid, mid + kPickOffset};
}

// Null samples are skipped. An empty or all-null curve gives nullopt, which lets the caller tell
// it apart from a real range.
std::optional<std::pair<double, double>> CurveExtent(const TVector& curve) {
    double lo = 1e10, hi = 0;
    bool any = false;
    for (double value : curve) {
        if (value == kNullValue) continue;
        any = true;
        if (value < lo) lo = value;
        if (value > hi) hi = value;
    }
    if (!any) return std::nullopt;
    return std::make_pair(lo, hi);
}

Workspace::Workspace() : Angles(kAngleCount) {
    // Angles holds 0, 1, 2, … up to kAngleCount − 1, one per index.
    for (int i = 0; i < kAngleCount; ++i) Angles[i] = i;
}

void Workspace::LoadLog(const std::string& path, LogFormat format) {
    ApplyLoadedLog(path, LoadLogFile(path, format), format); // throws before anything changes
}

void Workspace::ApplyLoadedLog(const std::string& path, LogData data, std::optional<LogFormat> format) {
    // This call only validates: the load has already succeeded, and if the depths overflow, the
    // well in memory is kept whole. Column 0 of the data is the depth.
    StartPicks(data.curves[0]); // throws before anything changes when the middle depth overflows
    CurveNames = std::move(data.names);
    CurveUnits = std::move(data.units);
    // Every curve name gets a unit slot, empty when the file gave fewer units, and its unit state
    // is rebuilt from that text.
    CurveUnits.resize(CurveNames.size());
    DepthUnit = std::move(data.depthUnit);
    LoadNotes = std::move(data.notes);
    WellHeader = std::move(data.header);
    CurveUnitStates.clear();
    for (const std::string& text : CurveUnits) CurveUnitStates.push_back(UnitFromFile(text));
    SampleCount = static_cast<int>(data.curves[0].size());
    LogCurves = CurveTable(std::move(data.curves));
    LoadedPath = path;
    // An explicit format wins; otherwise the format is judged from the path.
    LoadedFormat = format.value_or(FormatForPath(path));
    // The old curve indices mean nothing in the new file; the chosen flags stay.
    std::fill(std::begin(ChosenCurve), std::end(ChosenCurve), -1);
    // The previous file's pick results describe another well.
    CurrentModel.reset();
    // Emptying the ranges lets every track fit the new well's curves.
    Tracks.ranges = {};
    ResetAfterLoad();
}

void Workspace::ResetAfterLoad() {
    // On an empty well the previous picks are kept. Either way, pending velocity conversions are
    // dropped, so they cannot apply to the new file's curves.
    const Picks start = SampleCount == 0 ? Picks{} : StartPicks(LogCurves[0]);
    vpUnitCode_ = VelocityUnitCode::None;
    vsUnitCode_ = VelocityUnitCode::None;
    if (SampleCount == 0) return;
    CurrentPicks = start;
}

std::optional<std::pair<double, double>> Workspace::ChooseCurve(CurveRole role, int index) {
    // An index outside the table changes nothing and returns nullopt.
    if (index < 0 || index >= static_cast<int>(LogCurves.size())) return std::nullopt;
    VelocityUnitCode* unitCode = role == CurveRole::Vp ? &vpUnitCode_ : role == CurveRole::Vs ? &vsUnitCode_ : nullptr;
    if (unitCode && *unitCode != VelocityUnitCode::None) {
        const VelocityUnitCode code = *unitCode;
        // The unit states are padded to the curve count, so at() can reach a curve appended after
        // the load.
        if (CurveUnitStates.size() < LogCurves.size()) CurveUnitStates.resize(LogCurves.size());
        // Applied once: a later choice must not convert the same samples again.
        *unitCode = VelocityUnitCode::None;
        // Because the pending code was cleared above, a RequireUnit refusal drops the queued
        // conversion instead of leaving it for the next choice. Null samples are left as they are.
        CurveUnit& unit = CurveUnitStates.at(index);
        const auto pair = UnitPairOfCode(code);
        if (pair) RequireUnit(CurveNames[index], unit, *pair);
        for (double& value : LogCurves.edit(index))
            if (value != kNullValue) value = ConvertVelocity(code, value);
        if (pair) MarkConverted(unit, *pair);
    }

    const TVector& curve = LogCurves[index];
    Shared<CurvePoints>& points = role == CurveRole::Vp ? VPSource : role == CurveRole::Vs ? VSSource : DENSource;
    // The role's display points are the curve against depth, set after any conversion so the track
    // shows the converted values.
    points.set(CurvePoints{curve, LogCurves[0]});

    bool& chosen = role == CurveRole::Vp ? VpChosen : role == CurveRole::Vs ? VsChosen : DenChosen;
    chosen = true;
    ChosenCurve[static_cast<int>(role)] = index;
    // The returned extent lets the caller set that track's range.
    Tracks.ranges[static_cast<int>(role)].reset(); // the track fits its new curve
    return CurveExtent(curve);
}

void Workspace::RequireChosenCurve(CurveRole role) const {
    if (role == CurveRole::Den) throw Error("The density curve is never converted");
    const int index = ChosenCurve[static_cast<int>(role)];
    if (index < 0 || index >= static_cast<int>(LogCurves.size()))
        throw Error(std::string("Choose the ") + CurveRoleName(role) + " curve first");
}

// A conversion reaches the samples through ChooseCurve on the same index. For example, Vp in ft/s
// with From ft/s and To m/s queues the code, ChooseCurve converts and marks the curve m/s (from
// ft/s), and a repeat From ft/s is refused.
std::optional<std::pair<double, double>> Workspace::ConvertChosenCurve(CurveRole role, int fromIndex, int toIndex) {
    RequireChosenCurve(role);
    const std::optional<VelocityUnitCode> code = UnitCode(fromIndex, toIndex);
    if (!code) throw Error("Please Add Input Unit!");
    const int index = ChosenCurve[static_cast<int>(role)];
    CurveUnit& unit = CurveUnitStates.at(index);
    // The unit is checked before anything is queued, so a refused pair leaves the curve and the
    // pending code unchanged.
    RequireUnit(CurveNames[index], unit, {fromIndex, toIndex});
    if (*code == VelocityUnitCode::None) {
        // "m/s" to "m/s": the values stay; the user has said what unit they are in.
        if (FromName(fromIndex) == ToName(toIndex)) unit.current = ToName(toIndex);
    } else {
        ConvertOnNextChoice(role, *code);
    }
    return ChooseCurve(role, index);
}

void Workspace::ConvertOnNextChoice(CurveRole role, VelocityUnitCode code) {
    if (role == CurveRole::Vp) vpUnitCode_ = code;
    if (role == CurveRole::Vs) vsUnitCode_ = code;
}

VelocityUnitCode Workspace::PendingUnitCode(CurveRole role) const {
    // Density never has a pending code.
    return role == CurveRole::Vp ? vpUnitCode_ : role == CurveRole::Vs ? vsUnitCode_ : VelocityUnitCode::None;
}

std::optional<int> Workspace::ChosenVelocityUnit(CurveRole role) const {
    const int index = ChosenCurve[static_cast<int>(role)];
    // Returns the curve's current unit as an index into the From unit names. It is nullopt when
    // the role is unchosen or the unit is empty or not one of those names, which ScaleOf reads as
    // an unknown unit.
    if (index < 0 || index >= static_cast<int>(CurveUnitStates.size())) return std::nullopt;
    const std::string& current = CurveUnitStates[index].current;
    const auto& names = FromUnitNames();
    const auto found = std::find(names.begin(), names.end(), current);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

std::string Workspace::ChosenUnit(CurveRole role) const {
    const int index = ChosenCurve[static_cast<int>(role)];
    if (index < 0 || index >= static_cast<int>(CurveUnitStates.size())) return {};
    const CurveUnit& unit = CurveUnitStates[index];
    // A curve never converted or declared shows the plain form of its file text.
    return unit.current.empty() ? PlainUnitName(unit.fileText) : unit.current;
}

std::string Workspace::CurveTitleOf(int index) const {
    if (index < 0 || index >= static_cast<int>(CurveNames.size())) return {};
    // A curve with no unit state yet, such as one appended before the states were padded, gets a
    // default CurveUnit.
    const CurveUnit unit = index < static_cast<int>(CurveUnitStates.size()) ? CurveUnitStates[index] : CurveUnit{};
    return CurveTitle(CurveNames[index], unit);
}

std::string Workspace::CurveListText(int index) const {
    if (index < 0 || index >= static_cast<int>(CurveNames.size())) return {};
    const CurveUnit unit = index < static_cast<int>(CurveUnitStates.size()) ? CurveUnitStates[index] : CurveUnit{};
    return CurveListEntry(CurveNames[index], unit);
}

std::vector<std::string> Workspace::CurveListTexts() const {
    std::vector<std::string> texts;
    texts.reserve(CurveNames.size());
    for (int i = 0; i < static_cast<int>(CurveNames.size()); ++i) texts.push_back(CurveListText(i));
    return texts;
}

bool Workspace::ReadyForUpdate() const {
    // Every one of the three roles must be chosen and have at least two present samples; one
    // failing role is enough to refuse.
    for (int index : ChosenCurve) {
        if (index < 0 || index >= static_cast<int>(LogCurves.size())) return false;
        if (!HasTwoPresentSamples(LogCurves[index])) return false;
    }
    return true;
}

void Workspace::RequireReadyForUpdate() const {
    if (!ReadyForUpdate())
        throw Error("Choose the Vp, Vs and density curves (each with at least two samples) "
                    "before picking the layers");
}

PickModel Workspace::UpdatePicks(Picks picks) {
    RequireReadyForUpdate();
    const auto curve = [this](CurveRole role) -> const TVector& {
        return LogCurves[ChosenCurve[static_cast<int>(role)]];
    };
    const PickModel model =
        ComputePickModel({LogCurves[0], curve(CurveRole::Vp), curve(CurveRole::Vs), curve(CurveRole::Den)}, picks);
    // The picks stored are the model's picks, not the ones passed in, so the screen follows what
    // was computed.
    CurrentPicks = model.picks;
    CopyComputedStatistics(model, CurrentLayerStats);
    // A model without a critical angle leaves the previous value in place.
    if (model.criticalAngle) CriticalAngle = *model.criticalAngle;
    // The model is stored even when some statistic failed; RequireCompleteModel is what refuses an
    // incomplete one.
    CurrentModel = model;
    return model;
}

PickModel Workspace::PlacePicks(Picks picks) {
    if (SampleCount == 0) throw Error("Load a well before picking the layers");
    CurrentPicks = OrderPicks(picks);
    // The stored statistics belong to the old depths, so they are dropped until the next
    // UpdatePicks.
    CurrentModel.reset(); // results of curves that are no longer all chosen
    PickModel model;
    model.picks = CurrentPicks;
    return model;
}

Picks Workspace::ShiftedPicks(double delta) const {
    if (SampleCount == 0) throw Error("Load a well before picking the layers");
    const TVector& depth = LogCurves[0];
    const double shallowest = std::min(depth.front(), depth.back());
    const double deepest = std::max(depth.front(), depth.back());
    const Picks& picks = CurrentPicks;
    // up is the most negative shift, which moves UpperTop to the shallowest depth, and down the
    // most positive, which moves LowerBase to the deepest. For example, depths 1000 to 3000 and
    // picks at 1990, 2000 and 2010 give ±990, so a delta of 1500 yields 2980, 2990 and 3000.
    const double up = shallowest - picks.UpperTop, down = deepest - picks.LowerBase; // the moves allowed
    // Picks wider than the well (up > down), or a NaN in the bounds or in delta, leave the picks
    // unchanged.
    if (!(up <= down) || !std::isfinite(delta)) return picks;
    delta = std::clamp(delta, up, down);
    return {picks.UpperTop + delta, picks.Marker + delta, picks.LowerBase + delta};
}

void Workspace::RequireCompleteModel() const {
    if (!CurrentModel)
        throw Error("There is no layer model to add yet: choose the Vp, Vs and density curves of the loaded "
                    "file and drag a pick line first.");
    if (!CurrentModel->complete())
        throw Error("The last pick update failed (" + CurrentModel->error.value_or("a statistic was not computed") +
                    "), so the layer model on screen is not complete. Move a pick line until the update "
                    "succeeds, then add the interface.");
}

ReflAttr Workspace::CurrentInterface(const std::string& name) const {
    RequireCompleteModel();
    // The interface is recorded with the well's depth unit, so DepthsOnWell can convert it back.
    return InterfaceRecord(name, CurrentLayerStats, CurrentPicks, WellDepthUnit());
}

Picks Workspace::DepthsOnWell(const ReflAttr& record) const {
    const LengthUnit well = WellDepthUnit();
    return {ConvertDepth(record.UpperTop, record.DepthUnit, well), ConvertDepth(record.Marker, record.DepthUnit, well),
            ConvertDepth(record.LowerBase, record.DepthUnit, well)};
}

std::vector<std::pair<Approximation, OptionalCurve>> Workspace::CurrentOverlayCurves() const {
    std::vector<std::pair<Approximation, OptionalCurve>> curves;
    // Overlays are drawn only when every pick statistic was computed.
    if (!CurrentModel || CurrentModel->statsComputed < kPickStatisticCount) return curves;
    for (Approximation kind : AllApproximations()) {
        if (!Overlays.isShown(kind)) continue;
        // A failed approximation is skipped, so the other shown curves are still drawn.
        try {
            curves.emplace_back(kind, ApproximationCurve(kind, CurrentModel->stats.means()));
        } catch (const Error&) {
            // The exact curve's own failure is what the user is told about.
        }
    }
    return curves;
}

} // namespace brimel
