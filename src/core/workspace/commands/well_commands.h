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

// "Choose Vp Curve", "Choose Vs Curve", "Choose Density Curve": curve
// `index` for the role, converted once if a conversion is pending.
void ChooseCurve(Document& document, CurveRole role, int index);

// "Choose Curves by Name": what was found, for the window's note.
CurvePick ChooseCurvesByName(Document& document);

// "Convert Vp Units", "Convert Vs Units": the converter's "From" and "To"
// unit indices. Throws the refusal, changing nothing.
void ConvertCurveUnits(Document& document, CurveRole role, int fromIndex, int toIndex);

// A conversion by unit code applied the next time a Vp or Vs curve is chosen
// (VelocityUnitCode::None for none). No undo entry: the choice it changes is the step
// the user takes back.
void ConvertOnNextChoice(Document& document, CurveRole role, VelocityUnitCode code);

// "Vp", "Vs", "Density": the role's name in step labels.
const char* RoleTitle(CurveRole role);

} // namespace brimel::command
