/*
 * Performs Gassmann substitution on one sample. The inputs are validated, the dry-frame modulus is
 * inverted from the in-situ saturated modulus, and the frame is resaturated with the target fluid.
 * Every unphysical input or intermediate becomes a refusal kind carrying the offending value.
 * TryGassmann is the core, and Gassmann wraps it to throw. The porosity helpers share one wording,
 * so the messages for a constant porosity and for a sample's porosity match.
 */
#include "core/fluid/gassmann.h"

#include <cctype>
#include <cmath>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

using Kind = GassmannRefusalKind;

GassmannRefusal Refuse(Kind kind, double value) {
    return {kind, value};
}

// Checks run in a fixed order and report only the first failure. The negated comparisons also
// refuse NaN. Fluid moduli at or above the mineral's are refused before any arithmetic.
GassmannRefusal CheckInput(const GassmannInput& in) {
    if (!(in.vp > 0)) return Refuse(Kind::Vp, in.vp);
    if (!(in.vs >= 0)) return Refuse(Kind::Vs, in.vs);
    if (!(in.density > 0)) return Refuse(Kind::Density, in.density);
    if (!PorosityInRange(in.porosity)) return Refuse(Kind::Porosity, in.porosity);
    if (!(in.mineralModulus > 0)) return Refuse(Kind::MineralModulus, in.mineralModulus);
    if (!(in.fluidBefore.modulus > 0)) return Refuse(Kind::FluidBeforeModulus, in.fluidBefore.modulus);
    if (!(in.fluidAfter.modulus > 0)) return Refuse(Kind::FluidAfterModulus, in.fluidAfter.modulus);
    if (in.fluidBefore.modulus >= in.mineralModulus)
        return Refuse(Kind::FluidBeforeNotBelowMineral, in.fluidBefore.modulus);
    if (in.fluidAfter.modulus >= in.mineralModulus)
        return Refuse(Kind::FluidAfterNotBelowMineral, in.fluidAfter.modulus);
    return {};
}

std::string N(double value) {
    return FormatGeneral(value, 6);
}

} // namespace

bool PorosityInRange(double porosity) {
    return porosity > 0 && porosity < 1;
}

std::string DescribePorosityOutside(double porosity) {
    return "the porosity " + N(porosity) + " is outside (0, 1)";
}

void RequirePorosityInRange(double porosity) {
    // Drops the leading "the" (three characters) and prefixes "The", so 0 gives "The porosity 0 is
    // outside (0, 1)".
    if (!PorosityInRange(porosity)) throw Error("The" + DescribePorosityOutside(porosity).substr(3));
}

std::string DescribeRefusal(const GassmannRefusal& refusal) {
    const GassmannRefusal& r = refusal;
    switch (r.kind) {
    case Kind::None: return {};
    case Kind::Vp: return "the Vp " + N(r.value) + " m/s is not above 0";
    case Kind::Vs: return "the Vs " + N(r.value) + " m/s is negative";
    case Kind::Density: return "the density " + N(r.value) + " g/cc is not above 0";
    case Kind::Porosity: return DescribePorosityOutside(r.value);
    case Kind::MineralModulus: return "the mineral modulus " + N(r.value) + " GPa is not above 0";
    case Kind::FluidBeforeModulus: return "the in-situ fluid modulus " + N(r.value) + " GPa is not above 0";
    case Kind::FluidAfterModulus: return "the target fluid modulus " + N(r.value) + " GPa is not above 0";
    case Kind::FluidBeforeNotBelowMineral:
        return "the in-situ fluid modulus " + N(r.value) + " GPa is not below the mineral modulus";
    case Kind::FluidAfterNotBelowMineral:
        return "the target fluid modulus " + N(r.value) + " GPa is not below the mineral modulus";
    case Kind::DryModulusNegative: return "the dry-rock modulus " + N(r.value) + " GPa is negative";
    case Kind::DryModulusAboveMineral:
        return "the dry-rock modulus " + N(r.value) + " GPa is above the mineral modulus";
    case Kind::SaturatedModulus: return "the substituted bulk modulus " + N(r.value) + " GPa is not above 0";
    case Kind::ResultDensity: return "the substituted density " + N(r.value) + " g/cc is not above 0";
    case Kind::ResultVp: return "the substituted P-wave modulus " + N(r.value) + " GPa is not above 0";
    }
    // Reached only when kind holds a value that is none of the listed enumerators.
    return {};
}

