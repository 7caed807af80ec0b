#pragma once
// What the 2D PDF windows read from the main window, as callbacks, so that
// they depend on no class of it.
#include <QStringList>
#include <functional>

class QCustomPlot;

namespace brimel::ui {

// The range a chart currently shows on its axes (after any zoom or pan).
struct ChartRange {
    double xMin = 0, xMax = 1, yMin = 0, yMax = 1;
};

struct PdfSources {
    // The names of the main interface list, in display order.
    std::function<QStringList()> interfaceNames;
    // The visible ranges of the Rpp chart (Chart4) and the intercept-gradient chart (Chart5).
    std::function<ChartRange()> rppChartRange;
    std::function<ChartRange()> interceptGradientChartRange;
    // The interfaces runs were made from, which "Select All" leaves out as the
    // P10P50P90 window's does; none when not given.
    std::function<QStringList()> runSources;
};

// Helpers for the main window's side of the wiring.
ChartRange visibleRange(const QCustomPlot& chart);

} // namespace brimel::ui
