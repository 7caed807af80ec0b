// The reading rules for the LAS files vendors write: wrapped steps, version
// 3.0 sections, encodings, delimiters, null markers, text columns, decimal
// marks, and the messages for files that cannot be read.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/base/numbers.h"
#include "core/wells/log_file.h"

// Table rows leave the optional trailing fields (names, note) out.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using brimel::LogData;
using brimel::ParseLasText;
using brimel::TVector;

// Expects the text to be refused and returns the message; if it parses, the failure is recorded
// and the empty string returned, so the caller's comparison fails too.
std::string ErrorOf(const std::string& text) {
    try {
        ParseLasText(text, "t.las");
    } catch (const brimel::Error& error) {
        return error.what();
    }
    ADD_FAILURE() << "no error";
    return {};
}

// The same for a path, read through LoadLasFile, which also refuses folders, devices and files
// that are too large.
std::string ErrorOfFile(const std::string& path) {
    try {
        brimel::LoadLasFile(path);
    } catch (const brimel::Error& error) {
        return error.what();
    }
    ADD_FAILURE() << "no error";
    return {};
}

// Puts a zero byte beside each ASCII character, after the two-byte byte-order mark for the chosen
// order: before the character for big-endian, after it for little-endian.
std::string Utf16(const std::string& ascii, bool bigEndian) {
    std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        if (bigEndian) out += '\0';
        out += c;
        if (!bigEndian) out += '\0';
    }
    return out;
}

const std::string kTwoCurves = "~V\n VERS. 2.0 :\n~C\n DEPT.M :\n DT  .US/F :\n~A\n";
const std::string kThreeCurves = "~V\n VERS. 2.0 :\n~C\n DEPT.M :\n DT  .US/F :\n RHOB.G/C3 :\n~A\n";

// --- Files that load -----------------------------------------------------------

struct LoadedCase {
    // Names the case in test names and in PrintTo.
    const char* name;
    std::string text;
    // Checked by index, so it must be below the number of curves that load.
    size_t curve;                   // the curve whose values are checked
    TVector values;                 // its values
    // Each name is the whole curve line as written, such as " DEPT.M :", not the bare mnemonic.
    std::vector<std::string> names; // all names, when given
    std::string note;               // a note expected, when given
};

// Google Test prints a parameter through this, showing the case's name instead of the struct's
// bytes.
void PrintTo(const LoadedCase& c, std::ostream* os) {
    *os << c.name;
}

class LasRule : public ::testing::TestWithParam<LoadedCase> {};

TEST_P(LasRule, Loads) {
    const LoadedCase& c = GetParam();
    const LogData data = ParseLasText(c.text, "t.las");
    // Asserted first, so an index past the loaded curves stops the test before it is used.
    ASSERT_LT(c.curve, data.curves.size());
    EXPECT_EQ(data.curves[c.curve], c.values);
    // Every curve matches the first in length, so no column gained or lost a sample.
    for (const TVector& curve : data.curves) EXPECT_EQ(curve.size(), data.curves[0].size());
    if (!c.names.empty()) {
        // Names are compared only when the case lists them.
        EXPECT_EQ(data.names, c.names);
    }
    if (c.note.empty()) {
        // The streamed text is evaluated only when the check fails, that is when notes is not
        // empty, so front() is never called on an empty list.
        EXPECT_TRUE(data.notes.empty()) << data.notes.front();
    } else {
        // Exactly one note, equal to the one given.
        ASSERT_EQ(data.notes, std::vector<std::string>{c.note});
    }
}

