/*
 * Turns what every named QCustomPlot inside a window draws into sorted lines of text. DrawnState
 * walks the window's plot children and skips plots with no object name. For each plottable it
 * keeps, LineOf builds one line: the plot name, the plottable name, shown or hidden, and the pen
 * colour and width. The line ends with the data points (graphs and curves, through PointsOf) or
 * else the class name. Sorting makes the result independent of child and plottable order, so two
 * snapshots compare line by line.
 */
#include "support/drawn_state.h"

#include <qcustomplot.h>

#include <algorithm>

namespace brimel::ui::test {

namespace {

// Each point is printed as "key:value" with 12 significant digits, and points are joined by spaces
// in the container's order; key 1040 and value 2438.5 give "1040:2438.5". A graph with no data
// gives an empty string.
QString PointsOf(const QCPGraph& graph) {
    QStringList points;
    for (auto it = graph.data()->constBegin(); it != graph.data()->constEnd(); ++it)
        points.append(QString::number(it->key, 'g', 12) + ":" + QString::number(it->value, 'g', 12));
    return points.join(QLatin1Char(' '));
}

// Same format as the graph overload, iterating the curve's own data container.
QString PointsOf(const QCPCurve& curve) {
    QStringList points;
    for (auto it = curve.data()->constBegin(); it != curve.data()->constEnd(); ++it)
        points.append(QString::number(it->key, 'g', 12) + ":" + QString::number(it->value, 'g', 12));
    return points.join(QLatin1Char(' '));
}

QString LineOf(const QCustomPlot& plot, const QCPAbstractPlottable& plottable) {
    QString line = plot.objectName() + "|" + plottable.name() + "|" + (plottable.visible() ? "shown" : "hidden") + "|" +
                   plottable.pen().color().name() + "/" + QString::number(plottable.pen().widthF()) + "|";
    // Plottables that are neither graphs nor curves end with their class name only, so changes in
    // their data do not show in the line.
    if (const auto* graph = qobject_cast<const QCPGraph*>(&plottable)) return line + PointsOf(*graph);
    if (const auto* curve = qobject_cast<const QCPCurve*>(&plottable)) return line + PointsOf(*curve);
    return line + plottable.metaObject()->className();
}

} // namespace

QStringList DrawnState(const QWidget& window) {
    QStringList lines;
    for (QCustomPlot* plot : window.findChildren<QCustomPlot*>()) {
        // An unnamed plot is left out together with everything it draws.
        if (plot->objectName().isEmpty()) continue;
        for (int i = 0; i < plot->plottableCount(); ++i) {
            const QCPAbstractPlottable* plottable = plot->plottable(i);
            // Empty, unnamed helpers (fills, baselines) say nothing of the work.
            if (plottable->name().isEmpty() && !plottable->visible()) continue;
            // Kept are all named plottables and all visible ones; only an unnamed plottable that
            // is also hidden is skipped.
            lines.append(LineOf(*plot, *plottable));
        }
    }
    // Plain string order over whole lines, so lines group by plot name first and then by plottable
    // name; identical lines both stay.
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace brimel::ui::test
