#pragma once
// The "forms" object of a project: what the probabilistic model, 2D PDF and
// P10P50P90 dialogs hold, each value under a name that says what it is.
#include <nlohmann/json.hpp>

#include "core/forms/dialog_forms.h"
#include "core/project/internal/project_json_field.h"

namespace brimel {

nlohmann::ordered_json DialogFormsJson(const DialogForms& forms);
// Reads either format: the named values, or the widget texts projects held
// before them. Throws Error naming the field at fault.
DialogForms DialogFormsOf(const JsonField& field);

// The forms as the first projects kept them: each widget's text under the
// widget's name ("fields": {"Edit1": "2700"}, "lists": {"ListBox2": [...]}).
bool IsWidgetForm(const JsonField& form);
ProbabilisticForm ProbabilisticFormOfWidgets(const JsonField& form);
PdfForm PdfFormOfWidgets(const JsonField& form);
PercentileForm PercentileFormOfWidgets(const JsonField& form);

} // namespace brimel
