/*
 * Keeps the plot objects of stored interfaces on five charts: three depth tracks, the Rpp chart
 * and the intercept-gradient chart. A picked interface at index k gets its own Rpp graph and PG
 * point graph, plus a marker line and a band on each track. A realization is kept as data only and
 * drawn in blocks of kRealizationsPerLayer consecutive indices. Each block has one buffered layer
 * per result chart and one pair of curves and points per distinct look. Setters only note changes
 * in dirty_ (whole charts) and dirtyLayers_ (single layers), and nothing shows until replot
 * rebuilds stale blocks and redraws just those. A hidden chart waits until it is shown or
 * replotted by anyone.
 */
#include "ui/interfaces/interface_series.h"

#include <qcustomplot.h>
#include <QEvent>
#include <algorithm>
#include <utility>

#include "ui/interfaces/realization_curves.h"
#include "ui/widgets/plot_batch.h"

namespace brimel::ui {

namespace {

const QColor kBandColour(0xC0, 0xC0, 0xC0); // silver
// Alpha 127 of 255 makes the silver band about half transparent over the grid.
constexpr int kBandAlpha = 127;             // transparency 128 of 255
// Edge sizes of the square scatter points: 4 for a picked interface's point, 2 for each
// realization's.
constexpr int kPickedPointSize = 4;
constexpr int kRealizationPointSize = 2;

// For example, ("RPP", 12) gives "RPP12". The number has no padding, which the digit check in find
// relies on.
QString componentName(const char* tag, int k) {
    return QLatin1String(tag) + QString::number(k);
}

// A layer of its own right above `below`, so that series of one kind keep
// their drawing order whatever is added later.
QCPLayer* layerAbove(QCustomPlot* chart, const QString& name, QCPLayer* below) {
    // An existing layer of that name is returned as it is, so a second call for the same chart
    // gets the same layer whatever `below` is.
    if (QCPLayer* existing = chart->layer(name)) return existing;
    chart->addLayer(name, below, QCustomPlot::limAbove);
    return chart->layer(name);
}

QCPLayer* cachedLayerAbove(QCustomPlot* chart, const QString& name, QCPLayer* below) {
    QCPLayer* layer = layerAbove(chart, name, below);
    // Buffered mode gives the layer its own paint buffer, so replotLayers can redraw it alone with
    // QCPLayer::replot instead of the whole chart.
    layer->setMode(QCPLayer::lmBuffered);
    return layer;
}

struct AxisRanges {
    QCPRange x, y;
    bool operator==(const AxisRanges& other) const { return x == other.x && y == other.y; }
};

AxisRanges rangesOf(const QCustomPlot* chart) {
    return {chart->xAxis->range(), chart->yAxis->range()};
}

template <typename T>
bool contains(const std::vector<T>& list, const T& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

QCPLayer* mainLayer(QCustomPlot* chart) {
    QCPLayer* main = chart->layer(QStringLiteral("main"));
    // Falls back to the current layer when the chart has no layer named "main".
    return main ? main : chart->currentLayer();
}

// No antialiasing, no selection, no resampling: thousands of curves must
// draw in a few milliseconds each replot.
void makeCheap(QCPGraph* graph) {
    graph->setAntialiased(false);
    graph->setAntialiasedFill(false);
    graph->setAntialiasedScatters(false);
    graph->setSelectable(QCP::stNone);
    graph->setAdaptiveSampling(false);
}

QPen linePen(const SeriesLook& look) {
    // A negative width is clamped to 0, which Qt draws as a one-pixel cosmetic pen.
    return QPen(look.colour, std::max(0, look.width));
}

void setPointStyle(QCPGraph* graph, const QColor& colour, int size) {
    // Points only, with no line joining them.
    graph->setLineStyle(QCPGraph::lsNone);
    graph->setPen(QPen(colour, 1));
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssSquare, colour, colour, size));
}

// The stored interfaces' lines and bands stand above the current pick's
// lines and shading (layer "picks"), so a new interface's marker line shows
// even where it coincides with the pick's.
QCPLayer* interfaceDepthLayer(QCustomPlot* chart) {
    QCPLayer* picks = chart->layer(QStringLiteral("picks"));
    // Without a "picks" layer, the interface lines go right above the main layer.
    return layerAbove(chart, QStringLiteral("interfaces"), picks ? picks : mainLayer(chart));
}

// Right above the grid, under the logs: a band washes out no curve.
QCPLayer* interfaceBandLayer(QCustomPlot* chart) {
    QCPLayer* grid = chart->layer(QStringLiteral("grid"));
    // Without a "grid" layer, bands go right above "background".
    return layerAbove(chart, QStringLiteral("interfaceBands"),
                      grid ? grid : chart->layer(QStringLiteral("background")));
}

// Creates items on `layer` without moving them afterwards (a move is a
// linear search in the old layer).
class CurrentLayerScope {
public:
    // The constructor saves the chart's current layer and switches to `layer`, and the destructor
    // restores it. Items created by others afterwards therefore land where they would have.
    CurrentLayerScope(QCustomPlot* chart, QCPLayer* layer) : chart_(chart), previous_(chart->currentLayer()) {
        chart_->setCurrentLayer(layer);
    }
    ~CurrentLayerScope() { chart_->setCurrentLayer(previous_); }
    CurrentLayerScope(const CurrentLayerScope&) = delete;
    CurrentLayerScope& operator=(const CurrentLayerScope&) = delete;

private:
    QCustomPlot* chart_;
    QCPLayer* previous_;
};

} // namespace

