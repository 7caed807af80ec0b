#pragma once
// The rock's mineral: a Voigt-Reuss-Hill average of the fractions of an
// editable table of minerals.
#include <string>
#include <vector>

namespace brimel {

struct Mineral {
    std::string name;
    double modulus = 0; // GPa
    double density = 0; // g/cc
};

struct MineralMix {
    double modulus = 0; // GPa
    double density = 0; // g/cc
};

// quartz 36.6 GPa 2.65 g/cc, clay 20.9 2.58, calcite 76.8 2.71, dolomite 94.9 2.87.
std::vector<Mineral> DefaultMinerals();

// Throws Error naming the mineral when its modulus or density is not above 0.
void CheckMinerals(const std::vector<Mineral>& table);

// K0 = (sum f K + 1 / sum(f / K)) / 2, density sum f rho. Throws Error when the
// sizes differ, a fraction is outside [0, 1] (naming the mineral), or the
// fractions do not add up to 1 (within 0.001).
MineralMix VoigtReussHill(const std::vector<Mineral>& table, const std::vector<double>& fractions);

// Quartz and clay alone, clay the given fraction: the mix of a clay curve
// such as VSH. No checks: the caller has checked both minerals and the fraction.
MineralMix ClayQuartzMix(const Mineral& quartz, const Mineral& clay, double clayFraction);

// The table's row of this name (case-sensitive); throws Error when there is none.
const Mineral& MineralNamed(const std::vector<Mineral>& table, const std::string& name);

} // namespace brimel