// In WrappedSteps each step is a depth line followed by the values of A, B and C over any number
// of lines, so depth 20 gathers 4, 5 and, past the blank line, 6, giving C the values 3 and 6. In
// NumbersRunTogether the row "2 7.020101130.188" has two fields for three curves; the second field
// holds two numbers, which completes the row, and both read as -999.25. CommaDecimalMark reads
// "1,5e2" as 150. In CurvesWithoutDataLeftOut the first row's two numbers leave Y and Z out.
INSTANTIATE_TEST_SUITE_P(
    Files, LasRule,
    ::testing::Values(
        LoadedCase{"WrappedSteps",
                   "~V\n WRAP. YES : many lines\n~C\n D.M\n A\n B\n C\n~A\n10\n 1 2\n 3\n20\n4 5\n\n6\n",
                   3,
                   {3, 6}},
        LoadedCase{"WrappedLowerCaseYes",
                   "~V\n WRAP. yes : many lines\n~C\n D.M\n A\n B\n~A\n10\n 1 2\n20\n 3\n 4\n",
                   2,
                   {2, 4}},
        LoadedCase{
            "WrappedDepthIndex", "~V\n WRAP.  YES:\n~C\n D.M\n A\n B\n~A\n10.5\n 1 2\n11.5\n 3 4\n", 0, {10.5, 11.5}},
        LoadedCase{"Las30CommaWithOtherDataSets",
                   "~Version\n VERS. 3.0 :\n DLM . COMMA :\n~Log_Definition\n DEPT.M :\n DT.US/F :\n"
                   "~Log_Data | Log_Definition\n1, 2\n3,4\n~Core_Definition\n TOP.M :\n"
                   "~Core_Data[1] | Core_Definition\n5\n~Tops_Data\nx\n",
                   1,
                   {2, 4},
                   {" DEPT.M :", " DT.US/F :"},
                   "LAS 3.0 data sets left out: Core_Data[1], Tops_Data"},
        LoadedCase{"Las30QuotedTextColumnLeftOut",
                   "~Version\n VERS. 3.0 :\n DLM. SPACE :\n~Log_Definition\n# comment\n\n DEPT.M :\n ZONE. : {S}\n"
                   " GR.API :\n~Log_Data\n1 \"upper sand\" 50\n2 \"lower, shale\" 60\n~Parameter\n X. 1 :\n",
                   1,
                   {50, 60},
                   {" DEPT.M :", " GR.API :"},
                   "Text columns left out: \"ZONE\""},
        LoadedCase{"Las30OtherDefinitionsFirst",
                   "~Version\n VERS. 3.0 :\n~Core_Definition\n TOP.M :\n BASE.M :\n~Core_Data\n1 2\n"
                   "~Log_Definition\n DEPT.M :\n~Log_Data\n7\n8\n",
                   0,
                   {7, 8},
                   {" DEPT.M :"},
                   "LAS 3.0 data sets left out: Core_Data"},
        LoadedCase{"Las30CurveAndAsciiSections",
                   "~Version\n VERS. 3.0 :\n~Curve\n DEPT.M :\n X. :\n~Ascii\n1 2\n3 4\n~Other\n",
                   1,
                   {2, 4}},
        LoadedCase{"Las30TabDelimiterKeepsBlanksInText",
                   "~V\n VERS. 3.0 :\n DLM. TAB :\n~C\n D.M :\n Z. :\n X. :\n~A\n1\ta b\t2\n2\tc d\t3\n",
                   1,
                   {2, 3},
                   {},
                   "Text columns left out: \"Z\""},
        LoadedCase{"TabDelimiterInVersion20",
                   "~V\n VERS. 2.0 :\n DLM. TAB :\n~C\n D.M :\n X. :\n~A\n1\t2\n\t3 \t 4\t\n",
                   1,
                   {2, 4}},
        LoadedCase{"TabsAroundFields", kTwoCurves + "\t1\t2\t\n3 \t 4\n", 1, {2, 4}},
        LoadedCase{"Utf8ByteOrderMark", "\xEF\xBB\xBF" + kTwoCurves + "1 2\n", 1, {2}},
        LoadedCase{
            "Utf16LittleEndian", Utf16(kTwoCurves + "1 2\r\n3 4\r\n", false), 1, {2, 4}, {" DEPT.M :", " DT  .US/F :"}},
        LoadedCase{"Utf16BigEndian", Utf16(kTwoCurves + "1 2\n", true), 1, {2}, {" DEPT.M :", " DT  .US/F :"}},
        LoadedCase{"Windows1252Name",
                   "~V\n~C\n D.M :\n RHO\xB5.G/C3 : d\xE9nsit\xE9\n~A\n1 2\n",
                   1,
                   {2},
                   {" D.M :", " RHO\xC2\xB5.G/C3 : d\xC3\xA9nsit\xC3\xA9"}},
        // 0x80 and 0x9F are the first and last of the row Windows-1252 fills
        // in; 0x81 is one of its gaps; 0xA0 begins the Latin-1 characters.
        LoadedCase{"Windows1252UndefinedByte",
                   "~V\n~C\n D.M :\n X\x80\x81\x9F\xA0. : gap\n~A\n1 2\n",
                   1,
                   {2},
                   {" D.M :", " X\xE2\x82\xAC\xEF\xBF\xBD\xC5\xB8\xC2\xA0. : gap"}},
        LoadedCase{"Utf8NameKept", "~V\n~C\n D.M :\n RHO\xC2\xB5. :\n~A\n1 2\n", 1, {2}, {" D.M :", " RHO\xC2\xB5. :"}},
        LoadedCase{"DeclaredNull",
                   "~V\n~W\n NULL.  -9999.0 : null\n~C\n D.M\n X\n~A\n1 -9999\n2 -999.25\n3 9999\n",
                   1,
                   {-999.25, -999.25, 9999}},
        LoadedCase{"DeclaredNullWithDecimals",
                   "~V\n~Well\n NULL .   9999.25: \n~C\n D.M\n X\n~A\n1 9999.25\n2 5\n",
                   1,
                   {-999.25, 5}},
        LoadedCase{"TimeAndDateColumnsLeftOut",
                   "~V\n~C\nDEPT .M :\nTIME\t.HHMMSS :\nDATE .D :\nGR .API :\n~A DEPT T D GR\n"
                   "1500.5 00:00:00 01-Jan-20 126.5\n1500.75 00:00:01 01-Jan-20 -999.25\n",
                   0,
                   {1500.5, 1500.75},
                   {"DEPT .M :", "GR .API :"},
                   "Text columns left out: \"TIME\", \"DATE\""},
        LoadedCase{"TextColumnStartingWithNullMarkers",
                   kTwoCurves + "1 -\n2 ERR\n3 zone\n4 7\n",
                   0,
                   {1, 2, 3, 4},
                   {" DEPT.M :"},
                   "Text columns left out: \"DT\""},
        LoadedCase{"CommaDecimalMark", kTwoCurves + "1670,5 123,25\n1670 124\n1669,5 1,5e2\n", 1, {123.25, 124, 150}},
        LoadedCase{"DuplicateMnemonics",
                   "~V\n~C\n D.M :\n X.A : one\n X.A : two\n~A\n1 2 3\n",
                   2,
                   {3},
                   {" D.M :", " X.A : one", " X.A : two"}},
        LoadedCase{"RepeatedCurveMarkersLastCounts", "~V\n~C\n A\n~C\n~C\n D.M\n X\n~A\n1 2\n", 1, {2}, {" D.M", " X"}},
        // Section titles indented by blanks are titles all the same.
        LoadedCase{"IndentedSectionTitles",
                   "~V\n ~Curve Information\n D.M\n X\n\t~A\n1 2\n",
                   1,
                   {2},
                   {" D.M", " X"},
                   "Indented section titles read as titles: 2, the first on line 2"},
        LoadedCase{"Las30IndentedTitles",
                   "~V\n VERS. 3.0 :\n  ~Log_Definition\n D.M\n~Log_Data\n1\n2\n ~Parameter\n X. 1 :\n",
                   0,
                   {1, 2},
                   {" D.M"},
                   "Indented section titles read as titles: 2, the first on line 3"},
        // The first row says how many curves have data: one fewer than defined.
        LoadedCase{"CurvesWithoutDataLeftOut",
                   "~V\n~C\n D.M\n X\n Y.V\n Z\n~A\n1 2\n3 4\n",
                   1,
                   {2, 4},
                   {" D.M", " X"},
                   "Curves without data left out: \"Y\", \"Z\""},
        LoadedCase{"OnlyTheIndexHasData",
                   "~V\n~C\n D.M\n X\n~A\n1\n2\n",
                   0,
                   {1, 2},
                   {" D.M"},
                   "Curves without data left out: \"X\""},
        // No curve section: the "~A" line names the columns, first line or not.
        LoadedCase{"ColumnsNamedByDataMarker",
                   "~A  DEPT\tGR\n1 2\n3 4\n",
                   1,
                   {2, 4},
                   {"DEPT", "GR"},
                   "No curve section: the columns are named by the \"~A\" line (line 1)"},
        LoadedCase{"ColumnsNamedAfterVersion",
                   "~V\n VERS. 2.0 :\n~ASCII DEPT.M\n1\n",
                   0,
                   {1},
                   {"DEPT.M"},
                   "No curve section: the columns are named by the \"~A\" line (line 3)"},
        // A delimited row may write a field empty: a missing sample.
        LoadedCase{"EmptyLastFieldAfterComma",
                   "~V\n DLM. COMMA :\n~C\n D.M\n X\n Y\n~A\n1,2,3\n2,4,\n",
                   2,
                   {3, -999.25},
                   {},
                   "Empty fields read as missing: 1, the first on line 9"},
        LoadedCase{"EmptyLastFieldAfterTab",
                   "~V\n DLM. TAB :\n~C\n D.M\n X\n Y\n~A\n1\t2\t\n2\t4\t5\n",
                   2,
                   {-999.25, 5},
                   {},
                   "Empty fields read as missing: 1, the first on line 8"},
        LoadedCase{"EmptyFieldsInsideAndLast",
                   "~V\n DLM. COMMA :\n~C\n D.M\n X\n Y\n~A\n1,,\n2,4,5\n",
                   1,
                   {-999.25, 4},
                   {},
                   "Empty fields read as missing: 2, the first on line 8"},
        // Numbers written without the blank between them, in a number curve.
        // A writer whose value fills its column leaves no blank before the
        // next: the field holds two numbers, and the row is complete with both.
        LoadedCase{"NumbersRunTogether",
                   kThreeCurves + "1 2 3\n2 7.020101130.188\n3 -999.25-999.25\n4 5. 6\n",
                   2,
                   {3, -999.25, -999.25, 6},
                   {},
                   "Numbers run together read as missing: 2 fields holding 4 values, the first \"7.020101130.188\" "
                   "on line 9"},
        LoadedCase{"NumbersRunTogetherBeforeTheLastField",
                   kThreeCurves + "1 2 3\n2 -999.25-999.25\n3 -999.25-999.25 4\n",
                   1,
                   {2, -999.25, -999.25},
                   {},
                   "Numbers run together read as missing: 2 fields holding 3 values, the first \"-999.25-999.25\" "
                   "on line 9"},
        // Windows prints not-a-numbers in several ways, none of them a number.
        LoadedCase{
            "WindowsNotANumberInTheFirstRow", kTwoCurves + "1 1.#QNAN\n2 -1.#IND0000\n3 4\n", 1, {-999.25, -999.25, 4}},
        // A file of comma decimals may write a number with no mark at all.
        LoadedCase{
            "CommaDecimalsAndNumbersWithoutAMark", kTwoCurves + "1670,5 2,5\n1671 1e2\n1672 3\n", 1, {2.5, 100, 3}},
        LoadedCase{"DateColumnIsNoRunOfNumbers",
                   kTwoCurves + "1 2020-01-01\n2 2020-01-02\n",
                   0,
                   {1, 2},
                   {" DEPT.M :"},
                   "Text columns left out: \"DT\""},
        // A row whose depth is missing has no place in the well.
        LoadedCase{"RowsWithoutDepthLeftOut",
                   kTwoCurves + "1 2\n-999.25 3\nNaN 4\n5 6\n",
                   1,
                   {2, 6},
                   {},
                   "Rows without a depth left out: 2, the first on line 8"},
        LoadedCase{"DeclaredNullDepthLeftOut",
                   "~V\n~W\n NULL. -9999 :\n~C\n D.M\n X\n~A\n-9999 1\n7 2\n",
                   0,
                   {7},
                   {},
                   "Rows without a depth left out: 1, the first on line 8"}),
    [](const auto& test) { return std::string(test.param.name); });

