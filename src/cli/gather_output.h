#pragma once
// A gather as the batch program prints it.
#include "cli/json_writer.h"
#include "core/seismic/gather.h"

namespace brimel::cli {

// The members "angles", "times", "traces" (one array per angle) and "notes".
void WriteGatherMembers(JsonWriter& json, const Gather& gather);

} // namespace brimel::cli
