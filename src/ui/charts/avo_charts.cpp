/*
 * Builds a panel of two tabbed QCustomPlot charts: Rpp against incident angle, holding the current
 * pick's exact curve and its approximations, and intercept against gradient, holding the current
 * point over an AVO class background. The current pick's graphs sit on a buffered layer placed
 * directly above "main". After every full replot, the charts' axis ranges are remembered, so
 * replotCurrent can repaint only that layer while the ranges are unchanged. Legend visibility
 * follows the shared ChartSettings, and the checkbox is kept in step with it.
 */
#include "ui/charts/avo_charts.h"

#include <utility>

#include <qcustomplot.h>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/base/axis_fit.h"
#include "core/rock/avo_classes.h"
#include "core/workspace/chart_settings.h"
#include "ui/charts/avo_class_background.h"
#include "ui/charts/rpp_legend.h"
#include "ui/common/chart_mouse_tools.h"
#include "ui/common/chart_setup.h"

namespace brimel::ui {

namespace {

// The angle axis always shows at least 0 to 1; rescaling only widens it.
const QCPRange kMinimumAngleRange(0, 1);
// Both axes of the gradient chart start at, and zoom back to, -1 to 1.
const QCPRange kGradientChartRange(-1, 1);

// Name of the buffered layer each chart adds for the current pick.
const char* const kCurrentLayer = "current";

// Each approximation in a colour and dash of its own, apart from the blue
// exact curve, so that the legend can name it.
struct ApproximationLook {
    QColor colour;
    Qt::PenStyle dash;
};
// Indexed by static_cast<int>(Approximation), so the rows must follow that enum's order.
const ApproximationLook kApproximationLooks[kApproximationCount] = {
    {QColor(0xd9, 0x5f, 0x02), Qt::DashLine},    // Aki-Richards: orange
    {QColor(0x75, 0x70, 0xb3), Qt::DotLine},     // Shuey two-term: violet
    {QColor(0x1b, 0x9e, 0x77), Qt::DashDotLine}, // Shuey three-term: green
};

// A chart with a row of controls under it.
QWidget* pageHolding(QWidget* chart, const QString& name, QWidget* control) {
    // The chart takes all spare height with stretch 1. The controls row sits below it, and its
    // trailing stretch keeps the control at the left.
    auto* page = new QWidget;
    page->setObjectName(name);
    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(6, 0, 6, 2);
    controls->addWidget(control);
    controls->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(chart, 1);
    layout->addLayout(controls);
    return page;
}

// The current pick draws on a cached layer of its own above everything the
// interfaces add, so that moving it redraws that layer only.
QCPLayer* currentLayer(QCustomPlot* chart) {
    // limAbove inserts the layer right above "main". Buffered mode lets it be repainted without
    // redrawing the layers beneath it.
    chart->addLayer(kCurrentLayer, chart->layer(QStringLiteral("main")), QCustomPlot::limAbove);
    QCPLayer* layer = chart->layer(kCurrentLayer);
    layer->setMode(QCPLayer::lmBuffered);
    return layer;
}

// Collects keys (intercepts) or values (gradients) of every visible graph. Only QCPGraph objects
// count, not other plottables.
std::vector<double> shownPointCoordinates(const QCustomPlot& chart, bool keys) {
    std::vector<double> values;
    for (int i = 0; i < chart.graphCount(); ++i) {
        const QCPGraph* graph = chart.graph(i);
        if (!graph->visible()) continue;
        for (const QCPGraphData& point : *graph->data()) values.push_back(keys ? point.key : point.value);
    }
    return values;
}

QCPItemStraightLine* zeroLine(QCustomPlot* chart, const QString& name, bool horizontal) {
    // A straight line through (0,0) and (1,0), or through (0,1), draws an endless axis line at
    // zero.
    auto* line = new QCPItemStraightLine(chart);
    line->setObjectName(name);
    line->setPen(QPen(Qt::black, 1));
    line->point1->setCoords(0, 0);
    line->point2->setCoords(horizontal ? 1 : 0, horizontal ? 0 : 1);
    return line;
}

} // namespace

AvoCharts::AvoCharts(const ChartSettings& settings, QWidget* parent) : QFrame(parent), settings_(settings) {
    setObjectName(QStringLiteral("Panel3"));
    setFrameShape(QFrame::NoFrame);
    pages_ = new QTabWidget(this);
    pages_->setObjectName(QStringLiteral("PageControl1"));
    // Above the pages, where the panel's width holds every name whole: on the
    // side, three names never fit the panel's height and were shortened.
    pages_->setTabPosition(QTabWidget::North);
    pages_->tabBar()->setElideMode(Qt::ElideNone);
    pages_->setUsesScrollButtons(false);
    // Building the pages creates rppChart_ and gradientChart_, so these must run before the
    // afterReplot connections below.
    for (const auto& [page, text] : {std::pair<QWidget*, QString>{rppPage(), QStringLiteral("Rpp vs. Inc. angle")},
                                     {gradientPage(), QStringLiteral("Intercept vs. Gradient")}})
        pages_->setTabToolTip(pages_->addTab(page, text), text);
    pages_->setCurrentIndex(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pages_);
    for (QCustomPlot* chart : {rppChart_, gradientChart_})
        connect(chart, &QCustomPlot::afterReplot, this, [this, chart] { rememberRanges(chart); });
}

QWidget* AvoCharts::rppPage() {
    legendSwitch_ = new QCheckBox(QStringLiteral("Legend"));
    legendSwitch_->setObjectName(QStringLiteral("RppLegendSwitch"));
    legendSwitch_->setChecked(settings_.RppLegendShown);
    connect(legendSwitch_, &QCheckBox::toggled, this, &AvoCharts::legendSwitched);
    return pageHolding(createRppChart(), QStringLiteral("TabSheet1"), legendSwitch_);
}

QWidget* AvoCharts::gradientPage() {
    fitButton_ = new QToolButton;
    fitButton_->setObjectName(QStringLiteral("FitToDataButton"));
    fitButton_->setText(QStringLiteral("Fit to data"));
    fitButton_->setToolTip(QStringLiteral("Fit the axes to the shown points (or double-click the chart)"));
    fitButton_->setAutoRaise(false);
    connect(fitButton_, &QToolButton::clicked, this, &AvoCharts::fitGradientChart);
    return pageHolding(createGradientChart(), QStringLiteral("TabSheet2"), fitButton_);
}

QCustomPlot* AvoCharts::createRppChart() {
    rppChart_ = new QCustomPlot;
    setUpChart(rppChart_, QStringLiteral("Chart4"), QStringLiteral("Rpp vs. Incident Angle"));
    rppChart_->yAxis->setLabel(QStringLiteral("Rpp"));
    rppChart_->xAxis->setLabel(QStringLiteral("Incident angle (\u00b0)"));
    rppChart_->axisRect()->setMinimumMargins(QMargins(0, 0, 20, 0));
    rppChart_->xAxis->setRange(kMinimumAngleRange);

    rppChart_->legend->setFont(QFont(rppChart_->font().family(), 7));
    rppChart_->legend->setRowSpacing(0);
    rppChart_->legend->setIconSize(18, 8);
    rppChart_->legend->setBrush(QColor(Qt::white)); // opaque: no curve shows through the names
    rppChart_->axisRect()->insetLayout()->setInsetAlignment(0, Qt::AlignTop | Qt::AlignRight);
    rppChart_->legend->layer()->setMode(QCPLayer::lmBuffered); // refilled without redrawing the curves
    // Graphs added while this layer is current land on it; restoring "main" afterwards puts later
    // additions, the interfaces, beneath the pick.
    rppChart_->setCurrentLayer(currentLayer(rppChart_));
    currentRpp_ = rppChart_->addGraph();
    currentRpp_->setObjectName(QStringLiteral("Chart4LineSeries1"));
    currentRpp_->setName(QStringLiteral("Rpp (Zoeppritz)"));
    currentRpp_->setPen(QPen(Qt::blue, 3));
    // On the pick's layer: they move with it.
    for (Approximation kind : AllApproximations()) {
        QCPGraph* graph = rppChart_->addGraph();
        const ApproximationLook& look = kApproximationLooks[static_cast<int>(kind)];
        graph->setObjectName(QStringLiteral("Chart4Approx_%1").arg(QString::fromUtf8(ApproximationKey(kind))));
        graph->setName(QString::fromUtf8(ApproximationTitle(kind)));
        graph->setPen(QPen(look.colour, 2, look.dash));
        approximations_[static_cast<int>(kind)] = graph;
    }
    rppChart_->setCurrentLayer(QStringLiteral("main"));
    // The mouse tools are given zoomFullRppChart as their callback.
    new ChartMouseTools(rppChart_, rppChart_->yAxis, [this] { zoomFullRppChart(); });
    return rppChart_;
}

QCustomPlot* AvoCharts::createGradientChart() {
    gradientChart_ = new QCustomPlot;
    setUpChart(gradientChart_, QStringLiteral("Chart5"), QStringLiteral("Intercept vs. Gradient"));
    gradientChart_->yAxis->setLabel(QStringLiteral("Gradient"));
    gradientChart_->xAxis->setLabel(QStringLiteral("Intercept"));
    gradientChart_->xAxis->setRange(kGradientChartRange);
    gradientChart_->yAxis->setRange(kGradientChartRange);
    zeroLine(gradientChart_, QStringLiteral("Chart5ConstantLine1"), true);
    zeroLine(gradientChart_, QStringLiteral("Chart5ConstantLine2"), false);

    avoClasses_ = new AvoClassBackground(gradientChart_, settings_);
    gradientChart_->setCurrentLayer(currentLayer(gradientChart_));
    // Only the point graph goes on the current layer; "main" is restored at once.
    currentPoint_ = gradientChart_->addGraph();
    gradientChart_->setCurrentLayer(QStringLiteral("main"));
    currentPoint_->setObjectName(QStringLiteral("Chart5LineSeries1"));
    currentPoint_->setLineStyle(QCPGraph::lsNone);
    currentPoint_->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, Qt::blue, Qt::blue, 6));
    new ChartMouseTools(gradientChart_, gradientChart_->yAxis, [this] { zoomFullGradientChart(); });
    connect(gradientChart_, &QCustomPlot::mouseDoubleClick, this, [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton) fitGradientChart();
    });
    return gradientChart_;
}

