#pragma once
// The porosity and mineral of each sample of a log, from the curves or the
// constants the substitution settings choose. Shared by the substitution down
// a well and by every computation that substitutes sample by sample.
#include <string>

#include "core/fluid/log_substitution.h"

namespace brimel {

// A porosity curve is in percent when its unit says so (IsPercentUnit) or,
// without such a unit, when most of its samples inside the interval are over 1.
bool PorosityInPercent(const LogCurves& curves, const LogSubstitutionSettings& settings);

class SampleRock {
public:
    // Throws Error when the mineral table or fractions are refused, or the
    // porosity from density would divide by zero. Keeps references to both.
    SampleRock(const LogCurves& curves, const LogSubstitutionSettings& settings, bool percent);

    // False when an input is missing; `reason` is set when the sample is refused.
    bool find(size_t i, MineralMix& mineral, double& porosity, std::string& reason) const;

private:
    const LogCurves& c_;
    const LogSubstitutionSettings& s_;
    double porosityScale_;
    MineralMix fixed_;
    Mineral quartz_, clay_;
};

} // namespace brimel
