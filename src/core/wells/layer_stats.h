#pragma once
// Statistics of log samples over an inclusive sample range, skipping the
// missing value. Faults (no sample, one sample, a constant curve) throw Error.
#include "core/wells/log_file.h"

namespace brimel {

double LayerMean(const TVector& curve, int from, int to);
double LayerStdDev(const TVector& curve, int from, int to, double mean);
double LayerCorrelation(int from, int to, const TVector& x, const TVector& y, double missing);

// The sample at or just above depth z: the last i with depth[i] <= z < depth[i+1]
// (for a decreasing depth curve, the mirror rule). A pick that no pair brackets
// takes the first or last sample, whichever is nearer in depth.
int SampleIndexForDepth(const TVector& depth, double z);

} // namespace brimel
