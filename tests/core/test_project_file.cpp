// Project files: a workspace written and read back is the same workspace,
// bit for bit, and a broken project is refused with a message naming the
// file and the fault.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <vector>

#include "core/base/error.h"
#include "core/project/project_file.h"
#include "core/rock/interface_rules.h"
#include "core/wells/velocity.h"
#include "core/workspace/synthetic_gathers.h"
#include "refusal.h"
#include "workspace_wells.h"

namespace {

using namespace brimel;
using brimel_test::ChooseAll;
using brimel_test::kExamplePick;
using brimel_test::ShaleOverSand;
using brimel_test::Temp;
using brimel_test::TwoLayerCurves;
using brimel_test::WriteLas;

// ---- Field-by-field comparison; doubles by their bits -----------------------

bool SameBits(double a, double b) {
    // Compares the object representations. Unlike ==, a NaN matches a NaN with the same bits and
    // -0.0 differs from 0.0, so the round trip must keep both the sign of zero and the NaN bits.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// EXPECT_PRED2 prints both arguments when the bits differ.
#define EXPECT_BITS(a, b) EXPECT_PRED2(SameBits, a, b)

// The sizes are asserted first, so the loop never indexes past the shorter vector; the streamed
// index names the first element that differs.
void ExpectSameNumbers(const std::vector<double>& a, const std::vector<double>& b, const std::string& what) {
    ASSERT_EQ(a.size(), b.size()) << what;
    for (std::size_t i = 0; i < a.size(); ++i) EXPECT_BITS(a[i], b[i]) << what << "[" << i << "]";
}

// Name and unit are compared as values. The 21 numbers go through a table of pointers to members,
// so each is checked by its bits and reported by its position f.
void ExpectSameRecord(const ReflAttr& a, const ReflAttr& b, int k) {
    EXPECT_EQ(a.Name, b.Name) << "record " << k;
    EXPECT_EQ(a.DepthUnit, b.DepthUnit) << "record " << k;
    const double ReflAttr::*fields[] = {&ReflAttr::Marker,        &ReflAttr::UpperTop,       &ReflAttr::LowerBase,
                                        &ReflAttr::VpUpper,       &ReflAttr::VpUpperStd,     &ReflAttr::VsUpper,
                                        &ReflAttr::VsUpperStd,    &ReflAttr::DenUpper,       &ReflAttr::DenUpperStd,
                                        &ReflAttr::VpLower,       &ReflAttr::VpLowerStd,     &ReflAttr::VsLower,
                                        &ReflAttr::VsLowerStd,    &ReflAttr::DenLower,       &ReflAttr::DenLowerStd,
                                        &ReflAttr::CorrVpVsUpper, &ReflAttr::CorrVpDenUpper, &ReflAttr::CorrVsDenUpper,
                                        &ReflAttr::CorrVpVsLower, &ReflAttr::CorrVpDenLower, &ReflAttr::CorrVsDenLower};
    for (std::size_t f = 0; f < std::size(fields); ++f)
        EXPECT_BITS(a.*fields[f], b.*fields[f]) << "record " << k << " number " << f;
}

// Records and their per-record state are compared index by index.
void ExpectSameStore(const InterfaceStore& a, const InterfaceStore& b) {
    ASSERT_EQ(a.InterfaceCount(), b.InterfaceCount());
    for (int k = 0; k < a.InterfaceCount(); ++k) {
        ExpectSameRecord(a.record(k), b.record(k), k);
        EXPECT_EQ(a.state(k), b.state(k)) << "record " << k;
    }
}

// Indices 0, 1 and 2 hold Vp, Vs and density, as RunInput fills them.
void ExpectSameLayer(const LayerDistribution& a, const LayerDistribution& b) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_BITS(a.mean[i], b.mean[i]);
        EXPECT_BITS(a.stdDev[i], b.stdDev[i]);
    }
    EXPECT_BITS(a.corrVpVs, b.corrVpVs);
    EXPECT_BITS(a.corrVpDen, b.corrVpDen);
    EXPECT_BITS(a.corrVsDen, b.corrVsDen);
}

// Every run must match in its simulation input, seed, first interface index, count, colour and
// source.
void ExpectSameRuns(const std::vector<RunRecord>& a, const std::vector<RunRecord>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t r = 0; r < a.size(); ++r) {
        ExpectSameLayer(a[r].input.upper, b[r].input.upper);
        ExpectSameLayer(a[r].input.lower, b[r].input.lower);
        EXPECT_EQ(a[r].input.count, b[r].input.count);
        EXPECT_EQ(a[r].input.prefix, b[r].input.prefix);
        EXPECT_BITS(a[r].input.marker, b[r].input.marker);
        EXPECT_BITS(a[r].input.upperTop, b[r].input.upperTop);
        EXPECT_BITS(a[r].input.lowerBase, b[r].input.lowerBase);
        EXPECT_EQ(a[r].input.depthUnit, b[r].input.depthUnit);
        EXPECT_EQ(a[r].input.decimalSeparator, b[r].input.decimalSeparator);
        EXPECT_EQ(a[r].seed, b[r].seed);
        EXPECT_EQ(a[r].firstIndex, b[r].firstIndex);
        EXPECT_EQ(a[r].count, b[r].count);
        EXPECT_EQ(a[r].colour, b[r].colour);
        EXPECT_EQ(a[r].source, b[r].source);
    }
}

// nextId is compared too, so an id freed by remove stays unissued after reopening.
void ExpectSameResults(const PercentileStore& a, const PercentileStore& b) {
    EXPECT_EQ(a.nextId(), b.nextId());
    ASSERT_EQ(a.all().size(), b.all().size());
    for (std::size_t i = 0; i < a.all().size(); ++i) {
        const PercentileResult &x = a.all()[i], &y = b.all()[i];
        EXPECT_EQ(x.id, y.id);
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.colour, y.colour);
        EXPECT_EQ(x.width, y.width);
        EXPECT_EQ(x.shown, y.shown);
        EXPECT_EQ(x.interfaceCount, y.interfaceCount);
        EXPECT_BITS(x.curve.level, y.curve.level);
        for (int angle = 0; angle < kAngleCount; ++angle) {
            // Presence is asserted before the value, since an angle may be empty.
            ASSERT_EQ(x.curve.rpp[angle].has_value(), y.curve.rpp[angle].has_value()) << angle;
            if (x.curve.rpp[angle]) {
                EXPECT_BITS(*x.curve.rpp[angle], *y.curve.rpp[angle]);
            }
        }
        EXPECT_BITS(x.curve.intercept, y.curve.intercept);
        EXPECT_BITS(x.curve.gradient, y.curve.gradient);
    }
}

// The 18 statistics, compared by bits like the record fields.
void ExpectSameStats(const LayerStats& a, const LayerStats& b) {
    const double LayerStats::*fields[] = {
        &LayerStats::VpUpper,       &LayerStats::VsUpper,        &LayerStats::DenUpper,
        &LayerStats::VpLower,       &LayerStats::VsLower,        &LayerStats::DenLower,
        &LayerStats::VpUpperStd,    &LayerStats::VsUpperStd,     &LayerStats::DenUpperStd,
        &LayerStats::VpLowerStd,    &LayerStats::VsLowerStd,     &LayerStats::DenLowerStd,
        &LayerStats::CorrVpVsUpper, &LayerStats::CorrVpDenUpper, &LayerStats::CorrVsDenUpper,
        &LayerStats::CorrVpVsLower, &LayerStats::CorrVpDenLower, &LayerStats::CorrVsDenLower};
    for (std::size_t f = 0; f < std::size(fields); ++f) EXPECT_BITS(a.*fields[f], b.*fields[f]) << "statistic " << f;
}

// Both being absent passes. Otherwise every part of the last update must match, the error text and
// partial statistics included.
void ExpectSameModel(const std::optional<PickModel>& a, const std::optional<PickModel>& b) {
    ASSERT_EQ(a.has_value(), b.has_value());
    if (!a) return;
    EXPECT_BITS(a->picks.UpperTop, b->picks.UpperTop);
    EXPECT_BITS(a->picks.Marker, b->picks.Marker);
    EXPECT_BITS(a->picks.LowerBase, b->picks.LowerBase);
    EXPECT_EQ(std::vector<int>({a->iTop, a->iMarker, a->iBase}), std::vector<int>({b->iTop, b->iMarker, b->iBase}));
    ExpectSameStats(a->stats, b->stats);
    EXPECT_EQ(a->statsComputed, b->statsComputed);
    EXPECT_EQ(a->criticalAngle, b->criticalAngle);
    ExpectSameNumbers(a->rpp, b->rpp, "rpp");
    EXPECT_EQ(a->interceptGradient, b->interceptGradient);
    EXPECT_EQ(a->error, b->error);
    // validSamples is a plain array, so all its bytes are compared at once.
    EXPECT_EQ(0, std::memcmp(a->validSamples, b->validSamples, sizeof a->validSamples));
}

// The shared points are reached through ->; both x and y must match.
void ExpectSamePoints(const Shared<CurvePoints>& a, const Shared<CurvePoints>& b, const char* role) {
    ExpectSameNumbers(a->x, b->x, std::string(role) + " points x");
    ExpectSameNumbers(a->y, b->y, std::string(role) + " points y");
}

