// ZoeppritzRpp over the 46 angles of the grid, one interface at a time and
// as a batch over realizations; the figure to watch is items_per_second,
// i.e. Rpp evaluations per second on one core.
#include <benchmark/benchmark.h>

#include <random>

#include "core/rock/reflectivity.h"
#include "core/rock/rpp_batch.h"

namespace {

// Passing layers through DoNotOptimize each iteration stops the compiler from treating the inputs
// as constants and lifting the Rpp calls out of the loop; items count one per angle.
void BM_ZoeppritzRppOverTheAngleGrid(benchmark::State& state) {
    brimel::ElasticPair layers{2438, 1006, 2.25, 2600, 1700, 2.05};
    for (auto _ : state) {
        benchmark::DoNotOptimize(layers);
        for (int angle = 0; angle < brimel::kAngleCount; ++angle) {
            double rpp = brimel::ZoeppritzRpp(angle, layers.VpUpper, layers.VsUpper, layers.DenUpper, layers.VpLower,
                                              layers.VsLower, layers.DenLower);
            benchmark::DoNotOptimize(rpp);
        }
    }
    state.SetItemsProcessed(state.iterations() * brimel::kAngleCount);
}
BENCHMARK(BM_ZoeppritzRppOverTheAngleGrid);

// The same interface as the previous benchmark, but through ComputeRppCurve, so the two results
// compare the curve call with separate per-angle calls.
void BM_ComputeRppCurve(benchmark::State& state) {
    brimel::ElasticPair layers{2438, 1006, 2.25, 2600, 1700, 2.05};
    for (auto _ : state) {
        benchmark::DoNotOptimize(layers);
        brimel::RppCurve curve = brimel::ComputeRppCurve(layers);
        benchmark::DoNotOptimize(curve);
    }
    state.SetItemsProcessed(state.iterations() * brimel::kAngleCount);
}
BENCHMARK(BM_ComputeRppCurve);

// 50,000 realizations of a shale over a gas sand, every property spread
// around its mean, so that no two lanes compute the same thing.
brimel::ElasticColumns FiftyThousandRealizations() {
    // Each realization draws all six properties from a normal around its mean, e.g. upper Vp is
    // 2438 + 100 × N(0, 1); the fixed seed gives the same columns on every run.
    const brimel::ElasticPair mean{2438, 1006, 2.25, 2600, 1700, 2.05};
    const brimel::ElasticPair spread{100, 50, 0.05, 100, 50, 0.05};
    std::mt19937 generator(5489);
    std::normal_distribution<double> normal;
    brimel::ElasticColumns columns;
    // Reserving the full 50,000 up front avoids regrowth while filling.
    columns.reserve(50000);
    for (int i = 0; i < 50000; ++i) {
        columns.push_back(
            {mean.VpUpper + spread.VpUpper * normal(generator), mean.VsUpper + spread.VsUpper * normal(generator),
             mean.DenUpper + spread.DenUpper * normal(generator), mean.VpLower + spread.VpLower * normal(generator),
             mean.VsLower + spread.VsLower * normal(generator), mean.DenLower + spread.DenLower * normal(generator)});
    }
    return columns;
}

void BM_ZoeppritzRppBatchOverRealizations(benchmark::State& state) {
    const brimel::ElasticColumns columns = FiftyThousandRealizations();
    // state.range(0) carries the instruction choice as an int; Portable is labelled SSE2, and Best
    // is labelled by whether RppBatchHasAvx2 reports AVX2 on this machine.
    const auto instructions = static_cast<brimel::RppInstructions>(state.range(0));
    state.SetLabel(instructions == brimel::RppInstructions::Portable ? "SSE2"
                   : brimel::RppBatchHasAvx2()                       ? "AVX2"
                                                                     : "SSE2 (no AVX2 here)");
    for (auto _ : state) {
        const brimel::RppGrid grid = brimel::ZoeppritzRppGrid(columns, instructions);
        benchmark::DoNotOptimize(grid.values.get());
    }
    // Items per iteration are 50,000 columns × kAngleCount angles.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(columns.size()) * brimel::kAngleCount);
}
// Registered once per instruction choice, so the two paths run side by side on the same columns.
BENCHMARK(BM_ZoeppritzRppBatchOverRealizations)
    ->Arg(static_cast<int>(brimel::RppInstructions::Best))
    ->Arg(static_cast<int>(brimel::RppInstructions::Portable))
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
