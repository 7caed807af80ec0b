// P10, P50 and P90 over 50,000 realizations of a shale over gas sand.
//  - BM_PercentilesOfRealizationCurves: from the realizations' Rpp curves and
//    intercept/gradient pairs (what a simulation run keeps), the three curves.
//  - BM_PercentilesOfStoredInterfaces: from the stored layer values, as the
//    P10P50P90 window does: each interface's Rpp is computed again first.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "core/stochastic/percentile.h"
#include "core/stochastic/simulation.h"

namespace {

struct Realizations {
    std::unique_ptr<brimel::InterfaceStore> store = std::make_unique<brimel::InterfaceStore>();
    brimel::SimulationResult result;
};

const Realizations& FiftyThousand() {
    static const Realizations realizations = [] {
        Realizations r;
        brimel::SimulationInput input;
        input.upper.mean = {2438, 1006, 2.25};
        input.upper.stdDev = {100, 50, 0.05};
        input.upper.corrVpVs = 0.8;
        input.upper.corrVpDen = 0.7;
        input.upper.corrVsDen = 0.7;
        input.lower = input.upper;
        input.lower.mean = {2600, 1700, 2.05};
        input.count = 50000;
        r.result = brimel::RunSimulation(*r.store, input, 5489);
        return r;
    }();
    return realizations;
}

const std::vector<double> kLevels = {10, 50, 90};

void BM_PercentilesOfRealizationCurves(benchmark::State& state) {
    const brimel::SimulationResult& result = FiftyThousand().result;
    if (result.added() != 50000) state.SkipWithError("a realization failed");
    for (auto _ : state) {
        const std::vector<brimel::PercentileCurve> curves =
            brimel::PercentileCurves(result.rpp, result.interceptGradient, kLevels);
        benchmark::DoNotOptimize(curves.data());
    }
}
BENCHMARK(BM_PercentilesOfRealizationCurves)->Unit(benchmark::kMillisecond);

void BM_PercentilesOfStoredInterfaces(benchmark::State& state) {
    const Realizations& realizations = FiftyThousand();
    std::vector<brimel::ElasticPair> layers;
    for (int k = 0; k < realizations.store->InterfaceCount(); ++k)
        layers.push_back(realizations.store->record(k).means());
    for (auto _ : state) {
        const brimel::InterfaceSamples samples = brimel::SampleInterfaces(layers);
        const std::vector<brimel::PercentileCurve> curves = brimel::PercentileCurves(samples, kLevels);
        benchmark::DoNotOptimize(curves.data());
    }
}
BENCHMARK(BM_PercentilesOfStoredInterfaces)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
