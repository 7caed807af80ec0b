#pragma once
// The files `brimel-cli simulate` can write: the interface table (--table) and
// the 2D PDF in the RokDoc layout (--pdf).
#include <optional>
#include <string>
#include <vector>

#include "cli/args.h"
#include "core/rock/interface_store.h"
#include "core/stochastic/pdf2d.h"

namespace brimel::cli {

struct PdfExport {
    std::string path;
    PdfRequest request; // selectedNames are filled when the realizations exist
};

struct SimulateExports {
    std::optional<std::string> tablePath;
    std::optional<PdfExport> pdf;
};

// --table, --pdf, --pdf-type and the six range and bin options.
std::vector<OptionSpec> ExportOptionSpecs();
SimulateExports ParseExportOptions(const ParsedArgs& args);

// Builds every requested file in memory first, then writes each atomically,
// so a failure while building writes nothing. Throws Error.
void WriteExports(const InterfaceStore& store, const std::vector<int>& records, SimulateExports exports);

} // namespace brimel::cli
