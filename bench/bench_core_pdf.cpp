// Calc2DPDF of type 0 (Rpp against angle) over 50,000 selected realizations:
// the name lookups, 46 Rpp values per realization and the normalisation.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/stochastic/pdf2d.h"
#include "core/stochastic/simulation.h"

namespace {

// Everything before the loop is setup: the store is filled by one simulation, and state.range(0),
// 50,000 here, sets both the realization count and how many names are selected.
void BM_Calc2DPDFRppAngle(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto store = std::make_unique<brimel::InterfaceStore>();
    brimel::SimulationInput input;
    input.upper.mean = {2438, 1006, 2.25};
    input.upper.stdDev = {100, 50, 0.05};
    input.upper.corrVpVs = 0.8;
    input.upper.corrVpDen = 0.7;
    input.upper.corrVsDen = 0.7;
    input.lower = input.upper;
    input.lower.mean = {2600, 1700, 2.05};
    input.count = count;
    // The selection below names records 0 to count-1, so the benchmark stops unless every
    // requested realization was added.
    if (brimel::RunSimulation(*store, input, 5489).added() != count) {
        state.SkipWithError("the simulation that fills the store failed");
        return;
    }

    brimel::PdfRequest request; // the dialog's defaults: angles 0 .. 45 in 46 bins
    request.type = brimel::PdfType::RppAngle;
    request.yMin = -0.4;
    request.yMax = 0.1;
    request.yBins = 50;
    // Every realization is selected by name, which matches the items counter of count per
    // iteration.
    for (int k = 0; k < count; ++k) request.selectedNames.push_back(store->record(k).Name);

    brimel::PdfGrid2D grid;
    // One grid is handed to every call, and its data goes through DoNotOptimize so the work is
    // kept.
    for (auto _ : state) {
        brimel::Calc2DPDF(*store, request, grid);
        benchmark::DoNotOptimize(grid.PdfGrid.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Calc2DPDFRppAngle)->Arg(50000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
