/*
 * Supplies the mineral and porosity of one sample at a time. The constructor validates the mineral
 * settings once and fixes either a constant mix or the quartz and clay rows. For each sample, find
 * reports missing (false), refused (true with a reason) or usable (true, no reason). It does not
 * range-check the porosity.
 */
#include "core/fluid/sample_rock.h"

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/layer_samples.h"

namespace brimel {

namespace {

bool IsMissing(double value) {
    return value == kMissingSample;
}

std::string N(double value) {
    return FormatGeneral(value, 6);
}

} // namespace

// Percent when the curve's unit says so; without such a unit, when most of
// its samples inside the interval are over 1: a few stray samples of a
// fraction curve are refused one by one, not read as percent.
bool PorosityInPercent(const LogCurves& curves, const LogSubstitutionSettings& settings) {
    const LogCurves& c = curves;
    const LogSubstitutionSettings& s = settings;
    if (s.porositySource != PorositySource::Curve) return false;
    if (IsPercentUnit(s.porosityUnit)) return true;
    std::size_t present = 0, overOne = 0;
    const SampleRange layer = LayerSamples(c.depth, s.top, s.base);
    for (std::size_t i = 0; i < c.depth.size(); ++i) {
        if (!layer.contains(i) || IsMissing(c.depth[i]) || IsMissing(c.porosity[i])) continue;
        ++present;
        if (c.porosity[i] > 1) ++overOne;
    }
    // This is a strict majority: 3 of 6 present samples over 1 is not enough. With no present
    // samples the curve reads as fraction.
    return 2 * overOne > present;
}

SampleRock::SampleRock(const LogCurves& curves, const LogSubstitutionSettings& settings, bool percent)
    : c_(curves), s_(settings), porosityScale_(percent ? 0.01 : 1.0) {
    if (s_.mineralSource == MineralSource::Fractions) {
        fixed_ = VoigtReussHill(s_.minerals, s_.fractions);
    } else {
        CheckMinerals(s_.minerals);
        // Both rows must exist under these exact names, or MineralNamed throws.
        quartz_ = MineralNamed(s_.minerals, "quartz");
        clay_ = MineralNamed(s_.minerals, "clay");
    }
    // Only a fixed mix can be checked here. With a clay curve the density varies by sample, so
    // find checks the span per sample.
    if (s_.porositySource == PorositySource::FromDensity && s_.mineralSource == MineralSource::Fractions &&
        fixed_.density == s_.fluidBefore.density)
        throw Error("The mineral density " + N(fixed_.density) +
                    " g/cc equals the in-situ fluid's: no porosity from density");
}

bool SampleRock::find(size_t i, MineralMix& mineral, double& porosity, std::string& reason) const {
    if (s_.mineralSource == MineralSource::Fractions) {
        mineral = fixed_;
    } else {
        const double clay = c_.clay[i];
        if (IsMissing(clay)) return false;
        // The negated test also refuses NaN. A refusal returns true with reason set and leaves
        // porosity unset.
        if (!(clay >= 0 && clay <= 1)) {
            reason = "the clay fraction " + N(clay) + " is outside [0, 1]";
            return true;
        }
        mineral = ClayQuartzMix(quartz_, clay_, clay);
    }
    switch (s_.porositySource) {
    case PorositySource::Constant: porosity = s_.porosity; break;
    case PorositySource::Curve:
        if (IsMissing(c_.porosity[i])) return false;
        porosity = c_.porosity[i] * porosityScale_;
        break;
    case PorositySource::FromDensity: {
        const double span = mineral.density - s_.fluidBefore.density;
        if (span == 0) {
            reason = "the mineral density equals the in-situ fluid's";
            return true;
        }
        // Mineral 2.65, in-situ fluid 1.0 and log density 2.3 give (2.65 - 2.3) / 1.65 = 0.212. A
        // missing density is screened by the caller before find.
        porosity = (mineral.density - c_.density[i]) / span;
        break;
    }
    }
    return true;
}

} // namespace brimel
