#pragma once
// The depths a shear prediction or an impedance curve is computed over, and
// the missing sample they read and write.
#include <cstddef>
#include <limits>

#include "core/fluid/fluid_properties.h"

namespace brimel {

// top <= depth <= base, both included; the whole well by default.
struct DepthInterval {
    double top = -std::numeric_limits<double>::infinity();
    double base = std::numeric_limits<double>::infinity();
};

inline bool IsMissingSample(double value) {
    return value == kMissingSample;
}

inline bool InInterval(double depth, const DepthInterval& interval) {
    return !IsMissingSample(depth) && depth >= interval.top && depth <= interval.base;
}

// Throws Error naming the top when it is below the base (or not a number).
void CheckInterval(const DepthInterval& interval);

// Throws Error naming the curve when its length differs from the depths'.
void CheckCurveLength(const char* curve, std::size_t length, std::size_t depths);

} // namespace brimel
