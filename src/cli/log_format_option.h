#pragma once
// The --format option shared by the commands that read a log file.
#include <string>

#include "cli/args.h"
#include "core/wells/log_file.h"

namespace brimel::cli {

// "las" or "opendtect" when --format is given (anything else is a usage
// error), otherwise the format the file's extension implies.
LogFormat ChooseLogFormat(const ParsedArgs& args, const std::string& path);

} // namespace brimel::cli
