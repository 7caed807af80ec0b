#pragma once
// Settings shared by every chart of Brimel, and lookup of chart parts by the
// object names that the rest of the program uses for them.
#include <QString>

class QCustomPlot;
class QCPAbstractItem;
class QCPAbstractPlottable;
class QCPRange;
class QCPTextElement;

namespace brimel::ui {

// White background, no automatic legend entries (adding thousands of graphs
// stays fast), no antialiasing for plottables, no grids, no minor ticks, a
// title row in blue on white, and `objectName`.
void setUpChart(QCustomPlot* chart, const QString& objectName, const QString& title);

QCPTextElement* chartTitle(QCustomPlot* chart);
void setChartTitle(QCustomPlot* chart, const QString& title);

// Grid lines of the left and bottom axes.
void setAxisGrids(QCustomPlot* chart, bool visible);
bool axisGridsVisible(const QCustomPlot* chart);

// A range with exactly these bounds, inverted or empty as they are (the
// two-value constructor of QCPRange sorts them).
QCPRange rawRange(double lower, double upper);

// The plottable or item whose objectName is `name`, or nullptr.
QCPAbstractPlottable* findPlottable(const QCustomPlot* chart, const QString& name);
QCPAbstractItem* findItem(const QCustomPlot* chart, const QString& name);

} // namespace brimel::ui
