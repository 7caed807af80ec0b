#pragma once
// The "fluid" object of a project: the Fluid substitution form.
#ifndef BRIMEL_AREA_PROJECT
#error "core/project/internal/ belongs to the project area alone: include its public headers"
#endif
#include <nlohmann/json.hpp>

#include "core/forms/fluid_form.h"
#include "core/project/internal/project_json_field.h"

namespace brimel {

nlohmann::ordered_json FluidFormJson(const FluidForm& form);
// Throws Error naming the field at fault.
FluidForm FluidFormOf(const JsonField& field);

} // namespace brimel
