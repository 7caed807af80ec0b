#pragma once
// What a depth curve must be for picks to mean anything: some depth present,
// finite, and not one depth throughout. A LAS file may run upward (a negative
// STEP) or repeat a section (a splice, or a file built by repeating rows):
// the readers take those and the pick lookup takes the first match, so they
// are kept as the file gave them.
#include <optional>
#include <string>

#include "core/wells/log_file.h"

namespace brimel {

struct DepthFault {
    std::optional<std::size_t> sample; // none when the fault is the whole curve's
    std::string what;
};

// Nothing when `depth` is empty or sound. A depth that is NaN or the missing
// value is skipped; an infinite one, a constant curve and one with no depth
// present are faults.
std::optional<DepthFault> FindDepthFault(const TVector& depth);

// A well file read whole is refused as a project holding it would be: throws
// Error naming the file and the fault.
void RequireSoundDepth(const LogData& data, const std::string& fileName);

} // namespace brimel
