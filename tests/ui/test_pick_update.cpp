// Picking on the depth tracks: the Ctrl-drag of a pick line, the lines that
// follow it live, the update after the drop (grids, shading, Rpp curve and
// intercept/gradient point), the order rule, the guard and partial results.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <QToolButton>
#include <functional>

#include "core/base/error.h"
#include "core/rock/reflectivity.h"
#include "core/workspace/commands/command.h"
#include "support/harness.h"
#include "support/well_files.h"
#include "ui/charts/avo_charts.h"
#include "ui/charts/result_grids.h"
#include "ui/common/chart_setup.h"
#include "ui/common/locale_format.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"
#include "ui/tracks/depth_tracks_view.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Looks a track up by its object name. Qt's findChild gives null when no child has that name, and
// every caller dereferences the result unchecked, so only "Chart1", "Chart2" and "Chart3" are
// passed.
DepthTrack* track(MainWindow& window, const char* name) {
    return window.findChild<DepthTrack*>(name);
}

// Depth that one pixel row spans on a track: the tolerance of a drag.
double depthPerPixel(DepthTrack* depthTrack) {
    // Takes the gap between the depths at pixel rows 0 and 1. The absolute value makes the result
    // positive whichever way the depth axis runs. A drop lands on a whole pixel, so a stored pick
    // can differ from the requested depth by up to this much.
    return std::abs(depthTrack->yAxis->pixelToCoord(1) - depthTrack->yAxis->pixelToCoord(0));
}

// Counts the digits a formatted number shows. It drops an exponent suffix, then minus signs and
// the decimal point, then leading zeros, and counts what is left. For example "-0.01234E-5"
// becomes "-0.01234", then "001234", then "1234", which gives 4. "1050" keeps its trailing zero
// and also gives 4.
int significantDigits(QString text) {
    text.remove(QRegularExpression(QStringLiteral("E-?\\d+$")));
    text.remove(QLatin1Char('-')).remove(QLatin1Char('.'));
    while (text.startsWith(QLatin1Char('0'))) text.remove(0, 1);
    return static_cast<int>(text.size());
}

// Loads the file, chooses the Vp, Vs and density curves, and shows the window. It is void because
// QVERIFY returns from the function it is in when it fails.
void loadAndChoose(Harness& harness, const QString& path) {
    harness.load(path);
    harness.chooseCurves(kVp, kVs, kDensity);
    QVERIFY(harness.showWindow());
}

// Layers whose lower Vp is far above the upper one: Rpp fails past the critical angle.
QString steepContrastWell(WellFiles& files) {
    // Writes 41 rows of "depth Vp Vs density" at depths 0 to 40, and the returned path is passed
    // to load. Depths below 20 take the slow upper values and depths 20 and up take the fast lower
    // ones, each with a small cyclic jitter. For example, d = 5 gives "5 2020 1010 2.21" and d =
    // 20 gives "20 3520 1800 2.4".
    QStringList rows;
    for (int d = 0; d <= 40; ++d) {
        const bool upper = d < 20;
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(d)
                    .arg((upper ? 2000 : 3500) + (d % 3) * 10)
                    .arg((upper ? 1000 : 1800) + (d % 2) * 10)
                    .arg((upper ? 2.2 : 2.4) + (d % 4) * 0.01);
    }
    return files.las("steep.las", rows);
}

// What the window shows of the picks, curves and settings, as text.
QStringList shownState(MainWindow& window) {
    // Builds a text snapshot of everything a command could redraw, so that two snapshots compare
    // equal only if nothing visible changed. Depths use 17 significant digits, so even a change in
    // the last bit of a double shows up. For each track it records every pick line, the value
    // range, the curve point count, the grid flag and the shading span, with an empty string when
    // there is no shading. It then adds the marker row, the averages column, the Rpp count, the
    // result page, the window title and the undo tooltip.
    QStringList shown;
    for (const char* name : {"Chart1", "Chart2", "Chart3"}) {
        DepthTrack* depthTrack = track(window, name);
        for (int line = 0; line < kPickLineCount; ++line)
            shown << QString::number(depthTrack->pickLineDepth(static_cast<PickLine>(line)), 'g', 17);
        const QCPRange range = depthTrack->xAxis->range();
        shown << QStringLiteral("%1 .. %2").arg(range.lower).arg(range.upper);
        shown << QString::number(depthTrack->curvePointCount()) << QString::number(axisGridsVisible(depthTrack));
        const auto shading = depthTrack->shadingDepths();
        shown << (shading ? QStringLiteral("%1 .. %2").arg(shading->first).arg(shading->second) : QString());
    }
    for (int column = 0; column < 3; ++column) shown << window.resultGrids()->markerCell(column, 1);
    for (int row = 1; row <= 3; ++row) shown << window.resultGrids()->averagesCell(1, row);
    shown << QString::number(window.resultCharts()->currentRpp()->dataCount());
    shown << QString::number(window.resultCharts()->pageControl()->currentIndex());
    shown << window.windowTitle() << window.findChild<QToolButton*>("UndoButton")->toolTip();
    return shown;
}

using Refusal = std::function<void(Document&)>;

} // namespace

// QTest::addColumn and QFETCH accept only registered metatypes, so the std::function alias has to
// be declared before a data table can carry one.
Q_DECLARE_METATYPE(Refusal)

