#pragma once
// Brine and a hydrocarbon mixed at a brine saturation Sw. The density is
// always the volume average; the modulus follows the mixing law.
#include <optional>
#include <string>

#include "core/fluid/fluid_properties.h"

namespace brimel {

// Wood: uniform saturation, 1/K = Sw/Kb + (1 - Sw)/Kh (the default).
// Patchy: Sw Kb + (1 - Sw) Kh. Brie: (Kb - Kh) Sw^e + Kh.
enum class MixingLaw { Wood, Patchy, Brie };

struct Mixing {
    MixingLaw law = MixingLaw::Wood;
    double brieExponent = 3; // e of Brie's law, used by it alone
};

constexpr double kDefaultBrieExponent = 3;

// "wood", "patchy", "brie" and back; "brie:E" sets the exponent.
std::string MixingKey(const Mixing& mixing);
std::optional<Mixing> MixingFromKey(const std::string& key);
// "Wood", "patchy", "Brie (e = 3)".
std::string MixingTitle(const Mixing& mixing);

// Throws Error naming `swField` (e.g. "target Sw") when Sw is outside [0, 1],
// and when a modulus or density that the mix uses is not above 0 or Brie's
// exponent is below 1.
FluidProperties MixFluids(const FluidProperties& brine, const FluidProperties& hydrocarbon, double sw,
                          const Mixing& mixing, const char* swField = "Sw");

// Throws Error("The <field> <value> is outside [0, 1]") for a saturation outside it.
void CheckSaturation(double sw, const char* field);

} // namespace brimel
