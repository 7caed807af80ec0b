#pragma once
// Vs predicted down a well from its Vp: Greenberg and Castagna's brine lines,
// their in-situ iteration, Castagna's mudrock line or a line of the user's.
// Velocities in m/s, density in g/cc.
#include <optional>
#include <vector>

#include "core/fluid/log_substitution.h"
#include "core/rockphysics/shear_fraction.h"
#include "core/rockphysics/shear_interval.h"
#include "core/rockphysics/shear_lines.h"

namespace brimel {

enum class ShearMethod { GreenbergCastagna, GreenbergCastagnaInSitu, Mudrock, Line };

// Fractions: constants. ShaleCurve: a shale-fraction curve, sandstone the
// rest. GammaRay: the shale fraction of a gamma-ray curve, sandstone the rest.
enum class LithologySource { Fractions, ShaleCurve, GammaRay };

// One array per curve, all as long as the depths; a curve is needed only by
// the method or source that reads it (the rock's by the in-situ iteration).
struct ShearCurves {
    std::vector<double> depth, vp;
    std::vector<double> shale, gammaRay;
    std::vector<double> density, porosity, clay;
};

struct ShearSettings {
    ShearMethod method = ShearMethod::GreenbergCastagna;
    DepthInterval interval;
    LithologySource lithologySource = LithologySource::Fractions;
    LithologyFractions fractions{1, 0, 0, 0};
    GammaRayLimits gammaRay;
    ShearLine line;
    // The in-situ iteration's porosity and mineral, its in-situ fluid
    // (fluidBefore) and brine (fluidAfter); its top and base are not read.
    LogSubstitutionSettings rock;
};

struct ShearPrediction {
    std::vector<double> vs; // missing outside the interval
    // Each sample inside the interval falls in one count: predicted, missing
    // (an input it needs is missing) or refused (written as missing).
    int samples = 0, predicted = 0, missing = 0, refused = 0;
    std::optional<SampleProblem> firstProblem;
    std::optional<ShaleFraction> shale; // the gamma-ray index, when it was used
};

// Throws Error, naming the field, and computes nothing when the call is
// refused: the interval, curves of another length than the depths,
// fractions, GR limits, the rock settings, or no Vp sample in the interval.
ShearPrediction PredictShear(const ShearCurves& curves, const ShearSettings& settings);

// The root mean square of a - b over the samples both have; nothing when
// they share none. Throws Error when the lengths differ.
std::optional<double> RmsDifference(const std::vector<double>& a, const std::vector<double>& b);

} // namespace brimel
