// The LAS writer: what it writes reads back through Brimel's own reader with
// the same values, names and units; the well export writes the curves as they
// are now.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/exports/well_las_export.h"
#include "core/wells/curve_units.h"
#include "core/wells/las_writer.h"
#include "core/wells/log_file.h"
#include "core/wells/velocity.h"
#include "core/workspace/workspace.h"
#include "workspace_wells.h"

namespace brimel {
namespace {

using brimel_test::kData;
using brimel_test::M;
using brimel_test::Temp;

// Writes the curves as LAS text under the well name "test well" and parses that text straight
// back, so no file is touched on disk.
LogData ReadBack(const std::vector<LasCurve>& curves) {
    return ParseLasText(LasText(curves, "test well"), "written.las");
}

// The line of the written text that starts with `start`, its runs of blanks
// made one and the blanks around it dropped.
std::string LineStarting(const std::string& text, const std::string& start) {
    // Each line is split on whitespace and rejoined with single blanks, so `start` must be given
    // in that collapsed form; the first matching line wins.
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word, collapsed;
        while (words >> word) collapsed += (collapsed.empty() ? "" : " ") + word;
        if (collapsed.compare(0, start.size(), start) == 0) return collapsed;
    }
    // A missing line becomes this marker instead of throwing, so the EXPECT_EQ that called it
    // fails and prints what was found.
    return "(no line)";
}

// EXPECT_EQ below compares doubles exactly, so the writer must print enough digits for each value,
// e.g. 1.0 / 3 or 123456789.123456789, to parse back to the same bits.
TEST(LasWriter, ValuesReadBackExactly) {
    // Values whose decimal forms are long, tiny, huge or whole.
    const TVector values = {1.0 / 3, 2.0 / 3 * 1e-9, 123456789.123456789, -2.5e-300, 7e22, 0.1, 3000, M};
    TVector depth;
    // The depths step by 0.1524 from 1000, e.g. 1000.3048 for i = 2, so the depth column also
    // needs exact round-tripping.
    for (size_t i = 0; i < values.size(); ++i) depth.push_back(1000 + 0.1524 * static_cast<double>(i));
    const LogData data = ReadBack({{"DEPT", "M", "DEPTH", depth}, {"X", "", "", values}});
    ASSERT_EQ(data.curves.size(), 2u);
    for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(data.curves[0][i], depth[i]) << "depth " << i;
        EXPECT_EQ(data.curves[1][i], values[i]) << "value " << i;
    }
}

TEST(LasWriter, MissingAndNonFiniteValuesAreTheNullValue) {
    // The NaN and the infinity are expected back equal to M, just as M itself is, while the finite
    // 2 reads back unchanged.
    const TVector values = {M, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 2};
    const std::string text = LasText({{"DEPT", "M", "", {1, 2, 3, 4}}, {"GR", "API", "", values}}, "w");
    EXPECT_EQ(LineStarting(text, "NULL."), "NULL. -999.25 : NULL VALUE");
    const LogData data = ParseLasText(text, "written.las");
    EXPECT_EQ(data.curves[1], (TVector{M, M, M, 2}));
}

// The label names the test instance; the curve's values are overwritten by the test, so only its
// name, unit and description vary.
struct NameCase {
    const char* label;
    LasCurve curve;
    const char* mnemonic; // as the reader gives it back
    const char* unit;
};

class LasWriterNames : public testing::TestWithParam<NameCase> {};

TEST_P(LasWriterNames, ReadBackAsACurveLine) {
    const NameCase& c = GetParam();
    LasCurve curve = c.curve;
    // Fixed values {5, 6} match the two depth samples, so a case can never fail on a length
    // mismatch.
    curve.values = {5, 6};
    const LogData data = ReadBack({{"DEPT", "FT", "", {10, 11}}, curve});
    ASSERT_EQ(data.names.size(), 2u);
    EXPECT_EQ(CurveMnemonic(data.names[1]), c.mnemonic);
    EXPECT_EQ(data.units[1], c.unit);
    EXPECT_EQ(data.curves[1], (TVector{5, 6}));
    // The depth unit is taken from the DEPT curve's "FT", not from the curve under test.
    EXPECT_EQ(data.depthUnit, "FT");
}

// Blanks, periods and colons become underscores, e.g. "P wave.v:1" gives "P_wave_v_1". A leading
// '#' or '~' becomes '_'. An empty mnemonic reads back as "CURVE1", after its index. Non-ASCII
// text passes through unchanged, and a colon, quote or newline in the description leaves the
// mnemonic and unit alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, LasWriterNames,
    testing::Values(NameCase{"Plain", {"DT", "US/F", "P SONIC", {}}, "DT", "US/F"},
                    NameCase{"BlanksPeriodsColons", {"P wave.v:1", "m/s", "", {}}, "P_wave_v_1", "m/s"},
                    NameCase{"UnitWithBlankAndColon", {"D", "0.1 in:x", "", {}}, "D", "0.1_in_x"},
                    NameCase{"NonAscii", {"VÉL", "µs/ft", "vitesse é", {}}, "VÉL", "µs/ft"},
                    NameCase{"CommentMark", {"#GR", "API", "", {}}, "_GR", "API"},
                    NameCase{"SectionMark", {"~A", "", "", {}}, "_A", ""},
                    NameCase{"Empty", {"", "", "", {}}, "CURVE1", ""},
                    NameCase{"ColonInDescription", {"RHOB", "G/CC", "bulk: \"density\"\nnext", {}}, "RHOB", "G/CC"}),
    [](const testing::TestParamInfo<NameCase>& test) { return std::string(test.param.label); });

