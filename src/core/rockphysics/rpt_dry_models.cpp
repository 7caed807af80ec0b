#include "core/rockphysics/rpt_dry_models.h"

#include <cmath>

#include "core/base/error.h"

namespace brimel {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The modified Hashin-Shtrikman bound between an end member at porosity
// `endPorosity` and the mineral. `boundModulus` and `boundShear` are the K and G
// of the stiffer constituent of the bound: the end member's for the lower,
// the mineral's for the upper.
DryModuli HashinShtrikmanLine(const DryModuli& end, double endPorosity, const ElasticMineral& mineral,
                              double boundModulus, double boundShear, double porosity) {
    const double x = porosity / endPorosity;
    const double k = mineral.modulus, g = mineral.shearModulus;
    const double shearTerm = 4.0 / 3.0 * boundShear;
    DryModuli dry;
    dry.modulus = 1.0 / (x / (end.modulus + shearTerm) + (1.0 - x) / (k + shearTerm)) - shearTerm;
    const double z = boundShear / 6.0 * (9.0 * boundModulus + 8.0 * boundShear) / (boundModulus + 2.0 * boundShear);
    dry.shearModulus = 1.0 / (x / (end.shearModulus + z) + (1.0 - x) / (g + z)) - z;
    return dry;
}

void RequirePackPorosity(const GrainPack& pack, double porosity) {
    RockModel rock;
    rock.pack = pack;
    RequirePorosity(rock, porosity);
}

// Sn of Dvorkin and Nur: the normal stiffness of a cemented contact.
double NormalStiffness(double lambdaN, double alpha) {
    const double a = -0.024153 * std::pow(lambdaN, -1.3646);
    const double b = 0.20405 * std::pow(lambdaN, -0.89008);
    const double c = 0.00024649 * std::pow(lambdaN, -1.9864);
    return a * alpha * alpha + b * alpha + c;
}

// S_tau: the tangential one, its fit depending on the grain's Poisson ratio.
double ShearStiffness(double lambdaT, double nu, double alpha) {
    const double nu2 = nu * nu;
    const double a = -1e-2 * (2.26 * nu2 + 2.07 * nu + 2.3) * std::pow(lambdaT, 0.079 * nu2 + 0.1754 * nu - 1.342);
    const double b = (0.0573 * nu2 + 0.0937 * nu + 0.202) * std::pow(lambdaT, 0.0274 * nu2 + 0.0529 * nu - 0.8765);
    const double c = 1e-4 * (9.654 * nu2 + 4.945 * nu + 3.1) * std::pow(lambdaT, 0.01867 * nu2 + 0.4011 * nu - 1.8186);
    return a * alpha * alpha + b * alpha + c;
}

// The cemented radius over the grain radius for the cement lost from phi_c.
double CementRadius(const GrainPack& pack, CementScheme scheme, double porosity) {
    const double phic = pack.criticalPorosity, lost = phic - porosity;
    if (scheme == CementScheme::Contact) return 2.0 * std::pow(lost / (3.0 * pack.coordination * (1.0 - phic)), 0.25);
    return std::sqrt(2.0 * lost / (3.0 * (1.0 - phic)));
}

} // namespace

DryModuli SoftSand(const GrainPack& pack, double porosity) {
    const DryModuli hm = HertzMindlin(pack);
    RequirePackPorosity(pack, porosity);
    return HashinShtrikmanLine(hm, pack.criticalPorosity, pack.mineral, hm.modulus, hm.shearModulus, porosity);
}

DryModuli StiffSand(const GrainPack& pack, double porosity) {
    const DryModuli hm = HertzMindlin(pack);
    RequirePackPorosity(pack, porosity);
    const ElasticMineral& m = pack.mineral;
    return HashinShtrikmanLine(hm, pack.criticalPorosity, m, m.modulus, m.shearModulus, porosity);
}

DryModuli ContactCement(const GrainPack& pack, const Cement& cement, double porosity) {
    // The pressure and the slip play no part: the cement, not friction, holds the grains.
    RequireMineral(pack.mineral);
    RequireCriticalPorosity(pack.criticalPorosity);
    RequireCoordination(pack.coordination);
    RequireModuli(cement.modulus, cement.shearModulus, "cement");
    RequirePackPorosity(pack, porosity);
    const double g = pack.mineral.shearModulus, kc = cement.modulus, gc = cement.shearModulus;
    const double nu = PoissonRatio(pack.mineral.modulus, g), nuc = PoissonRatio(kc, gc);
    const double lambdaN = 2.0 * gc * (1.0 - nu) * (1.0 - nuc) / (kPi * g * (1.0 - 2.0 * nuc));
    const double lambdaT = gc / (kPi * g);
    const double alpha = CementRadius(pack, cement.scheme, porosity);
    const double grains = pack.coordination * (1.0 - pack.criticalPorosity);
    DryModuli dry;
    dry.modulus = grains * (kc + 4.0 / 3.0 * gc) * NormalStiffness(lambdaN, alpha) / 6.0;
    dry.shearModulus = 3.0 / 5.0 * dry.modulus + 3.0 / 20.0 * grains * gc * ShearStiffness(lambdaT, nu, alpha);
    if (!std::isfinite(dry.modulus) || !std::isfinite(dry.shearModulus))
        throw Error("The contact-cement moduli are not finite numbers for these cement and grain moduli");
    return dry;
}

DryModuli ConstantCement(const GrainPack& pack, const Cement& cement, double porosity) {
    RockModel rock{DryModel::ConstantCement, pack, cement};
    RequireRockModel(rock);
    RequirePorosity(rock, porosity);
    const DryModuli end = ContactCement(pack, cement, cement.boundaryPorosity);
    return HashinShtrikmanLine(end, cement.boundaryPorosity, pack.mineral, end.modulus, end.shearModulus, porosity);
}

DryModuli DryRock(const RockModel& rock, double porosity) {
    switch (rock.model) {
    case DryModel::SoftSand: return SoftSand(rock.pack, porosity);
    case DryModel::StiffSand: return StiffSand(rock.pack, porosity);
    case DryModel::ContactCement: return ContactCement(rock.pack, rock.cement, porosity);
    case DryModel::ConstantCement: return ConstantCement(rock.pack, rock.cement, porosity);
    }
    throw Error("Unknown dry-rock model");
}

} // namespace brimel
