// Fluid substitution: Gassmann down 100,000 log samples (the OK of the Fluid
// substitution window on a long well), and the saturation sweep of a pick
// (what its chart recomputes on every change of the form).
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/fluid/log_substitution.h"
#include "core/rockphysics/saturation_sweep.h"
#include "core/wells/log_file.h"
#include "core/workspace/well_substitution.h"
#include "core/workspace/workspace.h"

namespace {

constexpr int kSamples = 100000;

// A sand of varying Vp, Vs and density with a clay curve, a missing sample
// every 1000, all inside the interval.
brimel::LogCurves LongSand() {
    brimel::LogCurves c;
    for (int i = 0; i < kSamples; ++i) {
        const double wobble = std::sin(0.01 * i);
        c.depth.push_back(1000 + 0.1524 * i);
        c.vp.push_back(i % 1000 == 0 ? brimel::kMissingSample : 3000 + 80 * wobble);
        c.vs.push_back(1500 + 40 * std::cos(0.013 * i));
        c.density.push_back(2.2 + 0.03 * wobble);
        c.clay.push_back(0.1 + 0.05 * std::cos(0.007 * i));
    }
    return c;
}

brimel::LogSubstitutionSettings BrineToGas() {
    brimel::LogSubstitutionSettings s;
    s.top = 0;
    s.base = 1e6;
    s.porositySource = brimel::PorositySource::FromDensity;
    s.mineralSource = brimel::MineralSource::ClayCurve;
    s.fluidBefore = {2.72, 1.016};
    s.fluidAfter = {0.058, 0.49};
    return s;
}

void BM_Substitute100000LogSamples(benchmark::State& state) {
    const brimel::LogCurves curves = LongSand();
    const brimel::LogSubstitutionSettings settings = BrineToGas();
    for (auto _ : state) {
        brimel::LogSubstitution out = brimel::SubstituteLog(curves, settings);
        benchmark::DoNotOptimize(out.vp.data());
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_Substitute100000LogSamples)->Unit(benchmark::kMillisecond);

// The whole path of the window's OK on the loaded well: the chosen curves
// after their conversions, the form resolved, every sample substituted.
void BM_SubstituteWellOf100000Samples(benchmark::State& state) {
    brimel::LogCurves c = LongSand();
    brimel::LogData data;
    data.names = {"DEPT.M", "VP.M/S", "VS.M/S", "RHOB.G/CC"};
    data.units = {"M", "M/S", "M/S", "G/CC"};
    data.curves = {c.depth, c.vp, c.vs, c.density};
    brimel::Workspace ws;
    ws.ApplyLoadedLog("long.las", std::move(data));
    ws.ChooseCurve(brimel::CurveRole::Vp, 1);
    ws.ChooseCurve(brimel::CurveRole::Vs, 2);
    ws.ChooseCurve(brimel::CurveRole::Den, 3);
    brimel::FluidForm form;
    form.interval = brimel::FluidInterval::Depths;
    form.top = 0;
    form.base = 1e6;
    for (auto _ : state) {
        brimel::WellSubstitution out = brimel::SubstituteWell(ws, form);
        benchmark::DoNotOptimize(out.log.vp.data());
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_SubstituteWellOf100000Samples)->Unit(benchmark::kMillisecond);

// The sweep chart of a pick: 51 target saturations under both laws.
void BM_SaturationSweep51Steps(benchmark::State& state) {
    brimel::SweepInput in;
    in.inSitu = {2700, 1200, 2.35, 3000, 1500, 2.25};
    in.porosity = 0.25;
    in.mineralModulus = 37;
    in.fluidBefore = {2.72, 1.016};
    in.brine = {2.72, 1.016};
    in.hydrocarbon = {0.058, 0.49};
    in.steps = 51;
    for (auto _ : state) {
        brimel::SaturationSweep sweep = brimel::SweepSaturation(in);
        benchmark::DoNotOptimize(sweep.curves[0].points.data());
    }
}
BENCHMARK(BM_SaturationSweep51Steps)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