QString rppName(int k) {
    return componentName("RPP", k);
}
QString pgName(int k) {
    return componentName("PG", k);
}
QString markerLineName(int track, int k) {
    // Tracks are numbered from 1 in these names. For example, markerLineName(0, 5) is "C1_5" and
    // layerBandName(2, 5) is "A3_5".
    return QStringLiteral("C%1_%2").arg(track + 1).arg(k);
}
QString layerBandName(int track, int k) {
    return QStringLiteral("A%1_%2").arg(track + 1).arg(k);
}

InterfaceSeries::InterfaceSeries(const SeriesCharts& charts, QObject* parent)
    : QObject(parent), rppChart_(charts.rpp), igChart_(charts.interceptGradient), fitRppChart_(charts.fitRppChart) {
    for (int d = 0; d < 3; ++d) depth_[d] = charts.depth[d];
    // Every picked graph on a result chart shares one cached "interfaces" layer right above main.
    pickedRppLayer_ = cachedLayerAbove(rppChart_, QStringLiteral("interfaces"), mainLayer(rppChart_));
    pickedIgLayer_ = cachedLayerAbove(igChart_, QStringLiteral("interfaces"), mainLayer(igChart_));
    for (QCustomPlot* chart : allCharts()) {
        chart->setAutoAddPlottableToLegend(false);
        // The filter watches for Show events, which redraw a chart deferred while it was hidden.
        chart->installEventFilter(this);
        // Whoever replots a chart (a resize, the main window) brings it up to date.
        connect(chart, &QCustomPlot::afterReplot, this, [this, chart] {
            // A full replot drew every layer of that chart, so the chart and all its dirty layers
            // leave the lists.
            dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), chart), dirty_.end());
            dirtyLayers_.erase(std::remove_if(dirtyLayers_.begin(), dirtyLayers_.end(),
                                              [chart](QCPLayer* layer) { return layer->parentPlot() == chart; }),
                               dirtyLayers_.end());
        });
    }
}

InterfaceSeries::~InterfaceSeries() {
    // The main window releases this before its charts; if a chart went
    // first, its series went with it and the pointers are left alone.
    bool chartsAlive = rppChart_ && igChart_;
    for (const auto& chart : depth_) chartsAlive = chartsAlive && chart;
    if (chartsAlive) removeAll();
}

std::vector<QCustomPlot*> InterfaceSeries::allCharts() const {
    // Depth tracks 0 to 2 first, then the Rpp chart, then the intercept-gradient chart.
    return {depth_[0], depth_[1], depth_[2], rppChart_, igChart_};
}

