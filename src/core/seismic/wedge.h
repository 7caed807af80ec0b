#pragma once
// The tuning of a thin layer: the lower layer's rock as a wedge inside the
// upper layer's rock, at one angle and without refraction.
#include <vector>

#include "core/rock/reflectivity.h"
#include "core/seismic/wavelet.h"

namespace brimel {

struct Wedge {
    int angle = 0;                  // degrees
    double topRpp = 0, baseRpp = 0; // Rpp(upper over lower), Rpp(lower over upper)
    std::vector<double> thickness;  // two-way time thickness tau, s: 0, dt, ..., round(T/dt) dt
    std::vector<double> amplitude;  // the trace at t = 0: topRpp w(0) + baseRpp w(-tau)
    double tuningThickness = 0;     // the tau of the largest |amplitude| (the first, on a tie)
    double tuningAmplitude = 0;
};

// Throws Error for a maximum thickness below 0, an angle outside 0 to 89, an
// Rpp that fails (past a critical angle, naming it) or more thicknesses than
// a gather may hold.
Wedge WedgeTuning(const ElasticPair& layers, const Wavelet& wavelet, double maxThickness, int angle);

// The wedge as wiggles: one trace per thickness, topRpp w(t) + baseRpp w(t - tau),
// t from the wavelet's first time to the thickest base's last.
struct WedgeSection {
    std::vector<double> times;               // s
    std::vector<std::vector<double>> traces; // traces[j] at wedge.thickness[j]
};
// Throws Error when the section would hold more samples than a gather may.
WedgeSection WedgeSectionOf(const Wedge& wedge, const Wavelet& wavelet);

} // namespace brimel
