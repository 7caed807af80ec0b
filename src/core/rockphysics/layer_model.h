#pragma once
// The model of one pick: the statistics of the two layers that three depths
// cut from a well's Vp, Vs and density curves, and the reflectivity of the
// interface between them. A pure computation over arrays: the workspace runs
// it on the chosen curves, a substitution on the substituted ones.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/layer_samples.h"
#include "core/base/length_unit.h"
#include "core/rock/interface_store.h"
#include "core/rock/reflectivity.h"

namespace brimel {

enum class CurveRole { Vp = 0, Vs = 1, Den = 2 };

// "Vp", "Vs", "density": a role's name inside a sentence.
const char* CurveRoleName(CurveRole role);

struct Picks {
    double UpperTop = 0, Marker = 0, LowerBase = 0;
};

// The order rule: a top at or below the marker goes to marker - 10, then a base
// at or above the marker goes to marker + 10.
Picks OrderPicks(Picks picks);

struct LayerStats {
    double VpUpper = 0, VsUpper = 0, DenUpper = 0, VpLower = 0, VsLower = 0, DenLower = 0;
    double VpUpperStd = 0, VsUpperStd = 0, DenUpperStd = 0, VpLowerStd = 0, VsLowerStd = 0, DenLowerStd = 0;
    double CorrVpVsUpper = 0, CorrVpDenUpper = 0, CorrVsDenUpper = 0;
    double CorrVpVsLower = 0, CorrVpDenLower = 0, CorrVsDenLower = 0;
    ElasticPair means() const { return {VpUpper, VsUpper, DenUpper, VpLower, VsLower, DenLower}; }
};

// The result of one pick update. A step that fails leaves `error` set and the
// later results absent; `statsComputed` counts the 18 statistics done, in the
// order means (upper Vp, Vs, Den, lower Vp, Vs, Den), deviations, correlations.
constexpr int kPickStatisticCount = 18;

struct PickModel {
    Picks picks;
    int iTop = 0, iMarker = 0, iBase = 0;
    // The samples of each layer (LayerSamples): iTop..iMarker and iMarker..iBase
    // while the layer meets the well; the marker's sample belongs to both.
    SampleRange upper, lower;
    LayerStats stats;
    int statsComputed = 0;
    std::optional<double> criticalAngle;
    std::vector<double> rpp; // up to 46 values, angle k at index k
    std::optional<std::pair<double, double>> interceptGradient;
    std::optional<std::string> error;
    // Non-missing samples of Vp, Vs and density (by CurveRole) in the upper
    // (0) and lower (1) layer: what the statistics of each rest on.
    int validSamples[2][3] = {{0, 0, 0}, {0, 0, 0}};
    bool complete() const;
};

// Fewer valid samples than this make a layer statistic unreliable.
constexpr int kFewSamples = 5;

// "Few samples: upper Vs 3, lower density 4 (under 5)", naming each layer
// curve with fewer than kFewSamples valid samples; "" when there is none.
std::string FewSamplesNote(const PickModel& model);

// At least two samples that are not missing: what a layer model needs of a curve.
bool HasTwoPresentSamples(const std::vector<double>& curve);

// The curves a pick model is measured on, all of one length, depth first.
struct LayerCurves {
    const std::vector<double>& depth;
    const std::vector<double>& vp;
    const std::vector<double>& vs;
    const std::vector<double>& den;
};

// Orders `picks`, finds their samples and computes the statistics, then the
// critical angle, Rpp and intercept/gradient. The first failure is kept in
// `error` with what was computed before it; nothing is thrown.
PickModel ComputePickModel(const LayerCurves& curves, Picks picks);

// Copies the statistics `model` computed into `stats`, leaving the rest.
void CopyComputedStatistics(const PickModel& model, LayerStats& stats);

// A record of the interface `name` from layer statistics at `picks`.
ReflAttr InterfaceRecord(const std::string& name, const LayerStats& stats, const Picks& picks, LengthUnit depthUnit);

} // namespace brimel
