/*
 * Builds the model of one pick from depth, Vp, Vs and density arrays. ComputePickModel orders the
 * three picks and maps them to sample indices and to the upper and lower sample ranges. It then
 * counts present samples, fills the 18 layer statistics by walking the kStatistics table, and
 * finally derives reflectivity from the means. Each table row names the LayerStats field it
 * writes, so statsComputed is the length of the finished prefix of the table, and
 * CopyComputedStatistics copies exactly that prefix. Failures are caught into the model's error
 * rather than thrown.
 */
#include "core/rockphysics/layer_model.h"

#include <algorithm>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/layer_samples.h"
#include "core/wells/layer_stats.h"
#include "core/wells/log_file.h"

namespace brimel {

namespace {

// Distance of the picks that the order rule puts around the marker.
constexpr double kPickOffset = 10;

enum class StatKind { Mean, StdDev, Correlation };

// One of the 18 statistics of a pick, in the order they are computed.
struct StatisticDef {
    // Pointer to the LayerStats member that receives the value, used both by ComputeStatistics and
    // by CopyComputedStatistics.
    double LayerStats::*field;
    StatKind kind;
    bool upper;
    CurveRole x, y;           // y only for correlations
    // A deviation reads its mean from model.stats, where an earlier row of the table has already
    // stored it.
    double LayerStats::*mean; // only for standard deviations
    const char* label;
};

using S = LayerStats;
constexpr CurveRole Vp = CurveRole::Vp, Vs = CurveRole::Vs, Den = CurveRole::Den;
constexpr StatKind Mean = StatKind::Mean, Std = StatKind::StdDev, Corr = StatKind::Correlation;

// Row order matters: means come before the deviations that read them, and statsComputed counts
// rows from the top, so moving a row changes which fields a partly failed model keeps.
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

} // namespace

// Stops at the second value that differs from kNullValue; an empty curve or a curve with one
// present value returns false.
bool HasTwoPresentSamples(const std::vector<double>& curve) {
    int present = 0;
    for (double value : curve)
        if (value != kNullValue && ++present == 2) return true;
    return false;
}

namespace {

// Ranges include both ends; an empty range returns 0 before any index is read.
int CountPresent(const TVector& curve, SampleRange range) {
    int count = 0;
    if (range.empty()) return 0;
    for (int i = range.from; i <= range.to; ++i)
        if (curve[i] != kNullValue) ++count;
    return count;
}

const std::vector<double>& Curve(const LayerCurves& curves, CurveRole role) {
    switch (role) {
    case CurveRole::Vp: return curves.vp;
    case CurveRole::Vs: return curves.vs;
    case CurveRole::Den: break;
    }
    return curves.den;
}

// The role loop relies on CurveRole's values being 0, 1 and 2, which are also validSamples' second
// index.
void CountValidSamples(const LayerCurves& curves, PickModel& model) {
    const SampleRange layers[2] = {model.upper, model.lower};
    for (int layer = 0; layer < 2; ++layer)
        for (int role = 0; role < 3; ++role)
            model.validSamples[layer][role] = CountPresent(Curve(curves, static_cast<CurveRole>(role)), layers[layer]);
}

std::string DepthText(double depth) {
    return FormatGeneral(depth, 8);
}

void RequireSamples(const SampleRange& range, const char* layer, double top, double base) {
    if (range.empty())
        throw Error(std::string("The ") + layer + " layer from " + DepthText(top) + " to " + DepthText(base) +
                    " holds no sample of the well");
}

// Both layers must hold samples before any statistic is computed, so an empty layer leaves
// statsComputed at 0.
void ComputeStatistics(const LayerCurves& curves, PickModel& model) {
    const SampleRange upper = model.upper, lower = model.lower;
    RequireSamples(upper, "upper", model.picks.UpperTop, model.picks.Marker);
    RequireSamples(lower, "lower", model.picks.Marker, model.picks.LowerBase);
    for (const StatisticDef& def : kStatistics) {
        const SampleRange range = def.upper ? upper : lower;
        const TVector& x = Curve(curves, def.x);
        const TVector& y = Curve(curves, def.y);
        double value = 0;
        try {
            switch (def.kind) {
            case StatKind::Mean: value = LayerMean(x, range.from, range.to); break;
            case StatKind::StdDev: value = LayerStdDev(x, range.from, range.to, model.stats.*def.mean); break;
            case StatKind::Correlation: value = LayerCorrelation(range.from, range.to, x, y, kNullValue); break;
            }
        } catch (const Error& error) {
            // The underlying message is prefixed with the row's label, so the stored error names
            // the statistic that failed.
            throw Error(std::string("Cannot compute ") + def.label + ": " + error.what());
        }
        model.stats.*def.field = value;
        // Incremented only after the value is stored, so a throw leaves the count at the rows
        // already finished.
        ++model.statsComputed;
    }
}

void ComputeReflectivity(PickModel& model) {
    // Only the six means feed the reflectivity; deviations and correlations do not.
    const ElasticPair layers = model.stats.means();
    model.criticalAngle = brimel::CriticalAngle(layers.VpUpper, layers.VpLower);
    // One Rpp value per whole angle from 0 to kAngleCount - 1, so rpp[k] is the value at angle k.
    for (int angle = 0; angle < kAngleCount; ++angle) model.rpp.push_back(ZoeppritzRpp(angle, layers));
    double intercept = 0, gradient = 0;
    InterceptGradient(layers, intercept, gradient);
    model.interceptGradient = std::make_pair(intercept, gradient);
}

} // namespace

bool PickModel::complete() const {
    return statsComputed == kPickStatisticCount;
}

std::string FewSamplesNote(const PickModel& model) {
    const char* layers[2] = {"upper", "lower"};
    std::string few;
    for (int layer = 0; layer < 2; ++layer)
        for (int role = 0; role < 3; ++role) {
            const int count = model.validSamples[layer][role];
            // Every layer curve below kFewSamples is listed, upper before lower and Vp, Vs,
            // density within each.
            if (count >= kFewSamples) continue;
            few += (few.empty() ? "" : ", ") + std::string(layers[layer]) + " " +
                   CurveRoleName(static_cast<CurveRole>(role)) + " " + std::to_string(count);
        }
    if (few.empty()) return few;
    return "Few samples: " + few + " (under " + std::to_string(kFewSamples) + ")";
}

Picks OrderPicks(Picks picks) {
    // Depths grow downward. For example, top 1500, marker 1500 and base 1490 become top 1490 and
    // base 1510; a top above and a base below the marker are left as they are.
    if (picks.UpperTop >= picks.Marker) picks.UpperTop = picks.Marker - kPickOffset;
    if (picks.LowerBase <= picks.Marker) picks.LowerBase = picks.Marker + kPickOffset;
    return picks;
}

const char* CurveRoleName(CurveRole role) {
    switch (role) {
    case CurveRole::Vp: return "Vp";
    case CurveRole::Vs: return "Vs";
    case CurveRole::Den: break;
    }
    return "density";
}

PickModel ComputePickModel(const LayerCurves& curves, Picks picks) {
    PickModel model;
    // The picks are ordered first, so the indices, the layer ranges and the picks stored in the
    // model all refer to the ordered depths.
    model.picks = OrderPicks(picks);
    model.iTop = SampleIndexForDepth(curves.depth, model.picks.UpperTop);
    model.iMarker = SampleIndexForDepth(curves.depth, model.picks.Marker);
    model.iBase = SampleIndexForDepth(curves.depth, model.picks.LowerBase);
    model.upper = LayerSamples(curves.depth, model.picks.UpperTop, model.picks.Marker);
    model.lower = LayerSamples(curves.depth, model.picks.Marker, model.picks.LowerBase);
    // Counted outside the try, so validSamples is filled even when a statistic later fails.
    CountValidSamples(curves, model);
    try {
        ComputeStatistics(curves, model);
        // Runs only when all 18 statistics succeeded; after a statistic's failure the critical
        // angle, Rpp and intercept/gradient stay empty.
        ComputeReflectivity(model);
    } catch (const Error& error) {
        model.error = error.what();
    }
    return model;
}

void CopyComputedStatistics(const PickModel& model, LayerStats& stats) {
    // Copies the first statsComputed rows of kStatistics, capped at the table's length; later
    // fields of `stats` keep their values.
    for (int k = 0; k < model.statsComputed && k < kPickStatisticCount; ++k)
        stats.*kStatistics[k].field = model.stats.*kStatistics[k].field;
}

ReflAttr InterfaceRecord(const std::string& name, const LayerStats& s, const Picks& picks, LengthUnit depthUnit) {
    ReflAttr record;
    record.Name = name;
    record.Marker = picks.Marker;
    record.UpperTop = picks.UpperTop;
    record.LowerBase = picks.LowerBase;
    record.DepthUnit = depthUnit;
    // Means go in through setMeans; deviations and correlations are copied one by one below.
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

} // namespace brimel