class PickUpdateTest : public QObject {
    Q_OBJECT
private slots:
    void dragOnSWaveMovesAllMarkersAndUpdates();
    void linesFollowLiveWhileDragging();
    void dragMovesOnlyPickLines();
    // QtTest runs each slot ending in _data first to build the rows, then runs the matching slot
    // once per row.
    void orderRule_data();
    void orderRule();
    void dropBeforeThreeCurvesComputesNothing();
    void failedRppKeepsPartialResults_data();
    void failedRppKeepsPartialResults();
    void layerDefinitionSwitch();
    void ctrlDragDoesNothingWhileLinesAreHidden();
    void loadingAnotherFileClearsThePickResults();
    void averagesShowTheirSampleCounts_data();
    void averagesShowTheirSampleCounts();
    void refusedCommandLeavesEveryView_data();
    void refusedCommandLeavesEveryView();
    void choosingTheThreeCurvesShowsResultsAtOnce_data();
    void choosingTheThreeCurvesShowsResultsAtOnce();
    void shiftCtrlDragMovesTheIntervalAsOneStep_data();
    void shiftCtrlDragMovesTheIntervalAsOneStep();
    void shiftCtrlClickLeavesTheInterval();
    void typedDepthMovesThePicks_data();
    void typedDepthMovesThePicks();
};

// Ctrl-drags on the Vs track from the marker's start depth, 1050, to 1053. It then checks that
// every track, grid and chart agrees with what the workspace stored.
void PickUpdateTest::dragOnSWaveMovesAllMarkersAndUpdates() {
    Harness harness;
    loadAndChoose(harness, fixtureWell());
    MainWindow& window = harness.window();
    DepthTrack* sTrack = track(window, "Chart2");
    ctrlDrag(sTrack, 1050, 1053);

    const Workspace& ws = harness.workspace();
    // The stored marker is the pixel nearest 1053, so the check allows one pixel's depth.
    QVERIFY(std::abs(ws.CurrentPicks.Marker - 1053) <= depthPerPixel(sTrack));
    for (const char* name : {"Chart1", "Chart2", "Chart3"}) {
        DepthTrack* depthTrack = track(window, name);
        QCOMPARE(depthTrack->pickLineDepth(PickLine::Marker), ws.CurrentPicks.Marker);
        // Only the dragged line moves: the top and base keep their start depths, and the shading
        // still spans from the top to the base.
        QCOMPARE(depthTrack->pickLineDepth(PickLine::UpperTop), 1040.0);
        QCOMPARE(depthTrack->pickLineDepth(PickLine::LowerBase), 1060.0);
        QCOMPARE(depthTrack->shadingDepths(), std::make_optional(std::make_pair(1040.0, 1060.0)));
        QVERIFY(depthTrack->shading()->visible());
    }

    ResultGrids* grids = window.resultGrids();
    // Row 1 of the marker grid holds the top, the marker and the base in columns 0 to 2. The
    // marker is formatted to 4 significant digits.
    QCOMPARE(grids->markerCell(0, 1), QStringLiteral("1040"));
    QCOMPARE(grids->markerCell(1, 1), formatNumber(ws.CurrentPicks.Marker, 4));
    QCOMPARE(grids->markerCell(2, 1), QStringLiteral("1060"));
    QCOMPARE(grids->averagesCell(0, 1), QStringLiteral("Above M."));
    QCOMPARE(grids->averagesCell(0, 2), QStringLiteral("Below M."));
    const LayerStats& stats = ws.CurrentLayerStats;
    // Rows 1 and 2 of the averages grid hold the upper and lower means, and columns 1 to 3 hold
    // Vp, Vs and density. Column 0 holds the row labels, so grid cell (column, row) maps to
    // means[row-1][column-1].
    const double means[2][3] = {{stats.VpUpper, stats.VsUpper, stats.DenUpper},
                                {stats.VpLower, stats.VsLower, stats.DenLower}};
    for (int row = 1; row <= 2; ++row)
        for (int column = 1; column <= 3; ++column) {
            const QString cell = grids->averagesCell(column, row);
            QCOMPARE(cell, formatNumber(means[row - 1][column - 1], 4));
            // Each mean must show between 1 and 4 significant digits, which checks the formatting
            // as well as the value.
            QVERIFY2(significantDigits(cell) <= 4 && significantDigits(cell) > 0, qPrintable(cell));
        }
    QVERIFY(stats.VpUpper > 2800 && stats.VpUpper < 3000); // the shale above the marker
    QCOMPARE(grids->averagesCell(1, 3), QString());        // lower Vp is slower: no critical angle

    AvoCharts* charts = window.resultCharts();
    QCPGraph* rpp = charts->currentRpp();
    QCOMPARE(rpp->objectName(), QStringLiteral("Chart4LineSeries1"));
    // 46 points whose last key is 45 match the 0 to 45 span of the x axis.
    QCOMPARE(rpp->dataCount(), 46);
    QCOMPARE(rpp->data()->at(45)->key, 45.0);
    // The chart's value is compared exactly with a fresh call on the same means, so it must come
    // straight from that function.
    QCOMPARE(rpp->data()->at(30)->value, ZoeppritzRpp(30, stats.means()));
    QCOMPARE(charts->rppChart()->xAxis->range(), QCPRange(0, 45));
    QCPGraph* point = charts->currentPoint();
    QCOMPARE(point->dataCount(), 1);
    double intercept = 0, gradient = 0;
    // InterceptGradient returns its results through the two references, and the single point of
    // the intercept/gradient chart must sit at exactly that pair.
    InterceptGradient(stats.means(), intercept, gradient);
    QCOMPARE(point->data()->at(0)->key, intercept);
    QCOMPARE(point->data()->at(0)->value, gradient);
    QCOMPARE(harness.prompts().errors(), QStringList());
}

