#pragma once
// The Synthetic page's gathers, computed from the workspace when the page is
// shown: the log gather of the current pick, the blocked gather of its layer
// means and, when the well holds substituted curves, their log gather. None
// is stored; each case fails alone, with its reason, and the others stand.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/seismic/gather.h"
#include "core/seismic/wavelet.h"
#include "core/seismic/wedge.h"

namespace brimel {

class Workspace;

struct SyntheticCase {
    std::string title;
    std::optional<Gather> gather;      // times from the window's top
    std::array<double, 3> pickTimes{}; // top, marker, base, s from the window's top
    std::string error;                 // why there is no gather
};

struct SyntheticGathers {
    double windowTop = 0, windowBase = 0; // depth
    std::vector<int> angles;
    SyntheticCase log, blocked;
    std::optional<SyntheticCase> substituted; // when the well holds the three curves
    std::string error;                        // why nothing can be drawn (no curves chosen)
};

SyntheticGathers ComputeSyntheticGathers(const Workspace& ws);

struct SyntheticTuning {
    std::optional<Wedge> wedge;
    WedgeSection section;
    std::string error;
};

// The wedge of the current pick's layer means at the settings' angle.
SyntheticTuning ComputeTuning(const Workspace& ws);

// The gain the page draws with (trace spacings per unit amplitude): the kept
// one, or one spacing for the largest amplitude of every gather shown (one
// gain for all, so that they compare), or of the wedge section.
double GathersGain(const SyntheticGathers& gathers, const std::optional<double>& kept);
double TuningGain(const SyntheticTuning& tuning, const std::optional<double>& kept);

} // namespace brimel
