/*
 * Turns three curve point lists into three plotted depth tracks over their shared length, either
 * copying Vp, Vs and density or deriving AI, SI and Vp/Vs. AddPoint appends each kept point and
 * widens its track's x extent, so an extent covers exactly the points stored.
 */
#include "display_switch.h"

#include <algorithm>

namespace brimel {

namespace {

// Any empty list gives 0, and so three empty tracks.
size_t CommonLength(const CurvePoints& a, const CurvePoints& b, const CurvePoints& c) {
    return std::min({a.x.size(), a.y.size(), b.x.size(), b.y.size(), c.x.size(), c.y.size()});
}

void AddPoint(DisplayTracks& tracks, int t, double x, double y) {
    tracks.track[t].x.push_back(x);
    tracks.track[t].y.push_back(y);
    auto& extent = tracks.extent[t];
    // A track's first point starts its extent at (x, x); later points only widen it.
    if (!extent) extent = std::make_pair(x, x);
    extent->first = std::min(extent->first, x);
    extent->second = std::max(extent->second, x);
}

} // namespace

DisplayTracks BuildDisplayTracks(const CurvePoints& vp, const CurvePoints& vs, const CurvePoints& den,
                                 bool impedance) {
    DisplayTracks tracks;
    const size_t count = CommonLength(vp, vs, den);
    for (size_t i = 0; i < count; ++i) {
        const double p = vp.x[i], s = vs.x[i], d = den.x[i];
        if (p == kNullValue || s == kNullValue || d == kNullValue) continue;
        if (impedance) {
            if (s == 0) continue;
            // Vp 3000, Vs 1500 and density 2.4 give 7200, 3600 and 2.
            AddPoint(tracks, 0, p * d, vp.y[i]);
            AddPoint(tracks, 1, s * d, vs.y[i]);
            AddPoint(tracks, 2, p / s, vp.y[i]);
        } else {
            AddPoint(tracks, 0, p, vp.y[i]);
            AddPoint(tracks, 1, s, vs.y[i]);
            AddPoint(tracks, 2, d, den.y[i]);
        }
    }
    return tracks;
}

} // namespace brimel
