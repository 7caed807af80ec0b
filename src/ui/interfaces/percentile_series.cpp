/*
 * Keeps, for each stored percentile result, one curve on the Rpp chart and one diamond point on
 * the intercept/gradient chart, both keyed by the result's id in graphs_. The constructor finds or
 * adds a "percentiles" layer on each chart once, and create() puts new graphs on that layer.
 * sync() walks the store, reuses or creates each id's pair, redraws it from the result, and
 * removes every pair whose id the store no longer holds. The destructor removes the remaining
 * pairs only while both charts still exist.
 */
#include "ui/interfaces/percentile_series.h"

#include <qcustomplot.h>
#include <vector>

#include "core/workspace/percentile_store.h"

namespace brimel::ui {

namespace {

constexpr double kPointSize = 10;

// Percentile results are drawn above the interfaces and realizations
// (which sit on their own layers above "main"), above the current pick's
// curve, which would hide a P50 running close to it, and below the axes.
QCPLayer* topLayer(QCustomPlot* chart) {
    // Reusing an existing layer lets several series on one chart share it. The fallback chain
    // places the layer just above the first of "current", "interfaces" or "main" that exists, else
    // above whatever layer is current.
    const QString name = QStringLiteral("percentiles");
    if (QCPLayer* existing = chart->layer(name)) return existing;
    QCPLayer* below = chart->layer(QStringLiteral("current"));
    if (!below) below = chart->layer(QStringLiteral("interfaces"));
    if (!below) below = chart->layer(QStringLiteral("main"));
    if (!below) below = chart->currentLayer();
    chart->addLayer(name, below, QCustomPlot::limAbove);
    return chart->layer(name);
}

QCPGraph* graphOn(QCustomPlot* chart, QCPLayer* layer, const QString& objectName) {
    // The chart's current layer is switched only around addGraph and then restored, so graphs
    // other code adds later still land where they did before.
    QCPLayer* previous = chart->currentLayer();
    chart->setCurrentLayer(layer);
    QCPGraph* graph = chart->addGraph();
    chart->setCurrentLayer(previous);
    graph->setObjectName(objectName);
    return graph;
}

QColor colourOf(const PercentileResult& result) {
    // Setting the top byte makes the colour opaque whatever alpha the stored value carries, e.g. a
    // colour of 0xC0C0C0 becomes 0xFFC0C0C0.
    return QColor::fromRgb(static_cast<QRgb>(0xff000000u | result.colour));
}

} // namespace

PercentileSeries::PercentileSeries(QCustomPlot* rppChart, QCustomPlot* igChart)
    : rppChart_(rppChart), igChart_(igChart), rppLayer_(topLayer(rppChart)), igLayer_(topLayer(igChart)) {}

PercentileSeries::~PercentileSeries() {
    // The QPointers turn null once a chart is destroyed; calling removeGraph on a null chart would
    // crash.
    if (!rppChart_ || !igChart_) return; // the charts took their graphs with them
    for (const auto& [id, graphs] : graphs_) release(graphs);
}

QCPGraph* PercentileSeries::rppGraph(int id) const {
    auto found = graphs_.find(id);
    return found == graphs_.end() ? nullptr : found->second.rpp;
}

QCPGraph* PercentileSeries::pointGraph(int id) const {
    auto found = graphs_.find(id);
    return found == graphs_.end() ? nullptr : found->second.point;
}

PercentileSeries::Graphs PercentileSeries::create(int id) {
    Graphs graphs;
    graphs.rpp = graphOn(rppChart_, rppLayer_, QStringLiteral("P%1").arg(id));
    graphs.point = graphOn(igChart_, igLayer_, QStringLiteral("PP%1").arg(id));
    // With no line style, only the scatter symbol set in draw() is visible.
    graphs.point->setLineStyle(QCPGraph::lsNone);
    return graphs;
}

void PercentileSeries::draw(const PercentileResult& result, const Graphs& graphs) {
    const QString name = QString::fromStdString(result.name);
    const QColor colour = colourOf(result);
    QVector<double> angles, values;
    // Angles without a value are left out rather than drawn as zero; the curve then joins the
    // points on either side of the gap. The angles are ascending, which is why setData is told the
    // data is already sorted.
    for (int angle = 0; angle < kAngleCount; ++angle) {
        if (!result.curve.rpp[angle]) continue;
        angles.append(angle);
        values.append(*result.curve.rpp[angle]);
    }
    graphs.rpp->setName(name);
    graphs.rpp->setData(angles, values, true);
    graphs.rpp->setPen(QPen(colour, result.width));
    graphs.rpp->setVisible(result.shown);

    graphs.point->setName(name);
    // The point graph holds exactly one sample: x is the intercept, y is the gradient.
    graphs.point->setData({result.curve.intercept}, {result.curve.gradient}, true);
    graphs.point->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDiamond, QPen(Qt::black, 1), colour, kPointSize));
    graphs.point->setVisible(result.shown);
}

void PercentileSeries::release(const Graphs& graphs) {
    // removeGraph deletes the graph, so pointers to it from rppGraph() or pointGraph() must not be
    // used afterwards.
    rppChart_->removeGraph(graphs.rpp);
    igChart_->removeGraph(graphs.point);
}

void PercentileSeries::sync(const PercentileStore& results) {
    std::map<int, Graphs> kept;
    // Each found pair is erased from graphs_ as it is reused. After the loop, graphs_ holds only
    // pairs whose ids are gone from the store, and the next loop releases exactly those.
    for (const PercentileResult& result : results.all()) {
        auto found = graphs_.find(result.id);
        Graphs graphs = found != graphs_.end() ? found->second : create(result.id);
        if (found != graphs_.end()) graphs_.erase(found);
        draw(result, graphs);
        kept.emplace(result.id, graphs);
    }
    for (const auto& [id, graphs] : graphs_) release(graphs);
    graphs_ = std::move(kept);
}

} // namespace brimel::ui
