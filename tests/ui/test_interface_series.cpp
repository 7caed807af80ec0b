// The series store of the interfaces: batched creation and removal keep
// QCustomPlot's lists whole, and series are found by their component names.
#include <qcustomplot.h>
#include <QImage>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "ui/common/chart_setup.h"
#include "ui/interfaces/interface_series.h"
#include "ui/interfaces/realization_curves.h"
#include "ui/widgets/plot_batch.h"

using namespace brimel;
using namespace brimel::ui;

namespace {

// Returns the layerables placed on a named layer of the chart, in drawing order.
QList<QCPLayerable*> layerChildren(QCustomPlot& chart, const char* layer) {
    return chart.layer(QLatin1String(layer))->children();
}

// Five charts the way the main window sets them up.
struct Charts {
    // Plots 0 to 2 serve as the tracks, 3 as the Rpp chart and 4 as the intercept-gradient chart,
    // in the order interfaceCharts hands them to InterfaceSeries.
    std::array<std::unique_ptr<QCustomPlot>, 5> plots;
    Charts() {
        for (int i = 0; i < 5; ++i) {
            plots[i] = std::make_unique<QCustomPlot>();
            setUpChart(plots[i].get(), QStringLiteral("Chart%1").arg(i + 1), QString());
            // A real size, so the charts can draw and be grabbed.
            plots[i]->resize(300, 200);
        }
    }
    SeriesCharts interfaceCharts() const {
        return {{plots[0].get(), plots[1].get(), plots[2].get()}, plots[3].get(), plots[4].get(), {}};
    }
};

// Realization i has its curve `step` above realization i - 1.
RealizationBatch realizations(int firstIndex, int count, std::vector<RppCurve>& rpp,
                              std::vector<std::array<double, 2>>& points, double step = 0.0001) {
    // Builds a batch of `count` realizations whose records start at firstIndex, appending their
    // curves and points to the shared vectors.
    RealizationBatch batch;
    batch.firstIndex = firstIndex;
    // The batch reads its data from this offset into the shared vectors. A later batch appended to
    // the same vectors therefore starts past the earlier ones: with 4 curves already stored, the
    // next batch reads from index 4.
    batch.offset = static_cast<int>(rpp.size());
    for (int i = 0; i < count; ++i) {
        batch.names.append(QStringLiteral("Prob_%1").arg(i + 1));
        RppCurve curve;
        // The value at angle index a of realization i is -0.1 + 0.001a + step·i. With the default
        // step, realization 2 starts at -0.0998.
        for (int a = 0; a < kAngleCount; ++a) curve[a] = -0.1 + 0.001 * a + step * i;
        rpp.push_back(curve);
        // The intercept is -0.1 + 0.001i and the gradient is 0.2 for every realization.
        points.push_back({-0.1 + 0.001 * i, 0.2});
    }
    // The batch holds pointers, so the vectors must outlive any series that draws from them.
    batch.rpp = &rpp;
    batch.interceptGradient = &points;
    batch.colour = Qt::gray;
    return batch;
}

PickedInterface pickedNamed(const QString& name) {
    PickedInterface picked;
    picked.name = name;
    return picked;
}

} // namespace

class InterfaceSeriesTest : public QObject {
    Q_OBJECT
private slots:
    void batchKeepsTheChartsListsWhole();
    void removalLeavesTheRestInOrder();
    void findByComponentName_data();
    void findByComponentName();
    void realizationsDrawAboveTheChartsOwnSeries();
    void realizationsStackInBlocksInRecordOrder();
    void blocksMadeOutOfOrderStillStackInRecordOrder();
    void aBlockDrawsOneCurveSetPerLook();
    void showingOneRealizationRedrawsItsBlockOnly();
    void emptiedBlocksGiveTheirLayersBack();
    void hiddenChartIsReplottedWhenShown();
};

