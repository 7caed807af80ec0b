#include "ui/widgets/plot_batch.h"

#include <qcustomplot.h>
#include <QSet>
#include <utility>

namespace brimel::ui {

namespace {

// QCustomPlot keeps these lists protected. A pointer to a protected member,
// formed through a derived class, is the standard way to reach them from
// outside; these classes are never instantiated.
struct PlotLists : QCustomPlot {
    static QList<QCPAbstractPlottable*>& plottables(QCustomPlot* chart) { return chart->*(&PlotLists::mPlottables); }
    static QList<QCPGraph*>& graphs(QCustomPlot* chart) { return chart->*(&PlotLists::mGraphs); }
};

struct LayerLists : QCPLayer {
    static QList<QCPLayerable*>& children(QCPLayer* layer) { return layer->*(&LayerLists::mChildren); }
};

struct LayerableLink : QCPLayerable {
    static QCPLayer*& layer(QCPLayerable* layerable) { return layerable->*(&LayerableLink::mLayer); }
};

// The lists stay this short while a batch creates, so each search is cheap.
constexpr int kGraphsPerSetAside = 64;

} // namespace

GraphBatch::GraphBatch(QCustomPlot* chart, QCPLayer* layer)
    : chart_(chart), layer_(layer), previousLayer_(chart->currentLayer()), holder_(new QObject(chart)) {
    holder_->setObjectName(QStringLiteral("interfaceSeries"));
    plottables_ = std::exchange(PlotLists::plottables(chart_), {});
    graphs_ = std::exchange(PlotLists::graphs(chart_), {});
    children_ = std::exchange(LayerLists::children(layer_), {});
    chart_->setCurrentLayer(layer_);
}

GraphBatch::~GraphBatch() {
    setAside();
    PlotLists::plottables(chart_) = plottables_ + newPlottables_;
    PlotLists::graphs(chart_) = graphs_ + newGraphs_;
    LayerLists::children(layer_) = children_ + newChildren_;
    chart_->setCurrentLayer(previousLayer_);
    if (holder_->children().isEmpty()) delete holder_;
}

QCPGraph* GraphBatch::addGraph() {
    auto* graph = new QCPGraph(chart_->xAxis, chart_->yAxis);
    // The chart's own children stay few, so this search is short, and the
    // holder's children are deleted oldest first, each found at the front.
    graph->setParent(holder_);
    if (++sinceSetAside_ == kGraphsPerSetAside) setAside();
    return graph;
}

void GraphBatch::setAside() {
    newPlottables_ += std::exchange(PlotLists::plottables(chart_), {});
    newGraphs_ += std::exchange(PlotLists::graphs(chart_), {});
    newChildren_ += std::exchange(LayerLists::children(layer_), {});
    sinceSetAside_ = 0;
}

void removeGraphs(QCustomPlot* chart, const std::vector<QCPGraph*>& graphs) {
    if (graphs.empty()) return;
    QSet<const QObject*> doomed;
    doomed.reserve(static_cast<qsizetype>(graphs.size()));
    QSet<QCPLayer*> layers;
    for (QCPGraph* graph : graphs) {
        doomed.insert(graph);
        graph->removeFromLegend();
        if (QCPLayer* layer = graph->layer()) layers.insert(layer);
    }
    const auto isDoomed = [&doomed](const QObject* element) { return doomed.contains(element); };
    PlotLists::plottables(chart).removeIf(isDoomed);
    PlotLists::graphs(chart).removeIf(isDoomed);
    for (QCPLayer* layer : layers) LayerLists::children(layer).removeIf(isDoomed);

    QSet<QObject*> holders;
    for (QCPGraph* graph : graphs) {
        LayerableLink::layer(graph) = nullptr; // already out of its layer
        holders.insert(graph->parent());
        delete graph;
    }
    for (QObject* holder : holders)
        if (holder && holder != chart && holder->children().isEmpty()) delete holder;
}

} // namespace brimel::ui
