/*
 * Sweeps the target brine saturation of one layer of an interface. For each Sw it reports the
 * layer's substituted Vp, Vs and density, and the interface's intercept, gradient and Rpp at one
 * angle. The in-situ rock is checked once first. Then Wood's law and the patchy law each get their
 * own curve of evenly spaced Sw values. PointAt builds each point from a fresh copy of the in-situ
 * pair. A refusal at one Sw leaves that point's values empty instead of stopping the sweep.
 */
#include "core/rockphysics/saturation_sweep.h"

#include <cctype>
#include <string>

#include "core/base/error.h"
#include "core/fluid/gassmann.h"

namespace brimel {

namespace {

SweepPoint PointAt(const SweepInput& in, const Mixing& mixing, double sw) {
    SweepPoint point;
    point.sw = sw;
    GassmannInput g;
    ElasticPair pair = in.inSitu;
    // These references pick the substituted layer inside the copy. Writing the Gassmann result
    // back through them leaves the other layer at its in-situ values for the reflectivity calls.
    double& vp = in.substituteUpper ? pair.VpUpper : pair.VpLower;
    double& vs = in.substituteUpper ? pair.VsUpper : pair.VsLower;
    double& density = in.substituteUpper ? pair.DenUpper : pair.DenLower;
    g.vp = vp;
    g.vs = vs;
    g.density = density;
    g.porosity = in.porosity;
    g.mineralModulus = in.mineralModulus;
    g.fluidBefore = in.fluidBefore;
    g.fluidAfter = MixFluids(in.brine, in.hydrocarbon, sw, mixing, "target Sw");
    GassmannResult result;
    // A refusal from TryGassmann tests true; on refusal the point keeps only its Sw.
    if (TryGassmann(g, result)) return point;
    vp = result.vp;
    vs = result.vs;
    density = result.density;
    point.vp = vp;
    point.vs = vs;
    point.density = density;
    try {
        double intercept = 0, gradient = 0;
        InterceptGradient(pair, intercept, gradient);
        point.intercept = intercept;
        point.gradient = gradient;
    } catch (const Error&) {
        // a layer mean of zero: no intercept or gradient at this Sw
    }
    try {
        point.rpp = ZoeppritzRpp(in.angle, pair);
    } catch (const Error&) {
        // past the critical angle at this Sw
    }
    return point;
}

// A refusal of the in-situ rock is the same at every Sw: say it once.
void CheckInSitu(const SweepInput& in) {
    GassmannInput g;
    g.vp = in.substituteUpper ? in.inSitu.VpUpper : in.inSitu.VpLower;
    g.vs = in.substituteUpper ? in.inSitu.VsUpper : in.inSitu.VsLower;
    g.density = in.substituteUpper ? in.inSitu.DenUpper : in.inSitu.DenLower;
    g.porosity = in.porosity;
    g.mineralModulus = in.mineralModulus;
    g.fluidBefore = in.fluidBefore;
    // Substituting the in-situ fluid for itself means any refusal comes from the in-situ rock,
    // porosity or mineral modulus, never from a target Sw.
    g.fluidAfter = in.fluidBefore;
    GassmannResult result;
    if (const GassmannRefusal refusal = TryGassmann(g, result)) {
        std::string message = DescribeRefusal(refusal);
        // Capitalizes the refusal's first letter so the Error message reads as a sentence.
        message[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(message[0])));
        throw Error(message);
    }
}

} // namespace

SaturationSweep SweepSaturation(const SweepInput& input) {
    const SweepInput& in = input;
    if (in.steps < 2) throw Error("The sweep needs at least 2 steps, not " + std::to_string(in.steps));
    if (in.angle < 0 || in.angle >= kAngleCount)
        throw Error("The sweep angle " + std::to_string(in.angle) + " is outside 0..45");
    CheckInSitu(in);
    SaturationSweep sweep;
    const std::array<Mixing, 2> laws{Mixing{MixingLaw::Wood, kDefaultBrieExponent},
                                     Mixing{MixingLaw::Patchy, kDefaultBrieExponent}};
    for (size_t l = 0; l < laws.size(); ++l) {
        SweepCurve& curve = sweep.curves[l];
        curve.law = laws[l].law;
        curve.points.reserve(static_cast<size_t>(in.steps));
        for (int i = 0; i < in.steps; ++i) {
            // Integer i over steps - 1, in double: steps 21 gives 0, 0.05, ..., 1, with both ends
            // exact.
            const double sw = static_cast<double>(i) / (in.steps - 1);
            curve.points.push_back(PointAt(in, laws[l], sw));
        }
    }
    return sweep;
}

} // namespace brimel
