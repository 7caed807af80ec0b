/*
 * Reads the axis ranges a chart shows right now, after any zoom or pan, into a ChartRange.
 */
#include "ui/pdf/pdf_sources.h"

#include <qcustomplot.h>

namespace brimel::ui {

ChartRange visibleRange(const QCustomPlot& chart) {
    const QCPRange x = chart.xAxis->range(), y = chart.yAxis->range();
    return {x.lower, x.upper, y.lower, y.upper};
}

} // namespace brimel::ui
