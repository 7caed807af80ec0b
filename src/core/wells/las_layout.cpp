// Two dialects: files up to version 2.0 keep the reading rules Brimel has
// always had (the curve section runs to the next "~A", "~P" or "~O" line and
// the data to the end of the file); version 3.0 files are read by sections.
#include "core/wells/internal/las_layout.h"

#include <algorithm>
#include <cctype>

#include "core/base/error.h"
#include "core/base/numbers.h"
#include "core/text/log_text.h"
#include "core/wells/las_header.h"

namespace brimel {

namespace {

// The largest size_t, marking a line index or section that has not been found.
constexpr size_t kNone = static_cast<size_t>(-1);

std::string_view Trim(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// "MNEM.UNIT  value : description" -> mnemonic and value.
struct HeaderItem {
    std::string mnemonic;
    std::string_view value;
};

// Unlike SplitLasHeaderFields, the value here runs from the end of the unit to the first colon
// after it. "VERS.  2.0 : CWLS" gives "VERS" and "2.0". A line with no blank, tab or colon after
// its unit, such as "WRAP.NO", gives an empty value.
std::optional<HeaderItem> ReadHeaderItem(std::string_view line) {
    const size_t dot = line.find('.');
    if (dot == std::string_view::npos || BeginsWith(Trim(line), "#")) return std::nullopt;
    std::string_view rest = line.substr(dot + 1);
    const size_t unitEnd = rest.find_first_of(" \t:");
    rest = unitEnd == std::string_view::npos ? std::string_view() : rest.substr(unitEnd);
    const size_t colon = rest.find(':');
    return HeaderItem{Upper(Trim(line.substr(0, dot))), Trim(rest.substr(0, colon))};
}

// Tries a period as the decimal mark first, then a comma. Returns nullopt when neither reading is
// Valid, and then the file declares no null value.
std::optional<double> ReadNullValue(std::string_view value) {
    double number = 0;
    for (char mark : {'.', ','})
        if (ReadFloatField(value.data(), value.data() + value.size(), mark, number) == FieldNumber::Valid)
            return number;
    return std::nullopt;
}

// The value is compared in upper case, and an empty DLM means blanks. Any other word throws,
// naming the 1-based line.
FieldDelimiter ReadDelimiter(std::string_view value, size_t lineIndex, const std::string& fileName) {
    const std::string word = Upper(value);
    if (word.empty() || word == "SPACE" || word == "BLANK") return FieldDelimiter::Blank;
    if (word == "TAB") return FieldDelimiter::Tab;
    if (word == "COMMA") return FieldDelimiter::Comma;
    throw Error(fileName + ", line " + std::to_string(lineIndex + 1) + ": the data delimiter DLM \"" +
                QuotableText(value) + "\" is not one Brimel reads (SPACE, TAB or COMMA)");
}

// Only the start of the text is compared, so callers pass the title with its indentation removed
// by SectionTitle.
bool ClosesCurveSection(std::string_view line) {
    return BeginsWith(line, "~A") || BeginsWith(line, "~P") || BeginsWith(line, "~O");
}

// The name of a LAS 3.0 section: "~Log_Data | Log_Definition" -> "Log_Data".
std::string_view SectionName(std::string_view line) {
    // substr(1) drops the tilde; the name ends at the first blank, tab or bar, and a bare "~"
    // gives an empty name.
    const std::string_view rest = line.substr(1);
    return Trim(rest.substr(0, rest.find_first_of(" \t|")));
}

// Where a title was found: its line index, the offset at which the line after it begins, and the
// title text. A LineCursor built from bodyOffset and index + 1 reads the section's body.
struct Section {
    size_t index = kNone;
    size_t bodyOffset = 0;
    std::string_view title;
};

// What the single pass over the lines finds.
struct Scan {
    // version section
    bool version3 = false;
    // Set together with version3 from the VERS value; a later VERS line overrides both.
    bool version1 = false;
    HeaderLines wellLines, parameterLines;
    bool wrapped = false;
    FieldDelimiter delimiter = FieldDelimiter::Blank;
    std::optional<double> declaredNull;
    // up to version 2.0
    Section lastCurveMarker;
    size_t firstUnclosedCurve = kNone; // the first "~C" line no closing line follows (yet)
    // Whether the line just before was a "~C" title; any line that is not a title clears it.
    bool previousWasCurveMarker = false;
    Section firstDataMarker;
    Section dataMarkerOnFirstLine; // taken only by a file without a curve section
    // The number of lines in the text, the index just past the last line.
    size_t lineCount = 0;
    size_t indentedTitles = 0;
    size_t firstIndentedTitle = kNone;
    // version 3.0
    Section definition, data;
    size_t afterData = kNone; // the first "~" line after the data marker
    // Names of further LAS 3.0 data sections, as views into the text, reported as left out.
    std::vector<std::string_view> leftOut;
};

// Takes items only from ~Version ('V') and ~Well ('W'). From ~Well it reads only NULL, and from
// ~Version only VERS, WRAP and DLM. Mnemonics arrive upper-cased, so "vers" matches.
void ReadHeaderLine(std::string_view line, char section, size_t index, const std::string& fileName, Scan& scan) {
    if (section != 'V' && section != 'W') return;
    const std::optional<HeaderItem> item = ReadHeaderItem(line);
    if (!item) return;
    if (section == 'W') {
        if (item->mnemonic == "NULL") scan.declaredNull = ReadNullValue(item->value);
        return;
    }
    if (item->mnemonic == "VERS") {
        // "3.0" sets version3 and "1.2" sets version1; "2.0" clears both. ScanLines reads sections
        // by their version 3.0 names only after version3 is set, so only titles after the VERS
        // line are noted that way.
        scan.version3 = BeginsWith(item->value, "3");
        scan.version1 = BeginsWith(item->value, "1");
    } else if (item->mnemonic == "WRAP")
        scan.wrapped = BeginsWith(Upper(item->value), "YES");
    else if (item->mnemonic == "DLM")
        scan.delimiter = ReadDelimiter(item->value, index, fileName);
}

// Runs for every title line, including those of a version 3.0 file, whose layout then ignores what
// it notes.
void NoteLegacyMarker(std::string_view line, size_t index, size_t bodyOffset, Scan& scan) {
    const bool curveMarker = BeginsWith(line, "~C");
    if (ClosesCurveSection(line)) {
        // A closing line ends every curve section that began at least two
        // lines before it: the line right after "~C" is always a curve.
        if (scan.firstUnclosedCurve != kNone && scan.firstUnclosedCurve + 2 <= index)
            scan.firstUnclosedCurve = scan.previousWasCurveMarker ? index - 1 : kNone;
    }
    if (curveMarker) {
        scan.lastCurveMarker = {index, bodyOffset, line};
        if (scan.firstUnclosedCurve == kNone) scan.firstUnclosedCurve = index;
    }
    // An "~A" on the first line is kept apart; firstDataMarker takes only the first "~A" from the
    // second line on.
    if (BeginsWith(line, "~A") && index == 0) scan.dataMarkerOnFirstLine = {index, bodyOffset, line};
    if (BeginsWith(line, "~A") && index >= 1 && scan.firstDataMarker.index == kNone)
        scan.firstDataMarker = {index, bodyOffset, line};
    scan.previousWasCurveMarker = curveMarker;
}

void NoteVersion3Section(std::string_view line, size_t index, size_t bodyOffset, Scan& scan) {
    // Whatever title comes first after the data title ends the data.
    if (scan.data.index != kNone && scan.afterData == kNone) scan.afterData = index;
    const std::string_view name = SectionName(line);
    const std::string upper = Upper(name);
    // "~C" / "~Curve" and "~A" / "~Ascii" are the older names of the log sections.
    const bool isDefinition = BeginsWith(upper, "LOG_DEFINITION") || upper == "C" || BeginsWith(upper, "CURVE");
    const bool isData = BeginsWith(upper, "LOG_DATA") || upper == "A" || BeginsWith(upper, "ASC");
    // Only the first definition section and the first data section are taken. Later data sections,
    // and any other section with "_DATA" in its name, go to leftOut. A second definition section
    // is passed over without a note.
    if (isDefinition && scan.definition.index == kNone) {
        scan.definition = {index, bodyOffset, line};
    } else if (isData && scan.data.index == kNone) {
        scan.data = {index, bodyOffset, line};
    } else if (isData || upper.find("_DATA") != std::string::npos) {
        scan.leftOut.push_back(name);
    }
}

// Counted before it is stored: a file of a million parameter lines costs no
// more than one of kMaxHeaderItems.
void KeepHeaderLine(std::string_view line, size_t index, HeaderLines& kept) {
    // Lines that do not split (blank lines, comments, lines without a period) are neither kept nor
    // counted.
    if (!SplitLasHeaderFields(line)) return;
    if (kept.lines.size() < kMaxHeaderItems) {
        kept.lines.push_back(line);
        kept.lineIndexes.push_back(index);
    } else if (kept.leftOut++ == 0) {
        kept.firstLeftOut = index;
    }
}

// 'W' or 'P' for a section whose items a well keeps, 0 otherwise. LAS 3.0
// names other parameter sets "~Perforations_Parameter" and the like.
char HeaderSectionOf(std::string_view title, bool version3) {
    // A bare "~" names no section.
    if (title.size() < 2) return 0;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(title[1])));
    if (letter == 'W') return letter;
    // Before version 3.0 every "~P" section holds parameters. In 3.0 only titles whose name begins
    // with "PARAM" do, so "~Perforations_Parameter" is not kept.
    if (letter == 'P' && (!version3 || BeginsWith(Upper(SectionName(title)), "PARAM"))) return letter;
    return 0;
}

// A single pass over the lines. section and headerSection are set at each title and apply to every
// line until the next title. VERS, WRAP, DLM and NULL are read as their lines pass.
Scan ScanLines(std::string_view text, const std::string& fileName) {
    Scan scan;
    LineCursor cursor(text);
    std::string_view line;
    char section = 0, headerSection = 0;
    while (cursor.next(line)) {
        const size_t index = cursor.lineIndex();
        const std::string_view title = SectionTitle(line);
        // A line that is not a title belongs to the current section: it is read for version and
        // well items and kept when that section's items are kept.
        if (!BeginsWith(title, "~")) {
            scan.previousWasCurveMarker = false;
            ReadHeaderLine(line, section, index, fileName, scan);
            if (headerSection) KeepHeaderLine(line, index, headerSection == 'W' ? scan.wellLines : scan.parameterLines);
            continue;
        }
        headerSection = HeaderSectionOf(title, scan.version3);
        // A title shorter than its line means the line was indented; such titles are counted for a
        // single note.
        if (title.size() != line.size() && scan.indentedTitles++ == 0) scan.firstIndentedTitle = index;
        // The upper-cased letter after the tilde, or 0 for a bare "~", picks the section whose
        // items ReadHeaderLine reads.
        section = title.size() > 1 ? static_cast<char>(std::toupper(static_cast<unsigned char>(title[1]))) : 0;
        NoteLegacyMarker(title, index, cursor.offset(), scan);
        if (scan.version3) NoteVersion3Section(title, index, cursor.offset(), scan);
    }
    // The index the cursor would give the next line, that is, the number of lines read.
    scan.lineCount = cursor.nextIndex();
    return scan;
}

// Up to version 2.0: the lines after the last "~C" line up to the next
// closing line; the first of them is always a curve unless it is a comment.
std::vector<std::string_view> ReadLegacyCurves(std::string_view text, const Scan& scan, const std::string& fileName) {
    // An unclosed section is reported before a missing one, since an unclosed "~C" also counts as
    // a curve marker.
    if (scan.firstUnclosedCurve != kNone)
        throw Error(fileName + ": the curve section that begins on line " +
                    std::to_string(scan.firstUnclosedCurve + 1) +
                    " is not closed: no line beginning with \"~A\", \"~P\" or \"~O\" follows it");
    if (scan.lastCurveMarker.index == kNone) throw Error(fileName + ": no curve section: no line begins with \"~C\"");
    std::vector<std::string_view> curves;
    // Reading starts on the line after the last "~C", so only the last curve section supplies
    // curves.
    LineCursor cursor(text, scan.lastCurveMarker.bodyOffset, scan.lastCurveMarker.index + 1);
    std::string_view line;
    bool first = true;
    while (cursor.next(line)) {
        const std::string_view title = SectionTitle(line);
        if (!first && ClosesCurveSection(title)) break;
        // An "~A" as the first line means the curve section is empty.
        if (first && BeginsWith(title, "~A"))
            throw Error(fileName + ", line " + std::to_string(cursor.lineIndex() + 1) +
                        ": the curve section that begins on line " + std::to_string(scan.lastCurveMarker.index + 1) +
                        " holds no curve: the data section \"~A\" follows right after it");
        first = false;
        // Comment lines beginning with "#" are skipped, yet such a line still counts as the first
        // one.
        if (!BeginsWith(line, "#")) curves.push_back(line);
    }
    if (curves.empty()) throw Error(fileName + ": the curve section defines no curve");
    return curves;
}

// Version 3.0: the non-blank, non-comment lines of the log definition.
std::vector<std::string_view> ReadVersion3Curves(std::string_view text, const Scan& scan, const std::string& fileName) {
    if (scan.definition.index == kNone)
        throw Error(fileName + ": no log definition: no section \"~Log_Definition\" or \"~Curve\"");
    std::vector<std::string_view> curves;
    LineCursor cursor(text, scan.definition.bodyOffset, scan.definition.index + 1);
    std::string_view line;
    // Reading stops at the next title or at the end of the text; blank and comment lines are
    // skipped.
    while (cursor.next(line) && !BeginsWith(SectionTitle(line), "~"))
        if (!IsBlankLine(line) && !BeginsWith(Trim(line), "#")) curves.push_back(line);
    if (curves.empty()) throw Error(fileName + ": the curve section defines no curve");
    return curves;
}

// A file without a curve section whose "~A" line names the columns,
// "~A  DEPT  GR": the words after the title, one curve each.
std::vector<std::string_view> DataMarkerNames(const Scan& scan) {
    // Any "~C" line, closed or not, means the curve section names the columns, and this returns
    // nothing.
    if (scan.lastCurveMarker.index != kNone || scan.firstUnclosedCurve != kNone) return {};
    const Section& marker = scan.firstDataMarker.index != kNone ? scan.firstDataMarker : scan.dataMarkerOnFirstLine;
    std::vector<std::string_view> names;
    // The words start at the first blank after "~A". "~A  DEPT  GR" gives "DEPT" and "GR", while
    // "~ASCII" or a marker that was never found gives none.
    std::string_view rest = marker.title.substr(std::min(marker.title.size(), marker.title.find_first_of(" \t")));
    for (;;) {
        rest = SectionTitle(rest);
        if (rest.empty()) return names;
        const size_t end = std::min(rest.size(), rest.find_first_of(" \t"));
        names.push_back(rest.substr(0, end));
        rest = rest.substr(end);
    }
}

void ReadLegacyLayout(std::string_view text, const Scan& scan, const std::string& fileName, LasLayout& layout) {
    layout.curveLines = DataMarkerNames(scan);
    layout.curvesNamedByDataMarker = !layout.curveLines.empty();
    // The data marker on the first line is used only when columns are named by an "~A" line and no
    // later "~A" exists.
    const Section& marker = layout.curvesNamedByDataMarker && scan.firstDataMarker.index == kNone
                                ? scan.dataMarkerOnFirstLine
                                : scan.firstDataMarker;
    if (layout.curvesNamedByDataMarker)
        layout.notes.push_back("No curve section: the columns are named by the \"~A\" line (line " +
                               std::to_string(marker.index + 1) + ")");
    else
        layout.curveLines = ReadLegacyCurves(text, scan, fileName);
    // Checked only after the curves are read, so a missing or unclosed curve section is reported
    // first.
    if (marker.index == kNone) throw Error(fileName + ": no data section: no line after the first begins with \"~A\"");
    layout.dataOffset = marker.bodyOffset;
    layout.dataMarkerIndex = marker.index;
    // Every line after the marker to the end of the text: a marker on line index 20 of a 100-line
    // file leaves 79.
    layout.dataLineCount = scan.lineCount - marker.index - 1;
}

} // namespace

