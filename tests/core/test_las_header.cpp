// A well's ~Well and ~Parameter items: read as the file wrote them, within
// their limits, kept by projects, and written back by the LAS export, with
// STRT, STOP, STEP and NULL as the source wrote them while they are true.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/exports/well_las_export.h"
#include "core/project/project_file.h"
#include "core/wells/las_header.h"
#include "core/wells/las_writer.h"
#include "core/wells/log_file.h"
#include "core/workspace/workspace.h"

namespace brimel {
namespace {

// The fixture's folder comes from BRIMEL_TEST_DATA, set when the tests are built.
const std::string kFullHeader = std::string(BRIMEL_TEST_DATA) + "/full-header.las";

// Turns the workspace into the export's curves and header, writes the LAS text, and reads that
// text back under a made-up file name.
LogData WrittenAndReadBack(const Workspace& ws) {
    return ParseLasText(LasText(WellLasCurves(ws), WellLasHeader(ws)), "written.las");
}

// The lines of `text` from the line starting with `title` to the next section.
std::vector<std::string> SectionLines(const std::string& text, const std::string& title) {
    // Collects the lines between a section title that starts with title and the next line starting
    // with "~"; title lines themselves are never returned.
    std::vector<std::string> lines;
    bool inside = false;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end - start);
        // With no newline left, end is npos: substr takes the rest of the text and start jumps to
        // the end, which stops the loop.
        start = end == std::string::npos ? text.size() : end + 1;
        if (line.rfind("~", 0) == 0) {
            // Every "~" line switches sections, so the lines before the first title and the lines
            // in other sections are skipped.
            inside = line.rfind(title, 0) == 0;
            continue;
        }
        if (inside) lines.push_back(line);
    }
    return lines;
}

TEST(LasHeader, FixtureKeepsEveryWellAndParameterItemInOrder) {
    const LogData data = LoadLasFile(kFullHeader);
    // Asserted first, so the indexing below stays inside both lists.
    ASSERT_EQ(data.header.well.size(), 17u);
    ASSERT_EQ(data.header.parameters.size(), 5u);
    EXPECT_EQ(data.header.well[0], (LasHeaderItem{"STRT", "M", "1000.0000", "START DEPTH"}));
    EXPECT_EQ(data.header.well[4], (LasHeaderItem{"COMP", "", "NORTH SEA ENERGY AS", "COMPANY"}));
    // A value holding a double quote and apostrophes is kept character for character.
    EXPECT_EQ(data.header.well[7], (LasHeaderItem{"LOC", "", "58 26' 29.8\" N 1 53' 14.9\" E", "LOCATION"}));
    // The colons inside 13:45:00 stay in the value instead of splitting the line.
    EXPECT_EQ(data.header.well[11], (LasHeaderItem{"TIME", "", "13:45:00", "LOG TIME"}));
    EXPECT_EQ(data.header.well[14], (LasHeaderItem{"EKB", "M", "54.9", "KELLY BUSHING ELEVATION"}));
    EXPECT_EQ(data.header.parameters[2], (LasHeaderItem{"MUD", "", "OIL BASED", "MUD TYPE"}));
}

TEST(LasHeader, ExportWritesTheItemsBackAndTheyReadBackEqual) {
    Workspace ws;
    ws.LoadLog(kFullHeader, LogFormat::Las);
    const LogData back = WrittenAndReadBack(ws);
    // Equality requires the export to add no items and rewrite none, so the fixture's depth items
    // must agree with its rows.
    EXPECT_EQ(back.header, ws.WellHeader);
    ASSERT_EQ(back.curves.size(), ws.LogCurves.size());
    for (size_t k = 0; k < back.curves.size(); ++k) EXPECT_EQ(back.curves[k], ws.LogCurves[k]) << k;
    // Named by its WELL item, not by the file.
    const std::string text = LasText(WellLasCurves(ws), WellLasHeader(ws));
    // The file's own name appears nowhere in the text; the well is named only by its WELL item.
    EXPECT_EQ(text.find("full-header"), std::string::npos);
    EXPECT_NE(text.find("~Parameter"), std::string::npos);
}

