// The synthetic seismic a person waits for: the log gather of a 500 m window
// logged every 0.1524 m (16 angles at 1 ms) and the tuning wedge of 100
// thicknesses, with and without its wiggle section.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/seismic/angles.h"
#include "core/seismic/log_synthetic.h"
#include "core/seismic/wavelet.h"
#include "core/seismic/wedge.h"

namespace {

// Layers a few metres thick with a gentle trend, every 0.1524 m (half a foot).
brimel::ElasticLog LayeredLog(double top, double base) {
    // Depths step by 0.1524 from top, so the 2000 to 2500 window gives about 3,281 samples (500 /
    // 0.1524 ≈ 3280.8, plus the first).
    brimel::ElasticLog log;
    log.missing = -999.25;
    for (double z = top; z <= base; z += 0.1524) {
        // Properties change in 4 m steps: z = 2001 gives layer 500, and sin(500 × 1.7) sets that
        // layer's Vp offset within ±250, on top of a rise of 0.8 per metre (400 over the window).
        const double layer = std::floor(z / 4.0);
        const double vp = 2400 + 0.8 * (z - top) + 250 * std::sin(layer * 1.7);
        log.depth.push_back(z);
        log.vp.push_back(vp);
        // Vs is Vp over a per-layer ratio between 1.65 and 1.95.
        log.vs.push_back(vp / (1.8 + 0.15 * std::cos(layer * 0.9)));
        // Density stays between 2.03 and 2.27.
        log.den.push_back(2.15 + 0.12 * std::sin(layer * 2.3));
    }
    return log;
}

// The log, wavelet and angles are built once outside the loop, so only the gather is timed; the
// counters report the depth samples and the last gather's time samples, so the cost can be read
// against both sizes.
void BM_LogGather500mSixteenAngles(benchmark::State& state) {
    const brimel::ElasticLog log = LayeredLog(2000, 2500);
    const brimel::Wavelet wavelet = brimel::RickerWavelet(25, 0.001, 0.128);
    const std::vector<int> angles = brimel::AngleRange(0, 45, 3);
    std::size_t samples = 0;
    for (auto _ : state) {
        const brimel::LogSynthetic synthetic = brimel::LogSyntheticGather(log, 2000, 2500, wavelet, angles);
        samples = synthetic.gather.times.size();
        benchmark::DoNotOptimize(synthetic.gather.traces.data());
    }
    state.counters["depth_samples"] = static_cast<double>(log.depth.size());
    state.counters["time_samples"] = static_cast<double>(samples);
}
BENCHMARK(BM_LogGather500mSixteenAngles)->Unit(benchmark::kMillisecond);

// Both wedge benchmarks use this interface and wavelet, so their difference is the cost of
// building the section.
const brimel::ElasticPair kShaleOverGas{2438, 1006, 2.25, 2600, 1700, 2.05};

void BM_WedgeOfOneHundredThicknesses(benchmark::State& state) {
    const brimel::Wavelet wavelet = brimel::RickerWavelet(25, 0.001, 0.128);
    for (auto _ : state) {
        const brimel::Wedge wedge = brimel::WedgeTuning(kShaleOverGas, wavelet, 0.099, 0);
        benchmark::DoNotOptimize(wedge.tuningAmplitude);
    }
}
BENCHMARK(BM_WedgeOfOneHundredThicknesses)->Unit(benchmark::kMillisecond);

// Subtracting the previous benchmark's time leaves the cost of WedgeSectionOf alone.
void BM_WedgeOfOneHundredThicknessesWithSection(benchmark::State& state) {
    const brimel::Wavelet wavelet = brimel::RickerWavelet(25, 0.001, 0.128);
    for (auto _ : state) {
        const brimel::Wedge wedge = brimel::WedgeTuning(kShaleOverGas, wavelet, 0.099, 0);
        const brimel::WedgeSection section = brimel::WedgeSectionOf(wedge, wavelet);
        benchmark::DoNotOptimize(section.traces.data());
    }
}
BENCHMARK(BM_WedgeOfOneHundredThicknessesWithSection)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
