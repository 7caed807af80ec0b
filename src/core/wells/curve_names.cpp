/*
 * Matches curves by their upper-cased mnemonic and holds the table of the three curves a fluid
 * substitution writes. A role (0 Vp, 1 Vs, 2 density) indexes that table, and the substitution
 * lookups find each role's mnemonic through FindCurveByMnemonic.
 */
#include "core/wells/curve_names.h"

#include <cctype>

namespace brimel {

std::string MnemonicKey(const std::string& name) {
    const std::size_t first = name.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    // The key ends at the first dot, blank or tab. "RHOB.G/CC" gives "RHOB", and a name starting
    // with a dot gives "".
    const std::size_t end = name.find_first_of(". \t", first);
    std::string key = name.substr(first, end == std::string::npos ? std::string::npos : end - first);
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

int FindCurveByMnemonic(const std::vector<std::string>& names, const std::string& mnemonic) {
    const std::string wanted = MnemonicKey(mnemonic);
    int found = -1;
    // The scan starts at 1 so the depth never matches, and it keeps scanning so that the last
    // match wins.
    for (std::size_t i = 1; i < names.size(); ++i)
        if (MnemonicKey(names[i]) == wanted) found = static_cast<int>(i);
    return found;
}

const std::array<SubstitutedCurveName, kSubstitutedCurveCount>& SubstitutedCurveNames() {
    static const std::array<SubstitutedCurveName, kSubstitutedCurveCount> names{{
        {"VP_FRM", "M/S", "Vp after fluid substitution"},
        {"VS_FRM", "M/S", "Vs after fluid substitution"},
        {"RHO_FRM", "G/CC", "density after fluid substitution"},
    }};
    return names;
}

std::string SubstitutedCurveUnit(int role, const CurveUnit& source) {
    // at() throws std::out_of_range for a role outside 0 to 2.
    return DerivedUnitText(source, SubstitutedCurveNames().at(static_cast<std::size_t>(role)).unit);
}

std::string DerivedCurveDescription(const std::string& mnemonic) {
    const std::string key = MnemonicKey(mnemonic);
    for (const SubstitutedCurveName& name : SubstitutedCurveNames())
        if (key == name.mnemonic) return name.description;
    return {};
}

int FindSubstitutedCurve(const std::vector<std::string>& names, int role) {
    return FindCurveByMnemonic(names, SubstitutedCurveNames().at(static_cast<std::size_t>(role)).mnemonic);
}

std::optional<std::array<int, kSubstitutedCurveCount>> FindSubstitutedCurves(const std::vector<std::string>& names) {
    std::array<int, kSubstitutedCurveCount> found{};
    for (int role = 0; role < kSubstitutedCurveCount; ++role) {
        found[static_cast<std::size_t>(role)] = FindSubstitutedCurve(names, role);
        // The first missing role ends the search, so a well holding only some of the three curves
        // gives nothing.
        if (found[static_cast<std::size_t>(role)] < 0) return std::nullopt;
    }
    return found;
}

} // namespace brimel