TEST(LasHeader, ProjectKeepsTheItemsAndAnOldProjectOpensWithout) {
    Workspace ws;
    ws.LoadLog(kFullHeader, LogFormat::Las);
    const std::string text = ProjectText(ws);
    // Saving and opening a project keeps the header unchanged.
    EXPECT_EQ(ParseProject(text, "p.brimel").WellHeader, ws.WellHeader);

    // A project saved before wells kept their header.
    const size_t header = text.find("\"header\":");
    ASSERT_NE(header, std::string::npos);
    // The first "]}" after the key closes the parameters list and the header object; + 2 steps
    // past both. For example, with the key at 100 and "]}" at 400, end is 402.
    const size_t end = text.find("]}", header) + 2; // the parameters' list closes the header
    std::string old = text;
    // Erases one character more than end - header, the comma after the object; with the numbers
    // above that is 303 characters, from 100 through 402.
    old.erase(header, end - header + 1); // and its comma
    const Workspace opened = ParseProject(old, "old.brimel");
    // Without the key the header is empty, and the curves still load.
    EXPECT_TRUE(opened.WellHeader.empty());
    EXPECT_EQ(opened.LogCurves.size(), ws.LogCurves.size());
}

// A header of `count` parameter items, each with a value of `valueBytes` bytes.
std::string FileWithParameters(size_t count, size_t valueBytes) {
    std::string text = "~V\n VERS. 2.0 :\n~W\n WELL. W :\n~P\n";
    for (size_t i = 0; i < count; ++i)
        text += " P" + std::to_string(i) + ". " + std::string(valueBytes, 'v') + " : d\n";
    return text + "~C\n D.M :\n X. :\n~A\n1 2\n2 3\n";
}

bool HasNote(const LogData& data, const std::string& note) {
    // Looks for a note equal to the given text; a miss is also reported here with the number of
    // notes present.
    for (const std::string& n : data.notes)
        if (n == note) return true;
    ADD_FAILURE() << "no note \"" << note << "\" among " << data.notes.size();
    return false;
}

TEST(LasHeader, ItemsAreKeptUpToTheirLimitsAndLeftOutPastThem) {
    const LogData atCount = ParseLasText(FileWithParameters(kMaxHeaderItems, 1), "t.las");
    EXPECT_EQ(atCount.header.parameters.size(), kMaxHeaderItems);
    const LogData pastCount = ParseLasText(FileWithParameters(kMaxHeaderItems + 1, 1), "t.las");
    // Past 500, the first 500 are kept and a note counts the rest and gives the line of the first
    // one left out: 6 + 500 = 506.
    EXPECT_EQ(pastCount.header.parameters.size(), kMaxHeaderItems);
    EXPECT_TRUE(HasNote(pastCount, "~Parameter items left out past the first 500: 1, from line " +
                                       std::to_string(5 + kMaxHeaderItems + 1)));

    const LogData atLength = ParseLasText(FileWithParameters(1, kMaxHeaderText), "t.las");
    ASSERT_EQ(atLength.header.parameters.size(), 1u);
    EXPECT_EQ(atLength.header.parameters[0].value.size(), kMaxHeaderText);
    // A value one byte past kMaxHeaderText drops the whole item rather than shortening it; the 257
    // in the note fixes the limit at 256 bytes.
    const LogData pastLength = ParseLasText(FileWithParameters(1, kMaxHeaderText + 1), "t.las");
    EXPECT_TRUE(pastLength.header.parameters.empty());
    EXPECT_TRUE(HasNote(pastLength, "~Parameter item on line 6 left out: its value holds 257 bytes, more than "
                                    "the 256 kept"));
}

