/*
 * Sends results to standard output and errors to standard error, flushing each line at once.
 */
#include "cli/output.h"

#include <iostream>

namespace brimel::cli {

void PrintJson(const JsonWriter& json) {
    std::cout << json.text() << '\n' << std::flush;
}

void ReportError(const std::string& message) {
    std::cerr << "brimel-cli: " << message << '\n' << std::flush;
}

} // namespace brimel::cli
