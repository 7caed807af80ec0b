/*
 * Builds an effective mineral modulus and density as Voigt-Reuss-Hill averages. The input is
 * either a full table with one fraction per mineral or a quartz-clay pair. Validation throws on
 * the first bad mineral or fraction. The quartz-clay path does no checks of its own.
 */
#include "core/fluid/mineral.h"

#include <cmath>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

std::vector<Mineral> DefaultMinerals() {
    return {{"quartz", 36.6, 2.65}, {"clay", 20.9, 2.58}, {"calcite", 76.8, 2.71}, {"dolomite", 94.9, 2.87}};
}

void CheckMinerals(const std::vector<Mineral>& table) {
    for (const Mineral& m : table) {
        if (!(m.modulus > 0))
            throw Error("The " + m.name + " modulus " + FormatGeneral(m.modulus, 6) + " GPa is not above 0");
        if (!(m.density > 0))
            throw Error("The " + m.name + " density " + FormatGeneral(m.density, 6) + " g/cc is not above 0");
    }
}

MineralMix VoigtReussHill(const std::vector<Mineral>& table, const std::vector<double>& fractions) {
    // Sizes are compared before any indexing, and the minerals are checked before their moduli are
    // used as divisors.
    if (table.size() != fractions.size())
        throw Error("The mineral fractions are " + std::to_string(fractions.size()) + " for " +
                    std::to_string(table.size()) + " minerals");
    CheckMinerals(table);
    double total = 0, voigt = 0, reuss = 0, density = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        const double f = fractions[i];
        // The negated range test also refuses NaN.
        if (!(f >= 0 && f <= 1))
            throw Error("The " + table[i].name + " fraction " + FormatGeneral(f, 6) + " is outside [0, 1]");
        total += f;
        voigt += f * table[i].modulus;
        reuss += f / table[i].modulus;
        density += f * table[i].density;
    }
    // The sum is checked before 1 / reuss, so all-zero fractions throw here instead of dividing by
    // zero. Quartz 0.5 and clay 0.5 give Voigt 28.75 and Reuss about 26.6, so K0 is about 27.7 GPa
    // and the density 2.615.
    if (std::abs(total - 1.0) > 1e-3)
        throw Error("The mineral fractions add up to " + FormatGeneral(total, 6) + ", not 1");
    return {0.5 * (voigt + 1.0 / reuss), density};
}

MineralMix ClayQuartzMix(const Mineral& quartz, const Mineral& clay, double clayFraction) {
    const double q = 1.0 - clayFraction;
    const double voigt = q * quartz.modulus + clayFraction * clay.modulus;
    const double reuss = q / quartz.modulus + clayFraction / clay.modulus;
    return {0.5 * (voigt + 1.0 / reuss), q * quartz.density + clayFraction * clay.density};
}

const Mineral& MineralNamed(const std::vector<Mineral>& table, const std::string& name) {
    // The match is exact. When a name repeats, the first row wins, and a reference into the table
    // is returned.
    for (const Mineral& m : table)
        if (m.name == name) return m;
    throw Error("The mineral table has no " + name);
}

} // namespace brimel
