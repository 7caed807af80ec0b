#pragma once
// The chart series of the stored interfaces, by record index k. Interface k
// owns "RPP"+k on the Rpp chart, "PG"+k on the intercept/gradient chart and,
// when it was picked (not simulated), the marker line "C<d>_"+k and the layer
// band "A<d>_"+k on each depth track d = 1, 2, 3.
//
// Thousands of realizations live here, so every operation is by index (a
// vector indexed by k is the name-to-series table), removal is batched, and
// charts are replotted once per user action, and only while they are visible.
// Picked interfaces draw on a cached layer of their own, and realizations on
// cached layers that each hold one block of record indices: a change to one
// series redraws its layer alone while the axes keep their ranges.
//
// A realization has no series of its own: each block draws its realizations
// as one curve set with gaps and one point set per look (colour and width),
// rebuilt at the next replot after any of them changes. Tens of thousands of
// chart objects cost far more to make, keep and paint than the points.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/rock/reflectivity.h"

class QCustomPlot;
class QCPGraph;
class QCPItemRect;
class QCPItemStraightLine;
class QCPLayer;

namespace brimel::ui {

class GraphBatch;
class RealizationCurves;

// The five charts of the main window that carry interface series.
struct SeriesCharts {
    std::array<QCustomPlot*, 3> depth{};      // Chart1 .. Chart3
    QCustomPlot* rpp = nullptr;               // Chart4
    QCustomPlot* interceptGradient = nullptr; // Chart5
    // Fits the Rpp chart's axes to its visible curves; run before it is
    // replotted after a change.
    std::function<void()> fitRppChart;
};

struct SeriesLook {
    QColor colour = Qt::black;
    int width = 1;
    bool operator==(const SeriesLook& other) const { return colour == other.colour && width == other.width; }
};

// What Add draws for a picked interface.
struct PickedInterface {
    QString name;
    SeriesLook look;
    std::vector<double> rpp;                                    // angle a at index a; may be empty
    std::optional<std::pair<double, double>> interceptGradient; // none before any pick
    double upperTop = 0, marker = 0, lowerBase = 0;
};

// What a simulation run draws: realization i is record firstIndex + i.
struct RealizationBatch {
    int firstIndex = 0;
    int offset = 0; // of the first drawn curve and point in rpp and interceptGradient
    QStringList names;
    const std::vector<RppCurve>* rpp = nullptr;
    const std::vector<std::array<double, 2>>* interceptGradient = nullptr;
    QColor colour;
};

class InterfaceSeries : public QObject {
    Q_OBJECT
public:
    // Realizations per cached layer. Showing or hiding one redraws this many
    // curves (about 4 us each); every layer holds a picture of the whole chart
    // in memory and is composed at each paint. 2,000 keeps a show/hide among
    // 10,000 near 15 ms and the store's full 50,000 at 25 layers a chart.
    static constexpr int kRealizationsPerLayer = 2000;

    explicit InterfaceSeries(const SeriesCharts& charts, QObject* parent = nullptr);
    // Releases every series in one pass while the charts still exist.
    ~InterfaceSeries() override;

    void addPicked(int k, const PickedInterface& interface);
    void addRealizations(const RealizationBatch& batch);

    struct Realization { // what its block draws for it
        bool present = false;
        bool shown = true;
        SeriesLook look;
        QString name;
        RppCurve rpp{};
        std::array<double, 2> point{};
    };

    bool exists(int k) const;
    // What realization k's block draws for it; nullptr when k is no realization.
    const Realization* realization(int k) const { return realizationOf(k); }
    // The series of a picked interface; nullptr for a realization.
    QCPGraph* rppGraph(int k) const;
    QCPGraph* pgGraph(int k) const;
    // The layer that draws record k's curve or point, picked or realization.
    QCPLayer* rppLayer(int k) const;
    QCPLayer* pgLayer(int k) const;
    QCPItemStraightLine* markerLine(int k, int track) const; // track 0 .. 2
    QCPItemRect* layerBand(int k, int track) const;
    // A series by its component name ("RPP12", "C2_3" ...), or nullptr.
    QObject* find(const QString& componentName) const;
    // Record indices that have series, ascending.
    std::vector<int> indices() const;