const InterfaceSeries::Realization* InterfaceSeries::realizationOf(int k) const {
    // A slot can hold an empty Realization (present false) after remove, and such a slot counts as
    // absent.
    if (k < 0 || k >= static_cast<int>(realizations_.size()) || !realizations_[k].present) return nullptr;
    return &realizations_[k];
}

bool InterfaceSeries::exists(int k) const {
    return seriesOf(k) || realizationOf(k);
}

QCPLayer* InterfaceSeries::rppLayer(int k) const {
    if (const Series* s = seriesOf(k)) return s->rpp->layer();
    // A realization draws on its block's layer, where block = k / kRealizationsPerLayer. Index k =
    // 2N + 5, with N = kRealizationsPerLayer, uses layer 2.
    return realizationOf(k) ? realizationRppLayers_[k / kRealizationsPerLayer] : nullptr;
}

QCPLayer* InterfaceSeries::pgLayer(int k) const {
    if (const Series* s = seriesOf(k)) return s->pg->layer();
    return realizationOf(k) ? realizationIgLayers_[k / kRealizationsPerLayer] : nullptr;
}

const InterfaceSeries::Series* InterfaceSeries::seriesOf(int k) const {
    // A slot whose rpp is null is free, as remove leaves it.
    if (k < 0 || k >= static_cast<int>(series_.size()) || !series_[k].rpp) return nullptr;
    return &series_[k];
}

InterfaceSeries::Series& InterfaceSeries::slot(int k) {
    // Grows series_ so that index k exists and never shrinks it. k must not be negative.
    if (k >= static_cast<int>(series_.size())) series_.resize(k + 1);
    return series_[k];
}

QCPGraph* InterfaceSeries::rppGraph(int k) const {
    const Series* s = seriesOf(k);
    return s ? s->rpp : nullptr;
}

QCPGraph* InterfaceSeries::pgGraph(int k) const {
    const Series* s = seriesOf(k);
    return s ? s->pg : nullptr;
}

QCPItemStraightLine* InterfaceSeries::markerLine(int k, int track) const {
    const Series* s = seriesOf(k);
    return s ? s->lines[track] : nullptr;
}

QCPItemRect* InterfaceSeries::layerBand(int k, int track) const {
    const Series* s = seriesOf(k);
    return s ? s->bands[track] : nullptr;
}

QObject* InterfaceSeries::find(const QString& componentName) const {
    struct Tag {
        QLatin1String prefix;
        QObject* (*pick)(const InterfaceSeries&, int);
    };
    // Each prefix is paired with the accessor that maps k to its object. For example, "C2_7" gives
    // markerLine(7, 1) and "A1_0" gives layerBand(0, 0).
    static const Tag tags[] = {
        {QLatin1String("RPP"), [](const InterfaceSeries& s, int k) -> QObject* { return s.rppGraph(k); }},
        {QLatin1String("PG"), [](const InterfaceSeries& s, int k) -> QObject* { return s.pgGraph(k); }},
        {QLatin1String("C1_"), [](const InterfaceSeries& s, int k) -> QObject* { return s.markerLine(k, 0); }},
        {QLatin1String("C2_"), [](const InterfaceSeries& s, int k) -> QObject* { return s.markerLine(k, 1); }},
        {QLatin1String("C3_"), [](const InterfaceSeries& s, int k) -> QObject* { return s.markerLine(k, 2); }},
        {QLatin1String("A1_"), [](const InterfaceSeries& s, int k) -> QObject* { return s.layerBand(k, 0); }},
        {QLatin1String("A2_"), [](const InterfaceSeries& s, int k) -> QObject* { return s.layerBand(k, 1); }},
        {QLatin1String("A3_"), [](const InterfaceSeries& s, int k) -> QObject* { return s.layerBand(k, 2); }},
    };
    for (const Tag& tag : tags) {
        // The first matching prefix decides. A name with that prefix but bad digits returns null
        // without trying the other prefixes.
        if (!componentName.startsWith(tag.prefix)) continue;
        const QString digits = componentName.mid(tag.prefix.size());
        bool ok = false;
        const int k = digits.toInt(&ok);
        // "RPP007" is not a component name: k is written without leading zeros.
        if (!ok || digits != QString::number(k)) return nullptr;
        return tag.pick(*this, k);
    }
    return nullptr;
}

