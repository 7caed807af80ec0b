#pragma once
// What the data rows say about a LAS file as a whole: how many columns the
// first row holds, and which rows have no depth. Files that stray from the
// usual shape are taken in with a note, or refused naming the line.
#ifndef BRIMEL_AREA_WELLS
#error "core/wells/internal/ belongs to the wells area alone: include its public headers"
#endif
#include <string>
#include <string_view>
#include <vector>

#include "core/wells/internal/las_layout.h"
#include "core/wells/log_file.h"

namespace brimel {

// Blank lines and "#" comments among the data rows.
bool IsSkippedDataLine(std::string_view line);

// "MNEM.UNIT : description" -> "MNEM".
std::string Mnemonic(const std::string& name);

// "a, b, c" listing the first ten items and "and N more".
std::string ListOf(const std::vector<std::string>& items);

struct FirstRow {
    size_t lineNumber = 0; // 0 when the data section holds no row
    size_t fields = 0;     // a final delimiter counts as one more, empty field
};

FirstRow FindFirstRow(std::string_view text, const LasLayout& layout);

// Throws when the "~A" line names the columns (no curve section) and the
// first row holds another number of fields.
void CheckNamedColumns(const LasLayout& layout, const FirstRow& first, size_t named, const std::string& fileName);

// Leaves out the curves past the columns of the first row, with a note.
void LeaveOutCurvesWithoutData(const FirstRow& first, std::vector<std::string>& names, std::vector<std::string>& notes);

// Leaves out the rows whose depth (curve 0) is missing, with a note naming
// `firstLine`, the line of the first; throws when no row has a depth.
void LeaveOutRowsWithoutDepth(LogData& data, size_t firstLine, const std::string& fileName);

} // namespace brimel
