#pragma once
// The "fluid" object of a project: the Fluid substitution form.
#include <nlohmann/json.hpp>

#include "core/forms/fluid_form.h"
#include "core/project/internal/project_json_field.h"

namespace brimel {

nlohmann::ordered_json FluidFormJson(const FluidForm& form);
// Throws Error naming the field at fault.
FluidForm FluidFormOf(const JsonField& field);

} // namespace brimel
