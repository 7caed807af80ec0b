// The 2D PDF windows under load: creating an Rpp-against-angle PDF from
// 50,000 stored realizations and showing the viewer, and redrawing the
// viewer at its default size. Runs offscreen.
#include <benchmark/benchmark.h>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <cstdlib>
#include <memory>
#include <random>

#include "core/workspace/document.h"
#include "core/workspace/workspace.h"
#include "support/bench_prompts.h"
#include "support/workspace_setup.h"
#include "ui/common/prompts.h"
#include "ui/pdf/pdf_color_scale.h"
#include "ui/pdf/pdf_generation_dialog.h"
#include "ui/pdf/pdf_map_chart.h"
#include "ui/pdf/pdf_viewer.h"

using namespace brimel;
using namespace brimel::ui;

namespace {

constexpr int kRealizations = 50000;

// Realizations scattered around a shale over a gas sand, as a simulation makes them.
void storeRealizations(Workspace& workspace, int count) {
    std::mt19937 generator(20261214);
    std::normal_distribution<double> spread(0.0, 1.0);
    for (int k = 0; k < count; ++k) {
        ReflAttr record;
        record.Name = "Prob_" + std::to_string(k);
        record.setMeans({2438 + 60 * spread(generator), 1006 + 40 * spread(generator), 2.25 + 0.03 * spread(generator),
                         2200 + 60 * spread(generator), 1400 + 40 * spread(generator),
                         2.05 + 0.03 * spread(generator)});
        workspace.Interfaces.append(record);
    }
}

struct PdfWindows {
    Document document;
    const Workspace& workspace = document.workspace();
    brimel::bench::BenchPrompts prompts;
    QStringList names;
    std::unique_ptr<PdfGenerationDialog> dialog;
    std::unique_ptr<PdfViewer> viewer;

    PdfWindows() {
        prompts.messagesAreFaults = true; // a refusal would mean no PDF was made
        brimel::ui::test::SetUpWorkspace(document, [](Workspace& ws) { storeRealizations(ws, kRealizations); });
        for (int k = 0; k < kRealizations; ++k) names << QStringLiteral("Prob_%1").arg(k);
        PdfSources sources{[this] { return names; },
                           [] {
                               return ChartRange{0, 45, -0.3, 0.1};
                           },
                           [] {
                               return ChartRange{-1, 1, -1, 1};
                           },
                           {}};
        dialog = std::make_unique<PdfGenerationDialog>(document, prompts, sources);
        viewer = std::make_unique<PdfViewer>(workspace, prompts, [this] { return names; });
        viewer->followDocument(document);
        QObject::connect(dialog.get(), &PdfGenerationDialog::pdfCreated, viewer.get(), &PdfViewer::showPdf);
    }

    // Opens the dialog and moves every realization into the selection.
    void selectAll() {
        dialog->openForSelection();
        dialog->findChild<QToolButton*>("SpeedButton3")->click();
        dialog->findChild<QToolButton*>("SpeedButton1")->click();
    }
};

PdfWindows& windows() {
    static PdfWindows shared;
    return shared;
}

void BM_SelectFiftyThousandRealizations(benchmark::State& state) {
    PdfWindows& w = windows();
    for (auto _ : state) {
        w.selectAll();
        benchmark::DoNotOptimize(w.dialog->findChild<QListWidget*>("ListBox2")->count());
        state.PauseTiming();
        w.dialog->findChild<QListWidget*>("ListBox2")->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SelectFiftyThousandRealizations)->Unit(benchmark::kMillisecond);

void BM_CreateRppPdfAndShowViewer(benchmark::State& state) {
    PdfWindows& w = windows();
    w.selectAll();
    auto* create = w.dialog->findChild<QPushButton*>("BitBtn1");
    for (auto _ : state) {
        create->click(); // Calc2DPDF, then the viewer redraws and shows
        w.viewer->repaint();
        benchmark::DoNotOptimize(w.workspace.Pdf->PdfGrid.data());
    }
    if (w.workspace.Pdf->PdfXBins != 46 || !w.viewer->isVisible()) state.SkipWithError("no 2D PDF was shown");
}
BENCHMARK(BM_CreateRppPdfAndShowViewer)->Unit(benchmark::kMillisecond);

// A full redraw of both charts at the default size: the map's cells are
// read again from the grid (so its image is rebuilt), then everything is
// drawn and painted.
void BM_RepaintViewer(benchmark::State& state) {
    PdfWindows& w = windows();
    if (w.workspace.Pdf->empty()) {
        w.selectAll();
        w.dialog->findChild<QPushButton*>("BitBtn1")->click();
    }
    w.viewer->resize(539, 387);
    for (auto _ : state) {
        w.viewer->mapChart()->showGrid(*w.workspace.Pdf);
        w.viewer->mapChart()->replot(QCustomPlot::rpImmediateRefresh);
        w.viewer->colorScale()->replot(QCustomPlot::rpImmediateRefresh);
        w.viewer->repaint();
    }
}
BENCHMARK(BM_RepaintViewer)->Unit(benchmark::kMillisecond);

// The same redraw rendered into a picture, as "Save as image" does.
void BM_GrabViewer(benchmark::State& state) {
    PdfWindows& w = windows();
    for (auto _ : state) benchmark::DoNotOptimize(w.viewer->grab(w.viewer->imageArea()));
}
BENCHMARK(BM_GrabViewer)->Unit(benchmark::kMillisecond);

} // namespace
