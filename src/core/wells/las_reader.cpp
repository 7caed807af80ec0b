// LAS reader: the whole header line of each curve is its name in the lists;
// the data rows are read by the file's delimiter, one depth per line or,
// in a wrapped file, one depth step over several lines.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/error.h"
#include "core/text/log_text.h"
#include "core/text/text_encoding.h"
#include "core/wells/depth_curve.h"
#include "core/wells/internal/las_columns.h"
#include "core/wells/internal/las_decimal.h"
#include "core/wells/internal/las_fields.h"
#include "core/wells/internal/las_header_read.h"
#include "core/wells/internal/las_layout.h"
#include "core/wells/internal/las_rows.h"
#include "core/wells/load_control.h"
#include "core/wells/log_file.h"

namespace brimel {

namespace {

struct DataPass {
    std::string_view text;
    const LasLayout& layout;
    const std::vector<std::string>& names;
    const std::string& fileName;
    LoadControl* control;
    size_t definedCurves; // the curve section's count, more than the columns when some have no data
    size_t firstRowLine;
};

// Calls `row(line, lineNumber)` for every data line that is not blank or a
// comment, and returns how many there were.
template <typename Row>
size_t ForEachDataLine(const DataPass& pass, Row row) {
    LineCursor cursor(pass.text, pass.layout.dataOffset, pass.layout.dataMarkerIndex + 1);
    std::string_view line;
    size_t rows = 0;
    while (cursor.next(line)) {
        if (cursor.lineIndex() % kLinesPerPoll == 0) PollLoad(pass.control, cursor.offset(), pass.text.size());
        if (pass.layout.dataEndsAtSection && BeginsWith(SectionTitle(line), "~")) break;
        if (IsSkippedDataLine(line)) continue;
        row(line, cursor.lineIndex() + 1);
        ++rows;
    }
    return rows;
}

// Room for `rows` rows, so that no value is moved as the columns fill; but
// never more than twice the bytes of the data text, since a file refused at
// its first row may have claimed any number of rows.
void ReserveRows(const DataPass& pass, size_t rows, LasColumns& columns) {
    const size_t dataBytes = pass.text.size() - std::min(pass.text.size(), pass.layout.dataOffset);
    const size_t mostRows = 2 * dataBytes / (sizeof(double) * columns.count()) + 1;
    columns.reserve(std::min(rows, mostRows));
}

// The fields of a line as the file's delimiter splits them.
class DelimitedFields {
public:
    DelimitedFields(std::string_view line, const LasLayout& layout)
        : splitter_(line, layout.delimiter, layout.quotedFields) {}
    bool next(std::string_view& field, bool& plain, PlainDecimal&) {
        plain = false;
        return splitter_.next(field);
    }
    bool endsAfterDelimiter() const { return splitter_.endsAfterDelimiter(); }
    bool hasMore() {
        std::string_view field;
        return splitter_.next(field);
    }

private:
    LasFieldSplitter splitter_;
};

// The same for the usual file, blank delimited without quotes: its numbers
// are read as the fields are found.
class BlankFields {
public:
    BlankFields(std::string_view line, const LasLayout&) : reader_(line) {}
    bool next(std::string_view& field, bool& plain, PlainDecimal& decimal) {
        return reader_.next(field, plain, decimal);
    }
    bool endsAfterDelimiter() const { return false; } // blanks leave no field empty
    bool hasMore() {
        std::string_view field;
        bool plain = false;
        PlainDecimal decimal;
        return reader_.next(field, plain, decimal);
    }

private:
    BlankFieldReader reader_;
};

void Take(LasColumns& columns, size_t column, std::string_view field, bool plain, const PlainDecimal& decimal,
          size_t lineNumber) {
    if (plain)
        columns.takePlain(column, decimal, field, lineNumber);
    else
        columns.take(column, field, lineNumber);
}

// Once curves without data are left out, a row holding more numbers than
// the first would mean they have data after all.
template <typename Fields>
void CheckNoFurtherField(const DataPass& pass, Fields& fields, size_t lineNumber, size_t count) {
    if (pass.definedCurves == count || !fields.hasMore()) return;
    throw Error(pass.fileName + ", line " + std::to_string(lineNumber) + ": the row holds more than " +
                std::to_string(count) + " numbers, but the first data row (line " + std::to_string(pass.firstRowLine) +
                ") holds only " + std::to_string(count) + " of the " + std::to_string(pass.definedCurves) +
                " curves of the curve section");
}

std::string ShortRowMessage(const DataPass& pass, size_t lineNumber, size_t column, size_t count) {
    return InvalidFieldMessage(pass.fileName, static_cast<int>(lineNumber), static_cast<int>(column + 1),
                               pass.names[column], {}) +
           ": the row holds " + std::to_string(column) + " of the " + std::to_string(count) + " numbers of " +
           (pass.definedCurves == count ? std::string("the curve section")
                                        : "the first data row (line " + std::to_string(pass.firstRowLine) + ")");
}

// How many columns a field of numbers run together stands for: as many as
// complete the row with the fields after it, when it holds that many
// numbers; else 1, and the field is read as one.
template <typename Fields>
size_t ColumnsOfRunTogether(const Fields& fields, std::string_view field, size_t column, size_t count) {
    const size_t numbers = NumbersRunTogether(field);
    if (numbers < 2) return 1;
    Fields rest = fields;
    size_t after = 0;
    while (rest.hasMore()) ++after;
    if (rest.endsAfterDelimiter()) ++after;
    if (column + after >= count) return 1;
    const size_t missing = count - column - after;
    return missing >= 2 && missing <= numbers ? missing : 1;
}

// One line per depth: fields 1 .. curve count, further fields ignored. A
// row ending in its delimiter has its last field written empty.
template <typename Fields>
size_t ReadPlainRows(const DataPass& pass, LasColumns& columns) {
    const size_t count = columns.count();
    ReserveRows(pass, pass.layout.dataLineCount, columns); // one row a line at most
    return ForEachDataLine(pass, [&](std::string_view line, size_t lineNumber) {
        Fields fields(line, pass.layout);
        std::string_view field;
        bool plain = false;
        PlainDecimal decimal;
        bool emptyLastTaken = false;
        for (size_t column = 0; column < count; ++column) {
            if (fields.next(field, plain, decimal)) {
                const size_t columnsOfField = plain ? 1 : ColumnsOfRunTogether(fields, field, column, count);
                if (columnsOfField > 1) {
                    columns.takeRunTogether(column, columnsOfField, field, lineNumber);
                    column += columnsOfField - 1;
                } else {
                    Take(columns, column, field, plain, decimal, lineNumber);
                }
            } else if (fields.endsAfterDelimiter() && !emptyLastTaken) {
                emptyLastTaken = true;
                columns.take(column, {}, lineNumber);
            } else {
                throw Error(ShortRowMessage(pass, lineNumber, column, count));
            }
        }
        CheckNoFurtherField(pass, fields, lineNumber, count);
    });
}

// Wrapped: each step begins on a new line with its depth and takes as many
// lines as its values need; a step must hold exactly one value per curve.
template <typename Fields>
size_t ReadWrappedSteps(const DataPass& pass, LasColumns& columns) {
    const size_t count = columns.count();
    size_t filled = 0, stepLine = 0, steps = 0;
    std::string depth;
    auto stepName = [&] {
        return "the step at depth " + QuotableText(depth) + " that begins on line " + std::to_string(stepLine);
    };
    ForEachDataLine(pass, [&](std::string_view line, size_t lineNumber) {
        Fields fields(line, pass.layout);
        std::string_view field;
        bool plain = false;
        PlainDecimal decimal;
        while (fields.next(field, plain, decimal)) {
            if (filled == count)
                throw Error(pass.fileName + ", line " + std::to_string(lineNumber) + ": " + stepName() +
                            " holds more values than the " + std::to_string(count) + " curves of the curve section");
            if (filled == 0) {
                stepLine = lineNumber;
                depth.assign(field.substr(0, 64));
            }
            Take(columns, filled++, field, plain, decimal, lineNumber);
        }
        if (filled == count) {
            // Steps are about as long as the first one: room for as many.
            if (steps == 0) ReserveRows(pass, pass.layout.dataLineCount / (lineNumber - stepLine + 1) + 1, columns);
            filled = 0;
            ++steps;
        }
    });
    if (filled != 0)
        throw Error(pass.fileName + ": the file ends inside " + stepName() + ": it holds " + std::to_string(filled) +
                    " of the " + std::to_string(count) + " values of the curve section");
    return steps;
}

template <typename Fields>
size_t ReadRows(const DataPass& pass, LasColumns& columns) {
    return pass.layout.wrapped ? ReadWrappedSteps<Fields>(pass, columns) : ReadPlainRows<Fields>(pass, columns);
}

// Keeps the number curves; text columns are named in a note. Returns the
// column of the index curve.
size_t KeepNumberCurves(LasColumns& columns, const std::vector<std::string>& names, LogData& data,
                        const std::string& fileName) {
    std::vector<std::string> textColumns;
    size_t indexColumn = 0;
    for (size_t k = 0; k < columns.count(); ++k) {
        if (columns.isText(k)) {
            textColumns.push_back("\"" + QuotableText(Mnemonic(names[k])) + "\"");
            continue;
        }
        if (data.curves.empty()) indexColumn = k;
        data.names.push_back(names[k]);
        data.units.push_back(LasHeaderUnit(names[k]));
        data.curves.push_back(std::move(columns.values(k)));
    }
    if (data.curves.empty())
        throw Error(fileName + ": every column of the data section holds text; no number curve to read");
    if (!textColumns.empty()) data.notes.push_back("Text columns left out: " + ListOf(textColumns));
    data.depthUnit = data.units[0];
    return indexColumn;
}

} // namespace

LogData ParseLasText(std::string_view bytes, const std::string& fileName, LoadControl* control) {
    const DecodedBytes decoded(bytes, fileName);
    const std::string_view text = decoded.text();
    const LasLayout layout = ScanLasLayout(text, fileName);

    std::vector<std::string> names;
    names.reserve(layout.curveLines.size());
    for (std::string_view line : layout.curveLines) names.push_back(ToUtf8(line, decoded.encoding()));

    const FirstRow first = FindFirstRow(text, layout);
    CheckNamedColumns(layout, first, names.size(), fileName);
    std::vector<std::string> notes = layout.notes;
    const size_t definedCurves = names.size();
    if (!layout.wrapped) LeaveOutCurvesWithoutData(first, names, notes);

    LasColumns columns(names, fileName, layout.delimiter, layout.declaredNull);
    const DataPass pass{text, layout, names, fileName, control, definedCurves, first.lineNumber};
    const bool blank = layout.delimiter == FieldDelimiter::Blank && !layout.quotedFields;
    const size_t rows = blank ? ReadRows<BlankFields>(pass, columns) : ReadRows<DelimitedFields>(pass, columns);
    if (rows == 0)
        throw Error(fileName + ": no data row after the \"~A\" line (line " +
                    std::to_string(layout.dataMarkerIndex + 1) + ")");

    LogData data;
    data.notes = std::move(notes);
    data.header = ReadLasHeader(layout, decoded.encoding(), data.notes);
    const size_t indexColumn = KeepNumberCurves(columns, names, data, fileName);
    if (!layout.leftOutDataSets.empty()) {
        std::vector<std::string> sets;
        for (std::string_view set : layout.leftOutDataSets) sets.push_back(ToUtf8(set, decoded.encoding()));
        data.notes.push_back("LAS 3.0 data sets left out: " + ListOf(sets));
    }
    columns.addNotes(data.notes);
    LeaveOutRowsWithoutDepth(data, columns.firstMissingLine(indexColumn), fileName);
    RequireSoundDepth(data, fileName); // a project holding it must open again
    PollLoad(control, text.size(), text.size());
    return data;
}

} // namespace brimel