std::vector<int> InterfaceSeries::indices() const {
    std::vector<int> result;
    // Scans up to the longer of the two vectors, so the result lists every picked and realization
    // index in ascending order.
    const int end = static_cast<int>(std::max(series_.size(), realizations_.size()));
    for (int k = 0; k < end; ++k)
        if (exists(k)) result.push_back(k);
    return result;
}

QCPGraph* InterfaceSeries::newGraph(GraphBatch& batch, const QString& componentName, const QString& name) {
    // The graph goes onto the batch's chart and layer. The object name is what find parses back,
    // and the name is the legend text.
    QCPGraph* graph = batch.addGraph();
    graph->setObjectName(componentName);
    graph->setName(name);
    makeCheap(graph);
    return graph;
}

void InterfaceSeries::addPicked(int k, const PickedInterface& interface) {
    // The two batches are scoped one after another, so each is destroyed before the next opens.
    Series& series = slot(k);
    {
        GraphBatch batch(rppChart_, pickedRppLayer_);
        series.rpp = newGraph(batch, rppName(k), interface.name);
    }
    {
        GraphBatch batch(igChart_, pickedIgLayer_);
        series.pg = newGraph(batch, pgName(k), interface.name);
    }
    addDepthItems(k, interface, series);

    QVector<double> angles, values;
    // x is the angle index and y the value. For example, an rpp of three values gives (0, r0), (1,
    // r1), (2, r2), already in key order, hence the true passed to setData.
    for (int a = 0; a < static_cast<int>(interface.rpp.size()); ++a) {
        angles.append(a);
        values.append(interface.rpp[a]);
    }
    series.rpp->setData(angles, values, true);
    series.rpp->setPen(linePen(interface.look));
    setPointStyle(series.pg, interface.look.colour, kPickedPointSize);
    // The point is added only when the interface carries an intercept and gradient, and otherwise
    // the PG graph stays empty.
    if (interface.interceptGradient)
        series.pg->addData(interface.interceptGradient->first, interface.interceptGradient->second);
    // Bands and lines sit on unbuffered layers, so each depth chart is marked whole, while the
    // picked graphs' cached layers can redraw alone.
    for (QCustomPlot* chart : depth_) markDirty(chart);
    markDirty(pickedRppLayer_);
    markDirty(pickedIgLayer_);
}

void InterfaceSeries::addDepthItems(int k, const PickedInterface& interface, Series& series) {
    // One band and one marker line per track d, stored in series.bands[d] and series.lines[d].
    for (int d = 0; d < 3; ++d) {
        QCustomPlot* chart = depth_[d];
        // The band spans the layers from the value 0 to three times the
        // track's current maximum, behind the logs and the marker line.
        auto* band = [&] {
            CurrentLayerScope scope(chart, interfaceBandLayer(chart));
            return new QCPItemRect(chart);
        }();
        band->setObjectName(layerBandName(d, k));
        // The band's right edge is fixed at creation from the track's x range then. A range ending
        // at 150 gives a band from 0 to 450, and later range changes do not move it.
        const double width = 3 * chart->xAxis->range().upper;
        band->topLeft->setCoords(0, interface.upperTop);
        band->bottomRight->setCoords(width, interface.lowerBase);
        QColor fill = kBandColour;
        fill.setAlpha(kBandAlpha);
        band->setPen(QPen(fill, 1));
        band->setBrush(fill);
        band->setAntialiased(false);
        band->setSelectable(false);
        series.bands[d] = band;

        // This scope lasts to the end of the loop body, after the band's scope has already
        // restored the chart's layer.
        CurrentLayerScope scope(chart, interfaceDepthLayer(chart));
        auto* line = new QCPItemStraightLine(chart);
        line->setObjectName(markerLineName(d, k));
        // A straight line through (0, marker) and (1, marker) is horizontal at the marker depth
        // across the whole track.
        line->point1->setCoords(0, interface.marker);
        line->point2->setCoords(1, interface.marker);
        line->setPen(linePen(interface.look));
        line->setAntialiased(false);
        line->setSelectable(false);
        series.lines[d] = line;
    }
}