void AvoCharts::showCurrentRpp(const std::vector<double>& rpp) {
    QVector<double> angles, values;
    // Index k is taken as the angle in degrees, so rpp[0] is drawn at 0°. Passing true to setData
    // marks the keys as already sorted.
    for (std::size_t k = 0; k < rpp.size(); ++k) {
        angles.append(static_cast<double>(k));
        values.append(rpp[k]);
    }
    currentRpp_->setData(angles, values, true);
    rescaleRppChart();
}

void AvoCharts::showCurrentPoint(const std::optional<std::pair<double, double>>& interceptGradient) {
    // Cleared first, so an empty optional leaves no current point on the chart.
    currentPoint_->data()->clear();
    if (interceptGradient) currentPoint_->addData(interceptGradient->first, interceptGradient->second);
}

void AvoCharts::showApproximations(const std::vector<std::pair<Approximation, OptionalCurve>>& curves) {
    // Every approximation graph is emptied first. Those missing from `curves` stay empty, which
    // also drops them from the legend.
    for (QCPGraph* graph : approximations_) graph->data()->clear();
    for (const auto& [kind, curve] : curves) {
        QVector<double> angles, values;
        for (int angle = 0; angle < kAngleCount; ++angle) {
            // Angles without a value are left out of the data.
            if (!curve[angle]) continue;
            angles.append(angle);
            values.append(*curve[angle]);
        }
        approximationGraph(kind)->setData(angles, values, true);
    }
    rescaleRppChart();
    refreshLegend(); // it names the approximations drawn
}

