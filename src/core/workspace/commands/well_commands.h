#pragma once
// Commands of the loaded well and its chosen curves.
#include <optional>
#include <string>
#include <utility>

#include "core/wells/log_file.h"
#include "core/workspace/curve_picker.h"
#include "core/workspace/document.h"

namespace brimel::command {

// "Load <file name>": a well read elsewhere (on a worker thread) replaces the
// loaded one with its curves, names and start picks.
void LoadWell(Document& document, const std::string& path, LogData data,
              std::optional<LogFormat> format = std::nullopt);

// The curve commands below run the whole pick update at the current picks
// in their step once the three curves are chosen (each with two samples),
// and then tell ChangePicks too. The model is returned (a failure after the
// statistics began kept in it, as MovePicks does); none before the three.

// "Choose Vp Curve", "Choose Vs Curve", "Choose Density Curve": curve
// `index` for the role, converted once if a conversion is pending.
std::optional<PickModel> ChooseCurve(Document& document, CurveRole role, int index);

// "Choose Curves by Name": what was found, for the window's note.
CurvePick ChooseCurvesByName(Document& document);

// "Convert Vp Units", "Convert Vs Units": the converter's "From" and "To"
// unit indices. Throws the refusal, changing nothing.
std::optional<PickModel> ConvertCurveUnits(Document& document, CurveRole role, int fromIndex, int toIndex);

// A conversion by unit code applied the next time a Vp or Vs curve is chosen
// (VelocityUnitCode::None for none). No undo entry: the choice it changes is the step
// the user takes back.
void ConvertOnNextChoice(Document& document, CurveRole role, VelocityUnitCode code);

// "Vp", "Vs", "Density": the role's name in step labels.
const char* RoleTitle(CurveRole role);

} // namespace brimel::command
