#pragma once
// The fluids of one substitution: the conditions, any typed moduli and
// densities, the in-situ and target saturations and the mixing law, resolved
// to the fluid before and after.
#include <optional>
#include <string>

#include "core/fluid/batzle_wang.h"
#include "core/fluid/fluid_mix.h"

namespace brimel {

enum class Hydrocarbon { Gas, Oil };

// "gas", "oil" and back.
const char* HydrocarbonKey(Hydrocarbon hydrocarbon);
std::optional<Hydrocarbon> HydrocarbonFromKey(const std::string& key);

// A typed modulus or density replaces the one from the conditions.
struct FluidOverride {
    std::optional<double> modulus; // GPa
    std::optional<double> density; // g/cc
    bool operator==(const FluidOverride& o) const { return modulus == o.modulus && density == o.density; }
};

struct FluidOverrides {
    FluidOverride brine, gas, oil;
    bool operator==(const FluidOverrides& o) const { return brine == o.brine && gas == o.gas && oil == o.oil; }
};

// Brine at saturation Sw, the rest the hydrocarbon; Sw 1 is brine alone.
struct PoreFill {
    Hydrocarbon hydrocarbon = Hydrocarbon::Gas;
    double sw = 1;
};

struct FluidSettings {
    FluidConditions conditions;
    FluidOverrides overrides;
    PoreFill inSitu{Hydrocarbon::Gas, 1.0};
    PoreFill target{Hydrocarbon::Gas, 0.3};
    Mixing mixing; // for both fills
};

struct ResolvedFluids {
    FluidProperties brine;
    std::optional<FluidProperties> gas, oil; // only those a fill uses
    FluidProperties before, after;           // the in-situ and target mixes
};

// The three fluids from the conditions, each with its typed values over it
// (a fluid whose modulus and density are both typed needs no conditions).
FluidProperties ResolveBrine(const FluidConditions& conditions, const FluidOverride& typed);
FluidProperties ResolveGas(const FluidConditions& conditions, const FluidOverride& typed);
FluidProperties ResolveOil(const FluidConditions& conditions, const FluidOverride& typed);

// Throws Error naming the field: conditions out of range, Sw outside [0, 1]
// ("in-situ Sw", "target Sw"), a typed value not above 0.
ResolvedFluids ResolveFluids(const FluidSettings& settings);

// The fill as a name: "brine", "gas", "gas Sw 0.3", "oil Sw 0.25".
std::string DescribeFill(const PoreFill& fill);

} // namespace brimel
