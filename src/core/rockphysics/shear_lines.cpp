/*
 * Evaluates Greenberg and Castagna's brine lines per lithology and their fraction-weighted mix,
 * maps lithologies to and from names, checks fraction arrays and inverts the mudrock line. The
 * tables are indexed by the Lithology enum's value, so their order must follow the enum.
 */
#include "core/rockphysics/shear_lines.h"

#include <cmath>

#include "core/base/error.h"
#include "core/base/format.h"

namespace brimel {

namespace {

struct Coefficients {
    double a2, a1, a0; // km/s
};

// Greenberg and Castagna (1992), in the order of Lithology.
constexpr std::array<Coefficients, kLithologyCount> kLines{{
    {0, 0.80416, -0.85588},
    {-0.05508, 1.01677, -1.03049},
    {0, 0.58321, -0.07775},
    {0, 0.76969, -0.86735},
}};

// Same order as Lithology: LithologyName indexes by enum value and LithologyFromName casts the
// index back.
constexpr std::array<const char*, kLithologyCount> kNames{"sandstone", "limestone", "dolomite", "shale"};

constexpr double kFractionSumTolerance = 1e-6;

} // namespace

const char* LithologyName(Lithology lithology) {
    return kNames[static_cast<size_t>(lithology)];
}

std::optional<Lithology> LithologyFromName(const std::string& name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<Lithology>(i);
    return std::nullopt;
}

void CheckFractions(const LithologyFractions& fractions) {
    double sum = 0;
    for (size_t i = 0; i < fractions.size(); ++i) {
        // Negated so that a NaN fraction is refused here rather than reaching the sum.
        if (!(fractions[i] >= 0))
            throw Error(std::string("The ") + kNames[i] + " fraction " + FormatGeneral(fractions[i], 6) +
                        " is negative");
        sum += fractions[i];
    }
    if (!(std::fabs(sum - 1) <= kFractionSumTolerance))
        throw Error("The lithology fractions add up to " + FormatGeneral(sum, 8) + ", not 1");
}

double GreenbergCastagnaVs(Lithology lithology, double vp) {
    const Coefficients& c = kLines[static_cast<size_t>(lithology)];
    // Works in km/s, in Horner form; sandstone at 3000 m/s gives 0.80416·3 − 0.85588 = 1.5566
    // km/s, returned as 1556.6 m/s.
    const double v = vp / 1000.0;
    return ((c.a2 * v + c.a1) * v + c.a0) * 1000.0;
}

bool MixedGreenbergCastagnaVs(const LithologyFractions& fractions, double vp, double& vs, Lithology& failed) {
    // sum X / Vs_i kept as the fraction numerator / denominator: one division
    // in all, for the in-situ iteration takes the mix in every round.
    double arithmetic = 0, numerator = 0, denominator = 1;
    for (size_t i = 0; i < fractions.size(); ++i) {
        // An absent lithology is skipped, so its line cannot fail the call even where it is below
        // 0 at this Vp.
        if (fractions[i] == 0) continue;
        const auto lithology = static_cast<Lithology>(i);
        const double line = GreenbergCastagnaVs(lithology, vp);
        if (!(line > 0)) {
            vs = line;
            failed = lithology;
            return false;
        }
        arithmetic += fractions[i] * line;
        // Adding X/L to N/D gives (N·L + X·D)/(D·L); for 0.5 at 2000 m/s then 0.5 at 1000 m/s the
        // sum becomes 1500/2000000 = 0.00075.
        numerator = numerator * line + fractions[i] * denominator;
        denominator *= line;
    }
    // In that example the harmonic mean D/N is 1333.3 and the arithmetic mean is 1500, so Vs is
    // 1416.7 m/s.
    vs = 0.5 * (arithmetic + denominator / numerator);
    return true;
}

double MudrockVs(double vp) {
    return (vp - 1360.0) / 1.16;
}

} // namespace brimel