void InterfaceSeries::addRealizations(const RealizationBatch& batch) {
    // batch.names sets the count. The Rpp curves and points are taken from the shared vectors at
    // offset + i.
    const int count = batch.names.size();
    if (count == 0) return;
    const int last = batch.firstIndex + count - 1;
    if (last >= static_cast<int>(realizations_.size())) realizations_.resize(last + 1);
    for (int i = 0; i < count; ++i) {
        const int k = batch.firstIndex + i;
        Realization& r = realizations_[k];
        // Each realization starts present and shown, in the batch colour with width 1.
        r = Realization{true,
                        true,
                        {batch.colour, 1},
                        batch.names[i],
                        (*batch.rpp)[batch.offset + i],
                        (*batch.interceptGradient)[batch.offset + i]};
        // Layers are ensured for the batch's first block and for every block boundary crossed. A
        // batch starting mid-block still gets that block's layer.
        if (i == 0 || k % kRealizationsPerLayer == 0) {
            const int block = k / kRealizationsPerLayer;
            realizationLayer(rppChart_, realizationRppLayers_, block);
            realizationLayer(igChart_, realizationIgLayers_, block);
        }
        // Every index added marks its block stale, and markStale dedupes per block.
        markStale(k);
    }
}

QCPLayer* InterfaceSeries::realizationLayer(QCustomPlot* chart, std::vector<QCPLayer*>& layers, int block) {
    if (block >= static_cast<int>(layers.size())) layers.resize(block + 1, nullptr);
    if (layers[block]) return layers[block];
    // Right above the nearest block below, so that the blocks draw in record order.
    QCPLayer* below = mainLayer(chart);
    // Blocks without a layer are skipped when looking downward. Only when none is found does the
    // new layer sit right above main.
    for (int b = block - 1; b >= 0; --b) {
        if (!layers[b]) continue;
        below = layers[b];
        break;
    }
    layers[block] = cachedLayerAbove(chart, QStringLiteral("realizations%1").arg(block), below);
    markDirty(chart); // a new layer lays the paint buffers out anew
    return layers[block];
}

void InterfaceSeries::markStale(int k) {
    // markStale indexes the block's layers directly. They exist for any block with a present
    // realization, because addRealizations creates them and dropEmptyRealizationLayers removes
    // only blocks with none.
    const int block = k / kRealizationsPerLayer;
    if (block >= static_cast<int>(blocks_.size())) blocks_.resize(block + 1);
    // Already stale means already marked, so each block's layers are queued once until it is
    // rebuilt.
    if (blocks_[block].stale) return;
    blocks_[block].stale = true;
    markDirty(realizationRppLayers_[block]);
    markDirty(realizationIgLayers_[block]);
}

void InterfaceSeries::rebuildStaleBlocks() {
    // After rebuilding, trailing blocks left with no groups are trimmed. Layers whose blocks hold
    // nothing are then removed from both charts.
    for (int block = 0; block < static_cast<int>(blocks_.size()); ++block)
        if (blocks_[block].stale) rebuildBlock(block);
    while (!blocks_.empty() && blocks_.back().groups.empty()) blocks_.pop_back();
    dropEmptyRealizationLayers(rppChart_, realizationRppLayers_);
    dropEmptyRealizationLayers(igChart_, realizationIgLayers_);
}

// The shown realizations of the block by look, in record order; one group
// per look keeps the usual single-colour run at two plottables a block.
void InterfaceSeries::rebuildBlock(int block) {
    // Stale is cleared first, so a rebuilt block is marked again only by a later change.
    blocks_[block].stale = false;
    std::vector<std::pair<SeriesLook, std::vector<int>>> looks;
    const int end = std::min(static_cast<int>(realizations_.size()), (block + 1) * kRealizationsPerLayer);
    for (int k = block * kRealizationsPerLayer; k < end; ++k) {
        const Realization& r = realizations_[k];
        if (!r.present || !r.shown) continue;
        // Looks are found by linear search, which stays short because a block usually has one
        // look. The vector keeps the order in which looks first appear.
        auto same = std::find_if(looks.begin(), looks.end(), [&r](const auto& look) { return look.first == r.look; });
        if (same == looks.end()) same = looks.insert(looks.end(), {r.look, {}});
        same->second.push_back(k);
    }
    // Groups are reused in order and only added or removed at the end to match the number of
    // looks. An all-hidden block ends with none.
    setGroupCount(block, looks.size());
    std::vector<LookGroup>& groups = blocks_[block].groups;
    for (std::size_t g = 0; g < looks.size(); ++g) {
        groups[g].look = looks[g].first;
        fillGroup(groups[g], looks[g].second);
    }
}

