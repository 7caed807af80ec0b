/*
 * Maps a path to a log format by its extension, and loads a file by reading its bytes and handing
 * them, with the control, to the matching parser.
 */
#include "core/wells/log_file.h"

#include <cctype>

#include "core/text/log_text.h"

namespace brimel {

LogFormat FormatForPath(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of("/\\");
    // A dot before the last slash belongs to a folder, so "logs.v2/well" has no extension and is
    // read as OpendTect.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return LogFormat::OpendTect;
    std::string extension = path.substr(dot);
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".las" ? LogFormat::Las : LogFormat::OpendTect;
}

const char* FormatName(LogFormat format) {
    return format == LogFormat::Las ? "las" : "opendtect";
}

LogData LoadLasFile(const std::string& path, LoadControl* control) {
    // The temporary bytes last to the end of the statement, so the view stays valid during the
    // parse.
    return ParseLasText(ReadFileBytes(path).view(), path, control);
}

LogData LoadOpendTectFile(const std::string& path, LoadControl* control) {
    return ParseOpendTectText(ReadFileBytes(path).view(), path, control);
}

LogData LoadLogFile(const std::string& path, LogFormat format, LoadControl* control) {
    return format == LogFormat::Las ? LoadLasFile(path, control) : LoadOpendTectFile(path, control);
}

} // namespace brimel
