// Saving and opening a project of the example well holding the store's whole
// capacity of 50,000 realizations; the file's size is the "bytes" counter.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/project/project_file.h"
#include "core/wells/velocity.h"
#include "core/workspace/workspace.h"

namespace {

using namespace brimel;

constexpr int kRealizations = InterfaceStore::kCapacity;

// The example well with its curves chosen and converted, and one run of
// 50,000 realizations of the shale over the gas sand.
Workspace FullWorkspace() {
    Workspace ws;
    ws.LoadLog(std::string(BRIMEL_EXAMPLES) + "/synthetic-well.las", LogFormat::Las);
    ws.ConvertOnNextChoice(CurveRole::Vp, VelocityUnitCode::UsPerFtToMps); // us/ft to m/s
    ws.ConvertOnNextChoice(CurveRole::Vs, VelocityUnitCode::UsPerFtToMps);
    ws.ChooseCurve(CurveRole::Vp, 1);
    ws.ChooseCurve(CurveRole::Vs, 2);
    ws.ChooseCurve(CurveRole::Den, 3);
    ws.UpdatePicks({2240, 2250, 2260});
    SimulationRun run(ws.Interfaces, ws.CurrentPickSimulationInput(kRealizations), 5489);
    run.drawNext(kRealizations);
    ws.CommitRun(run, 0x808080);
    return ws;
}

std::string ProjectPath() {
    return (std::filesystem::temp_directory_path() / ("brimel-bench-" + std::to_string(::getpid()) + ".brimel"))
        .string();
}

void BM_SaveProject(benchmark::State& state) {
    const Workspace ws = FullWorkspace();
    if (ws.Interfaces.InterfaceCount() != kRealizations) state.SkipWithError("the run did not fill the store");
    const std::string path = ProjectPath();
    for (auto _ : state) SaveProject(ws, path);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State& state) {
    const std::string path = ProjectPath();
    SaveProject(FullWorkspace(), path);
    for (auto _ : state) {
        const Workspace opened = LoadProject(path);
        if (opened.Interfaces.InterfaceCount() != kRealizations) state.SkipWithError("realizations were lost");
        benchmark::DoNotOptimize(&opened);
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
