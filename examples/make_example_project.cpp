// Writes the example project of the example well: DT and DTS converted from
// us/ft to m/s and chosen with RHOB, the gas sand and the brine sand as picked
// interfaces, 1,000 realizations of the gas sand from its own statistics, and
// the P10, P50 and P90 curves over them.
// Deterministic: the same build writes the same bytes.
// Usage: make_example_project WELL.las OUT.brimel
#include <cstdint>
#include <exception>
#include <iostream>
#include <string>

#include "core/project/project_file.h"
#include "core/stochastic/percentile.h"
#include "core/wells/velocity.h"
#include "core/workspace/workspace.h"

namespace {

using namespace brimel;

constexpr std::uint32_t kGasColour = 0xd62728;   // red
constexpr std::uint32_t kBrineColour = 0x1f77b4; // blue
constexpr std::uint32_t kRunColour = 0xc0c0c0;   // silver, as the window starts
constexpr std::uint32_t kSeed = 20261216;
constexpr int kRealizations = 1000;
const Picks kGasSand{2240, 2250, 2260};
const Picks kBrineSand{2370, 2380, 2390};

void ChooseConvertedCurves(Workspace& ws) {
    const int usPerFoot = 0, metresPerSecond = 0; // the converter's "From" and "To" indices
    ws.ConvertOnNextChoice(CurveRole::Vp, *UnitCode(usPerFoot, metresPerSecond));
    ws.ConvertOnNextChoice(CurveRole::Vs, *UnitCode(usPerFoot, metresPerSecond));
    ws.ChooseCurve(CurveRole::Vp, 1);  // DT
    ws.ChooseCurve(CurveRole::Vs, 2);  // DTS
    ws.ChooseCurve(CurveRole::Den, 3); // RHOB
}

// A run on the current pick, with its statistics as the probabilistic model takes them.
void RunOnGasSand(Workspace& ws, int gasSand) {
    SimulationRun run(ws.Interfaces, ws.CurrentPickSimulationInput(kRealizations), kSeed);
    if (run.result().refusal) throw Error(*run.result().refusal);
    run.drawNext(kRealizations);
    if (run.result().error) throw Error(*run.result().error);
    ws.CommitRun(run, kRunColour, gasSand); // the run remembers the interface it was made from
}

// P10, P50 and P90 over the run's realizations, as the P10P50P90 window takes them.
void PercentilesOfRun(Workspace& ws) {
    const RunRecord& run = ws.Runs.back();
    std::vector<ElasticPair> layers;
    for (int k = run.firstIndex; k < run.firstIndex + run.count; ++k) layers.push_back(ws.Interfaces.record(k).means());
    const std::uint32_t colours[3] = {0x2ca02c, 0xff7f0e, 0x9467bd}; // green, orange, purple
    const std::vector<PercentileCurve> curves = PercentileCurves(SampleInterfaces(layers), {10, 50, 90});
    for (std::size_t i = 0; i < curves.size(); ++i) {
        PercentileResult result;
        result.name = DefaultPercentileName(curves[i].level, run.count);
        result.colour = colours[i];
        result.width = 2;
        result.interfaceCount = run.count;
        result.curve = curves[i];
        ws.Results.add(result);
    }
}

Workspace ExampleWorkspace(const std::string& wellPath) {
    Workspace ws;
    ws.LoadLog(wellPath, LogFormat::Las);
    ws.LoadedPath = "synthetic-well.las"; // beside the project, wherever it is checked out
    ChooseConvertedCurves(ws);
    ws.UpdatePicks(kBrineSand);
    ws.AddPickedInterface("Brine sand", kBrineColour, 2);
    ws.UpdatePicks(kGasSand);
    const int gasSand = ws.AddPickedInterface("Gas sand", kGasColour, 2);
    RunOnGasSand(ws, gasSand);
    PercentilesOfRun(ws);
    ws.Tracks.gridsVisible = true; // the example opens with its charts' grids on
    return ws;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: make_example_project WELL.las OUT.brimel\n";
        return 2;
    }
    try {
        brimel::SaveProject(ExampleWorkspace(argv[1]), argv[2]);
    } catch (const std::exception& e) {
        std::cerr << "make_example_project: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