void AvoCharts::setCurrentVisible(bool visible) {
    currentRpp_->setVisible(visible);
    // Hiding these graphs also removes them from the ranges rescaleRppChart computes.
    for (QCPGraph* graph : approximations_) graph->setVisible(visible);
    currentPoint_->setVisible(visible);
    rescaleRppChart();
    refreshLegend();
}

void AvoCharts::rescaleRppChart() {
    // Angles grow from 0 to 1 to cover every visible plottable. Values take the union of their
    // value ranges. Example: values from -0.2 to 0.3 have size 0.5, giving a pad of 0.025 and an
    // axis of -0.225 to 0.325. A flat curve of size 0 still gets a pad of 1e-3. With no visible
    // values, the value axis keeps its range.
    QCPRange angles = kMinimumAngleRange;
    QCPRange values;
    bool anyValues = false;
    // Plottables, not graphs: realizations draw as curve sets.
    for (int i = 0; i < rppChart_->plottableCount(); ++i) {
        QCPAbstractPlottable* graph = rppChart_->plottable(i);
        bool found = false;
        // A hidden plottable leaves found false and is skipped.
        const QCPRange keys = graph->visible() ? graph->getKeyRange(found) : QCPRange();
        if (!found) continue;
        angles.expand(keys);
        const QCPRange graphValues = graph->getValueRange(found);
        if (!found) continue;
        values = anyValues ? QCPRange(qMin(values.lower, graphValues.lower), qMax(values.upper, graphValues.upper))
                           : graphValues;
        anyValues = true;
    }
    rppChart_->xAxis->setRange(angles);
    if (anyValues) {
        const double pad = qMax(values.size() * 0.05, 1e-3);
        rppChart_->yAxis->setRange(values.lower - pad, values.upper + pad);
    }
}