// Every field of the workspace. The 2D PDF grid is not kept in a project (it
// is made again from the interfaces by its dialog); Angles never change.
void ExpectSameWorkspace(const Workspace& a, const Workspace& b) {
    EXPECT_EQ(a.CurveNames, b.CurveNames);
    EXPECT_EQ(a.CurveUnits, b.CurveUnits);
    EXPECT_EQ(a.DepthUnit, b.DepthUnit);
    EXPECT_EQ(a.LoadNotes, b.LoadNotes);
    ASSERT_EQ(a.CurveUnitStates.size(), b.CurveUnitStates.size());
    for (std::size_t i = 0; i < a.CurveUnitStates.size(); ++i) {
        EXPECT_EQ(a.CurveUnitStates[i].fileText, b.CurveUnitStates[i].fileText);
        EXPECT_EQ(a.CurveUnitStates[i].current, b.CurveUnitStates[i].current);
        EXPECT_EQ(a.CurveUnitStates[i].convertedFrom, b.CurveUnitStates[i].convertedFrom);
    }
    ASSERT_EQ(a.LogCurves.size(), b.LogCurves.size());
    for (std::size_t i = 0; i < a.LogCurves.size(); ++i)
        ExpectSameNumbers(a.LogCurves[i], b.LogCurves[i], "curve " + std::to_string(i));
    EXPECT_EQ(a.SampleCount, b.SampleCount);
    // Angles are compared even though a project never changes them.
    EXPECT_EQ(a.Angles, b.Angles);
    EXPECT_EQ(a.LoadedPath, b.LoadedPath);
    EXPECT_EQ(a.LoadedFormat, b.LoadedFormat);
    EXPECT_BITS(a.CurrentPicks.UpperTop, b.CurrentPicks.UpperTop);
    EXPECT_BITS(a.CurrentPicks.Marker, b.CurrentPicks.Marker);
    EXPECT_BITS(a.CurrentPicks.LowerBase, b.CurrentPicks.LowerBase);
    // A conversion asked for but not yet applied is part of the state and must come back.
    EXPECT_EQ(a.PendingUnitCode(CurveRole::Vp), b.PendingUnitCode(CurveRole::Vp));
    EXPECT_EQ(a.PendingUnitCode(CurveRole::Vs), b.PendingUnitCode(CurveRole::Vs));
    EXPECT_EQ(a.VpChosen, b.VpChosen);
    EXPECT_EQ(a.VsChosen, b.VsChosen);
    EXPECT_EQ(a.DenChosen, b.DenChosen);
    for (int role = 0; role < 3; ++role) EXPECT_EQ(a.ChosenCurve[role], b.ChosenCurve[role]) << role;
    ExpectSamePoints(a.VPSource, b.VPSource, "Vp");
    ExpectSamePoints(a.VSSource, b.VSSource, "Vs");
    ExpectSamePoints(a.DENSource, b.DENSource, "density");
    // The remaining settings are compared with their own ==.
    EXPECT_EQ(a.Display, b.Display);
    ExpectSameStats(a.CurrentLayerStats, b.CurrentLayerStats);
    EXPECT_BITS(a.CriticalAngle, b.CriticalAngle);
    ExpectSameModel(a.CurrentModel, b.CurrentModel);
    ExpectSameStore(a.Interfaces, b.Interfaces);
    ExpectSameResults(a.Results, b.Results);
    EXPECT_EQ(a.Overlays.shown, b.Overlays.shown);
    EXPECT_EQ(a.Charts.RppLegendShown, b.Charts.RppLegendShown);
    EXPECT_EQ(a.Charts.AvoClassesShown, b.Charts.AvoClassesShown);
    EXPECT_BITS(a.Charts.AvoTrendSlope, b.Charts.AvoTrendSlope);
    EXPECT_EQ(a.Charts.ResultPage, b.Charts.ResultPage);
    EXPECT_EQ(a.Charts.LayerDefinitionShown, b.Charts.LayerDefinitionShown);
    EXPECT_EQ(a.Tracks, b.Tracks);
    EXPECT_EQ(a.TableExport, b.TableExport);
    ExpectSameRuns(a.Runs, b.Runs);
    EXPECT_EQ(a.Forms, b.Forms);
    EXPECT_EQ(a.Synthetic, b.Synthetic);
}

// ---- A workspace with something in every field -----------------------------

SimulationInput RunInput(const Workspace& ws, int count, const std::string& prefix) {
    // The means come from the workspace's current statistics. The deviations and one correlation
    // per layer are fixed numbers set here, so each layer carries non-default values.
    SimulationInput input;
    const LayerStats& s = ws.CurrentLayerStats;
    input.upper.mean = {s.VpUpper, s.VsUpper, s.DenUpper};
    input.upper.stdDev = {40, 25, 0.03};
    input.upper.corrVpVs = 0.7;
    input.lower.mean = {s.VpLower, s.VsLower, s.DenLower};
    input.lower.stdDev = {55.5, 31, 0.021};
    input.lower.corrVpDen = 0.25;
    input.count = count;
    input.prefix = prefix;
    input.upperTop = ws.CurrentPicks.UpperTop;
    input.marker = ws.CurrentPicks.Marker;
    input.lowerBase = ws.CurrentPicks.LowerBase;
    // The unit that the workspace's depth unit maps to at the time of the call; RichWorkspace
    // switches it between the two runs.
    input.depthUnit = ws.WellDepthUnit();
    return input;
}

// Draws count realizations from a SimulationRun over the current interfaces, then commits them
// with a colour and a source interface, which is -1 when none is given.
void AddRun(Workspace& ws, int count, const std::string& prefix, std::uint32_t seed, std::uint32_t colour,
            int source = -1) {
    SimulationRun run(ws.Interfaces, RunInput(ws, count, prefix), seed);
    run.drawNext(count);
    ws.CommitRun(run, colour, source);
}

// Every field differs from its default. Only angles 0..39 get an Rpp, so 40..45 stay empty, and
// values such as 1/3 have no short decimal form.
PercentileResult SomeResult(const std::string& name) {
    PercentileResult result;
    result.name = name;
    result.colour = 0x123456;
    result.width = 3;
    result.shown = false;
    result.interfaceCount = 17;
    result.curve.level = 10;
    for (int angle = 0; angle < kAngleCount; ++angle)
        if (angle < 40) result.curve.rpp[angle] = 0.1 - angle / 3.0e3;
    result.curve.intercept = 0.1;
    result.curve.gradient = -1.0 / 3.0;
    return result;
}

