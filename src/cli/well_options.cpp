/*
 * Loads a well log into a Document with the curves and velocity units chosen on the command line,
 * then checks and reads back the chosen curves. The format and unit options are parsed before the
 * file is loaded, so a malformed FROM:TO fails before any reading. The curves are chosen by index
 * after loading, and the unit codes are handed over before that choice. RequireVelocityUnits and
 * ChosenCurve read the Workspace that the load filled.
 */
#include "cli/well_options.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "cli/log_format_option.h"
#include "core/wells/curve_units.h"
#include "core/wells/velocity.h"
#include "core/workspace/commands/command.h"

namespace brimel::cli {

namespace {

// Returns the position of the first exact match, or -1 when there is none.
int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (names[k] == name) return static_cast<int>(k);
    }
    return -1;
}

} // namespace

std::optional<VelocityUnitCode> UnitCodeOption(const ParsedArgs& args, const std::string& option) {
    const auto text = args.get(option);
    if (!text) return std::nullopt;
    // Splits at the first colon: us/ft:m/s gives from us/ft and to m/s, and each is looked up in
    // its own name list.
    const auto colon = text->find(':');
    if (colon == std::string::npos) throw UsageError(option + " must be FROM:TO, e.g. us/ft:m/s");
    const std::string from = text->substr(0, colon);
    const std::string to = text->substr(colon + 1);
    const int fromIndex = IndexOf(FromUnitNames(), from);
    const int toIndex = IndexOf(ToUnitNames(), to);
    if (fromIndex < 0) {
        throw UsageError(option + ": unknown unit \"" + from + "\" (from: us/ft, us/m, ft/s, km/s, m/s)");
    }
    if (toIndex < 0) throw UsageError(option + ": unknown unit \"" + to + "\" (to: m/s, ft/s)");
    return UnitCode(fromIndex, toIndex);
}

void ChooseRoleCurve(Document& document, CurveRole role, const ParsedArgs& args, const std::string& option) {
    // The index must lie within the loaded file's curve list: with 5 curves, --vp 5 is refused
    // with "curves 0 to 4".
    const int index = ParseIntegerArg(option, args.require(option));
    const int count = static_cast<int>(document.workspace().CurveNames.size());
    if (index < 0 || index >= count) {
        throw InputError(option + ": curve " + std::to_string(index) + " does not exist; the file has curves 0 to " +
                         std::to_string(count - 1));
    }
    command::ChooseCurve(document, role, index);
}

// m/s:m/s (or ft/s:ft/s) converts nothing, but states the curve's unit.
void StateUnconvertedUnit(Document& document, CurveRole role, const ParsedArgs& args, const std::string& option) {
    const auto text = args.get(option);
    // Acts only when the option is given and its code is None; the text is split again so both
    // unit indexes can be passed on.
    if (!text || UnitCodeOption(args, option) != VelocityUnitCode::None) return;
    const auto colon = text->find(':');
    command::ConvertCurveUnits(document, role, IndexOf(FromUnitNames(), text->substr(0, colon)),
                               IndexOf(ToUnitNames(), text->substr(colon + 1)));
}

void LoadWellWithChosenCurves(Document& document, const ParsedArgs& args, const std::string& path) {
    const LogFormat format = ChooseLogFormat(args, path);
    const std::optional<VelocityUnitCode> vpCode = UnitCodeOption(args, "--vp-unit");
    const std::optional<VelocityUnitCode> vsCode = UnitCodeOption(args, "--vs-unit");
    command::LoadWell(document, path, LoadLogFile(path, format), format);
    if (vpCode) command::ConvertOnNextChoice(document, CurveRole::Vp, *vpCode);
    if (vsCode) command::ConvertOnNextChoice(document, CurveRole::Vs, *vsCode);
    ChooseRoleCurve(document, CurveRole::Vp, args, "--vp");
    ChooseRoleCurve(document, CurveRole::Vs, args, "--vs");
    ChooseRoleCurve(document, CurveRole::Den, args, "--den");
    StateUnconvertedUnit(document, CurveRole::Vp, args, "--vp-unit");
    StateUnconvertedUnit(document, CurveRole::Vs, args, "--vs-unit");
}

void RequireVelocityUnits(const Workspace& ws, const std::vector<std::string>& accepted) {
    const std::pair<CurveRole, const char*> roles[] = {{CurveRole::Vp, "--vp"}, {CurveRole::Vs, "--vs"}};
    for (const auto& [role, option] : roles) {
        // The index chosen for the role; at() checks it against the curve lists before the unit
        // state is read.
        const int index = ws.ChosenCurve[static_cast<int>(role)];
        const std::size_t k = static_cast<std::size_t>(index);
        const std::string refusal =
            VelocityUnitRefusal(ws.CurveNames.at(k), index, ws.CurveUnitStates.at(k), accepted, option);
        // An empty refusal means the unit is accepted.
        if (!refusal.empty()) throw InputError(refusal);
    }
}

const TVector& ChosenCurve(const Workspace& ws, CurveRole role) {
    // The reference points into the workspace's curve list, so it stays valid only while that list
    // is unchanged.
    return ws.LogCurves.at(static_cast<std::size_t>(ws.ChosenCurve[static_cast<int>(role)]));
}

} // namespace brimel::cli
