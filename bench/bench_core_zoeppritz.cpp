// ZoeppritzRpp over the 46 angles of the grid; the figure to watch is
// items_per_second, i.e. Rpp evaluations per second on one core.
#include <benchmark/benchmark.h>

#include "core/rock/reflectivity.h"

namespace {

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

} // namespace

BENCHMARK_MAIN();
