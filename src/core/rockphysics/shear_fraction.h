#pragma once
// The shale fraction of a gamma-ray curve: the linear index
// (GR - GRclean) / (GRshale - GRclean), clipped to [0, 1].
#include <optional>
#include <vector>

#include "core/rockphysics/shear_interval.h"

namespace brimel {

// Typed limits; an absent one is the curve's 5th (clean) or 95th (shale)
// percentile over the interval.
struct GammaRayLimits {
    std::optional<double> clean, shale;
};

struct ShaleFraction {
    std::vector<double> fraction; // missing outside the interval and where GR is missing
    double grClean = 0, grShale = 0;
};

// The p-quantile (0 <= p <= 1) of the values, interpolated linearly between
// the sorted values at rank p (n - 1). Throws Error when there is none.
double Quantile(std::vector<double> values, double p);

// Throws Error: the curves differ in length, the curve has no sample in the
// interval (when a limit is taken from it), or GRshale is not above GRclean.
ShaleFraction ShaleFromGammaRay(const std::vector<double>& depth, const std::vector<double>& gammaRay,
                                const DepthInterval& interval, const GammaRayLimits& limits);

} // namespace brimel