TEST(LasHeader, AProjectHoldsAHeaderAtItsLimitsAndRefusesOnePast) {
    Workspace ws;
    // 500 parameters, each with a 256-byte value: both limits reached at once.
    ws.ApplyLoadedLog("w.las", ParseLasText(FileWithParameters(kMaxHeaderItems, kMaxHeaderText), "w.las"));
    const std::string text = ProjectText(ws);
    EXPECT_EQ(ParseProject(text, "p.brimel").WellHeader, ws.WellHeader);

    std::string longer = text;
    const std::string value(kMaxHeaderText, 'v');
    // Lengthens the first full-length value by one byte in the saved text; opening must then
    // throw.
    longer.replace(longer.find(value), value.size(), value + "v");
    EXPECT_THROW(ParseProject(longer, "p.brimel"), Error);

    // A 501st parameter makes saving throw too, so a project over the limits is refused when
    // written as well as when read.
    ws.WellHeader.parameters.push_back({"X", "", "", ""});
    EXPECT_THROW(ProjectText(ws), Error);
}

TEST(LasHeader, Las12WellValuesAfterTheColonAreReadAsValues) {
    // VERS 1.2 with an empty description after the colon on STRT, and on COMP text both before and
    // after the colon.
    const LogData data = ParseLasText("~V\n VERS. 1.2 : CWLS\n~W\n STRT.M 1.0000:\n COMP.  COMPANY:  ANY OIL LTD.\n"
                                      "~C\n D.M :\n X. :\n~A\n1 2\n2 3\n",
                                      "t.las");
    ASSERT_EQ(data.header.well.size(), 2u);
    EXPECT_EQ(data.header.well[0], (LasHeaderItem{"STRT", "M", "1.0000", ""}));
    // In version 1.2 the text before the colon is the description and the text after it is the
    // value, the reverse of 2.0.
    EXPECT_EQ(data.header.well[1], (LasHeaderItem{"COMP", "", "ANY OIL LTD.", "COMPANY"}));
}

struct SplitCase {
    const char* label;
    const char* line;
    LasHeaderItem item;
};

class LasHeaderLine : public testing::TestWithParam<SplitCase> {};

TEST_P(LasHeaderLine, SplitsAsWritten) {
    // An empty optional means the line is no header item.
    const std::optional<LasHeaderItem> item = SplitLasHeaderLine(GetParam().line);
    ASSERT_TRUE(item);
    EXPECT_EQ(*item, GetParam().item);
}

// TimeValue keeps the colons of 13:45:00 in the value; with no blank before the colon, GAPI is
// still the unit and the value is empty; with no colon, everything after the unit is the value;
// blanks before the period are dropped from the mnemonic, and a blank straight after the period
// means no unit.
INSTANTIATE_TEST_SUITE_P(
    Rows, LasHeaderLine,
    testing::Values(SplitCase{"Plain", " STRT.M   1000.0 : START DEPTH", {"STRT", "M", "1000.0", "START DEPTH"}},
                    SplitCase{"TimeValue", "TIME.  13:45:00 : Log time", {"TIME", "", "13:45:00", "Log time"}},
                    SplitCase{"NoBlankBeforeColon", " GR.GAPI:GAMMA RAY", {"GR", "GAPI", "", "GAMMA RAY"}},
                    SplitCase{"NoColon", " WELL. A-1", {"WELL", "", "A-1", ""}},
                    SplitCase{"BlankBeforePeriod", " UWI  .   100/01 : UWI", {"UWI", "", "100/01", "UWI"}},
                    SplitCase{"EmptyValue", " API .  : API NUMBER", {"API", "", "", "API NUMBER"}}),
    [](const testing::TestParamInfo<SplitCase>& test) { return std::string(test.param.label); });

TEST(LasHeader, CommentsAndLinesWithoutAPeriodAreNoItems) {
    // A leading '#' marks a comment line.
    EXPECT_FALSE(SplitLasHeaderLine("#MNEM.UNIT  DATA : DESCRIPTION"));
    EXPECT_FALSE(SplitLasHeaderLine("   "));
    // A colon alone makes no item: the period is required.
    EXPECT_FALSE(SplitLasHeaderLine(" no period here : x"));
}

