/*
 * Compares, checks, names and reads the Fluid substitution form. Equality goes down through the
 * minerals, the fluid conditions and the pore fills with helpers. CheckFluidForm runs the rules in
 * a fixed order and checks only the branch each source choice selects, so the first failing rule
 * throws its Error. The key functions map enums to project keys, and each FromKey function loops
 * over the enumerators through its Key function, so every key string lives in one place.
 */
#include "core/forms/fluid_form.h"

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/numbers.h"
#include "core/fluid/gassmann.h"

namespace brimel {

namespace {

// Order matters: the same minerals listed in another order differ.
bool SameMinerals(const std::vector<Mineral>& a, const std::vector<Mineral>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].modulus != b[i].modulus || a[i].density != b[i].density) return false;
    return true;
}

bool SameConditions(const FluidConditions& a, const FluidConditions& b) {
    return a.pressure == b.pressure && a.temperature == b.temperature && a.salinity == b.salinity &&
           a.gasGravity == b.gasGravity && a.api == b.api && a.gor == b.gor;
}

bool SameFill(const PoreFill& a, const PoreFill& b) {
    return a.hydrocarbon == b.hydrocarbon && a.sw == b.sw;
}

bool SameSettings(const FluidSettings& a, const FluidSettings& b) {
    // Compares the conditions, overrides, both fills and the mixing law with its Brie exponent,
    // and nothing else in the settings.
    return SameConditions(a.conditions, b.conditions) && a.overrides == b.overrides && SameFill(a.inSitu, b.inSitu) &&
           SameFill(a.target, b.target) && a.mixing.law == b.mixing.law &&
           a.mixing.brieExponent == b.mixing.brieExponent;
}

} // namespace

bool FluidForm::operator==(const FluidForm& o) const {
    return interval == o.interval && top == o.top && base == o.base && porositySource == o.porositySource &&
           porosityCurve == o.porosityCurve && porosity == o.porosity && mineralSource == o.mineralSource &&
           SameMinerals(minerals, o.minerals) && fractions == o.fractions && clayCurve == o.clayCurve &&
           SameSettings(fluids, o.fluids);
}

void CheckFluidForm(const FluidForm& form) {
    // The negated comparison refuses equal depths and NaN as well as an inverted interval; typed
    // depths are checked only for Depths.
    if (form.interval == FluidInterval::Depths && !(form.top < form.base))
        throw Error("The interval top " + FormatGeneral(form.top, 8) + " is not above its base " +
                    FormatGeneral(form.base, 8));
    // The constant porosity is checked only when it is the source, so a stale value under another
    // source is ignored.
    if (form.porositySource == PorositySource::Constant) RequirePorosityInRange(form.porosity);
    if (form.porositySource == PorositySource::Curve && form.porosityCurve.empty())
        throw Error("Choose the porosity curve");
    if (form.mineralSource == MineralSource::Fractions) {
        // Called for its checks on minerals and fractions; the mixed modulus it returns is not
        // kept.
        VoigtReussHill(form.minerals, form.fractions);
    } else {
        CheckMinerals(form.minerals);
        // Looked up for their checks alone; the results are not used.
        MineralNamed(form.minerals, "quartz");
        MineralNamed(form.minerals, "clay");
        if (form.clayCurve.empty()) throw Error("Choose the clay curve");
    }
    // Last, so interval, porosity and mineral errors come before any fluid one.
    ResolveFluids(form.fluids);
}

const char* FluidIntervalKey(FluidInterval interval) {
    // The last case breaks to the return after the switch, so every path returns; a value outside
    // the enum also gets "depths".
    switch (interval) {
    case FluidInterval::LowerLayer: return "lower";
    case FluidInterval::UpperLayer: return "upper";
    case FluidInterval::Depths: break;
    }
    return "depths";
}

const char* PorositySourceKey(PorositySource source) {
    switch (source) {
    case PorositySource::Curve: return "curve";
    case PorositySource::Constant: return "constant";
    case PorositySource::FromDensity: break;
    }
    return "density";
}

const char* MineralSourceKey(MineralSource source) {
    // Any source other than ClayCurve gets "fractions".
    return source == MineralSource::ClayCurve ? "clay-curve" : "fractions";
}

bool FluidIntervalFromKey(const std::string& key, FluidInterval& interval) {
    // Matches through FluidIntervalKey itself, so reading and writing share one set of strings; an
    // unknown key leaves `interval` unchanged and returns false.
    for (FluidInterval i : {FluidInterval::LowerLayer, FluidInterval::UpperLayer, FluidInterval::Depths})
        if (key == FluidIntervalKey(i)) {
            interval = i;
            return true;
        }
    return false;
}

bool PorositySourceFromKey(const std::string& key, PorositySource& source) {
    for (PorositySource s : {PorositySource::Curve, PorositySource::Constant, PorositySource::FromDensity})
        if (key == PorositySourceKey(s)) {
            source = s;
            return true;
        }
    return false;
}

bool MineralSourceFromKey(const std::string& key, MineralSource& source) {
    for (MineralSource s : {MineralSource::Fractions, MineralSource::ClayCurve})
        if (key == MineralSourceKey(s)) {
            source = s;
            return true;
        }
    return false;
}

double ReadFluidNumber(const std::string& text, const std::string& field, char decimalSeparator) {
    // An empty text or one of only spaces and tabs gets the blank message, not the "is not a
    // number" one.
    if (text.find_first_not_of(" \t") == std::string::npos) throw Error(field + ": enter a number");
    double value = 0;
    if (!TryParseFloat(text, value, decimalSeparator)) throw Error(field + ": \"" + text + "\" is not a number");
    return value;
}

std::optional<double> ReadOptionalFluidNumber(const std::string& text, const std::string& field,
                                              char decimalSeparator) {
    // Blank means none; any other text must parse, with the same errors as ReadFluidNumber.
    if (text.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
    return ReadFluidNumber(text, field, decimalSeparator);
}

std::pair<std::string, std::string> FluidInterfaceNames(const std::string& pickName, const FluidForm& form) {
    // The pick name followed by each fill's description in brackets, in-situ first.
    return {pickName + " (" + DescribeFill(form.fluids.inSitu) + ")",
            pickName + " (" + DescribeFill(form.fluids.target) + ")"};
}

} // namespace brimel