void InterfaceSeriesTest::batchKeepsTheChartsListsWhole() {
    QCustomPlot chart;
    // Keeps legend items out of the layer counts.
    chart.setAutoAddPlottableToLegend(false);
    QCPGraph* own = chart.addGraph();
    const int onMain = layerChildren(chart, "main").size(); // the graph and the plot layout
    // Adds a separate layer just above main for the batch's graphs.
    chart.addLayer(QStringLiteral("batch"), chart.layer(QStringLiteral("main")), QCustomPlot::limAbove);
    std::vector<QCPGraph*> made;
    {
        // The batch lives only inside this block; the checks below run after it has finished at
        // the closing brace.
        GraphBatch batch(&chart, chart.layer(QStringLiteral("batch")));
        for (int i = 0; i < 200; ++i) {
            made.push_back(batch.addGraph());
            made.back()->setObjectName(QStringLiteral("G%1").arg(i));
        }
    }
    // The chart's own graph stays first, and the 200 follow in the order they were made.
    QCOMPARE(chart.graphCount(), 201);
    QCOMPARE(chart.plottableCount(), 201);
    QCOMPARE(chart.graph(0), own);
    for (int i = 0; i < 200; ++i) QCOMPARE(chart.graph(i + 1), made[i]);
    // All 200 went on the batch layer, main kept only what it had, and the current layer is main
    // again.
    QCOMPARE(layerChildren(chart, "batch").size(), 200);
    QCOMPARE(layerChildren(chart, "main").size(), onMain);
    QCOMPARE(chart.currentLayer()->name(), QStringLiteral("main"));
    // A name set after creation still finds the graph among the chart's children.
    QCOMPARE(chart.findChild<QCPGraph*>(QStringLiteral("G150")), made[150]);
    QCOMPARE(made[7]->layer()->name(), QStringLiteral("batch"));
}

void InterfaceSeriesTest::removalLeavesTheRestInOrder() {
    auto chart = std::make_unique<QCustomPlot>();
    chart->setAutoAddPlottableToLegend(false);
    chart->resize(300, 200);
    QCPGraph* own = chart->addGraph();
    const int onMain = layerChildren(*chart, "main").size();
    std::vector<QCPGraph*> made;
    {
        GraphBatch batch(chart.get(), chart->layer(QStringLiteral("main")));
        // Here the batch puts its graphs on main itself.
        for (int i = 0; i < 300; ++i) made.push_back(batch.addGraph());
    }
    std::vector<QCPGraph*> doomed, kept;
    // Every third graph (i = 0, 3, 6, …) is doomed, so 100 go and 200 stay.
    for (int i = 0; i < 300; ++i) (i % 3 == 0 ? doomed : kept).push_back(made[i]);
    // The guarded pointer turns null once the graph is deleted.
    QPointer<QCPGraph> watch = doomed[5];
    removeGraphs(chart.get(), doomed);

    QVERIFY(watch.isNull());
    QCOMPARE(chart->graphCount(), 201);
    QCOMPARE(chart->graph(0), own);
    // The survivors keep their order behind the chart's own graph.
    for (int i = 0; i < 200; ++i) QCOMPARE(chart->graph(i + 1), kept[i]);
    const QList<QCPLayerable*> children = layerChildren(*chart, "main");
    QCOMPARE(children.size(), onMain + 200);
    // The main layer's list ends with the last kept graph.
    QCOMPARE(children.last(), kept.back());
    // Drawing walks every layer: nothing may point at a removed graph.
    for (QCPGraph* graph : kept) graph->addData(1, 1);
    QVERIFY(!chart->toPixmap(300, 200).isNull());

    removeGraphs(chart.get(), kept); // empties the batch's holder, which goes too
    QCOMPARE(chart->graphCount(), 1);
    QVERIFY(!chart->findChild<QObject*>(QStringLiteral("interfaceSeries")));
    chart.reset(); // QCustomPlot's own teardown of what is left
}

