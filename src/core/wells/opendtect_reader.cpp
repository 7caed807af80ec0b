// OpendTect well-log export reader: line 1 holds the tab-separated curve
// names, every further line one row of tab-separated numbers.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/error.h"
#include "core/base/numbers.h"
#include "core/text/log_text.h"
#include "core/text/text_encoding.h"
#include "core/wells/depth_curve.h"
#include "core/wells/load_control.h"
#include "core/wells/log_file.h"

namespace brimel {

namespace {

// Writers print the undefined value 1e30 from single precision in several
// ways (1e30, 1.0000000150e30, 9.99999e29 ...); all of them are missing.
constexpr double kUndefinedLow = 9.99999e29;
constexpr double kUndefinedHigh = 1.00001e30;

// A name starting with a double quote runs to the matching quote, "" inside
// standing for one quote; text after the closing quote up to the tab is kept.
size_t ReadQuotedName(std::string_view line, size_t p, std::string& name) {
    ++p; // opening quote
    while (p < line.size()) {
        if (line[p] != '"') {
            name += line[p++];
        } else if (p + 1 < line.size() && line[p + 1] == '"') {
            name += '"';
            p += 2;
        } else {
            ++p; // closing quote
            break;
        }
    }
    return p;
}

// Every tab separates two names: adjacent tabs give an empty name between
// them and a tab at the end a last, empty name.
std::vector<std::string> SplitHeader(std::string_view line) {
    std::vector<std::string> names;
    size_t p = 0;
    for (;;) {
        std::string name;
        if (p < line.size() && line[p] == '"') p = ReadQuotedName(line, p, name);
        while (p < line.size() && line[p] != '\t') name += line[p++];
        names.push_back(std::move(name));
        if (p >= line.size()) break;
        ++p; // the tab
    }
    return names;
}

void TrimSpaces(const char*& first, const char*& last) {
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
}

FieldNumber ReadNumber(const char* first, const char* last, double& value) {
    TrimSpaces(first, last);
    const FieldNumber result = ReadFloatField(first, last, '.', value);
    if (result == FieldNumber::Valid && value >= kUndefinedLow && value <= kUndefinedHigh) value = kNullValue;
    return result;
}

// "DT(us/ft)" or "Density [g/cc]": the text in the last brackets, "" when none.
std::string UnitOfName(const std::string& name) {
    const size_t close = name.find_last_of(")]");
    if (close == std::string::npos) return {};
    const size_t open = name.find_last_of(name[close] == ')' ? '(' : '[', close);
    if (open == std::string::npos) return {};
    const size_t first = name.find_first_not_of(' ', open + 1);
    const size_t last = name.find_last_not_of(' ', close - 1);
    return first > last || first >= close ? std::string() : name.substr(first, last - first + 1);
}

// The fields of a row: every tab separates two, so adjacent tabs leave an
// empty field between them; spaces around a field are no part of it.
std::vector<std::string_view> SplitRow(std::string_view row) {
    std::vector<std::string_view> fields;
    for (size_t p = 0;;) {
        const size_t tab = row.find('\t', p);
        const char* first = row.data() + p;
        const char* last = row.data() + (tab == std::string_view::npos ? row.size() : tab);
        TrimSpaces(first, last);
        fields.emplace_back(first, static_cast<size_t>(last - first));
        if (tab == std::string_view::npos) return fields;
        p = tab + 1;
    }
}

// Fields empty after the last curve (a tab closing each row) hold nothing
// to lose; any other field past the header is refused.
void RequireNoWiderRow(const std::vector<std::string_view>& fields, size_t names, size_t lineNumber,
                       const std::string& fileName) {
    for (size_t k = names; k < fields.size(); ++k)
        if (!fields[k].empty())
            throw Error(fileName + ", line " + std::to_string(lineNumber) + ": the row holds " +
                        std::to_string(fields.size()) + " fields, more than the " + std::to_string(names) +
                        " names of the header");
}

struct EmptyFields {
    size_t count = 0;
    size_t firstLine = 0;
};

void ReadRow(std::string_view row, size_t lineNumber, const std::vector<std::string>& names,
             const std::string& fileName, std::vector<TVector>& curves, EmptyFields& empty) {
    const std::vector<std::string_view> fields = SplitRow(row);
    RequireNoWiderRow(fields, names.size(), lineNumber, fileName);
    if (fields.size() == 1 && names.size() > 1 && fields[0].find(' ') != std::string_view::npos)
        throw Error(fileName + ", line " + std::to_string(lineNumber) +
                    ": the row holds no tab, but the line of curve names is separated by tabs; Brimel reads the "
                    "rows of an OpendTect export by their tabs");
    for (size_t k = 0; k < fields.size() && k < names.size(); ++k) {
        const std::string_view field = fields[k];
        if (field.empty()) {
            if (k == 0)
                throw Error(InvalidFieldMessage(fileName, static_cast<int>(lineNumber), 1, names[0], field) +
                            ": the first column is the depth, which is never left empty");
            if (empty.count++ == 0) empty.firstLine = lineNumber;
            curves[k].push_back(kNullValue);
            continue;
        }
        double value = 0;
        const FieldNumber result = ReadNumber(field.data(), field.data() + field.size(), value);
        if (result == FieldNumber::OutOfRange)
            throw Error(OutOfRangeFieldMessage(fileName, lineNumber, k + 1, names[k], field));
        if (result != FieldNumber::Valid)
            throw Error(
                InvalidFieldMessage(fileName, static_cast<int>(lineNumber), static_cast<int>(k + 1), names[k], field));
        curves[k].push_back(value);
    }
    if (fields.size() < names.size())
        throw Error(InvalidFieldMessage(fileName, static_cast<int>(lineNumber), static_cast<int>(fields.size() + 1),
                                        names[fields.size()], {}) +
                    ": the row holds " + std::to_string(fields.size()) + " of the " + std::to_string(names.size()) +
                    " numbers of the header");
}

// The first line that is not blank after the header, and its number.
std::string_view FirstRow(LineCursor cursor, size_t& lineNumber) {
    std::string_view line;
    while (cursor.next(line))
        if (!IsBlankLine(line)) {
            lineNumber = cursor.lineIndex() + 1;
            return line;
        }
    return {};
}

std::vector<std::string> SplitAtBlanks(std::string_view line) {
    std::vector<std::string> names;
    size_t p = 0;
    while ((p = line.find_first_not_of(" \t", p)) != std::string_view::npos) {
        const size_t end = std::min(line.find_first_of(" \t", p), line.size());
        names.emplace_back(line.substr(p, end - p));
        p = end;
    }
    return names;
}

// The rows are separated by tabs. A header without a tab whose blanks part
// it into as many names as the first row has fields is read that way, with
// a note; with another count the columns cannot be told apart.
std::vector<std::string> HeaderNames(std::string_view header, const LineCursor& rows, const std::string& fileName,
                                     std::vector<std::string>& notes) {
    size_t rowLine = 0;
    const std::string_view row = FirstRow(rows, rowLine);
    if (header.find('\t') != std::string_view::npos || row.find('\t') == std::string_view::npos)
        return SplitHeader(header);
    std::vector<std::string> names = SplitAtBlanks(header);
    const size_t fields = SplitRow(row).size();
    if (names.size() != fields)
        throw Error(fileName +
                    ", line 1: the line of curve names holds no tab, but the rows are separated by tabs; "
                    "at its blanks it holds " +
                    std::to_string(names.size()) + " names where the first row (line " + std::to_string(rowLine) +
                    ") holds " + std::to_string(fields) + " fields");
    notes.push_back("The line of curve names holds no tab: its names are read as separated by blanks, as many as the "
                    "fields of the rows");
    return names;
}

} // namespace

LogData ParseOpendTectText(std::string_view bytes, const std::string& fileName, LoadControl* control) {
    const DecodedBytes decoded(bytes, fileName);
    const std::string_view text = decoded.text();
    LineCursor cursor(text);
    std::string_view line;
    if (!cursor.next(line) || line.empty()) throw Error(fileName + ": no curve: the first line holds no curve names");

    LogData data;
    data.names = HeaderNames(line, cursor, fileName, data.notes);
    for (std::string& name : data.names) {
        name = ToUtf8(name, decoded.encoding());
        data.units.push_back(UnitOfName(name));
    }
    data.depthUnit = data.units[0];
    data.curves.assign(data.names.size(), TVector());
    EmptyFields empty;
    // Empty lines (a trailing one above all) are no rows.
    while (cursor.next(line)) {
        if (cursor.lineIndex() % kLinesPerPoll == 0) PollLoad(control, cursor.offset(), text.size());
        if (IsBlankLine(line)) continue;
        ReadRow(line, cursor.lineIndex() + 1, data.names, fileName, data.curves, empty);
    }
    if (data.curves[0].empty()) throw Error(fileName + ": no data row after the line of curve names");
    if (empty.count)
        data.notes.push_back("Empty fields read as missing: " + std::to_string(empty.count) + ", the first on line " +
                             std::to_string(empty.firstLine));
    RequireSoundDepth(data, fileName); // a project holding it must open again
    PollLoad(control, text.size(), text.size());
    return data;
}

} // namespace brimel
