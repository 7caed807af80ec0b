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

// One round: the sample at `vs` substituted to brine, the brine line's Vs of
// that brine Vp, and the in-situ Vs of the same shear modulus.
class Round {
public:
    Round(const InSituSample& sample, const LithologyFractions& fractions) : sample_(sample), fractions_(fractions) {
        in_.vp = sample.vp;
        in_.density = sample.density;
        in_.porosity = sample.porosity;
        in_.mineralModulus = sample.mineralModulus;
        in_.fluidBefore = sample.fluid;
        in_.fluidAfter = sample.brine;
    }

    bool operator()(double vs, double& next, std::string& reason) {
        in_.vs = vs;
        if (const GassmannRefusal refusal = TryGassmann(in_, brineRock_)) {
            reason = DescribeRefusal(refusal);
            return false;
        }
        double brineVs = 0;
        if (!LineVs(fractions_, brineRock_.vp, brineVs, reason)) return false;
        next = std::sqrt(brineRock_.density * brineVs * brineVs / sample_.density);
        return true;
    }

private:
    const InSituSample& sample_;
    const LithologyFractions& fractions_;
    GassmannInput in_;
    GassmannResult brineRock_;
};

} // namespace

// The rounds seek the fixed point Vs = round(Vs). Each new Vs is the secant
// estimate of that point from the last two rounds (the plain next Vs when the
// secant has no answer, or its round is refused): the same fixed point and the
// same test of a round's change, in about half the rounds.
bool InSituShear(const InSituSample& sample, const LithologyFractions& fractions, double& vs, std::string& reason) {
    double x = 0;
    if (!LineVs(fractions, sample.vp, x, reason)) return false;
    if (sample.porosity == 0) { // no pore fluid: the rock is its brine rock
        vs = x;
        return true;
    }
    Round round(sample, fractions);
    double next = 0;
    if (!round(x, next, reason)) return false;
    double previousX = 0, previousChange = 0;
    bool havePrevious = false;
    for (int rounds = 1;; ++rounds) {
        const double change = next - x;
        if (std::fabs(change) < kInSituTolerance * next) {
            vs = next;
            return true;
        }
        if (rounds == kInSituRounds) break;
        double guess = next;
        if (havePrevious && change != previousChange) {
            const double secant = x - change * (x - previousX) / (change - previousChange);
            if (std::isfinite(secant) && secant > 0) guess = secant;
        }
        previousX = x;
        previousChange = change;
        havePrevious = true;
        double guessNext = 0;
        if (!round(guess, guessNext, reason)) {
            if (guess == next || !round(next, guessNext, reason)) return false;
            guess = next;
        }
        x = guess;
        next = guessNext;
    }
    reason = "Vs did not converge in " + std::to_string(kInSituRounds) + " rounds";
    return false;
}

} // namespace brimel
