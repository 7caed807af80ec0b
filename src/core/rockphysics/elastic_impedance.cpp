/*
 * Computes normalised elastic impedance curves from Vp, Vs and density logs over a depth interval.
 * DefaultNormalisation derives Vp0, Vs0, rho0 and K from the interval's usable samples.
 * EeiExponents or EiExponents turn an angle and K into the three exponents. ComputeImpedance
 * checks the logs and the normalisation, then raises each sample's ratios to those exponents. The
 * name and description helpers build curve labels from the same angle and normalisation.
 */
#include "core/rockphysics/elastic_impedance.h"

#include <cmath>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

// Converts degrees to radians: chi and theta arrive in degrees, while std::cos, std::sin and
// std::tan take radians.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

std::string N(double value) {
    return FormatGeneral(value, 6);
}

void CheckLogs(const ElasticLogs& logs, const DepthInterval& interval) {
    CheckInterval(interval);
    const size_t n = logs.depth.size();
    CheckCurveLength("Vp", logs.vp.size(), n);
    CheckCurveLength("Vs", logs.vs.size(), n);
    CheckCurveLength("density", logs.density.size(), n);
}

// One missing input makes ComputeImpedance count the sample as missing rather than refused.
bool AllPresent(const ElasticLogs& l, size_t i) {
    return !IsMissingSample(l.vp[i]) && !IsMissingSample(l.vs[i]) && !IsMissingSample(l.density[i]);
}

// "the Vs 0 m/s is not above 0", or "" when all three are above 0.
std::string NotPositive(const ElasticLogs& l, size_t i) {
    // Vp, Vs and density are checked in that order, so a sample with two bad values reports only
    // the first; the form !(v > 0) also rejects NaN.
    if (!(l.vp[i] > 0)) return "the Vp " + N(l.vp[i]) + " m/s is not above 0";
    if (!(l.vs[i] > 0)) return "the Vs " + N(l.vs[i]) + " m/s is not above 0";
    if (!(l.density[i] > 0)) return "the density " + N(l.density[i]) + " g/cc is not above 0";
    return {};
}

std::string Describe(const char* what, double angle, const ImpedanceNormalisation& n) {
    return std::string(what) + " " + N(angle) + " deg) normalised by Vp0 " + N(n.vp0) + " m/s, Vs0 " + N(n.vs0) +
           " m/s, rho0 " + N(n.rho0) + " g/cc, K " + N(n.k);
}

std::string AngleName(const char* prefix, double angle) {
    // Rounds to the nearest degree before the sign test: -51.3 gives -51 and "EEI_M51", while -0.4
    // rounds to 0 and gives "EEI_0", without M.
    const long whole = std::lround(angle);
    return std::string(prefix) + (whole < 0 ? "M" : "") + std::to_string(std::labs(whole));
}

} // namespace

ImpedanceNormalisation DefaultNormalisation(const ElasticLogs& logs, const DepthInterval& interval) {
    CheckLogs(logs, interval);
    double vp = 0, vs = 0, rho = 0, k = 0;
    int count = 0;
    for (size_t i = 0; i < logs.depth.size(); ++i) {
        // Samples that ComputeImpedance would count as missing or refused are skipped here too, so
        // the means rest only on samples it can compute.
        if (!InInterval(logs.depth[i], interval) || !AllPresent(logs, i) || !NotPositive(logs, i).empty()) continue;
        vp += logs.vp[i];
        vs += logs.vs[i];
        rho += logs.density[i];
        // K averages each sample's squared ratio rather than squaring the mean ratio: ratios 0.5
        // and 0.6 give K = (0.25 + 0.36) / 2 = 0.305.
        const double ratio = logs.vs[i] / logs.vp[i];
        k += ratio * ratio;
        ++count;
    }
    if (count == 0) throw Error("No sample in the interval has Vp, Vs and density above 0");
    return {vp / count, vs / count, rho / count, k / count};
}

void CheckNormalisation(const ImpedanceNormalisation& n) {
    if (!(n.vp0 > 0)) throw Error("The normaliser Vp0 " + N(n.vp0) + " is not above 0");
    if (!(n.vs0 > 0)) throw Error("The normaliser Vs0 " + N(n.vs0) + " is not above 0");
    if (!(n.rho0 > 0)) throw Error("The normaliser rho0 " + N(n.rho0) + " is not above 0");
    // The negated comparisons make NaN fail every check.
    if (!(n.k > 0 && n.k < 1)) throw Error("K " + N(n.k) + " is outside (0, 1)");
}

ImpedanceExponents EeiExponents(double chi, double k) {
    if (!(chi >= -90 && chi <= 90)) throw Error("Chi " + N(chi) + " is outside [-90, 90] degrees");
    const double c = std::cos(chi * kDegree), s = std::sin(chi * kDegree);
    // At chi 0, c = 1 and s = 0 give exponents {1, 0, 1}, so EEI reduces to Vp0 rho0
    // (Vp/Vp0)(rho/rho0) = Vp rho.
    return {c + s, -8 * k * s, c - 4 * k * s};
}

ImpedanceExponents EiExponents(double theta, double k) {
    if (!(theta >= 0 && theta < 60)) throw Error("Theta " + N(theta) + " is outside [0, 60) degrees");
    const double t = std::tan(theta * kDegree), s = std::sin(theta * kDegree);
    return {1 + t * t, -8 * k * s * s, 1 - 4 * k * s * s};
}

ImpedanceCurve ComputeImpedance(const ElasticLogs& logs, const DepthInterval& interval,
                                const ImpedanceNormalisation& normalisation, const ImpedanceExponents& exponents) {
    CheckLogs(logs, interval);
    CheckNormalisation(normalisation);
    const ImpedanceNormalisation& n = normalisation;
    const ImpedanceExponents& e = exponents;
    ImpedanceCurve out;
    // Every sample starts as kMissingSample; only samples inside the interval that pass both
    // checks are overwritten.
    out.values.assign(logs.depth.size(), kMissingSample);
    for (size_t i = 0; i < logs.depth.size(); ++i) {
        if (!InInterval(logs.depth[i], interval)) continue;
        ++out.samples;
        if (!AllPresent(logs, i)) {
            ++out.missing;
            continue;
        }
        if (std::string reason = NotPositive(logs, i); !reason.empty()) {
            ++out.refused;
            // Only the depth and reason of the first refused sample are kept; later ones only
            // raise the count.
            if (!out.firstProblem) out.firstProblem = SampleProblem{logs.depth[i], std::move(reason)};
            continue;
        }
        out.values[i] = n.vp0 * n.rho0 * std::pow(logs.vp[i] / n.vp0, e.vp) * std::pow(logs.vs[i] / n.vs0, e.vs) *
                        std::pow(logs.density[i] / n.rho0, e.density);
        ++out.computed;
    }
    return out;
}

std::string EeiCurveName(double chi) {
    return AngleName("EEI_", chi);
}

std::string EiCurveName(double theta) {
    return AngleName("EI_", theta);
}

std::string EeiDescription(double chi, const ImpedanceNormalisation& normalisation) {
    return Describe("EEI(chi", chi, normalisation);
}

std::string EiDescription(double theta, const ImpedanceNormalisation& normalisation) {
    return Describe("EI(theta", theta, normalisation);
}

} // namespace brimel
