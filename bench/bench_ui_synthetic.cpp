// The Synthetic page in front while a pick is dropped: the whole update the
// window runs (statistics, grids, result charts, the three gathers, the
// wavelet and the wedge), and the page's own redraw alone.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QTabWidget>

#include "support/bench_prompts.h"
#include "ui/charts/avo_charts.h"
#include "ui/main/main_window.h"
#include "ui/session/project_actions.h"
#include "ui/session/session.h"
#include "ui/synthetic/synthetic_page.h"

namespace {

// The example project open, the Synthetic page in front.
bool prepare(brimel::ui::Session& session) {
    brimel::ui::MainWindow& window = *session.mainWindow();
    session.show();
    if (!window.projects()->openProject(QStringLiteral(BRIMEL_EXAMPLES "/synthetic-well.brimel"))) return false;
    window.resultCharts()->pageControl()->setCurrentIndex(brimel::ui::SyntheticPage::kPageIndex);
    QApplication::processEvents();
    return window.syntheticPage()->computeCount() == 1;
}

void BM_PickDropWithSyntheticPageShown(benchmark::State& state) {
    brimel::ui::Session session(std::make_unique<brimel::bench::BenchPrompts>());
    if (!prepare(session)) return state.SkipWithError("the example project did not open with the page shown");
    brimel::ui::MainWindow& window = *session.mainWindow();
    const brimel::Picks start = window.workspace().CurrentPicks;
    const brimel::Picks picks[2] = {start, {start.UpperTop - 2, start.Marker + 1, start.LowerBase + 3}};
    int turn = 0;
    for (auto _ : state) {
        window.updatePicks(picks[turn ^= 1]); // a new drop every time
        QApplication::processEvents();        // paints the window
    }
    state.counters["page_computes"] = window.syntheticPage()->computeCount();
}
BENCHMARK(BM_PickDropWithSyntheticPageShown)->Unit(benchmark::kMillisecond);

void BM_SyntheticPageRedrawAfterPickChange(benchmark::State& state) {
    brimel::ui::Session session(std::make_unique<brimel::bench::BenchPrompts>());
    if (!prepare(session)) return state.SkipWithError("the example project did not open with the page shown");
    brimel::ui::SyntheticPage& page = *session.mainWindow()->syntheticPage();
    for (auto _ : state) {
        page.workspaceChanged(brimel::WorkspaceChange{brimel::ChangePicks, nullptr, {}, {}});
        QApplication::processEvents();
    }
}
BENCHMARK(BM_SyntheticPageRedrawAfterPickChange)->Unit(benchmark::kMillisecond);

} // namespace
