/*
 * Checks the rock-physics template inputs and throws Error with a message naming the field, its
 * value to six significant digits and its unit. The checks build on each other. RequireModuli
 * sends both moduli and their Poisson ratio through the range checks, and RequireMineral adds the
 * density. RequireRockModel runs every pack check, and runs the cement check only for the two
 * cemented models. RequirePorosity gets its upper end from HighestPorosity, so constant cement
 * accepts porosities up to phi_b and the other models up to phi_c.
 */
#include "core/rockphysics/rpt_inputs.h"

#include <string>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

std::string N(double value) {
    return FormatGeneral(value, 6);
}

// Written as !(value > 0), so a NaN fails along with zero and negative values.
void RequireAboveZero(double value, const std::string& field, const char* unit) {
    if (!(value > 0)) throw Error("The " + field + " " + N(value) + unit + " is not above 0");
}

} // namespace

// For the default K = 36.6 and G = 45, this is 19.8 / 309.6, about 0.064.
double PoissonRatio(double modulus, double shearModulus) {
    return (3.0 * modulus - 2.0 * shearModulus) / (2.0 * (3.0 * modulus + shearModulus));
}

void RequireModuli(double modulus, double shearModulus, const char* what) {
    RequireAboveZero(modulus, std::string(what) + " K", " GPa");
    RequireAboveZero(shearModulus, std::string(what) + " G", " GPa");
    RequirePoissonRatio(PoissonRatio(modulus, shearModulus), what);
}

// Positive moduli always give a ratio inside; the check guards the forms that
// divide by 1 - nu and 1 - 2 nu against moduli that arrive unchecked.
void RequirePoissonRatio(double ratio, const char* what) {
    // A NaN ratio fails both comparisons and is refused.
    if (!(ratio > -1.0 && ratio < 0.5))
        throw Error(std::string("The ") + what + " Poisson ratio " + N(ratio) + " is outside (-1, 0.5)");
}

void RequireMineral(const ElasticMineral& mineral) {
    RequireModuli(mineral.modulus, mineral.shearModulus, "mineral");
    RequireAboveZero(mineral.density, "mineral density", " g/cc");
}

void RequireCriticalPorosity(double criticalPorosity) {
    if (!(criticalPorosity > 0 && criticalPorosity < 1))
        throw Error("The critical porosity " + N(criticalPorosity) + " is outside (0, 1)");
}

void RequireCoordination(double coordination) {
    RequireAboveZero(coordination, "coordination number", "");
}

void RequirePressure(double pressure) {
    RequireAboveZero(pressure, "effective pressure", " MPa");
}

void RequireSlip(double slip) {
    if (!(slip >= 0 && slip <= 1)) throw Error("The slip factor " + N(slip) + " is outside [0, 1]");
}

void RequireCement(const Cement& cement, double criticalPorosity) {
    RequireModuli(cement.modulus, cement.shearModulus, "cement");
    const double phib = cement.boundaryPorosity;
    if (!(phib > 0)) throw Error("The cemented porosity phi_b " + N(phib) + " is not above 0");
    // phi_b must lie strictly inside (0, phi_c), so a phi_b equal to the critical porosity is
    // refused as well.
    if (!(phib < criticalPorosity))
        throw Error("The cemented porosity phi_b " + N(phib) + " is not below the critical porosity " +
                    N(criticalPorosity));
}

void RequireRockModel(const RockModel& rock) {
    RequireMineral(rock.pack.mineral);
    RequireCriticalPorosity(rock.pack.criticalPorosity);
    RequireCoordination(rock.pack.coordination);
    RequirePressure(rock.pack.pressure);
    RequireSlip(rock.pack.slip);
    // The cement fields are left unchecked for soft and stiff sand, which never read them.
    if (rock.model == DryModel::ContactCement || rock.model == DryModel::ConstantCement)
        RequireCement(rock.cement, rock.pack.criticalPorosity);
}

double HighestPorosity(const RockModel& rock) {
    return rock.model == DryModel::ConstantCement ? rock.cement.boundaryPorosity : rock.pack.criticalPorosity;
}

void RequirePorosity(const RockModel& rock, double porosity) {
    const double highest = HighestPorosity(rock);
    // Both ends are inclusive, and a NaN porosity fails the test and reaches the throw.
    if (porosity >= 0 && porosity <= highest) return;
    const char* bound = rock.model == DryModel::ConstantCement ? "phi_b" : "the critical porosity";
    throw Error("The porosity " + N(porosity) + " is outside [0, " + N(highest) + "] (0 to " + bound + ")");
}

void RequirePoreFluid(const FluidProperties& fluid, double mineralModulus, const char* what) {
    RequireAboveZero(fluid.modulus, std::string(what) + " modulus", " GPa");
    RequireAboveZero(fluid.density, std::string(what) + " density", " g/cc");
    // The comparison is strict, so a fluid exactly as stiff as the mineral is refused.
    if (!(fluid.modulus < mineralModulus))
        throw Error(std::string("The ") + what + " modulus " + N(fluid.modulus) +
                    " GPa is not below the mineral modulus " + N(mineralModulus) + " GPa");
}

} // namespace brimel