// Builds a workspace with a value in every saved field: awkward numbers, non-ASCII text, two
// picked interfaces with a run each, an edited record, a hidden record, deleted records, a gap in
// the result ids and non-default settings. As they are added, the picked interfaces land at
// indices 0 and 13, the first run's twelve realizations at 1..12, and the second run's seven at
// 14..20.
Workspace RichWorkspace() {
    std::vector<TVector> curves = TwoLayerCurves(ShaleOverSand);
    // A fifth curve, at index 4, of constant 1.5, overwritten below.
    curves.push_back(TVector(curves[0].size(), 1.5)); // a curve for awkward numbers
    Workspace ws;
    ws.LoadLog(WriteLas("project-rich.las", curves), LogFormat::Las);
    // edit returns a writable reference to one curve.
    TVector& odd = ws.LogCurves.edit(4);
    // The values are -0.0, NaN, both infinities, the smallest subnormal, 0.1 + 0.2 (not 0.3 in
    // binary), a NaN with its sign bit set and the largest double; each must come back bit for
    // bit.
    odd[0] = -0.0;
    odd[1] = std::numeric_limits<double>::quiet_NaN();
    odd[2] = std::numeric_limits<double>::infinity();
    odd[3] = -std::numeric_limits<double>::infinity();
    odd[4] = std::numeric_limits<double>::denorm_min();
    odd[5] = 0.1 + 0.2;
    odd[6] = -std::numeric_limits<double>::quiet_NaN();
    odd[7] = std::numeric_limits<double>::max();
    // Text beyond ASCII must come back unchanged.
    ws.LoadNotes = {"left out: a text column", "Grüße — ½"};
    // The fields are in the order fileText, current and convertedFrom, as ExpectSameWorkspace
    // compares them.
    ws.CurveUnitStates[2] = {"US/F", "m/s", "us/ft"};

    ChooseAll(ws);
    ws.ConvertOnNextChoice(CurveRole::Vs, VelocityUnitCode::KmpsToMps); // a conversion asked for, not yet applied
    // This first update gives the statistics for the first interface and run.
    ws.UpdatePicks(kExamplePick);
    ws.DepthUnit = "M"; // the first interface and run in metres, the second in feet
    ws.AddPickedInterface("Gas sand", 0xff0000, 2);
    AddRun(ws, 12, "Prob_", 4242, 0x00aa00, 0);
    ws.DepthUnit = "FT";
    // The second update stays as the current model, with marker 1002.9.
    ws.UpdatePicks({1001.1, 1002.9, 1006.3});
    ws.AddPickedInterface("Brine sand", 0x0000ff, 1);
    AddRun(ws, 7, "Second_", 99, 0x808080, 13);

    // Realizations changed after their run are kept whole.
    ElasticPair edited = ws.Interfaces.record(3).means();
    edited.VpLower += 1.0 / 7.0;
    // Renames and recolours the record as well as changing its means.
    ws.EditInterface(3, "Renamed one", 0xabcdef, 4, edited);
    ws.SetInterfaceShown(5, false);
    // The first list holds two indices, out of order; the second list is empty.
    ws.DeleteInterfaces({7, 0}, {});

    ws.Results.add(SomeResult("P10 of 17"));
    const int gone = ws.Results.add(SomeResult("P50 of 17"));
    ws.Results.add(SomeResult("P90 of 17"));
    // Removing the middle of three results leaves a gap in the ids, which the round trip must
    // keep.
    ws.Results.remove({gone});

    ws.SwitchDisplay();
    ws.Overlays.setShown(Approximation::ShueyThreeTerm, true);
    ws.Charts.RppLegendShown = true;
    ws.Charts.AvoClassesShown = false;
    ws.Charts.ResultPage = 1;
    ws.Charts.AvoTrendSlope = -1.0 / 3.0;
    // The middle range is absent, so an empty optional must survive among the set ones.
    ws.Tracks.ranges = {std::make_pair(2000.0, 3500.25), std::nullopt, std::make_pair(1.9, 2.6)};
    ws.Charts.LayerDefinitionShown = false;
    ws.Tracks.gridsVisible = true;
    // Kept as texts, the leading space and the word included.
    ws.TableExport = {"25", " 18", "3", "nine"}; // as typed: read only when a table is exported
    ws.Forms.probabilistic.upper.vpMean = 2700.5;
    ws.Forms.probabilistic.curvePrefix = "Prob_";
    ws.Forms.pdf.selectedNames = {"Gas sand", "Prob_1"};
    ws.Forms.percentiles.curveName = "P10 — Grüße";
    ws.Synthetic.RickerFrequency = 32.5;
    ws.Synthetic.SampleInterval = 0.002;
    ws.Synthetic.WaveletLength = 0.1 / 3;
    // dt 0.004 with times spaced by it; several refusal cases below break exactly this spacing.
    ws.Synthetic.FileWavelet = Wavelet{0.004, {-0.004, 0, 0.004}, {-0.25, 1.0 / 3.0, 0.5}};
    // A path with spaces and non-ASCII characters.
    ws.Synthetic.WaveletFileName = "/data/wavelets/zero phase — 30 Hz.txt";
    ws.Synthetic.AngleStep = 5;
    ws.Synthetic.MarginAbove = 12.25;
    ws.Synthetic.MarginBelow = 0;
    // 1 / 0.07 has no short decimal form.
    ws.Synthetic.TraceGain = 1 / 0.07;
    ws.Synthetic.TuningAngle = 20;
    ws.Synthetic.MaxThickness = 0.08;
    ws.Synthetic.TuningShown = true;
    // Overwrites the 1 set above, so 2 is what gets saved.
    ws.Charts.ResultPage = 2;
    return ws;
}

// Goes through a real file: SaveProject writes it and LoadProject reads it into a new workspace.
TEST(ProjectFile, CoreToFileToCoreGivesBackEveryFieldBitForBit) {
    const Workspace original = RichWorkspace();
    const std::string path = (Temp().path / "rich.brimel").string();
    SaveProject(original, path);
    const Workspace reopened = LoadProject(path);
    ExpectSameWorkspace(original, reopened);
    // The second save of what was opened is the same text.
    EXPECT_EQ(ProjectText(original), ProjectText(reopened));
}

// The longest names the windows take open again, in characters of three
// UTF-8 bytes each.
TEST(ProjectFile, TheLongestNamesOpenAgain) {
    std::string euros;
    // kLongestRunPrefix characters of three UTF-8 bytes each, so the byte count is three times the
    // character count.
    for (std::size_t i = 0; i < kLongestRunPrefix; ++i) euros += "\u20AC";
    Workspace original = RichWorkspace();
    // The interface name adds five ASCII characters to the prefix; the result name is longer
    // still.
    original.AddPickedInterface(euros + "12345", 0x00ff00, 1);
    AddRun(original, 3, euros, 7, 0x808080);
    original.Results.add(SomeResult(euros + "P5000"));
    // ParseProject reads a text directly; its second argument is the file name used in messages.
    const Workspace reopened = ParseProject(ProjectText(original), "long.brimel");
    ExpectSameWorkspace(original, reopened);
}

TEST(ProjectFile, AFailedLastUpdateComesBackAsItWas) {
    Workspace original = RichWorkspace();
    // The top and the marker fall on one sample, so the update stops at the upper Vp deviation
    // with some statistics already done.
    const PickModel failed = original.UpdatePicks({1003.1, 1003.2, 1005}); // a one-sample upper layer
    ASSERT_TRUE(failed.error);
    ASSERT_GT(failed.statsComputed, 0);
    // Partial: neither none nor all of kPickStatisticCount.
    ASSERT_LT(failed.statsComputed, kPickStatisticCount);
    ExpectSameWorkspace(original, ParseProject(ProjectText(original), "failed.brimel"));
}

TEST(ProjectFile, AnEmptyWorkspaceRoundTrips) {
    const Workspace original;
    // An untouched Workspace, with no well loaded, must also write and read back.
    ExpectSameWorkspace(original, ParseProject(ProjectText(original), "empty.brimel"));
}

TEST(ProjectFile, OpeningRebuildsTheCurrentModelOfThePicks) {
    const Workspace original = RichWorkspace();
    const Workspace reopened = ParseProject(ProjectText(original), "rich.brimel");
    // On opening, the model is computed again from the saved picks and curves.
    ASSERT_TRUE(reopened.HasCompleteModel());
    // 1002.9 is the marker of RichWorkspace's second and last update.
    EXPECT_EQ(reopened.CurrentModel->picks.Marker, 1002.9);
    // The Vp points take their x values from curve 1.
    EXPECT_EQ(reopened.VPSource->x, reopened.LogCurves[1]);
}

TEST(ProjectFile, ExportSettingsSavedAsNumbersOpenAsTheirTexts) {
    // The project's tableExport gets numbers instead of texts. Each opens as its decimal text, -9
    // included.
    nlohmann::json project = nlohmann::json::parse(ProjectText(Workspace()));
    project["tableExport"] = {
        {"nameColumnWidth", 25}, {"dataColumnWidth", 18}, {"decimalPlaces", 3}, {"digitCount", -9}};
    const std::string path = (Temp().path / "numbers.brimel").string();
    std::ofstream(path, std::ios::binary) << project.dump();
    const TableExportTexts expected{"25", "18", "3", "-9"};
    EXPECT_EQ(LoadProject(path).TableExport, expected);
}

TEST(ProjectFile, AProjectSavedBeforeTheLayerSwitchWasKeptOpensWithItShown) {
    Workspace ws = RichWorkspace();
    ws.Charts.LayerDefinitionShown = false;
    nlohmann::json older = nlohmann::json::parse(ProjectText(ws));
    // Without the key, the chart opens with the layer definition shown, even though this workspace
    // had hidden it.
    older["charts"].erase("layerDefinitionShown");
    EXPECT_TRUE(ParseProject(older.dump(), "older.brimel").Charts.LayerDefinitionShown);
}

TEST(ProjectFile, DepthsSavedBeforeTheyKeptTheirUnitAreInTheUnitOfTheWell) {
    const Workspace original = RichWorkspace();
    ASSERT_EQ(original.Interfaces.record(0).DepthUnit, LengthUnit::Metre);
    // Records 1..12 are the first run's realizations, so record 13 is the second picked interface.
    ASSERT_EQ(original.Interfaces.record(13).DepthUnit, LengthUnit::Foot); // after the first run's 12
    // Four well units, each starting again from the saved text.
    for (const char* wellUnit : {"F", "M", "KM", ""}) {
        nlohmann::json older = nlohmann::json::parse(ProjectText(original));
        older["well"]["depthUnit"] = wellUnit;
        // Picked interfaces are saved as objects and realizations as arrays of six means, so only
        // objects have a depthUnit to remove.
        for (auto& record : older["interfaces"])
            if (record.is_object()) record.erase("depthUnit");
        for (auto& run : older["runs"]) run["input"].erase("depthUnit");
        const Workspace reopened = ParseProject(older.dump(), "older.brimel");
        // Every record and run then takes the unit that RecognisedDepthUnit gives for the well's
        // text.
        const LengthUnit expected = RecognisedDepthUnit(wellUnit);
        for (int k = 0; k < reopened.Interfaces.InterfaceCount(); ++k)
            EXPECT_EQ(reopened.Interfaces.record(k).DepthUnit, expected) << wellUnit << " record " << k;
        for (const RunRecord& run : reopened.Runs) EXPECT_EQ(run.input.depthUnit, expected) << wellUnit;
    }
}

TEST(ProjectFile, AProjectSavedBeforeTheSyntheticPageOpensWithItsDefaults) {
    nlohmann::json older = nlohmann::json::parse(ProjectText(RichWorkspace()));
    // Without the synthetic object, every synthetic setting opens at its default.
    older.erase("synthetic");
    EXPECT_EQ(ParseProject(older.dump(), "older.brimel").Synthetic, SyntheticSettings());
}