// What a header item turns into on a written line, read back.
struct FitCase {
    const char* label;
    LasHeaderItem written;
    LasHeaderItem readBack;
};

class LasHeaderFit : public testing::TestWithParam<FitCase> {};

TEST_P(LasHeaderFit, KeepsTheLineLayout) {
    // The same item goes into both the well list and the parameter list; "w" is the well name used
    // when the items hold no WELL.
    const LasWellHeader header{{{GetParam().written}, {GetParam().written}}, "w"};
    const std::string text = LasText({{"DEPT", "M", "", {1, 2}}, {"X", "", "", {3, 4}}}, header);
    const LogData back = ParseLasText(text, "written.las");
    // One line each; WELL is added after the item unless the item is WELL.
    EXPECT_EQ(SectionLines(text, "~Parameter").size(), 1u);
    ASSERT_EQ(back.header.parameters.size(), 1u);
    EXPECT_EQ(back.header.parameters[0], GetParam().readBack);
    // The four depth items missing from the source are written first, so the tested item reads
    // back fifth, at index 4.
    ASSERT_GE(back.header.well.size(), 5u);
    EXPECT_EQ(back.header.well[4], GetParam().readBack);
    // The last curve still reads right, so nothing in the item leaked out of its line into the
    // data.
    EXPECT_EQ(back.curves[1], (TVector{3, 4}));
}

// Colons in a value are kept, but one in a description becomes a semicolon. Each line-break
// character becomes a blank, so "\r\n" leaves two: "A\nB\r\nC" reads back as "A B  C". A "~" in a
// value is kept, since it does not start a line. A period or blank in a mnemonic, a leading '#',
// and a blank in a unit each become an underscore.
INSTANTIATE_TEST_SUITE_P(
    Rows, LasHeaderFit,
    testing::Values(FitCase{"ColonsInValue", {"TIME", "", "13:45:00", "time"}, {"TIME", "", "13:45:00", "time"}},
                    FitCase{
                        "ColonInDescription", {"COMP", "", "ACME", "Note: spud"}, {"COMP", "", "ACME", "Note; spud"}},
                    FitCase{"LineBreakInValue", {"LOC", "", "A\nB\r\nC", "loc"}, {"LOC", "", "A B  C", "loc"}},
                    FitCase{"SectionMarkInValue", {"LOC", "", "~A 1 2", "loc"}, {"LOC", "", "~A 1 2", "loc"}},
                    FitCase{"LineBreakInDescription", {"FLD", "", "F", "a\n~A"}, {"FLD", "", "F", "a ~A"}},
                    FitCase{"PeriodAndBlankInMnemonic", {"E.K B", "M", "5", "e"}, {"E_K_B", "M", "5", "e"}},
                    FitCase{"CommentMarkInMnemonic", {"#X", "", "1", "x"}, {"_X", "", "1", "x"}},
                    FitCase{"BlankInUnit", {"BHT", "DEG C", "90", "t"}, {"BHT", "DEG_C", "90", "t"}}),
    [](const testing::TestParamInfo<FitCase>& test) { return std::string(test.param.label); });

// STRT, STOP, STEP and NULL of a source against the rows written.
struct DepthItemCase {
    const char* label;
    std::vector<LasHeaderItem> source;
    std::vector<std::string> expected; // the ~Well lines, blanks made one
};

