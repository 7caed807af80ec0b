// OpendTect well-log export reader: line 1 holds the tab-separated curve
// names, every further line one row of tab-separated numbers.
#include <string>
#include <string_view>
#include <vector>

#include "error.h"
#include "log_file.h"
#include "log_text.h"
#include "numbers.h"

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

double ReadNumber(const char* first, const char* last, bool& ok) {
    TrimSpaces(first, last);
    double value = 0;
    ok = ParseFloatField(first, last, '.', value);
    if (ok && value >= kUndefinedLow && value <= kUndefinedHigh) value = kNullValue;
    return value;
}

void ReadRow(std::string_view row, int lineNumber, const std::vector<std::string>& names,
             const std::string& fileName, std::vector<TVector>& curves) {
    const char* p = row.data();
    const char* end = p + row.size();
    for (size_t field = 0; field < curves.size(); ++field) {
        while (p < end && *p == '\t') ++p;
        const char* first = p;
        while (p < end && *p != '\t') ++p;
        bool ok = false;
        const double value = ReadNumber(first, p, ok);
        if (!ok) {
            std::string message =
                InvalidFieldMessage(fileName, lineNumber, static_cast<int>(field + 1), names[field],
                                    std::string_view(first, static_cast<size_t>(p - first)));
            if (first == p)
                message += ": the row holds " + std::to_string(field) + " of the " +
                           std::to_string(names.size()) + " numbers of the header";
            throw Error(message);
        }
        curves[field].push_back(value);
    }
}

} // namespace

LogData ParseOpendTectText(const std::string& text, const std::string& fileName) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty() || lines[0].empty())
        throw Error(fileName + ": no curve: the first line holds no curve names");
    if (lines.size() < 2) throw Error(fileName + ": no data row after the line of curve names");

    LogData data;
    data.names = SplitHeader(lines[0]);
    data.curves.assign(data.names.size(), TVector());
    for (TVector& curve : data.curves) curve.reserve(lines.size() - 1);
    for (size_t line = 1; line < lines.size(); ++line)
        ReadRow(lines[line], static_cast<int>(line + 1), data.names, fileName, data.curves);
    return data;
}

} // namespace brimel