void PickUpdateTest::linesFollowLiveWhileDragging() {
    Harness harness;
    loadAndChoose(harness, fixtureWell());
    MainWindow& window = harness.window();
    DepthTrack* sTrack = track(window, "Chart2");
    // A Ctrl press on a track gives the vertical-resize cursor. The move that follows carries no
    // release, so the drag is still open when the checks run.
    QTest::mousePress(sTrack, Qt::LeftButton, Qt::ControlModifier, pixelAtDepth(sTrack, 1061));
    QCOMPARE(sTrack->cursor().shape(), Qt::SizeVerCursor);
    QTest::mouseMove(sTrack, pixelAtDepth(sTrack, 1070));

    const double dragged = sTrack->pickLineDepth(PickLine::LowerBase); // nearest to 1061 is the base
    QVERIFY(std::abs(dragged - 1070) <= depthPerPixel(sTrack));
    // The other two tracks mirror the dragged line during the drag, not only after the drop.
    QCOMPARE(track(window, "Chart1")->pickLineDepth(PickLine::LowerBase), dragged);
    QCOMPARE(track(window, "Chart3")->pickLineDepth(PickLine::LowerBase), dragged);
    QCOMPARE(harness.workspace().CurrentPicks.LowerBase, 1060.0);             // stored only on release
    QCOMPARE(window.resultGrids()->markerCell(2, 1), QStringLiteral("1060")); // the grid shows the stored base

    // The release stores the depth the line showed, and the cursor leaves the resize shape.
    QTest::mouseRelease(sTrack, Qt::LeftButton, Qt::ControlModifier, pixelAtDepth(sTrack, 1070));
    QCOMPARE(harness.workspace().CurrentPicks.LowerBase, dragged);
    QVERIFY(sTrack->cursor().shape() != Qt::SizeVerCursor);
}

// A Ctrl drag must leave both axis ranges, the curve's point count (101 for the fixture) and its
// first value untouched. A drag that panned, zoomed or rebuilt the curve would fail here.
void PickUpdateTest::dragMovesOnlyPickLines() {
    Harness harness;
    loadAndChoose(harness, fixtureWell());
    DepthTrack* pTrack = track(harness.window(), "Chart1");
    const QCPRange values = pTrack->xAxis->range(), depths = pTrack->yAxis->range();
    const double firstValue = pTrack->curve()->data()->at(0)->value;
    ctrlDrag(pTrack, 1050, 1045);
    QCOMPARE(pTrack->xAxis->range(), values);
    QCOMPARE(pTrack->yAxis->range(), depths);
    QCOMPARE(pTrack->curvePointCount(), 101);
    QCOMPARE(pTrack->curve()->data()->at(0)->value, firstValue);
}

// Each row drags one line across a neighbour and names the line the order rule places, through
// resetLine, along with where it ends relative to the stored marker. For example, with the marker
// at 1050, a base dropped at 1045 ends at 1060, and a marker dropped at 1070 pushes the base to
// about 1080. The placed line always ends 10 from the marker. Every case runs with and without the
// three curves chosen.
void PickUpdateTest::orderRule_data() {
    QTest::addColumn<bool>("curves"); // the three curves chosen before the drop
    QTest::addColumn<int>("line");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<int>("resetLine");
    QTest::addColumn<double>("offsetFromMarker");
    for (const bool curves : {true, false}) {
        const char* when = curves ? "" : ", no curves yet";
        QTest::addRow("top dropped below the marker%s", when)
            << curves << int(PickLine::UpperTop) << 1040.0 << 1055.0 << int(PickLine::UpperTop) << -10.0;
        QTest::addRow("base dropped above the marker%s", when)
            << curves << int(PickLine::LowerBase) << 1060.0 << 1045.0 << int(PickLine::LowerBase) << 10.0;
        QTest::addRow("marker dropped below the base%s", when)
            << curves << int(PickLine::Marker) << 1050.0 << 1070.0 << int(PickLine::LowerBase) << 10.0;
        QTest::addRow("marker dropped above the top%s", when)
            << curves << int(PickLine::Marker) << 1050.0 << 1030.0 << int(PickLine::UpperTop) << -10.0;
    }
}

void PickUpdateTest::orderRule() {
    QFETCH(bool, curves);
    QFETCH(int, line);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(int, resetLine);
    QFETCH(double, offsetFromMarker);
    Harness harness;
    harness.load(fixtureWell());
    if (curves) harness.chooseCurves(kVp, kVs, kDensity);
    QVERIFY(harness.showWindow());
    MainWindow& window = harness.window();
    DepthTrack* dTrack = track(window, "Chart3");
    // The drag is on the density track, so the rule is checked away from the track of the first
    // test.
    ctrlDrag(dTrack, from, to);

    const Workspace& ws = harness.workspace();
    // After the rule, the top, marker and base are strictly in order.
    QVERIFY(ws.CurrentPicks.UpperTop < ws.CurrentPicks.Marker && ws.CurrentPicks.Marker < ws.CurrentPicks.LowerBase);
    const double expected = ws.CurrentPicks.Marker + offsetFromMarker;
    auto linesShowThePicks = [&] { // what a save writes is what is drawn
        for (const char* name : {"Chart1", "Chart2", "Chart3"}) {
            QCOMPARE(track(window, name)->pickLineDepth(static_cast<PickLine>(resetLine)), expected);
            QCOMPARE(track(window, name)->pickLineDepth(PickLine::UpperTop), ws.CurrentPicks.UpperTop);
            QCOMPARE(track(window, name)->pickLineDepth(PickLine::Marker), ws.CurrentPicks.Marker);
            QCOMPARE(track(window, name)->pickLineDepth(PickLine::LowerBase), ws.CurrentPicks.LowerBase);
        }
    };
    linesShowThePicks();
    // The dragged line reads the same on the P track as on the track that was dragged.
    QCOMPARE(track(window, "Chart1")->pickLineDepth(static_cast<PickLine>(line)),
             dTrack->pickLineDepth(static_cast<PickLine>(line)));
    // Without all three curves the drop computes no Rpp, yet the order rule still applies.
    QCOMPARE(window.resultCharts()->currentRpp()->dataCount(), curves ? 46 : 0);
    if (!curves) {
        // The choose-by-name button must choose all three curves, and the picks must stay where
        // the rule put them, so choosing curves moves no line.
        window.findChild<QToolButton*>("ChooseByNameButton")->click();
        QVERIFY(ws.AllChosen());
        linesShowThePicks();
    }
    QCOMPARE(harness.prompts().errors(), QStringList());
}