void InterfaceSeries::setGroupCount(int block, std::size_t count) {
    std::vector<LookGroup>& groups = blocks_[block].groups;
    while (groups.size() > count) {
        // A removed group takes its curves off the Rpp chart and its points off the
        // intercept-gradient chart.
        rppChart_->removePlottable(groups.back().curves);
        igChart_->removePlottable(groups.back().points);
        groups.pop_back();
    }
    while (groups.size() < count) {
        LookGroup group;
        {
            CurrentLayerScope scope(rppChart_, realizationRppLayers_[block]);
            // The curves read each record's Rpp through shownCurveOf at paint time, not from a
            // copy.
            group.curves =
                new RealizationCurves(rppChart_->xAxis, rppChart_->yAxis, [this](int k) { return shownCurveOf(k); });
            group.curves->setAntialiased(false);
            group.curves->setSelectable(QCP::stNone);
        }
        {
            CurrentLayerScope scope(igChart_, realizationIgLayers_[block]);
            group.points = igChart_->addGraph();
            makeCheap(group.points);
        }
        groups.push_back(group);
    }
}

void InterfaceSeries::fillGroup(LookGroup& group, const std::vector<int>& ks) const {
    // Only the record indices are handed to the curves. The pen carries the group's look.
    group.curves->setRecords(ks);
    group.curves->setPen(linePen(group.look));
    QVector<QCPGraphData> points;
    points.reserve(static_cast<int>(ks.size()));
    for (int k : ks) points.append(QCPGraphData(realizations_[k].point[0], realizations_[k].point[1]));
    // The false passes the points as unsorted, so they are sorted by intercept.
    group.points->data()->set(points, false);
    setPointStyle(group.points, group.look.colour, kRealizationPointSize);
}

// Read by a block's curves at each paint: a chart replotted by someone else
// before the block is rebuilt draws what is there and skips what is gone.
const RppCurve* InterfaceSeries::shownCurveOf(int k) const {
    const Realization* r = realizationOf(k);
    return r && r->shown ? &r->rpp : nullptr;
}

bool InterfaceSeries::shown(int k) const {
    // For a realization, its flag decides. For a picked interface, its Rpp graph's visibility
    // decides.
    if (const Realization* r = realizationOf(k)) return r->shown;
    const Series* s = seriesOf(k);
    return s && s->rpp->visible();
}

void InterfaceSeries::setShown(int k, bool shown) {
    if (realizationOf(k)) {
        if (realizations_[k].shown == shown) return;
        realizations_[k].shown = shown;
        markStale(k);
        return;
    }
    const Series* s = seriesOf(k);
    // Nothing happens for an unknown k or when the state is unchanged, so nothing is marked dirty.
    if (!s || s->rpp->visible() == shown) return;
    s->rpp->setVisible(shown);
    s->pg->setVisible(shown);
    markDirty(s->rpp->layer());
    markDirty(s->pg->layer());
    // A hidden interface keeps its marker lines but draws no band over the logs.
    for (int d = 0; d < 3; ++d) {
        // Only the bands follow the shown state. The marker lines stay.
        s->bands[d]->setVisible(shown);
        markDirty(depth_[d]);
    }
}

SeriesLook InterfaceSeries::look(int k) const {
    if (const Realization* r = realizationOf(k)) return r->look;
    const Series* s = seriesOf(k);
    if (!s) return {};
    // A picked interface's look is read back from its Rpp graph's pen.
    return {s->rpp->pen().color(), s->rpp->pen().width()};
}