void InterfaceSeriesTest::findByComponentName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected"); // objectName of the series found, empty for none
    // RPP3 is the Rpp curve of the picked interface at record 3.
    QTest::addRow("curve") << "RPP3"
                           << "RPP3";
    // Realizations 10 to 14 have no graph of their own.
    QTest::addRow("realization draws in its block's curve set") << "RPP12"
                                                                << "";
    QTest::addRow("point") << "PG3"
                           << "PG3";
    QTest::addRow("marker line of track 2") << "C2_3"
                                            << "C2_3";
    QTest::addRow("band of track 3") << "A3_3"
                                     << "A3_3";
    // Only picked interfaces have items on the tracks.
    QTest::addRow("realization has no depth items") << "C1_12"
                                                    << "";
    // Record numbers must be written without leading zeros.
    QTest::addRow("leading zero") << "RPP012"
                                  << "";
    QTest::addRow("no index") << "PG"
                              << "";
    // There are three tracks, C1 to C3.
    QTest::addRow("no such track") << "C4_3"
                                   << "";
    // Record 40 was never added.
    QTest::addRow("no such record") << "RPP40"
                                    << "";
    QTest::addRow("unknown tag") << "XY3"
                                 << "";
}

void InterfaceSeriesTest::findByComponentName() {
    QFETCH(QString, name);
    QFETCH(QString, expected);
    Charts charts;
    InterfaceSeries set(charts.interfaceCharts());
    PickedInterface picked;
    picked.name = QStringLiteral("A");
    // The upper top, marker and lower base of the picked interface; its track items are placed
    // from them.
    picked.upperTop = 1040, picked.marker = 1050, picked.lowerBase = 1060;
    set.addPicked(3, picked);
    std::vector<RppCurve> rpp;
    std::vector<std::array<double, 2>> points;
    // Five realizations, records 10 to 14.
    set.addRealizations(realizations(10, 5, rpp, points));
    QObject* found = set.find(name);
    // Compares the name of what was found, or an empty string when nothing was.
    QCOMPARE(found ? found->objectName() : QString(), expected);
}

void InterfaceSeriesTest::realizationsDrawAboveTheChartsOwnSeries() {
    Charts charts;
    QCustomPlot* rppChart = charts.plots[3].get();
    QCPGraph* current = rppChart->addGraph();
    InterfaceSeries set(charts.interfaceCharts());
    set.addPicked(0, pickedNamed(QStringLiteral("A")));
    std::vector<RppCurve> rpp;
    std::vector<std::array<double, 2>> points;
    set.addRealizations(realizations(1, 3, rpp, points));
    // Layers are drawn in order: the chart's own series, realizations, picked interfaces.
    const int main = rppChart->layer(QStringLiteral("main"))->index();
    QCOMPARE(current->layer()->index(), main);
    // Realization record 1 draws on the layer just above main, and picked record 0 on the next
    // one, so picked interfaces cover realizations.
    QCOMPARE(set.rppLayer(1)->index(), main + 1);
    QCOMPARE(set.rppLayer(0)->index(), main + 2);
    QCOMPARE(set.pgLayer(0)->index(), charts.plots[4]->layer(QStringLiteral("main"))->index() + 2);
    set.replot();
    // Realization curves are drawn without antialiasing, and none goes to the legend.
    QVERIFY(!set.rppLayer(1)->children().first()->antialiased());
    QCOMPARE(rppChart->legend->itemCount(), 0);
}

namespace {

// The number of realization records that share one layer; record k falls in block k / kBlock.
constexpr int kBlock = InterfaceSeries::kRealizationsPerLayer;

// The layer indices of the curves of records `ks`, in that order.
std::vector<int> curveLayerIndices(const InterfaceSeries& set, const std::vector<int>& ks) {
    std::vector<int> result;
    for (int k : ks) result.push_back(set.rppLayer(k)->index());
    return result;
}

} // namespace

