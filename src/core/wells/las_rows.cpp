#include "core/wells/internal/las_rows.h"

#include <algorithm>

#include "core/base/error.h"
#include "core/text/log_text.h"
#include "core/wells/internal/las_fields.h"

namespace brimel {

namespace {

constexpr size_t kListedLeftOut = 10;

} // namespace

bool IsSkippedDataLine(std::string_view line) {
    return BeginsWith(line, "#") || IsBlankLine(line);
}

std::string Mnemonic(const std::string& name) {
    const size_t first = name.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const size_t end = name.find_first_of(". \t", first);
    return name.substr(first, end == std::string::npos ? std::string::npos : end - first);
}

std::string ListOf(const std::vector<std::string>& items) {
    std::string list;
    for (size_t i = 0; i < items.size() && i < kListedLeftOut; ++i) list += (i ? ", " : "") + items[i];
    if (items.size() > kListedLeftOut) list += " and " + std::to_string(items.size() - kListedLeftOut) + " more";
    return list;
}

// A sample without a depth has no place in the well: its row is left out.
void LeaveOutRowsWithoutDepth(LogData& data, size_t firstLine, const std::string& fileName) {
    const TVector& depth = data.curves[0];
    const size_t missing = static_cast<size_t>(std::count(depth.begin(), depth.end(), kNullValue));
    if (missing == 0) return;
    if (missing == depth.size())
        throw Error(fileName + ": every row's depth (curve \"" + QuotableText(Mnemonic(data.names[0])) +
                    "\") is missing; no sample to read");
    std::vector<bool> kept(depth.size());
    for (size_t i = 0; i < depth.size(); ++i) kept[i] = depth[i] != kNullValue;
    for (TVector& curve : data.curves) {
        size_t next = 0;
        for (size_t i = 0; i < curve.size(); ++i)
            if (kept[i]) curve[next++] = curve[i];
        curve.resize(next);
    }
    data.notes.push_back("Rows without a depth left out: " + std::to_string(missing) + ", the first on line " +
                         std::to_string(firstLine));
}

FirstRow FindFirstRow(std::string_view text, const LasLayout& layout) {
    LineCursor cursor(text, layout.dataOffset, layout.dataMarkerIndex + 1);
    std::string_view line;
    while (cursor.next(line)) {
        if (layout.dataEndsAtSection && BeginsWith(SectionTitle(line), "~")) break;
        if (IsSkippedDataLine(line)) continue;
        LasFieldSplitter fields(line, layout.delimiter, layout.quotedFields);
        std::string_view field;
        FirstRow row{cursor.lineIndex() + 1, 0};
        while (fields.next(field)) ++row.fields;
        if (fields.endsAfterDelimiter()) ++row.fields;
        return row;
    }
    return {};
}

// Without a curve section the "~A" line's names stand for the columns only
// when the rows hold exactly as many.
void CheckNamedColumns(const LasLayout& layout, const FirstRow& first, size_t named, const std::string& fileName) {
    if (!layout.curvesNamedByDataMarker || first.lineNumber == 0 || first.fields == named) return;
    throw Error(fileName + ", line " + std::to_string(layout.dataMarkerIndex + 1) +
                ": no curve section, and the \"~A\" line names " + std::to_string(named) +
                (named == 1 ? " column" : " columns") + " where the first data row (line " +
                std::to_string(first.lineNumber) + ") holds " + std::to_string(first.fields));
}

// Curves the curve section defines past the columns of the first row have
// no data: they are left out, when each is a named curve line.
void LeaveOutCurvesWithoutData(const FirstRow& first, std::vector<std::string>& names,
                               std::vector<std::string>& notes) {
    if (first.fields == 0 || first.fields >= names.size()) return;
    std::vector<std::string> leftOut;
    for (size_t k = first.fields; k < names.size(); ++k) {
        const std::string mnemonic = Mnemonic(names[k]);
        if (mnemonic.empty()) return; // a blank curve line: the row is short
        leftOut.push_back("\"" + QuotableText(mnemonic) + "\"");
    }
    names.resize(first.fields);
    notes.push_back("Curves without data left out: " + ListOf(leftOut));
}

} // namespace brimel
