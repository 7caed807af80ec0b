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

// The curves fluid substitution writes into the well (m/s, m/s, g/cc).
constexpr const char* kSubstitutedVp = "VP_FRM";
constexpr const char* kSubstitutedVs = "VS_FRM";
constexpr const char* kSubstitutedDen = "RHO_FRM";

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

// Indices of the curves named VP_FRM, VS_FRM and RHO_FRM (by mnemonic, in any
// case), when the well holds all three.
std::optional<std::array<int, 3>> SubstitutedCurves(const Workspace& ws);

struct SyntheticTuning {
    std::optional<Wedge> wedge;
    WedgeSection section;
    std::string error;
};

// The wedge of the current pick's layer means at the settings' angle.
SyntheticTuning ComputeTuning(const Workspace& ws);

} // namespace brimel
