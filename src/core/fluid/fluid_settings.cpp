/*
 * Turns the substitution settings into concrete fluids. Brine, and each hydrocarbon that a fill
 * needs, come from the conditions unless typed values replace them. The two fills are then mixed
 * into the in-situ and target fluids. Both saturations are checked first, so a bad Sw is reported
 * before anything is computed from the conditions.
 */
#include "core/fluid/fluid_settings.h"

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

// The negated test also refuses NaN, which compares false with 0. An absent value passes.
void CheckTyped(const std::optional<double>& value, const char* field) {
    if (value && !(*value > 0))
        throw Error(std::string("The typed ") + field + " " + FormatGeneral(*value, 6) + " is not above 0");
}

template <typename Compute>
FluidProperties WithTyped(const FluidOverride& typed, const char* modulusField, const char* densityField,
                          Compute compute) {
    CheckTyped(typed.modulus, modulusField);
    CheckTyped(typed.density, densityField);
    FluidProperties fluid;
    // The conditions are used only when at least one value is untyped, so a fully typed fluid
    // never calls the compute function.
    if (!typed.modulus || !typed.density) fluid = compute();
    if (typed.modulus) fluid.modulus = *typed.modulus;
    if (typed.density) fluid.density = *typed.density;
    return fluid;
}

} // namespace

const char* HydrocarbonKey(Hydrocarbon hydrocarbon) {
    return hydrocarbon == Hydrocarbon::Oil ? "oil" : "gas";
}

std::optional<Hydrocarbon> HydrocarbonFromKey(const std::string& key) {
    if (key == "gas") return Hydrocarbon::Gas;
    if (key == "oil") return Hydrocarbon::Oil;
    return std::nullopt;
}

FluidProperties ResolveBrine(const FluidConditions& conditions, const FluidOverride& typed) {
    const FluidConditions& c = conditions;
    return WithTyped(typed, "brine modulus", "brine density",
                     [&] { return BrineProperties(c.pressure, c.temperature, c.salinity); });
}

FluidProperties ResolveGas(const FluidConditions& conditions, const FluidOverride& typed) {
    const FluidConditions& c = conditions;
    return WithTyped(typed, "gas modulus", "gas density",
                     [&] { return GasProperties(c.pressure, c.temperature, c.gasGravity); });
}

FluidProperties ResolveOil(const FluidConditions& conditions, const FluidOverride& typed) {
    const FluidConditions& c = conditions;
    return WithTyped(typed, "oil modulus", "oil density", [&] { return OilProperties(c); });
}

ResolvedFluids ResolveFluids(const FluidSettings& settings) {
    const FluidSettings& s = settings;
    CheckSaturation(s.inSitu.sw, "in-situ Sw");
    CheckSaturation(s.target.sw, "target Sw");
    ResolvedFluids r;
    r.brine = ResolveBrine(s.conditions, s.overrides.brine);
    // A hydrocarbon is needed only by a fill that holds some of it, that is Sw below 1. A fill
    // labelled gas at Sw 1 leaves gas unresolved.
    const auto uses = [&](Hydrocarbon h) {
        return (s.inSitu.sw < 1 && s.inSitu.hydrocarbon == h) || (s.target.sw < 1 && s.target.hydrocarbon == h);
    };
    if (uses(Hydrocarbon::Gas)) r.gas = ResolveGas(s.conditions, s.overrides.gas);
    if (uses(Hydrocarbon::Oil)) r.oil = ResolveOil(s.conditions, s.overrides.oil);
    // An unresolved hydrocarbon becomes an all-zero fluid. That happens only for a fill at Sw 1,
    // where the hydrocarbon's share of the mix is 0.
    const auto hydrocarbon = [&](Hydrocarbon h) {
        const std::optional<FluidProperties>& fluid = h == Hydrocarbon::Gas ? r.gas : r.oil;
        return fluid ? *fluid : FluidProperties{};
    };
    r.before = MixFluids(r.brine, hydrocarbon(s.inSitu.hydrocarbon), s.inSitu.sw, s.mixing, "in-situ Sw");
    r.after = MixFluids(r.brine, hydrocarbon(s.target.hydrocarbon), s.target.sw, s.mixing, "target Sw");
    return r;
}

std::string DescribeFill(const PoreFill& fill) {
    // Sw at or above 1 reads as brine and at or below 0 as the bare hydrocarbon name. In between
    // the Sw is appended: oil at 0.25 gives "oil Sw 0.25".
    if (fill.sw >= 1) return "brine";
    std::string name = HydrocarbonKey(fill.hydrocarbon);
    if (fill.sw <= 0) return name;
    return name + " Sw " + FormatGeneral(fill.sw, 6);
}

} // namespace brimel
