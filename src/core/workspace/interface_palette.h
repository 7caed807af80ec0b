#pragma once
// The colours an interface or a percentile curve takes when no colour was
// chosen for it.
#include <cstdint>
#include <vector>

namespace brimel {

// A qualitative palette (Tableau 10 without its grey, which is the default
// colour of realizations), as 0xRRGGBB.
const std::vector<std::uint32_t>& InterfacePalette();

// The palette turn a new interface takes from `turn` on: the first whose
// colour is not close to one of `inUse`, or `turn` when every colour is.
int FreePaletteTurn(int turn, const std::vector<std::uint32_t>& inUse);

// The default colour of a percentile curve at `level` (0 .. 100): from teal
// at low levels through green to orange-red at high ones, so that P10, P50
// and P90 can be told apart at a glance.
std::uint32_t PercentileColour(double level);

} // namespace brimel
