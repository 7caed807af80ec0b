#pragma once
// One percentile taken over a set of interfaces, angle by angle.
#include <array>
#include <optional>

#include "core/rock/reflectivity.h"

namespace brimel {

struct PercentileCurve {
    double level = 0;
    std::array<std::optional<double>, kAngleCount> rpp; // none where fewer than 2 values
    double intercept = 0, gradient = 0;                 // each taken on its own
};

} // namespace brimel
