#pragma once
// Greenberg and Castagna's iteration for a sample that holds hydrocarbon: the
// brine line holds for the rock substituted to brine (Gassmann), and the
// shear modulus is the same in both rocks.
#include <string>

#include "core/fluid/fluid_properties.h"
#include "core/rockphysics/shear_lines.h"

namespace brimel {

struct InSituSample {
    double vp = 0, density = 0; // m/s, g/cc, with the in-situ fluid
    double porosity = 0;        // fraction; 0 leaves no fluid to substitute
    double mineralModulus = 0;  // GPa
    FluidProperties fluid;      // in situ
    FluidProperties brine;
};

constexpr int kInSituRounds = 100;
constexpr double kInSituTolerance = 1e-9; // relative change of Vs that ends the rounds

// Starts from the brine line's Vs of the in-situ Vp; a round substitutes to
// brine, takes mu = rho_brine Vs_line(Vp_brine)^2 and Vs = sqrt(mu / rho).
// Ends when a round changes Vs by less than kInSituTolerance (relative), the
// rounds sped up by secant steps. True with `vs` set; false with `reason` (a
// line Vs not above 0, a refused substitution, no convergence in kInSituRounds).
bool InSituShear(const InSituSample& sample, const LithologyFractions& fractions, double& vs, std::string& reason);

} // namespace brimel