TEST(LasWriter, HeaderHoldsVersionWrapAndDepthRange) {
    // The DEPT unit "M" appears after the period on STRT, STOP and STEP, and whole depths print
    // without a fraction, e.g. 1000.
    const std::string text = LasText({{"DEPT", "M", "", {1000, 1000.5, 1001}}}, "Well: A");
    EXPECT_EQ(LineStarting(text, "VERS."), "VERS. 2.0 : CWLS LOG ASCII STANDARD - VERSION 2.0");
    EXPECT_EQ(LineStarting(text, "WRAP."), "WRAP. NO : ONE LINE PER DEPTH STEP");
    EXPECT_EQ(LineStarting(text, "STRT."), "STRT.M 1000 : START DEPTH");
    EXPECT_EQ(LineStarting(text, "STOP."), "STOP.M 1001 : STOP DEPTH");
    EXPECT_EQ(LineStarting(text, "STEP."), "STEP.M 0.5 : STEP");
    EXPECT_EQ(LineStarting(text, "WELL."), "WELL. Well: A : WELL"); // the description follows the last colon
}

// The step is the expected STEP value exactly as written, checked as text.
struct StepCase {
    const char* label;
    TVector depth;
    const char* step;
};

class LasWriterStep : public testing::TestWithParam<StepCase> {};

TEST_P(LasWriterStep, IsTheSpacingOrZero) {
    // A single DEPT curve is enough, since only the STEP line is read.
    const std::string text = LasText({{"DEPT", "M", "", GetParam().depth}}, "w");
    EXPECT_EQ(LineStarting(text, "STEP."), std::string("STEP.M ") + GetParam().step + " : STEP");
}

// STEP is the common spacing, negative when depths fall, and "0" when any gap differs (at the
// start or the end), when there is only one sample, or when a depth is M. In EvenDecimal,
// 2000.1524 - 2000 is not exactly 0.1524 in binary, yet the spacing must still count as even.
INSTANTIATE_TEST_SUITE_P(
    Cases, LasWriterStep,
    testing::Values(StepCase{"Even", {1, 1.5, 2, 2.5}, "0.5"},
                    // Decimal depths: the differences drift in the last bits, the spacing is still even.
                    StepCase{"EvenDecimal", {2000, 2000.1524, 2000.3048, 2000.4572}, "0.1524"},
                    StepCase{"Decreasing", {5, 4, 3}, "-1"}, StepCase{"Uneven", {1, 1.5, 2, 2.6}, "0"},
                    StepCase{"UnevenAtTheStart", {1, 1.6, 2, 2.5}, "0"}, StepCase{"OneSample", {7}, "0"},
                    StepCase{"MissingDepth", {1, 2, M, 4}, "0"}),
    [](const testing::TestParamInfo<StepCase>& test) { return std::string(test.param.label); });

// The message must equal the Error's what() text word for word.
struct RefusalCase {
    const char* label;
    std::vector<LasCurve> curves;
    const char* message;
};

class LasWriterRefusal : public testing::TestWithParam<RefusalCase> {};