void InterfaceSeries::setLook(int k, const SeriesLook& look) {
    if (realizationOf(k)) {
        realizations_[k].look = look;
        markStale(k);
        return;
    }
    const Series* s = seriesOf(k);
    if (!s) return;
    s->rpp->setPen(linePen(look));
    for (int d = 0; d < 3; ++d) {
        // The marker lines get the new pen on every track that has one, and those tracks redraw
        // whole.
        if (!s->lines[d]) continue;
        s->lines[d]->setPen(linePen(look));
        markDirty(depth_[d]);
    }
    QCPScatterStyle style = s->pg->scatterStyle();
    style.setPen(QPen(look.colour, 1));
    style.setBrush(look.colour);
    s->pg->setScatterStyle(style);
    // The PG pen takes the new colour but keeps its own width.
    s->pg->setPen(QPen(look.colour, s->pg->pen().width()));
    markDirty(s->rpp->layer());
    markDirty(s->pg->layer());
}

void InterfaceSeries::setName(int k, const QString& name) {
    if (realizationOf(k)) {
        // A realization has no plottable of its own to rename, so only the stored name changes and
        // nothing is marked for redraw.
        realizations_[k].name = name;
        return;
    }
    const Series* s = seriesOf(k);
    if (!s) return;
    s->rpp->setName(name);
    s->pg->setName(name);
}

void InterfaceSeries::setRpp(int k, const RppCurve& rpp) {
    if (realizationOf(k)) {
        realizations_[k].rpp = rpp;
        markStale(k);
        return;
    }
    const Series* s = seriesOf(k);
    if (!s) return;
    QVector<double> angles(kAngleCount);
    // x is always 0 to kAngleCount − 1, whatever angles the interface had when added.
    for (int a = 0; a < kAngleCount; ++a) angles[a] = a;
    s->rpp->setData(angles, QVector<double>(rpp.begin(), rpp.end()), true);
    markDirty(s->rpp->layer());
}

void InterfaceSeries::setInterceptGradient(int k, double intercept, double gradient) {
    if (realizationOf(k)) {
        realizations_[k].point = {intercept, gradient};
        markStale(k);
        return;
    }
    const Series* s = seriesOf(k);
    if (!s) return;
    // The single point is replaced rather than a second one added.
    s->pg->data()->clear();
    s->pg->addData(intercept, gradient);
    markDirty(s->pg->layer());
}

void InterfaceSeries::remove(std::vector<int> ks) {
    // Duplicates are dropped so each k is handled once.
    std::sort(ks.begin(), ks.end()); // ascending k is the order of creation
    ks.erase(std::unique(ks.begin(), ks.end()), ks.end());
    std::vector<QCPGraph*> curves, points;
    for (int k : ks) {
        if (realizationOf(k)) {
            // markStale runs while the realization is still present, so its block's layers are
            // found and queued before the slot is emptied.
            markStale(k);
            realizations_[k] = Realization{};
            continue;
        }
        if (!seriesOf(k)) continue;
        Series& s = series_[k];
        markDirty(s.rpp->layer());
        markDirty(s.pg->layer());
        // Graphs are collected and removed per chart in one call after the loop.
        curves.push_back(s.rpp);
        points.push_back(s.pg);
        for (int d = 0; d < 3; ++d) {
            depth_[d]->removeItem(s.lines[d]);
            depth_[d]->removeItem(s.bands[d]);
            markDirty(depth_[d]);
        }
        s = Series{};
    }
    removeGraphs(rppChart_, curves);
    removeGraphs(igChart_, points);
    while (!series_.empty() && !series_.back().rpp) series_.pop_back();
    while (!realizations_.empty() && !realizations_.back().present) realizations_.pop_back();
}

bool InterfaceSeries::blockHasRealizations(int block) const {
    const int end = std::min(static_cast<int>(realizations_.size()), (block + 1) * kRealizationsPerLayer);
    for (int k = block * kRealizationsPerLayer; k < end; ++k)
        if (realizations_[k].present) return true;
    return false;
}