// With only Vp and Vs chosen, a drop still stores the marker the line shows. It leaves the marker
// cell, the Rpp curve and the shading empty and raises no error.
void PickUpdateTest::dropBeforeThreeCurvesComputesNothing() {
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurve(CurveRole::Vp, kVp);
    harness.chooseCurve(CurveRole::Vs, kVs);
    QVERIFY(harness.showWindow());
    MainWindow& window = harness.window();
    ctrlDrag(track(window, "Chart1"), 1050, 1055);
    QCOMPARE(harness.workspace().CurrentPicks.Marker, track(window, "Chart1")->pickLineDepth(PickLine::Marker));
    QCOMPARE(window.resultGrids()->markerCell(1, 1), QString());
    QCOMPARE(window.resultCharts()->currentRpp()->dataCount(), 0);
    QVERIFY(!track(window, "Chart1")->shadingDepths());
    QCOMPARE(harness.prompts().errors(), QStringList());
}

void PickUpdateTest::failedRppKeepsPartialResults_data() {
    QTest::addColumn<bool>("continueRunning");
    QTest::addRow("continue") << true;
    QTest::addRow("quit") << false;
}

// Uses the steep-contrast well, where Rpp fails past the critical angle. It checks that both
// answers to the error keep every result computed before the failure.
void PickUpdateTest::failedRppKeepsPartialResults() {
    QFETCH(bool, continueRunning);
    Harness harness;
    WellFiles files;
    harness.load(steepContrastWell(files));
    // The curves are chosen by their column indexes 1 to 3, matching the Vp, Vs and density order
    // of each row written by steepContrastWell.
    harness.chooseCurves(1, 2, 3);
    QVERIFY(harness.showWindow());
    MainWindow& window = harness.window();
    // The answers are queued before the drag because the drop is what raises the error prompt.
    harness.prompts().answerError(continueRunning);
    // Quit asks about the unsaved work first (the load and the curves); Discard quits.
    if (!continueRunning) harness.prompts().answerSaveChanges(SaveChoice::Discard);
    // The drag starts at depth 20, where the well switches from the upper to the lower values.
    ctrlDrag(track(window, "Chart1"), 20, 19.5);

    // Exactly one error is raised, and it names Rpp. The quit request follows the answer given.
    QCOMPARE(harness.prompts().errors().size(), 1);
    QVERIFY2(harness.prompts().errors()[0].startsWith(QStringLiteral("Rpp at ")),
             qPrintable(harness.prompts().errors()[0]));
    QCOMPARE(harness.quitRequested(), !continueRunning);
    const Workspace& ws = harness.workspace();
    const std::size_t computed = ws.CurrentModel->rpp.size();
    // Some angles were computed, but fewer than all 46. The chart shows exactly the stored count
    // and no intercept/gradient point.
    QVERIFY(computed > 0 && computed < 46);
    QCOMPARE(window.resultCharts()->currentRpp()->dataCount(), static_cast<int>(computed));
    QCOMPARE(window.resultCharts()->currentPoint()->dataCount(), 0);
    ResultGrids* grids = window.resultGrids();
    // Row 3 of the averages grid shows the critical angle, which exists here because the lower Vp
    // is faster.
    QCOMPARE(grids->averagesCell(0, 3), QStringLiteral("Crit. angle"));
    QCOMPARE(grids->averagesCell(1, 3), formatNumber(ws.CriticalAngle, 4));
    QCOMPARE(grids->markerCell(1, 1), formatNumber(ws.CurrentPicks.Marker, 4));
    QVERIFY(track(window, "Chart2")->shadingDepths().has_value());
}

