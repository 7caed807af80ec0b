#pragma once
// The "shear" and "impedance" objects of a project: the forms of the
// "Predict Vs..." and "Impedance curves..." dialogs.
#ifndef BRIMEL_AREA_PROJECT
#error "core/project/internal/ belongs to the project area alone: include its public headers"
#endif
#include <nlohmann/json.hpp>

#include "core/forms/derived_curve_forms.h"
#include "core/project/internal/project_json_field.h"

namespace brimel {

nlohmann::ordered_json ShearFormJson(const ShearForm& form);
nlohmann::ordered_json ImpedanceFormJson(const ImpedanceForm& form);
// Throw Error naming the field at fault.
ShearForm ShearFormOf(const JsonField& field);
ImpedanceForm ImpedanceFormOf(const JsonField& field);

} // namespace brimel
