/*
 * Tests the Workspace: its start values, loading a well and placing start picks around its middle
 * depth, and loads that fail leaving everything as it was. It also covers choosing curves for Vp,
 * Vs and density with a pending velocity unit code applied once, curve extents, and keeping picks
 * in order. Further tests check that interface depths picked on one well are given in the unit of
 * the next loaded one. Most wells are written on the fly by the helpers of workspace_wells.h and
 * loaded from disk like a user's file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "core/base/error.h"
#include "core/workspace/workspace.h"
#include "workspace_wells.h"

namespace {

using namespace brimel_test;
using brimel::LogFormat;

// A fresh workspace holds angles 0 to 45, the -999.25 null, no curves or interfaces, room for
// 50000 interfaces, and is not ready for an update.
TEST(Workspace, StartValues) {
    const Workspace ws;
    EXPECT_EQ(ws.AngleCount, 46);
    ASSERT_EQ(ws.Angles.size(), 46u);
    EXPECT_EQ(ws.Angles[0], 0);
    EXPECT_EQ(ws.Angles[45], 45);
    EXPECT_EQ(ws.NullValue, -999.25);
    EXPECT_EQ(ws.PendingUnitCode(CurveRole::Vp), brimel::VelocityUnitCode::None);
    EXPECT_EQ(ws.PendingUnitCode(CurveRole::Vs), brimel::VelocityUnitCode::None);
    EXPECT_FALSE(ws.VpChosen || ws.VsChosen || ws.DenChosen);
    EXPECT_EQ(ws.SampleCount, 0);
    EXPECT_TRUE(ws.LogCurves.empty());
    EXPECT_EQ(ws.Interfaces.InterfaceCount(), 0);
    EXPECT_EQ(ws.Interfaces.capacity(), 50000);
    EXPECT_EQ(ws.CurrentLayerStats.VpUpper, 0);
    EXPECT_EQ(ws.CriticalAngle, 0);
    EXPECT_FALSE(ws.ReadyForUpdate());
}

// Conversion codes set before a load are dropped by it. The marker is the middle of the depths
// 1000 to 1003 (1001.5), and the top and base sit 10 below and above it.
TEST(Workspace, LoadPlacesThePicksAroundTheMiddle) {
    Workspace ws;
    ws.ConvertOnNextChoice(CurveRole::Vp, brimel::VelocityUnitCode::UsPerFtToMps);
    ws.ConvertOnNextChoice(CurveRole::Vs, brimel::VelocityUnitCode::KmpsToMps);
    const std::string path = kData + "/three-curves.las";
    ws.LoadLog(path, LogFormat::Las);
    EXPECT_EQ(ws.SampleCount, 4);
    EXPECT_EQ(ws.CurveNames.size(), 3u);
    EXPECT_EQ(ws.LogCurves[0], (TVector{1000, 1001, 1002, 1003}));
    EXPECT_EQ(ws.LoadedPath, path);
    EXPECT_EQ(ws.CurrentPicks.Marker, 1001.5);
    EXPECT_EQ(ws.CurrentPicks.UpperTop, 991.5);
    EXPECT_EQ(ws.CurrentPicks.LowerBase, 1011.5);
    EXPECT_EQ(ws.PendingUnitCode(CurveRole::Vp), brimel::VelocityUnitCode::None);
    EXPECT_EQ(ws.PendingUnitCode(CurveRole::Vs), brimel::VelocityUnitCode::None);
}

// The depth column runs from 1010 down to 1000, and the middle is still (1010 + 1000) / 2 = 1005.
TEST(Workspace, DeepToShallowFileStillPicksTheMiddle) {
    Workspace ws;
    ws.LoadLog(WriteLas("reversed-middle.las", TwoLayerCurves(ShaleOverSand, true)), LogFormat::Las);
    EXPECT_EQ(ws.LogCurves[0].front(), 1010);
    EXPECT_EQ(ws.CurrentPicks.Marker, 1005);
    EXPECT_EQ(ws.CurrentPicks.UpperTop, 995);
    EXPECT_EQ(ws.CurrentPicks.LowerBase, 1015);
}

struct MiddleCase {
    const char* label;
    double first, last, marker;
};

void PrintTo(const MiddleCase& c, std::ostream* os) {
    *os << c.label;
}

class StartPicksOfAWell : public ::testing::TestWithParam<MiddleCase> {};

// StartPicks is given the first, a middle and the last depth; the marker must be the midpoint of
// first and last, with the top and base 10 away.
TEST_P(StartPicksOfAWell, SitAroundTheMiddleDepth) {
    const brimel::Picks picks =
        brimel::StartPicks({GetParam().first, 0.5 * (GetParam().first + GetParam().last), GetParam().last});
    EXPECT_EQ(picks.Marker, GetParam().marker);
    EXPECT_EQ(picks.UpperTop, GetParam().marker - 10);
    EXPECT_EQ(picks.LowerBase, GetParam().marker + 10);
}

// The 1e308 and 1.2e308 case expects 1.1e308, although their plain sum would be past the largest
// double.
INSTANTIATE_TEST_SUITE_P(Depths, StartPicksOfAWell,
                         ::testing::Values(MiddleCase{"shallow to deep", 1000, 1003, 1001.5},
                                           MiddleCase{"deep to shallow", 1010, 1000, 1005},
                                           MiddleCase{"near the largest double", 1e308, 1.2e308, 1.1e308},
                                           MiddleCase{"negative depths", -3000, -1000, -2000}));

// The depths -1e308 and 1e308 are 2e308 apart, beyond the range of a double, so the middle is
// refused with a message naming both ends.
TEST(StartPicks, AMiddleThatOverflowsIsNamed) {
    try {
        brimel::StartPicks({-1e308, 0, 1e308});
        FAIL() << "no error";
    } catch (const brimel::Error& e) {
        EXPECT_STREQ(e.what(), "The middle depth of the well overflows: its depths run from -1E308 to 1E308, and "
                               "the distance between them is beyond the range of a double.");
    }
}

// A refused load keeps the earlier well's samples, picks and path.
TEST(Workspace, AWellWhoseMiddleDepthOverflowsIsRefusedAndChangesNothing) {
    Workspace ws;
    ws.LoadLog(kData + "/three-curves.las", LogFormat::Las);
    const std::string path = WriteLas("overflowing-depths.las", {{-1e308, 1e308}, {2000, 2100}});
    EXPECT_THROW(ws.LoadLog(path, LogFormat::Las), brimel::Error);
    EXPECT_EQ(ws.SampleCount, 4);
    EXPECT_EQ(ws.CurrentPicks.Marker, 1001.5);
    EXPECT_EQ(ws.LoadedPath, kData + "/three-curves.las");
}

// Three broken or missing LAS files, and a LAS file read as an OpendTect export, must each throw.
// Afterwards the names, curves, picks, chosen density curve, its point list and even the pending
// Vp conversion must be as they were before.
TEST(Workspace, FailedLoadChangesNothing) {
    Workspace ws;
    ws.LoadLog(kData + "/three-curves.las", LogFormat::Las);
    ws.ChooseCurve(CurveRole::Den, 2);
    ws.ConvertOnNextChoice(CurveRole::Vp, brimel::VelocityUnitCode::UsPerFtToMps);
    const auto names = ws.CurveNames;
    const auto curves = ws.LogCurves;

    for (const char* bad : {"/bad-number.las", "/unclosed-curves.las", "/no-such-file.las"})
        EXPECT_THROW(ws.LoadLog(kData + bad, LogFormat::Las), brimel::Error) << bad;
    EXPECT_THROW(ws.LoadLog(kData + "/three-curves.las", LogFormat::OpendTect), brimel::Error);

    EXPECT_EQ(ws.CurveNames, names);
    EXPECT_EQ(ws.LogCurves, curves);
    EXPECT_EQ(ws.SampleCount, 4);
    EXPECT_EQ(ws.LoadedPath, kData + "/three-curves.las");
    EXPECT_EQ(ws.CurrentPicks.Marker, 1001.5);
    EXPECT_EQ(ws.PendingUnitCode(CurveRole::Vp), brimel::VelocityUnitCode::UsPerFtToMps);
    EXPECT_EQ(ws.ChosenCurve[2], 2);
    EXPECT_EQ(ws.DENSource->x.size(), 4u);
}

// A later load keeps the chosen flags, the interface list, the layer statistics and the point
// lists of the first well (21 points). It resets the chosen curve indices to -1, so UpdatePicks is
// refused until curves are chosen again.
TEST(Workspace, SecondLoadKeepsFlagsInterfacesAndPointListsButForgetsCurveIndices) {
    Workspace ws;
    ws.LoadLog(WriteLas("second-load.las", TwoLayerCurves(ShaleOverSand)), LogFormat::Las);
    ChooseAll(ws);
    ws.UpdatePicks(kExamplePick);
    ws.Interfaces.append(ws.CurrentInterface("Top sand"));
    const double vpUpper = ws.CurrentLayerStats.VpUpper;

    ws.LoadLog(kData + "/four-curves.dat", LogFormat::OpendTect);
    EXPECT_EQ(ws.SampleCount, 5);
    EXPECT_TRUE(ws.AllChosen());
    EXPECT_EQ(ws.Interfaces.InterfaceCount(), 1);
    EXPECT_EQ(ws.CurrentLayerStats.VpUpper, vpUpper);
    EXPECT_EQ(ws.VPSource->x.size(), 21u);
    EXPECT_EQ(ws.ChosenCurve[0], -1);
    EXPECT_EQ(ws.ChosenCurve[1], -1);
    EXPECT_EQ(ws.ChosenCurve[2], -1);
    EXPECT_FALSE(ws.ReadyForUpdate());
    EXPECT_THROW(ws.UpdatePicks(kExamplePick), brimel::Error);
}

// A LAS well of the shale-over-sand curves whose depth is in `unit`.
std::string WellInUnit(const std::string& name, const std::string& unit) {
    // Replaces the first " C0 .UNIT" (9 characters) that WriteLas writes, which is the depth
    // curve's unit, so an empty unit leaves " C0 ." with nothing after the dot.
    const std::string path = WriteLas(name, TwoLayerCurves(ShaleOverSand));
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.replace(text.find(" C0 .UNIT"), 9, " C0 ." + unit);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
}

// One pair of depth units: the interface is picked on a well in the first and read back on a well
// in the second.
struct UnitPair {
    const char* pickedOn; // the depth unit of the well the interface was picked on
    const char* drawnOn;  // the depth unit of the well loaded after
    double factor;        // drawn depth over picked depth
};

class InterfaceDepthsOnAnotherWell : public ::testing::TestWithParam<UnitPair> {};

// The stored record keeps the picked well's raw depths and unit, and only DepthsOnWell scales them
// to the loaded well's unit.
TEST_P(InterfaceDepthsOnAnotherWell, AreInThatWellsUnit) {
    const UnitPair& units = GetParam();
    Workspace ws;
    ws.LoadLog(WellInUnit("picked-on.las", units.pickedOn), LogFormat::Las);
    ChooseAll(ws);
    ws.UpdatePicks(kExamplePick);
    ws.AddPickedInterface("Top sand", 0xff0000, 1);
    ws.LoadLog(WellInUnit("drawn-on.las", units.drawnOn), LogFormat::Las);

    const brimel::ReflAttr& record = ws.Interfaces.record(0);
    EXPECT_EQ(record.DepthUnit, brimel::RecognisedDepthUnit(units.pickedOn)); // kept with the picks
    EXPECT_EQ(record.Marker, kExamplePick.Marker);
    const Picks drawn = ws.DepthsOnWell(record);
    EXPECT_DOUBLE_EQ(drawn.UpperTop, kExamplePick.UpperTop * units.factor);
    EXPECT_DOUBLE_EQ(drawn.Marker, kExamplePick.Marker * units.factor);
    EXPECT_DOUBLE_EQ(drawn.LowerBase, kExamplePick.LowerBase * units.factor);
}

// Metres to feet scales by 1 / 0.3048 and feet to metres by 0.3048. "UNIT", like an empty unit,
// leaves the depths unscaled. An empty drawn unit is named "none", so the test name does not end
// in "_on_".
INSTANTIATE_TEST_SUITE_P(Units, InterfaceDepthsOnAnotherWell,
                         ::testing::Values(UnitPair{"M", "FT", 1 / 0.3048}, UnitPair{"F", "m", 0.3048},
                                           UnitPair{"M", "METRES", 1}, UnitPair{"FT", "F", 1},
                                           UnitPair{"UNIT", "FT", 1}, UnitPair{"M", "", 1}),
                         [](const ::testing::TestParamInfo<UnitPair>& test) {
                             // Test names come from the two units.
                             return std::string(test.param.pickedOn) + "_on_" +
                                    (*test.param.drawnOn ? test.param.drawnOn : "none");
                         });

// The extent (2.2, 2.4) skips the missing sample, but the point list keeps it, with the curve
// values as x and the depths as y.
TEST(Workspace, ChoosingDensityFillsThePointListWithMissingSamples) {
    Workspace ws;
    ws.LoadLog(WriteLas("density.las", {{100, 101, 102}, {2.2, M, 2.4}}), LogFormat::Las);
    const auto extent = ws.ChooseCurve(CurveRole::Den, 1);
    ASSERT_TRUE(extent);
    EXPECT_EQ(*extent, std::make_pair(2.2, 2.4));
    EXPECT_EQ(ws.DENSource->x, (TVector{2.2, M, 2.4}));
    EXPECT_EQ(ws.DENSource->y, (TVector{100, 101, 102}));
    EXPECT_TRUE(ws.DenChosen);
    EXPECT_FALSE(ws.VpChosen);
    EXPECT_EQ(ws.ChosenCurve[2], 1);
}

// us/ft to m/s turns 100 into 3048 and 50 into 6096, while 0 becomes missing. The code is cleared
// once it has been used, so choosing the same curve again does not convert it twice.
TEST(Workspace, VelocityIsConvertedOnceByItsUnitCode) {
    Workspace ws;
    ws.LoadLog(WriteLas("sonic.las", {{100, 101, 102, 103}, {100, M, 0, 50}}), LogFormat::Las);
    ws.ConvertOnNextChoice(CurveRole::Vp, brimel::VelocityUnitCode::UsPerFtToMps); // us/ft to m/s
    const auto extent = ws.ChooseCurve(CurveRole::Vp, 1);
    EXPECT_EQ(ws.LogCurves[1], (TVector{3048, M, M, 6096}));
    EXPECT_EQ(ws.VPSource->x, ws.LogCurves[1]);
    ASSERT_TRUE(extent);
    EXPECT_EQ(*extent, std::make_pair(3048.0, 6096.0));
    EXPECT_EQ(ws.PendingUnitCode(CurveRole::Vp), brimel::VelocityUnitCode::None);
    // A second choice of the same curve leaves it as it is.
    ws.ChooseCurve(CurveRole::Vp, 1);
    EXPECT_EQ(ws.LogCurves[1], (TVector{3048, M, M, 6096}));
}

// A pending Vs code waits through a Vp choice of the same curve and applies only when Vs is
// chosen: 2.5 km/s becomes 2500 m/s.
TEST(Workspace, VsCodeConvertsOnlyTheVsChoice) {
    Workspace ws;
    ws.LoadLog(WriteLas("both.las", {{100, 101}, {2.5, 3.0}}), LogFormat::Las);
    ws.ConvertOnNextChoice(CurveRole::Vs, brimel::VelocityUnitCode::KmpsToMps); // km/s to m/s
    ws.ChooseCurve(CurveRole::Vp, 1);
    EXPECT_EQ(ws.LogCurves[1], (TVector{2.5, 3.0}));
    EXPECT_EQ(ws.PendingUnitCode(CurveRole::Vs), brimel::VelocityUnitCode::KmpsToMps);
    ws.ChooseCurve(CurveRole::Vs, 1);
    EXPECT_EQ(ws.LogCurves[1], (TVector{2500, 3000}));
    EXPECT_EQ(ws.VSSource->x, (TVector{2500, 3000}));
    EXPECT_EQ(ws.PendingUnitCode(CurveRole::Vs), brimel::VelocityUnitCode::None);
}

// -1 and 3 are outside the three curves' indices 0 to 2, so no extent is returned and nothing is
// chosen.
TEST(Workspace, ChoosingNoCurveDoesNothing) {
    Workspace ws;
    ws.LoadLog(kData + "/three-curves.las", LogFormat::Las);
    EXPECT_FALSE(ws.ChooseCurve(CurveRole::Vp, -1));
    EXPECT_FALSE(ws.ChooseCurve(CurveRole::Vs, 3));
    EXPECT_FALSE(ws.VpChosen || ws.VsChosen);
    EXPECT_TRUE(ws.VPSource->x.empty());
}

struct ExtentCase {
    TVector curve;
    bool present;
    double lo, hi;
};

void PrintTo(const ExtentCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(c.curve);
}

class CurveExtentTest : public ::testing::TestWithParam<ExtentCase> {};

// The extent's low end is at most 1e10 and its high end at least 0: (-5, -2) gives (-5, 0) and
// (2e10, 3e10) gives (1e10, 3e10). A curve that is all missing, or empty, has no extent.
TEST_P(CurveExtentTest, StartsAtTenToTheTenAndZero) {
    const auto extent = brimel::CurveExtent(GetParam().curve);
    ASSERT_EQ(extent.has_value(), GetParam().present);
    if (!extent) return;
    EXPECT_EQ(extent->first, GetParam().lo);
    EXPECT_EQ(extent->second, GetParam().hi);
}

INSTANTIATE_TEST_SUITE_P(Curves, CurveExtentTest,
                         ::testing::Values(ExtentCase{{2.2, M, 2.4}, true, 2.2, 2.4},
                                           ExtentCase{{-5, -2, M}, true, -5, 0},
                                           ExtentCase{{2e10, 3e10}, true, 1e10, 3e10}, ExtentCase{{M, M}, false, 0, 0},
                                           ExtentCase{{}, false, 0, 0}));

struct OrderCase {
    Picks in, out;
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.in.UpperTop << " " << c.in.Marker << " " << c.in.LowerBase;
}

class OrderPicksTest : public ::testing::TestWithParam<OrderCase> {};

// The marker is kept, a top not above it moves to marker - 10, and a base not below it moves to
// marker + 10. For example, (90, 120, 110) becomes (90, 120, 130).
TEST_P(OrderPicksTest, KeepsTopAboveMarkerAboveBase) {
    const Picks p = brimel::OrderPicks(GetParam().in);
    EXPECT_EQ(p.UpperTop, GetParam().out.UpperTop);
    EXPECT_EQ(p.Marker, GetParam().out.Marker);
    EXPECT_EQ(p.LowerBase, GetParam().out.LowerBase);
}

INSTANTIATE_TEST_SUITE_P(Drops, OrderPicksTest,
                         ::testing::Values(OrderCase{{90, 100, 110}, {90, 100, 110}},             // in order: untouched
                                           OrderCase{{99.99, 100, 100.01}, {99.99, 100, 100.01}}, // however close
                                           OrderCase{{100, 100, 110}, {90, 100, 110}},            // top at the marker
                                           OrderCase{{105, 100, 110}, {90, 100, 110}},  // top below the marker
                                           OrderCase{{90, 100, 100}, {90, 100, 110}},   // base at the marker
                                           OrderCase{{90, 120, 110}, {90, 120, 130}},   // marker below the base
                                           OrderCase{{90, 80, 110}, {70, 80, 110}},     // marker above the top
                                           OrderCase{{120, 100, 80}, {90, 100, 110}})); // both wrong

} // namespace
