#pragma once
// The three depth tracks of the display switch, built from the point lists of
// the chosen curves: either Vp, Vs, density or AI, SI, Vp/Vs.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/workspace/workspace.h"

namespace brimel {

struct TrackPoints {
    CurvePoints track[3];
    // Smallest and largest plotted x of each track; nothing for an empty track.
    std::optional<std::pair<double, double>> extent[3];
    // Indices of the points (the same in all three tracks) that follow one
    // or more left-out samples, so a plot breaks its line there instead of
    // bridging the gap.
    std::vector<std::size_t> gapsBefore;
};

// Walks the common length of the three lists and leaves out every sample where
// any of the three is missing; in impedance mode also where Vs is 0, since
// Vp/Vs has no value there. No unit factor is applied.
TrackPoints BuildTrackPoints(const CurvePoints& vp, const CurvePoints& vs, const CurvePoints& den, bool impedance);

// The value-axis titles of the three tracks, with units: the chosen curves'
// titles ("DT (m/s, from us/ft)"), or in impedance mode "AI (m/s·g/cm3)",
// "SI (m/s·g/cm3)" and "Vp/Vs". A unit that is not known is left out.
std::array<std::string, 3> TrackAxisTitles(const Workspace& workspace, bool impedance);

} // namespace brimel
