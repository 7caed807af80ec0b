#pragma once
// Readers of the two well-log formats. Each parses into a fresh LogData and
// throws Error (naming file, 1-based line and field) on any fault, so a caller
// only ever sees a complete, valid result.
#include <string>
#include <vector>

namespace brimel {

using TVector = std::vector<double>;

constexpr double kNullValue = -999.25;

struct LogData {
    std::vector<std::string> names; // curve names in file order, as shown in the lists
    std::vector<TVector> curves;    // curves[0] is the depth of every sample
    std::vector<std::string> units; // each curve's unit as written in its header ("US/F"), "" when none
    std::string depthUnit;          // the index curve's unit ("M", "FT"), "" when unknown
    int sampleCount() const { return curves.empty() ? 0 : static_cast<int>(curves[0].size()); }
};

enum class LogFormat { Las, OpendTect };

// ".las" (any case) is LAS, anything else an OpendTect export.
LogFormat FormatForPath(const std::string& path);
const char* FormatName(LogFormat format); // "las" or "opendtect"

LogData LoadLasFile(const std::string& path);
LogData LoadOpendTectFile(const std::string& path);
LogData LoadLogFile(const std::string& path, LogFormat format);

// The parsers behind the loaders; `fileName` is used in messages only.
LogData ParseLasText(const std::string& text, const std::string& fileName);
LogData ParseOpendTectText(const std::string& text, const std::string& fileName);

} // namespace brimel