// A project saved while the page kept an amplitude scale (the amplitude drawn
// as one trace spacing, 0.25 here) opens with the gain of the same picture.
TEST(ProjectFile, AnOlderProjectsScaleOpensAsTheGainOfTheSamePicture) {
    // BRIMEL_TEST_DATA is a string macro, and the literal after it joins with it into one path.
    // The file was saved with an amplitude scale of 0.25.
    const SyntheticSettings s = LoadProject(BRIMEL_TEST_DATA "/synthetic-scale.brimel").Synthetic;
    ASSERT_TRUE(s.TraceGain.has_value());
    // 1 / 0.25 = 4.
    EXPECT_EQ(*s.TraceGain, 4.0);
    for (const double amplitude : {0.01, -0.125, 0.25})
        EXPECT_DOUBLE_EQ(GathersGain(SyntheticGathers(), s.TraceGain) * amplitude, amplitude / 0.25);
    EXPECT_EQ(s.RickerFrequency, 25.0); // the rest as it was
    EXPECT_EQ(s.AngleStep, 3);
}

// Saved again, it keeps the gain, and the automatic gain stays automatic.
TEST(ProjectFile, TheGainRoundTripsTypedOrAutomatic) {
    // The empty optional is the automatic gain; both it and a typed 4 must come back as they were.
    for (const std::optional<double>& gain : {std::optional<double>(), std::optional<double>(4.0)}) {
        Workspace ws = RichWorkspace();
        ws.Synthetic.TraceGain = gain;
        const nlohmann::json saved = nlohmann::json::parse(ProjectText(ws));
        // Only the newer key is written.
        EXPECT_FALSE(saved["synthetic"].contains("traceScale"));
        EXPECT_EQ(ParseProject(saved.dump(), "gain.brimel").Synthetic.TraceGain, gain);
    }
}

TEST(ProjectFile, StartsWithItsFormatAndVersion) {
    const std::string text = ProjectText(Workspace());
    // rfind with start 0 can only match at the front, so this checks that the text begins with the
    // format key and then the version.
    EXPECT_EQ(text.rfind("{\"format\":\"brimel-project\",\"version\":1,", 0), 0u) << text.substr(0, 80);
}

TEST(ProjectFile, AFailedSaveKeepsTheOldProjectWhole) {
    const std::string path = (Temp().path / "kept.brimel").string();
    // A valid empty project is in place first.
    SaveProject(Workspace(), path);
    Workspace bad = RichWorkspace();
    // Two bytes that are not valid UTF-8, so writing the project fails.
    bad.Forms.pdf.selectedNames.push_back(std::string("\xff\xfe", 2)); // not UTF-8: cannot be written
    try {
        SaveProject(bad, path);
        FAIL() << "a project with text that is not UTF-8 was saved";
    } catch (const Error& e) {
        // The error names the file.
        EXPECT_NE(std::string(e.what()).find("kept.brimel"), std::string::npos) << e.what();
    }
    // The earlier project still opens with no interfaces, so the failed save left it whole.
    EXPECT_EQ(LoadProject(path).Interfaces.InterfaceCount(), 0);
}

TEST(ProjectFile, AMissingFileIsNamed) {
    try {
        LoadProject((Temp().path / "nowhere.brimel").string());
        FAIL() << "a missing file opened";
    } catch (const Error& e) {
        // The message quotes the path and adds the system's reason.
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open \"" + (Temp().path / "nowhere.brimel").string() + "\": No such file or directory");
    }
}

// A path and whether it should count as a project path.
class ProjectPathTest : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(ProjectPathTest, IsTheBrimelExtensionInAnyCase) {
    // Only the .brimel extension counts, in any letter case. A file named just .brimel qualifies;
    // a later extension or a bare brimel does not.
    EXPECT_EQ(IsProjectPath(GetParam().first), GetParam().second) << GetParam().first;
}

INSTANTIATE_TEST_SUITE_P(Paths, ProjectPathTest,
                         ::testing::Values(std::make_pair("work/gas.brimel", true), std::make_pair("GAS.BRIMEL", true),
                                           std::make_pair(".brimel", true), std::make_pair("gas.brimel.las", false),
                                           std::make_pair("gas.las", false), std::make_pair("brimel", false),
                                           std::make_pair("", false)));

// ---- Broken projects --------------------------------------------------------

using Json = nlohmann::json;

struct BrokenProject {
    const char* name;
    // Receives the good project text and returns the broken one.
    std::function<std::string(const std::string& good)> breakIt;
    // Compared only against the start of the error text, so a case can leave off a variable
    // ending.
    const char* message; // what the refusal must say after the file name
};

// Parses, applies the edit, and writes the result back with dump(), which puts everything on one
// line without spaces.
std::string Edited(const std::string& good, const std::function<void(Json&)>& edit) {
    Json project = Json::parse(good);
    edit(project);
    return project.dump();
}

// Wraps a JSON edit as a text-to-text function. The edit is captured by value because the table
// outlives this call.
std::function<std::string(const std::string&)> Edit(std::function<void(Json&)> edit) {
    return [edit](const std::string& good) { return Edited(good, edit); };
}

// Built once on first use and shared, so every case breaks the same text.
const std::string& GoodText() {
    static const std::string text = ProjectText(RichWorkspace());
    return text;
}

class BrokenProjectTest : public ::testing::TestWithParam<BrokenProject> {};

TEST_P(BrokenProjectTest, IsRefusedNamingTheFileAndTheFault) {
    const BrokenProject& broken = GetParam();
    // One file per case, named after it.
    const std::string path = (Temp().path / (std::string(broken.name) + ".brimel")).string();
    {
        std::ofstream out(path, std::ios::binary);
        out << broken.breakIt(GoodText());
    }
    // ws holds a complete workspace, so the run can show that a refused load leaves it untouched.
    Workspace ws = RichWorkspace();
    const std::string before = ProjectText(ws);
    try {
        // The assignment happens only if LoadProject returns, so after a refusal ws keeps its old
        // value.
        ws = LoadProject(path);
        FAIL() << "the broken project opened";
    } catch (const Error& e) {
        // Every refusal begins with the quoted path and then the fault.
        const std::string expected = "Cannot open the project \"" + path + "\": " + broken.message;
        EXPECT_EQ(std::string(e.what()).substr(0, expected.size()), expected) << e.what();
    }
    // The whole workspace is compared through its project text.
    EXPECT_EQ(ProjectText(ws), before);
}

