#pragma once
// What a depth curve must be for picks to mean anything: some depth present,
// and the present depths running one way. A LAS file may run upward (a
// negative STEP); the pick lookup mirrors its rule for it, so either way is
// kept as the file gave it.
#include <optional>
#include <string>

#include "core/wells/log_file.h"

namespace brimel {

struct DepthFault {
    std::optional<std::size_t> sample; // none when the fault is the whole curve's
    std::string what;
};

// Nothing when `depth` is empty or sound. A depth that is NaN or the missing
// value is skipped; an infinite one, a constant curve, one that turns back
// and one with no depth present are faults.
std::optional<DepthFault> FindDepthFault(const TVector& depth);

} // namespace brimel
