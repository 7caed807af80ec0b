// RunSimulation of 50,000 realizations (the store's whole capacity) into a
// fresh store: draws, 46 Rpp values and the intercept/gradient of each.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/stochastic/simulation.h"

namespace {

brimel::SimulationInput ShaleOverGas(int count) {
    brimel::SimulationInput input;
    input.upper.mean = {2438, 1006, 2.25};
    input.upper.stdDev = {100, 50, 0.05};
    input.upper.corrVpVs = 0.8;
    input.upper.corrVpDen = 0.7;
    input.upper.corrVsDen = 0.7;
    input.lower = input.upper;
    input.lower.mean = {2600, 1700, 2.05};
    input.count = count;
    return input;
}

// Each iteration gets a new store, so every run starts empty; its creation and its destruction are
// kept out of the timing by pausing around them.
void BM_RunSimulation(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const brimel::SimulationInput input = ShaleOverGas(count);
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<brimel::InterfaceStore>();
        state.ResumeTiming();
        const brimel::SimulationResult result = brimel::RunSimulation(*store, input, 5489);
        // A result with fewer realizations than asked marks the benchmark as failed.
        if (result.added() != count) state.SkipWithError("a realization failed");
        benchmark::DoNotOptimize(result.rpp.data());
        state.PauseTiming();
        store.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RunSimulation)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