TEST_P(LasWriterRefusal, SaysWhy) {
    // If LasText returns instead of throwing, FAIL records it; any exception other than Error
    // escapes and fails the test.
    try {
        LasText(GetParam().curves, "w");
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// In ShortCurve, curve 2 counts from DEPT as 0, so "DT" is named with its 1 sample against the
// depth's 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, LasWriterRefusal,
    testing::Values(RefusalCase{"NoCurve", {}, "a LAS file needs at least the depth curve"},
                    RefusalCase{"NoSample", {{"DEPT", "M", "", {}}}, "the well has no sample to write"},
                    RefusalCase{"ShortCurve",
                                {{"DEPT", "M", "", {1, 2}}, {"GR", "", "", {1, 2}}, {"DT", "", "", {1}}},
                                "curve 2 (\"DT\") has 1 samples, the depth 2"}),
    [](const testing::TestParamInfo<RefusalCase>& test) { return std::string(test.param.label); });

// The well export writes a converted velocity with its new values and unit,
// and every other curve as loaded.
TEST(WellLasExport, WritesTheCurvesAsTheyAreNow) {
    Workspace ws;
    ws.LoadLog(kData + "/cli-small.las", LogFormat::Las);
    // The conversion is asked for before curve 1 is chosen for the Vp role; this is the order the
    // test uses to get the converted values.
    ws.ConvertOnNextChoice(CurveRole::Vp, VelocityUnitCode::UsPerFtToMps); // us/ft to m/s
    ws.ChooseCurve(CurveRole::Vp, 1);
    const std::string path = (Temp().path / "export.las").string();
    WriteWellLas(ws, path);

    const LogData data = LoadLasFile(path);
    ASSERT_EQ(data.curves.size(), 4u);
    EXPECT_EQ(CurveMnemonic(data.names[1]), "DT");
    EXPECT_EQ(data.units[1], "m/s");
    EXPECT_NE(data.names[1].find(": velocity converted to m/s from us/ft"), std::string::npos) << data.names[1];
    EXPECT_EQ(data.units[3], "G/CC");
    EXPECT_EQ(data.depthUnit, "M");
    // Each read-back curve must equal the workspace's current LogCurves exactly, so the export
    // writes the converted values, not the file's.
    for (size_t k = 0; k < 4; ++k) EXPECT_EQ(data.curves[k], ws.LogCurves[k]) << "curve " << k;
    EXPECT_EQ(data.curves[1][3], M);
    // 0.3048e6 / 100 = 3048 m/s, the velocity that a slowness of 100 us/ft gives.
    EXPECT_NEAR(data.curves[1][0], 0.3048e6 / 100.0, 1e-9);
}

// What the export says of each curve: its file's words while they describe
// the values, what a conversion made of it, what Brimel derived.
struct DescriptionCase {
    // The name line and unit state replace curve 1's in the workspace; the written unit and
    // description are what WellLasCurves must give back for it.
    const char* label;
    const char* nameLine;
    CurveUnit unit;
    const char* writtenUnit;
    const char* description;
};

class WellLasDescription : public testing::TestWithParam<DescriptionCase> {};

TEST_P(WellLasDescription, SaysWhatTheCurveIs) {
    Workspace ws;
    ws.LoadLog(kData + "/cli-small.las", LogFormat::Las);
    // Overwriting both fields directly tests the description rules without running a real
    // conversion.
    ws.CurveNames[1] = GetParam().nameLine;
    ws.CurveUnitStates[1] = GetParam().unit;
    const std::vector<LasCurve> curves = WellLasCurves(ws);
    EXPECT_EQ(curves[1].unit, GetParam().writtenUnit);
    EXPECT_EQ(curves[1].description, GetParam().description);
}

// The file's words are kept while the unit is as read. A slowness turned into velocity gets a new
// description, because the old words no longer describe the values. A converted velocity keeps its
// words and gains the conversion note. VP_FRM and RHO_FRM, which have no description, are
// described as fluid-substitution results.
INSTANTIATE_TEST_SUITE_P(
    Rows, WellLasDescription,
    testing::Values(
        DescriptionCase{"AsRead", " DT .US/F : Sonic slowness", UnitFromFile("US/F"), "US/F", "Sonic slowness"},
        DescriptionCase{"SlownessConverted", " DT .US/F : Sonic slowness", CurveUnit{"US/F", "m/s", "us/ft"}, "m/s",
                        "velocity converted to m/s from us/ft"},
        DescriptionCase{"VelocityConverted", " VP .FT/S : P velocity", CurveUnit{"FT/S", "m/s", "ft/s"}, "m/s",
                        "P velocity, converted to m/s from ft/s"},
        DescriptionCase{"DensitySpelling", " RHOB.g/cm3 : Bulk density", UnitFromFile("g/cm3"), "g/cm3",
                        "Bulk density"},
        DescriptionCase{"SubstitutedVp", "VP_FRM.M/S", UnitFromFile("M/S"), "M/S", "Vp after fluid substitution"},
        DescriptionCase{"SubstitutedDensity", "RHO_FRM.g/cm3", UnitFromFile("g/cm3"), "g/cm3",
                        "density after fluid substitution"}),
    [](const testing::TestParamInfo<DescriptionCase>& test) { return std::string(test.param.label); });

TEST(WellLasExport, RefusesWithoutAWellAndKeepsTheFileOnAFailedWrite) {
    Workspace empty;
    // An empty workspace must throw before anything is written, so no file exists afterwards.
    EXPECT_THROW(WriteWellLas(empty, (Temp().path / "none.las").string()), Error);
    EXPECT_FALSE(std::filesystem::exists(Temp().path / "none.las"));

    Workspace ws;
    ws.LoadLog(kData + "/cli-small.las", LogFormat::Las);
    // The parent folder does not exist, so the write itself fails.
    const std::string missingFolder = (Temp().path / "no-such-folder" / "w.las").string();
    try {
        WriteWellLas(ws, missingFolder);
        FAIL() << "no error";
    } catch (const Error& e) {
        // The error text must contain the full path that failed.
        EXPECT_NE(std::string(e.what()).find(missingFolder), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace brimel
