/*
 * Predicts Vs at each depth in the interval after checking the curves and settings that the chosen
 * method reads. PredictShear first derives a shale-fraction curve from gamma ray when asked, then
 * builds one Predictor; for the in-situ iteration, that Predictor also builds a SampleRock over
 * copies of the rock curves. Each sample in the interval lands in exactly one count: missing when
 * predict returns false, refused when it returns true with a reason, and predicted otherwise. Only
 * the first refusal is kept. RmsDifference compares two curves over the samples both have.
 */
#include "core/rockphysics/shear_prediction.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/fluid/sample_rock.h"
#include "core/rockphysics/shear_in_situ.h"

namespace brimel {

namespace {

std::string N(double value) {
    return FormatGeneral(value, 6);
}

bool UsesLithology(ShearMethod method) {
    return method == ShearMethod::GreenbergCastagna || method == ShearMethod::GreenbergCastagnaInSitu;
}

// Checks only what the method and source read; the gamma-ray curve's length is left to
// ShaleFromGammaRay.
void CheckSettings(const ShearCurves& c, const ShearSettings& s) {
    CheckInterval(s.interval);
    const size_t n = c.depth.size();
    CheckCurveLength("Vp", c.vp.size(), n);
    if (UsesLithology(s.method)) {
        if (s.lithologySource == LithologySource::Fractions) CheckFractions(s.fractions);
        if (s.lithologySource == LithologySource::ShaleCurve) CheckCurveLength("shale", c.shale.size(), n);
    }
    if (s.method == ShearMethod::Line && !(std::isfinite(s.line.a) && std::isfinite(s.line.b)))
        throw Error("The line's a " + N(s.line.a) + " and b " + N(s.line.b) + " must be numbers");
    if (s.method == ShearMethod::GreenbergCastagnaInSitu) {
        CheckCurveLength("density", c.density.size(), n);
        if (s.rock.porositySource == PorositySource::Curve) CheckCurveLength("porosity", c.porosity.size(), n);
        if (s.rock.mineralSource == MineralSource::ClayCurve) CheckCurveLength("clay", c.clay.size(), n);
        if (s.rock.porositySource == PorositySource::Constant && !(s.rock.porosity >= 0 && s.rock.porosity < 1))
            throw Error("The porosity " + N(s.rock.porosity) + " is outside [0, 1)");
    }
    // At least one sample must both lie in the interval and have a Vp, or the whole call is
    // refused.
    for (size_t i = 0; i < n; ++i)
        if (InInterval(c.depth[i], s.interval) && !IsMissingSample(c.vp[i])) return;
    throw Error("No Vp sample in the interval");
}

// What one sample needs besides its Vp, and how it is refused.
class Predictor {
public:
    // shale points either into curves or into the result's ShaleFraction, so it must outlive the
    // predictor. rock_ stays null unless the method is the in-situ iteration.
    Predictor(const ShearCurves& curves, const ShearSettings& settings, const std::vector<double>* shale)
        : c_(curves), s_(settings), shale_(shale) {
        if (s_.method != ShearMethod::GreenbergCastagnaInSitu) return;
        rockCurves_.depth = c_.depth;
        rockCurves_.density = c_.density;
        rockCurves_.porosity = c_.porosity;
        rockCurves_.clay = c_.clay;
        rockSettings_ = s_.rock;
        // The shear interval takes the place of the rock settings' own top and base.
        rockSettings_.top = s_.interval.top;
        rockSettings_.base = s_.interval.base;
        rock_ = std::make_unique<SampleRock>(rockCurves_, rockSettings_, PorosityInPercent(rockCurves_, rockSettings_));
    }

    // False when an input is missing; `reason` set when the sample is refused.
    bool predict(size_t i, double& vs, std::string& reason) const {
        const double vp = c_.vp[i];
        switch (s_.method) {
        case ShearMethod::Mudrock: return Checked(MudrockVs(vp), vp, "the mudrock line", vs, reason);
        case ShearMethod::Line: return Checked(s_.line.vs(vp), vp, "the line", vs, reason);
        case ShearMethod::GreenbergCastagna: {
            LithologyFractions fractions{};
            if (!lithology(i, fractions, reason)) return false;
            // A reason from lithology means a refused shale fraction, so the sample is refused
            // without computing Vs.
            if (!reason.empty()) return true;
            Lithology failed = Lithology::Sandstone;
            // On failure, vs holds the failing line's value; PredictShear never writes it, because
            // reason is set.
            if (!MixedGreenbergCastagnaVs(fractions, vp, vs, failed))
                reason = "the Vp " + N(vp) + " m/s gives a " + LithologyName(failed) + " Vs of " + N(vs) +
                         " m/s, not above 0";
            return true;
        }
        case ShearMethod::GreenbergCastagnaInSitu: return inSitu(i, vs, reason);
        }
        return false;
    }

private:
    // Always returns true: a Vs not above 0, or NaN, refuses the sample rather than marking it
    // missing.
    static bool Checked(double value, double vp, const char* line, double& vs, std::string& reason) {
        vs = value;
        if (!(value > 0))
            reason = "the Vp " + N(vp) + " m/s gives a Vs of " + N(value) + " m/s on " + line + ", not above 0";
        return true;
    }

