/*
 * Builds the two-tab results panel. The first tab holds a QCustomPlot of Rpp against incident
 * angle, with the current curve plus one dashed graph per approximation. The second holds an
 * intercept/gradient cross-plot with a single-point scatter graph between two zero lines. The
 * constructor calls createRppChart and createGradientChart, which fill the graph pointers that
 * every show and visibility method writes to, so those methods work only after construction. Each
 * Rpp data update ends in rescaleRppChart. Nothing here redraws except replot, so callers must
 * call it afterwards to see the change.
 */
#include "ui/main/result_charts.h"

#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <qcustomplot.h>

#include "ui/common/chart_mouse_tools.h"
#include "ui/common/chart_setup.h"

namespace brimel::ui {

namespace {

// The smallest angle span the Rpp x axis shows, even with no data; rescaleRppChart starts from it
// and only widens it.
const QCPRange kMinimumAngleRange(0, 1);
// The fixed extent of both cross-plot axes, set at creation and restored by zoomFullGradientChart.
const QCPRange kGradientChartRange(-1, 1);

// Puts a chart in a margin-free page widget so the tab's content is the chart alone; adding it to
// the page's layout makes the page its Qt parent.
QWidget* pageHolding(QWidget* chart, const QString& name) {
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chart);
    return page;
}

// Adds a black line of unbounded length through the origin, through (1,0) for the horizontal one
// and (0,1) for the vertical one. Its points are in plot coordinates, so it stays on the zero axis
// under any zoom or pan.
QCPItemStraightLine* zeroLine(QCustomPlot* chart, const QString& name, bool horizontal) {
    auto* line = new QCPItemStraightLine(chart);
    line->setObjectName(name);
    line->setPen(QPen(Qt::black, 1));
    line->point1->setCoords(0, 0);
    line->point2->setCoords(horizontal ? 1 : 0, horizontal ? 0 : 1);
    return line;
}

} // namespace

ResultCharts::ResultCharts(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("Panel3"));
    setFrameShape(QFrame::NoFrame);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    pages_->setTabPosition(QTabWidget::West);
    // Both tab texts must fit the panel's 255 pixels side by side.
    QFont tabFont = pages_->tabBar()->font();
    // Scales the tab text to 85% of its default size; with ElideNone below, the labels are never
    // shortened with an ellipsis.
    tabFont.setPointSizeF(tabFont.pointSizeF() * 0.85);
    pages_->tabBar()->setFont(tabFont);
    pages_->tabBar()->setElideMode(Qt::ElideNone);
    // Index 0 is the Rpp chart, which is selected below as the opening page.
    pages_->addTab(pageHolding(createRppChart(), QStringLiteral("TabSheet1")), QStringLiteral("Rpp vs. Inc. angle"));
    pages_->addTab(pageHolding(createGradientChart(), QStringLiteral("TabSheet2")),
                   QStringLiteral("Intercept vs. Gradient"));
    pages_->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
}

QCustomPlot* ResultCharts::createRppChart() {
    rppChart_ = new QCustomPlot;
    setUpChart(rppChart_, QStringLiteral("Chart4"), QStringLiteral("Rpp vs. Incident Angle"));
    rppChart_->yAxis->setLabel(QStringLiteral("Rpp"));
    rppChart_->xAxis->setLabel(QStringLiteral("Incident angle (\u00b0)"));
    rppChart_->axisRect()->setMinimumMargins(QMargins(0, 0, 20, 0));
    rppChart_->xAxis->setRange(kMinimumAngleRange);

    // Graph 0 is the current curve, and the approximation graphs follow it in AllApproximations
    // order; rescaleRppChart walks every graph on this chart, whatever its role.
    currentRpp_ = rppChart_->addGraph();
    currentRpp_->setObjectName(QStringLiteral("Chart4LineSeries1"));
    currentRpp_->setName(QStringLiteral("Rpp (Zoeppritz)"));
    currentRpp_->setPen(QPen(Qt::blue, 3));
    // One pen style per approximation, looked up by the enum's integer value, which is the same
    // index approximations_ uses.
    const Qt::PenStyle dashes[kApproximationCount] = {Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    for (Approximation kind : AllApproximations()) {
        QCPGraph* graph = rppChart_->addGraph();
        graph->setObjectName(QStringLiteral("Chart4Approx_%1").arg(QString::fromUtf8(ApproximationKey(kind))));
        graph->setName(QString::fromUtf8(ApproximationTitle(kind)));
        // Each approximation uses the current curve's colour at width 2 instead of 3, with its own
        // dash pattern, so it reads as belonging to that curve.
        graph->setPen(QPen(currentRpp_->pen().color(), 2, dashes[static_cast<int>(kind)]));
        approximations_[static_cast<int>(kind)] = graph;
    }
    // The full-zoom action for this chart refits to the visible data instead of restoring a fixed
    // range.
    new ChartMouseTools(rppChart_, rppChart_->yAxis, [this] { zoomFullRppChart(); });
    return rppChart_;
}

QCustomPlot* ResultCharts::createGradientChart() {
    gradientChart_ = new QCustomPlot;
    setUpChart(gradientChart_, QStringLiteral("Chart5"), QStringLiteral("Intercept vs. Gradient"));
    gradientChart_->yAxis->setLabel(QStringLiteral("Gradient"));
    gradientChart_->xAxis->setLabel(QStringLiteral("Intercept"));
    gradientChart_->xAxis->setRange(kGradientChartRange);
    gradientChart_->yAxis->setRange(kGradientChartRange);
    // The crossing zero lines split the cross-plot into its four intercept/gradient quadrants.
    zeroLine(gradientChart_, QStringLiteral("Chart5ConstantLine1"), true);
    zeroLine(gradientChart_, QStringLiteral("Chart5ConstantLine2"), false);

    currentPoint_ = gradientChart_->addGraph();
    currentPoint_->setObjectName(QStringLiteral("Chart5LineSeries1"));
    // Scatter only, with no connecting line: a filled blue circle 6 pixels across.
    currentPoint_->setLineStyle(QCPGraph::lsNone);
    currentPoint_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, Qt::blue, Qt::blue, 6));
    new ChartMouseTools(gradientChart_, gradientChart_->yAxis, [this] { zoomFullGradientChart(); });
    return gradientChart_;
}

