#pragma once
// How an interface answers the brine saturation of one of its layers: the
// layer substituted from its in-situ fluid to brine and a hydrocarbon at target
// Sw from 0 to 1, under Wood's and the patchy law, with the layer's elastic
// values and the interface's intercept, gradient and Rpp at one angle.
#include <array>
#include <optional>
#include <vector>

#include "core/fluid/fluid_mix.h"
#include "core/rock/reflectivity.h"

namespace brimel {

struct SweepInput {
    ElasticPair inSitu;           // the pick's layers, Vp and Vs in m/s, density in g/cc
    bool substituteUpper = false; // the lower layer by default
    double porosity = 0.25;
    double mineralModulus = 36.6; // GPa
    FluidProperties fluidBefore;  // in situ
    FluidProperties brine, hydrocarbon;
    int steps = 21; // target Sw 0, 1/(steps - 1), ..., 1
    int angle = 30; // degrees, for Rpp
};

struct SweepPoint {
    double sw = 0;
    // Empty when the substitution or the reflectivity refuses this Sw.
    std::optional<double> vp, vs, density, intercept, gradient, rpp;
};

struct SweepCurve {
    MixingLaw law = MixingLaw::Wood;
    std::vector<SweepPoint> points;
};

struct SaturationSweep {
    std::array<SweepCurve, 2> curves; // Wood, then patchy
};

// Throws Error when steps is below 2, the angle outside 0..45 or an input the
// substitution needs at every Sw is refused (naming it).
SaturationSweep SweepSaturation(const SweepInput& input);

} // namespace brimel