const BrokenProject kBrokenProjects[] = {
    {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); },
     "it is truncated: the JSON text ends before it is complete (parse error at line 1, column "},
    {"not_json", [](const std::string&) { return std::string("{\n  \"format\": brimel\n}"); },
     "it is not valid JSON (parse error at line 2, column 13: syntax error while parsing value - invalid literal"},
    {"empty", [](const std::string&) { return std::string(); }, "the file is empty"},
    {"not_an_object", [](const std::string&) { return std::string("[1, 2]"); },
     "it is not a Brimel project (not a JSON object)"},
    {"no_format", Edit([](Json& p) { p.erase("format"); }), "it is not a Brimel project (it has no \"format\")"},
    {"other_format", Edit([](Json& p) { p["format"] = "geojson"; }),
     "it is not a Brimel project (its \"format\" is \"geojson\", not \"brimel-project\")"},
    {"newer_version", Edit([](Json& p) { p["version"] = 2; }),
     "it was saved by a newer Brimel (project version 2; this one opens version 1)"},
    {"version_zero", Edit([](Json& p) { p["version"] = 0; }), "version: 0 is not a project version"},
    {"version_text", Edit([](Json& p) { p["version"] = "1"; }), "version: expected a whole number, found string"},
    {"colour_text", Edit([](Json& p) { p["interfaces"][0]["colour"] = "red"; }),
     "interfaces[0].colour: expected a whole number, found string"},
    {"colour_too_big", Edit([](Json& p) { p["interfaces"][0]["colour"] = 0x1000000; }),
     "interfaces[0].colour: 16777216 is outside 0 .. 16777215"},
    {"name_number", Edit([](Json& p) { p["interfaces"][3]["name"] = 5; }),
     "interfaces[3].name: expected a text, found number"},
    {"depth_unit_other", Edit([](Json& p) { p["interfaces"][0]["depthUnit"] = "M"; }),
     "interfaces[0].depthUnit: \"M\" is not a depth unit (\"m\", \"ft\", or \"\" when unknown)"},
    {"depth_unit_number", Edit([](Json& p) { p["interfaces"][0]["depthUnit"] = 1; }),
     "interfaces[0].depthUnit: expected a text, found number"},
    {"run_depth_unit_other", Edit([](Json& p) { p["runs"][1]["input"]["depthUnit"] = "yd"; }),
     "runs[1].input.depthUnit: \"yd\" is not a depth unit (\"m\", \"ft\", or \"\" when unknown)"},
    {"missing_marker", Edit([](Json& p) { p["picks"].erase("marker"); }), "picks.marker: missing"},
    {"missing_statistic", Edit([](Json& p) { p["currentStats"].erase("corrVsDenLower"); }),
     "currentStats.corrVsDenLower: missing"},
    {"live_text", Edit([](Json& p) { p["interfaces"][0]["live"] = "yes"; }),
     "interfaces[0].live: expected true or false, found string"},
    {"sample_text", Edit([](Json& p) { p["well"]["curves"][2][3] = "many"; }),
     "well.curves[2][3]: expected a number, found string"},
    {"beyond_capacity", Edit([](Json& p) {
         // An array of 50001 nulls, one past the 50000 interfaces a project holds; the refusal is
         // about the count, not the entries.
         p["interfaces"] = Json::array({});
         p["interfaces"].get_ref<Json::array_t&>().resize(50001);
     }),
     "interfaces: 50001 interfaces, more than the 50000 a project holds"},
    {"chosen_out_of_range", Edit([](Json& p) { p["chosen"]["curves"][2] = 9; }),
     "chosen.curves[2]: curve 9 does not exist; the well has 5 curves"},
    {"chosen_one_past_last", Edit([](Json& p) { p["chosen"]["curves"][2] = 5; }),
     "chosen.curves[2]: curve 5 does not exist; the well has 5 curves"},
    {"chosen_below_none", Edit([](Json& p) { p["chosen"]["curves"][0] = -2; }),
     "chosen.curves[0]: -2 is outside -1 .. "},
    {"two_chosen_flags", Edit([](Json& p) { p["chosen"]["flags"].erase(2); }), "chosen.flags: 2 items where 3 belong"},
    {"unit_code", Edit([](Json& p) { p["chosen"]["vpUnitCode"] = 99; }), "chosen.vpUnitCode: 99 is not a unit code"},
    {"short_curve", Edit([](Json& p) { p["well"]["curves"][3].erase(20); }),
     "well.curves[3]: 20 samples, but the depth has 21"},
    {"names_without_curve", Edit([](Json& p) { p["well"]["names"].push_back("EXTRA"); }),
     "well.units: 5 items where 6 belong"},
    {"well_format", Edit([](Json& p) { p["well"]["format"] = "segy"; }),
     "well.format: \"segy\" is not a well format (las or opendtect)"},
    {"display", Edit([](Json& p) { p["display"] = "sideways"; }),
     "display: \"sideways\" is not a display (elastic or impedance)"},
    {"five_means", Edit([](Json& p) { p["interfaces"][2].erase(5); }), "interfaces[2]: 5 items where 6 belong"},
    {"realization_without_run", Edit([](Json& p) { p["runs"] = Json::array(); }),
     "interfaces[1]: six means of a realization, but no run drew interface 1"},
    {"run_beyond_records", Edit([](Json& p) { p["runs"][1]["count"] = 30; }),
     "runs[1]: its records 14 .. 43 go beyond the 21 interfaces"},
    {"run_one_past_records", Edit([](Json& p) { p["runs"][1]["count"] = 8; }),
     "runs[1]: its records 14 .. 21 go beyond the 21 interfaces"},
    {"separator_two_characters", Edit([](Json& p) { p["runs"][0]["input"]["decimalSeparator"] = ",,"; }),
     "runs[0].input.decimalSeparator: \",,\" is not one character"},
    {"separator_empty", Edit([](Json& p) { p["runs"][0]["input"]["decimalSeparator"] = ""; }),
     "runs[0].input.decimalSeparator: \"\" is not one character"},
    {"seed_negative", Edit([](Json& p) { p["runs"][0]["seed"] = -1; }), "runs[0].seed: -1 is outside 0 .. 4294967295"},
    {"run_source_past_records", Edit([](Json& p) { p["runs"][1]["source"] = 21; }),
     "runs[1].source: interface 21 is not among the 21 interfaces"},
    {"run_source_negative", Edit([](Json& p) { p["runs"][1]["source"] = -1; }),
     "runs[1].source: -1 is outside 0 .. 49999"},
    {"result_ids", Edit([](Json& p) { p["results"]["nextId"] = 2; }),
     "results: result id 3 is out of order or not below the next id 2"},
    {"result_rpp", Edit([](Json& p) { p["results"]["list"][0]["rpp"].erase(0); }),
     "results.list[0].rpp: 45 items where 46 belong"},
    {"form_list", Edit([](Json& p) { p["forms"]["pdf"]["selected"] = "Gas sand"; }),
     "forms.pdf.selected: expected an array, found string"},
    {"widget_form_list", Edit([](Json& p) {
         // The form in its fields-and-lists shape, where each list must be an array.
         p["forms"]["pdf"] = Json{{"fields", Json::object()}, {"lists", {{"ListBox2", 1}}}};
     }),
     "forms.pdf.lists.ListBox2: expected an array, found number"},
    {"form_pdf_type", Edit([](Json& p) { p["forms"]["pdf"]["type"] = "rpp"; }),
     "forms.pdf.type: \"rpp\" is not a 2D PDF type (rpp-angle or intercept-gradient)"},
    {"form_line_width", Edit([](Json& p) { p["forms"]["percentiles"]["line_width"] = 11; }),
     "forms.percentiles.line_width: 11 is outside 1 .. 10"},
    {"form_seed", Edit([](Json& p) { p["forms"]["probabilistic"]["seed"] = 4294967296; }),
     "forms.probabilistic.seed: 4294967296 is outside 0 .. 4294967295"},
    {"tracks_range", Edit([](Json& p) { p["tracks"]["ranges"][1] = Json::array({1}); }),
     "tracks.ranges[1]: 1 items where 2 belong"},
    {"table_setting", Edit([](Json& p) { p["tableExport"]["digitCount"] = true; }),
     "tableExport.digitCount: expected a text, found boolean"},
    {"layer_definition_text", Edit([](Json& p) { p["charts"]["layerDefinitionShown"] = "no"; }),
     "charts.layerDefinitionShown: expected true or false, found string"},
    {"nan_word", Edit([](Json& p) { p["picks"]["top"] = "NaN"; }), "picks.top: expected a number, found string"},
    // What opens obeys the rules the windows apply when the same value is entered.
    {"duplicate_key", [](const std::string& good) { return "{\"interfaces\": []," + good.substr(1); },
     "the key \"interfaces\" appears twice"},
    {"duplicate_nested_key",
     [](const std::string& good) {
         // This works on the text rather than the JSON, since a parsed object cannot hold the same
         // key twice. The compact dump writes "picks":{ with no spaces, so find locates it.
         std::string text = good;
         const std::string picks = "\"picks\":{";
         return text.insert(text.find(picks) + picks.size(), "\"marker\":1,\"marker\":2,");
     },
     "picks: the key \"marker\" appears twice"},
    {"number_overflow",
     [](const std::string&) { return std::string("{\n  \"format\": \"brimel-project\",\n  \"version\": 1e400\n}"); },
     "version: line 3, column 18: number overflow parsing '1e400'"},
    {"width_zero", Edit([](Json& p) { p["interfaces"][0]["width"] = 0; }), "interfaces[0].width: "},
    {"width_past_most", Edit([](Json& p) { p["interfaces"][0]["width"] = 51; }), "interfaces[0].width: "},
    {"width_int_max", Edit([](Json& p) { p["interfaces"][0]["width"] = 2147483647; }), "interfaces[0].width: "},
    {"result_width_zero", Edit([](Json& p) { p["results"]["list"][0]["width"] = 0; }), "results.list[0].width: "},
    {"name_outside_1252", Edit([](Json& p) { p["interfaces"][0]["name"] = "Sand \xe2\x82\xac\xe2\x88\x9e"; }),
     "interfaces[0].name: "},
    {"name_empty", Edit([](Json& p) { p["interfaces"][0]["name"] = ""; }), "interfaces[0].name: "},
    {"prefix_outside_1252", Edit([](Json& p) { p["runs"][0]["input"]["prefix"] = "R\xe2\x88\x9e"; }),
     "runs[0].input.prefix: "},
    {"trend_slope_nan", Edit([](Json& p) { p["charts"]["avoTrendSlope"] = "nan"; }),
     "charts.avoTrendSlope: Background trend slope: enter a negative number"},
    {"negative_deviation", Edit([](Json& p) { p["runs"][0]["input"]["upper"]["stdDev"][1] = -0.5; }),
     "runs[0].input.upper.stdDev[1]: -0.5 is not a standard deviation (0 or more)"},
    {"correlation_five", Edit([](Json& p) { p["runs"][0]["input"]["lower"]["corrVpVs"] = 5; }),
     "runs[0].input.lower.corrVpVs: 5 is not a correlation (-1 .. 1)"},
    {"correlation_just_past_one", Edit([](Json& p) { p["runs"][0]["input"]["lower"]["corrVsDen"] = 1.0000001; }),
     "runs[0].input.lower.corrVsDen: 1.0000001 is not a correlation (-1 .. 1)"},
    {"result_level_250", Edit([](Json& p) { p["results"]["list"][0]["level"] = 250; }),
     "results.list[0].level: The percentile must be a number greater than 0 and less than 100"},
    {"result_level_100", Edit([](Json& p) { p["results"]["list"][0]["level"] = 100; }),
     "results.list[0].level: The percentile must be a number greater than 0 and less than 100"},
    {"result_over_capacity", Edit([](Json& p) { p["results"]["list"][0]["interfaceCount"] = 50001; }),
     "results.list[0].interfaceCount: 50001 is outside 0 .. 50000"},
    {"result_infinite_intercept", Edit([](Json& p) { p["results"]["list"][0]["intercept"] = "inf"; }),
     "results.list[0].intercept: INF is not a finite number"},
    {"result_infinite_rpp", Edit([](Json& p) { p["results"]["list"][0]["rpp"][7] = "-inf"; }),
     "results.list[0].rpp[7]: -INF is not a finite number"},
    {"separator_nul", Edit([](Json& p) { p["runs"][0]["input"]["decimalSeparator"] = std::string(1, '\0'); }),
     "runs[0].input.decimalSeparator: "},
    {"separator_digit", Edit([](Json& p) { p["runs"][0]["input"]["decimalSeparator"] = "5"; }),
     "runs[0].input.decimalSeparator: \"5\" is not a decimal separator (. or ,)"},
    {"picks_unordered", Edit([](Json& p) { p["picks"]["top"] = p["picks"]["base"]; }),
     "picks: the top, marker and base ("},
    {"picks_top_at_marker", Edit([](Json& p) { p["picks"]["top"] = p["picks"]["marker"]; }),
     "picks: the top, marker and base ("},
    {"synthetic_frequency_at_nyquist", Edit([](Json& p) { p["synthetic"]["rickerFrequency"] = 250; }),
     "synthetic.rickerFrequency: The Ricker frequency 250 Hz must be above 0 and below the Nyquist frequency 250 Hz"},
    {"synthetic_angle_step_zero", Edit([](Json& p) { p["synthetic"]["angleStep"] = 0; }),
     "synthetic.angleStep: 0 is outside 1 .. 45"},
    {"synthetic_margin_negative", Edit([](Json& p) { p["synthetic"]["marginAbove"] = -1; }),
     "synthetic.marginAbove: The margin above the top pick must be 0 or more (it is -1)"},
    {"synthetic_gain_zero", Edit([](Json& p) { p["synthetic"]["traceGain"] = 0; }),
     "synthetic.traceGain: Gain: must be above 0 (it is 0)"},
    {"synthetic_gain_text", Edit([](Json& p) { p["synthetic"]["traceGain"] = "auto"; }), "synthetic.traceGain: "},
    {"synthetic_older_scale_zero", Edit([](Json& p) {
         // The older key on its own, set to 0, must be refused with its own message.
         p["synthetic"].erase("traceGain");
         p["synthetic"]["traceScale"] = 0;
     }),
     "synthetic.traceScale: The amplitude scale must be above 0 (it is 0)"},
    {"synthetic_thickness_past_one", Edit([](Json& p) { p["synthetic"]["maxThickness"] = 1.5; }),
     "synthetic.maxThickness: The wedge's maximum thickness must be above 0 and at most 1 s (it is 1.5 s)"},
    {"synthetic_wavelet_amplitudes_short", Edit([](Json& p) { p["synthetic"]["fileWavelet"]["amplitudes"].erase(0); }),
     "synthetic.fileWavelet.amplitudes: "},
    {"synthetic_wavelet_dt_zero", Edit([](Json& p) { p["synthetic"]["fileWavelet"]["dt"] = 0; }),
     "synthetic.fileWavelet: The sample interval dt must be above 0 s (it is 0 s)"},
    {"synthetic_wavelet_other_dt", Edit([](Json& p) { p["synthetic"]["fileWavelet"]["dt"] = 0.002; }),
     "synthetic.fileWavelet: The wavelet's time 0 s (sample 2) is not -0.002 s, its first time plus 1 steps of dt "
     "0.002 s"},
    {"synthetic_wavelet_decreasing", Edit([](Json& p) {
         // The reversed times are 0.004, 0 and -0.004, so the second one is checked against 0.004
         // + 0.004 = 0.008.
         Json& times = p["synthetic"]["fileWavelet"]["times"];
         std::reverse(times.begin(), times.end());
     }),
     "synthetic.fileWavelet: The wavelet's time 0 s (sample 2) is not 0.008 s, its first time plus 1 steps of dt "
     "0.004 s"},
    {"synthetic_wavelet_past_cap",
     Edit([](Json& p) { p["synthetic"]["fileWavelet"]["times"] = Json(std::vector<double>(10002, 0.0)); }),
     "synthetic.fileWavelet.times: 10002 wavelet samples, more than the 10001 a project holds"},
    {"synthetic_dt_nanosecond", Edit([](Json& p) { p["synthetic"]["sampleInterval"] = 1e-9; }),
     "synthetic.rickerFrequency: The wavelet length 0.0333333 s at dt 1E-9 s makes a wavelet of 33,333,335 samples"},
    {"synthetic_page_three", Edit([](Json& p) { p["charts"]["resultPage"] = 3; }),
     "charts.resultPage: 3 is outside 0 .. 2"},
    {"chosen_flag_without_curve", Edit([](Json& p) {
         p["chosen"]["curves"][1] = -1;
         p["chosen"]["flags"][1] = true;
     }),
     "chosen.flags[1]: chosen, but no curve is chosen for it in chosen.curves"},
    {"depth_constant", Edit([](Json& p) {
         // Each depth is set to 1000; the message quotes that value.
         for (Json& depth : p["well"]["curves"][0]) depth = 1000;
     }),
     "well.curves[0]: every depth is 1000: the depth curve is constant"},
    {"depth_all_nan", Edit([](Json& p) {
         // The depths are given as the text "nan", which the message treats as NaN.
         for (Json& depth : p["well"]["curves"][0]) depth = "nan";
     }),
     "well.curves[0]: no depth is present (every one is NaN or missing)"},
    {"depth_all_missing", Edit([](Json& p) {
         // -999.25 counts as missing here, as the message shows.
         for (Json& depth : p["well"]["curves"][0]) depth = -999.25;
     }),
     "well.curves[0]: no depth is present (every one is NaN or missing)"},
    // Limits applied while the text is read, before the rest is held.
    {"name_past_cap", Edit([](Json& p) { p["interfaces"][0]["name"] = std::string(769, 'a'); }),
     "interfaces[0].name: a text of 769 bytes, longer than the 768 it may have"},
    {"name_one_character_too_long", Edit([](Json& p) { p["interfaces"][0]["name"] = std::string(257, 'a'); }),
     "interfaces[0].name: Name: at most 256 characters; this one has 257"},
    {"prefix_past_cap", Edit([](Json& p) { p["runs"][1]["input"]["prefix"] = std::string(769, 'a'); }),
     "runs[1].input.prefix: a text of 769 bytes, longer than the 768 it may have"},
    {"prefix_one_character_too_long", Edit([](Json& p) { p["runs"][1]["input"]["prefix"] = std::string(252, 'a'); }),
     "runs[1].input.prefix: Curves name: at most 251 characters; this one has 252"},
    {"depth_unit_past_cap", Edit([](Json& p) { p["well"]["depthUnit"] = std::string(4097, 'm'); }),
     "well.depthUnit: a text of 4097 bytes, longer than the 4096 it may have"},
    {"depth_unit_never_read_whole", Edit([](Json& p) { p["well"]["depthUnit"] = std::string(6 * 4096 + 1, 'm'); }),
     "well.depthUnit: a text of more than 24576 bytes, longer than the 4096 it may have"},
    {"list_item_never_read_whole", Edit([](Json& p) { p["forms"]["pdf"]["selected"][1] = std::string(30000, 'x'); }),
     "forms.pdf.selected[1]: a text of more than 24576 bytes, longer than the 768 it may have"},
    {"key_never_read_whole", Edit([](Json& p) { p["forms"]["pdf"][std::string(30000, 'k')] = "1"; }),
     "forms.pdf: a key: a text of more than 24576 bytes, longer than the 4096 it may have"},
    {"key_past_cap", Edit([](Json& p) { p["forms"]["pdf"][std::string(4097, 'k')] = "1"; }),
     "forms.pdf: a key: a text of 4097 bytes, longer than the 4096 it may have"},
    {"too_many_members", Edit([](Json& p) {
         // 257 more members on top of those the form already has, past the 256 an object may have.
         for (int i = 0; i < 257; ++i) p["forms"]["pdf"]["f" + std::to_string(i)] = "1";
     }),
     "forms.pdf: more than the 256 members an object may have"},
    {"too_many_fixed_items", Edit([](Json& p) { p["tracks"]["ranges"] = Json(std::vector<std::nullptr_t>(65)); }),
     "tracks.ranges: 65 items, more than the 64 a project holds"},
    {"forms_array_in_a_form", Edit([](Json& p) { p["forms"]["pdf"] = Json::array({Json::array({Json::array()})}); }),
     "forms.pdf: expected an object, found array"},
    {"too_deep", Edit([](Json& p) { p["forms"]["pdf"]["selected"] = Json::parse("[[[[[[1]]]]]]"); }),
     "forms.pdf.selected[0][0][0][0][0]: nested deeper than the 8 levels of a project"},
};

