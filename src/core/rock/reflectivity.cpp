/*
 * Computes the exact Zoeppritz P-P reflection coefficient of two layers at a whole-degree angle,
 * the two-term intercept and gradient, the Rpp curve over the angle grid, and the P-wave critical
 * angle. Every failure throws Error with a message naming the angle and the cause; the batch code
 * rebuilds its messages by calling ZoeppritzRpp again, so changing the wording or the order of the
 * checks changes those messages too.
 */
#include "core/rock/reflectivity.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/base/error.h"
#include "core/rock/internal/angle_table.h"

namespace brimel {

namespace {

constexpr double kPi = 3.14159265358979323846;

double DegreesOf(double radians) {
    return radians * 180.0 / kPi;
}

// Independent of the process locale, which a GUI may have set to the user's.
std::string TwoDecimals(double value) {
    // The values formatted here are critical angles in degrees, at most 90, so they fit easily in
    // the buffer.
    char text[64];
    auto* const end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
    return std::string(text, end);
}

// The failures are kept out of line so that the hot path stays a straight
// run of arithmetic.
[[noreturn, gnu::noinline, gnu::cold]] void FailRpp(int angle, const std::string& reason) {
    throw Error("Rpp at " + std::to_string(angle) + " degrees: " + reason);
}

[[noreturn, gnu::noinline, gnu::cold]] void FailZeroVelocity(int angle, double a1, double b1, double a2) {
    // Called only when one of the four velocities is 0; the first zero in this order is named, so
    // the last case needs no test of its own.
    const char* which = a1 == 0 ? "upper Vp" : b1 == 0 ? "upper Vs" : a2 == 0 ? "lower Vp" : "lower Vs";
    FailRpp(angle, std::string("division by zero (the ") + which + " is 0)");
}

// A negative radicand means the ray with velocity `velocity` no longer
// transmits: the angle is past that ray's critical angle arcsin(a1 / velocity).
[[noreturn, gnu::noinline, gnu::cold]] void FailPastCritical(int angle, double a1, double velocity, const char* ray) {
    // A negative radicand means |a1|/|velocity| < sin(angle) ≤ 1, so the arcsin is defined; the
    // absolute values keep it defined for negative velocities too.
    const double critical = DegreesOf(std::asin(std::fabs(a1) / std::fabs(velocity)));
    FailRpp(angle,
            std::string("the angle is past the critical angle") + ray + " (" + TwoDecimals(critical) + " degrees)");
}

} // namespace

double ZoeppritzRpp(int angle, double VpUpper, double VsUpper, double DenUpper, double VpLower, double VsLower,
                    double DenLower) {
    const double a1 = VpUpper, b1 = VsUpper, r1 = DenUpper;
    const double a2 = VpLower, b2 = VsLower, r2 = DenLower;
    // Densities may be 0; only the velocities are divisors.
    if (a1 == 0 || b1 == 0 || a2 == 0 || b2 == 0) FailZeroVelocity(angle, a1, b1, a2);

    double s, cosI1;
    SineCosine(angle, s, cosI1);
    // The ray parameter p = sin(i1)/a1, shared by every ray through Snell's law.
    const double p = s / a1;
    const double a1Squared = a1 * a1;
    const double sSquared = s * s;

    // Each radicand is cos² of a transmitted or converted angle by Snell's law. For example, a1 =
    // 2000, a2 = 3000 at 45 degrees gives 1 - 2.25 * 0.5 = -0.125, so this fails with a critical
    // angle of arcsin(2000/3000) = 41.81 degrees. The checks run in a fixed order, and the first
    // ray past its critical angle is the one named.
    const double radicandI2 = 1 - (a2 * a2 / a1Squared) * sSquared;
    if (radicandI2 < 0) FailPastCritical(angle, a1, a2, "");
    const double radicandJ1 = 1 - (b1 * b1 / a1Squared) * sSquared;
    if (radicandJ1 < 0) FailPastCritical(angle, a1, b1, " of the upper S wave");
    const double radicandJ2 = 1 - (b2 * b2 / a1Squared) * sSquared;
    if (radicandJ2 < 0) FailPastCritical(angle, a1, b2, " of the lower S wave");
    const double cosI2 = std::sqrt(radicandI2);
    const double cosJ1 = std::sqrt(radicandJ1);
    const double cosJ2 = std::sqrt(radicandJ2);

    // From here on, RppLoop in the batch code repeats these operations in the same order; any
    // change to this arithmetic must be made there too, or the two stop giving the same bits.
    const double p2 = p * p;
    const double b1Squared = b1 * b1, b2Squared = b2 * b2;
    const double a = r2 * (1 - 2 * b2Squared * p2) - r1 * (1 - 2 * b1Squared * p2);
    const double b = r2 * (1 - 2 * b2Squared * p2) + 2 * r1 * b1Squared * p2;
    const double c = r1 * (1 - 2 * b1Squared * p2) + 2 * r2 * b2Squared * p2;
    const double d = 2 * (r2 * b2Squared - r1 * b1Squared);

    const double E = b * cosI1 / a1 + c * cosI2 / a2;
    const double F = b * cosJ1 / b1 + c * cosJ2 / b2;
    const double G = a - d * (cosI1 / a1) * (cosJ2 / b2);
    const double H = a - d * (cosI2 / a2) * (cosJ1 / b1);
    const double D = E * F + G * H * p2;
    // E*F + G*H*p² can cancel to exactly 0 for some layer values, even though no single divisor is
    // 0.
    if (D == 0) FailRpp(angle, "division by zero (the Zoeppritz denominator is 0)");

    const double rpp = ((b * cosI1 / a1 - c * cosI2 / a2) * F - (a + d * (cosI1 / a1) * (cosJ2 / b2)) * H * p2) / D;
    // NaN or infinity from overflowing or NaN inputs passes every earlier test, because
    // comparisons with NaN are false.
    if (!std::isfinite(rpp))
        FailRpp(angle, "the result is not a finite number (a layer value is too large or not a number)");
    return rpp;
}

double ZoeppritzRpp(int angle, const ElasticPair& layers) {
    const ElasticPair& m = layers;
    return ZoeppritzRpp(angle, m.VpUpper, m.VsUpper, m.DenUpper, m.VpLower, m.VsLower, m.DenLower);
}

void InterceptGradient(double VpUpper, double VsUpper, double DenUpper, double VpLower, double VsLower, double DenLower,
                       double& intercept, double& gradient) {
    const double meanVp = (VpUpper + VpLower) / 2, deltaVp = VpLower - VpUpper;
    const double meanVs = (VsUpper + VsLower) / 2, deltaVs = VsLower - VsUpper;
    const double meanDen = (DenUpper + DenLower) / 2, deltaDen = DenLower - DenUpper;
    // The mean Vs is no divisor of the form used here, but it is one of the
    // equivalent form B = Δα/2ᾱ - 2(β̄/ᾱ)²(Δρ/ρ̄ + 2Δβ/β̄); a zero mean of any
    // property makes the linearisation meaningless.
    const char* zeroMean = meanVp == 0 ? "Vp" : meanVs == 0 ? "Vs" : meanDen == 0 ? "density" : nullptr;
    if (zeroMean)
        throw Error(std::string("Intercept and gradient: division by zero (the mean ") + zeroMean +
                    " of the two layers is 0)");

    const double A = 0.5 * (deltaVp / meanVp + deltaDen / meanDen);
    const double meanVpSquared = meanVp * meanVp;
    // With meanVs = 0 this term is 0 rather than a division; the zero-mean test above rejects it
    // regardless.
    const double B = 0.5 * deltaVp / meanVp - 2 * (meanVs * meanVs / meanVpSquared) * (deltaDen / meanDen) -
                     4 * meanVs * deltaVs / meanVpSquared;
    if (!std::isfinite(A) || !std::isfinite(B))
        throw Error("Intercept and gradient: the result is not a finite number "
                    "(a layer value is too large or not a number)");
    intercept = A;
    gradient = B;
}

void InterceptGradient(const ElasticPair& layers, double& intercept, double& gradient) {
    const ElasticPair& m = layers;
    InterceptGradient(m.VpUpper, m.VsUpper, m.DenUpper, m.VpLower, m.VsLower, m.DenLower, intercept, gradient);
}

RppCurve ComputeRppCurve(const ElasticPair& layers) {
    RppCurve curve;
    // One failing angle throws, and the whole curve is lost; there is no partial result.
    for (int angle = 0; angle < kAngleCount; ++angle) curve[angle] = ZoeppritzRpp(angle, layers);
    return curve;
}

std::optional<double> CriticalAngle(double VpUpper, double VpLower) {
    // Written as a negation so that a NaN velocity gives no critical angle. A lower Vp that is not
    // faster has no critical angle.
    if (!(VpLower > VpUpper)) return std::nullopt;
    const double ratio = CheckedDivide(VpUpper, VpLower, "the critical angle");
    // Reached when VpUpper is negative and larger in magnitude than VpLower: for example, -5 and 1
    // give the ratio -5.
    if (ratio < -1 || ratio > 1) throw Error("Critical angle: arcsin of " + std::to_string(ratio) + " is not defined");
    return DegreesOf(std::asin(ratio));
}

} // namespace brimel
