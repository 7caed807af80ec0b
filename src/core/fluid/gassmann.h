#pragma once
// Gassmann's fluid substitution of one sample: the dry frame is taken from the
// rock saturated with the in-situ fluid, then saturated with the target fluid.
// Velocities in m/s, densities in g/cc, moduli in GPa.
#include <string>

#include "core/fluid/fluid_properties.h"

namespace brimel {

struct GassmannInput {
    double vp = 0, vs = 0, density = 0; // the rock with the in-situ fluid
    double porosity = 0;                // fraction, inside (0, 1)
    double mineralModulus = 0;          // K0
    FluidProperties fluidBefore;        // in situ
    FluidProperties fluidAfter;         // target
};

struct GassmannResult {
    double vp = 0, vs = 0, density = 0;
    double dryModulus = 0;             // Kdry
    double mineralModulus = 0;         // K0
    double saturatedModulusBefore = 0; // K1
    double saturatedModulusAfter = 0;  // K2
    double shearModulus = 0;           // mu, the same before and after
};

// Why a sample cannot be substituted; `value` is the number refused.
enum class GassmannRefusalKind {
    None,
    Vp,                 // not above 0
    Vs,                 // negative
    Density,            // not above 0
    Porosity,           // outside (0, 1)
    MineralModulus,     // not above 0
    FluidBeforeModulus, // not above 0
    FluidAfterModulus,  // not above 0
    FluidBeforeNotBelowMineral,
    FluidAfterNotBelowMineral,
    DryModulusNegative,
    DryModulusAboveMineral,
    SaturatedModulus, // the new bulk modulus, not above 0
    ResultDensity,    // not above 0
    ResultVp,         // P modulus not above 0
};

struct GassmannRefusal {
    GassmannRefusalKind kind = GassmannRefusalKind::None;
    double value = 0;
    explicit operator bool() const { return kind != GassmannRefusalKind::None; }
};

// The one bound on a porosity, for a constant and for every sample: inside
// (0, 1). At 0 there is no pore to hold the fluid being exchanged, at 1 no frame.
bool PorosityInRange(double porosity);
// "the porosity 0 is outside (0, 1)": the one wording of that refusal.
std::string DescribePorosityOutside(double porosity);
// Throws Error "The porosity 0 is outside (0, 1)" unless PorosityInRange.
void RequirePorosityInRange(double porosity);

// What the user reads: "the porosity 1.2 is outside (0, 1)".
std::string DescribeRefusal(const GassmannRefusal& refusal);

// The substitution without exceptions, for logs of many samples: returns the
// refusal, and fills `result` only when there is none.
GassmannRefusal TryGassmann(const GassmannInput& in, GassmannResult& out);

// Throws Error with DescribeRefusal's message (capitalised) when refused.
GassmannResult Gassmann(const GassmannInput& input);

// Ksat = Kdry + (1 - Kdry/K0)^2 / (phi/Kfl + (1 - phi)/K0 - Kdry/K0^2): a dry
// frame filled with a fluid. No checks: the caller has checked its inputs.
double SaturatedModulus(double dryModulus, double mineralModulus, double porosity, double fluidModulus);

} // namespace brimel
