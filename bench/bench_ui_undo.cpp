// Undo at the size of a serious uncertainty study: taking back a run of
// 10,000 realizations, and taking back Delete All over them, each through
// the real main window with the charts redrawn.
#include <benchmark/benchmark.h>

#include <qcustomplot.h>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QWindow>
#include <cstdlib>
#include <memory>

#include "core/workspace.h"
#include "ui/common/prompts.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/probabilistic_model_dialog.h"
#include "ui/main/interface_list_panel.h"
#include "ui/main/main_window.h"
#include "ui/session.h"

using namespace brimel;
using namespace brimel::ui;

namespace {

constexpr int kRealizations = 10000;

// Only the run's closing message is expected.
class QuietPrompts : public Prompts {
public:
    std::optional<OpenedFile> openFile(QWidget*, const QString&, const QStringList&) override { std::abort(); }
    std::optional<QString> saveFile(QWidget*, const QString&, const QStringList&) override { std::abort(); }
    std::optional<QString> text(QWidget*, const QString&, const QString&, const QString&) override { std::abort(); }
    std::optional<QColor> color(QWidget*, const QColor&) override { std::abort(); }
    void message(QWidget*, const QString&) override {}
    bool errorContinue(QWidget*, const QString& text) override {
        qFatal("unexpected error: %s", qPrintable(text));
        return false;
    }
    bool confirmQuit(QWidget*, const QString&) override { std::abort(); }
    SaveChoice askSaveChanges(QWidget*, const QString&) override { std::abort(); }
    bool confirm(QWidget*, const QString&) override { std::abort(); }
};

// A session whose probabilistic dialog runs 10,000 realizations of a fixed
// layer model with a fixed seed.
class UndoStudy {
public:
    UndoStudy() : session_(std::make_unique<QuietPrompts>()) {
        MainWindow& main = *session_.mainWindow();
        dialog_ = qobject_cast<ProbabilisticModelDialog*>(session_.window(QStringLiteral("Form5")));
        session_.show();
        while (!main.windowHandle() || !main.windowHandle()->isExposed()) QApplication::processEvents();
        // Per layer: Vp mean and deviation, Vs, density.
        const char* values[12] = {"2438", "100", "1006", "50", "2.25", "0.05",
                                  "2600", "100", "1200", "50", "2.1",  "0.05"};
        for (int i = 0; i < 12; ++i) edit(i + 1)->setText(QString::fromLatin1(values[i]));
        // Correlation cells (column, row): Vp-Vs, Vp-density, Vs-density.
        for (const char* name : {"StringGrid1", "StringGrid2"}) {
            auto* grid = dialog_->findChild<QTableWidget*>(QString::fromLatin1(name));
            const int cells[3][2] = {{1, 2}, {1, 3}, {2, 3}};
            for (const auto& cell : cells) grid->setItem(cell[1], cell[0], new QTableWidgetItem(QStringLiteral("0.5")));
        }
        edit(13)->setText(QString::number(kRealizations));
        dialog_->setSeedSource([] { return 5489u; });
    }

    MainWindow& main() const { return *session_.mainWindow(); }
    QListWidget* list() const { return main().interfaceListPanel()->interfaceList(); }
    void run() const { dialog_->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click(); }
    void deleteAll() const { main().interfaceListPanel()->deleteAllButton()->click(); }
    int count() { return session_.workspace().Interfaces.InterfaceCount(); }

private:
    QLineEdit* edit(int number) const { return dialog_->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(number)); }

    mutable Session session_;
    ProbabilisticModelDialog* dialog_ = nullptr;
};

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
BENCHMARK(BM_UndoRun10000)->Unit(benchmark::kMillisecond)->Iterations(3);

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
        study.deleteAll();
        state.ResumeTiming();
        if (!back) {
            state.SkipWithError("undo did not bring every realization back");
            break;
        }
    }
}
BENCHMARK(BM_UndoDeleteAll10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
