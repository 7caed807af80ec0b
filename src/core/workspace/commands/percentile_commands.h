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

// The names of `names` that no live interface has any more, in order.
std::vector<std::string> MissingInterfaces(const Workspace& workspace, const std::vector<std::string>& names);

// Takes the percentile over every live interface of the names (the missing
// ones left out), stores it and returns its id. Everything is computed
// before the step, so too few interfaces or a failing one change nothing.
int CalculatePercentile(Document& document, const PercentileOrder& order);

} // namespace brimel::command
