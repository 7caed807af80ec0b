#pragma once
// The options of the commands that read a well and choose its Vp, Vs and
// density curves: --vp, --vs, --den and the unit conversions --vp-unit, --vs-unit.
#include <optional>
#include <string>
#include <vector>

#include "cli/args.h"
#include "core/workspace/document.h"

namespace brimel::cli {

// "us/ft:m/s" to the Unit Converter's code; nothing when the option is absent.
// A value of another shape or an unknown unit is a usage error.
std::optional<VelocityUnitCode> UnitCodeOption(const ParsedArgs& args, const std::string& option);

// Chooses curve `option`'s index for `role`; an index the well lacks is bad input.
void ChooseRoleCurve(Document& document, CurveRole role, const ParsedArgs& args, const std::string& option);

// Loads the well at `path`, applies --vp-unit and --vs-unit and chooses the
// curves of --vp, --vs and --den, through the commands the main window runs.
void LoadWellWithChosenCurves(Document& document, const ParsedArgs& args, const std::string& path);

// Refuses (bad input naming the option) a Vp or Vs curve whose unit is not
// one of `accepted`, e.g. {"m/s"}, the first the one the message suggests
// converting to; a curve without a unit Brimel knows is refused too.
void RequireVelocityUnits(const Workspace& ws, const std::vector<std::string>& accepted);

// The curves chosen as Vp, Vs and density, after their conversions.
const TVector& ChosenCurve(const Workspace& ws, CurveRole role);

} // namespace brimel::cli