// The line without its leading blanks and tabs, or empty for a blank line; a title is any line
// whose SectionTitle begins with "~".
std::string_view SectionTitle(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

LasLayout ScanLasLayout(std::string_view text, const std::string& fileName) {
    const Scan scan = ScanLines(text, fileName);
    LasLayout layout;
    layout.wrapped = scan.wrapped;
    layout.delimiter = scan.delimiter;
    layout.declaredNull = scan.declaredNull;
    layout.wellLines = scan.wellLines;
    layout.parameterLines = scan.parameterLines;
    layout.version1 = scan.version1;
    if (scan.indentedTitles)
        layout.notes.push_back("Indented section titles read as titles: " + std::to_string(scan.indentedTitles) +
                               ", the first on line " + std::to_string(scan.firstIndentedTitle + 1));
    // Version 3.0 data ends at the next title, its fields may be quoted, and names of other data
    // sets are handed on for a note.
    if (scan.version3) {
        layout.curveLines = ReadVersion3Curves(text, scan, fileName);
        if (scan.data.index == kNone) throw Error(fileName + ": no log data: no section \"~Log_Data\" or \"~Ascii\"");
        layout.dataOffset = scan.data.bodyOffset;
        layout.dataMarkerIndex = scan.data.index;
        // A data title on line index 40 and the next title on 90 leave 49 data lines.
        layout.dataLineCount = (scan.afterData == kNone ? scan.lineCount : scan.afterData) - scan.data.index - 1;
        layout.dataEndsAtSection = true;
        layout.quotedFields = true;
        layout.leftOutDataSets = scan.leftOut;
        return layout;
    }
    ReadLegacyLayout(text, scan, fileName, layout);
    return layout;
}

} // namespace brimel
