/*
 * Tests how Vp, Vs and density curves are found in a well's name lines by mnemonic and unit, and
 * how that pick is applied to a Workspace. FindCurvesByName gives a CurvePick whose chosen entries
 * carry a role, a curve index and a unit code, and whose missing list holds the roles not found.
 * ChooseCurvesByName applies a pick to a workspace and converts slowness curves to m/s.
 * DescribeCurvePick turns a pick into report text. The workspace tests check that repeated picks
 * convert a curve only once and that a pick continues from the unit an earlier hand conversion
 * left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/workspace/curve_picker.h"
#include "core/workspace/workspace.h"

namespace {

using brimel::CurvePick;
using brimel::CurveRole;

struct PickCase {
    const char* name;
    std::vector<std::string> names;
    std::vector<std::string> units;
    std::vector<int> indices; // chosen curve per role, -1 when not found (Vp, Vs, density)
    std::vector<int> codes;   // unit code per role (7 when none or not found)
};

void PrintTo(const PickCase& c, std::ostream* os) {
    *os << c.name;
}

class CurvesByName : public ::testing::TestWithParam<PickCase> {};

TEST_P(CurvesByName, PicksByMnemonicAndUnit) {
    const PickCase& c = GetParam();
    const CurvePick pick = brimel::FindCurvesByName(c.names, c.units);
    // Roles absent from chosen keep -1 and the no-unit code, which the rows write as 7.
    std::vector<int> indices(3, -1), codes(3, static_cast<int>(brimel::VelocityUnitCode::None));
    for (const auto& choice : pick.chosen) {
        indices[static_cast<int>(choice.role)] = choice.index;
        codes[static_cast<int>(choice.role)] = static_cast<int>(choice.unitCode);
    }
    EXPECT_EQ(indices, c.indices);
    EXPECT_EQ(codes, c.codes);
    // Chosen and missing entries together must come to three.
    EXPECT_EQ(pick.chosen.size() + pick.missing.size(), 3u);
}

// Rows in brief: DT at 2 beats DTCO at 1, and RHOZ at 4 beats ZDEN at 3, because the mnemonic
// lists rank them so. DTCO beats DT4P, and RHOB beats RHO. DT.XYZ is passed over for AC.USEC/FT.
// In DepthIsNeverChosen the first column, DT, is taken as the depth, so Vp is not found.
INSTANTIATE_TEST_SUITE_P(
    Headers, CurvesByName,
    ::testing::Values(
        PickCase{"SlownessesInMicrosecondsPerFoot",
                 {" DEPT.M :", " DT.US/F :", " DTS .US/FT :", " RHOB.G/CC :"},
                 {"M", "US/F", "US/FT", "G/CC"},
                 {1, 2, 3},
                 {0, 0, 7}},
        PickCase{"OrderOfMnemonicsNotOfFile",
                 {"DEPT.M", "DTCO.US/M", "DT.US/M", "ZDEN.G/C3", "RHOZ.G/C3"},
                 {"M", "US/M", "US/M", "G/C3", "G/C3"},
                 {2, -1, 4},
                 {2, 7, 7}},
        PickCase{"VelocitiesInOtherUnits",
                 {"D.FT", "VP.FT/S", "VS.KM/S", "DEN.K/M3"},
                 {"FT", "FT/S", "KM/S", "K/M3"},
                 {1, 2, 3},
                 {5, 3, 7}},
        PickCase{
            "MetricVelocityIsNotConverted", {"D.M", "vp.m/s", "vs.M/S"}, {"M", "m/s", "M/S"}, {1, 2, -1}, {7, 7, 7}},
        PickCase{"UnknownUnitIsPassedOver",
                 {"D.M", "DT.XYZ", "AC.USEC/FT"},
                 {"M", "XYZ", "USEC/FT"},
                 {2, -1, -1},
                 {0, 7, 7}},
        PickCase{"AliasesOfOtherServices",
                 {"DEPT.F", "GR.GAPI", "ACTC.US/F", "DT4S.US/F", "DLDN.G/CC"},
                 {"F", "GAPI", "US/F", "US/F", "G/CC"},
                 {2, 3, 4},
                 {0, 0, 7}},
        PickCase{"UsualMnemonicBeforeAlias",
                 {"DEPT.M", "DT4P.US/F", "DTCO.US/F", "RHO.G/CC", "RHOB.G/CC"},
                 {"M", "US/F", "US/F", "G/CC", "G/CC"},
                 {2, -1, 4},
                 {0, 7, 7}},
        PickCase{"DepthIsNeverChosen", {"DT.US/F", "RHOB.G/CC"}, {"US/F", "G/CC"}, {-1, -1, 1}, {7, 7, 7}},
        PickCase{"NothingKnown", {"DEPT.M", "GR.API"}, {"M", "API"}, {-1, -1, -1}, {7, 7, 7}}),
    [](const auto& test) { return std::string(test.param.name); });

// A four-column well with depths 1000 to 1002. DT holds 100 us/ft, a missing -999.25 and 200
// us/ft. DTS holds 200, 250 and a zero slowness, and RHOB holds densities.
brimel::Workspace WellWithSlowness() {
    brimel::Workspace workspace;
    brimel::LogData data;
    data.names = {" DEPT.M :", " DT.US/F :", " DTS.US/F :", " RHOB.G/CC :"};
    data.units = {"M", "US/F", "US/F", "G/CC"};
    data.curves = {{1000, 1001, 1002}, {100, -999.25, 200}, {200, 250, 0}, {2.3, 2.4, 2.5}};
    workspace.ApplyLoadedLog("w.las", data);
    return workspace;
}

TEST(ChooseCurvesByName, ConvertsEachVelocityCurveOnce) {
    brimel::Workspace workspace = WellWithSlowness();
    for (int click = 0; click < 2; ++click) {
        const CurvePick pick = brimel::ChooseCurvesByName(workspace);
        EXPECT_TRUE(pick.missing.empty());
        // 100 us/ft is 10000 ft/s, and times 0.3048 that is 3048 m/s. DTS's 200 us/ft gives 1524.
        // On the second pass these values must be seen as already in m/s and left alone.
        EXPECT_DOUBLE_EQ(workspace.LogCurves[1][0], 3048) << "click " << click;
        EXPECT_EQ(workspace.LogCurves[1][1], -999.25);
        EXPECT_DOUBLE_EQ(workspace.LogCurves[2][0], 1524);
        EXPECT_EQ(workspace.LogCurves[2][2], -999.25); // a zero slowness has no velocity
        EXPECT_EQ(workspace.LogCurves[3][0], 2.3);
    }
    // After the pick, all three roles are chosen and Vp is curve 1. No conversion code is waiting
    // for Vp, and the Vp source's first x is the converted value.
    EXPECT_TRUE(workspace.AllChosen());
    EXPECT_EQ(workspace.ChosenCurve[0], 1);
    EXPECT_EQ(workspace.PendingUnitCode(CurveRole::Vp), brimel::VelocityUnitCode::None);
    EXPECT_EQ(workspace.VPSource->x.front(), workspace.LogCurves[1].front());
}

TEST(ChooseCurvesByName, ReportSaysWhatWasChosenAndWhatNot) {
    // Each chosen role shows the mnemonic, the file unit and whether it was converted. Each role
    // not found lists the mnemonics that were searched for it.
    EXPECT_EQ(
        brimel::DescribeCurvePick(brimel::FindCurvesByName({"D.M", "DT.US/F", "RHOB.G/CC"}, {"M", "US/F", "G/CC"})),
        "Chosen by name: Vp DT (US/F, converted to m/s), density RHOB; not found: Vs (DTS, DTSM, DTSH, VS, DT4S, DTXX, "
        "DTYY, VELS)");
    EXPECT_EQ(brimel::DescribeCurvePick(brimel::FindCurvesByName({"D.M", "VP.M/S"}, {"M", "M/S"})),
              "Chosen by name: Vp VP (M/S, in m/s); not found: Vs (DTS, DTSM, DTSH, VS, DT4S, DTXX, DTYY, VELS), "
              "density (RHOB, RHOZ, DEN, ZDEN, DLDN, DENS, HDEN, RHO)");
}

} // namespace

TEST(ChooseCurvesByName, StartsFromTheUnitTheConverterLeft) {
    brimel::Workspace workspace = WellWithSlowness();
    workspace.ChooseCurve(CurveRole::Vp, 1);
    workspace.ConvertChosenCurve(CurveRole::Vp, 0, 1); // us/ft -> ft/s by hand: 100 us/ft is 10000 ft/s
    ASSERT_DOUBLE_EQ(workspace.LogCurves[1][0], 10000);
    const CurvePick pick = brimel::ChooseCurvesByName(workspace);
    // After the hand conversion the curve is recorded as ft/s. The pick therefore turns 10000 ft/s
    // into 3048 m/s and keeps us/ft as the unit converted from. The code is the one for ft/s
    // (from-list 2) into m/s (to-list 0).
    EXPECT_DOUBLE_EQ(workspace.LogCurves[1][0], 3048); // ft/s -> m/s, not us/ft -> m/s again
    EXPECT_EQ(workspace.CurveUnitStates[1].current, "m/s");
    EXPECT_EQ(workspace.CurveUnitStates[1].convertedFrom, "us/ft");
    EXPECT_EQ(pick.chosen.front().unitCode, brimel::UnitCode(2, 0));
}
