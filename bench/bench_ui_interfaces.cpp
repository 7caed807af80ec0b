// The interface windows at the size of a serious uncertainty study, driven
// offscreen through the real main window: a run of 10,000 realizations drawn,
// Delete All of them, and showing or hiding one interface, also among the
// store's full 50,000.
#include <benchmark/benchmark.h>

#include <qcustomplot.h>
#include <QApplication>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QWindow>
#include <deque>
#include <memory>

#include "core/workspace/workspace.h"
#include "support/bench_prompts.h"
#include "support/workspace_setup.h"
#include "ui/charts/avo_charts.h"
#include "ui/common/prompts.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_panel.h"
#include "ui/interfaces/interface_list_view.h"
#include "ui/interfaces/interface_properties_dialog.h"
#include "ui/interfaces/percentile_dialog.h"
#include "ui/interfaces/probabilistic_model_dialog.h"
#include "ui/main/main_window.h"
#include "ui/session/session.h"

using namespace brimel;
using namespace brimel::ui;

namespace {

constexpr int kRealizations = 10000;
constexpr int kStoreFull = 50000;

// A session with one picked interface, its Interface Properties filled and
// the probabilistic dialog set to `realizations` with a fixed seed.
class Study {
public:
    explicit Study(int realizations = kRealizations) {
        auto prompts = std::make_unique<brimel::bench::BenchPrompts>();
        prompts_ = prompts.get();
        session_ = std::make_unique<Session>(std::move(prompts));
        MainWindow& main = *session_->mainWindow();
        controller_ = session_->interfaces();
        properties_ = qobject_cast<InterfacePropertiesDialog*>(session_->window(QStringLiteral("Form2")));
        probabilistic_ = qobject_cast<ProbabilisticModelDialog*>(session_->window(QStringLiteral("Form5")));
        if (!properties_ || !probabilistic_) {
            properties_ = new InterfacePropertiesDialog(*controller_, &main);
            probabilistic_ = new ProbabilisticModelDialog(*controller_, &main);
            controller_->attachDialogs(properties_, probabilistic_, nullptr);
        }
        session_->show();
        while (!main.windowHandle() || !main.windowHandle()->isExposed()) QApplication::processEvents();

        brimel::ui::test::SetUpWorkspace(
            session_->document(), [](Workspace& ws) { // a pick's statistics, as the core holds them
                LayerStats& s = ws.CurrentLayerStats;
                s = {2438, 1006, 2.25, 2600, 1200, 2.1, 100, 50, 0.05, 100, 50, 0.05, 0.8, 0.7, 0.7, 0.8, 0.7, 0.7};
                ws.CurrentPicks = {1040, 1050, 1060};
                PickModel model; // as if a pick update had computed these statistics: Add stores only complete ones
                model.stats = s;
                model.statsComputed = 18;
                ws.CurrentModel = model;
            });
        prompts_->texts = {QStringLiteral("Picked"), QStringLiteral("1")};
        main.interfaceListPanel()->addButton()->click();
        emit list()->doubleClicked(list()->indexOfRow(0));
        properties_->findChild<QPushButton*>(QStringLiteral("BitBtn3"))->click();
        probabilistic_->findChild<QLineEdit*>(QStringLiteral("Edit13"))->setText(QString::number(realizations));
        probabilistic_->setSeedSource([] { return 5489u; });
        deleteAll(); // the dialogs keep their texts; the runs start from an empty list
        QApplication::processEvents();
    }