void InterfaceSeriesTest::realizationsStackInBlocksInRecordOrder() {
    Charts charts;
    InterfaceSeries set(charts.interfaceCharts());
    set.addPicked(0, pickedNamed(QStringLiteral("A")));
    std::vector<RppCurve> rpp;
    std::vector<std::array<double, 2>> points;
    // One run across the boundary of two blocks, then a run in a third block.
    set.addRealizations(realizations(kBlock - 2, 4, rpp, points));
    // Records 2·kBlock + 5 and 2·kBlock + 6 both fall in block 2. Layers are made only for blocks
    // that hold records, so block 2 sits right above block 1.
    set.addRealizations(realizations(2 * kBlock + 5, 2, rpp, points));

    const int main = charts.plots[3]->layer(QStringLiteral("main"))->index();
    const std::vector<int> expected = {main + 1, main + 1, main + 2, main + 2, main + 3, main + 3};
    QCOMPARE(curveLayerIndices(set, {kBlock - 2, kBlock - 1, kBlock, kBlock + 1, 2 * kBlock + 5, 2 * kBlock + 6}),
             expected);
    QCOMPARE(set.rppLayer(0)->index(), main + 4); // the picked interface above them all
    const int igMain = charts.plots[4]->layer(QStringLiteral("main"))->index();
    // The intercept-gradient chart stacks its points in the same blocks.
    QCOMPARE(set.pgLayer(kBlock - 1)->index(), igMain + 1);
    QCOMPARE(set.pgLayer(kBlock)->index(), igMain + 2);
    QCOMPARE(set.pgLayer(0)->index(), igMain + 4);
    for (int k : {kBlock - 1, kBlock, 2 * kBlock + 5}) {
        // Each block's layer is buffered, so it can be redrawn on its own.
        QCOMPARE(set.rppLayer(k)->mode(), QCPLayer::lmBuffered);
        QCOMPARE(set.pgLayer(k)->mode(), QCPLayer::lmBuffered);
    }
    // Within a block, curves draw in record order, as one curve set and one point set.
    set.replot();
    const QList<QCPLayerable*> block1 = set.rppLayer(kBlock)->children();
    // One RealizationCurves item per block holds both of its records, instead of one graph for
    // each.
    QCOMPARE(block1.size(), 1);
    QCOMPARE(qobject_cast<RealizationCurves*>(block1[0])->records(), (std::vector<int>{kBlock, kBlock + 1}));
    QCOMPARE(set.pgLayer(kBlock)->children().size(), 1);
    // The block's two points share one graph.
    QCOMPARE(qobject_cast<QCPGraph*>(set.pgLayer(kBlock)->children()[0])->dataCount(), 2);
    QVERIFY(!set.rppGraph(kBlock + 1));
}

void InterfaceSeriesTest::blocksMadeOutOfOrderStillStackInRecordOrder() {
    Charts charts;
    InterfaceSeries set(charts.interfaceCharts());
    std::vector<RppCurve> rpp;
    std::vector<std::array<double, 2>> points;
    // Blocks 3, 1, 2 and 0 are created in that order.
    set.addRealizations(realizations(3 * kBlock, 1, rpp, points));
    set.addRealizations(realizations(kBlock, 1, rpp, points));
    set.addRealizations(realizations(2 * kBlock, 1, rpp, points));
    set.addRealizations(realizations(0, 1, rpp, points));
    const int main = charts.plots[3]->layer(QStringLiteral("main"))->index();
    const std::vector<int> expected = {main + 1, main + 2, main + 3, main + 4};
    QCOMPARE(curveLayerIndices(set, {0, kBlock, 2 * kBlock, 3 * kBlock}), expected);
    // The interfaces layer stays above the highest block.
    QCOMPARE(charts.plots[3]->layer(QStringLiteral("interfaces"))->index(), main + 5);
}

