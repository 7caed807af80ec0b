// The work of a serious uncertainty study through the real main window, with
// the charts redrawn: taking back a run of 10,000 realizations, taking back
// Delete All over them, and opening a project of 50,000 realizations.
#include <benchmark/benchmark.h>

#include <qcustomplot.h>
#include <unistd.h>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/project/project_file.h"
#include "core/workspace/workspace.h"
#include "support/bench_prompts.h"
#include "ui/common/prompts.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_panel.h"
#include "ui/interfaces/interface_list_view.h"
#include "ui/interfaces/probabilistic_model_dialog.h"
#include "ui/main/main_window.h"
#include "ui/session/project_actions.h"
#include "ui/session/session.h"

using namespace brimel;
using namespace brimel::ui;

namespace {

// The run's size, written into the dialog's Edit13 and checked against both the store's count and
// the list's row count after each run.
constexpr int kRealizations = 10000;

// A session whose probabilistic dialog runs 10,000 realizations of a fixed
// layer model with a fixed seed.
class UndoStudy {
public:
    // The dialog is looked up before the window is shown, and the loop below waits until the main
    // window is exposed so that later clicks and paints reach a visible window; every field is
    // filled once here, so each run() starts from the same inputs and seed.
    UndoStudy() : session_(std::make_unique<brimel::bench::BenchPrompts>()) {
        MainWindow& main = *session_.mainWindow();
        dialog_ = qobject_cast<ProbabilisticModelDialog*>(session_.window(QStringLiteral("Form5")));
        session_.show();
        while (!main.windowHandle() || !main.windowHandle()->isExposed()) QApplication::processEvents();
        // Per layer: Vp mean and deviation, Vs, density.
        const char* values[12] = {"2438", "100", "1006", "50", "2.25", "0.05",
                                  "2600", "100", "1200", "50", "2.1",  "0.05"};
        // Edit1 to Edit12 take the values in order: Edit1 gets 2438, the upper layer's Vp mean,
        // and Edit7 gets 2600, the lower layer's.
        for (int i = 0; i < 12; ++i) edit(i + 1)->setText(QString::fromLatin1(values[i]));
        // Correlation cells (column, row): Vp-Vs, Vp-density, Vs-density.
        for (const char* name : {"StringGrid1", "StringGrid2"}) {
            auto* grid = dialog_->findChild<QTableWidget*>(QString::fromLatin1(name));
            // setItem takes row then column, so the pair {1, 2} puts 0.5 at row 2, column 1; both
            // grids get the same three cells.
            const int cells[3][2] = {{1, 2}, {1, 3}, {2, 3}};
            for (const auto& cell : cells) grid->setItem(cell[1], cell[0], new QTableWidgetItem(QStringLiteral("0.5")));
        }
        edit(13)->setText(QString::number(kRealizations));
        // The run takes its depths from the Interface Properties window.
        QWidget* properties = session_.window(QStringLiteral("Form2"));
        // LabeledEdit1 to LabeledEdit3 receive 1040, 1050 and 1060 in that order.
        const char* depths[3] = {"1040", "1050", "1060"};
        for (int i = 0; i < 3; ++i)
            properties->findChild<QLineEdit*>(QStringLiteral("LabeledEdit%1").arg(i + 1))->setText(depths[i]);
        dialog_->setSeedSource([] { return 5489u; });
    }

    MainWindow& main() const { return *session_.mainWindow(); }
    InterfaceListView* list() const { return main().interfaceListPanel()->interfaceList(); }
    void run() const { dialog_->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click(); }
    void deleteAll() const { main().interfaceListPanel()->deleteAllButton()->click(); }
    // Reads the workspace's store, while list() counts the view's rows; the benchmarks check both
    // so that a store and list out of step fail the run.
    int count() { return session_.workspace().Interfaces.InterfaceCount(); }

private:
    QLineEdit* edit(int number) const { return dialog_->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number)); }

    // Held by value, so the session and its window are destroyed with the study.
    mutable Session session_;
    ProbabilisticModelDialog* dialog_ = nullptr;
};