    InterfaceListView* list() const { return session_->mainWindow()->interfaceListPanel()->interfaceList(); }
    QCustomPlot* rppChart() const { return session_->mainWindow()->resultCharts()->rppChart(); }
    // Adds a picked interface (after the realizations) and returns its row.
    QPersistentModelIndex addPicked(const QString& name) {
        prompts_->texts = {name, QStringLiteral("1")};
        session_->mainWindow()->interfaceListPanel()->addButton()->click();
        return row(list()->count() - 1);
    }
    QPersistentModelIndex row(int row) const { return list()->indexOfRow(row); }
    QCustomPlot* gradientChart() const { return session_->mainWindow()->resultCharts()->gradientChart(); }
    void showGradientTab() const { session_->mainWindow()->resultCharts()->pageControl()->setCurrentIndex(1); }
    void run() const { probabilistic_->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click(); }
    void deleteAll() const { session_->mainWindow()->interfaceListPanel()->deleteAllButton()->click(); }
    int count() const { return session_->workspace().Interfaces.InterfaceCount(); }

private:
    brimel::bench::BenchPrompts* prompts_ = nullptr;
    std::unique_ptr<Session> session_;
    InterfaceController* controller_ = nullptr;
    InterfacePropertiesDialog* properties_ = nullptr;
    ProbabilisticModelDialog* probabilistic_ = nullptr;
};

// A click on the item's check box.
// A click on the row's check box, as the view passes it to the model.
void toggle(const QPersistentModelIndex& item) {
    const bool checked = item.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    const_cast<QAbstractItemModel*>(item.model())
        ->setData(item, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

// One click per iteration, each one painted before the next.
void clickEachIterationPainted(benchmark::State& state, const QPersistentModelIndex& item) {
    QApplication::processEvents();
    for (auto _ : state) {
        toggle(item);
        QApplication::processEvents();
    }
}

// Start Calculation to the end: 10,000 realizations simulated, their 20,000
// series created and listed, the visible Rpp chart replotted.
void BM_Run10000Drawn(benchmark::State& state) {
    Study study;
    for (auto _ : state) {
        study.run();
        state.PauseTiming();
        const bool complete = study.count() == kRealizations && study.list()->count() == kRealizations;
        study.deleteAll();
        if (!complete) {
            state.SkipWithError("the run did not add and list every realization");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Run10000Drawn)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same, with the intercept/gradient chart (on the hidden tab) drawn too.
void BM_Run10000BothChartsDrawn(benchmark::State& state) {
    Study study;
    for (auto _ : state) {
        study.run();
        study.gradientChart()->replot();
        state.PauseTiming();
        study.deleteAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Run10000BothChartsDrawn)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DeleteAll10000(benchmark::State& state) {
    Study study;
    for (auto _ : state) {
        state.PauseTiming();
        study.run();
        state.ResumeTiming();
        study.deleteAll();
        state.PauseTiming();
        if (study.list()->count() != 0) {
            state.SkipWithError("Delete All left items");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteAll10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// One check-box click among 10,001 interfaces, with the Rpp chart replotted.
void BM_ShowHideOneOf10000(benchmark::State& state) {
    Study study;
    study.run();
    const QPersistentModelIndex item = study.row(kRealizations / 2);
    for (auto _ : state) {
        toggle(item);
    }
}
BENCHMARK(BM_ShowHideOneOf10000)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same with the intercept/gradient chart drawn as well.
void BM_ShowHideOneOf10000BothCharts(benchmark::State& state) {
    Study study;
    study.run();
    const QPersistentModelIndex item = study.row(kRealizations / 2);
    for (auto _ : state) {
        toggle(item);
        study.gradientChart()->replot();
    }
}
BENCHMARK(BM_ShowHideOneOf10000BothCharts)->Unit(benchmark::kMillisecond)->Iterations(20);

// The figures below include painting the window (processEvents), which a
// layer-wise redraw leaves to the next paint event.

// One check-box click on a picked interface among 10,000 realizations: only
// the picked interfaces' layer is redrawn.
void BM_ShowHidePickedAmong10000Painted(benchmark::State& state) {
    Study study;
    study.run();
    const QPersistentModelIndex item = study.addPicked(QStringLiteral("Picked"));
    clickEachIterationPainted(state, item);
}
BENCHMARK(BM_ShowHidePickedAmong10000Painted)->Unit(benchmark::kMillisecond)->Iterations(20);

// One check-box click on a realization: the layer of its block of records is redrawn.
void BM_ShowHideOneOf10000Painted(benchmark::State& state) {
    Study study;
    study.run();
    const QPersistentModelIndex item = study.row(kRealizations / 2);
    clickEachIterationPainted(state, item);
}
BENCHMARK(BM_ShowHideOneOf10000Painted)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same with the intercept/gradient tab in front: its points' layer is
// redrawn, the hidden Rpp chart waits until its tab is shown.
void BM_ShowHideOneOf10000OnGradientTabPainted(benchmark::State& state) {
    Study study;
    study.run();
    study.showGradientTab();
    const QPersistentModelIndex item = study.row(kRealizations / 2);
    clickEachIterationPainted(state, item);
}
BENCHMARK(BM_ShowHideOneOf10000OnGradientTabPainted)->Unit(benchmark::kMillisecond)->Iterations(20);

// One realization among the store's full 50,000: every cached layer of the
// realizations is composed into the picture at each paint.
void BM_ShowHideOneOf50000Painted(benchmark::State& state) {
    Study study(kStoreFull);
    study.run();
    if (study.count() != kStoreFull) return state.SkipWithError("the run did not fill the store");
    const QPersistentModelIndex item = study.row(study.list()->count() / 2);
    clickEachIterationPainted(state, item);
}
BENCHMARK(BM_ShowHideOneOf50000Painted)->Unit(benchmark::kMillisecond)->Iterations(20);

// For comparison: the Rpp chart replotted whole with 10,000 realizations,
// which every show/hide did before the layers were cached.
void BM_RppWholeReplotWith10000Painted(benchmark::State& state) {
    Study study;
    study.run();
    QApplication::processEvents();
    for (auto _ : state) {
        study.rppChart()->replot();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RppWholeReplotWith10000Painted)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same with 50,000: what a resize or a change of axis ranges costs.
void BM_RppWholeReplotWith50000Painted(benchmark::State& state) {
    Study study(kStoreFull);
    study.run();
    if (study.count() != kStoreFull) return state.SkipWithError("the run did not fill the store");
    QApplication::processEvents();
    for (auto _ : state) {
        study.rppChart()->replot();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_RppWholeReplotWith50000Painted)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
