#pragma once
// The chi sweep: the correlation coefficient of EEI(chi) with a target curve
// (gamma ray, shale fraction, porosity, saturation) for chi from -90 to 90
// degrees in steps of 1, and the chi of the largest |r|.
#include <vector>

#include "core/rockphysics/elastic_impedance.h"

namespace brimel {

struct ChiCorrelation {
    double chi = 0, r = 0;
};

struct ChiSweep {
    std::vector<ChiCorrelation> points; // chi -90, -89, ..., 90
    ChiCorrelation best;                // the first of the largest |r|
    int samples = 0;                    // those with Vp, Vs, density and the target
};

constexpr int kSweepMinimumSamples = 3;

// Pearson's r over the interval's samples that have Vp, Vs and density above
// 0 and the target. Throws Error: the curves' lengths, the normalisation,
// fewer than kSweepMinimumSamples such samples, a target or an EEI that does
// not vary over them (no correlation).
ChiSweep SweepChi(const ElasticLogs& logs, const std::vector<double>& target, const DepthInterval& interval,
                  const ImpedanceNormalisation& normalisation);

} // namespace brimel
