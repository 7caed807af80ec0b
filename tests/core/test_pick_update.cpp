/*
 * Drives Workspace::UpdatePicks, which turns three picked depths (top, marker, base) into sample
 * indices. It computes 18 layer statistics over an upper and a lower layer that share the marker
 * sample, and from their means the critical angle, the Rpp at each angle, and the intercept and
 * gradient. The result comes back as a PickModel and is also copied into the workspace's
 * CurrentPicks, CurrentLayerStats, CriticalAngle and CurrentModel. When a step fails, the update
 * stops there and keeps the statistics it reached and the error text; CurrentInterface then
 * refuses to build a record. Small two-layer logs come from shared helpers, and the example well
 * is read in both of its formats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/base/error.h"
#include "core/wells/layer_stats.h"
#include "core/wells/velocity.h"
#include "core/workspace/workspace.h"
#include "workspace_wells.h"

namespace {

using namespace brimel_test;
using brimel::LogFormat;

class PickedWell : public ::testing::Test {
protected:
    // Builds two-layer curves from the per-sample function f, writes them as a LAS file, loads it
    // and chooses the curves. The values 0, 1 and 2 of f (Vp, Vs, density) land in curves[1], [2]
    // and [3]. deepToShallow writes the samples in reverse order.
    void Load(const std::string& name, const SampleFn& f, bool deepToShallow = false) {
        curves = TwoLayerCurves(f, deepToShallow);
        ws.LoadLog(WriteLas(name, curves), LogFormat::Las);
        ChooseAll(ws);
    }
    Workspace ws;
    // Kept so that expected values can be worked out again from the same samples.
    std::vector<TVector> curves;
};

TEST_F(PickedWell, UpdateComputesEveryResultOverTheTwoLayers) {
    Load("update.las", ShaleOverSand);
    const brimel::PickModel model = ws.UpdatePicks(kExamplePick);
    ASSERT_FALSE(model.error) << *model.error;
    // kExamplePick maps to samples 1, 6 and 10. The upper layer is samples 1..6 and the lower one
    // 6..10, so both hold the marker sample.
    EXPECT_EQ(model.iTop, 1);
    EXPECT_EQ(model.iMarker, 6);
    EXPECT_EQ(model.iBase, 10);
    // Six means, six standard deviations and six correlations, all computed.
    EXPECT_EQ(model.statsComputed, 18);

    const TVector &vp = curves[1], &vs = curves[2], &den = curves[3];
    const brimel::LayerStats& s = model.stats;
    EXPECT_EQ(s.VpUpper, brimel::LayerMean(vp, 1, 6));
    EXPECT_EQ(s.DenLower, brimel::LayerMean(den, 6, 10));
    // Each deviation is taken about its own layer's mean, which is passed in.
    EXPECT_EQ(s.VsUpperStd, brimel::LayerStdDev(vs, 1, 6, s.VsUpper));
    EXPECT_EQ(s.VpLowerStd, brimel::LayerStdDev(vp, 6, 10, s.VpLower));
    // The correlations take the sample range before the curves.
    EXPECT_EQ(s.CorrVpDenUpper, brimel::LayerCorrelation(1, 6, vp, den, M));
    EXPECT_EQ(s.CorrVsDenLower, brimel::LayerCorrelation(6, 10, vs, den, M));
    // The lower layer is faster, so a critical angle exists.
    EXPECT_GT(s.VpLower, s.VpUpper);

    ASSERT_TRUE(model.criticalAngle);
    // asin(VpUpper / VpLower) in degrees, with std::acos(-1.0) as pi; a ratio of 0.5 would give
    // 30.
    EXPECT_DOUBLE_EQ(*model.criticalAngle, std::asin(s.VpUpper / s.VpLower) * 180 / std::acos(-1.0));
    EXPECT_EQ(ws.CriticalAngle, *model.criticalAngle);
    ASSERT_EQ(model.rpp.size(), 46u);
    // 46 entries, one per whole degree from 0 to 45, each from ZoeppritzRpp at the layer means.
    for (int k : {0, 17, 45}) EXPECT_EQ(model.rpp[k], brimel::ZoeppritzRpp(k, s.means()));
    double intercept = 0, gradient = 0;
    brimel::InterceptGradient(s.means(), intercept, gradient);
    ASSERT_TRUE(model.interceptGradient);
    // interceptGradient holds the pair as (intercept, gradient).
    EXPECT_EQ(*model.interceptGradient, std::make_pair(intercept, gradient));

    // Besides returning the model, the update leaves its statistics, picks and model in the
    // workspace.
    EXPECT_EQ(ws.CurrentLayerStats.CorrVsDenLower, s.CorrVsDenLower);
    EXPECT_EQ(ws.CurrentLayerStats.VpUpperStd, s.VpUpperStd);
    EXPECT_EQ(ws.CurrentPicks.UpperTop, 1000.7);
    EXPECT_EQ(ws.CurrentPicks.Marker, 1003.2);
    EXPECT_EQ(ws.CurrentPicks.LowerBase, 1005.0);
    ASSERT_TRUE(ws.CurrentModel);
    EXPECT_EQ(ws.CurrentModel->rpp, model.rpp);
}

TEST_F(PickedWell, UpdateAppliesTheOrderRuleFirst) {
    Load("order.las", ShaleOverSand);
    // The top is below the marker and the base above it. The order rule moves them to 10 depth
    // units on either side of the marker before anything is computed.
    const brimel::PickModel model = ws.UpdatePicks({1004, 1003.2, 1002});
    EXPECT_EQ(model.picks.UpperTop, 1003.2 - 10);
    EXPECT_EQ(model.picks.LowerBase, 1003.2 + 10);
    EXPECT_EQ(ws.CurrentPicks.UpperTop, 1003.2 - 10);
    EXPECT_EQ(ws.CurrentPicks.LowerBase, 1003.2 + 10);
    // Picks beyond the log take its first and last samples.
    EXPECT_EQ(model.iTop, 0);
    EXPECT_EQ(model.iBase, 20);
}

// Reversed, sample i of the forward log becomes sample 20 - i. The indices mirror, while the
// statistics and Rpp must agree.
TEST_F(PickedWell, DeepToShallowLogGivesTheSameModel) {
    Load("forward.las", ShaleOverSand);
    const brimel::PickModel forward = ws.UpdatePicks(kExamplePick);
    Workspace reversed;
    reversed.LoadLog(WriteLas("backward.las", TwoLayerCurves(ShaleOverSand, true)), LogFormat::Las);
    ChooseAll(reversed);
    const brimel::PickModel backward = reversed.UpdatePicks(kExamplePick);
    ASSERT_FALSE(backward.error);
    EXPECT_EQ(backward.iTop, 20 - 1);
    EXPECT_EQ(backward.iMarker, 20 - 6);
    EXPECT_EQ(backward.iBase, 20 - 10);
    // Margins rather than exact equality: the same samples taken in the other order can round
    // differently.
    EXPECT_NEAR(backward.stats.VpUpper, forward.stats.VpUpper, 1e-9);
    EXPECT_NEAR(backward.stats.DenLowerStd, forward.stats.DenLowerStd, 1e-12);
    EXPECT_NEAR(backward.stats.CorrVpVsLower, forward.stats.CorrVpVsLower, 1e-12);
    EXPECT_NEAR(backward.rpp[30], forward.rpp[30], 1e-12);
}

TEST_F(PickedWell, FailedStatisticStopsTheUpdateAndKeepsWhatWasDone) {
    // Vs (value 1) is missing from sample 6 on, so the lower layer has no Vs at all.
    Load("no-lower-vs.las", [](int i) {
        auto v = ShaleOverSand(i);
        if (i >= 6) v[1] = M;
        return v;
    });
    // An earlier update over a good range sets every statistic.
    ASSERT_FALSE(ws.UpdatePicks({1000.2, 1001.0, 1002.0}).error);
    const brimel::LayerStats before = ws.CurrentLayerStats;
    const double angleBefore = ws.CriticalAngle;

    // The means come first: upper Vp, Vs and density, then lower Vp. The lower Vs mean fails as
    // the fifth, so four count as computed.
    const brimel::PickModel model = ws.UpdatePicks(kExamplePick);
    ASSERT_TRUE(model.error);
    EXPECT_EQ(*model.error,
              "Cannot compute the Vs mean of the lower layer: mean over samples 6..10: every sample is missing");
    EXPECT_EQ(model.statsComputed, 4);
    // Nothing after the statistics runs: there is no Rpp, critical angle or intercept-gradient.
    EXPECT_TRUE(model.rpp.empty());
    EXPECT_FALSE(model.criticalAngle);
    EXPECT_FALSE(model.interceptGradient);
    // The four new means are kept; the rest keep the earlier values.
    EXPECT_EQ(ws.CurrentLayerStats.VpLower, model.stats.VpLower);
    EXPECT_NE(ws.CurrentLayerStats.VpLower, before.VpLower);
    EXPECT_EQ(ws.CurrentLayerStats.VsLower, before.VsLower);
    EXPECT_EQ(ws.CurrentLayerStats.CorrVsDenUpper, before.CorrVsDenUpper);
    EXPECT_EQ(ws.CriticalAngle, angleBefore);
    EXPECT_EQ(ws.CurrentPicks.Marker, 1003.2);
}

TEST_F(PickedWell, ARecordComesOnlyFromACompleteUpdate) {
    Load("record-rule.las", [](int i) {
        auto v = ShaleOverSand(i);
        if (i >= 6) v[1] = M;
        return v;
    });
    // Before any update there is nothing to store.
    EXPECT_FALSE(ws.HasCompleteModel());
    // CurrentInterface throws while there is no complete model.
    EXPECT_THROW(ws.CurrentInterface("none"), brimel::Error);

    ASSERT_FALSE(ws.UpdatePicks({1000.2, 1001.0, 1002.0}).error);
    EXPECT_TRUE(ws.HasCompleteModel());
    // The record's name is just the label passed in; its marker comes from the good update.
    EXPECT_EQ(ws.CurrentInterface("good").Marker, 1001.0);

    // A failed statistic leaves old and new values side by side: no record.
    ASSERT_TRUE(ws.UpdatePicks(kExamplePick).error);
    EXPECT_FALSE(ws.HasCompleteModel());
    try {
        ws.CurrentInterface("mixed");
        FAIL() << "a record was built from a failed update";
    } catch (const brimel::Error& error) {
        // The refusal carries the failed update's own error text.
        EXPECT_NE(std::string(error.what()).find("Cannot compute the Vs mean of the lower layer"), std::string::npos)
            << error.what();
    }

    // Loading another file forgets the model of the previous one.
    ASSERT_FALSE(ws.UpdatePicks({1000.2, 1001.0, 1002.0}).error);
    // LoadLog drops CurrentModel, so CurrentInterface throws again until the next update.
    ws.LoadLog(WriteLas("record-rule-2.las", TwoLayerCurves(ShaleOverSand)), LogFormat::Las);
    EXPECT_FALSE(ws.CurrentModel);
    EXPECT_THROW(ws.CurrentInterface("old"), brimel::Error);
}

TEST_F(PickedWell, UpdateCountsTheValidSamplesOfEachLayerCurve) {
    Load("counts.las", [](int i) {
        auto v = ShaleOverSand(i);
        if (i == 2 || i == 3) v[0] = M; // two upper Vp samples missing
        if (i >= 7) v[2] = M;           // lower density only at samples 6 (marker)
        return v;
    });
    // The upper samples 1..6 are six and the lower samples 6..10 are five. Vp lacks samples 2 and
    // 3 (6 - 2 = 4), and density has only sample 6 in the lower layer.
    const brimel::PickModel model = ws.UpdatePicks(kExamplePick); // samples 1..6 and 6..10
    // validSamples[layer][curve]: layer 0 is upper and 1 is lower; curve 0 is Vp, 1 is Vs and 2 is
    // density.
    EXPECT_EQ(model.validSamples[0][0], 4);
    EXPECT_EQ(model.validSamples[0][1], 6);
    EXPECT_EQ(model.validSamples[0][2], 6);
    EXPECT_EQ(model.validSamples[1][0], 5);
    EXPECT_EQ(model.validSamples[1][1], 5);
    EXPECT_EQ(model.validSamples[1][2], 1);
    // Counts under 5 are listed, upper before lower.
    EXPECT_EQ(brimel::FewSamplesNote(model), "Few samples: upper Vp 4, lower density 1 (under 5)");

    brimel::PickModel plenty;
    for (auto& layer : plenty.validSamples)
        for (int& count : layer) count = 5;
    // Five in every slot is enough, so the note is empty.
    EXPECT_EQ(brimel::FewSamplesNote(plenty), "");
}

TEST_F(PickedWell, SingleSampleLayerFailsAtTheDeviation) {
    Load("thin.las", ShaleOverSand);
    // The top and the marker fall on the same sample, so the upper layer holds one sample.
    const brimel::PickModel model = ws.UpdatePicks({1003.1, 1003.2, 1005});
    ASSERT_TRUE(model.error);
    EXPECT_EQ(model.iTop, model.iMarker);
    // All six means succeed. The first deviation, of upper Vp, fails on a single sample, so six
    // statistics count as computed.
    EXPECT_EQ(model.statsComputed, 6);
    EXPECT_NE(model.error->find("Cannot compute the Vp standard deviation of the upper layer"), std::string::npos)
        << *model.error;
}

TEST_F(PickedWell, RppPastTheCriticalAngleKeepsTheAnglesBeforeIt) {
    Load("fast-lower.las", [](int i) {
        auto v = ShaleOverSand(i);
        // A lower Vp more than sqrt(2) times the upper one puts asin(VpUpper / VpLower) below 45
        // degrees.
        if (i > 5) v[0] += 1500; // lower Vp far above sqrt(2) x upper Vp
        return v;
    });
    const brimel::PickModel model = ws.UpdatePicks(kExamplePick);
    ASSERT_TRUE(model.error);
    ASSERT_TRUE(model.criticalAngle);
    EXPECT_LT(*model.criticalAngle, 45);
    EXPECT_EQ(ws.CriticalAngle, *model.criticalAngle);
    // Rpp exists only up to the critical angle, so the first whole degree past it fails. A
    // critical angle of 38.4 would give 39 entries, 0..38, and an error at 39 degrees.
    const int firstFailing = static_cast<int>(std::floor(*model.criticalAngle)) + 1;
    EXPECT_EQ(static_cast<int>(model.rpp.size()), firstFailing);
    EXPECT_NE(model.error->find("Rpp at " + std::to_string(firstFailing) + " degrees"), std::string::npos)
        << *model.error;
    EXPECT_FALSE(model.interceptGradient);
    // All the statistics were done before Rpp failed, and the critical angle is still stored.
    EXPECT_EQ(model.statsComputed, 18);
}

TEST_F(PickedWell, SlowerLowerLayerKeepsTheOldCriticalAngle) {
    Load("slow-lower.las", [](int i) {
        auto v = ShaleOverSand(i);
        // A slower lower layer has no critical angle, since asin would need a ratio above 1.
        if (i > 5) v[0] -= 600;
        return v;
    });
    // Preset so that the run shows an update without a critical angle leaves it alone.
    ws.CriticalAngle = 33;
    const brimel::PickModel model = ws.UpdatePicks(kExamplePick);
    ASSERT_FALSE(model.error) << *model.error;
    EXPECT_FALSE(model.criticalAngle);
    EXPECT_EQ(ws.CriticalAngle, 33);
    // Without a critical angle, every angle has an Rpp.
    EXPECT_EQ(model.rpp.size(), 46u);
}

TEST_F(PickedWell, UpdateNeedsThreeChosenCurvesWithTwoSamples) {
    Workspace fresh;
    fresh.LoadLog(WriteLas("unchosen.las", TwoLayerCurves(ShaleOverSand)), LogFormat::Las);
    fresh.ChooseCurve(CurveRole::Vp, 1);
    fresh.ChooseCurve(CurveRole::Vs, 2);
    // Only Vp and Vs are chosen; density is not.
    EXPECT_FALSE(fresh.ReadyForUpdate());
    EXPECT_THROW(fresh.UpdatePicks(kExamplePick), brimel::Error);
    // The refused update throws before it changes the picks, which keep the value they had after
    // loading.
    EXPECT_EQ(fresh.CurrentPicks.Marker, 1005); // untouched by the refused update

    Workspace sparse;
    // Curve 1 has one present value, 5, between two missing ones; curve 2 has three.
    sparse.LoadLog(WriteLas("sparse.las", {{1, 2, 3}, {M, 5, M}, {1, 2, 3}}), LogFormat::Las);
    sparse.ChooseCurve(CurveRole::Vp, 2);
    sparse.ChooseCurve(CurveRole::Vs, 2);
    sparse.ChooseCurve(CurveRole::Den, 1);
    // Density on curve 1, with a single present sample, is not enough; switching to curve 2 is.
    EXPECT_FALSE(sparse.ReadyForUpdate());
    sparse.ChooseCurve(CurveRole::Den, 2);
    EXPECT_TRUE(sparse.ReadyForUpdate());
}

TEST_F(PickedWell, CurrentInterfaceCopiesPicksAndStatistics) {
    Load("record.las", ShaleOverSand);
    ws.UpdatePicks(kExamplePick);
    // The record takes its name from the argument, its picks from CurrentPicks and every statistic
    // from CurrentLayerStats.
    const brimel::ReflAttr record = ws.CurrentInterface("Sand top");
    const brimel::LayerStats& s = ws.CurrentLayerStats;
    EXPECT_EQ(record.Name, "Sand top");
    EXPECT_EQ(record.UpperTop, 1000.7);
    EXPECT_EQ(record.Marker, 1003.2);
    EXPECT_EQ(record.LowerBase, 1005.0);
    EXPECT_EQ(record.VpUpper, s.VpUpper);
    EXPECT_EQ(record.DenLower, s.DenLower);
    EXPECT_EQ(record.VsUpperStd, s.VsUpperStd);
    EXPECT_EQ(record.DenLowerStd, s.DenLowerStd);
    EXPECT_EQ(record.CorrVpVsUpper, s.CorrVpVsUpper);
    EXPECT_EQ(record.CorrVpDenLower, s.CorrVpDenLower);
    EXPECT_EQ(record.CorrVsDenLower, s.CorrVsDenLower);
}

// BRIMEL_EXAMPLES is a string macro naming the examples directory; file names are appended to it.
const std::string kExamples = BRIMEL_EXAMPLES;

// The example well as a user opens it: sonic curves converted from us/ft.
void OpenExample(Workspace& ws, LogFormat format) {
    ws.LoadLog(kExamples + (format == LogFormat::Las ? "/synthetic-well.las" : "/synthetic-well.dat"), format);
    // These conversions are asked for before ChooseAll, so they are applied as the Vp and Vs
    // curves are chosen.
    ws.ConvertOnNextChoice(CurveRole::Vp, brimel::VelocityUnitCode::UsPerFtToMps);
    ws.ConvertOnNextChoice(CurveRole::Vs, brimel::VelocityUnitCode::UsPerFtToMps);
    ChooseAll(ws);
}

TEST(ExampleWell, BothFormatsHoldTheSameSamples) {
    Workspace las, dat;
    las.LoadLog(kExamples + "/synthetic-well.las", LogFormat::Las);
    dat.LoadLog(kExamples + "/synthetic-well.dat", LogFormat::OpendTect);
    // 3281 samples from 2000 to 2499.872 make a step of 499.872 / 3280 = 0.1524.
    EXPECT_EQ(las.SampleCount, 3281);
    EXPECT_EQ(las.LogCurves, dat.LogCurves);
    EXPECT_EQ(dat.CurveNames, (std::vector<std::string>{"MD", "DT", "DTS", "RHOB", "GR"}));
    EXPECT_EQ(las.LogCurves[0].front(), 2000);
    EXPECT_EQ(las.LogCurves[0].back(), 2499.872);
    int missing = 0;
    // Missing samples exist, but the first and last DT values (curve 1, by the names) are present.
    for (const TVector& curve : las.LogCurves) missing += static_cast<int>(std::count(curve.begin(), curve.end(), M));
    EXPECT_GT(missing, 0);
    EXPECT_NE(las.LogCurves[1].front(), M);
    EXPECT_NE(las.LogCurves[1].back(), M);
}

TEST(ExampleWell, PickAroundTheMiddleIsShaleOverGasSand) {
    Workspace ws;
    OpenExample(ws, LogFormat::Las);
    const brimel::PickModel model =
        ws.UpdatePicks({ws.CurrentPicks.UpperTop, ws.CurrentPicks.Marker, ws.CurrentPicks.LowerBase});
    ASSERT_FALSE(model.error) << *model.error;
    ASSERT_EQ(model.rpp.size(), 46u);
    const brimel::LayerStats& s = model.stats;
    EXPECT_NEAR(s.VpUpper, 2700, 100);
    EXPECT_NEAR(s.DenUpper, 2.35, 0.05);
    // The impedance below is lower, so the sand is softer.
    EXPECT_LT(s.VpLower * s.DenLower, s.VpUpper * s.DenUpper); // softer sand
    ASSERT_TRUE(model.interceptGradient);
    EXPECT_LT(model.interceptGradient->first, 0);  // class III: negative intercept ...
    EXPECT_LT(model.interceptGradient->second, 0); // ... and negative gradient
    EXPECT_LT(model.rpp[45], model.rpp[0]);        // brightening with angle
}

TEST(ExampleWell, BrineSandPickIsFinite) {
    Workspace ws;
    OpenExample(ws, LogFormat::OpendTect);
    // Picks around a brine sand. The lower layer is faster, yet its critical angle is past 45
    // degrees, so all 46 angles have an Rpp.
    const brimel::PickModel model = ws.UpdatePicks({2370, 2380, 2390});
    ASSERT_FALSE(model.error) << *model.error;
    EXPECT_GT(model.stats.VpLower, model.stats.VpUpper);
    ASSERT_TRUE(model.criticalAngle);
    EXPECT_GT(*model.criticalAngle, 45);
    EXPECT_EQ(model.rpp.size(), 46u);
}

} // namespace
