#pragma once
// The three depth tracks of the display switch, built from the point lists of
// the chosen curves: either Vp, Vs, density or AI, SI, Vp/Vs.
#include <optional>
#include <utility>

#include "workspace.h"

namespace brimel {

struct DisplayTracks {
    CurvePoints track[3];
    // Smallest and largest plotted x of each track; nothing for an empty track.
    std::optional<std::pair<double, double>> extent[3];
};

// Walks the common length of the three lists and leaves out every sample where
// any of the three is missing; in impedance mode also where Vs is 0, since
// Vp/Vs has no value there. No unit factor is applied.
DisplayTracks BuildDisplayTracks(const CurvePoints& vp, const CurvePoints& vs, const CurvePoints& den,
                                 bool impedance);

} // namespace brimel
