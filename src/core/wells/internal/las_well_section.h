#pragma once
// The ~Well and ~Parameter sections of a written LAS file.
#ifndef BRIMEL_AREA_WELLS
#error "core/wells/internal/ belongs to the wells area alone: include its public headers"
#endif
#include <string>
#include <vector>

#include "core/wells/las_writer.h"

namespace brimel {

// `depth` is the written depth curve and `depthUnit` its unit as written.
void AppendWellSection(std::string& text, const std::vector<double>& depth, const std::string& depthUnit,
                       const LasWellHeader& header);
void AppendParameterSection(std::string& text, const LasWellHeader& header);

} // namespace brimel
