#pragma once
// Where the batch program's results and complaints go.
#include <string>

#include "cli/json_writer.h"

namespace brimel::cli {

// The finished JSON object on standard output, one line.
void PrintJson(const JsonWriter& json);
// "brimel-cli: <message>" on standard error.
void ReportError(const std::string& message);

} // namespace brimel::cli
