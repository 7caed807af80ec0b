/*
 * Computes the dry bulk and shear moduli of a Hertz-Mindlin grain pack at its critical porosity.
 * Every pack field is checked before use, and one shared contact term feeds both the bulk modulus
 * and the slip-scaled shear modulus.
 */
#include "core/rockphysics/rpt_hertz_mindlin.h"

#include <cmath>

namespace brimel {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMegapascalsPerGigapascal = 1000.0;

} // namespace

DryModuli HertzMindlin(const GrainPack& pack) {
    RequireMineral(pack.mineral);
    RequireCriticalPorosity(pack.criticalPorosity);
    RequireCoordination(pack.coordination);
    RequirePressure(pack.pressure);
    RequireSlip(pack.slip);
    const double g = pack.mineral.shearModulus, n = pack.coordination, f = pack.slip;
    const double nu = PoissonRatio(pack.mineral.modulus, g);
    // The pack's pressure is in MPa, while the formula and the moduli are in GPa.
    const double p = pack.pressure / kMegapascalsPerGigapascal;
    const double solid = 1.0 - pack.criticalPorosity;
    // n^2 (1-phic)^2 G^2 P / (pi^2 (1-nu)^2): common to both moduli.
    const double contacts = n * n * solid * solid * g * g * p / (kPi * kPi * (1.0 - nu) * (1.0 - nu));
    DryModuli moduli;
    moduli.modulus = std::cbrt(contacts / 18.0);
    // With f = 1 this is (5 - 4 nu) / (5 (2 - nu)); with f = 0 it reduces to 1/5 whatever nu is.
    const double slipFactor = (2.0 + 3.0 * f - nu * (1.0 + 3.0 * f)) / (5.0 * (2.0 - nu));
    moduli.shearModulus = slipFactor * std::cbrt(3.0 * contacts / 2.0);
    return moduli;
}

} // namespace brimel
