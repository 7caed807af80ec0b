/*
 * Picks the log format. An explicit --format must match a format's own name exactly, and any other
 * text is a usage error; without --format, the path decides.
 */
#include "cli/log_format_option.h"

namespace brimel::cli {

LogFormat ChooseLogFormat(const ParsedArgs& args, const std::string& path) {
    const auto format = args.get("--format");
    if (!format) return FormatForPath(path);
    if (*format == FormatName(LogFormat::Las)) return LogFormat::Las;
    if (*format == FormatName(LogFormat::OpendTect)) return LogFormat::OpendTect;
    throw UsageError("--format must be las or opendtect, not \"" + *format + "\"");
}

} // namespace brimel::cli
