// LAS reader: the whole lines of the "~C" section are the curve names, every
// line after the first "~A" line is one row of space-separated numbers.
#include <string>
#include <string_view>
#include <vector>

#include "error.h"
#include "log_file.h"
#include "log_text.h"
#include "numbers.h"

namespace brimel {

namespace {

using Lines = std::vector<std::string_view>;

bool EndsCurveSection(std::string_view line) {
    return BeginsWith(line, "~A") || BeginsWith(line, "~P") || BeginsWith(line, "~O");
}

// Reads the section that begins at line `start` (a "~C" line) into `names`.
// The line right after "~C" is always taken unless it is a comment.
void ReadCurveSection(const Lines& lines, size_t start, const std::string& fileName,
                      std::vector<std::string>& names) {
    names.clear();
    for (size_t line = start + 1;; ++line) {
        if (line + 1 >= lines.size())
            throw Error(fileName + ": the curve section that begins on line " +
                        std::to_string(start + 1) +
                        " is not closed: no line beginning with \"~A\", \"~P\" or \"~O\" follows it");
        if (!BeginsWith(lines[line], "#")) names.emplace_back(lines[line]);
        if (EndsCurveSection(lines[line + 1])) return;
    }
}

std::vector<std::string> ReadCurveNames(const Lines& lines, const std::string& fileName) {
    std::vector<std::string> names;
    bool sectionFound = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!BeginsWith(lines[i], "~C")) continue;
        sectionFound = true;
        ReadCurveSection(lines, i, fileName, names);
    }
    if (!sectionFound)
        throw Error(fileName + ": no curve section: no line begins with \"~C\"");
    if (names.empty()) throw Error(fileName + ": the curve section defines no curve");
    return names;
}

size_t FindDataSection(const Lines& lines, const std::string& fileName) {
    for (size_t i = 1; i < lines.size(); ++i)
        if (BeginsWith(lines[i], "~A")) return i;
    throw Error(fileName + ": no data section: no line after the first begins with \"~A\"");
}

bool IsSkippedDataLine(std::string_view line) {
    return BeginsWith(line, "#") || line.find_first_not_of(' ') == std::string_view::npos;
}

// A wrapped file spreads one depth row over several lines, which this reader
// does not join; saying so turns a puzzling "invalid float" into advice.
bool DeclaresWrap(const Lines& lines, size_t dataLine) {
    for (size_t i = 0; i < dataLine; ++i) {
        std::string_view line = lines[i];
        const size_t first = line.find_first_not_of(' ');
        if (first == std::string_view::npos || !BeginsWith(line.substr(first), "WRAP")) continue;
        const std::string_view value = line.substr(0, line.find(':'));
        if (value.find("YES") != std::string_view::npos) return true;
    }
    return false;
}

struct RowContext {
    const Lines& lines;
    const std::vector<std::string>& names;
    const std::string& fileName;
    size_t dataLine;
};

std::string FieldMessage(const RowContext& context, size_t line, size_t field, std::string_view text) {
    return InvalidFieldMessage(context.fileName, static_cast<int>(line + 1), static_cast<int>(field + 1),
                               context.names[field], text);
}

// A row that ends before number `field` + 1: the empty field, and how many
// numbers the row held.
[[noreturn]] void FailShortRow(const RowContext& context, size_t line, size_t field) {
    std::string message = FieldMessage(context, line, field, {});
    message += ": the row holds " + std::to_string(field) + " of the " + std::to_string(context.names.size()) +
               " numbers of the curve section";
    if (DeclaresWrap(context.lines, context.dataLine))
        message += " (the file is wrapped, WRAP YES: each depth spans several lines, "
                   "and only files with one line per depth can be read)";
    throw Error(message);
}

// Reads numbers 1 .. curve count of one row; extra numbers are ignored.
void ReadRow(const RowContext& context, size_t line, std::vector<TVector>& curves) {
    const std::string_view row = context.lines[line];
    const char* p = row.data();
    const char* end = p + row.size();
    const size_t curveCount = curves.size();
    for (size_t field = 0; field < curveCount; ++field) {
        while (p < end && *p == ' ') ++p;
        const char* first = p;
        while (p < end && *p != ' ') ++p;
        if (first == p) FailShortRow(context, line, field);
        double value = 0;
        if (!ParseFloatField(first, p, '.', value)) {
            const std::string_view text(first, static_cast<size_t>(p - first));
            throw Error(FieldMessage(context, line, field, text));
        }
        curves[field].push_back(value);
    }
}

} // namespace

LogData ParseLasText(const std::string& text, const std::string& fileName) {
    const Lines lines = SplitLines(text);
    LogData data;
    data.names = ReadCurveNames(lines, fileName);
    for (const std::string& name : data.names) data.units.push_back(LasHeaderUnit(name));
    data.depthUnit = data.units[0];
    const size_t dataLine = FindDataSection(lines, fileName);

    data.curves.assign(data.names.size(), TVector());
    for (TVector& curve : data.curves) curve.reserve(lines.size() - dataLine);
    const RowContext context{lines, data.names, fileName, dataLine};
    for (size_t line = dataLine + 1; line < lines.size(); ++line) {
        if (IsSkippedDataLine(lines[line])) continue;
        ReadRow(context, line, data.curves);
    }
    if (data.curves[0].empty())
        throw Error(fileName + ": no data row after the \"~A\" line (line " +
                    std::to_string(dataLine + 1) + ")");
    return data;
}

} // namespace brimel
