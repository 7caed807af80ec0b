// Reading well files whole: the 2 MB LAS 1.2 file of the shared data, and
// 2 MB files of the other layouts written by the benchmark itself. The
// loads also report the most memory a read held at once, per byte of file.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "core/base/error.h"
#include "core/wells/log_file.h"

// Every allocation of the program is counted, so that a load's peak is known.
// The replaced operators pair with malloc and free, which GCC cannot see.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<size_t> gLiveBytes{0};
std::atomic<size_t> gPeakBytes{0};

void* Counted(void* block) {
    if (!block) throw std::bad_alloc();
    const size_t live = gLiveBytes += malloc_usable_size(block);
    size_t peak = gPeakBytes.load();
    while (live > peak && !gPeakBytes.compare_exchange_weak(peak, live)) {}
    return block;
}
} // namespace

void* operator new(size_t size) {
    return Counted(std::malloc(size));
}
void* operator new[](size_t size) {
    return Counted(std::malloc(size));
}
void operator delete(void* block) noexcept {
    if (block) gLiveBytes -= malloc_usable_size(block);
    std::free(block);
}
void operator delete[](void* block) noexcept {
    operator delete(block);
}
void operator delete(void* block, size_t) noexcept {
    operator delete(block);
}
void operator delete[](void* block, size_t) noexcept {
    operator delete(block);
}

namespace {

const std::string kBigLas = std::string(BRIMEL_SHARED_DATA) + "/sample-big-1.2.las";
constexpr size_t kTargetBytes = 2 * 1024 * 1024;
constexpr int kCurves = 12;

std::string Value(int row, int curve) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", 1000.0 + row * 0.1 + curve * 13.7);
    return text;
}

std::string CurveLines() {
    std::string lines = " DEPT.M : depth\n";
    for (int k = 1; k < kCurves; ++k) lines += " C" + std::to_string(k) + " .US/F : curve " + std::to_string(k) + "\n";
    return lines;
}

// Wrapped: the depth alone, then the other values five to a line.
std::string WrappedFile() {
    std::string text = "~Version\n VERS. 2.0 :\n WRAP. YES : many lines per step\n~Well\n NULL. -999.25 :\n~Curve\n" +
                       CurveLines() + "~A\n";
    for (int row = 0; text.size() < kTargetBytes; ++row) {
        text += Value(row, 0) + "\n";
        for (int k = 1; k < kCurves; ++k) text += " " + Value(row, k) + (k % 5 == 0 ? "\n" : "");
        text += "\n";
    }
    return text;
}

// Version 3.0: comma delimited, a text column, and a core data set left out.
std::string Version3File() {
    std::string text =
        "~Version\n VERS. 3.0 :\n WRAP. NO :\n DLM. COMMA :\n~Well\n NULL. -999.25 :\n~Log_Definition\n" +
        CurveLines() + " ZONE. : {S}\n~Core_Definition\n TOP.M :\n~Core_Data\n1\n~Log_Data\n";
    for (int row = 0; text.size() < kTargetBytes; ++row) {
        text += Value(row, 0);
        for (int k = 1; k < kCurves; ++k) text += "," + Value(row, k);
        text += row % 2 ? ",\"upper sand\"\n" : ",shale\n";
    }
    return text;
}