// Entry k is plotted at angle k degrees, so a vector cut short after a failed angle simply ends
// the curve early, and an empty vector clears it.
void ResultCharts::showCurrentRpp(const std::vector<double>& rpp) {
    QVector<double> angles, values;
    for (std::size_t k = 0; k < rpp.size(); ++k) {
        angles.append(static_cast<double>(k));
        values.append(rpp[k]);
    }
    // The true flag says the keys are already ascending, so the data is not sorted again.
    currentRpp_->setData(angles, values, true);
    rescaleRppChart();
}

// Clears first, so at most one point is ever shown; an empty optional leaves the chart blank. The
// axes are not touched, as this chart keeps its fixed range.
void ResultCharts::showCurrentPoint(const std::optional<std::pair<double, double>>& interceptGradient) {
    currentPoint_->data()->clear();
    if (interceptGradient) currentPoint_->addData(interceptGradient->first, interceptGradient->second);
}

// Every approximation graph is emptied first, so any kind missing from curves shows nothing.
// Within a curve, angles with no value are left out, so points exist only where the approximation
// gave one.
void ResultCharts::showApproximations(const std::vector<std::pair<Approximation, OptionalCurve>>& curves) {
    for (QCPGraph* graph : approximations_) graph->data()->clear();
    for (const auto& [kind, curve] : curves) {
        QVector<double> angles, values;
        for (int angle = 0; angle < kAngleCount; ++angle) {
            if (!curve[angle]) continue;
            angles.append(angle);
            values.append(*curve[angle]);
        }
        approximationGraph(kind)->setData(angles, values, true);
    }
    rescaleRppChart();
}

// Shows or hides the current curve, all its approximations and the cross-plot point together.
// Rescaling afterwards lets the Rpp axes drop or regain those curves' extents.
void ResultCharts::setCurrentVisible(bool visible) {
    currentRpp_->setVisible(visible);
    for (QCPGraph* graph : approximations_) graph->setVisible(visible);
    currentPoint_->setVisible(visible);
    rescaleRppChart();
}

// The angle axis starts at the 0..1 floor and widens to every visible graph's keys. The value axis
// is the union of their minima and maxima, padded by 5% of the span but never less than 0.001. For
// example, values from -0.2 to 0.3 give a span of 0.5, a pad of 0.025 and an axis of -0.225 ..
// 0.325. A flat curve at 0.1 gets the 0.001 pad, so the range never collapses to zero width.
void ResultCharts::rescaleRppChart() {
    QCPRange angles = kMinimumAngleRange;
    QCPRange values;
    bool anyValues = false;
    for (int i = 0; i < rppChart_->graphCount(); ++i) {
        QCPGraph* graph = rppChart_->graph(i);
        bool found = false;
        // A hidden graph takes the empty range and leaves found false, so it is skipped and
        // stretches neither axis.
        const QCPRange keys = graph->visible() ? graph->getKeyRange(found) : QCPRange();
        if (!found) continue;
        angles.expand(keys);
        const QCPRange graphValues = graph->getValueRange(found);
        if (!found) continue;
        // The first graph with values seeds the range, and later ones widen it. Seeding with a
        // default QCPRange (0..0) would wrongly pull zero into the union.
        values = anyValues ? QCPRange(qMin(values.lower, graphValues.lower), qMax(values.upper, graphValues.upper))
                           : graphValues;
        anyValues = true;
    }
    rppChart_->xAxis->setRange(angles);
    // With no visible values, the Rpp axis keeps whatever range it had before.
    if (anyValues) {
        const double pad = qMax(values.size() * 0.05, 1e-3);
        rppChart_->yAxis->setRange(values.lower - pad, values.upper + pad);
    }
}

// Restores the fixed -1..1 view on both axes, undoing any mouse zoom or pan.
void ResultCharts::zoomFullGradientChart() {
    gradientChart_->xAxis->setRange(kGradientChartRange);
    gradientChart_->yAxis->setRange(kGradientChartRange);
}

// Redraws both charts; the show, visibility and rescale methods only change data and ranges.
void ResultCharts::replot() {
    rppChart_->replot();
    gradientChart_->replot();
}

} // namespace brimel::ui
