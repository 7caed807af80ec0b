/*
 * Creates the 2D PDF windows and connects the main window's picture and table buttons. The
 * generation dialog reads interface names, the two result charts' visible ranges and the run
 * sources through callbacks; the viewer follows the document, takes colours from live interface
 * records and is shown on every pdfCreated; the Select window is handed to the viewer. The
 * callbacks capture the document, workspace or charts by reference, so those must outlive the
 * windows that call them.
 */
#include "ui/session/pdf_session_wiring.h"

#include <QToolButton>

#include "ui/charts/avo_charts.h"
#include "ui/common/name_lists.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/export/interface_table_export.h"
#include "ui/images/window_image.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_panel.h"
#include "ui/main/main_window.h"
#include "ui/main/tool_button_row.h"
#include "ui/pdf/pdf_generation_dialog.h"
#include "ui/pdf/pdf_viewer.h"
#include "ui/pdf/reference_select_dialog.h"

namespace brimel::ui {

namespace {

// The names of the interface list, in its order: the live records'.
std::function<QStringList()> interfaceNamesOf(MainWindow& main) {
    const Document& document = main.document();
    // Each call asks the document for its workspace anew and lists the live records' names in
    // LiveRecords order.
    return [&document] {
        const Workspace& workspace = document.workspace();
        QStringList names;
        for (int k : workspace.LiveRecords()) names << QString::fromStdString(workspace.Interfaces.record(k).Name);
        return names;
    };
}

} // namespace

PdfGenerationDialog* createPdfGenerationDialog(MainWindow& main) {
    AvoCharts* charts = main.resultCharts();
    const Document& document = main.document();
    // Each range is read when the dialog asks for it, so it reflects the user's latest zoom or
    // pan.
    PdfSources sources{interfaceNamesOf(main), [charts] { return visibleRange(*charts->rppChart()); },
                       [charts] { return visibleRange(*charts->gradientChart()); },
                       [&document] { return runSourceNames(document.workspace()); }};
    auto* dialog = new PdfGenerationDialog(main.document(), main.prompts(), std::move(sources), &main);
    // The panel's PDF button opens the dialog through openForSelection.
    QObject::connect(main.interfaceListPanel()->pdfButton(), &QToolButton::clicked, dialog,
                     &PdfGenerationDialog::openForSelection);
    return dialog;
}

PdfViewer* createPdfViewer(MainWindow& main, PdfGenerationDialog& dialog) {
    auto* viewer = new PdfViewer(main.workspace(), main.prompts(), interfaceNamesOf(main), &main);
    viewer->followDocument(main.document());
    const Workspace& workspace = main.workspace();
    viewer->useInterfaceColours([&workspace](int k) {
        const InterfaceStore& store = workspace.Interfaces;
        // Records that are no longer live give an invalid colour, which drawReferenceInterfaces
        // replaces by black.
        return store.isLive(k) ? QColor(QRgb(store.state(k).colour)) : QColor();
    });
    // Every pdfCreated shows the viewer, which redraws only if the workspace's grid is not the one
    // drawn.
    QObject::connect(&dialog, &PdfGenerationDialog::pdfCreated, viewer, &PdfViewer::showPdf);
    return viewer;
}

ReferenceSelectDialog* createReferenceSelectDialog(MainWindow& main, PdfViewer& viewer) {
    auto* select = new ReferenceSelectDialog(&main);
    viewer.useReferenceSelect(select);
    return select;
}

QRect mainWindowImageArea(MainWindow& main) {
    const AvoCharts* charts = main.resultCharts();
    // ResultPage 1 picks the gradient chart; any other value picks the Rpp chart.
    const QWidget* chart = main.workspace().Charts.ResultPage == 1 ? charts->gradientChart() : charts->rppChart();
    // The chart's top-left corner is mapped into the main window's coordinates, so the rectangle
    // covers that chart alone.
    return QRect(chart->mapTo(&main, QPoint(0, 0)), chart->size());
}

void connectMainWindowOutputs(MainWindow& main) {
    ToolButtonRow* buttons = main.toolButtons();
    MainWindow* window = &main;
    QObject::connect(buttons->saveImageButton(), &QToolButton::clicked, window,
                     [window] { saveWindowImage(*window, mainWindowImageArea(*window), window->prompts()); });
    QObject::connect(buttons->copyImageButton(), &QToolButton::clicked, window,
                     [window] { copyWindowImage(*window, mainWindowImageArea(*window)); });
    QObject::connect(buttons->exportButton(), &QToolButton::clicked, window, [window] {
        const Workspace& workspace = window->workspace();
        // Only the live records are exported, with the table-export settings as they are at the
        // time of the click.
        exportInterfaceTable(window, window->prompts(), workspace.Interfaces, workspace.LiveRecords(),
                             workspace.TableExport);
    });
}

} // namespace brimel::ui
