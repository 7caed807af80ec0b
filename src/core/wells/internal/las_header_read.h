#pragma once
// The ~Well and ~Parameter items of a scanned LAS file, as a well keeps them.
#ifndef BRIMEL_AREA_WELLS
#error "core/wells/internal/ belongs to the wells area alone: include its public headers"
#endif
#include <string>
#include <vector>

#include "core/text/text_encoding.h"
#include "core/wells/internal/las_layout.h"
#include "core/wells/las_header.h"

namespace brimel {

// Items past the limits of las_header.h are left out, each kind named in a
// note with its line. In a LAS 1.x file a ~Well item other than STRT, STOP,
// STEP and NULL holds its value after the colon ("COMP.  COMPANY: ANY OIL"):
// it is kept as LAS 2.0 writes it, the value where the value goes.
LasHeader ReadLasHeader(const LasLayout& layout, TextEncoding encoding, std::vector<std::string>& notes);

} // namespace brimel
