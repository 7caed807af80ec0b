/*
 * Gives a fluid's velocity from its modulus and density: 2.25 GPa at 1 g/cc gives 1500 m/s.
 */
#include "core/fluid/fluid_properties.h"

#include <cmath>

namespace brimel {

double FluidProperties::velocity() const {
    if (density <= 0 || modulus < 0) return 0;
    return std::sqrt(modulus / density) * 1000.0;
}

} // namespace brimel
