#pragma once
// The colours an interface takes, in turn, when no colour was chosen for it.
#include <cstdint>
#include <vector>

namespace brimel {

// A qualitative palette (Tableau 10 without its grey, which is the default
// colour of realizations), as 0xRRGGBB.
const std::vector<std::uint32_t>& InterfacePalette();

} // namespace brimel
