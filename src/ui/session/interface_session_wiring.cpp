/*
 * Builds the interface controller from the main window's widgets: the first three depth tracks,
 * the Rpp and gradient result charts, and the interface panel's list and buttons. The controller
 * gets a callback that rescales the Rpp chart and refreshes its legend, and the result charts read
 * their legend run lines back from the controller. The caller owns the returned controller.
 */
#include "ui/session/interface_session_wiring.h"

#include <QPointer>

#include "ui/charts/avo_charts.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_panel.h"
#include "ui/interfaces/interface_list_view.h"
#include "ui/main/main_window.h"
#include "ui/tracks/depth_tracks_view.h"

namespace brimel::ui {

std::unique_ptr<InterfaceController> createInterfaceController(MainWindow& main) {
    InterfaceListPanel* panel = main.interfaceListPanel();
    AvoCharts* results = main.resultCharts();
    DepthTracksView* tracks = main.depthTracks();
    const SeriesCharts charts{{tracks->track(0), tracks->track(1), tracks->track(2)},
                              results->rppChart(),
                              results->gradientChart(),
                              [results] {
                                  results->rescaleRppChart();
                                  results->refreshLegend();
                              }};
    const InterfaceControls widgets{panel->interfaceList(),      panel->addButton(), panel->deleteSelectedButton(),
                                    panel->deleteAllButton(),    panel->pdfButton(), panel->percentileButton(),
                                    panel->probabilisticButton()};
    auto controller = std::make_unique<InterfaceController>(main.document(), main.prompts(), charts, widgets, &main);
    controller->setProgressStrip(main.progressStrip());
    // Through a QPointer, the legend gets no run lines once the controller is destroyed instead of
    // calling into freed memory.
    results->setLegendRuns([interfaces = QPointer<InterfaceController>(controller.get())] {
        // the charts outlive the list at the end
        return interfaces ? interfaces->legendRuns() : std::vector<LegendRunLine>{};
    });
    return controller;
}

} // namespace brimel::ui