class LasNullMarker : public ::testing::TestWithParam<const char*> {};

TEST_P(LasNullMarker, IsAMissingSample) {
    // The marker is the second field of the second row, DT's second sample.
    const LogData data = ParseLasText(kTwoCurves + "1 2\n2 " + GetParam() + "\n", "t.las");
    // Each marker, infinities included, reads as -999.25, the value of a missing sample.
    EXPECT_EQ(data.curves[1], (TVector{2, -999.25}));
}

INSTANTIATE_TEST_SUITE_P(Markers, LasNullMarker,
                         ::testing::Values("NaN", "nan", "-nan", "(null)", "-", "--", "ERR", "INF", "-INF", "-1.#IND",
                                           "1.#INF", "*", "*****", "1.#IND", "-1.#INF", "1.#QNAN", "-1.#QNAN",
                                           "-1.#IND0000", "1.#INF00", "1.#SNAN"));

// Every field gets the double its decimal rounds to, whichever way the reader
// takes: up to 15 digits directly, more (or an exponent) by the general reader.
class LasFieldValue : public ::testing::TestWithParam<const char*> {};

TEST_P(LasFieldValue, IsTheCorrectlyRoundedDouble) {
    const std::string field = GetParam();
    const LogData data = ParseLasText(kTwoCurves + "1 " + field + "\n", "t.las");
    // A field with a comma and no point, such as "1,15", is read with a comma as its decimal mark.
    const bool commaMark = field.find(',') != std::string::npos && field.find('.') == std::string::npos;
    double expected = 0;
    // The expected double comes from ParseFloatField with the same mark, the reference the file
    // reader must match.
    ASSERT_TRUE(brimel::ParseFloatField(field.data(), field.data() + field.size(), commaMark ? ',' : '.', expected));
    ASSERT_EQ(data.curves[1].size(), 1u);
    // Comparing the bytes instead of using == tells -0 from 0 and lets no difference of one unit
    // in the last place pass.
    EXPECT_EQ(std::memcmp(&data.curves[1][0], &expected, sizeof expected), 0) << data.curves[1][0] << " " << expected;
}