void ReadText(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        brimel::LogData data = brimel::ParseLasText(text, "bench.las");
        benchmark::DoNotOptimize(data.curves.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// A file Brimel refuses: the benchmark measures how soon it says so.
void RefuseText(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        try {
            brimel::ParseLasText(text, "bench.las");
            state.SkipWithError("the file was read");
            return;
        } catch (const brimel::Error& error) {
            benchmark::DoNotOptimize(error.what());
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// Loads `path` again and again; "peak_per_byte" is the most memory one load
// held at once (its text, its curves and anything on the way) per file byte.
void LoadFile(benchmark::State& state, const std::string& path) {
    if (!std::filesystem::exists(path)) {
        state.SkipWithError(("missing " + path).c_str());
        return;
    }
    const auto fileBytes = static_cast<double>(std::filesystem::file_size(path));
    size_t peak = 0;
    for (auto _ : state) {
        const size_t before = gLiveBytes.load();
        gPeakBytes = before;
        brimel::LogData data = brimel::LoadLasFile(path);
        benchmark::DoNotOptimize(data.curves.data());
        peak = std::max(peak, gPeakBytes.load() - before);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fileBytes));
    state.counters["peak_per_byte"] = static_cast<double>(peak) / fileBytes;
}

// A generated file in a folder of its own, gone when the benchmark ends.
class TempFile {
public:
    TempFile(const std::string& name, const std::string& text)
        : folder_(std::filesystem::temp_directory_path() / ("brimel-bench-read-" + std::to_string(::getpid()))),
          path_((folder_ / name).string()) {
        std::filesystem::create_directories(folder_);
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TempFile() { std::filesystem::remove_all(folder_); }
    const std::string& path() const { return path_; }

private:
    std::filesystem::path folder_;
    std::string path_;
};

void BM_LoadLasFile(benchmark::State& state) {
    LoadFile(state, kBigLas);
}
BENCHMARK(BM_LoadLasFile)->Unit(benchmark::kMillisecond);

void BM_LoadWrappedLas2MB(benchmark::State& state) {
    const TempFile file("wrapped.las", WrappedFile());
    LoadFile(state, file.path());
}
BENCHMARK(BM_LoadWrappedLas2MB)->Unit(benchmark::kMillisecond);

void BM_LoadLas30_2MB(benchmark::State& state) {
    const TempFile file("las30.las", Version3File());
    LoadFile(state, file.path());
}
BENCHMARK(BM_LoadLas30_2MB)->Unit(benchmark::kMillisecond);

void BM_ReadWrappedLas2MB(benchmark::State& state) {
    ReadText(state, WrappedFile());
}
BENCHMARK(BM_ReadWrappedLas2MB)->Unit(benchmark::kMillisecond);

void BM_ReadLas30_2MB(benchmark::State& state) {
    ReadText(state, Version3File());
}
BENCHMARK(BM_ReadLas30_2MB)->Unit(benchmark::kMillisecond);

// 80,000 "~C" lines: one pass, whatever their number.
void BM_ReadRepeatedCurveMarkers(benchmark::State& state) {
    std::string text = "~V\n";
    for (int i = 0; i < 80000; ++i) text += "~C\n";
    ReadText(state, text + " D.M\n~A\n1\n");
}
BENCHMARK(BM_ReadRepeatedCurveMarkers)->Unit(benchmark::kMillisecond);

void BM_RefuseWrappedCutInAStep(benchmark::State& state) {
    const std::string text = WrappedFile();
    RefuseText(state, text.substr(0, text.size() - 30));
}
BENCHMARK(BM_RefuseWrappedCutInAStep)->Unit(benchmark::kMillisecond);

void BM_RefuseUnknownDelimiter(benchmark::State& state) {
    std::string text = Version3File();
    text.replace(text.find("COMMA"), 5, "PIPE");
    RefuseText(state, text);
}
BENCHMARK(BM_RefuseUnknownDelimiter)->Unit(benchmark::kMillisecond);

void BM_RefuseUtf16WithoutMark(benchmark::State& state) {
    std::string wide;
    for (char c : WrappedFile()) {
        wide += c;
        wide += '\0';
    }
    RefuseText(state, wide);
}
BENCHMARK(BM_RefuseUtf16WithoutMark)->Unit(benchmark::kMillisecond);

// 100 MB in one line: nothing to split, nothing to hold.
void BM_RefuseOneLine100MB(benchmark::State& state) {
    RefuseText(state, std::string(100 * 1024 * 1024, '7'));
}
BENCHMARK(BM_RefuseOneLine100MB)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
