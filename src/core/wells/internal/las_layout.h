#pragma once
// Where the parts of a LAS file are: the curve lines, the data rows and the
// few header values that change how the rows are read. Found in one pass.
#ifndef BRIMEL_AREA_WELLS
#error "core/wells/internal/ belongs to the wells area alone: include its public headers"
#endif
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brimel {

enum class FieldDelimiter { Blank, Tab, Comma };

// The item lines of a ~Well or ~Parameter section, at most kMaxHeaderItems
// (las_header.h); the count of those past it is kept for the note.
struct HeaderLines {
    std::vector<std::string_view> lines;
    std::vector<size_t> lineIndexes; // 0-based, for the notes
    size_t leftOut = 0;
    size_t firstLeftOut = 0; // 0-based line index of the first left out
};

struct LasLayout {
    std::vector<std::string_view> curveLines; // each curve's header line as written
    size_t dataOffset = 0;                    // where the line after the data marker begins
    size_t dataMarkerIndex = 0;               // 0-based line index of the data marker
    size_t dataLineCount = 0;                 // lines from the data marker to where the rows end, at most
    bool dataEndsAtSection = false;           // LAS 3.0: the next "~" line ends the rows
    bool quotedFields = false;                // LAS 3.0: "..." holds a field with delimiters in it
    bool wrapped = false;                     // WRAP YES
    FieldDelimiter delimiter = FieldDelimiter::Blank;
    std::optional<double> declaredNull;            // NULL of the well section
    std::vector<std::string_view> leftOutDataSets; // LAS 3.0 data sections other than the log data
    bool curvesNamedByDataMarker = false;          // no curve section: the "~A" line names the columns
    std::vector<std::string> notes;                // how the header was read where it strays, for the user
    HeaderLines wellLines, parameterLines;
    bool version1 = false; // VERS 1.x: most ~Well items hold their value after the colon
};

// The line without the blanks some writers indent a section title by.
std::string_view SectionTitle(std::string_view line);

// Throws Error naming the file (and the line where there is one) when the
// file has no curves or no data section, or a header value it cannot follow.
LasLayout ScanLasLayout(std::string_view text, const std::string& fileName);

} // namespace brimel