// The cases sit on both sides of 15 digits, so the direct path and the general reader are each
// compared with the same reference.
INSTANTIATE_TEST_SUITE_P(Fields, LasFieldValue,
                         ::testing::Values("123.450", "-1669.875", "+5", "5.", ".5", "-0", "-0.000", "0.1", "0.3",
                                           "105.600", "1,15",      // a product by 1/10^k would miss these
                                           "999999999999999",      // 15 digits: the most read directly
                                           "9999999999999999",     // 16
                                           "9007199254740993",     // 2^53 + 1
                                           "0.123456789012345",    // 15 places
                                           "0.1234567890123456",   // 16
                                           "314.9824630889133194", // 19: rounded twice if read directly
                                           "00000000000000000007", // leading zeros count as digits
                                           "1.5e2", "2550.000"));

// The shape real files have: fixed-width columns, where a value that fills
// its column runs into the next one.
TEST(LasRunTogether, FixedWidthColumnsReadAsTwoMissingValues) {
    // Four fixed-width columns; in two of the four rows a value fills its column and runs into the
    // next.
    const LogData data = brimel::LoadLasFile(std::string(BRIMEL_TEST_DATA) + "/runon-fixed-width.las");
    ASSERT_EQ(data.curves.size(), 4u);
    EXPECT_EQ(data.curves[0], (TVector{1670, 1669.875, 1669.75, 1669.625}));
    // A run-together row loses its values in curves 1 and 2, while 0.45 in the last curve is read
    // in every row.
    EXPECT_EQ(data.curves[1], (TVector{123.45, -999.25, -999.25, 123.45}));
    EXPECT_EQ(data.curves[2], (TVector{2550, -999.25, -999.25, 2550}));
    EXPECT_EQ(data.curves[3], (TVector{0.45, 0.45, 0.45, 0.45}));
    EXPECT_EQ(data.notes, (std::vector<std::string>{"Numbers run together read as missing: 2 fields holding 4 "
                                                    "values, the first \"7.020101130.188\" on line 17"}));
}

