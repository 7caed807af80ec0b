#pragma once
// Finding a well's curves by name. A curve is matched by its mnemonic alone,
// in any case (" dtco .US/F : ..." is DTCO), everywhere the program looks one
// up; CurveMnemonic (curve_units.h) keeps the spelling for display.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/wells/curve_units.h"

namespace brimel {

// The mnemonic of a curve's name line, upper case: " DTCO .US/F  : ..." -> "DTCO".
std::string MnemonicKey(const std::string& name);

// The last curve after the depth (index 0) whose mnemonic is `mnemonic`'s,
// -1 when none.
int FindCurveByMnemonic(const std::vector<std::string>& names, const std::string& mnemonic);

// The curves a fluid substitution writes into a well, in the order Vp, Vs,
// density.
struct SubstitutedCurveName {
    const char* mnemonic;    // "VP_FRM"
    const char* unit;        // "M/S"
    const char* description; // "Vp after fluid substitution"
    std::string nameLine() const { return std::string(mnemonic) + "." + unit; }
};
constexpr int kSubstitutedCurveCount = 3;
const std::array<SubstitutedCurveName, kSubstitutedCurveCount>& SubstitutedCurveNames();

// The unit text of the substituted curve of role `role` (0 Vp, 1 Vs, 2
// density) made from a curve in `source`: the source's spelling when it is
// in the substitution's unit (m/s, g/cc), the table's otherwise.
std::string SubstitutedCurveUnit(int role, const CurveUnit& source);

// The description of a curve Brimel derives, by its mnemonic (any case):
// "Vp after fluid substitution" for VP_FRM; "" for any other.
std::string DerivedCurveDescription(const std::string& mnemonic);

// The substituted curve of role `role` (0 Vp, 1 Vs, 2 density) in `names`, -1 when none.
int FindSubstitutedCurve(const std::vector<std::string>& names, int role);
// All three, when the well holds them.
std::optional<std::array<int, kSubstitutedCurveCount>> FindSubstitutedCurves(const std::vector<std::string>& names);

} // namespace brimel
