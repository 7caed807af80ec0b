/*
 * Computes linear approximations of the P-P reflection coefficient between two elastic layers.
 * ContrastsOf derives the layer means and the relative contrasts that both the Aki-Richards and
 * the Shuey forms use, and throws when any mean is zero. ApproximateRpp turns degrees into radians
 * and picks the formula. ApproximationCurve samples it at each whole degree from 0 to kAngleCount
 * − 1. The key and title functions map each Approximation to fixed strings and back.
 */
#include "core/rock/approximations.h"

#include <cmath>

#include "core/base/error.h"

namespace brimel {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Contrasts {
    double meanVp, meanVs, meanDen;
    double vpRatio, vsRatio, denRatio; // ΔX / X̄
};

// For example, VpUpper 2000 and VpLower 2400 give meanVp 2200 and vpRatio 400 / 2200 ≈ 0.182.
Contrasts ContrastsOf(const ElasticPair& m, const char* what) {
    Contrasts c{};
    c.meanVp = (m.VpUpper + m.VpLower) / 2;
    c.meanVs = (m.VsUpper + m.VsLower) / 2;
    c.meanDen = (m.DenUpper + m.DenLower) / 2;
    // When several means are zero, the error names the first one checked, in the order Vp, Vs,
    // density.
    const char* zeroMean = c.meanVp == 0 ? "Vp" : c.meanVs == 0 ? "Vs" : c.meanDen == 0 ? "density" : nullptr;
    if (zeroMean)
        throw Error(std::string(what) + ": division by zero (the mean " + zeroMean + " of the two layers is 0)");
    c.vpRatio = (m.VpLower - m.VpUpper) / c.meanVp;
    c.vsRatio = (m.VsLower - m.VsUpper) / c.meanVs;
    c.denRatio = (m.DenLower - m.DenUpper) / c.meanDen;
    return c;
}

std::optional<double> AkiRichards(double theta1, const ElasticPair& m) {
    // The upper Vp gets its own check because p divides by it. An upper Vp of 0 with a nonzero
    // lower Vp passes the mean check.
    if (m.VpUpper == 0) throw Error("Aki-Richards: division by zero (the upper Vp is 0)");
    const Contrasts c = ContrastsOf(m, "Aki-Richards");
    // p is the ray parameter from Snell's law, and sinTheta2 is the sine of the transmitted angle.
    const double p = std::sin(theta1) / m.VpUpper;
    const double sinTheta2 = p * m.VpLower;
    // The negated test also sends a NaN to nullopt. For example, sinθ1 = 0.5 with Vp 2000 over
    // 4400 gives sinTheta2 = 1.1, which returns no value.
    if (!(std::fabs(sinTheta2) <= 1)) return std::nullopt; // past the critical angle
    // The formula uses the average of the incidence and transmission angles.
    const double theta = (theta1 + std::asin(sinTheta2)) / 2;
    const double cosTheta = std::cos(theta);
    const double vsTerm = 4 * p * p * c.meanVs * c.meanVs;
    return 0.5 * (1 - vsTerm) * c.denRatio + c.vpRatio / (2 * cosTheta * cosTheta) - vsTerm * c.vsRatio;
}

} // namespace

const std::array<Approximation, kApproximationCount>& AllApproximations() {
    // The entries follow the enum values 0, 1, 2, which ApproximationOverlays uses as array
    // indices.
    static const std::array<Approximation, kApproximationCount> all = {
        Approximation::AkiRichards, Approximation::ShueyTwoTerm, Approximation::ShueyThreeTerm};
    return all;
}

const char* ApproximationKey(Approximation kind) {
    switch (kind) {
    case Approximation::AkiRichards: return "aki-richards";
    case Approximation::ShueyTwoTerm: return "shuey2";
    case Approximation::ShueyThreeTerm: return "shuey3";
    }
    // Reached only for a value outside the enum, which gives an empty key.
    return "";
}

// A linear search over the three keys; an unknown key returns nullopt.
std::optional<Approximation> ApproximationFromKey(const std::string& key) {
    for (Approximation kind : AllApproximations())
        if (key == ApproximationKey(kind)) return kind;
    return std::nullopt;
}

const char* ApproximationTitle(Approximation kind) {
    switch (kind) {
    case Approximation::AkiRichards: return "Aki-Richards";
    case Approximation::ShueyTwoTerm: return "Shuey two-term";
    case Approximation::ShueyThreeTerm: return "Shuey three-term";
    }
    return "";
}

ShueyTerms ShueyTermsOf(const ElasticPair& layers) {
    const Contrasts c = ContrastsOf(layers, "Shuey");
    const double vsOverVp = c.meanVs / c.meanVp;
    ShueyTerms terms;
    terms.A = 0.5 * (c.vpRatio + c.denRatio);
    // The gradient uses the square of the mean Vs over the mean Vp.
    terms.B = 0.5 * c.vpRatio - 2 * vsOverVp * vsOverVp * (c.denRatio + 2 * c.vsRatio);
    terms.C = 0.5 * c.vpRatio;
    return terms;
}

std::optional<double> ApproximateRpp(Approximation kind, double degrees, const ElasticPair& layers) {
    const double theta1 = degrees * kPi / 180.0;
    if (kind == Approximation::AkiRichards) return AkiRichards(theta1, layers);
    const ShueyTerms t = ShueyTermsOf(layers);
    const double sinSquared = std::sin(theta1) * std::sin(theta1);
    const double twoTerm = t.A + t.B * sinSquared;
    // The two-term result returns before tan is computed. The three-term form adds C(tan²θ −
    // sin²θ).
    if (kind == Approximation::ShueyTwoTerm) return twoTerm;
    const double tanSquared = std::tan(theta1) * std::tan(theta1);
    return twoTerm + t.C * (tanSquared - sinSquared);
}

OptionalCurve ApproximationCurve(Approximation kind, const ElasticPair& layers) {
    OptionalCurve curve;
    // The angles are whole degrees from 0 to kAngleCount − 1, each converted by ApproximateRpp.
    for (int angle = 0; angle < kAngleCount; ++angle) curve[angle] = ApproximateRpp(kind, angle, layers);
    return curve;
}

} // namespace brimel
