#include "core/workspace/curve_picker.h"

#include "core/wells/curve_names.h"
#include "core/wells/curve_units.h"

#include <algorithm>
#include <optional>

namespace brimel {

namespace {

struct RoleNames {
    CurveRole role;
    const char* label;
    std::vector<std::string> mnemonics;
};

const std::vector<RoleNames>& Roles() {
    static const std::vector<RoleNames> roles = {
        // In order of preference; the first mnemonic a curve has wins. The
        // tail holds the aliases of other services and dipole tools.
        {CurveRole::Vp, "Vp", {"DT", "DTC", "DTCO", "AC", "DTP", "VP", "ACTC", "DT4P", "DTLN", "DTLF", "DT24", "VELP"}},
        {CurveRole::Vs, "Vs", {"DTS", "DTSM", "DTSH", "VS", "DT4S", "DTXX", "DTYY", "VELS"}},
        {CurveRole::Den, "density", {"RHOB", "RHOZ", "DEN", "ZDEN", "DLDN", "DENS", "HDEN", "RHO"}},
    };
    return roles;
}

// Index into FromUnitNames() ("us/ft", "us/m", "ft/s", "km/s", "m/s") of a
// LAS unit text; nothing when the text is not a velocity or slowness unit.
std::optional<int> VelocityUnitIndex(const std::string& unit) {
    return RecognisedVelocityUnit(unit);
}

std::optional<CurveChoice> FindRole(const RoleNames& role, const std::vector<std::string>& names,
                                    const std::vector<std::string>& units) {
    for (const std::string& wanted : role.mnemonics) {
        for (size_t k = 1; k < names.size(); ++k) { // curve 0 is the depth
            if (MnemonicKey(names[k]) != wanted) continue;
            CurveChoice choice{role.role, static_cast<int>(k), wanted, k < units.size() ? units[k] : ""};
            if (role.role == CurveRole::Den) return choice;
            const std::optional<int> from = VelocityUnitIndex(choice.unit);
            if (!from) continue; // a velocity in a unit Brimel cannot convert
            choice.unitCode = UnitCode(*from, 0).value_or(VelocityUnitCode::None);
            return choice;
        }
    }
    return std::nullopt;
}

// The conversion to m/s from the unit the curve is in now; none when it is
// in m/s already or its unit is not one Brimel converts.
VelocityUnitCode CodeToMetres(const Workspace& workspace, const CurveChoice& choice) {
    const auto& states = workspace.CurveUnitStates;
    const bool known = choice.index < static_cast<int>(states.size()) && !states[choice.index].current.empty();
    const std::optional<int> from = VelocityUnitIndex(known ? states[choice.index].current : choice.unit);
    return from ? UnitCode(*from, 0).value_or(VelocityUnitCode::None) : VelocityUnitCode::None;
}

const char* LabelOf(CurveRole role) {
    for (const RoleNames& names : Roles())
        if (names.role == role) return names.label;
    return "";
}

} // namespace

CurvePick FindCurvesByName(const std::vector<std::string>& names, const std::vector<std::string>& units) {
    CurvePick pick;
    for (const RoleNames& role : Roles()) {
        if (auto choice = FindRole(role, names, units))
            pick.chosen.push_back(std::move(*choice));
        else
            pick.missing.push_back(role.role);
    }
    return pick;
}

CurvePick ChooseCurvesByName(Workspace& workspace) {
    CurvePick pick = FindCurvesByName(workspace.CurveNames, workspace.CurveUnits);
    for (CurveChoice& choice : pick.chosen) {
        if (choice.role != CurveRole::Den) {
            choice.unitCode = CodeToMetres(workspace, choice);
            workspace.ConvertOnNextChoice(choice.role, choice.unitCode);
        }
        workspace.ChooseCurve(choice.role, choice.index);
    }
    return pick;
}

std::string DescribeCurvePick(const CurvePick& pick) {
    std::string text = "Chosen by name: ";
    if (pick.chosen.empty()) text += "none";
    for (size_t i = 0; i < pick.chosen.size(); ++i) {
        const CurveChoice& choice = pick.chosen[i];
        text += (i ? ", " : "") + std::string(LabelOf(choice.role)) + " " + choice.mnemonic;
        if (choice.role == CurveRole::Den) continue;
        text += " (" + (choice.unit.empty() ? std::string("no unit") : choice.unit);
        text += choice.unitCode == VelocityUnitCode::None ? ", in m/s)" : ", converted to m/s)";
    }
    if (!pick.missing.empty()) {
        text += "; not found: ";
        for (size_t i = 0; i < pick.missing.size(); ++i) {
            const CurveRole role = pick.missing[i];
            text += (i ? ", " : "") + std::string(LabelOf(role)) + " (";
            for (const RoleNames& names : Roles()) {
                if (names.role != role) continue;
                for (size_t m = 0; m < names.mnemonics.size(); ++m) text += (m ? ", " : "") + names.mnemonics[m];
            }
            text += ")";
        }
    }
    return text;
}

} // namespace brimel
