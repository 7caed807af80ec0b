/*
 * Carries a session from a loaded log to a two-layer model. LoadLog replaces the curves and
 * re-centres the picks. ChooseCurve assigns a curve to the Vp, Vs or density role, converting
 * velocities once. UpdatePicks needs all three roles chosen since the last load; it orders the
 * picks, turns them into sample indices and runs the 18 statistics of kStatistics and then the
 * reflectivity, keeping whatever finished. CurrentInterface and CurrentOverlayCurves read these
 * stored results.
 */
#include "workspace.h"

#include <algorithm>

#include "error.h"
#include "layer_stats.h"
#include "velocity.h"

namespace brimel {

namespace {

// Distance of the picks that the order rule (and a load) puts around the marker.
constexpr double kPickOffset = 10;

// Selects which LayerStats routine ComputeStatistics calls for an entry.
enum class StatKind { Mean, StdDev, Correlation };

// One of the 18 statistics of a pick, in the order they are computed.
struct StatisticDef {
    // Member of LayerStats that receives the result, in both PickModel::stats and
    // CurrentLayerStats.
    double LayerStats::*field;
    StatKind kind;
    bool upper;
    CurveRole x, y;          // y only for correlations
    // Read from model.stats while computing, so each mean must come earlier in kStatistics than
    // its deviation; otherwise the deviation would use the initial zero.
    double LayerStats::*mean; // only for standard deviations
    const char* label;
};

using S = LayerStats;
constexpr CurveRole Vp = CurveRole::Vp, Vs = CurveRole::Vs, Den = CurveRole::Den;
constexpr StatKind Mean = StatKind::Mean, Std = StatKind::StdDev, Corr = StatKind::Correlation;

// UpdatePicks copies only the first statsComputed entries, so this order decides which values
// survive a failure. The means must stay ahead of the deviations.
const StatisticDef kStatistics[18] = {
    {&S::VpUpper, Mean, true, Vp, Vp, nullptr, "the Vp mean of the upper layer"},
    {&S::VsUpper, Mean, true, Vs, Vs, nullptr, "the Vs mean of the upper layer"},
    {&S::DenUpper, Mean, true, Den, Den, nullptr, "the density mean of the upper layer"},
    {&S::VpLower, Mean, false, Vp, Vp, nullptr, "the Vp mean of the lower layer"},
    {&S::VsLower, Mean, false, Vs, Vs, nullptr, "the Vs mean of the lower layer"},
    {&S::DenLower, Mean, false, Den, Den, nullptr, "the density mean of the lower layer"},
    {&S::VpUpperStd, Std, true, Vp, Vp, &S::VpUpper, "the Vp standard deviation of the upper layer"},
    {&S::VsUpperStd, Std, true, Vs, Vs, &S::VsUpper, "the Vs standard deviation of the upper layer"},
    {&S::DenUpperStd, Std, true, Den, Den, &S::DenUpper, "the density standard deviation of the upper layer"},
    {&S::VpLowerStd, Std, false, Vp, Vp, &S::VpLower, "the Vp standard deviation of the lower layer"},
    {&S::VsLowerStd, Std, false, Vs, Vs, &S::VsLower, "the Vs standard deviation of the lower layer"},
    {&S::DenLowerStd, Std, false, Den, Den, &S::DenLower, "the density standard deviation of the lower layer"},
    {&S::CorrVpVsUpper, Corr, true, Vp, Vs, nullptr, "the Vp-Vs correlation of the upper layer"},
    {&S::CorrVpDenUpper, Corr, true, Vp, Den, nullptr, "the Vp-density correlation of the upper layer"},
    {&S::CorrVsDenUpper, Corr, true, Vs, Den, nullptr, "the Vs-density correlation of the upper layer"},
    {&S::CorrVpVsLower, Corr, false, Vp, Vs, nullptr, "the Vp-Vs correlation of the lower layer"},
    {&S::CorrVpDenLower, Corr, false, Vp, Den, nullptr, "the Vp-density correlation of the lower layer"},
    {&S::CorrVsDenLower, Corr, false, Vs, Den, nullptr, "the Vs-density correlation of the lower layer"},
};

// Inclusive bounds, from ≤ to.
struct SampleRange {
    int from, to;
};

// Inclusive range between two sample indices, whichever way the depths run.
SampleRange Between(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

// Stops at the second non-missing value; for example {missing, 3, missing, 5} returns true at 5.
bool HasTwoPresentSamples(const TVector& curve) {
    int present = 0;
    for (double value : curve)
        if (value != kNullValue && ++present == 2) return true;
    return false;
}

} // namespace

// Each pick is checked only against the marker, not against the other pick. For example, with
// marker 1500 a top of 1520 becomes 1490 and a base of 1500 becomes 1510.
Picks OrderPicks(Picks picks) {
    if (picks.UpperTop >= picks.Marker) picks.UpperTop = picks.Marker - kPickOffset;
    if (picks.LowerBase <= picks.Marker) picks.LowerBase = picks.Marker + kPickOffset;
    return picks;
}

// For example {2000, missing, 3500} gives (2000, 3500).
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

// One angle per index, in whole degrees: 0, 1, …, kAngleCount − 1.
Workspace::Workspace() : Angles(kAngleCount) {
    for (int i = 0; i < kAngleCount; ++i) Angles[i] = i;
}

void Workspace::LoadLog(const std::string& path, LogFormat format) {
    // LoadLogFile runs before any member is assigned, so a throw leaves the previous log
    // untouched.
    LogData data = LoadLogFile(path, format); // throws before anything changes
    CurveNames = std::move(data.names);
    CurveUnits = std::move(data.units);
    // Pads with empty units, or trims, so each name has exactly one unit entry.
    CurveUnits.resize(CurveNames.size());
    DepthUnit = std::move(data.depthUnit);
    LogCurves = std::move(data.curves);
    // Curve 0 is the depth index, so its length sets the sample count and ChooseCurve pairs every
    // curve with it.
    SampleCount = static_cast<int>(LogCurves[0].size());
    LoadedPath = path;
    // The old curve indices mean nothing in the new file; the chosen flags stay.
    std::fill(std::begin(ChosenCurve), std::end(ChosenCurve), -1);
    ResetAfterLoad();
}

// Resets both velocity unit codes and centres the picks on the depth range; for example, depths
// 1000 to 2000 give marker 1500, top 1490 and base 1510.
void Workspace::ResetAfterLoad() {
    VpUnitCode = kNoConversion;
    VsUnitCode = kNoConversion;
    // An empty log keeps the previous picks.
    if (SampleCount == 0) return;
    const double first = LogCurves[0][0];
    const double last = LogCurves[0][SampleCount - 1];
    const double mid = first + (last - first) / 2;
    PickMarker = mid;
    PickUpperTop = mid - kPickOffset;
    PickLowerBase = mid + kPickOffset;
}

std::optional<std::pair<double, double>> Workspace::ChooseCurve(CurveRole role, int index) {
    if (index < 0 || index >= static_cast<int>(LogCurves.size())) return std::nullopt;
    TVector& curve = LogCurves[index];

    // Density has no unit code, so its curve is never converted.
    int* unitCode = role == CurveRole::Vp ? &VpUnitCode : role == CurveRole::Vs ? &VsUnitCode : nullptr;
    if (unitCode && *unitCode != kNoConversion) {
        for (double& value : curve)
            if (value != kNullValue) value = ConvertVelocity(*unitCode, value);
        // Applied once: a later choice must not convert the same samples again.
        *unitCode = kNoConversion;
    }

    // The points hold value against depth; both vectors have the curve's length because missing
    // samples are kept.
    CurvePoints& points = role == CurveRole::Vp ? VPSource : role == CurveRole::Vs ? VSSource : DENSource;
    points.x.assign(curve.begin(), curve.end());
    points.y.assign(LogCurves[0].begin(), LogCurves[0].end());

    bool& chosen = role == CurveRole::Vp ? VpChosen : role == CurveRole::Vs ? VsChosen : DenChosen;
    chosen = true;
    // ChosenCurve is indexed by the role's value: 0 Vp, 1 Vs, 2 Den.
    ChosenCurve[static_cast<int>(role)] = index;
    return CurveExtent(curve);
}

// Uses ChosenCurve, not the chosen flags, because LoadLog clears the indices but keeps the flags.
bool Workspace::ReadyForUpdate() const {
    for (int index : ChosenCurve) {
        if (index < 0 || index >= static_cast<int>(LogCurves.size())) return false;
        if (!HasTwoPresentSamples(LogCurves[index])) return false;
    }
    return true;
}

// The readiness check throws before anything is stored. Past it, the ordered picks are stored even
// when the statistics fail.
PickModel Workspace::UpdatePicks(Picks picks) {
    if (!ReadyForUpdate())
        throw Error("Choose the Vp, Vs and density curves (each with at least two samples) "
                    "before picking the layers");
    picks = OrderPicks(picks);
    PickUpperTop = picks.UpperTop;
    PickMarker = picks.Marker;
    PickLowerBase = picks.LowerBase;

    PickModel model;
    model.picks = picks;
    const TVector& depth = LogCurves[0];
    // Indices into the depth curve for each pick; Between later orders them in case depth
    // decreases.
    model.iTop = SampleIndexForDepth(depth, picks.UpperTop);
    model.iMarker = SampleIndexForDepth(depth, picks.Marker);
    model.iBase = SampleIndexForDepth(depth, picks.LowerBase);
    // A failure ends the update early: model.error holds the message and the later results stay
    // empty.
    try {
        ComputeStatistics(model);
        ComputeReflectivity(model);
    } catch (const Error& error) {
        model.error = error.what();
    }

    // Only the finished prefix is copied, so later entries of CurrentLayerStats keep the previous
    // update's values.
    for (int k = 0; k < model.statsComputed; ++k)
        CurrentLayerStats.*kStatistics[k].field = model.stats.*kStatistics[k].field;
    // With no critical angle the previous CriticalAngle stays.
    if (model.criticalAngle) CriticalAngle = *model.criticalAngle;
    CurrentModel = model;
    return model;
}

void Workspace::ComputeStatistics(PickModel& model) const {
    // The marker sample belongs to both the upper and the lower range.
    const SampleRange upper = Between(model.iTop, model.iMarker);
    const SampleRange lower = Between(model.iMarker, model.iBase);
    for (const StatisticDef& def : kStatistics) {
        const SampleRange range = def.upper ? upper : lower;
        const TVector& x = LogCurves[ChosenCurve[static_cast<int>(def.x)]];
        // For means and deviations y is the same curve as x; only correlations use it.
        const TVector& y = LogCurves[ChosenCurve[static_cast<int>(def.y)]];
        double value = 0;
        try {
            switch (def.kind) {
            case StatKind::Mean: value = LayerMean(x, range.from, range.to); break;
            case StatKind::StdDev: value = LayerStdDev(x, range.from, range.to, model.stats.*def.mean); break;
            case StatKind::Correlation: value = LayerCorrelation(range.from, range.to, x, y, NullValue); break;
            }
        } catch (const Error& error) {
            // The label tells the user which statistic failed.
            throw Error(std::string("Cannot compute ") + def.label + ": " + error.what());
        }
        model.stats.*def.field = value;
        // Counted only after success, so after a throw statsComputed equals the index of the
        // failing entry.
        ++model.statsComputed;
    }
}

void Workspace::ComputeReflectivity(PickModel& model) const {
    const ElasticPair layers = model.stats.means();
    model.criticalAngle = brimel::CriticalAngle(layers.VpUpper, layers.VpLower);
    // One Rpp value per whole angle; a throw partway leaves rpp partly filled and no intercept or
    // gradient.
    for (int angle = 0; angle < kAngleCount; ++angle) model.rpp.push_back(ZoeppritzRpp(angle, layers));
    double intercept = 0, gradient = 0;
    InterceptGradient(layers, intercept, gradient);
    model.interceptGradient = std::make_pair(intercept, gradient);
}

// Built from the stored picks and CurrentLayerStats, not CurrentModel, so after a failed update it
// mixes new statistics with older ones.
ReflAttr Workspace::CurrentInterface(const std::string& name) const {
    const LayerStats& s = CurrentLayerStats;
    ReflAttr record;
    record.Name = name;
    record.Marker = PickMarker;
    record.UpperTop = PickUpperTop;
    record.LowerBase = PickLowerBase;
    record.setMeans(s.means());
    record.VpUpperStd = s.VpUpperStd;
    record.VsUpperStd = s.VsUpperStd;
    record.DenUpperStd = s.DenUpperStd;
    record.VpLowerStd = s.VpLowerStd;
    record.VsLowerStd = s.VsLowerStd;
    record.DenLowerStd = s.DenLowerStd;
    record.CorrVpVsUpper = s.CorrVpVsUpper;
    record.CorrVpDenUpper = s.CorrVpDenUpper;
    record.CorrVsDenUpper = s.CorrVsDenUpper;
    record.CorrVpVsLower = s.CorrVpVsLower;
    record.CorrVpDenLower = s.CorrVpDenLower;
    record.CorrVsDenLower = s.CorrVsDenLower;
    return record;
}

std::vector<std::pair<Approximation, OptionalCurve>> Workspace::CurrentOverlayCurves() const {
    std::vector<std::pair<Approximation, OptionalCurve>> curves;
    // Overlays need all statistics of the current model; until then the list is empty.
    if (!CurrentModel || CurrentModel->statsComputed < kPickStatisticCount) return curves;
    for (Approximation kind : AllApproximations()) {
        if (!Overlays.isShown(kind)) continue;
        try {
            curves.emplace_back(kind, ApproximationCurve(kind, CurrentModel->stats.means()));
        } catch (const Error&) {
            // The exact curve's own failure is what the user is told about.
        }
    }
    return curves;
}

} // namespace brimel
