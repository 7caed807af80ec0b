#pragma once
// A pick measured on a fluid substitution's curves: the interface as it would
// be with the substituted fluid, from the same samples as the in-situ one.
#include <string>
#include <vector>

#include "core/base/length_unit.h"
#include "core/fluid/log_substitution.h"
#include "core/rock/interface_store.h"
#include "core/rockphysics/layer_model.h"

namespace brimel {

// The record `name` of `picks` on the substituted Vp, Vs and density of
// `log`, over the well's `depth`. Throws Error unless every curve holds two
// samples and the layers give a complete model.
ReflAttr SubstitutedInterface(const std::vector<double>& depth, const LogSubstitution& log, const Picks& picks,
                              const std::string& name, LengthUnit depthUnit);

} // namespace brimel