TEST(LasDepthUnit, IsTheIndexCurvesUnitAsWritten) {
    // Upper- and lower-case spellings, and a unit starting with a period, are all kept exactly as
    // written.
    for (const char* unit : {"M", "FT", "F", "FEET", ".1IN", "ft", "m"}) {
        const LogData data = ParseLasText("~V\n~C\n DEPT." + std::string(unit) + " : d\n X.US/F :\n~A\n1 2\n", "t.las");
        EXPECT_EQ(data.depthUnit, unit);
        // units runs in curve order, the index curve first.
        EXPECT_EQ(data.units, (std::vector<std::string>{unit, "US/F"}));
    }
}

TEST(LasCurveSection, ManyMarkersReadInOnePass) {
    // Only the last curve section counts; each marker line alone is fine.
    std::string text = "~V\n";
    // 20000 curve sections of one name each; only the last one's X may survive.
    for (int i = 0; i < 20000; ++i) text += "~C\n X\n";
    text += "~A\n1\n";
    const LogData data = ParseLasText(text, "t.las");
    EXPECT_EQ(data.names, std::vector<std::string>{" X"});
}

// --- Files that are refused ------------------------------------------------------

struct RefusedCase {
    const char* name;
    std::string text;
    // When part is set, the message only has to contain expected.
    std::string expected; // the whole message, or a part of it when `part`
    bool part = false;
};

