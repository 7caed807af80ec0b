#pragma once
// What a pore fluid contributes to a rock: its bulk modulus and density.
// Moduli in GPa, densities in g/cc, velocities in m/s, so rho * V[km/s]^2 is GPa.

namespace brimel {

struct FluidProperties {
    double modulus = 0; // GPa
    double density = 0; // g/cc
    // sqrt(K / rho) in m/s; 0 when the density is not positive.
    double velocity() const;
};

// The missing sample of the well logs, which a substitution keeps and writes.
constexpr double kMissingSample = -999.25;

} // namespace brimel
