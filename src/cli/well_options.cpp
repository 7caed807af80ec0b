#include "cli/well_options.h"

#include <vector>

#include "cli/log_format_option.h"
#include "core/wells/velocity.h"

namespace brimel::cli {

namespace {

int IndexOf(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (names[k] == name) return static_cast<int>(k);
    }
    return -1;
}

} // namespace

std::optional<int> UnitCodeOption(const ParsedArgs& args, const std::string& option) {
    const auto text = args.get(option);
    if (!text) return std::nullopt;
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

void ChooseRoleCurve(Workspace& ws, CurveRole role, const ParsedArgs& args, const std::string& option) {
    const int index = ParseIntegerArg(option, args.require(option));
    const int count = static_cast<int>(ws.CurveNames.size());
    if (index < 0 || index >= count) {
        throw InputError(option + ": curve " + std::to_string(index) + " does not exist; the file has curves 0 to " +
                         std::to_string(count - 1));
    }
    ws.ChooseCurve(role, index);
}

void LoadWellWithChosenCurves(Workspace& ws, const ParsedArgs& args, const std::string& path) {
    const LogFormat format = ChooseLogFormat(args, path);
    const std::optional<int> vpCode = UnitCodeOption(args, "--vp-unit");
    const std::optional<int> vsCode = UnitCodeOption(args, "--vs-unit");
    ws.LoadLog(path, format);
    if (vpCode) ws.ConvertOnNextChoice(CurveRole::Vp, *vpCode);
    if (vsCode) ws.ConvertOnNextChoice(CurveRole::Vs, *vsCode);
    ChooseRoleCurve(ws, CurveRole::Vp, args, "--vp");
    ChooseRoleCurve(ws, CurveRole::Vs, args, "--vs");
    ChooseRoleCurve(ws, CurveRole::Den, args, "--den");
}

} // namespace brimel::cli