// Prints the case's name in test output, as for LoadedCase.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class LasRuleRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(LasRuleRefused, SaysWhatItSaw) {
    const RefusedCase& c = GetParam();
    const std::string message = ErrorOf(c.text);
    // A partial match serves messages with bytes that are awkward to write out whole.
    if (c.part)
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    else
        EXPECT_EQ(message, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LasRuleRefused,
    ::testing::Values(
        RefusedCase{"MixedDecimalMarks", kTwoCurves + "1 2\n1.5 2\n1 2\n1,5 2\n",
                    "t.las, line 10, field 1 (curve \"DEPT.M :\"): \"1,5\" writes the decimal mark as a comma, but "
                    "line 8 writes it as a point; Brimel reads a file only when one decimal mark runs through it"},
        RefusedCase{"WrappedFileCutInAStep", "~V\n WRAP. YES :\n~C\n D.M\n A\n B\n~A\n10\n1 2\n20\n3\n",
                    "t.las: the file ends inside the step at depth 20 that begins on line 10: it holds 2 of the 3 "
                    "values of the curve section"},
        RefusedCase{"WrappedStepTooLong", "~V\n WRAP. YES :\n~C\n D.M\n A\n~A\n10\n1 2\n",
                    "t.las, line 8: the step at depth 10 that begins on line 7 holds more values than the 2 curves "
                    "of the curve section"},
        RefusedCase{"UnknownDelimiter", "~V\n VERS. 3.0 :\n DLM. PIPE :\n~Log_Definition\n D.M\n~Log_Data\n1\n",
                    "t.las, line 3: the data delimiter DLM \"PIPE\" is not one Brimel reads (SPACE, TAB or COMMA)"},
        RefusedCase{"Utf16WithoutByteOrderMark", Utf16(kTwoCurves + "1 2\n", false).substr(2),
                    "t.las: the file looks like UTF-16 text without a byte-order mark (every second byte is zero); "
                    "Brimel reads UTF-16 only with its byte-order mark: save the file as UTF-8"},
        RefusedCase{"NumberOutsideDouble", kTwoCurves + "1 2\n2 1e400\n",
                    "t.las, line 8, field 2 (curve \"DT  .US/F :\"): \"1e400\" is outside the range of a double"},
        RefusedCase{"DataMarkerTakenAsCurve", "~V\n~C\n~A\n D\n~A\n1\n",
                    "t.las, line 3: the curve section that begins on line 2 holds no curve: the data section "
                    "\"~A\" follows right after it"},
        RefusedCase{"StrayTextInANumberCurve", kTwoCurves + "1 2\n2 abc\n",
                    "t.las, line 8, field 2 (curve \"DT  .US/F :\"): \"abc\" is an invalid float"},
        RefusedCase{
            "LongFieldIsCut", kTwoCurves + "1 2\n2 " + std::string(5000, 'x') + "\n",
            "t.las, line 8, field 2 (curve \"DT  .US/F :\"): \"" + std::string(40, 'x') + "…\" is an invalid float"},
        RefusedCase{"ControlBytesShown", kTwoCurves + "1 2\n2 a" + std::string(1, '\0') + "\x01\n",
                    "\"a\\x00\\x01\" is an invalid float", true},
        RefusedCase{"EveryColumnText", kTwoCurves + "a b\n",
                    "t.las, line 7, field 1 (curve \"DEPT.M :\"): \"a\" is an invalid float: the first column is the "
                    "depth, which is never read as text"},
        RefusedCase{"Las30WithoutDefinition", "~V\n VERS. 3.0 :\n~Log_Data\n1\n",
                    "t.las: no log definition: no section \"~Log_Definition\" or \"~Curve\""},
        RefusedCase{"RowLongerThanTheFirstShortRow", "~V\n~C\n D.M\n X\n Y\n~A\n1 2\n3 4 5\n",
                    "t.las, line 8: the row holds more than 2 numbers, but the first data row (line 7) holds only 2 "
                    "of the 3 curves of the curve section"},
        RefusedCase{"RowShorterThanTheFirstShortRow", "~V\n~C\n D.M\n X\n Y\n~A\n1 2\n3\n",
                    "t.las, line 8, field 2 (curve \"X\"): \"\" is an invalid float: the row holds 1 of the 2 "
                    "numbers of the first data row (line 7)"},
        RefusedCase{"DataMarkerNamesOneColumnMore", "~A DEPT GR RHOB\n1 2\n",
                    "t.las, line 1: no curve section, and the \"~A\" line names 3 columns where the first data row "
                    "(line 2) holds 2"},
        RefusedCase{"DataMarkerNamesOneColumnFewer", "~A DEPT\n1 2\n",
                    "t.las, line 1: no curve section, and the \"~A\" line names 1 column where the first data row "
                    "(line 2) holds 2"},
        RefusedCase{"OneTrailingDelimiterIsOneEmptyField", "~V\n DLM. COMMA :\n~C\n D.M\n X\n Y\n~A\n1,2,3\n2,\n",
                    "t.las, line 9, field 3 (curve \"Y\"): \"\" is an invalid float: the row holds 2 of the 3 "
                    "numbers of the curve section"},
        RefusedCase{"RunOfNumbersWithALetter", kTwoCurves + "1 2\n2 7.02.1a\n",
                    "t.las, line 8, field 2 (curve \"DT  .US/F :\"): \"7.02.1a\" is an invalid float"},
        // The first column is the depth: never left out as a text column.
        RefusedCase{"DepthFieldNotANumber", kTwoCurves + "1000.O 2\n1001 3\n",
                    "t.las, line 7, field 1 (curve \"DEPT.M :\"): \"1000.O\" is an invalid float: the first column "
                    "is the depth, which is never read as text"},
        RefusedCase{"DepthFieldWithANulByte", kTwoCurves + std::string("1000.0\0 2\n", 10) + "1001 3\n",
                    "t.las, line 7, field 1 (curve \"DEPT.M :\"): \"1000.0\\x00\" is an invalid float: the first "
                    "column is the depth, which is never read as text"},
        RefusedCase{"EveryDepthMissing", kTwoCurves + "-999.25 2\nNaN 3\n",
                    "t.las: every row's depth (curve \"DEPT\") is missing; no sample to read"},
        RefusedCase{"Las30WithoutData", "~V\n VERS. 3.0 :\n~Log_Definition\n D.M\n~Parameter\n",
                    "t.las: no log data: no section \"~Log_Data\" or \"~Ascii\""}),
    [](const auto& test) { return std::string(test.param.name); });

