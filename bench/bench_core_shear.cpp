// Vs predicted down 100,000 samples (the OK of "Predict Vs..." on a long well)
// by the lines and by the in-situ iteration, and the 181-point chi sweep over
// 30,000 samples (what the sweep chart recomputes when its target changes).
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/fluid/fluid_mix.h"
#include "core/rockphysics/elastic_impedance_sweep.h"
#include "core/rockphysics/shear_prediction.h"

namespace {

// The sweep uses fewer samples because each one is evaluated at 181 chi values: 30,000 × 181 =
// 5,430,000 per iteration.
constexpr int kShearSamples = 100000;
constexpr int kSweepSamples = 30000;

// A gas sand of varying Vp and density, shale from a gamma-ray curve, a
// missing sample every 1000.
brimel::ShearCurves LongWell() {
    brimel::ShearCurves c;
    for (int i = 0; i < kShearSamples; ++i) {
        const double wobble = std::sin(0.01 * i);
        c.depth.push_back(1000 + 0.1524 * i);
        // Vp is kMissingSample at i = 0, 1000, 2000 and so on, 100 samples in all.
        c.vp.push_back(i % 1000 == 0 ? brimel::kMissingSample : 2800 + 150 * wobble);
        c.density.push_back(2.1 + 0.04 * wobble);
        // Gamma ray runs between 20 and 100.
        c.gammaRay.push_back(60 + 40 * std::cos(0.007 * i));
    }
    return c;
}

brimel::ShearSettings Settings(brimel::ShearMethod method) {
    brimel::ShearSettings s;
    s.method = method;
    s.lithologySource = brimel::LithologySource::GammaRay;
    s.rock.porositySource = brimel::PorositySource::Constant;
    s.rock.porosity = 0.28;
    // The before fluid mixes brine and gas with 0.3 as the mixing argument and is computed once
    // here; the after fluid is plain brine.
    const brimel::FluidProperties brine{2.8, 1.05}, gas{0.05, 0.2};
    s.rock.fluidBefore = brimel::MixFluids(brine, gas, 0.3, brimel::Mixing{});
    s.rock.fluidAfter = brine;
    return s;
}

// Shared by the three method benchmarks: curves and settings are built before the loop so only
// PredictShear is timed, and the items count includes the missing samples.
void Predict(benchmark::State& state, brimel::ShearMethod method) {
    const brimel::ShearCurves curves = LongWell();
    const brimel::ShearSettings settings = Settings(method);
    for (auto _ : state) {
        brimel::ShearPrediction out = brimel::PredictShear(curves, settings);
        benchmark::DoNotOptimize(out.vs.data());
    }
    state.SetItemsProcessed(state.iterations() * kShearSamples);
}

void BM_VsGreenbergCastagnaGammaRay100000(benchmark::State& state) {
    Predict(state, brimel::ShearMethod::GreenbergCastagna);
}
BENCHMARK(BM_VsGreenbergCastagnaGammaRay100000)->Unit(benchmark::kMillisecond);

void BM_VsMudrock100000(benchmark::State& state) {
    Predict(state, brimel::ShearMethod::Mudrock);
}
BENCHMARK(BM_VsMudrock100000)->Unit(benchmark::kMillisecond);

void BM_VsInSitu100000(benchmark::State& state) {
    Predict(state, brimel::ShearMethod::GreenbergCastagnaInSitu);
}
BENCHMARK(BM_VsInSitu100000)->Unit(benchmark::kMillisecond);

void BM_ChiSweep181Over30000(benchmark::State& state) {
    brimel::ElasticLogs logs;
    std::vector<double> gamma;
    for (int i = 0; i < kSweepSamples; ++i) {
        // The shale fraction runs from 0 to 1 along a sine and drives every curve: Vp from 3200
        // down to 2600, Vs from 1800 to 1100, density from 2.2 to 2.4 and gamma from 30 to 120,
        // each with a small wobble.
        const double shale = 0.5 + 0.5 * std::sin(0.013 * i);
        logs.depth.push_back(2000 + 0.1524 * i);
        logs.vp.push_back(3200 - 600 * shale + 40 * std::cos(0.31 * i));
        logs.vs.push_back(1800 - 700 * shale);
        logs.density.push_back(2.2 + 0.2 * shale);
        gamma.push_back(30 + 90 * shale + 5 * std::sin(0.7 * i));
    }
    // The same interval object feeds the normalisation and every sweep; the normalisation is
    // computed once, so only SweepChi is timed.
    const brimel::DepthInterval all;
    const brimel::ImpedanceNormalisation n = brimel::DefaultNormalisation(logs, all);
    for (auto _ : state) {
        brimel::ChiSweep sweep = brimel::SweepChi(logs, gamma, all, n);
        benchmark::DoNotOptimize(sweep.points.data());
    }
    // Items are sample-by-chi evaluations, 30,000 × 181 per iteration.
    state.SetItemsProcessed(state.iterations() * kSweepSamples * 181);
}
BENCHMARK(BM_ChiSweep181Over30000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