void InterfaceSeriesTest::aBlockDrawsOneCurveSetPerLook() {
    Charts charts;
    InterfaceSeries set(charts.interfaceCharts());
    std::vector<RppCurve> rpp;
    std::vector<std::array<double, 2>> points;
    set.addRealizations(realizations(0, 4, rpp, points));
    // Record 2 gets a look of its own: red, width 2.
    set.setLook(2, {Qt::red, 2});
    set.setShown(1, false);
    set.replot();
    const QList<QCPLayerable*> sets = set.rppLayer(0)->children();
    // There are two sets: the grey default for the shown records 0 and 3, and red for record 2.
    // The hidden record 1 is in neither.
    QCOMPARE(sets.size(), 2);
    auto* grey = qobject_cast<RealizationCurves*>(sets[0]);
    auto* red = qobject_cast<RealizationCurves*>(sets[1]);
    QCOMPARE(grey->records(), (std::vector<int>{0, 3}));
    QCOMPARE(grey->pen(), QPen(QColor(Qt::gray), 1));
    QCOMPARE(red->records(), (std::vector<int>{2}));
    QCOMPARE(red->pen(), QPen(QColor(Qt::red), 2));
    // The intercept-gradient chart splits the same way.
    QCOMPARE(set.pgLayer(0)->children().size(), 2);
    QVERIFY(!set.shown(1));
    QCOMPARE(set.look(2).colour, QColor(Qt::red));
    // The chart's fit sees the shown curves: realization 0 at 0 degrees, 3 at 45.
    bool found = false;
    const QCPRange values = grey->getValueRange(found);
    QVERIFY(found);
    // rpp[0][0] is -0.1, the lowest value. rpp[3] at the last angle is -0.1 + 0.001·(kAngleCount -
    // 1) + 0.0003, the highest.
    QCOMPARE(values.lower, rpp[0][0]);
    QCOMPARE(values.upper, rpp[3][kAngleCount - 1]);

    set.setShown(1, true);
    // With the default look back and every record shown, the block merges into one set again.
    set.setLook(2, {Qt::gray, 1});
    set.replot();
    QCOMPARE(set.rppLayer(0)->children().size(), 1);
    QCOMPARE(qobject_cast<RealizationCurves*>(set.rppLayer(0)->children()[0])->records(),
             (std::vector<int>{0, 1, 2, 3}));
    set.removeAll();
}

void InterfaceSeriesTest::showingOneRealizationRedrawsItsBlockOnly() {
    Charts charts;
    QCustomPlot* rppChart = charts.plots[3].get();
    // Fixed axis ranges, so that each curve lands inside the plot.
    rppChart->xAxis->setRange(0, 45);
    rppChart->yAxis->setRange(-0.2, 0.2);
    InterfaceSeries set(charts.interfaceCharts());
    rppChart->show();
    QVERIFY(QTest::qWaitForWindowExposed(rppChart));
    std::vector<RppCurve> rpp;
    std::vector<std::array<double, 2>> points;
    // Records kBlock - 3 to kBlock + 2, three in each of two blocks. A step of 0.02 keeps each
    // curve visibly apart from the next.
    set.addRealizations(realizations(kBlock - 3, 6, rpp, points, 0.02)); // curves far apart
    set.replot();
    const QImage allShown = rppChart->grab().toImage();
    // The spy starts after the first full replot.
    QSignalSpy replots(rppChart, &QCustomPlot::afterReplot);

    // Record kBlock + 1 lies in block 1.
    set.setShown(kBlock + 1, false);
    set.replot();
    // Its block's layer alone was redrawn: no whole replot, the curve is gone,
    // and the picture is the one a whole replot gives.
    QCOMPARE(replots.count(), 0);
    const QImage layerWise = rppChart->grab().toImage();
    QVERIFY(layerWise != allShown);
    // A full replot, for comparison.
    rppChart->replot();
    QCOMPARE(rppChart->grab().toImage(), layerWise);

    set.setShown(kBlock + 1, true);
    set.replot();
    QCOMPARE(replots.count(), 1); // the one above
    // Showing it again restores the first picture without a further full replot.
    QCOMPARE(rppChart->grab().toImage(), allShown);
    set.removeAll();
}