// --- What is not a file ------------------------------------------------------------

TEST(LogFilePath, FolderIsRefused) {
    // A folder given the LAS extension, so only its kind can refuse it.
    const std::string folder = testing::TempDir() + "d.las";
    std::filesystem::create_directories(folder);
    EXPECT_EQ(ErrorOfFile(folder), "Cannot read \"" + folder + "\": it is a folder");
}

TEST(LogFilePath, DeviceIsRefused) {
    // Skipped where the system has no /dev/zero.
    if (!std::filesystem::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero on this system";
    EXPECT_EQ(ErrorOfFile("/dev/zero"), "Cannot read \"/dev/zero\": it is not a regular file");
}

TEST(LogFilePath, FileOverTwoGigabytesIsRefused) {
    // A sparse file: its size without the disk space.
    const std::string path = testing::TempDir() + "huge.las";
    { std::ofstream(path).put('~'); }
    std::error_code error;
    // (2 << 30) + 1 = 2147483649 bytes, one byte past the 2 GB the message names; resizing sets
    // the size without writing the bytes.
    std::filesystem::resize_file(path, (std::uintmax_t(2) << 30) + 1, error);
    // Skipped where the file system refuses the resize.
    if (error) GTEST_SKIP() << "cannot make a sparse file: " << error.message();
    const std::string message = ErrorOfFile(path);
    std::filesystem::remove(path);
    EXPECT_EQ(message,
              "Cannot read \"" + path + "\": the file holds 2147483649 bytes, more than the 2 GB Brimel reads");
}

} // namespace
