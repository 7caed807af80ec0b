#pragma once
// What the commands that derive a curve from a well's logs share: a curve
// chosen by index, the interval, the velocity unit, the first problem in the
// JSON, and the well written as LAS with the new curve.
#include <optional>
#include <string>

#include "cli/args.h"
#include "cli/json_writer.h"
#include "core/fluid/log_substitution.h"
#include "core/rockphysics/shear_interval.h"
#include "core/wells/las_writer.h"
#include "core/workspace/workspace.h"

namespace brimel::cli {

// Curve `option` (1 .. count - 1; 0 is the depth) after any conversion; an
// index the well lacks is bad input naming the option.
// The index of the curve (after the depth) that `option` names; bad input otherwise.
std::size_t CurveIndexByOption(const Workspace& ws, const ParsedArgs& args, const char* option);
const TVector& CurveByIndex(const Workspace& ws, const ParsedArgs& args, const char* option);

// --top Z --base Z (both or neither: the whole well); a top below the base is bad input.
void CheckIntervalShape(const ParsedArgs& args);
DepthInterval IntervalFromOptions(const ParsedArgs& args);

// Refuses (bad input naming `option`) the curve chosen for `role` when its unit
// is known and is not m/s.
void RequireMetresPerSecond(const Workspace& ws, CurveRole role, const char* option);

// The unit text of a curve derived from the curve chosen for `role`, its
// values in `unit` ("m/s"): the chosen curve's spelling when it is in that
// unit ("M/S"), `unit` otherwise.
std::string ChosenCurveUnit(const Workspace& ws, CurveRole role, const std::string& unit);

// "first_problem": {"depth", "reason"} or null.
void WriteFirstProblem(JsonWriter& json, const std::optional<SampleProblem>& problem);

// The well's curves as they are now, then `curve`, written to `path` atomically.
void WriteWellWithCurve(const Workspace& ws, const std::string& path, LasCurve curve);

} // namespace brimel::cli
