// The Fluid substitution window's saturation sweep redrawn after a pick
// change: the sweep of both mixing laws computed from the workspace and
// drawn on its two charts.
#include <benchmark/benchmark.h>
#include <qcustomplot.h>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "support/bench_prompts.h"
#include "ui/fluid/fluid_substitution_window.h"
#include "ui/fluid/saturation_sweep_chart.h"
#include "ui/main/main_window.h"
#include "ui/main/tool_button_row.h"
#include "ui/session/project_actions.h"
#include "ui/session/session.h"

namespace {

// The example project open and the window showing the gas sand's sweep, gas
// (Sw 0.3) in situ and brine the target.
brimel::ui::FluidSubstitutionWindow* prepare(brimel::ui::Session& session) {
    brimel::ui::MainWindow& window = *session.mainWindow();
    session.show();
    if (!window.projects()->openProject(QStringLiteral(BRIMEL_EXAMPLES "/synthetic-well.brimel"))) return nullptr;
    window.toolButtons()->fluidButton()->click();
    brimel::ui::FluidSubstitutionWindow* fluid = window.fluidWindow();
    fluid->field(QStringLiteral("InSituSw"))->setText(QStringLiteral("0.3"));
    fluid->choice(QStringLiteral("InSituHydrocarbon"))->setCurrentIndex(0);
    fluid->choice(QStringLiteral("TargetFluid"))->setCurrentIndex(0);
    QApplication::processEvents();
    const QCustomPlot* layer = fluid->sweepChart()->layerPlot();
    return layer->graphCount() > 0 && !layer->graph(0)->data()->isEmpty() ? fluid : nullptr;
}

void BM_SweepChartRedrawAfterPickChange(benchmark::State& state) {
    brimel::ui::Session session(std::make_unique<brimel::bench::BenchPrompts>());
    brimel::ui::FluidSubstitutionWindow* fluid = prepare(session);
    if (!fluid) return state.SkipWithError("the example's gas sand gave no sweep");
    for (auto _ : state) {
        fluid->workspaceChanged(brimel::WorkspaceChange{brimel::ChangePicks, nullptr, {}, {}});
        QApplication::processEvents(); // paints the charts
    }
}
BENCHMARK(BM_SweepChartRedrawAfterPickChange)->Unit(benchmark::kMillisecond);

} // namespace
