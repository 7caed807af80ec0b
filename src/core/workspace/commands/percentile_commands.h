#pragma once
// "Calculate NAME" of the P10P50P90 window: a percentile curve over named
// interfaces, stored as a result.
#include <cstdint>
#include <string>
#include <vector>

#include "core/workspace/document.h"

namespace brimel::command {

struct PercentileOrder {
    std::vector<std::string> names; // the interfaces chosen, by name
    double level = 10;              // already checked: 0 < level < 100
    std::string name;               // empty: the default name
    std::uint32_t colour = 0x00ffff;
    int width = 1;
};

// Several levels at once over the same interfaces ("Calculate" with P10,
// P50 and P90 ticked). With one level it is a PercentileOrder; with more,
// each curve takes its level's own colour and, when a name is given,
// "NAME P50", so that the curves can be told apart.
struct PercentileSetOrder {
    std::vector<std::string> names;
    std::vector<double> levels; // already checked, each 0 < level < 100
    std::string name;
    std::uint32_t colour = 0x00ffff;
    int width = 1;
};

// The names of `names` that no live interface has any more, in order.
std::vector<std::string> MissingInterfaces(const Workspace& workspace, const std::vector<std::string>& names);

// Takes the percentile over every live interface of the names (the missing
// ones left out), stores it and returns its id. Everything is computed
// before the step, so too few interfaces or a failing one change nothing.
int CalculatePercentile(Document& document, const PercentileOrder& order);
// The same for every level of `order`, in one step ("Calculate P10, P50,
// P90 of 200"); returns the ids in the order of the levels.
std::vector<int> CalculatePercentiles(Document& document, const PercentileSetOrder& order);

} // namespace brimel::command
