#pragma once
// The lines that give a brine-saturated rock's Vs from its Vp: Greenberg and
// Castagna's per lithology and their mix, Castagna's mudrock line and a line
// the user types. Velocities in m/s (the published lines are in km/s).
#include <array>
#include <optional>
#include <string>

namespace brimel {

enum class Lithology { Sandstone = 0, Limestone, Dolomite, Shale };
constexpr int kLithologyCount = 4;

// Volume fractions indexed by Lithology; they add up to 1.
using LithologyFractions = std::array<double, kLithologyCount>;

// "sandstone", "limestone", "dolomite", "shale" and back.
const char* LithologyName(Lithology lithology);
std::optional<Lithology> LithologyFromName(const std::string& name);

// Throws Error naming the lithology of a negative (or not a number) fraction,
// or giving the sum when it is not 1 within 1e-6.
void CheckFractions(const LithologyFractions& fractions);

// Vs = a2 Vp^2 + a1 Vp + a0 in km/s, here in m/s; may be 0 or negative for a slow Vp.
double GreenbergCastagnaVs(Lithology lithology, double vp);

// The mix: Vs = (sum X Vs_i + 1 / sum(X / Vs_i)) / 2 over the lithologies of
// fraction above 0. False, with `failed` the lithology, when one of them
// gives a Vs not above 0; `vs` is then that lithology's Vs.
bool MixedGreenbergCastagnaVs(const LithologyFractions& fractions, double vp, double& vs, Lithology& failed);

// Castagna's mudrock line, Vp = 1.16 Vs + 1360, solved for Vs.
double MudrockVs(double vp);

// A line of the user's, Vs = a Vp + b.
struct ShearLine {
    double a = 0, b = 0;
    double vs(double vp) const { return a * vp + b; }
};

} // namespace brimel
