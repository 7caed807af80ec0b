#pragma once
// The Synthetic page's traces as text: one block per gather (time down, one
// column per angle) and the tuning curve, tab-separated, '.' decimals.
#include <string>

#include "core/workspace/synthetic_gathers.h"

namespace brimel {

std::string SyntheticGathersText(const SyntheticGathers& gathers);
std::string TuningText(const SyntheticTuning& tuning);

} // namespace brimel
