#pragma once
// Linear approximations of the P-P reflection coefficient, drawn beside the
// exact Zoeppritz curve to show how far they stray from it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/rock/reflectivity.h"

namespace brimel {

enum class Approximation { AkiRichards = 0, ShueyTwoTerm = 1, ShueyThreeTerm = 2 };
constexpr int kApproximationCount = 3;
const std::array<Approximation, kApproximationCount>& AllApproximations();

// "aki-richards", "shuey2", "shuey3": the names of the batch program.
const char* ApproximationKey(Approximation kind);
std::optional<Approximation> ApproximationFromKey(const std::string& key);
// "Aki-Richards", "Shuey two-term", "Shuey three-term".
const char* ApproximationTitle(Approximation kind);

// Shuey's terms: R(θ) = A + B sin²θ + C (tan²θ − sin²θ). Throws Error when a
// layer mean of Vp, Vs or density is 0.
struct ShueyTerms {
    double A = 0, B = 0, C = 0;
};
ShueyTerms ShueyTermsOf(const ElasticPair& layers);

// The approximation at `degrees` of incidence. Aki-Richards has no value past
// the critical angle (the transmitted angle is undefined). Throws Error on a
// zero divisor.
std::optional<double> ApproximateRpp(Approximation kind, double degrees, const ElasticPair& layers);

using OptionalCurve = std::array<std::optional<double>, kAngleCount>;
// The approximation at 0, 1, ..., 45 degrees.
OptionalCurve ApproximationCurve(Approximation kind, const ElasticPair& layers);

// Which approximations are drawn over the current pick's Rpp curve; none by default.
struct ApproximationOverlays {
    std::array<bool, kApproximationCount> shown{};
    bool isShown(Approximation kind) const { return shown[static_cast<int>(kind)]; }
    void setShown(Approximation kind, bool on) { shown[static_cast<int>(kind)] = on; }
    bool any() const { return shown[0] || shown[1] || shown[2]; }
};

} // namespace brimel
