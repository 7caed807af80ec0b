/*
 * Applies the program's common look to a QCustomPlot and finds its plottables and items again by
 * objectName. setUpChart inserts a title row at the top of the layout, and chartTitle and
 * setChartTitle then expect the title at cell (0, 0); the remaining helpers toggle the grids and
 * build unsorted ranges.
 */
#include "ui/common/chart_setup.h"

#include <qcustomplot.h>

namespace brimel::ui {

namespace {

void setUpAxis(QCPAxis* axis) {
    axis->grid()->setVisible(false);
    axis->setSubTicks(false);
    axis->setLabelColor(Qt::blue);
}

} // namespace

void setUpChart(QCustomPlot* chart, const QString& objectName, const QString& title) {
    chart->setObjectName(objectName);
    chart->setAutoAddPlottableToLegend(false);
    chart->setNotAntialiasedElements(QCP::aePlottables);
    chart->setBackground(Qt::white);
    chart->axisRect()->setBackground(Qt::white);
    chart->legend->setVisible(false);
    // Covers every axis of the main axis rect, including the top and right ones.
    for (QCPAxis* axis : chart->axisRect()->axes()) setUpAxis(axis);

    // Inserting row 0 moves the axis rect down to row 1, so any lookup of the plot by layout cell
    // must count the title row.
    chart->plotLayout()->insertRow(0);
    auto* titleElement = new QCPTextElement(chart, title, QFont(chart->font().family(), 10, QFont::Bold));
    titleElement->setObjectName(objectName + QStringLiteral("Title"));
    titleElement->setTextColor(Qt::blue);
    titleElement->setMargins(QMargins(0, 4, 0, 0));
    chart->plotLayout()->addElement(0, 0, titleElement);
}

QCPTextElement* chartTitle(QCustomPlot* chart) {
    // A chart with no layout rows has no title. A chart not set up here keeps its axis rect at (0,
    // 0), and the cast then yields nullptr.
    if (chart->plotLayout()->rowCount() == 0) return nullptr;
    return qobject_cast<QCPTextElement*>(chart->plotLayout()->element(0, 0));
}

void setChartTitle(QCustomPlot* chart, const QString& title) {
    // When the chart has no title element, the call does nothing.
    if (QCPTextElement* element = chartTitle(chart)) element->setText(title);
}

// rawRange(5, 1) keeps lower 5 and upper 1, where QCPRange(5, 1) would hold 1..5.
QCPRange rawRange(double lower, double upper) {
    QCPRange range;
    range.lower = lower;
    range.upper = upper;
    return range;
}

void setAxisGrids(QCustomPlot* chart, bool visible) {
    chart->xAxis->grid()->setVisible(visible);
    chart->yAxis->grid()->setVisible(visible);
}

bool axisGridsVisible(const QCustomPlot* chart) {
    // Reports true only when both grids show; with just one of them visible, it returns false.
    return chart->xAxis->grid()->visible() && chart->yAxis->grid()->visible();
}

QCPAbstractPlottable* findPlottable(const QCustomPlot* chart, const QString& name) {
    for (int i = 0; i < chart->plottableCount(); ++i) {
        // The const_cast is needed to reach the non-const accessor. The scan runs in index order,
        // so when names repeat, the lowest index wins.
        QCPAbstractPlottable* plottable = const_cast<QCustomPlot*>(chart)->plottable(i);
        if (plottable->objectName() == name) return plottable;
    }
    return nullptr;
}

QCPAbstractItem* findItem(const QCustomPlot* chart, const QString& name) {
    for (int i = 0; i < chart->itemCount(); ++i) {
        // The same linear scan as findPlottable, over the items.
        QCPAbstractItem* item = const_cast<QCustomPlot*>(chart)->item(i);
        if (item->objectName() == name) return item;
    }
    return nullptr;
}

} // namespace brimel::ui
