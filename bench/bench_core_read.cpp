// Reading the 2 MB LAS 1.2 file (about 30,000 rows of 8 curves) whole.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/log_file.h"

namespace {

const std::string kBigLas = std::string(BRIMEL_SHARED_DATA) + "/sample-big-1.2.las";

void BM_LoadLasFile(benchmark::State& state) {
    if (!std::filesystem::exists(kBigLas)) {
        state.SkipWithError(("missing " + kBigLas).c_str());
        return;
    }
    for (auto _ : state) {
        brimel::LogData data = brimel::LoadLasFile(kBigLas);
        benchmark::DoNotOptimize(data.curves.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(kBigLas)));
}
BENCHMARK(BM_LoadLasFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
