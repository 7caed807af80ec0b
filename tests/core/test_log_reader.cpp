/*
 * Checks the well-log readers: the LAS parser, the tab-separated OpendTect parser, the choice
 * between them by file extension, and the loading of files from disk. ParseLasText and
 * ParseOpendTectText read text already in memory and take as their second argument the name that
 * begins each error message, while LoadLasFile, LoadOpendTectFile and LoadLogFile read a path and
 * report it. Each result is a LogData of curve names, one TVector per curve, and units, depth unit
 * and notes where the format gives them. Refusals are compared as full messages, mostly through
 * parameterized suites whose cases print by name.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/wells/log_file.h"

namespace {

using brimel::LogData;
using brimel::ParseLasText;
using brimel::ParseOpendTectText;

// Directories from the BRIMEL_TEST_DATA and BRIMEL_SHARED_DATA macros; tests append a slash and a
// file name to form paths.
const std::string kData = BRIMEL_TEST_DATA;
const std::string kShared = BRIMEL_SHARED_DATA;

// The message of the Error that `load` throws; fails the test if none.
template <typename Load>
std::string ErrorOf(Load load) {
    try {
        load();
    } catch (const brimel::Error& error) {
        return error.what();
    }
    ADD_FAILURE() << "no error";
    return {};
}

// Parses under the name t.las, so every expected LAS message begins with that name.
std::string LasMessage(const std::string& text) {
    return ErrorOf([&] { ParseLasText(text, "t.las"); });
}

// The OpendTect counterpart, under the name t.dat.
std::string DatMessage(const std::string& text) {
    return ErrorOf([&] { ParseOpendTectText(text, "t.dat"); });
}

// --- LAS -------------------------------------------------------------------

TEST(LasReader, ReadsThreeCurvesAndFourRows) {
    // sampleCount() is the number of rows, four here, while names.size() counts curves.
    const LogData data = brimel::LoadLasFile(kData + "/three-curves.las");
    ASSERT_EQ(data.names.size(), 3u);
    // The whole curve line is the name, leading blank included; "#" lines add none.
    EXPECT_EQ(data.names[0], " DEPT.M          : depth");
    EXPECT_EQ(data.names[1], " DT  .US/FT      : sonic");
    EXPECT_EQ(data.names[2], " RHOB.G/CC       : density");
    EXPECT_EQ(data.sampleCount(), 4);
    EXPECT_EQ(data.curves[0], (brimel::TVector{1000, 1001, 1002, 1003}));
    // -999.25 and 1e30 are stored unchanged in a LAS file.
    EXPECT_EQ(data.curves[1], (brimel::TVector{100, 110, -999.25, 1e30}));
    EXPECT_EQ(data.curves[2], (brimel::TVector{2.30, 2.35, 2.40, 2.45}));
}

class LasLineEnds : public ::testing::TestWithParam<const char*> {};

TEST_P(LasLineEnds, GiveTheSameLines) {
    const std::string end = GetParam();
    // Every line, the last included, ends with the end under test; names keep their leading blank.
    const std::string text =
        "~V" + end + "~C" + end + " DEPT.M" + end + " DT.US/M" + end + "~A" + end + "1 2" + end + "3 4" + end;
    const LogData data = ParseLasText(text, "t.las");
    EXPECT_EQ(data.names, (std::vector<std::string>{" DEPT.M", " DT.US/M"}));
    EXPECT_EQ(data.curves[0], (brimel::TVector{1, 3}));
    EXPECT_EQ(data.curves[1], (brimel::TVector{2, 4}));
}

// CRLF, LF and a lone CR.
INSTANTIATE_TEST_SUITE_P(CrLfLfCr, LasLineEnds, ::testing::Values("\r\n", "\n", "\r"));

TEST(LasReader, CurveSectionStopsBeforeParameterAndOtherSections) {
    // Each closing ends the curve section: a ~P line, a line beginning ~O, or ~A directly; the
    // "#c" comment between the two curves adds no name.
    for (const std::string closing : {"~P\n~A", "~Other\n~A", "~A"}) {
        const LogData data = ParseLasText("~V\n~C\n D\n#c\n X\n" + closing + "\n1 2\n", "t.las");
        EXPECT_EQ(data.names, (std::vector<std::string>{" D", " X"})) << closing;
    }
}

TEST(LasReader, LineRightAfterTheCurveMarkerIsAlwaysACurve) {
    // The ~P line directly under ~C is read as a curve name, so the section is not closed there
    // and " D" becomes the second name.
    const LogData data = ParseLasText("~V\n~C\n~P\n D\n~A\n1 2\n", "t.las");
    EXPECT_EQ(data.names, (std::vector<std::string>{"~P", " D"}));
}

TEST(LasReader, DataSectionSkipsBlankAndCommentLinesAndIgnoresExtraNumbers) {
    // After ~A the empty line, the line of blanks and the "# note" line add no row, "junk" beyond
    // the two curves' numbers is not parsed, and blanks around 3 and 4 are allowed.
    const LogData data = ParseLasText("~V\n~C\n D\n X\n~A\n\n1 2 junk\n   \n# note\n  3   4  \n", "t.las");
    EXPECT_EQ(data.curves[0], (brimel::TVector{1, 3}));
    EXPECT_EQ(data.curves[1], (brimel::TVector{2, 4}));
}

TEST(LasReader, DataSectionIsTheFirstTildeALineAfterLineZero) {
    // Line 0 is never a data section; the first later "~A" is.
    EXPECT_NE(LasMessage("~A\n~C\n D\n~P\n1\n").find("no data section"), std::string::npos);
    EXPECT_EQ(ParseLasText("~V\n~C\n D\n~A first\n5\n", "t.las").curves[0], (brimel::TVector{5}));
    // Nothing but the end of the file ends the data section.
    EXPECT_EQ(LasMessage("~V\n~C\n D\n~A first\n5\n~A second\n6\n"),
              "t.las, line 6, field 1 (curve \"D\"): \"~A\" is an invalid float");
}

TEST(LasReader, BadFieldNamesFileLineFieldAndCurve) {
    // The message holds the path as passed, the 1-based line and field, and the curve name from
    // the file's curve line.
    const std::string path = kData + "/bad-number.las";
    EXPECT_EQ(ErrorOf([&] { brimel::LoadLasFile(path); }),
              path + ", line 8, field 2 (curve \"DT  .US/M : sonic\"): \"abc\" is an invalid float");
}

TEST(LasReader, TabSeparatesFieldsLikeABlank) {
    const LogData data = brimel::LoadLasFile(kData + "/tab-separated.las");
    EXPECT_EQ(data.curves[0], (brimel::TVector{1670.0, 1669.875}));
    EXPECT_EQ(data.curves[1], (brimel::TVector{123.4, 124.0}));
    // A line of tabs is a blank line.
    EXPECT_EQ(ParseLasText("~V\n~C\n D\n~A\n1\n\t\n", "t.las").curves[0], (brimel::TVector{1}));
}

TEST(LasReader, ShortRowAndBlankCurveLineFailOnTheEmptyField) {
    EXPECT_EQ(LasMessage("~V\n~C\n D\n X\n~A\n1 2\n3\n"),
              "t.las, line 7, field 2 (curve \"X\"): \"\" is an invalid float: the row holds 1 of the 2 "
              "numbers of the curve section");
    // A blank line in the curve section is a curve with an empty name.
    const std::string message = LasMessage("~V\n~C\n D\n\n~A\n1\n");
    // rfind from position 0 is a prefix test: only the start of this message is fixed.
    EXPECT_EQ(message.rfind("t.las, line 6, field 2 (curve \"\"): \"\" is an invalid float", 0), 0u) << message;
}

// A LAS text the reader must refuse; the name labels the case when printed and names the test.
struct RefusedLas {
    const char* name;
    const char* text;
    const char* expected;
};

void PrintTo(const RefusedLas& c, std::ostream* os) {
    *os << c.name;
}

class LasRefused : public ::testing::TestWithParam<RefusedLas> {};

TEST_P(LasRefused, WithAClearMessage) {
    EXPECT_EQ(LasMessage(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LasRefused,
    ::testing::Values(
        RefusedLas{"NoCurveSection", "~V\n~A\n1\n", "t.las: no curve section: no line begins with \"~C\""},
        RefusedLas{"OnlyComments", "~V\n~C\n#a\n#b\n~A\n1\n", "t.las: the curve section defines no curve"},
        RefusedLas{"NoDataSection", "~V\n~C\n D\n~P\n",
                   "t.las: no data section: no line after the first begins with \"~A\""},
        RefusedLas{"NoDataRow", "~V\n~C\n D\n~A\n\n# only a note\n",
                   "t.las: no data row after the \"~A\" line (line 4)"},
        RefusedLas{"CurveMarkerOnLastLine", "~V\n~C",
                   "t.las: the curve section that begins on line 2 is not closed: no line beginning with "
                   "\"~A\", \"~P\" or \"~O\" follows it"},
        RefusedLas{"UnclosedCurveSection", "~V\n~C\n D\n X\n1 2\n",
                   "t.las: the curve section that begins on line 2 is not closed: no line beginning with "
                   "\"~A\", \"~P\" or \"~O\" follows it"},
        RefusedLas{"OpendTectExport", "MD\tDT\n1\t2\n", "t.las: no curve section: no line begins with \"~C\""},
        // Refused as a project holding the well would be, so a saved project opens again.
        RefusedLas{"ConstantDepth", "~V\n~C\n D\n X\n~A\n7 5\n7 6\n",
                   "t.las: the depth curve (the first column): every depth is 7: the depth curve is constant"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LasReader, UnclosedCurveSectionFileIsRefused) {
    const std::string message = ErrorOf([] { brimel::LoadLasFile(kData + "/unclosed-curves.las"); });
    EXPECT_NE(message.find("unclosed-curves.las: the curve section that begins on line 3 is not closed"),
              std::string::npos)
        << message;
}

TEST(LogFiles, MissingFileIsAnError) {
    // Only the quoted path after "Cannot open" is checked.
    const std::string message = ErrorOf([] { brimel::LoadLasFile(kData + "/no-such-file.las"); });
    EXPECT_NE(message.find("Cannot open \"" + kData + "/no-such-file.las\""), std::string::npos) << message;
}

// --- OpendTect ---------------------------------------------------------------

TEST(OpendTectReader, ReadsNamesRowsAndUndefinedValues) {
    const LogData data = brimel::LoadOpendTectFile(kData + "/four-curves.dat");
    // Names keep inner blanks and quotes as written, such as DT "sonic".
    EXPECT_EQ(data.names, (std::vector<std::string>{"MD", "DT \"sonic\"", "RHOB", "GR"}));
    ASSERT_EQ(data.sampleCount(), 5);
    EXPECT_EQ(data.curves[0], (brimel::TVector{2000, 2000.5, 2001, 2001.5, 2002}));
    // 1e30 in any of its printed forms is the missing value.
    EXPECT_EQ(data.curves[1], (brimel::TVector{100, -999.25, 101, 102, 103}));
    EXPECT_EQ(data.curves[2], (brimel::TVector{2.3, 2.31, -999.25, 2.33, 2.34}));
    EXPECT_EQ(data.curves[3], (brimel::TVector{80, 81, 82, -999.25, 84}));
}

// A depth that is the same throughout cannot place a pick; a repeated
// section can (the first match), and a saved project opens with either rule.
TEST(OpendTectReader, RefusesAConstantDepthAndKeepsARepeatedSection) {
    // A try block of its own, so that a read with no error is reported as such and the message
    // compared with EXPECT_STREQ.
    try {
        ParseOpendTectText("MD\tV\n4\t9\n4\t8\n", "t.dat");
        ADD_FAILURE() << "a constant depth was read";
    } catch (const brimel::Error& e) {
        EXPECT_STREQ(e.what(),
                     "t.dat: the depth curve (the first column): every depth is 4: the depth curve is constant");
    }
    // Depths 1, 3, 2 turn back yet are accepted and kept in file order.
    EXPECT_EQ(ParseOpendTectText("MD\tV\n1\t9\n3\t9\n2\t9\n", "t.dat").curves[0], (brimel::TVector{1, 3, 2}));
}

TEST(OpendTectReader, UndefinedRangeIsNarrow) {
    // Only 1.00001e30 becomes missing: 9.9999e29 lies as far below 1e30 and is kept, 1.0001e30
    // lies ten times farther above and is kept, and so is -1e30.
    const LogData data = ParseOpendTectText("Z\tV\n1\t9.9999e29\n2\t1.00001e30\n3\t1.0001e30\n4\t-1e30\n", "t.dat");
    EXPECT_EQ(data.curves[1], (brimel::TVector{9.9999e29, -999.25, 1.0001e30, -1e30}));
}

TEST(OpendTectReader, EveryTabOfTheHeaderSeparatesTwoNames) {
    // Two tabs in a row give an empty name, the tab inside the quotes belongs to the name and the
    // quotes are dropped, and the trailing tab adds a fourth, empty name that the row's fourth
    // field fills.
    const LogData data = ParseOpendTectText("a\t\t\"b\tc\"\t\n1\t2\t3\t4\n", "t.dat");
    EXPECT_EQ(data.names, (std::vector<std::string>{"a", "", "b\tc", ""}));
    EXPECT_EQ(data.curves[3], (brimel::TVector{4}));
}

TEST(OpendTectReader, FourNamesAndAHundredRows) {
    std::string text = "A\tB\tC\tD\r\n";
    // Rows end in CRLF and the last field has blanks on both sides of 3, which still reads as a
    // number.
    for (int r = 0; r < 100; ++r) text += std::to_string(r) + "\t1\t2.5\t  3 \r\n";
    const LogData data = ParseOpendTectText(text, "t.dat");
    EXPECT_EQ(data.names.size(), 4u);
    EXPECT_EQ(data.sampleCount(), 100);
    EXPECT_EQ(data.curves[0][99], 99);
    EXPECT_EQ(data.curves[3][50], 3);
}

TEST(OpendTectReader, SkipsEmptyLinesAndReadsEncodings) {
    // Units come from the parentheses of MD(m) and the brackets of DT [us/ft], the depth unit from
    // the first column; empty lines and the line of a blank, a tab and a blank add no rows.
    const LogData blankLines = ParseOpendTectText("MD(m)\tDT [us/ft]\n\n1\t2\n \t \n3\t4\n\n", "t.dat");
    EXPECT_EQ(blankLines.curves[1], (brimel::TVector{2, 4}));
    EXPECT_EQ(blankLines.units, (std::vector<std::string>{"m", "us/ft"}));
    EXPECT_EQ(blankLines.depthUnit, "m");

    // Bytes FF FE followed by each character as one byte and a zero byte are read as little-endian
    // UTF-16; the byte B5 comes out as the UTF-8 pair C2 B5, whether it arrives so or alone in
    // single-byte text.
    std::string utf16 = "\xFF\xFE";
    for (char c : std::string("MD\tRHO\xB5\n1\t2\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    const LogData wide = ParseOpendTectText(utf16, "t.dat");
    EXPECT_EQ(wide.names, (std::vector<std::string>{"MD", "RHO\xC2\xB5"}));
    EXPECT_EQ(wide.curves[1], (brimel::TVector{2}));
    const LogData singleByte = ParseOpendTectText("MD\tRHO\xB5\n1\t2\n", "t.dat");
    EXPECT_EQ(singleByte.names[1], "RHO\xC2\xB5");
}

// Every tab separates two fields of a row, as it separates two names of
// the header: a field left empty is a missing sample in its own column.
struct LoadedDat {
    const char* name;
    const char* text;
    std::vector<std::string> names;
    std::vector<brimel::TVector> curves;
    // The notes the reader attaches to the result, compared in full; an empty list means none.
    std::vector<std::string> notes;
};

void PrintTo(const LoadedDat& c, std::ostream* os) {
    *os << c.name;
}

class OpendTectLoaded : public ::testing::TestWithParam<LoadedDat> {};

TEST_P(OpendTectLoaded, EveryValueInItsColumn) {
    const LogData data = ParseOpendTectText(GetParam().text, "t.dat");
    EXPECT_EQ(data.names, GetParam().names);
    EXPECT_EQ(data.curves, GetParam().curves);
    EXPECT_EQ(data.notes, GetParam().notes);
}

// One empty field within the header's width becomes -999.25 in its column and a note counts it
// with its line; a field beyond the header that is empty or a blank is dropped without a note; a
// header split by blanks is accepted when its 3 names match the rows' 3 fields, with a note saying
// so.
INSTANTIATE_TEST_SUITE_P(
    Files, OpendTectLoaded,
    ::testing::Values(
        LoadedDat{"EmptyFieldBetweenTwoTabs",
                  "MD\tA\tB\n1\t\t3\n2\t4\t5\n",
                  {"MD", "A", "B"},
                  {{1, 2}, {-999.25, 4}, {3, 5}},
                  {"Empty fields read as missing: 1, the first on line 2"}},
        LoadedDat{"EmptyLastField",
                  "MD\tA\tB\n1\t2\t\n2\t4\t5\n",
                  {"MD", "A", "B"},
                  {{1, 2}, {2, 4}, {-999.25, 5}},
                  {"Empty fields read as missing: 1, the first on line 2"}},
        LoadedDat{"TrailingTabAfterTheLastColumn", "MD\tA\n1\t2\t\n2\t4\t \n", {"MD", "A"}, {{1, 2}, {2, 4}}, {}},
        LoadedDat{"HeaderSeparatedBySpaces",
                  "MD  Vp   Vs\n1\t2\t3\n2\t4\t5\n",
                  {"MD", "Vp", "Vs"},
                  {{1, 2}, {2, 4}, {3, 5}},
                  {"The line of curve names holds no tab: its names are read as separated by blanks, as many as the "
                   "fields of the rows"}}),
    [](const auto& test) { return std::string(test.param.name); });

struct RefusedDat {
    const char* name;
    const char* text;
    const char* expected;
};

void PrintTo(const RefusedDat& c, std::ostream* os) {
    *os << c.name;
}

class OpendTectRefused : public ::testing::TestWithParam<RefusedDat> {};

TEST_P(OpendTectRefused, WithAClearMessage) {
    EXPECT_EQ(DatMessage(GetParam().text), GetParam().expected);
}

// BadNumber refuses the decimal comma of 2,5; once the header uses tabs, the rows need them too;
// 1e400 exceeds the largest double; a third field that holds a number, unlike the empty one above,
// is refused; and a header split by blanks must match the first row's field count, 3 against 2
// here.
INSTANTIATE_TEST_SUITE_P(
    Files, OpendTectRefused,
    ::testing::Values(
        RefusedDat{"Empty", "", "t.dat: no curve: the first line holds no curve names"},
        RefusedDat{"EmptyHeader", "\n1\t2\n", "t.dat: no curve: the first line holds no curve names"},
        RefusedDat{"HeaderOnly", "MD\tDT\n", "t.dat: no data row after the line of curve names"},
        RefusedDat{"BadNumber", "MD\tDT\n1\t2\n2\t2,5\n",
                   "t.dat, line 3, field 2 (curve \"DT\"): \"2,5\" is an invalid float"},
        RefusedDat{"SpacesAreNotSeparators", "MD\tDT\n1 2\n",
                   "t.dat, line 2: the row holds no tab, but the line of curve names is separated by tabs; Brimel "
                   "reads the rows of an OpendTect export by their tabs"},
        RefusedDat{"ShortRow", "MD\tDT\n1\t2\n3\n",
                   "t.dat, line 3, field 2 (curve \"DT\"): \"\" is an invalid float: the row holds 1 of the 2 "
                   "numbers of the header"},
        RefusedDat{"OutsideDouble", "MD\tDT\n1\t1e400\n",
                   "t.dat, line 2, field 2 (curve \"DT\"): \"1e400\" is outside the range of a double"},
        RefusedDat{"RowWiderThanTheHeader", "MD\tDT\n1\t2\n2\t3\t4\n",
                   "t.dat, line 3: the row holds 3 fields, more than the 2 names of the header"},
        RefusedDat{"HeaderOfSpacesOverOtherRows", "MD Sonic velocity\n1\t2\n",
                   "t.dat, line 1: the line of curve names holds no tab, but the rows are separated by tabs; at its "
                   "blanks it holds 3 names where the first row (line 2) holds 2 fields"},
        RefusedDat{"OnlyBlankRows", "MD\tDT\n\n\t\n", "t.dat: no data row after the line of curve names"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LogFormat, FollowsTheExtension) {
    using brimel::FormatForPath;
    using brimel::LogFormat;
    // The extension is matched without regard to case and only at the end of the path:
    // well.las.txt, a directory named dir.las and a path with no extension all give OpendTect.
    EXPECT_EQ(FormatForPath("well.las"), LogFormat::Las);
    EXPECT_EQ(FormatForPath("/data/WELL.LAS"), LogFormat::Las);
    EXPECT_EQ(FormatForPath("well.dat"), LogFormat::OpendTect);
    EXPECT_EQ(FormatForPath("well.las.txt"), LogFormat::OpendTect);
    EXPECT_EQ(FormatForPath("dir.las/well"), LogFormat::OpendTect);
    EXPECT_EQ(FormatForPath("well"), LogFormat::OpendTect);
    // LoadLogFile reads the path in the format it is given.
    EXPECT_STREQ(brimel::FormatName(LogFormat::Las), "las");
    EXPECT_STREQ(brimel::FormatName(LogFormat::OpendTect), "opendtect");
    EXPECT_EQ(brimel::LoadLogFile(kData + "/four-curves.dat", LogFormat::OpendTect).sampleCount(), 5);
}

// --- Files users bring ---------------------------------------------------------

class SharedLasFiles : public ::testing::Test {
protected:
    // GTEST_SKIP in SetUp skips the test body as well, so without the shared directory these tests
    // are reported as skipped.
    void SetUp() override {
        if (!std::filesystem::is_directory(kShared)) GTEST_SKIP() << "no shared well files at " << kShared;
    }
};

TEST_F(SharedLasFiles, CanonicalLas20Example) {
    const LogData data = brimel::LoadLasFile(kShared + "/sample-2.0.las");
    ASSERT_EQ(data.names.size(), 8u);
    // Only the first 14 characters are fixed, the leading blank and padded unit included.
    EXPECT_EQ(data.names[1].substr(0, 14), " DT     .US/M ");
    EXPECT_EQ(data.curves[0], (brimel::TVector{1670, 1669.875, 1669.75}));
    EXPECT_EQ(data.curves[2], (brimel::TVector{2550, 2550, 2550}));
    EXPECT_EQ(data.curves[7], (brimel::TVector{105.6, 105.6, 105.6}));
}

TEST_F(SharedLasFiles, BigLas12File) {
    const LogData data = brimel::LoadLasFile(kShared + "/sample-big-1.2.las");
    EXPECT_EQ(data.names.size(), 8u);
    // 29897 rows for each of the 8 curves; the loop checks that no curve ends shorter.
    EXPECT_EQ(data.sampleCount(), 29897);
    EXPECT_EQ(data.curves[0].front(), 1670);
    EXPECT_EQ(data.curves[0].back(), 1669.875);
    for (const auto& curve : data.curves) EXPECT_EQ(curve.size(), 29897u);
}

TEST_F(SharedLasFiles, WrappedFileReadsEveryStep) {
    // In a wrapped LAS file one depth's values run over several lines; values far apart in the
    // row, in curves 14, 23 and 26, check that each step is gathered across those lines in order.
    const LogData data = brimel::LoadLasFile(kShared + "/kgs-1001178549-wrapped.las");
    ASSERT_EQ(data.names.size(), 27u);
    EXPECT_EQ(data.names[1].rfind(" GSGR .API", 0), 0u) << data.names[1];
    for (const auto& curve : data.curves) EXPECT_EQ(curve.size(), data.curves[0].size());
    EXPECT_EQ(data.sampleCount(), 5);
    EXPECT_EQ(data.curves[0][0], 1783.5);
    EXPECT_EQ(data.curves[0][1], 1783.75);
    EXPECT_EQ(data.curves[14][0], 50.6465);
    EXPECT_EQ(data.curves[23][1], 1852.332);
    EXPECT_EQ(data.curves[26][0], -999.25);
    // The depth unit is expected to equal the unit of the first curve.
    EXPECT_EQ(data.depthUnit, data.units[0]);
}

} // namespace
