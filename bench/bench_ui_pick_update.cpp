// The update after a pick line is dropped, as the main window runs it: layer
// statistics, both grids, shading, the Rpp curve and intercept/gradient
// point, and the redraw, on the example well with its three curves chosen.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <cstdlib>
#include <utility>

#include "core/stochastic/simulation.h"
#include "core/wells/velocity.h"
#include "core/workspace/commands/command.h"
#include "support/bench_prompts.h"
#include "support/workspace_setup.h"
#include "ui/charts/avo_charts.h"
#include "ui/common/progress_strip.h"
#include "ui/common/prompts.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"
#include "ui/session/session.h"
#include "ui/tracks/depth_tracks_view.h"

namespace {

// The example well loaded, its curves chosen and converted, the window shown.
bool prepare(brimel::ui::Session& session) {
    brimel::ui::MainWindow& window = *session.mainWindow();
    session.show();
    if (!window.loadLogFile(QStringLiteral(BRIMEL_EXAMPLES "/synthetic-well.las"), brimel::LogFormat::Las))
        return false;
    const auto fromUsPerFtToMs = brimel::VelocityUnitCode::UsPerFtToMps;
    // DT and DTS are sonic slowness
    brimel::command::ConvertOnNextChoice(window.document(), brimel::CurveRole::Vp, fromUsPerFtToMs);
    brimel::command::ConvertOnNextChoice(window.document(), brimel::CurveRole::Vs, fromUsPerFtToMs);
    // As a person chooses them: the window follows the lists' activated signal.
    const std::pair<brimel::CurveRole, int> choices[] = {
        {brimel::CurveRole::Vp, 1}, {brimel::CurveRole::Vs, 2}, {brimel::CurveRole::Den, 3}};
    for (const auto& [role, index] : choices) {
        QComboBox* list = window.logPanel()->curveList(role);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    QApplication::processEvents();
    return window.workspace().ReadyForUpdate();
}

void sendMouse(QWidget* target, QEvent::Type type, const QPointF& at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, held, Qt::ControlModifier);
    QApplication::sendEvent(target, &event);
}

void BM_PickUpdateAfterDrop(benchmark::State& state) {
    brimel::ui::Session session(std::make_unique<brimel::bench::BenchPrompts>());
    if (!prepare(session)) return state.SkipWithError("the example well is not ready");
    brimel::ui::MainWindow& window = *session.mainWindow();
    const brimel::Picks picks[2] = {{2240, 2250, 2260}, {2238, 2252, 2266}};
    int turn = 0;
    for (auto _ : state) {
        window.updatePicks(picks[turn ^= 1]); // a new drop every time
        QApplication::processEvents();        // paints the window
    }
    benchmark::DoNotOptimize(window.workspace().CurrentLayerStats.VpUpper);
}
BENCHMARK(BM_PickUpdateAfterDrop)->Unit(benchmark::kMillisecond);

// One mouse move of a Ctrl-drag: the three lines move, only their layer is redrawn.
void BM_PickLineDragMove(benchmark::State& state) {
    brimel::ui::Session session(std::make_unique<brimel::bench::BenchPrompts>());
    if (!prepare(session)) return state.SkipWithError("the example well is not ready");
    brimel::ui::DepthTrack* track = session.mainWindow()->depthTracks()->track(1);
    const double x = track->axisRect()->rect().center().x();
    const double y = track->yAxis->coordToPixel(2250);
    sendMouse(track, QEvent::MouseButtonPress, {x, y});
    int step = 0;
    for (auto _ : state) {
        sendMouse(track, QEvent::MouseMove, {x, y + (++step % 40)});
        QApplication::processEvents();
    }
    sendMouse(track, QEvent::MouseButtonRelease, {x, y});
}
BENCHMARK(BM_PickLineDragMove)->Unit(benchmark::kMillisecond);

// 10,000 realizations of the picked interface drawn on both result charts,
// the intercept/gradient tab shown as well so that both are redrawn.
bool drawRealizations(brimel::ui::Session& session) {
    brimel::ui::MainWindow& window = *session.mainWindow();
    window.updatePicks({2240, 2250, 2260});
    brimel::ui::InterfaceController* interfaces = session.interfaces();
    if (!interfaces) return false;
    const brimel::LayerStats& stats = window.workspace().CurrentLayerStats;
    brimel::SimulationInput input;
    input.upper = {{stats.VpUpper, stats.VsUpper, stats.DenUpper}, {100, 60, 0.05}, 0.7, 0.5, 0.5};
    input.lower = {{stats.VpLower, stats.VsLower, stats.DenLower}, {100, 60, 0.05}, 0.7, 0.5, 0.5};
    input.count = 10000;
    int added = 0; // stored as one step, which the window draws as it draws an opened project
    brimel::ui::test::SetUpWorkspace(window.document(), [&](brimel::Workspace& ws) {
        added = brimel::RunSimulation(ws.Interfaces, input, 5489u).added();
    });
    if (added != input.count) return false;
    window.resultCharts()->gradientChart()->replot();
    QApplication::processEvents();
    return true;
}

// A drop with 10,000 realizations drawn: the current pick's curve and point
// move, the realizations stay as they are.
void BM_PickUpdateWith10000Drawn(benchmark::State& state) {
    brimel::ui::Session session(std::make_unique<brimel::bench::BenchPrompts>());
    if (!prepare(session)) return state.SkipWithError("the example well is not ready");
    brimel::ui::MainWindow& window = *session.mainWindow();
    if (!drawRealizations(session)) return state.SkipWithError("the realizations were not drawn");
    const brimel::Picks picks[2] = {{2240, 2250, 2260}, {2238, 2252, 2266}};
    int turn = 0;
    for (auto _ : state) {
        window.updatePicks(picks[turn ^= 1]);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PickUpdateWith10000Drawn)->Unit(benchmark::kMillisecond);

// For comparison: the same with both result charts replotted whole, as every
// pick update did before the current pick had a cached layer of its own.
void BM_PickUpdateWith10000DrawnWholeReplot(benchmark::State& state) {
    brimel::ui::Session session(std::make_unique<brimel::bench::BenchPrompts>());
    if (!prepare(session)) return state.SkipWithError("the example well is not ready");
    brimel::ui::MainWindow& window = *session.mainWindow();
    if (!drawRealizations(session)) return state.SkipWithError("the realizations were not drawn");
    const brimel::Picks picks[2] = {{2240, 2250, 2260}, {2238, 2252, 2266}};
    int turn = 0;
    for (auto _ : state) {
        window.updatePicks(picks[turn ^= 1]);
        window.resultCharts()->replot();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_PickUpdateWith10000DrawnWholeReplot)->Unit(benchmark::kMillisecond);

// For comparison: redrawing the three tracks whole, curves included.
void BM_DepthTracksFullReplot(benchmark::State& state) {
    brimel::ui::Session session(std::make_unique<brimel::bench::BenchPrompts>());
    if (!prepare(session)) return state.SkipWithError("the example well is not ready");
    for (auto _ : state) {
        session.mainWindow()->depthTracks()->replotAll();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_DepthTracksFullReplot)->Unit(benchmark::kMillisecond);

} // namespace
