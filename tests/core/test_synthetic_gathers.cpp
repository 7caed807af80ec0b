// The Synthetic page's gathers, computed from a workspace: the log gather of
// the pick, the blocked gather of its means, the substituted case when the
// well holds the substituted curves, the tuning wedge, and their text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/exports/synthetic_segy.h"
#include "core/exports/synthetic_text.h"
#include "core/rock/reflectivity.h"
#include "core/seismic/wavelet.h"
#include "core/workspace/synthetic_gathers.h"
#include "core/workspace/workspace.h"
#include "refusal.h"
#include "segy_read.h"
#include "workspace_wells.h"

using namespace brimel;
using namespace brimel_test;

namespace {

// A LAS file with named curves, the first the depth.
std::string WriteNamedLas(const std::string& name, const std::vector<std::string>& names,
                          const std::vector<TVector>& curves) {
    // Writes a minimal LAS 2.0 file: a version section, one curve line per name, then one row per
    // sample of the first curve. %.17g gives enough digits for each double to read back exactly.
    // Every curve must have at least as many samples as the first.
    const std::string path = (Temp().path / name).string();
    std::ofstream out(path, std::ios::binary);
    out << "~Version\n VERS. 2.0 :\n~Curve\n";
    for (const std::string& curve : names) out << " " << curve << " . : " << curve << "\n";
    out << "~A\n";
    char number[32];
    for (std::size_t i = 0; i < curves[0].size(); ++i) {
        for (const TVector& curve : curves) {
            std::snprintf(number, sizeof number, " %.17g", curve[i]);
            out << number;
        }
        out << "\n";
    }
    return path;
}

Workspace PickedWell(const std::vector<TVector>& curves,
                     const std::vector<std::string>& names = {"DEPT", "VP", "VS", "RHO"}) {
    // The file name carries the curve count and the first depth, so wells that differ in these get
    // different files. The curves are loaded, then chosen, then picked.
    Workspace ws;
    ws.LoadLog(WriteNamedLas("synthetic-" + std::to_string(curves.size()) + "-" + std::to_string(curves[0][0]) + ".las",
                             names, curves),
               LogFormat::Las);
    ChooseAll(ws);
    ws.UpdatePicks(kExamplePick);
    return ws;
}

std::vector<TVector> ShaleOverSandCurves() {
    return TwoLayerCurves(ShaleOverSand);
}

// Returns the index of the largest absolute value. On a tie the earliest index wins, since the
// comparison is strict. An empty trace gives 0.
std::size_t LargestAt(const std::vector<double>& trace) {
    std::size_t best = 0;
    for (std::size_t k = 1; k < trace.size(); ++k)
        if (std::fabs(trace[k]) > std::fabs(trace[best])) best = k;
    return best;
}

TEST(SyntheticGathers, NoneBeforeTheCurvesAreChosen) {
    const Workspace ws;
    const SyntheticGathers gathers = ComputeSyntheticGathers(ws);
    // A default workspace yields only this message and no log gather.
    EXPECT_EQ(gathers.error, "Choose the Vp, Vs and density curves to see the synthetic gathers");
    EXPECT_FALSE(gathers.log.gather);
}

TEST(SyntheticGathers, TheLogAndBlockedGathersOfThePick) {
    const Workspace ws = PickedWell(ShaleOverSandCurves());
    const SyntheticGathers g = ComputeSyntheticGathers(ws);
    ASSERT_EQ(g.error, "");
    // The window reaches 20 m above the top pick and 20 m below the base pick.
    EXPECT_DOUBLE_EQ(g.windowTop, kExamplePick.UpperTop - 20);
    EXPECT_DOUBLE_EQ(g.windowBase, kExamplePick.LowerBase + 20);
    // 0 to 45 in steps of 3 is 45 / 3 + 1 = 16 angles.
    ASSERT_EQ(g.angles.size(), 16u); // 0 to 45 by 3
    EXPECT_EQ(g.angles.back(), 45);
    ASSERT_TRUE(g.log.gather) << g.log.error;
    ASSERT_TRUE(g.blocked.gather) << g.blocked.error;
    EXPECT_FALSE(g.substituted);
    EXPECT_EQ(g.log.gather->times, g.blocked.gather->times);
    EXPECT_NEAR(g.log.gather->times[1], 0.001, 1e-15);

    // The margin of 20 m above the top pick, at about the first sample's Vp (2700 m/s).
    EXPECT_NEAR(g.log.pickTimes[0], 2 * 20 / ws.LogCurves[1][0], 1e-5);
    EXPECT_LT(g.log.pickTimes[0], g.log.pickTimes[1]);
    EXPECT_LT(g.log.pickTimes[1], g.log.pickTimes[2]);

    // At 0 degrees the blocked gather peaks at the marker with the means' Rpp,
    // and the log gather's strongest sample lies within a sample of the step
    // in the log (at 1002.5 to 1003 m, just above the marker).
    const double rpp = ZoeppritzRpp(0, ws.CurrentLayerStats.means());
    const std::size_t peak = LargestAt(g.blocked.gather->traces[0]);
    // The blocked peak must lie within half a 1 ms sample of the marker time and match the means'
    // Rpp to 1%. The log peak is allowed 1.5 ms.
    EXPECT_NEAR(g.blocked.gather->times[peak], g.log.pickTimes[1], 0.0005);
    EXPECT_NEAR(g.blocked.gather->traces[0][peak], rpp, 0.01 * std::fabs(rpp));
    const std::size_t logPeak = LargestAt(g.log.gather->traces[0]);
    EXPECT_NEAR(g.log.gather->times[logPeak], g.log.pickTimes[1], 0.0015);
    // The product is positive only when both values have the same sign.
    EXPECT_GT(g.log.gather->traces[0][logPeak] * rpp, 0); // same sign
}

TEST(SyntheticGathers, AWellListedDeepFirstGivesTheSameGather) {
    const SyntheticGathers shallowFirst = ComputeSyntheticGathers(PickedWell(ShaleOverSandCurves()));
    // The second call lists the same layers deepest sample first; the traces must match exactly.
    const SyntheticGathers deepFirst = ComputeSyntheticGathers(PickedWell(TwoLayerCurves(ShaleOverSand, true)));
    ASSERT_TRUE(shallowFirst.log.gather && deepFirst.log.gather);
    EXPECT_EQ(shallowFirst.log.gather->traces, deepFirst.log.gather->traces);
}

TEST(SyntheticGathers, SubstitutedCurvesReplaceTheChosenOnesWhereTheyHoldValues) {
    std::vector<TVector> curves = ShaleOverSandCurves();
    // Substituted only below the marker (samples 6 on), the upper layer left missing.
    for (int role = 1; role <= 3; ++role) {
        TVector substituted = curves[static_cast<std::size_t>(role)];
        for (std::size_t i = 0; i < 6; ++i) substituted[i] = M;
        curves.push_back(substituted);
    }
    // The substituted curves are the three extra ones with the _FRM suffix.
    const std::vector<std::string> names{"DEPT", "VP", "VS", "RHO", "VP_FRM", "VS_FRM", "RHO_FRM"};
    const SyntheticGathers same = ComputeSyntheticGathers(PickedWell(curves, names));
    ASSERT_TRUE(same.substituted);
    ASSERT_TRUE(same.substituted->gather) << same.substituted->error;
    EXPECT_EQ(same.substituted->title, "Substituted");
    // With substituted curves equal to the chosen ones, the substituted traces must equal the log
    // traces exactly.
    EXPECT_EQ(same.substituted->gather->traces, same.log.gather->traces);

    // Lowering the substituted Vp by 400 below the marker turns the strongest zero-angle sample
    // negative, while the in-situ one stays positive.
    for (std::size_t i = 6; i < curves[4].size(); ++i) curves[4][i] -= 400; // a slower, gas-bearing sand
    const SyntheticGathers gas = ComputeSyntheticGathers(PickedWell(curves, names));
    ASSERT_TRUE(gas.substituted && gas.substituted->gather);
    const std::vector<double>& inSitu = gas.log.gather->traces[0];
    const std::vector<double>& substituted = gas.substituted->gather->traces[0];
    EXPECT_LT(substituted[LargestAt(substituted)], 0); // softer than the shale now
    EXPECT_GT(inSitu[LargestAt(inSitu)], 0);
}

TEST(SyntheticGathers, SubstitutionNeedsAllThreeCurves) {
    std::vector<TVector> curves = ShaleOverSandCurves();
    curves.push_back(curves[1]);
    curves.push_back(curves[2]);
    // Only VP_FRM and VS_FRM are present, so no substituted case is produced.
    EXPECT_FALSE(
        ComputeSyntheticGathers(PickedWell(curves, {"DEPT", "VP", "VS", "RHO", "VP_FRM", "VS_FRM"})).substituted);
}

TEST(SyntheticTuning, TheWedgeOfThePicksMeans) {
    Workspace ws = PickedWell(ShaleOverSandCurves());
    const SyntheticTuning tuning = ComputeTuning(ws);
    ASSERT_TRUE(tuning.wedge) << tuning.error;
    // The wedge's top reflection is the zero-angle Rpp of the pick's means, compared exactly.
    EXPECT_EQ(tuning.wedge->topRpp, ZoeppritzRpp(0, ws.CurrentLayerStats.means()));
    EXPECT_NEAR(tuning.wedge->tuningThickness, 0.016, 1e-12); // 25 Hz at 1 ms
    EXPECT_EQ(tuning.section.traces.size(), 51u);             // 0 to 50 ms

    // A workspace without picks gives only this message.
    EXPECT_EQ(ComputeTuning(Workspace()).error, "Pick two layers to see their tuning");
}

TEST(SyntheticText, OneBlockPerGatherWithTimeAndAngleColumns) {
    const SyntheticGathers g = ComputeSyntheticGathers(PickedWell(ShaleOverSandCurves()));
    const std::string text = SyntheticGathersText(g);
    // rfind at position 0 checks that the text starts with the title, the first case title and the
    // header.
    EXPECT_EQ(text.rfind("# Synthetic angle gathers, window 980.7 to 1025, time from the window's top\n# In situ\n"
                         "time_s\t0deg\t3deg\t6deg",
                         0),
              0u);
    EXPECT_NE(text.find("\n# Blocked\ntime_s\t0deg"), std::string::npos);
    const std::size_t rows = g.log.gather->times.size();
    // Title, two case titles, two headers, the rows and a blank line after each block.
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), 1 + 2 * (2 + rows + 1));
    const std::size_t firstRow = text.find("\n0\t") + 1;
    const std::string row = text.substr(firstRow, text.find('\n', firstRow) - firstRow);
    // One time column plus 16 angle columns makes 16 tabs per row.
    EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), 16);

    // Formatting gathers that do not exist throws, not an empty text.
    EXPECT_THROW(SyntheticGathersText(ComputeSyntheticGathers(Workspace())), Error);
}

} // namespace