void PickUpdateTest::layerDefinitionSwitch() {
    Harness harness;
    loadAndChoose(harness, fixtureWell());
    MainWindow& window = harness.window();
    ctrlDrag(track(window, "Chart1"), 1050, 1052);
    // CheckBox2 switches the pick lines, shading, Rpp curve, point and both grids together.
    // GroupBox4 is enabled only while they show.
    auto* showPick = window.findChild<QCheckBox*>("CheckBox2");
    QCOMPARE(showPick->text(), QStringLiteral("Show layer definition lines and Rpp"));
    auto shown = [&](bool expected) {
        for (const char* name : {"Chart1", "Chart2", "Chart3"}) {
            DepthTrack* depthTrack = track(window, name);
            for (int line = 0; line < kPickLineCount; ++line)
                QCOMPARE(depthTrack->pickLine(static_cast<PickLine>(line))->visible(), expected);
            QCOMPARE(depthTrack->shading()->visible(), expected);
        }
        QCOMPARE(window.resultCharts()->currentRpp()->visible(), expected);
        QCOMPARE(window.resultCharts()->currentPoint()->visible(), expected);
        QCOMPARE(window.findChild<QTableWidget*>("StringGrid1")->isVisible(), expected);
        QCOMPARE(window.findChild<QTableWidget*>("StringGrid2")->isVisible(), expected);
    };
    const QString marker = window.resultGrids()->markerCell(1, 1);
    auto* averagesBox = window.findChild<QWidget*>("GroupBox4");
    QVERIFY(averagesBox->isEnabled());
    // Records where the checkbox sits in window coordinates, so a layout that moves it when the
    // grids hide can be caught.
    const QPoint switchPlace = showPick->mapTo(&window, QPoint(0, 0));
    showPick->setChecked(false);
    shown(false);
    QVERIFY(!averagesBox->isEnabled());
    // Posted layout requests are delivered first, so the position is measured after the hidden
    // grids have been laid out again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(showPick->mapTo(&window, QPoint(0, 0)), switchPlace); // the box stays under the pointer
    showPick->setChecked(true);
    shown(true);
    QVERIFY(averagesBox->isEnabled());                        // back with the lines
    QCOMPARE(window.resultGrids()->markerCell(1, 1), marker); // nothing recomputed
    QCOMPARE(window.resultCharts()->currentRpp()->dataCount(), 46);
}

void PickUpdateTest::ctrlDragDoesNothingWhileLinesAreHidden() {
    Harness harness;
    loadAndChoose(harness, fixtureWell());
    MainWindow& window = harness.window();
    // With the lines hidden, a Ctrl drag from 1030 to 1070 must neither move a pick nor zoom the
    // depth axis.
    window.findChild<QCheckBox*>("CheckBox2")->setChecked(false);
    DepthTrack* pTrack = track(window, "Chart1");
    const QCPRange depths = pTrack->yAxis->range(), values = pTrack->xAxis->range();
    const double marker = harness.workspace().CurrentPicks.Marker;
    ctrlDrag(pTrack, 1030, 1070);
    QCOMPARE(pTrack->yAxis->range(), depths); // no zoom
    QCOMPARE(pTrack->xAxis->range(), values);
    QCOMPARE(harness.workspace().CurrentPicks.Marker, marker);
    QCOMPARE(pTrack->pickLineDepth(PickLine::Marker), marker);
}

void PickUpdateTest::loadingAnotherFileClearsThePickResults() {
    Harness harness;
    loadAndChoose(harness, fixtureWell());
    MainWindow& window = harness.window();
    // updatePicks sets all three picks at once, bypassing the mouse, so the first well has full
    // results to clear.
    window.updatePicks(Picks{1040, 1050, 1060});
    ResultGrids* grids = window.resultGrids();
    QVERIFY(!grids->averagesCell(1, 1).isEmpty());
    QCOMPARE(window.resultCharts()->currentRpp()->dataCount(), 46);

    WellFiles files;
    QStringList rows;
    // The second well has depths 2000 to 2020, with Vp cycling through 3000, 3010 and 3020, so any
    // layer's mean Vp lies close to 3010.
    for (int d = 0; d <= 20; ++d)
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(2000 + d)
                    .arg(3000 + (d % 3) * 10)
                    .arg(1500 + (d % 2) * 10)
                    .arg(2.3 + (d % 4) * 0.01);
    // The answer is queued before the load because the load first asks about the unsaved work.
    harness.prompts().answerSaveChanges(SaveChoice::Discard); // the first well's work is not kept
    harness.load(files.las("other.las", rows));
    // Every marker and averages cell, including the labels in column 0, is blank after the load,
    // and the Rpp curve, point and shading are gone.
    for (int column = 0; column < 3; ++column) QCOMPARE(grids->markerCell(column, 1), QString());
    for (int row = 1; row <= 3; ++row) {
        QCOMPARE(grids->averagesCell(0, row), QString());
        for (int column = 1; column <= 3; ++column) QCOMPARE(grids->averagesCell(column, row), QString());
    }
    QCOMPARE(window.resultCharts()->currentRpp()->dataCount(), 0);
    QCOMPARE(window.resultCharts()->currentPoint()->dataCount(), 0);
    QVERIFY(!track(window, "Chart2")->shadingDepths());
    // The marker line starts at 2010 on the new well, not at the first well's 1050.
    QCOMPARE(track(window, "Chart1")->pickLineDepth(PickLine::Marker), 2010.0);

    // Three curves chosen on the new file: the next update fills everything again.
    harness.chooseCurves(1, 2, 3);
    // Once the curves are chosen on the new well, a picks update fills the grids and all 46 Rpp
    // points again.
    window.updatePicks(Picks{2005, 2010, 2015});
    QCOMPARE(grids->markerCell(1, 1), formatNumber(2010, 4));
    QCOMPARE(grids->averagesCell(1, 1), formatNumber(harness.workspace().CurrentLayerStats.VpUpper, 4));
    QVERIFY(std::abs(harness.workspace().CurrentLayerStats.VpUpper - 3010) < 10);
    QCOMPARE(window.resultCharts()->currentRpp()->dataCount(), 46);
}

// The counts match samples at whole depths with both ends counted. 1040 to 1050 gives 11 samples,
// while 1047 to 1050 gives 4. Four is under the threshold of 5, so the warning names each upper
// curve.
void PickUpdateTest::averagesShowTheirSampleCounts_data() {
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("base");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<QString>("warning");
    QTest::addRow("wide layers") << 1040.0 << 1060.0
                                 << "Valid samples (Vp / Vs / Den): above 11 / 11 / 11, below 11 / 11 / 11"
                                 << "";
    QTest::addRow("thin upper layer") << 1047.0 << 1060.0
                                      << "Valid samples (Vp / Vs / Den): above 4 / 4 / 4, below 11 / 11 / 11"
                                      << "Few samples: upper Vp 4, upper Vs 4, upper density 4 (under 5)";
}