// Counts are refused at their limit's first step past it, wherever the
// document holds them; small limits show it with small texts.
struct CountLimit {
    // Shown as the test name by the generator passed to INSTANTIATE_TEST_SUITE_P.
    const char* name;
    // Which ProjectLimits field the case lowers to 3.
    std::size_t ProjectLimits::*limit;
    // Must place exactly count items where the limit applies.
    std::function<void(Json&, std::size_t count)> fill; // puts `count` of the items in
    // Expected at the start of the refusal for count 4.
    const char* message;                                // when one past the limit
};

// Leaves no runs and count empty arrays as the interfaces.
void Interfaces(Json& p, std::size_t count) {
    p["runs"] = Json::array();
    p["interfaces"] = Json::array();
    for (std::size_t i = 0; i < count; ++i) p["interfaces"].push_back(Json::array());
}

// With the limit at 3, each case is filled first with 3 items and then with 4. The well-values
// case splits the count over two curves, 1 + 2 and then 2 + 2, so the total first passes 3 in
// curves[1], where the message points.
const CountLimit kCountLimits[] = {
    {"interfaces", &ProjectLimits::interfaces, Interfaces, "interfaces: 4 interfaces, more than the 3 a project holds"},
    {"results", &ProjectLimits::results,
     [](Json& p, std::size_t count) { p["results"]["list"] = Json(std::vector<int>(count)); },
     "results.list: 4 results, more than the 3 a project holds"},
    {"notes", &ProjectLimits::notes,
     [](Json& p, std::size_t count) { p["well"]["notes"] = Json(std::vector<int>(count)); },
     "well.notes: 4 notes, more than the 3 a project holds"},
    {"samples_over_all_curves", &ProjectLimits::wellValues,
     [](Json& p, std::size_t count) {
         p["well"]["curves"] =
             Json::array({Json(std::vector<int>(count / 2)), Json(std::vector<int>(count - count / 2))});
     },
     "well.curves[1]: 4 samples in all curves, more than the 3 a project holds"},
    {"form_selection", &ProjectLimits::formItems,
     [](Json& p, std::size_t count) { p["forms"]["percentiles"]["selected"] = std::vector<std::string>(count, "A"); },
     "forms.percentiles.selected: 4 items, more than the 3 a project holds"},
    {"widget_form_list", &ProjectLimits::formItems,
     [](Json& p, std::size_t count) {
         p["forms"]["pdf"] =
             Json{{"fields", Json::object()}, {"lists", {{"ListBox2", std::vector<std::string>(count, "A")}}}};
     },
     "forms.pdf.lists.ListBox2: 4 items, more than the 3 a project holds"},
};

