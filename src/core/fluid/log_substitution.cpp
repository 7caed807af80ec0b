/*
 * Runs Gassmann substitution on each sample of the logs. Problems that refuse the whole call are
 * thrown up front. Then each sample inside the interval gets its mineral and porosity from
 * SampleRock, is substituted with TryGassmann, and lands in exactly one count. Samples outside the
 * interval keep their input values, while missing or refused samples inside it are written as
 * kMissingSample. Only the first refusal's depth and reason are kept.
 */
#include "core/fluid/log_substitution.h"

#include <cctype>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/layer_samples.h"
#include "core/fluid/gassmann.h"
#include "core/fluid/sample_rock.h"

namespace brimel {

namespace {

// The comparison with the missing sample is exact, so a value that is merely close to it counts as
// present.
bool IsMissing(double value) {
    return value == kMissingSample;
}

std::string N(double value) {
    return FormatGeneral(value, 6);
}

void CheckLength(const std::vector<double>& curve, size_t size, const char* name) {
    if (curve.size() != size)
        throw Error(std::string("The ") + name + " curve has " + std::to_string(curve.size()) + " samples for " +
                    std::to_string(size) + " depths");
}

// The top must be strictly above the base in value terms. Only the curves the chosen sources read
// are length-checked, so an empty clay curve passes with fraction minerals.
void CheckSettings(const LogCurves& c, const LogSubstitutionSettings& s) {
    if (!(s.top < s.base)) throw Error("The interval top " + N(s.top) + " is not above its base " + N(s.base));
    const size_t n = c.depth.size();
    CheckLength(c.vp, n, "Vp");
    CheckLength(c.vs, n, "Vs");
    CheckLength(c.density, n, "density");
    if (s.porositySource == PorositySource::Curve) CheckLength(c.porosity, n, "porosity");
    if (s.mineralSource == MineralSource::ClayCurve) CheckLength(c.clay, n, "clay");
    if (s.porositySource == PorositySource::Constant) RequirePorosityInRange(s.porosity);
}

} // namespace

LogSubstitution SubstituteLog(const LogCurves& curves, const LogSubstitutionSettings& settings) {
    const LogCurves& c = curves;
    const LogSubstitutionSettings& s = settings;
    CheckSettings(c, s);
    LogSubstitution out;
    if (s.porositySource == PorositySource::Curve) {
        // Only a porosity curve is scaled. For other sources both flags stay false and SampleRock
        // uses a scale of 1.
        out.porosityScaleFromUnit = IsPercentUnit(s.porosityUnit);
        out.porosityInPercent = PorosityInPercent(c, s);
    }
    // Built before the loop, so errors in the mineral table, the fractions or the density span
    // throw for the whole call, not per sample.
    const SampleRock rock(c, s, out.porosityInPercent);
    const size_t n = c.depth.size();
    const SampleRange layer = LayerSamples(c.depth, s.top, s.base);
    out.samples = static_cast<int>(n);
    // The output starts as a copy of the input, so samples skipped outside the interval keep their
    // original values.
    out.vp = c.vp;
    out.vs = c.vs;
    out.density = c.density;
    const auto setMissing = [&](size_t i) { out.vp[i] = out.vs[i] = out.density[i] = kMissingSample; };
    const auto refuse = [&](size_t i, std::string reason) {
        setMissing(i);
        ++out.refused;
        // Only the first refusal is recorded; later ones just raise the count.
        if (!out.firstProblem) out.firstProblem = SampleProblem{c.depth[i], std::move(reason)};
    };
    // Reused across samples: the fluids are fixed, find fills the porosity, and the remaining
    // inputs are set per sample.
    GassmannInput in;
    in.fluidBefore = s.fluidBefore;
    in.fluidAfter = s.fluidAfter;
    GassmannResult result;
    for (size_t i = 0; i < n; ++i) {
        const bool inputMissing = IsMissing(c.vp[i]) || IsMissing(c.vs[i]) || IsMissing(c.density[i]);
        // A sample outside the interval, or at a missing depth, is left as it is. It counts as
        // missing when Vp, Vs or density is missing, and as unchanged otherwise.
        if (!layer.contains(i) || IsMissing(c.depth[i])) {
            ++(inputMissing ? out.missing : out.unchanged);
            continue;
        }
        MineralMix mineral;
        std::string reason;
        // False from find means a curve it needs is missing. find is not consulted at all when Vp,
        // Vs or density is already missing.
        if (inputMissing || !rock.find(i, mineral, in.porosity, reason)) {
            setMissing(i);
            ++out.missing;
            continue;
        }
        // find returned true but set a reason: the clay fraction or the density span is refused
        // without calling Gassmann.
        if (!reason.empty()) {
            refuse(i, std::move(reason));
            continue;
        }
        in.vp = c.vp[i];
        in.vs = c.vs[i];
        in.density = c.density[i];
        in.mineralModulus = mineral.modulus;
        if (const GassmannRefusal refusal = TryGassmann(in, result)) {
            refuse(i, DescribeRefusal(refusal));
            continue;
        }
        out.vp[i] = result.vp;
        out.vs[i] = result.vs;
        out.density[i] = result.density;
        ++out.substituted;
    }
    return out;
}

std::string DescribeProblem(const SampleProblem& problem) {
    return "at depth " + FormatGeneral(problem.depth, 8) + ": " + problem.reason;
}

bool IsPercentUnit(const std::string& unit) {
    std::string key;
    // Blanks and tabs are dropped and letters upper-cased, so " p.u. " becomes "P.U.".
    for (const char c : unit)
        if (c != ' ' && c != '\t') key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key == "%" || key == "PU" || key == "P.U." || key == "PERCENT";
}

std::string DescribePorosityScale(const LogSubstitution& result, const LogSubstitutionSettings& settings) {
    if (settings.porositySource != PorositySource::Curve) return {};
    const std::string scale = result.porosityInPercent ? "percent" : "fraction";
    // When the unit decided, the message names it. Otherwise the majority of samples decided the
    // scale.
    if (result.porosityScaleFromUnit) return "porosity read as percent (its unit \"" + settings.porosityUnit + "\")";
    return "porosity read as " + scale +
           (result.porosityInPercent ? " (most samples over 1)" : " (most samples at most 1)");
}

} // namespace brimel