void PickUpdateTest::averagesShowTheirSampleCounts() {
    QFETCH(double, top);
    QFETCH(double, base);
    QFETCH(QString, counts);
    QFETCH(QString, warning);
    Harness harness;
    loadAndChoose(harness, fixtureWell());
    MainWindow& window = harness.window();
    // The marker stays at 1050, so only the top changes the upper count.
    window.updatePicks(Picks{top, 1050, base});
    ResultGrids* grids = window.resultGrids();
    QCOMPARE(grids->sampleCountLabel()->text(), counts);
    QCOMPARE(grids->fewSamplesLabel()->text(), warning);
    // The warning label is visible only when it has text. The means are still shown even when the
    // samples are few.
    QCOMPARE(grids->fewSamplesLabel()->isVisible(), !warning.isEmpty());
    QVERIFY(!grids->averagesCell(1, 1).isEmpty()); // the numbers still show
    QVERIFY(grids->averagesGrid()->item(0, 0)->toolTip().contains(QStringLiteral("valid samples")));
}

void PickUpdateTest::refusedCommandLeavesEveryView_data() {
    QTest::addColumn<bool>("picked"); // three curves chosen and one pick made first
    QTest::addColumn<Refusal>("refused");
    QTest::addRow("convert a curve not chosen")
        << false << Refusal([](Document& d) { command::ConvertCurveUnits(d, CurveRole::Den, 2, 0); });
    QTest::addRow("settings with a slope of zero") << true << Refusal([](Document& d) {
        SettingsValue settings = CurrentSettings(d.workspace());
        // The ranges and the grid flag differ from the current settings and both appear in
        // shownState. If the command drew anything before refusing the zero slope, the snapshot
        // would change.
        settings.ranges = {std::make_pair(1.0, 2.0), std::make_pair(1.0, 2.0), std::make_pair(1.0, 2.0)};
        settings.gridsVisible = true;
        settings.trendSlope = 0;
        command::ApplySettings(d, settings);
    });
    // Page 3 is refused. The current page index is part of the snapshot, so a partial switch would
    // show.
    QTest::addRow("result page past the last") << true << Refusal([](Document& d) { command::ShowResultPage(d, 3); });
}

// Nothing is drawn before a command commits: one that throws leaves the
// lines, curves, grids, charts and the undo button as they were.
void PickUpdateTest::refusedCommandLeavesEveryView() {
    QFETCH(bool, picked);
    QFETCH(Refusal, refused);
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurve(CurveRole::Vp, kVp);
    harness.chooseCurve(CurveRole::Vs, kVs);
    // Density, and then a drag, are added only for the rows that need complete results in the
    // snapshot.
    if (picked) harness.chooseCurve(CurveRole::Den, kDensity);
    QVERIFY(harness.showWindow());
    MainWindow& window = harness.window();
    if (picked) ctrlDrag(track(window, "Chart1"), 1050, 1052);
    const QStringList before = shownState(window);

    bool threw = false;
    // Only brimel's Error is caught. Any other exception leaves the test as a failure, and a call
    // that does not throw fails the threw check.
    try {
        refused(window.document());
    } catch (const Error&) {
        threw = true;
    }
    QVERIFY(threw);
    // The snapshot taken after the refusal must match the one taken before it, string for string.
    QCOMPARE(shownState(window), before);
}

void PickUpdateTest::choosingTheThreeCurvesShowsResultsAtOnce_data() {
    QTest::addColumn<bool>("byName");
    QTest::addRow("one by one") << false;
    QTest::addRow("Ctrl+G") << true;
}

// The start picks' model is drawn as soon as the third curve is chosen,
// before any drag: grids, shading, the Rpp curve and the point.
void PickUpdateTest::choosingTheThreeCurvesShowsResultsAtOnce() {
    QFETCH(bool, byName);
    Harness harness;
    harness.load(fixtureWell());
    QVERIFY(harness.showWindow());
    MainWindow& window = harness.window();
    // The by-name button chooses all three curves in one step. The other branch checks that two
    // curves alone draw nothing.
    if (byName) {
        window.logPanel()->chooseByNameButton()->click(); // the wand, Ctrl+G
    } else {
        harness.chooseCurve(CurveRole::Vp, kVp);
        harness.chooseCurve(CurveRole::Vs, kVs);
        QCOMPARE(window.resultCharts()->currentRpp()->dataCount(), 0); // two curves: nothing yet
        harness.chooseCurve(CurveRole::Den, kDensity);
    }
    const Workspace& ws = harness.workspace();
    QVERIFY(ws.AllChosen());
    QVERIFY(ws.HasCompleteModel());
    ResultGrids* grids = window.resultGrids();
    // With no drag made, the grids show the start picks 1040, 1050 and 1060, and the shading spans
    // top to base.
    QCOMPARE(grids->markerCell(0, 1), QStringLiteral("1040"));
    QCOMPARE(grids->markerCell(1, 1), QStringLiteral("1050"));
    QCOMPARE(grids->markerCell(2, 1), QStringLiteral("1060"));
    QCOMPARE(grids->averagesCell(1, 1), formatNumber(ws.CurrentLayerStats.VpUpper, 4));
    QCOMPARE(grids->averagesCell(3, 2), formatNumber(ws.CurrentLayerStats.DenLower, 4));
    QCOMPARE(track(window, "Chart3")->shadingDepths(), std::make_optional(std::make_pair(1040.0, 1060.0)));
    QCPGraph* rpp = window.resultCharts()->currentRpp();
    QCOMPARE(rpp->dataCount(), 46);
    // Angle 20 is checked exactly against the same Zoeppritz call on the stored means.
    QCOMPARE(rpp->data()->at(20)->value, ZoeppritzRpp(20, ws.CurrentLayerStats.means()));
    QCOMPARE(window.resultCharts()->currentPoint()->dataCount(), 1);
    QCOMPARE(harness.prompts().errors(), QStringList());

    harness.session().document().undo(); // the choice and its model go back together
    // The same graph object is read again after the undo: it stays in place and is emptied,
    // together with the averages.
    QCOMPARE(rpp->dataCount(), 0);
    QCOMPARE(grids->averagesCell(1, 1), QString());
}