    bool shown(int k) const;
    // Shows or hides the Rpp curve and the intercept/gradient point together.
    void setShown(int k, bool shown);
    SeriesLook look(int k) const;
    // Colour and width of the curve and marker lines; colour of the point.
    void setLook(int k, const SeriesLook& look);
    void setName(int k, const QString& name);
    void setRpp(int k, const RppCurve& rpp);
    void setInterceptGradient(int k, double intercept, double gradient);

    // Frees every series of the given records (any order, duplicates allowed).
    void remove(std::vector<int> ks);
    // Frees every series and every block's plottables at once.
    void removeAll();

    // The Rpp and intercept/gradient charts changed outside this set (the
    // percentile results): replot them with the next replot().
    void markResultChartsChanged();

    // Replots the charts changed since the last call; a hidden chart is
    // replotted when it is next shown.
    void replot();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Series { // of a picked interface
        QCPGraph* rpp = nullptr;
        QCPGraph* pg = nullptr;
        std::array<QCPItemStraightLine*, 3> lines{};
        std::array<QCPItemRect*, 3> bands{};
    };
    // The realizations of one look in a block, drawn as two plottables.
    struct LookGroup {
        SeriesLook look;
        RealizationCurves* curves = nullptr;
        QCPGraph* points = nullptr;
    };
    struct Block {
        std::vector<LookGroup> groups;
        bool stale = false;
    };

    const Series* seriesOf(int k) const;
    Series& slot(int k);
    static QCPGraph* newGraph(GraphBatch& batch, const QString& componentName, const QString& name);
    void addDepthItems(int k, const PickedInterface& interface, Series& series);
    // The cached layer of the realizations of block `block` (records
    // block * kRealizationsPerLayer onwards), made when first needed.
    QCPLayer* realizationLayer(QCustomPlot* chart, std::vector<QCPLayer*>& layers, int block);
    const Realization* realizationOf(int k) const;
    const RppCurve* shownCurveOf(int k) const;
    // Its block is redrawn from the realizations at the next replot.
    void markStale(int k);
    // Rebuilds the plottables of every stale block and frees emptied layers.
    void rebuildStaleBlocks();
    void rebuildBlock(int block);
    bool blockHasRealizations(int block) const;
    void setGroupCount(int block, std::size_t count);
    void fillGroup(LookGroup& group, const std::vector<int>& ks) const;
    // Frees the layers whose realizations are all gone, so that they cost
    // nothing when the chart is painted.
    void dropEmptyRealizationLayers(QCustomPlot* chart, std::vector<QCPLayer*>& layers);
    void markDirty(QCustomPlot* chart);
    // Only what `layer` draws changed; a cached layer is then redrawn alone.
    void markDirty(QCPLayer* layer);
    void replotLayers(const std::vector<QCPLayer*>& layers, const std::vector<QCustomPlot*>& replotted);
    std::vector<QCustomPlot*> allCharts() const;

    std::array<QPointer<QCustomPlot>, 3> depth_;
    QPointer<QCustomPlot> rppChart_, igChart_;
    std::function<void()> fitRppChart_;
    // Z order: picked interfaces above realizations (block by block in
    // record order), which are above the chart's own series.
    QCPLayer* pickedRppLayer_ = nullptr;
    QCPLayer* pickedIgLayer_ = nullptr;
    std::vector<QCPLayer*> realizationRppLayers_; // by block; nullptr where none
    std::vector<QCPLayer*> realizationIgLayers_;
    std::vector<Series> series_;            // picked interfaces, indexed by record index k
    std::vector<Realization> realizations_; // indexed by record index k
    std::vector<Block> blocks_;             // by block
    std::vector<QCustomPlot*> dirty_;       // to be replotted whole
    std::vector<QCPLayer*> dirtyLayers_;    // to be redrawn alone where they are cached
};

// The eight component names of interface k.
QString rppName(int k);
QString pgName(int k);
QString markerLineName(int track, int k); // "C1_" + k for track 0
QString layerBandName(int track, int k);  // "A1_" + k for track 0

} // namespace brimel::ui