void InterfaceSeriesTest::emptiedBlocksGiveTheirLayersBack() {
    Charts charts;
    QCustomPlot* rppChart = charts.plots[3].get();
    QCustomPlot* igChart = charts.plots[4].get();
    InterfaceSeries set(charts.interfaceCharts());
    rppChart->show();
    QVERIFY(QTest::qWaitForWindowExposed(rppChart));
    const int rppLayers = rppChart->layerCount();
    const int igLayers = igChart->layerCount();
    std::vector<RppCurve> rpp;
    std::vector<std::array<double, 2>> points;
    set.addRealizations(realizations(kBlock - 2, 4, rpp, points));
    set.replot();
    // Four records over two blocks add two layers.
    QCOMPARE(rppChart->layerCount(), rppLayers + 2);

    set.setShown(kBlock, false); // its layer waits to be redrawn when it goes
    // Both records of block 1 go, which empties it.
    set.remove({kBlock, kBlock + 1});
    set.replot();
    // The emptied block's layer is removed from both charts.
    QCOMPARE(rppChart->layerCount(), rppLayers + 1);
    QCOMPARE(igChart->layerCount(), igLayers + 1);
    QVERIFY(set.exists(kBlock - 1));
    QVERIFY(!set.exists(kBlock));

    set.removeAll();
    set.replot();
    // Delete All gives every block layer back.
    QCOMPARE(rppChart->layerCount(), rppLayers);
    QCOMPARE(igChart->layerCount(), igLayers);
    // A run after Delete All starts its blocks afresh.
    set.addRealizations(realizations(0, 2, rpp, points));
    set.replot();
    // Record 1 lies in block 0, which is placed again right above main.
    QCOMPARE(set.rppLayer(1)->index(), rppChart->layer(QStringLiteral("main"))->index() + 1);
    QCOMPARE(rppChart->layerCount(), rppLayers + 1);
    set.removeAll();
}

void InterfaceSeriesTest::hiddenChartIsReplottedWhenShown() {
    Charts charts;
    QTabWidget tabs; // the two result charts on pages, as in the main window
    // release hands each chart to its tab, so the array no longer owns it.
    tabs.addTab(charts.plots[3].release(), QStringLiteral("Rpp"));
    tabs.addTab(charts.plots[4].release(), QStringLiteral("IG"));
    auto* rppChart = static_cast<QCustomPlot*>(tabs.widget(0));
    auto* igChart = static_cast<QCustomPlot*>(tabs.widget(1));
    // The series draws on the charts that now sit inside the tabs.
    InterfaceSeries set({{charts.plots[0].get(), charts.plots[1].get(), charts.plots[2].get()}, rppChart, igChart, {}});
    tabs.show();
    QVERIFY(QTest::qWaitForWindowExposed(&tabs));
    QSignalSpy rppReplots(rppChart, &QCustomPlot::afterReplot);
    QSignalSpy igReplots(igChart, &QCustomPlot::afterReplot);

    std::vector<RppCurve> rpp;
    std::vector<std::array<double, 2>> points;
    set.addRealizations(realizations(0, 3, rpp, points));
    set.replot();
    // Only the visible Rpp chart replots; the hidden chart waits.
    QCOMPARE(rppReplots.count(), 1);
    QCOMPARE(igReplots.count(), 0);
    tabs.setCurrentIndex(1);
    // Switching to its tab replots the intercept-gradient chart once.
    QCOMPARE(igReplots.count(), 1);
    set.setShown(1, false); // now the other way round
    set.replot();
    // The shown chart kept its ranges: only its realizations' cached layer is
    // redrawn, and the picture is the one a whole replot gives.
    QCOMPARE(igReplots.count(), 1);
    const QImage layerWise = igChart->grab().toImage();
    igChart->replot();
    QCOMPARE(igChart->grab().toImage(), layerWise);
    // The now hidden Rpp chart is not replotted until its tab is shown again.
    QCOMPARE(rppReplots.count(), 1);
    tabs.setCurrentIndex(0);
    QCOMPARE(rppReplots.count(), 2);
    set.removeAll(); // before the charts go with the tabs
}

QTEST_MAIN(InterfaceSeriesTest)
#include "test_interface_series.moc"
