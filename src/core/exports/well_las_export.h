#pragma once
// "Export well as LAS...": the loaded well as it is now, every curve with its
// current values and unit (a converted velocity in its new unit).
#include <string>
#include <vector>

#include "core/wells/las_writer.h"

namespace brimel {

class Workspace;

// The curves of the workspace's well ready for the LAS writer, depth first.
// Throws Error when no well is loaded.
std::vector<LasCurve> WellLasCurves(const Workspace& ws);

// Writes them to `path` atomically, the well named after the loaded file.
void WriteWellLas(const Workspace& ws, const std::string& path);

} // namespace brimel
