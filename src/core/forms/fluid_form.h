#pragma once
// What the Fluid substitution window holds: where to substitute, the porosity
// and mineral of the rock, and the fluids before and after. Kept with the
// work once a substitution or its interfaces are made from it.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/fluid/fluid_settings.h"
#include "core/fluid/log_substitution.h"
#include "core/fluid/mineral.h"

namespace brimel {

// The lower layer of the pick (the default), its upper layer, or typed depths.
enum class FluidInterval { LowerLayer, UpperLayer, Depths };

struct FluidForm {
    FluidInterval interval = FluidInterval::LowerLayer;
    double top = 0, base = 0; // the typed depths
    PorositySource porositySource = PorositySource::FromDensity;
    std::string porosityCurve; // a curve's name in the well, for PorositySource::Curve
    double porosity = 0.25;    // for PorositySource::Constant
    MineralSource mineralSource = MineralSource::Fractions;
    std::vector<Mineral> minerals = DefaultMinerals();
    std::vector<double> fractions{1, 0, 0, 0}; // one per mineral
    std::string clayCurve;                     // for MineralSource::ClayCurve
    FluidSettings fluids;
    bool operator==(const FluidForm& o) const;
    bool operator!=(const FluidForm& o) const { return !(*this == o); }
};

// The rules the window applies when the form is used, each naming its field:
// the typed top above the base, a constant porosity in (0, 1), minerals above
// 0 with fractions adding up to 1, saturations in [0, 1], the conditions the
// chosen fluids need, a Brie exponent of at least 1.
void CheckFluidForm(const FluidForm& form);

// Keys of the project file: "lower", "upper", "depths"; "curve", "constant",
// "density"; "fractions", "clay-curve". Nothing for a key that is none.
const char* FluidIntervalKey(FluidInterval interval);
const char* PorositySourceKey(PorositySource source);
const char* MineralSourceKey(MineralSource source);
bool FluidIntervalFromKey(const std::string& key, FluidInterval& interval);
bool PorositySourceFromKey(const std::string& key, PorositySource& source);
bool MineralSourceFromKey(const std::string& key, MineralSource& source);

// A number typed in a field of the form: Error "<field>: enter a number" for a
// blank field, "<field>: "x" is not a number" for another text. The optional
// one reads a blank field as none.
double ReadFluidNumber(const std::string& text, const std::string& field, char decimalSeparator);
std::optional<double> ReadOptionalFluidNumber(const std::string& text, const std::string& field, char decimalSeparator);

// "Gas sand (brine)", "Gas sand (gas Sw 0.3)": the names of the in-situ and
// substituted interfaces of a pick.
std::pair<std::string, std::string> FluidInterfaceNames(const std::string& pickName, const FluidForm& form);

} // namespace brimel