std::string Squeezed(const std::string& line) {
    std::string out;
    for (char c : line)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

class LasDepthItems : public testing::TestWithParam<DepthItemCase> {};

TEST_P(LasDepthItems, AreAsWrittenWhileTrue) {
    // The source items make the well list; there are no parameters.
    const LasWellHeader header{{GetParam().source, {}}, "w"};
    // Depths 1000, 1000.5 and 1001 give STRT 1000, STOP 1001 and STEP 0.5, the values each source
    // item is checked against.
    const std::string text = LasText({{"DEPT", "M", "", {1000, 1000.5, 1001}}}, header);
    std::vector<std::string> lines;
    for (const std::string& line : SectionLines(text, "~Well")) lines.push_back(Squeezed(line));
    EXPECT_EQ(lines, GetParam().expected);
    // The file must also parse with the '#' lines the writer adds.
    ParseLasText(text, "written.las"); // and the file reads
}

// Each item agrees in value with the rows written, although "1000.000" and "0.500" are spelled
// differently from the writer's own 1000 and 0.5.
const std::vector<LasHeaderItem> kTrueItems = {{"STRT", "M", "1000.000", "Start"},
                                               {"STOP", "M", "1001.000", "Stop"},
                                               {"STEP", "M", "0.500", "Step"},
                                               {"NULL", "", "-999.2500", "Null"},
                                               {"WELL", "", "A-1", "Well"}};

// Items that agree are written as the source wrote them, descriptions included. Missing depth
// items come first, in STRT, STOP, STEP, NULL order, with the writer's own descriptions. A false
// item stays where the source had it, rewritten and preceded by a '#' line giving the source value
// and unit: STRT 900 against a first depth of 1000, STEP 0.501 against 0.5, STRT in FT when the
// depths are in M. A NULL other than -999.25 is replaced because missing values are written as
// -999.25. With no source items, WELL takes the header's name "w".
INSTANTIATE_TEST_SUITE_P(
    Rows, LasDepthItems,
    testing::Values(
        DepthItemCase{"Unchanged",
                      kTrueItems,
                      {"STRT.M 1000.000 : Start", "STOP.M 1001.000 : Stop", "STEP.M 0.500 : Step",
                       "NULL. -999.2500 : Null", "WELL. A-1 : Well"}},
        DepthItemCase{"OtherDepths",
                      {{"STRT", "M", "900", "Start"}, {"STOP", "M", "1001", "Stop"}, {"WELL", "", "A-1", "Well"}},
                      {"STEP.M 0.5 : STEP", "NULL. -999.25 : NULL VALUE",
                       "# STRT was 900 M in the source: it is not that of the depths written",
                       "STRT.M 1000 : START DEPTH", "STOP.M 1001 : Stop", "WELL. A-1 : Well"}},
        DepthItemCase{"StepOffByAMillimetre",
                      {{"STEP", "M", "0.501", "Step"}, {"WELL", "", "A-1", "Well"}},
                      {"STRT.M 1000 : START DEPTH", "STOP.M 1001 : STOP DEPTH", "NULL. -999.25 : NULL VALUE",
                       "# STEP was 0.501 M in the source: it is not that of the depths written", "STEP.M 0.5 : STEP",
                       "WELL. A-1 : Well"}},
        DepthItemCase{"OtherUnit",
                      {{"STRT", "FT", "1000", "Start"}, {"WELL", "", "A-1", "Well"}},
                      {"STOP.M 1001 : STOP DEPTH", "STEP.M 0.5 : STEP", "NULL. -999.25 : NULL VALUE",
                       "# STRT was 1000 FT in the source: it is not that of the depths written",
                       "STRT.M 1000 : START DEPTH", "WELL. A-1 : Well"}},
        DepthItemCase{"OtherNull",
                      {{"NULL", "", "-9999", "Null"}, {"WELL", "", "A-1", "Well"}},
                      {"STRT.M 1000 : START DEPTH", "STOP.M 1001 : STOP DEPTH", "STEP.M 0.5 : STEP",
                       "# NULL was -9999 in the source: missing values are written as -999.25",
                       "NULL. -999.25 : NULL VALUE", "WELL. A-1 : Well"}},
        DepthItemCase{"NoSourceItems",
                      {},
                      {"STRT.M 1000 : START DEPTH", "STOP.M 1001 : STOP DEPTH", "STEP.M 0.5 : STEP",
                       "NULL. -999.25 : NULL VALUE", "WELL. w : WELL"}}),
    [](const testing::TestParamInfo<DepthItemCase>& test) { return std::string(test.param.label); });

} // namespace
} // namespace brimel
