/*
 * Mixes a brine and a hydrocarbon into one effective fluid at a water saturation, by the Wood,
 * patchy or Brie law. It also turns a mixing choice into a stored key and back, or into a display
 * title. MixFluids checks the saturation, the Brie exponent and the fluids present before mixing.
 * The density is always the saturation-weighted average.
 */
#include "core/fluid/fluid_mix.h"

#include <cmath>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/numbers.h"

namespace brimel {

namespace {

void CheckFluid(const FluidProperties& fluid, const char* name) {
    if (!(fluid.modulus > 0))
        throw Error(std::string("The ") + name + " modulus " + FormatGeneral(fluid.modulus, 6) + " GPa is not above 0");
    if (!(fluid.density > 0))
        throw Error(std::string("The ") + name + " density " + FormatGeneral(fluid.density, 6) +
                    " g/cc is not above 0");
}

} // namespace

std::string MixingKey(const Mixing& mixing) {
    switch (mixing.law) {
    case MixingLaw::Wood: return "wood";
    case MixingLaw::Patchy: return "patchy";
    case MixingLaw::Brie:
        // Only the default exponent gets the bare "brie" key; another, such as 2.5, is stored as
        // "brie:2.5" so MixingFromKey can read it back.
        if (mixing.brieExponent == kDefaultBrieExponent) return "brie";
        return "brie:" + FormatGeneral(mixing.brieExponent, 6);
    }
    return "wood";
}

std::optional<Mixing> MixingFromKey(const std::string& key) {
    if (key == "wood") return Mixing{MixingLaw::Wood, kDefaultBrieExponent};
    if (key == "patchy") return Mixing{MixingLaw::Patchy, kDefaultBrieExponent};
    if (key == "brie") return Mixing{MixingLaw::Brie, kDefaultBrieExponent};
    double exponent = 0;
    // A key starting with "brie:" whose rest parses as a number gives that exponent, unchecked
    // here; MixFluids later refuses one below 1. Any other key gives no mixing.
    if (key.rfind("brie:", 0) == 0 && TryParseFloat(key.substr(5), exponent)) return Mixing{MixingLaw::Brie, exponent};
    return std::nullopt;
}

std::string MixingTitle(const Mixing& mixing) {
    switch (mixing.law) {
    case MixingLaw::Wood: return "Wood";
    case MixingLaw::Patchy: return "patchy";
    case MixingLaw::Brie: return "Brie (e = " + FormatGeneral(mixing.brieExponent, 6) + ")";
    }
    return "Wood";
}

void CheckSaturation(double sw, const char* field) {
    if (sw >= 0 && sw <= 1) return;
    throw Error(std::string("The ") + field + " " + FormatGeneral(sw, 6) + " is outside [0, 1]");
}

FluidProperties MixFluids(const FluidProperties& brine, const FluidProperties& hydrocarbon, double sw,
                          const Mixing& mixing, const char* swField) {
    CheckSaturation(sw, swField);
    if (mixing.law == MixingLaw::Brie && !(mixing.brieExponent >= 1))
        throw Error("The Brie exponent " + FormatGeneral(mixing.brieExponent, 6) + " is below 1");
    // Only a fluid that is present is checked, so at sw 1 the hydrocarbon's values are never
    // examined.
    if (sw > 0) CheckFluid(brine, "brine");
    if (sw < 1) CheckFluid(hydrocarbon, "hydrocarbon");
    if (sw == 1) return brine;
    if (sw == 0) return hydrocarbon;
    const double hc = 1.0 - sw;
    FluidProperties mix;
    mix.density = sw * brine.density + hc * hydrocarbon.density;
    switch (mixing.law) {
    // With brine 2.5 GPa, hydrocarbon 0.05 GPa and sw 0.5, Wood gives 1 / (0.2 + 10) ≈ 0.098 GPa
    // and patchy gives 1.275 GPa.
    case MixingLaw::Wood: mix.modulus = 1.0 / (sw / brine.modulus + hc / hydrocarbon.modulus); break;
    case MixingLaw::Patchy: mix.modulus = sw * brine.modulus + hc * hydrocarbon.modulus; break;
    case MixingLaw::Brie:
        // Brie with exponent 1 equals patchy (1.275 GPa in that example). Exponent 2 gives 2.45 *
        // 0.25 + 0.05 ≈ 0.66 GPa, pulled toward the hydrocarbon.
        mix.modulus = (brine.modulus - hydrocarbon.modulus) * std::pow(sw, mixing.brieExponent) + hydrocarbon.modulus;
        break;
    }
    return mix;
}

} // namespace brimel
