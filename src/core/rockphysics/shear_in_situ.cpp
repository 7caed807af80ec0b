#include "core/rockphysics/shear_in_situ.h"

#include <cmath>

#include "core/base/format.h"
#include "core/fluid/gassmann.h"

namespace brimel {

namespace {

bool LineVs(const LithologyFractions& fractions, double vp, double& vs, std::string& reason) {
    Lithology failed = Lithology::Sandstone;
    if (MixedGreenbergCastagnaVs(fractions, vp, vs, failed)) return true;
    reason = "the Vp " + FormatGeneral(vp, 6) + " m/s gives a " + LithologyName(failed) + " Vs of " +
             FormatGeneral(vs, 6) + " m/s, not above 0";
    return false;
}

} // namespace

bool InSituShear(const InSituSample& sample, const LithologyFractions& fractions, double& vs, std::string& reason) {
    if (!LineVs(fractions, sample.vp, vs, reason)) return false;
    if (sample.porosity == 0) return true; // no pore fluid: the rock is its brine rock
    GassmannInput in;
    in.vp = sample.vp;
    in.density = sample.density;
    in.porosity = sample.porosity;
    in.mineralModulus = sample.mineralModulus;
    in.fluidBefore = sample.fluid;
    in.fluidAfter = sample.brine;
    GassmannResult brineRock;
    for (int round = 0; round < kInSituRounds; ++round) {
        in.vs = vs;
        if (const GassmannRefusal refusal = TryGassmann(in, brineRock)) {
            reason = DescribeRefusal(refusal);
            return false;
        }
        double brineVs = 0;
        if (!LineVs(fractions, brineRock.vp, brineVs, reason)) return false;
        const double next = std::sqrt(brineRock.density * brineVs * brineVs / sample.density);
        const bool settled = std::fabs(next - vs) < kInSituTolerance * next;
        vs = next;
        if (settled) return true;
    }
    reason = "Vs did not converge in " + std::to_string(kInSituRounds) + " rounds";
    return false;
}

} // namespace brimel