// A Shift + Ctrl drag moves all three lines by the drag's offset, keeping their 10 and 20 spacing,
// but not past the well's ends. For example, dragging 1040 to 1095 would put the base at 1115. It
// stops at 1100 instead, so the top ends at 1080. Dragging 1050 to 1005 would put the top at 995,
// so it stops at 1000.
void PickUpdateTest::shiftCtrlDragMovesTheIntervalAsOneStep_data() {
    QTest::addColumn<QString>("trackName");
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("to");
    QTest::addColumn<double>("top"); // where the top ends
    // The fixture well runs from 1000 to 1100; the picks start at 1040, 1050, 1060.
    QTest::addRow("down on the marker") << QStringLiteral("Chart2") << 1050.0 << 1070.0 << 1060.0;
    QTest::addRow("up on the base") << QStringLiteral("Chart1") << 1060.0 << 1035.0 << 1015.0;
    QTest::addRow("past the deepest sample") << QStringLiteral("Chart3") << 1040.0 << 1095.0 << 1080.0;
    QTest::addRow("past the shallowest sample") << QStringLiteral("Chart1") << 1050.0 << 1005.0 << 1000.0;
}

void PickUpdateTest::shiftCtrlDragMovesTheIntervalAsOneStep() {
    QFETCH(QString, trackName);
    QFETCH(double, from);
    QFETCH(double, to);
    QFETCH(double, top);
    Harness harness;
    loadAndChoose(harness, fixtureWell());
    MainWindow& window = harness.window();
    DepthTrack* dragged = track(window, qPrintable(trackName));
    // Both the press and the move land on whole pixels, so the offset can be off by up to two
    // pixels' depth.
    const double tolerance = 2 * depthPerPixel(dragged);
    const Qt::KeyboardModifiers shiftCtrl = Qt::ShiftModifier | Qt::ControlModifier;
    QTest::mousePress(dragged, Qt::LeftButton, shiftCtrl, pixelAtDepth(dragged, from));
    QTest::mouseMove(dragged, pixelAtDepth(dragged, to));
    // The three lines follow live, within the data, before anything is stored.
    QVERIFY(std::abs(track(window, "Chart1")->pickLineDepth(PickLine::UpperTop) - top) <= tolerance);
    // Until the release, the stored marker keeps its start depth.
    QCOMPARE(harness.workspace().CurrentPicks.Marker, 1050.0);
    QTest::mouseRelease(dragged, Qt::LeftButton, shiftCtrl, pixelAtDepth(dragged, to));

    const Picks& picks = harness.workspace().CurrentPicks;
    QVERIFY2(std::abs(picks.UpperTop - top) <= tolerance, qPrintable(QString::number(picks.UpperTop)));
    // The spacing holds exactly, so the clamp moves the whole interval rather than squeezing it.
    QCOMPARE(picks.Marker - picks.UpperTop, 10.0);
    QCOMPARE(picks.LowerBase - picks.UpperTop, 20.0);
    QVERIFY(picks.UpperTop >= 1000 && picks.LowerBase <= 1100);
    for (const char* name : {"Chart1", "Chart2", "Chart3"}) {
        QCOMPARE(track(window, name)->pickLineDepth(PickLine::UpperTop), picks.UpperTop);
        QCOMPARE(track(window, name)->pickLineDepth(PickLine::Marker), picks.Marker);
        QCOMPARE(track(window, name)->pickLineDepth(PickLine::LowerBase), picks.LowerBase);
    }
    QCOMPARE(window.resultGrids()->markerCell(1, 1), formatNumber(picks.Marker, 4));
    QCOMPARE(window.resultCharts()->currentRpp()->data()->at(30)->value,
             ZoeppritzRpp(30, harness.workspace().CurrentLayerStats.means()));
    QCOMPARE(harness.prompts().errors(), QStringList());

    Document& document = harness.session().document();
    // The move is one undo step labelled "Move Interval", and a single undo restores all three
    // picks and the lines.
    QCOMPARE(QString::fromStdString(document.undoLabel()), QStringLiteral("Move Interval"));
    document.undo(); // one step puts all three back
    QCOMPARE(harness.workspace().CurrentPicks.UpperTop, 1040.0);
    QCOMPARE(harness.workspace().CurrentPicks.LowerBase, 1060.0);
    QCOMPARE(track(window, "Chart2")->pickLineDepth(PickLine::Marker), 1050.0);
}

