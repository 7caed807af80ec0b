#pragma once
// Readers of the two well-log formats. Each parses into a fresh LogData and
// throws Error (naming file, 1-based line and field) on any fault, so a caller
// only ever sees a complete, valid result.
#include <string>
#include <string_view>
#include <vector>

#include "core/wells/las_header.h"
#include "core/wells/load_control.h"

namespace brimel {

using TVector = std::vector<double>;

constexpr double kNullValue = -999.25;

struct LogData {
    std::vector<std::string> names; // curve names in file order, as shown in the lists
    std::vector<TVector> curves;    // curves[0] is the depth of every sample
    std::vector<std::string> units; // each curve's unit as written in its header ("US/F"), "" when none
    std::string depthUnit;          // the index curve's unit ("M", "FT"), "" when unknown
    std::vector<std::string> notes; // what the reader left out, for the status line
    LasHeader header;               // a LAS file's ~Well and ~Parameter items; none for other formats
    int sampleCount() const { return curves.empty() ? 0 : static_cast<int>(curves[0].size()); }
};

enum class LogFormat { Las, OpendTect };

// ".las" (any case) is LAS, anything else an OpendTect export.
LogFormat FormatForPath(const std::string& path);
const char* FormatName(LogFormat format); // "las" or "opendtect"

// `control`, when given, receives the progress and may cancel the read
// (LoadCancelled is thrown then).
LogData LoadLasFile(const std::string& path, LoadControl* control = nullptr);
LogData LoadOpendTectFile(const std::string& path, LoadControl* control = nullptr);
LogData LoadLogFile(const std::string& path, LogFormat format, LoadControl* control = nullptr);

// The parsers behind the loaders, given the file's bytes, which they read in
// place; `fileName` is used in messages only.
LogData ParseLasText(std::string_view bytes, const std::string& fileName, LoadControl* control = nullptr);
LogData ParseOpendTectText(std::string_view bytes, const std::string& fileName, LoadControl* control = nullptr);

} // namespace brimel