GassmannRefusal TryGassmann(const GassmannInput& in, GassmannResult& out) {
    if (GassmannRefusal refusal = CheckInput(in)) return refusal;
    // Dividing by 1000 gives km/s, so density times velocity squared comes out in GPa: 2.3 g/cc at
    // 3 km/s is 20.7 GPa.
    const double vp = in.vp / 1000.0, vs = in.vs / 1000.0; // km/s, so rho V^2 is GPa
    const double phi = in.porosity, k0 = in.mineralModulus;
    // The shear modulus does not depend on the fluid, so it carries into the result unchanged. K1
    // is the in-situ saturated bulk modulus: the P modulus minus 4/3 mu.
    const double mu = in.density * vs * vs;
    const double k1 = in.density * vp * vp - 4.0 / 3.0 * mu;
    const double ratio1 = phi * k0 / in.fluidBefore.modulus;
    // Gassmann's equation solved for Kdry from K1, K0, phi and the in-situ fluid modulus. A zero
    // denominator yields infinity or NaN, and the isfinite test below catches it.
    const double dryDenominator = ratio1 + k1 / k0 - 1.0 - phi;
    const double dry = (k1 * (ratio1 + 1.0 - phi) - k0) / dryDenominator;
    // NaN fails the test dry < 0, so only isfinite refuses it. Infinite and negative results share
    // the negative-dry kind.
    if (!std::isfinite(dry) || dry < 0) return Refuse(Kind::DryModulusNegative, dry);
    if (dry > k0) return Refuse(Kind::DryModulusAboveMineral, dry);
    const double k2 = SaturatedModulus(dry, k0, phi, in.fluidAfter.modulus);
    if (!(k2 > 0) || !std::isfinite(k2)) return Refuse(Kind::SaturatedModulus, k2);
    // Only the pore fluid changes, so the density shifts by phi times the difference in fluid
    // density: 2.3 + 0.25 * (0.1 - 1.0) = 2.075 g/cc.
    const double rho2 = in.density + phi * (in.fluidAfter.density - in.fluidBefore.density);
    if (!(rho2 > 0)) return Refuse(Kind::ResultDensity, rho2);
    const double pModulus = k2 + 4.0 / 3.0 * mu;
    if (!(pModulus > 0)) return Refuse(Kind::ResultVp, pModulus);
    // Outputs are written only after every check passes, so a refused call leaves out untouched.
    out.vp = std::sqrt(pModulus / rho2) * 1000.0;
    out.vs = std::sqrt(mu / rho2) * 1000.0;
    out.density = rho2;
    out.dryModulus = dry;
    out.mineralModulus = k0;
    // The in-situ saturated modulus computed above is reported as the before value.
    out.saturatedModulusBefore = k1;
    out.saturatedModulusAfter = k2;
    out.shearModulus = mu;
    return {};
}

double SaturatedModulus(double dryModulus, double mineralModulus, double porosity, double fluidModulus) {
    // Worked example: Kdry 10, K0 36.6, phi 0.25 and Kfl 2.5 give soft 0.727 and a denominator of
    // about 0.113, so Ksat is about 14.7 GPa.
    const double k0 = mineralModulus, soft = 1.0 - dryModulus / k0;
    return dryModulus + soft * soft / (porosity / fluidModulus + (1.0 - porosity) / k0 - dryModulus / (k0 * k0));
}

GassmannResult Gassmann(const GassmannInput& input) {
    GassmannResult result;
    if (const GassmannRefusal refusal = TryGassmann(input, result)) {
        std::string message = DescribeRefusal(refusal);
        // Every refused kind has a non-empty description, so the first character exists. The cast
        // to unsigned char keeps toupper defined for bytes above 127.
        message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
        throw Error(message);
    }
    return result;
}

} // namespace brimel