// Only undo and the paint after it are timed; the run and the count checks sit between PauseTiming
// and ResumeTiming. A run that adds fewer than 10,000, or an undo that leaves anything in the
// store or the list, ends the benchmark with an error.
void BM_UndoRun10000(benchmark::State& state) {
    UndoStudy study;
    for (auto _ : state) {
        state.PauseTiming();
        study.run();
        if (study.count() != kRealizations) {
            state.SkipWithError("the run did not add every realization");
            break;
        }
        state.ResumeTiming();
        // processEvents inside the timed part makes the cost include redrawing the list and charts
        // after the realizations disappear.
        study.main().undo();
        QApplication::processEvents();
        state.PauseTiming();
        const bool undone = study.count() == 0 && study.list()->count() == 0;
        state.ResumeTiming();
        if (!undone) {
            state.SkipWithError("undo left realizations");
            break;
        }
    }
}
// A fixed three iterations, since each one also runs 10,000 realizations untimed.
BENCHMARK(BM_UndoRun10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Each iteration runs and deletes untimed, then times the undo that brings the 10,000 back.
void BM_UndoDeleteAll10000(benchmark::State& state) {
    UndoStudy study;
    for (auto _ : state) {
        state.PauseTiming();
        study.run();
        study.deleteAll();
        state.ResumeTiming();
        study.main().undo();
        QApplication::processEvents();
        state.PauseTiming();
        const bool back = study.count() == kRealizations && study.list()->count() == kRealizations;
        // Empties the store again untimed, so the next iteration's run starts from zero and its
        // count check sees exactly 10,000.
        study.deleteAll();
        state.ResumeTiming();
        if (!back) {
            state.SkipWithError("undo did not bring every realization back");
            break;
        }
    }
}
BENCHMARK(BM_UndoDeleteAll10000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The example project with its run replaced by one of 50,000 realizations
// of the gas sand, written to a temporary file.
std::string FullProject() {
    // Clears the example's interfaces, draws the store's capacity of realizations from the current
    // pick's simulation input with seed 5489, and commits them before saving.
    Workspace ws = LoadProject(std::string(BRIMEL_EXAMPLES) + "/synthetic-well.brimel");
    ws.DeleteAllInterfaces();
    SimulationRun run(ws.Interfaces, ws.CurrentPickSimulationInput(InterfaceStore::kCapacity), 5489);
    run.drawNext(InterfaceStore::kCapacity);
    ws.CommitRun(run, 0x808080);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("brimel-bench-" + std::to_string(::getpid()) + ".brimel")).string();
    SaveProject(ws, path);
    return path;
}

// Opening the project in a fresh window, every chart drawn.
void BM_OpenProject50000InWindow(benchmark::State& state) {
    // Written once before the loop; the remove after the loop runs even when a failed check breaks
    // out early.
    const std::string path = FullProject();
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh session each iteration, built and exposed untimed, so the timed part is only the
        // open and its paint.
        auto session = std::make_unique<Session>(std::make_unique<brimel::bench::BenchPrompts>());
        MainWindow& main = *session->mainWindow();
        session->show();
        while (!main.windowHandle() || !main.windowHandle()->isExposed()) QApplication::processEvents();
        state.ResumeTiming();
        const bool opened = main.projects()->openProject(QString::fromStdString(path));
        QApplication::processEvents(); // the charts paint
        state.PauseTiming();
        const bool whole = opened && main.interfaceListPanel()->interfaceList()->count() == InterfaceStore::kCapacity;
        // Destroyed untimed, so tearing down 50,000 listed interfaces does not count toward the
        // open.
        session.reset();
        state.ResumeTiming();
        if (!whole) {
            state.SkipWithError("the project did not open whole");
            break;
        }
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenProject50000InWindow)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
