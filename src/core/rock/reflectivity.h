#pragma once
// Exact Zoeppritz P-P reflection coefficient and its two-term linearisation.
// The six layer properties are always passed in the order
// VpUpper, VsUpper, DenUpper, VpLower, VsLower, DenLower.
#include <array>
#include <optional>

namespace brimel {

constexpr int kAngleCount = 46; // 0, 1, ..., 45 degrees

struct ElasticPair {
    double VpUpper = 0, VsUpper = 0, DenUpper = 0;
    double VpLower = 0, VsLower = 0, DenLower = 0;
};

using RppCurve = std::array<double, kAngleCount>;

// Throws Error past the critical angle (naming the angle) and on a zero divisor.
double ZoeppritzRpp(int angle, double VpUpper, double VsUpper, double DenUpper, double VpLower, double VsLower,
                    double DenLower);
double ZoeppritzRpp(int angle, const ElasticPair& layers);

// Throws Error when a layer-mean sum is zero.
void InterceptGradient(double VpUpper, double VsUpper, double DenUpper, double VpLower, double VsLower, double DenLower,
                       double& intercept, double& gradient);
void InterceptGradient(const ElasticPair& layers, double& intercept, double& gradient);

// Rpp at the 46 angles of the grid; throws at the first failing angle.
RppCurve ComputeRppCurve(const ElasticPair& layers);

// arcsin(VpUpper / VpLower) in degrees when VpLower > VpUpper, else nothing.
std::optional<double> CriticalAngle(double VpUpper, double VpLower);

} // namespace brimel