class CountLimitTest : public ::testing::TestWithParam<CountLimit> {};

// At the limit the count passes (the file is refused later, for what the
// filling broke); one past it, the count is what is refused.
TEST_P(CountLimitTest, IsRefusedOnePastTheLimitAndNotAtIt) {
    const CountLimit& c = GetParam();
    ProjectLimits limits;
    // limits.*c.limit applies the member pointer to this local ProjectLimits.
    limits.*c.limit = 3;
    for (std::size_t count : {std::size_t(3), std::size_t(4)}) {
        const std::string text = Edited(GoodText(), [&](Json& p) { c.fill(p, count); });
        std::string message;
        // Stays empty when the text opens.
        try {
            ParseProject(text, "small.brimel", limits);
        } catch (const Error& e) {
            message = e.what();
        }
        const std::string expected = std::string("Cannot open the project \"small.brimel\": ") + c.message;
        if (count == 3)
            EXPECT_NE(message.substr(0, expected.size()), expected) << message;
        else
            EXPECT_EQ(message.substr(0, expected.size()), expected) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, CountLimitTest, ::testing::ValuesIn(kCountLimits),
                         [](const ::testing::TestParamInfo<CountLimit>& test) { return test.param.name; });

TEST(ProjectLimits, ATextPastTheLargestProjectIsRefusedForItsSizeAndOneAtItIsRead) {
    ProjectLimits limits;
    // A wellValues of 0 shrinks the largest allowed project size while keeping it above the size
    // of the good text.
    limits.wellValues = 0; // a small bound, still past the good project
    const std::uintmax_t largest = LargestProjectBytes(limits);
    ASSERT_GT(largest, GoodText().size());
    std::string text = GoodText();
    // Padded with spaces, which JSON ignores, to exactly the largest size.
    text.resize(static_cast<std::size_t>(largest), ' ');
    try {
        ParseProject(text, "big.brimel", limits);
        FAIL() << "a project with samples opened with no room for them";
    } catch (const Error& e) {
        // At exactly that size the text is read and refused for something else: the samples have
        // no room.
        EXPECT_EQ(std::string(e.what()).find("at full capacity"), std::string::npos)
            << "refused for its size: " << e.what();
    }
    // One byte more is refused for its size alone, with both sizes quoted.
    text += ' ';
    try {
        ParseProject(text, "big.brimel", limits);
        FAIL() << "a text past the largest project was read";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open the project \"big.brimel\": the file holds " +
                                             std::to_string(largest + 1) + " bytes, more than the " +
                                             std::to_string(largest) + " a project at full capacity needs");
    }
}

// A sparse file takes no disk: the refusal comes from its size alone.
TEST(ProjectLimits, AFilePastTheLargestProjectIsRefusedBeforeItIsRead) {
    const std::string path = (Temp().path / "huge.brimel").string();
    std::ofstream(path, std::ios::binary).close();
    // resize_file makes a file of that length without writing its contents. The refusal quotes its
    // size and the largest size.
    std::filesystem::resize_file(path, LargestProjectBytes() + 1);
    try {
        LoadProject(path);
        FAIL() << "a file past the largest project was read";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open the project \"" + path + "\": the file holds " +
                                             std::to_string(LargestProjectBytes() + 1) + " bytes, more than the " +
                                             std::to_string(LargestProjectBytes()) +
                                             " a project at full capacity needs");
    }
}

TEST(ProjectLimits, TextsAtTheirCapsOpen) {
    const Workspace ws = ParseProject(Edited(GoodText(),
                                             [](Json& p) {
                                                 // 256 characters of name and 4096 bytes of depth
                                                 // unit are the caps and still open; one more of
                                                 // either is refused in the table above.
                                                 p["interfaces"][0]["name"] = std::string(256, 'a');
                                                 p["well"]["depthUnit"] = std::string(4096, 'm');
                                             }),
                                      "caps.brimel");
    EXPECT_EQ(ws.Interfaces.record(0).Name.size(), 256u);
    EXPECT_EQ(ws.DepthUnit.size(), 4096u);
}

// What could be written but not opened again is not written.
TEST(ProjectLimits, AWorkspacePastAProjectsLimitsIsNotSaved) {
    Workspace ws;
    // 10000 results is the most a project holds; ProjectText refuses the 10001st while writing.
    for (int i = 0; i < 10000; ++i) ws.Results.add(SomeResult("P10"));
    EXPECT_NO_THROW(ProjectText(ws));
    ws.Results.add(SomeResult("P10"));
    try {
        ProjectText(ws);
        FAIL() << "10,001 results were written";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "There are 10001 results, more than the 10000 a project holds");
    }
}

// Every array a project holds is read back at the limit the writer allows,
// and one past it is refused when saving, never after.
struct ArrayLimit {
    const char* name;
    std::size_t limit;
    std::function<void(Workspace&, std::size_t count)> fill;
    // The exact message ProjectText gives for limit + 1.
    const char* refusal; // of one past the limit
};

// count samples starting at -0.5 s with dt 0.001; the amplitudes cycle through sevenths.
void FileWaveletOf(Workspace& ws, std::size_t count) {
    Wavelet w;
    w.dt = 0.001;
    for (std::size_t k = 0; k < count; ++k) {
        w.times.push_back(-0.5 + static_cast<double>(k) * w.dt);
        w.amplitudes.push_back(static_cast<double>(k % 7) / 7.0);
    }
    ws.Synthetic.FileWavelet = w;
    ws.Synthetic.WaveletFileName = "long.txt";
}

// The minerals get distinct names and values, and the whole fraction sits on the first one.
void MineralsOf(Workspace& ws, std::size_t count) {
    FluidForm form;
    form.minerals.clear();
    for (std::size_t i = 0; i < count; ++i)
        form.minerals.push_back({"m" + std::to_string(i), 30 + static_cast<double>(i) / 8, 2.6});
    form.fractions.assign(count, 0);
    form.fractions[0] = 1;
    ws.Fluid = form;
}

const ArrayLimit kArrayLimits[] = {
    {"wavelet_samples", 10001, FileWaveletOf,
     "The wavelet file has 10002 samples, more than the 10001 a project holds"},
    {"minerals", 64, MineralsOf, "The fluid form has 65 minerals, more than the 64 a project holds"},
};

class ArrayLimitTest : public ::testing::TestWithParam<ArrayLimit> {};