    bool lithology(size_t i, LithologyFractions& fractions, std::string& reason) const {
        if (s_.lithologySource == LithologySource::Fractions) {
            fractions = s_.fractions;
            return true;
        }
        // Reads the given shale curve or the gamma-ray fraction, whichever PredictShear pointed
        // shale_ at.
        const double shale = (*shale_)[i];
        if (IsMissingSample(shale)) return false;
        if (!(shale >= 0 && shale <= 1)) {
            reason = "the shale fraction " + N(shale) + " is outside [0, 1]";
            return true;
        }
        // Sandstone takes the rest: a shale fraction of 0.3 gives {0.7, 0, 0, 0.3}.
        fractions = {1 - shale, 0, 0, shale};
        return true;
    }

    bool inSitu(size_t i, double& vs, std::string& reason) const {
        InSituSample sample;
        // Density is tested first, so a missing density counts as missing even where the shale
        // fraction would be refused.
        if (IsMissingSample(c_.density[i])) return false;
        LithologyFractions fractions{};
        if (!lithology(i, fractions, reason)) return false;
        if (!reason.empty()) return true;
        MineralMix mineral;
        // find is read under the same convention as lithology: false for a missing input, a reason
        // for a refusal.
        if (!rock_->find(i, mineral, sample.porosity, reason)) return false;
        if (!reason.empty()) return true;
        sample.vp = c_.vp[i];
        sample.density = c_.density[i];
        sample.mineralModulus = mineral.modulus;
        sample.fluid = s_.rock.fluidBefore;
        sample.brine = s_.rock.fluidAfter;
        // The result is not tested: a failed iteration leaves its reason set, so the sample counts
        // as refused.
        InSituShear(sample, fractions, vs, reason);
        return true;
    }

    const ShearCurves& c_;
    const ShearSettings& s_;
    const std::vector<double>* shale_;
    LogCurves rockCurves_;
    LogSubstitutionSettings rockSettings_;
    std::unique_ptr<SampleRock> rock_;
};

} // namespace

ShearPrediction PredictShear(const ShearCurves& curves, const ShearSettings& settings) {
    const ShearCurves& c = curves;
    const ShearSettings& s = settings;
    CheckSettings(c, s);
    ShearPrediction out;
    // The gamma-ray fraction is held in out, which lives past the loop, so this pointer stays
    // valid while predicting.
    const std::vector<double>* shale = &c.shale;
    if (UsesLithology(s.method) && s.lithologySource == LithologySource::GammaRay) {
        out.shale = ShaleFromGammaRay(c.depth, c.gammaRay, s.interval, s.gammaRay);
        shale = &out.shale->fraction;
    }
    const Predictor predictor(c, s, shale);
    const size_t n = c.depth.size();
    // Every sample starts as missing; only predicted samples are overwritten.
    out.vs.assign(n, kMissingSample);
    std::string reason;
    for (size_t i = 0; i < n; ++i) {
        if (!InInterval(c.depth[i], s.interval)) continue;
        ++out.samples;
        double vs = 0;
        // Cleared for each sample, or one refusal's reason would refuse every later sample.
        reason.clear();
        // A missing Vp is caught here, so predict never reads one.
        if (IsMissingSample(c.vp[i]) || !predictor.predict(i, vs, reason)) {
            ++out.missing;
        } else if (!reason.empty()) {
            ++out.refused;
            if (!out.firstProblem) out.firstProblem = SampleProblem{c.depth[i], reason};
        } else {
            out.vs[i] = vs;
            ++out.predicted;
        }
    }
    return out;
}

std::optional<double> RmsDifference(const std::vector<double>& a, const std::vector<double>& b) {
    CheckCurveLength("compared", b.size(), a.size());
    double sum = 0;
    int count = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // Pairs where either side is missing are skipped: a = {1, 3, M} and b = {2, 5, 4} give
        // squares 1 and 4 over 2 pairs, so the result is sqrt(2.5) ≈ 1.58.
        if (IsMissingSample(a[i]) || IsMissingSample(b[i])) continue;
        const double d = a[i] - b[i];
        sum += d * d;
        ++count;
    }
    if (count == 0) return std::nullopt;
    return std::sqrt(sum / count);
}

} // namespace brimel
