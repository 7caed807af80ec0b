#pragma once
// The two text exports, built whole in memory (CR LF line ends), and the
// atomic write that puts them on disk.
#include <string>
#include <vector>

#include "core/base/atomic_write.h"
#include "core/base/error.h"
#include "core/forms/table_export_form.h"
#include "core/rock/interface_store.h"
#include "core/stochastic/pdf2d.h"

namespace brimel {

// Both texts are Windows-1252 bytes; their UTF-8 input (names, the date) is
// encoded, and a character the code page lacks is an error naming it.

// The 2D PDF in the layout RokDoc reads. `dateTime` is the "date,time" text.
std::string BuildPdfText(const PdfGrid2D& grid, const std::string& dateTime, char decimalSeparator);

// The interface table: a header, then one line per listed interface (record
// indices in display order). Throws Error naming the interface whose Rpp or
// intercept/gradient fails; nothing is returned then.
std::string BuildInterfaceTable(const InterfaceStore& store, const std::vector<int>& listedRecords,
                                const TableSettings& settings, char decimalSeparator);

} // namespace brimel
