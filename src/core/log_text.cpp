/*
 * Text helpers shared by the log readers: reading a file into one string, splitting it into line
 * views, extracting a LAS header unit and wording invalid-field messages. SplitLines returns views
 * into its argument, so the string from ReadWholeFile must stay alive while the lines are used.
 */
#include "log_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "error.h"

namespace brimel {

std::string ReadWholeFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw Error("Cannot open \"" + path + "\": " + std::strerror(errno));
    // One allocation of the file's size, then one read; the loop only runs
    // again for a file that grows while it is read.
    std::string text;
    long size = -1;
    // If seeking or ftell fails, size stays -1 and the first read gets a zero-size buffer. The
    // loop below then reads the whole file in chunks.
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    std::rewind(file);
    text.resize(size > 0 ? static_cast<size_t>(size) : 0);
    size_t length = std::fread(text.data(), 1, text.size(), file);
    text.resize(length);
    char buffer[1 << 14];
    while ((length = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, length);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) throw Error("Cannot read \"" + path + "\"");
    return text;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // Each LF ends at most one line, plus one for a final unterminated line. Files that end lines
    // with a bare CR exceed this reserve and just grow the vector.
    lines.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    size_t start = 0;
    const size_t size = text.size();
    for (size_t i = 0; i < size; ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // A CR directly followed by LF is one line ending, so "a\r\nb" yields "a" and "b" with no
        // empty line between them.
        if (c == '\r' && i + 1 < size && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < size) lines.push_back(text.substr(start));
    return lines;
}

namespace {

std::string_view TrimmedForMessage(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace

std::string InvalidFieldMessage(const std::string& fileName, int lineNumber, int field,
                                std::string_view curveName, std::string_view fieldText) {
    std::string message = fileName + ", line " + std::to_string(lineNumber) + ", field " +
                          std::to_string(field) + " (curve \"";
    message += TrimmedForMessage(curveName);
    message += "\"): \"";
    message += fieldText;
    message += "\" is an invalid float";
    return message;
}

std::string LasHeaderUnit(std::string_view line) {
    const size_t dot = line.find('.');
    if (dot == std::string_view::npos) return {};
    const std::string_view rest = line.substr(dot + 1);
    // Example: "DEPT.M  0 : depth" gives "M", and "GR. API" gives "" because a blank directly
    // follows the period.
    return std::string(rest.substr(0, rest.find_first_of(" \t:")));
}

} // namespace brimel
