// The crossplot's core: a rock-physics template recomputed after a change of
// one parameter (under 10 ms), and a polygon drawn over 100,000 samples with
// the depth spans the tracks shade (under 20 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "core/rockphysics/crossplot_selection.h"
#include "core/rockphysics/rpt_template.h"

namespace {

using namespace brimel;

constexpr int kSamples = 100000;

RockModel ModelOf(int index) {
    RockModel rock;
    rock.model = static_cast<DryModel>(index);
    return rock;
}

// The window's template: lines of Sw 1 to 0 by 0.2 drawn smooth (porosity by
// 0.001), the pressure changed before each rebuild as a typed value would.
void BM_TemplateAfterParameterChange(benchmark::State& state) {
    RockModel rock = ModelOf(static_cast<int>(state.range(0)));
    const TemplateFluids fluids;
    const std::vector<double> saturations{1, 0.8, 0.6, 0.4, 0.2, 0};
    const std::vector<double> porosities = PorosityGrid(0, HighestPorosity(rock), 0.001);
    int change = 0;
    for (auto _ : state) {
        rock.pack.pressure = 20.0 + (change++ % 10);
        RockTemplate t = BuildTemplate(rock, fluids, porosities, saturations);
        benchmark::DoNotOptimize(t.lines.back().points.back().vp);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(porosities.size() * saturations.size()));
}
// 0 soft sand, 1 stiff sand, 3 constant cement.
BENCHMARK(BM_TemplateAfterParameterChange)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

// AI against Vp/Vs of a long well: a wandering sand, a missing sample in every 500.
struct Crossplot {
    std::vector<double> depth, ai, vpvs;
};

Crossplot LongWell() {
    Crossplot c;
    for (int i = 0; i < kSamples; ++i) {
        c.depth.push_back(1000 + 0.1524 * i);
        const bool missing = i % 500 == 0;
        c.ai.push_back(missing ? kMissingSample : 6500 + 1500 * std::sin(0.0021 * i) + 300 * std::cos(0.37 * i));
        c.vpvs.push_back(1.5 + 0.35 * std::cos(0.0017 * i) + 0.05 * std::sin(0.53 * i));
    }
    return c;
}

// A hand-drawn gas-sand outline of 24 corners around low AI and Vp/Vs.
Polygon GasSandOutline() {
    Polygon outline;
    for (int k = 0; k < 24; ++k) {
        const double angle = 2 * 3.14159265358979 * k / 24;
        const double radius = 1 + 0.15 * std::sin(3 * angle);
        outline.push_back({6000 + 900 * radius * std::cos(angle), 1.6 + 0.2 * radius * std::sin(angle)});
    }
    return outline;
}

void BM_PolygonSelectionOf100000Samples(benchmark::State& state) {
    const Crossplot c = LongWell();
    const Polygon outline = GasSandOutline();
    std::size_t chosen = 0;
    for (auto _ : state) {
        const SampleMask mask = SamplesInPolygon(c.ai, c.vpvs, outline);
        const std::vector<DepthSpan> spans = ChosenDepthSpans(c.depth, mask);
        chosen = spans.size();
        benchmark::DoNotOptimize(spans.data());
    }
    state.counters["spans"] = static_cast<double>(chosen);
    state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_PolygonSelectionOf100000Samples)->Unit(benchmark::kMillisecond);

// "Zones as a curve" with three zones over the same well.
void BM_ZoneCurveOf100000Samples(benchmark::State& state) {
    const Crossplot c = LongWell();
    const std::vector<CrossplotZone> zones{{"gas sand", GasSandOutline()},
                                           {"brine sand", {{6000, 1.8}, {8000, 1.8}, {8000, 2.0}, {6000, 2.0}}},
                                           {"shale", {{7000, 1.6}, {9000, 1.6}, {9000, 2.0}}}};
    for (auto _ : state) {
        const std::vector<double> zone = ZoneCurve(c.ai, c.vpvs, zones);
        benchmark::DoNotOptimize(zone.data());
    }
    state.SetItemsProcessed(state.iterations() * kSamples);
}
BENCHMARK(BM_ZoneCurveOf100000Samples)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
