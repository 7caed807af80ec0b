// OpendTect well-log export reader: line 1 holds the tab-separated curve
// names, every further line one row of tab-separated numbers.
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

void ReadRow(std::string_view row, int lineNumber, const std::vector<std::string>& names, const std::string& fileName,
             std::vector<TVector>& curves) {
    const char* p = row.data();
    const char* end = p + row.size();
    for (size_t field = 0; field < curves.size(); ++field) {
        while (p < end && *p == '\t') ++p;
        const char* first = p;
        while (p < end && *p != '\t') ++p;
        double value = 0;
        const FieldNumber result = ReadNumber(first, p, value);
        if (result == FieldNumber::OutOfRange)
            throw Error(OutOfRangeFieldMessage(fileName, static_cast<size_t>(lineNumber), field + 1, names[field],
                                               std::string_view(first, static_cast<size_t>(p - first))));
        if (result != FieldNumber::Valid) {
            std::string message = InvalidFieldMessage(fileName, lineNumber, static_cast<int>(field + 1), names[field],
                                                      std::string_view(first, static_cast<size_t>(p - first)));
            if (first == p)
                message += ": the row holds " + std::to_string(field) + " of the " + std::to_string(names.size()) +
                           " numbers of the header";
            throw Error(message);
        }
        curves[field].push_back(value);
    }
}

} // namespace

LogData ParseOpendTectText(std::string_view bytes, const std::string& fileName, LoadControl* control) {
    const DecodedBytes decoded(bytes, fileName);
    const std::string_view text = decoded.text();
    LineCursor cursor(text);
    std::string_view line;
    if (!cursor.next(line) || line.empty()) throw Error(fileName + ": no curve: the first line holds no curve names");

    LogData data;
    data.names = SplitHeader(line);
    for (std::string& name : data.names) {
        name = ToUtf8(name, decoded.encoding());
        data.units.push_back(UnitOfName(name));
    }
    data.depthUnit = data.units[0];
    data.curves.assign(data.names.size(), TVector());
    // Empty lines (a trailing one above all) are no rows.
    while (cursor.next(line)) {
        if (cursor.lineIndex() % kLinesPerPoll == 0) PollLoad(control, cursor.offset(), text.size());
        if (IsBlankLine(line)) continue;
        ReadRow(line, static_cast<int>(cursor.lineIndex() + 1), data.names, fileName, data.curves);
    }
    if (data.curves[0].empty()) throw Error(fileName + ": no data row after the line of curve names");
    RequireSoundDepth(data, fileName); // a project holding it must open again
    PollLoad(control, text.size(), text.size());
    return data;
}

} // namespace brimel