// A Shift + Ctrl click without a move makes no step; a Ctrl drag alone still
// moves one line.
void PickUpdateTest::shiftCtrlClickLeavesTheInterval() {
    Harness harness;
    loadAndChoose(harness, fixtureWell());
    MainWindow& window = harness.window();
    Document& document = harness.session().document();
    DepthTrack* pTrack = track(window, "Chart1");
    const std::string label = document.undoLabel();
    // A click with no move between press and release must add no undo step and leave the marker
    // where it was.
    QTest::mouseClick(pTrack, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, pixelAtDepth(pTrack, 1050));
    QCOMPARE(document.undoLabel(), label);
    QCOMPARE(harness.workspace().CurrentPicks.Marker, 1050.0);

    // Pressing at 1061 grabs the nearest line, the base at 1060. A plain Ctrl drag then moves only
    // that line, as one "Move Picks" step.
    ctrlDrag(pTrack, 1061, 1070);
    QCOMPARE(harness.workspace().CurrentPicks.UpperTop, 1040.0);
    QCOMPARE(harness.workspace().CurrentPicks.Marker, 1050.0);
    QVERIFY(std::abs(harness.workspace().CurrentPicks.LowerBase - 1070) <= depthPerPixel(pTrack));
    QCOMPARE(QString::fromStdString(document.undoLabel()), QStringLiteral("Move Picks"));
}

// Columns 0 to 2 of the marker row hold the top, the marker and the base. A typed marker past a
// neighbour pushes that neighbour to 10 from it: 1035 moves the top to 1025, and 1065 moves the
// base to 1075. Text that is not a depth, or no text at all, is refused with a warning named after
// the column.
void PickUpdateTest::typedDepthMovesThePicks_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<double>>("expected"); // top, marker, base after the step; empty: refused
    QTest::addColumn<QString>("warning");
    QTest::addRow("top") << 0 << QStringLiteral("1042") << QList<double>{1042, 1050, 1060} << QString();
    QTest::addRow("marker") << 1 << QStringLiteral("1055") << QList<double>{1040, 1055, 1060} << QString();
    QTest::addRow("base") << 2 << QStringLiteral("1071.5") << QList<double>{1040, 1050, 1071.5} << QString();
    QTest::addRow("marker above the top: order rule")
        << 1 << QStringLiteral("1035") << QList<double>{1025, 1035, 1060} << QString();
    QTest::addRow("marker below the base: order rule")
        << 1 << QStringLiteral("1065") << QList<double>{1040, 1065, 1075} << QString();
    QTest::addRow("not a number") << 1 << QStringLiteral("10x5") << QList<double>{}
                                  << QStringLiteral("Marker: enter a depth");
    QTest::addRow("empty") << 2 << QString() << QList<double>{} << QStringLiteral("Lower base: enter a depth");
}

// A depth typed in the marker grid is one "Move Picks" step under the order
// rule; a refused text changes nothing and the cell shows the core's depth.
void PickUpdateTest::typedDepthMovesThePicks() {
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QList<double>, expected);
    QFETCH(QString, warning);
    Harness harness;
    loadAndChoose(harness, fixtureWell());
    MainWindow& window = harness.window();
    const Workspace& ws = harness.workspace();
    const Picks before = ws.CurrentPicks;
    QCOMPARE(before.UpperTop, 1040.0);
    QCOMPARE(before.LowerBase, 1060.0);
    const std::string undoBefore = window.document().undoLabel();

    QTableWidget* grid = window.resultGrids()->markerGrid();
    // Opens the cell's editor and finds its QLineEdit. Selecting everything makes the typed text
    // replace the shown depth.
    grid->setCurrentCell(0, column);
    grid->editItem(grid->item(0, column));
    auto* editor = grid->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    // With nothing to type, Delete clears the selection so Return commits an empty cell.
    if (typed.isEmpty()) QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor closes through queued events, so the check retries until it is gone. Processing
    // events afterwards lets the typed depth reach the picks.
    QTRY_VERIFY(!grid->indexWidget(grid->model()->index(0, column))); // the editor commits queued
    QCoreApplication::processEvents();                                // and so is the typed depth handed on

    // On refusal, the only warning is the expected one, and the marker and undo label stay the
    // same. The cell shows the stored depth again. The refused rows use only the marker and base
    // columns.
    if (expected.isEmpty()) {
        QCOMPARE(harness.prompts().warnings(), QStringList{warning});
        QCOMPARE(ws.CurrentPicks.Marker, before.Marker);
        QCOMPARE(window.document().undoLabel(), undoBefore);
        QCOMPARE(grid->item(0, column)->text(), formatNumber(column == 1 ? before.Marker : before.LowerBase, 4));
        return;
    }
    QCOMPARE(harness.prompts().warnings(), QStringList());
    // Each stored pick must match the expected value in the workspace, in its grid cell and on the
    // Vs track's line.
    const double shown[3] = {ws.CurrentPicks.UpperTop, ws.CurrentPicks.Marker, ws.CurrentPicks.LowerBase};
    const PickLine lines[3] = {PickLine::UpperTop, PickLine::Marker, PickLine::LowerBase};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(shown[i], expected[i]);
        QCOMPARE(grid->item(0, i)->text(), formatNumber(expected[i], 4));
        QCOMPARE(track(window, "Chart2")->pickLineDepth(lines[i]), expected[i]);
    }
    // The typed depth is one "Move Picks" step, and undoing it restores both the marker and the
    // base.
    QCOMPARE(window.document().undoLabel(), std::string("Move Picks"));
    window.undo();
    QCOMPARE(ws.CurrentPicks.Marker, before.Marker);
    QCOMPARE(ws.CurrentPicks.LowerBase, before.LowerBase);
}

QTEST_MAIN(PickUpdateTest)
#include "test_pick_update.moc"
