#pragma once
// Gassmann substitution down a well: every sample of an interval of the logs,
// with the porosity and the mineral from curves or constants. The inputs are
// the curves after their unit conversion (Vp and Vs in m/s, density in g/cc).
#include <optional>
#include <string>
#include <vector>

#include "core/fluid/fluid_properties.h"
#include "core/fluid/mineral.h"

namespace brimel {

// Curve: a porosity curve of the well, read as percent when its unit says so
// or else when most of its samples inside the interval are over 1. Constant: one value. FromDensity:
// phi = (rho_min - rho) / (rho_min - rho_fluid) with the in-situ fluid.
enum class PorositySource { Curve, Constant, FromDensity };
// Fractions: of the mineral table. ClayCurve: clay from a curve (such as VSH),
// quartz the rest, both taken from the table by name.
enum class MineralSource { Fractions, ClayCurve };

// One array per curve, all as long as the depths. The porosity and clay
// curves are needed only by the sources that read them.
struct LogCurves {
    std::vector<double> depth, vp, vs, density;
    std::vector<double> porosity;
    std::vector<double> clay;
};

struct LogSubstitutionSettings {
    double top = 0, base = 0; // the interval; its samples are LayerSamples(depth, top, base)
    PorositySource porositySource = PorositySource::Constant;
    double porosity = 0.25;   // the constant
    std::string porosityUnit; // the porosity curve's unit as the file writes it
    MineralSource mineralSource = MineralSource::Fractions;
    std::vector<Mineral> minerals = DefaultMinerals();
    std::vector<double> fractions{1, 0, 0, 0}; // one per mineral
    FluidProperties fluidBefore, fluidAfter;   // the in-situ and target mixes
};

struct SampleProblem {
    double depth = 0;
    std::string reason;
};

struct LogSubstitution {
    std::vector<double> vp, vs, density;
    // Every sample falls in exactly one count: substituted (inside the
    // interval), unchanged (outside it), missing (an input it
    // needs is missing) or refused (written as missing).
    int samples = 0, substituted = 0, unchanged = 0, missing = 0, refused = 0;
    bool porosityInPercent = false;
    bool porosityScaleFromUnit = false; // the unit decided, not the samples
    std::optional<SampleProblem> firstProblem;
};

// Throws Error, naming the field, when the settings refuse the whole call:
// the top not above the base, curves of another length than the depths, a
// constant porosity outside (0, 1), mineral fractions that do not mix, or a
// mineral density equal to the fluid's for the porosity from density.
LogSubstitution SubstituteLog(const LogCurves& curves, const LogSubstitutionSettings& settings);

// A porosity unit that means percent: "%", "PU", "p.u.", "percent", any case.
bool IsPercentUnit(const std::string& unit);

// "porosity read as percent (its unit "PU")", "porosity read as fraction
// (most samples at most 1)"; "" when the porosity is no curve.
std::string DescribePorosityScale(const LogSubstitution& result, const LogSubstitutionSettings& settings);

// "at depth 2050.5: the porosity 1.3 is outside (0, 1)".
std::string DescribeProblem(const SampleProblem& problem);

} // namespace brimel