void AvoCharts::zoomFullGradientChart() {
    gradientChart_->xAxis->setRange(kGradientChartRange);
    gradientChart_->yAxis->setRange(kGradientChartRange);
}

void AvoCharts::fitGradientChart() {
    const std::optional<AxisRange> intercepts = ReadableFit(shownPointCoordinates(*gradientChart_, true));
    const std::optional<AxisRange> gradients = ReadableFit(shownPointCoordinates(*gradientChart_, false));
    if (!intercepts || !gradients) return; // nothing shown: the ranges stay
    gradientChart_->xAxis->setRange(intercepts->lower, intercepts->upper);
    gradientChart_->yAxis->setRange(gradients->lower, gradients->upper);
    // Replotted here because the fit is asked for directly by a click or a double-click.
    gradientChart_->replot();
}

void AvoCharts::refreshLegend() {
    {
        // The blocker stops this programmatic setChecked from calling legendSwitched back.
        const QSignalBlocker quiet(legendSwitch_);
        legendSwitch_->setChecked(settings_.RppLegendShown);
    }
    rppChart_->legend->setVisible(settings_.RppLegendShown);
    if (!settings_.RppLegendShown) {
        // The items are removed while the legend is hidden, not just hidden with it.
        rppChart_->legend->clearItems();
        return;
    }
    // Without a legendRuns_ callback, the legend lists no run lines.
    fillRppLegend(*rppChart_, unlistedGraphs(), legendRuns_ ? legendRuns_() : std::vector<LegendRunLine>{});
    rppChart_->legend->setVisible(rppChart_->legend->itemCount() > 0); // never an empty box
}

// The pick's exact curve is listed only beside an approximation drawn, to
// tell them apart; an approximation only when drawn.
std::vector<const QCPGraph*> AvoCharts::unlistedGraphs() const {
    std::vector<const QCPGraph*> unlisted;
    // An approximation with no data is left out. When all of them are empty, the exact curve is
    // left out too.
    for (const QCPGraph* graph : approximations_)
        if (graph->data()->isEmpty()) unlisted.push_back(graph);
    if (unlisted.size() == approximations_.size()) unlisted.push_back(currentRpp_);
    return unlisted;
}

void AvoCharts::refreshAvoClasses() {
    avoClasses_->refresh();
}

void AvoCharts::replot() {
    rppChart_->replot();
    gradientChart_->replot();
}

void AvoCharts::rememberRanges(QCustomPlot* chart) {
    // Keyed by chart pointer, holding the x and y ranges as (lower, upper) pairs.
    replotRanges_[chart] = {{chart->xAxis->range().lower, chart->xAxis->range().upper},
                            {chart->yAxis->range().lower, chart->yAxis->range().upper}};
}

bool AvoCharts::rangesKept(QCustomPlot* chart) const {
    const auto found = replotRanges_.find(chart);
    // False until the chart has completed one full replot.
    if (found == replotRanges_.end()) return false;
    const auto& [x, y] = found->second;
    // Exact equality: any pan or zoom since the last full replot forces a full one.
    return x.first == chart->xAxis->range().lower && x.second == chart->xAxis->range().upper &&
           y.first == chart->yAxis->range().lower && y.second == chart->yAxis->range().upper;
}

void AvoCharts::replotCurrent() {
    for (QCustomPlot* chart : {rppChart_, gradientChart_}) {
        // With unchanged ranges, only the pick's layer, and the legend's layer when shown, are
        // repainted. A changed range moves everything, so the whole chart is replotted.
        if (rangesKept(chart)) {
            chart->layer(kCurrentLayer)->replot();
            if (chart->legend->visible()) chart->legend->layer()->replot(); // it names the approximations
        } else {
            chart->replot();
        }
    }
}

} // namespace brimel::ui