TEST(SyntheticSegy, TheLogGatherReadsBackThroughSegyio) {
    const Workspace ws = PickedWell(ShaleOverSandCurves());
    const std::string path = (Temp().path / "pick.sgy").string();
    WriteSyntheticSegy(ws, path);

    const Gather gather = *ComputeSyntheticGathers(ws).log.gather;
    const ReadGather read = ReadWithSegyio(path);
    // SEG-Y stores the sample interval in microseconds, so 1 ms reads back as 1000.
    EXPECT_FLOAT_EQ(read.interval, 1000.0F); // the default 1 ms, in µs
    ASSERT_EQ(read.traces.size(), gather.traces.size());
    for (std::size_t a = 0; a < gather.traces.size(); ++a) {
        // Each trace's offset field carries its angle.
        EXPECT_EQ(read.offsets[a], gather.angles[a]);
        ASSERT_EQ(read.traces[a].size(), gather.traces[a].size());
        for (std::size_t k = 0; k < gather.traces[a].size(); ++k)
            ASSERT_EQ(read.traces[a][k], static_cast<float>(gather.traces[a][k])) << "angle " << a << ", sample " << k;
    }
}

// Time 0 of the file is the window's top: each trace's delay says 0 ms, and
// the text header gives the window's top depth and time and the picks' times.
TEST(SyntheticSegy, StatesItsTimeReference) {
    Workspace ws = PickedWell(ShaleOverSandCurves());
    // The depth unit set here is the one quoted in the header's window line.
    ws.DepthUnit = "M";
    const std::string path = (Temp().path / "reference.sgy").string();
    WriteSyntheticSegy(ws, path);
    const SyntheticGathers gathers = ComputeSyntheticGathers(ws);
    const ReadGather read = ReadWithSegyio(path);
    EXPECT_EQ(read.delays, std::vector<int>(gathers.angles.size(), 0));
    // The header is expected to format the top depth with 8 significant digits and the pick times
    // in milliseconds with 6.
    const std::string top = FormatGeneral(gathers.windowTop, 8);
    EXPECT_TRUE(Says(read.text, "First sample at the delay (bytes 109-110): 0 ms"));
    EXPECT_TRUE(Says(read.text, "Time 0 is the window's top: depth " + top + " M, time 0 ms"));
    EXPECT_TRUE(Says(read.text, "Picks: top " + FormatGeneral(gathers.log.pickTimes[0] * 1000, 6) + " ms, marker "));
}

TEST(SyntheticSegy, NoGatherWritesNoFile) {
    Workspace ws;
    const std::string path = (Temp().path / "none.sgy").string();
    // The write throws before any file is created, so none exists afterwards.
    EXPECT_THROW(WriteSyntheticSegy(ws, path), Error);
    EXPECT_FALSE(std::filesystem::exists(path));
}