// At the limit the form must come back equal; one past it, RefusalOf returns the message that
// ProjectText throws.
TEST_P(ArrayLimitTest, OpensAtTheLimitAndIsNotSavedPastIt) {
    const ArrayLimit& c = GetParam();
    Workspace atLimit;
    c.fill(atLimit, c.limit);
    const Workspace reopened = ParseProject(ProjectText(atLimit), "limit.brimel");
    // Both Synthetic and Fluid are compared, since each case fills only one of them.
    EXPECT_TRUE(reopened.Synthetic == atLimit.Synthetic);
    EXPECT_TRUE(reopened.Fluid == atLimit.Fluid);
    Workspace past;
    c.fill(past, c.limit + 1);
    EXPECT_EQ(RefusalOf([&] { ProjectText(past); }), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(Projects, ArrayLimitTest, ::testing::ValuesIn(kArrayLimits),
                         [](const ::testing::TestParamInfo<ArrayLimit>& test) { return test.param.name; });

// Six typed values, one per slot: a reader that swapped two fluids, or a
// modulus and a density, would give one of them back in the wrong place.
TEST(ProjectFile, EveryTypedFluidOverrideComesBackInItsOwnSlot) {
    FluidForm form;
    // Six different numbers, so any two that were swapped would show.
    form.fluids.overrides.brine = {2.71, 1.04};
    form.fluids.overrides.gas = {0.052, 0.21};
    form.fluids.overrides.oil = {1.03, 0.79};
    Workspace ws;
    ws.Fluid = form;
    const Workspace opened = ParseProject(ProjectText(ws), "typed.brimel");
    ASSERT_TRUE(opened.Fluid);
    const FluidOverrides& typed = opened.Fluid->fluids.overrides;
    EXPECT_EQ(typed.brine.modulus, 2.71);
    EXPECT_EQ(typed.brine.density, 1.04);
    EXPECT_EQ(typed.gas.modulus, 0.052);
    EXPECT_EQ(typed.gas.density, 0.21);
    EXPECT_EQ(typed.oil.modulus, 1.03);
    EXPECT_EQ(typed.oil.density, 0.79);
}

// Without a well the picks are either never placed (all 0) or in order.
TEST(ProjectFile, PicksOutOfOrderAreRefusedWithoutAWellToo) {
    // A default workspace's text, with its picks replaced below.
    const std::string empty = ProjectText(Workspace{});
    const auto withPicks = [&](double top, double marker, double base) {
        return Edited(empty, [&](Json& p) { p["picks"] = Json{{"top", top}, {"marker", marker}, {"base", base}}; });
    };
    // All zero means the picks were never placed, and the text opens.
    EXPECT_NO_THROW(ParseProject(withPicks(0, 0, 0), "unplaced.brimel"));
    EXPECT_NO_THROW(ParseProject(withPicks(-5, 0, 5), "ordered.brimel"));
    try {
        ParseProject(withPicks(5, 0, -5), "unordered.brimel");
        FAIL() << "picks out of order opened";
    } catch (const Error& e) {
        // The refusal quotes the three depths in the order top, marker, base.
        EXPECT_NE(std::string(e.what()).find("picks: the top, marker and base (5, 0, -5) are not in order"),
                  std::string::npos)
            << e.what();
    }
}

// A LAS file may run upward (a negative STEP): its project opens as it was.
TEST(ProjectFile, AWellWhoseDepthRunsUpwardOpens) {
    const std::string text = Edited(GoodText(), [](Json& p) {
        // Every curve, the depth included, is reversed, so the samples stay paired while the depth
        // decreases.
        for (Json& curve : p["well"]["curves"]) std::reverse(curve.begin(), curve.end());
    });
    const Workspace ws = ParseProject(text, "upward.brimel");
    EXPECT_GT(ws.LogCurves[0].front(), ws.LogCurves[0].back());
    // The model is still rebuilt from the reversed well.
    EXPECT_TRUE(ws.HasCompleteModel());
}

// The generator uses each case's name as its test name, which gtest allows to hold only letters,
// digits and underscores, hence names such as not_json.
INSTANTIATE_TEST_SUITE_P(Projects, BrokenProjectTest, ::testing::ValuesIn(kBrokenProjects),
                         [](const ::testing::TestParamInfo<BrokenProject>& test) { return test.param.name; });

// A well whose depths repeat a section is read from LAS (a splice, or rows
// repeated), so a project holding it opens again.
TEST(ProjectFile, AWellWhoseDepthsRepeatASectionOpensAgain) {
    // Sample 5 takes the depth of sample 3, so the depths repeat; the value opens as saved.
    const std::string text = Edited(GoodText(), [](Json& p) { p["well"]["curves"][0][5] = p["well"]["curves"][0][3]; });
    const Workspace reopened = ParseProject(text, "repeated.brimel");
    const Json saved = Json::parse(text);
    EXPECT_EQ(reopened.LogCurves[0][5], saved["well"]["curves"][0][5].get<double>());
}

} // namespace

namespace {

TEST(ExampleProject, OpensWithTheConvertedCurvesTwoSandsAndAThousandRealizations) {
    // Read from the examples directory named by BRIMEL_EXAMPLES.
    const brimel::Workspace ws = brimel::LoadProject(std::string(BRIMEL_EXAMPLES) + "/synthetic-well.brimel");
    EXPECT_EQ(ws.CurveUnitStates[1].current, "m/s");
    EXPECT_EQ(ws.CurveUnitStates[2].current, "m/s");
    EXPECT_TRUE(ws.AllChosen());
    EXPECT_TRUE(ws.HasCompleteModel());
    std::vector<std::string> picked;
    int realizations = 0;
    for (int k = 0; k < ws.Interfaces.InterfaceCount(); ++k) {
        // The state tells picked interfaces apart from realizations.
        if (ws.Interfaces.state(k).picked)
            picked.push_back(ws.Interfaces.record(k).Name);
        else
            ++realizations;
    }
    // The picked ones, in store order.
    EXPECT_EQ(picked, (std::vector<std::string>{"Brine sand", "Gas sand"}));
    EXPECT_EQ(realizations, 1000);
    ASSERT_EQ(ws.Runs.size(), 1u);
    EXPECT_EQ(ws.Runs[0].count, 1000);
    // The run starts from the gas sand's own statistics.
    const brimel::ReflAttr& gas = ws.Interfaces.record(ws.Interfaces.indicesOf("Gas sand").at(0));
    EXPECT_EQ(ws.Runs[0].input.lower.mean[0], gas.VpLower);
    EXPECT_EQ(ws.Runs[0].input.upper.stdDev[1], gas.VsUpperStd);
    // P10, P50 and P90 over the run, in that order at every angle they share.
    ASSERT_EQ(ws.Results.all().size(), 3u);
    EXPECT_EQ(ws.Results.all()[0].name, "P10 of 1000");
    const auto& p10 = ws.Results.all()[0].curve.rpp;
    const auto& p90 = ws.Results.all()[2].curve.rpp;
    // Angle 20 must be present in both curves before their values are compared.
    ASSERT_TRUE(p10[20] && p90[20]);
    EXPECT_LT(*p10[20], *p90[20]);
}

} // namespace

// Every field of the two derived-curve forms in a slot of its own, and none
// where the form was never applied (a project from before them).
TEST(ProjectFile, DerivedCurveFormsComeBackFieldByField) {
    // Every field of both forms is set away from its default.
    ShearForm shear;
    shear.method = ShearMethod::GreenbergCastagnaInSitu;
    shear.interval = CurveInterval::Depths;
    shear.top = 1010.5;
    shear.base = 1090.25;
    shear.lithologySource = LithologySource::GammaRay;
    shear.fractions = {0.1, 0.2, 0.3, 0.4};
    shear.shaleCurve = "VSH.V/V : shale";
    shear.gammaCurve = "GR.GAPI : gamma";
    shear.grClean = 31;
    shear.lineA = 0.71;
    shear.lineB = -512;
    ImpedanceForm impedance;
    impedance.kind = ImpedanceKind::Ei;
    impedance.angle = 29.5;
    impedance.interval = CurveInterval::PickedLayers;
    impedance.vs0 = 1400;
    impedance.k = 0.23;
    impedance.targetCurve = "GR.GAPI : gamma";
    Workspace ws;
    // A workspace that never applied the forms saves none, and none come back.
    EXPECT_FALSE(ParseProject(ProjectText(ws), "none.brimel").Shear);
    EXPECT_FALSE(ParseProject(ProjectText(ws), "none.brimel").Impedance);
    ws.Shear = shear;
    ws.Impedance = impedance;
    const Workspace opened = ParseProject(ProjectText(ws), "derived.brimel");
    ASSERT_TRUE(opened.Shear && opened.Impedance);
    EXPECT_TRUE(*opened.Shear == shear);
    // grShale was never set and must stay empty after opening, as must vp0 below.
    EXPECT_FALSE(opened.Shear->grShale);
    EXPECT_TRUE(*opened.Impedance == impedance);
    EXPECT_FALSE(opened.Impedance->vp0);
}

TEST(ProjectFile, UnknownShearMethodIsRefusedNamingTheField) {
    Workspace ws;
    ws.Shear = ShearForm{};
    std::string text = ProjectText(ws);
    // Finds the first quoted "gc" after the shear key; the 4 replaced characters include its
    // quotes.
    const auto at = text.find("\"gc\"", text.find("\"shear\""));
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 4, "\"guess\"");
    // Says checks that the refusal text contains the field path.
    EXPECT_TRUE(Says(RefusalOf([&] { ParseProject(text, "bad.brimel"); }), "shear.method"));
}
