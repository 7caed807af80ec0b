#pragma once
// "Export well as LAS...": the loaded well as it is now, every curve with its
// current values and unit (a converted velocity in its new unit, described as
// "velocity converted to m/s from us/ft"), under the source's header items.
#include <string>
#include <vector>

#include "core/wells/las_writer.h"

namespace brimel {

class Workspace;

// The curves of the workspace's well ready for the LAS writer, depth first.
// Throws Error when no well is loaded.
std::vector<LasCurve> WellLasCurves(const Workspace& ws);

// The loaded file's ~Well and ~Parameter items; the well is named after the
// file only when they do not name it (a well from another format).
LasWellHeader WellLasHeader(const Workspace& ws);

// Writes them to `path` atomically, with WellLasHeader.
void WriteWellLas(const Workspace& ws, const std::string& path);

} // namespace brimel