// A block whose realizations are all hidden keeps its layer for when they
// are shown again.
void InterfaceSeries::dropEmptyRealizationLayers(QCustomPlot* chart, std::vector<QCPLayer*>& layers) {
    for (int block = 0; block < static_cast<int>(layers.size()); ++block) {
        QCPLayer*& layer = layers[block];
        // A layer is kept while it still holds children or its block has any present realization.
        if (!layer || !layer->children().isEmpty() || blockHasRealizations(block)) continue;
        // Taken off dirtyLayers_ before removal, so a later replot never touches a deleted layer.
        dirtyLayers_.erase(std::remove(dirtyLayers_.begin(), dirtyLayers_.end(), layer), dirtyLayers_.end());
        chart->removeLayer(layer);
        layer = nullptr;
        markDirty(chart); // its paint buffers are laid out anew
    }
    while (!layers.empty() && !layers.back()) layers.pop_back();
}

void InterfaceSeries::removeAll() {
    // Removing leaves realization blocks stale, so they are rebuilt here to take their plottables
    // and layers away.
    remove(indices());
    rebuildStaleBlocks();
}

void InterfaceSeries::markDirty(QCustomPlot* chart) {
    if (std::find(dirty_.begin(), dirty_.end(), chart) == dirty_.end()) dirty_.push_back(chart);
}

void InterfaceSeries::markResultChartsChanged() {
    markDirty(rppChart_);
    markDirty(igChart_);
}

void InterfaceSeries::markDirty(QCPLayer* layer) {
    if (layer && !contains(dirtyLayers_, layer)) dirtyLayers_.push_back(layer);
}

void InterfaceSeries::replot() {
    // Stale blocks are rebuilt first, so the redraw below shows the current groups.
    rebuildStaleBlocks();
    const bool rppChanged = contains(dirty_, static_cast<QCustomPlot*>(rppChart_)) ||
                            std::any_of(dirtyLayers_.begin(), dirtyLayers_.end(),
                                        [this](QCPLayer* layer) { return layer->parentPlot() == rppChart_; });
    if (rppChanged) {
        const AxisRanges before = rangesOf(rppChart_);
        // Fitting may change the Rpp axes. When it does, the whole chart must redraw, not just its
        // layers.
        if (fitRppChart_) fitRppChart_();
        if (!(rangesOf(rppChart_) == before)) markDirty(rppChart_);
        // A visible legend may list renamed or new graphs, so its layer is redrawn too.
        if (rppChart_->legend->visible()) markDirty(rppChart_->legend->layer());
    }
    // The lists are swapped out empty, so charts deferred below collect in a fresh dirty_.
    const std::vector<QCustomPlot*> changed = std::exchange(dirty_, {});
    const std::vector<QCPLayer*> changedLayers = std::exchange(dirtyLayers_, {});
    std::vector<QCustomPlot*> replotted;
    for (QCustomPlot* chart : changed) {
        // A hidden chart stays in dirty_ until its Show event or another replot.
        if (!chart->isVisible()) {
            dirty_.push_back(chart);
            continue;
        }
        chart->replot();
        replotted.push_back(chart);
    }
    replotLayers(changedLayers, replotted);
}

// A layer of a chart replotted whole is done; a hidden chart is replotted
// whole when shown; a layer that shares its cache is redrawn with its chart.
void InterfaceSeries::replotLayers(const std::vector<QCPLayer*>& layers, const std::vector<QCustomPlot*>& replotted) {
    // A chart replotted whole needs none of its layers redrawn. Charts replotted whole in this
    // loop are added, so later layers of the same chart are skipped.
    std::vector<QCustomPlot*> done = replotted;
    for (QCPLayer* layer : layers) {
        QCustomPlot* chart = layer->parentPlot();
        if (contains(done, chart) || contains(dirty_, chart)) continue;
        if (!chart->isVisible()) {
            dirty_.push_back(chart);
        } else if (layer->mode() == QCPLayer::lmBuffered) {
            layer->replot();
        } else {
            chart->replot();
            done.push_back(chart);
        }
    }
}

bool InterfaceSeries::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        auto found = std::find(dirty_.begin(), dirty_.end(), watched);
        // The event goes on to the base filter, so the chart still receives its Show event.
        if (found != dirty_.end()) (*found)->replot(); // which takes it off the list
    }
    return QObject::eventFilter(watched, event);
}

} // namespace brimel::ui
