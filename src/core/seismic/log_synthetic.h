#pragma once
// The synthetic angle gather of a stretch of well log: the log put in two-way
// time from its Vp, resampled every dt, Zoeppritz Rpp at each boundary between
// samples, convolved with the wavelet.
#include <cmath>
#include <vector>

#include "core/seismic/gather.h"
#include "core/seismic/time_depth.h"
#include "core/seismic/wavelet.h"

namespace brimel {

// Vp and Vs in m/s, density in g/cc, one value per depth; a sample equal to
// `missing` (or not finite) is missing.
struct ElasticLog {
    std::vector<double> depth, vp, vs, den;
    double missing = std::nan("");
};

struct LogSynthetic {
    Gather gather;       // times from the window's top, every wavelet.dt
    TimeDepth timeDepth; // of the samples used, to place depths (picks) in time
    int leftOut = 0;     // coefficients past a critical angle, over all traces
};

// The gather over the window [top, base] of depth:
// - time from the Vp of the samples where Vp, Vs and density are all present;
//   the missing ones in between are bridged by the interpolation in time, and
//   a note names each depth range and the curves missing in it;
// - the time grid k dt from the window's top to its base, Vp, Vs and density
//   taken linearly in time (the edge sample held beyond the samples used);
// - at sample k + 1 the Rpp of sample k over sample k + 1; past a critical
//   angle that coefficient is left out and counted in a note;
// - each trace that series convolved with the wavelet, "same" length, centred.
// Throws Error for top >= base, a window with fewer than two valid samples, a
// gather above kMaxGatherSamples, and an Rpp failure other than a critical
// angle (naming its depth).
LogSynthetic LogSyntheticGather(const ElasticLog& log, double top, double base, const Wavelet& wavelet,
                                const std::vector<int>& angles);

} // namespace brimel
