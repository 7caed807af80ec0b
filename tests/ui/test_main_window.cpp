// The main window: its start state, loading a well, choosing the curves, the
// display switch, the resize rule and the ways to open a file.
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMimeData>
#include <QScreen>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include "core/wells/log_file.h"
#include "core/workspace/document.h"
#include "support/harness.h"
#include "support/pdf_test_data.h"
#include "support/well_files.h"
#include "ui/charts/result_grids.h"
#include "ui/common/chart_setup.h"
#include "ui/common/locale_format.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"
#include "ui/session/window_layout.h"
#include "ui/tracks/depth_tracks_view.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Looks up a depth track by its object name; findChild gives nullptr when no child of that type
// and name exists.
DepthTrack* track(MainWindow& window, const char* name) {
    return window.findChild<DepthTrack*>(name);
}
// Looks up a tool button by its object name, with the same nullptr result when nothing matches.
QToolButton* button(MainWindow& window, const char* name) {
    return window.findChild<QToolButton*>(name);
}

// Counts the samples that differ from kNullValue. This is the number of points a track should draw
// for the curve.
int presentCount(const TVector& curve) {
    return static_cast<int>(std::count_if(curve.begin(), curve.end(), [](double v) { return v != kNullValue; }));
}

// Returns true if any drawn point still has kNullValue as its value, which would mean a missing
// sample was plotted as a number.
bool holdsMissingValue(const QCPGraph* graph) {
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        if (it->value == kNullValue) return true;
    return false;
}

// Counts NaN points in the graph. QCustomPlot breaks the line at a NaN value, so each one is a gap
// in the drawn log.
int breakCount(const QCPGraph* graph) {
    int breaks = 0;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) breaks += std::isnan(it->value);
    return breaks;
}

} // namespace

// Slots that end in _data supply rows for the slot of the same name, which QTest then runs once
// per row.
class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void buttonHints_data();
    void buttonHints();
    void exportHintExplainsPG();
    void imageAndProjectButtonsLookDifferent();
    void loadWell_data();
    void loadWell();
    void cancelledLoadChangesNothing();
    void failedLoadKeepsLoadedFile();
    void chooseCurvesDrawsThemWithoutMissingSamples();
    void curveWithAllSamplesMissingKeepsRange();
    void displaySwitchTwice();
    void resizeRuleGivesTrackWidths();
    void firstWindowFrame_data();
    void firstWindowFrame();
    void firstStartUsesTheScreen();
    void keptLayoutComesBack();
    void tallerWindowGivesTheChartsTheirShare();
    void depthIsNotOfferedAsALog_data();
    void depthIsNotOfferedAsALog();
    void trackWidthForPanel_data();
    void trackWidthForPanel();
    void droppedFileIsLoadedByExtension();
    void ctrlOPressesLoadButton();
    void missingSamplesBreakTheLine();
    void choosingTheSelectedCurveAgainDrawsThePlainLog();
    void axisTitlesCarryUnits();
    void settingsShowRangesAsStored_data();
    void settingsShowRangesAsStored();
    void closingWithInterfacesAsksFirst_data();
    void closingWithInterfacesAsksFirst();
};

// Checks the window before any well is loaded: its size, the workspace defaults, which buttons are
// off, empty curve lists, preset chart ranges and titles, and the headers of the result grids.
void MainWindowTest::startState() {
    Harness harness;
    MainWindow& window = harness.window();
    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Brimel"));
    QCOMPARE(window.size(), QSize(830, 722));
    QCOMPARE(window.minimumHeight(), 525);

    // A new workspace has no pending velocity units, no chosen curves, no interfaces and no
    // samples.
    const Workspace& ws = harness.workspace();
    QCOMPARE(ws.PendingUnitCode(CurveRole::Vp), VelocityUnitCode::None);
    QCOMPARE(ws.PendingUnitCode(CurveRole::Vs), VelocityUnitCode::None);
    QVERIFY(!ws.VpChosen && !ws.VsChosen && !ws.DenChosen);
    // There are 46 angles, and the last one is 45.
    QCOMPARE(ws.AngleCount, 46);
    QCOMPARE(ws.Angles.back(), 45.0);
    QCOMPARE(ws.Interfaces.InterfaceCount(), 0);
    QCOMPARE(ws.SampleCount, 0);

    QToolButton* displaySwitch = button(window, "SpeedButton9");
    // The display switch is off until a well is loaded and all three curves are chosen; it starts
    // on the VP face, image 0.
    QVERIFY(!displaySwitch->isEnabled());
    QCOMPARE(displaySwitch->text(), QStringLiteral("VP"));
    QCOMPARE(displaySwitch->property("image").toInt(), 0);
    QVERIFY(!button(window, "SpeedButton2")->isEnabled());
    QVERIFY(!button(window, "SpeedButton3")->isEnabled());
    QVERIFY(!button(window, "SpeedButton14")->isEnabled());
    QVERIFY(!button(window, "SpeedButton15")->isEnabled());
    QVERIFY(!button(window, "SpeedButton15")->isHidden()); // next to the 2D PDF button
    QVERIFY(button(window, "SpeedButton13")->isHidden());
    QVERIFY(window.findChild<QCheckBox*>("CheckBox2")->isChecked());
    QVERIFY(window.findChild<QListWidget*>("ListBox1")->isHidden());
    QCOMPARE(window.findChild<QAbstractItemView*>("ChartListbox1")->selectionMode(),
             QAbstractItemView::ExtendedSelection);
    for (const char* list : {"ComboBox1", "ComboBox2", "ComboBox3"})
        QCOMPARE(window.findChild<QComboBox*>(list)->count(), 0);

    // Before any curve is drawn, the first track spans 0 to 10 and the other two span 0 to 1. The
    // depth axis of the first track runs downward.
    QCOMPARE(track(window, "Chart1")->xAxis->range(), QCPRange(0, 10));
    QCOMPARE(track(window, "Chart2")->xAxis->range(), QCPRange(0, 1));
    QCOMPARE(track(window, "Chart3")->xAxis->range(), QCPRange(0, 1));
    QVERIFY(track(window, "Chart1")->yAxis->rangeReversed());
    auto* rpp = window.findChild<QCustomPlot*>("Chart4");
    auto* gradient = window.findChild<QCustomPlot*>("Chart5");
    QCOMPARE(rpp->xAxis->range(), QCPRange(0, 1));
    QCOMPARE(gradient->xAxis->range(), QCPRange(-1, 1));
    QCOMPARE(gradient->yAxis->range(), QCPRange(-1, 1));
    QCOMPARE(chartTitle(rpp)->text(), QStringLiteral("Rpp vs. Incident Angle"));
    QCOMPARE(chartTitle(gradient)->text(), QStringLiteral("Intercept vs. Gradient"));
    QCOMPARE(rpp->yAxis->label(), QStringLiteral("Rpp"));
    QCOMPARE(rpp->xAxis->label(), QStringLiteral("Incident angle (\u00b0)"));
    QCOMPARE(gradient->yAxis->label(), QStringLiteral("Gradient"));
    QCOMPARE(gradient->xAxis->label(), QStringLiteral("Intercept"));
    // The grids already carry their row headers before any interface exists; the averages cell at
    // row 1, column 1 is still empty.
    QCOMPARE(window.resultGrids()->markerCell(1, 0), QStringLiteral("Marker"));
    QCOMPARE(window.resultGrids()->averagesCell(3, 0), QStringLiteral("Den"));
    QCOMPARE(window.resultGrids()->averagesCell(1, 1), QString());
}

// Each row pairs a button's object name with the tooltip it must show.
void MainWindowTest::buttonHints_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::addRow("load") << "SpeedButton1"
                          << "Load LAS file";
    QTest::addRow("convert Vp") << "SpeedButton2"
                                << "Convert velocity";
    QTest::addRow("convert Vs") << "SpeedButton3"
                                << "Convert velocity";
    QTest::addRow("add") << "SpeedButton4"
                         << "Add interface";
    QTest::addRow("delete") << "SpeedButton5"
                            << "Delete selected interfaces";
    QTest::addRow("delete all") << "SpeedButton8"
                                << "Delete All Interfaces";
    QTest::addRow("2D PDF") << "SpeedButton14"
                            << "Calculate 2D PDF\nusing selected interfaces";
    QTest::addRow("P10P50P90") << "SpeedButton15"
                               << "Calculate P10, P50, P90 cases\nusing selected interfaces";
    QTest::addRow("save image") << "SpeedButton6"
                                << "Save Image";
    QTest::addRow("copy image") << "SpeedButton11"
                                << "Copy Image To Clipboard";
    QTest::addRow("switch") << "SpeedButton9"
                            << "Switch between Vp,Vs,Density vs. AI,SI,Vp/Vs";
    QTest::addRow("settings") << "SpeedButton10"
                              << "Settings";
    QTest::addRow("export") << "SpeedButton12"
                            << "Export PG and Rpp";
    QTest::addRow("about") << "SpeedButton7"
                           << "Help/About";
    QTest::addRow("wmf") << "SpeedButton13"
                         << "Save as WMF";
}

// Each named button must exist, show its hint, be flat (autoRaise) and have an icon.
void MainWindowTest::buttonHints() {
    QFETCH(QString, name);
    QFETCH(QString, hint);
    Harness harness;
    QToolButton* found = harness.window().findChild<QToolButton*>(name);
    QVERIFY(found);
    QCOMPARE(found->toolTip(), hint);
    QVERIFY(found->autoRaise()); // flat
    QVERIFY(!found->icon().isNull());
}

// "Export PG and Rpp" is a fixed hint: its tooltip keeps it and says below
// what PG stands for.
void MainWindowTest::exportHintExplainsPG() {
    Harness harness;
    harness.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
    auto* button = harness.window().findChild<QToolButton*>("SpeedButton12");
    // The ToolTip help event is sent straight to the button at a local point and the matching
    // global point. This makes the button show its tooltip text without a real hover.
    QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), button->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(button, &hover);
    QCOMPARE(
        QToolTip::text(),
        QStringLiteral("Export PG and Rpp\nIntercept\u2013gradient (P, G) and Rpp of every interface, as a table"));
    // The shown text gains an explaining second line, but the button's toolTip property keeps only
    // the short hint.
    QCOMPARE(button->toolTip(), QStringLiteral("Export PG and Rpp"));
    // Hides the tooltip so that it does not stay up into later tests.
    QToolTip::hideText();
}

// Saving the chart as a picture and saving the project are two acts: two pictures.
void MainWindowTest::imageAndProjectButtonsLookDifferent() {
    Harness harness;
    const auto picture = [&](const char* name) {
        // Renders each icon at 24 x 24 pixels, so the two icons are compared by their pixels.
        return harness.window().findChild<QToolButton*>(name)->icon().pixmap(24, 24).toImage();
    };
    QVERIFY(picture("SpeedButton6") != picture("ProjectButton"));
}

// The filter index picks the dialog filter: 0 for LAS and 1 for OpendTect, as in the filter list
// checked in loadWell. A LAS file lists curve 1 with its unit and description, while the OpendTect
// file gives only its name.
void MainWindowTest::loadWell_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<int>("curves");
    QTest::addColumn<int>("samples");
    QTest::addColumn<double>("firstDepth");
    QTest::addColumn<double>("lastDepth");
    QTest::addColumn<QString>("sonicItem"); // as the lists show curve 1
    QTest::addRow("fixture LAS") << fixtureWell() << 0 << 5 << 101 << 1000.0 << 1100.0 << "DT (us/ft) Sonic slowness";
    QTest::addRow("example LAS") << exampleWell() << 0 << 5 << 3281 << 2000.0 << 2499.872
                                 << "DT (us/ft) Compressional sonic slowness";
    QTest::addRow("example OpendTect") << QString(BRIMEL_EXAMPLES "/synthetic-well.dat") << 1 << 5 << 3281 << 2000.0
                                       << 2499.872 << "DT";
}

// Loads each well and checks the file filters, the path field, the sample count and the three
// curve lists. It also checks that no curve is drawn yet and that the pick lines sit around the
// middle depth.
void MainWindowTest::loadWell() {
    QFETCH(QString, path);
    QFETCH(int, filterIndex);
    QFETCH(int, curves);
    QFETCH(int, samples);
    QFETCH(double, firstDepth);
    QFETCH(double, lastDepth);
    QFETCH(QString, sonicItem);
    Harness harness;
    harness.load(path, filterIndex);
    MainWindow& window = harness.window();

    QCOMPARE(harness.prompts().lastFilters,
             QStringList({"LAS file (*.las)", "OpendTect Well Log Export file (*.dat)", "Brimel project (*.brimel)"}));
    QCOMPARE(window.findChild<QLineEdit*>("Edit1")->text(), path);
    QCOMPARE(harness.workspace().SampleCount, samples);
    for (const char* name : {"ComboBox1", "ComboBox2", "ComboBox3"}) {
        auto* list = window.findChild<QComboBox*>(name);
        QCOMPARE(list->count(), curves);
        // Loading fills the lists but chooses nothing.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->itemText(0), QString::fromStdString(harness.workspace().CurveListText(0)));
        QCOMPARE(list->itemText(1), sonicItem);
    }
    // For the fixture this gives 1000 + 100 / 2 = 1050, so the pick lines are at 1040, 1050 and
    // 1060. The example wells give 2249.936.
    const double middle = firstDepth + (lastDepth - firstDepth) / 2;
    for (const char* name : {"Chart1", "Chart2", "Chart3"}) {
        DepthTrack* depthTrack = track(window, name);
        // No curve points are drawn until a curve is chosen for the track.
        QCOMPARE(depthTrack->curvePointCount(), 0);
        QVERIFY(qFuzzyCompare(depthTrack->pickLineDepth(PickLine::Marker), middle));
        QVERIFY(qFuzzyCompare(depthTrack->pickLineDepth(PickLine::UpperTop), middle - 10));
        QVERIFY(qFuzzyCompare(depthTrack->pickLineDepth(PickLine::LowerBase), middle + 10));
        // Each depth axis starts at the well's first depth.
        QVERIFY(qFuzzyCompare(depthTrack->yAxis->range().lower, firstDepth));
    }
    QCOMPARE(harness.prompts().errors(), QStringList());
}

// cancelNext answers the next open-file dialog with a cancel, so clicking the load button ends
// with nothing read.
void MainWindowTest::cancelledLoadChangesNothing() {
    Harness harness;
    harness.load(fixtureWell());
    harness.prompts().cancelNext();
    harness.window().logPanel()->loadButton()->click();
    QCOMPARE(harness.window().findChild<QLineEdit*>("Edit1")->text(), fixtureWell());
    QCOMPARE(harness.workspace().SampleCount, 101);
    // No queued answer is left over, so the cancel was used by this click.
    QCOMPARE(harness.prompts().unusedAnswers(), 0);
}

// The second row of broken.las has "oops" where a number belongs, so the read fails after the
// first well was loaded and its curves were chosen.
void MainWindowTest::failedLoadKeepsLoadedFile() {
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurves(kVp, kVs, kDensity);
    WellFiles files;
    const QString broken = files.las("broken.las", {"1000 2500 1200 2.3", "1001 2500 oops 2.3"});
    harness.prompts().answerSaveChanges(SaveChoice::Discard); // the first well's work is not kept
    harness.prompts().answerError(true);
    harness.load(broken);

    QCOMPARE(harness.prompts().errors().size(), 1);
    QVERIFY2(harness.prompts().errors()[0].contains(QStringLiteral("\"oops\" is an invalid float")),
             qPrintable(harness.prompts().errors()[0]));
    // The failed read does not ask the application to quit.
    QVERIFY(!harness.quitRequested());
    MainWindow& window = harness.window();
    QCOMPARE(window.findChild<QLineEdit*>("Edit1")->text(), fixtureWell());
    QCOMPARE(window.findChild<QComboBox*>("ComboBox1")->count(), 5);
    // The earlier Vp choice stays selected, and the first track still draws all 101 points.
    QCOMPARE(window.findChild<QComboBox*>("ComboBox1")->currentIndex(), static_cast<int>(kVp));
    QCOMPARE(harness.workspace().SampleCount, 101);
    QCOMPARE(track(window, "Chart1")->curvePointCount(), 101);
}

// Chooses Vp, Vs and density one at a time. Each track must draw only the present samples, hold no
// null values and span exactly the curve's extent. The loop turns role numbers 0 to 2 into
// CurveRole values.
void MainWindowTest::chooseCurvesDrawsThemWithoutMissingSamples() {
    Harness harness;
    harness.load(fixtureWell());
    MainWindow& window = harness.window();
    const Workspace& ws = harness.workspace();
    const int chosen[3] = {kVp, kVs, kDensity};
    const char* tracks[3] = {"Chart1", "Chart2", "Chart3"};
    for (int role = 0; role < 3; ++role) {
        // Checked before each choice, so the last pass checks the switch with two roles chosen and
        // the third still open.
        QVERIFY(!button(window, "SpeedButton9")->isEnabled()); // until all three are chosen
        harness.chooseCurve(static_cast<CurveRole>(role), chosen[role]);
        DepthTrack* depthTrack = track(window, tracks[role]);
        const TVector& curve = ws.LogCurves[chosen[role]];
        QCOMPARE(depthTrack->curvePointCount(), presentCount(curve));
        QVERIFY(!holdsMissingValue(depthTrack->curve()));
        const auto extent = CurveExtent(curve);
        // The x range equals the curve's own minimum and maximum, with no margin added.
        QCOMPARE(depthTrack->xAxis->range(), QCPRange(extent->first, extent->second));
    }
    QCOMPARE(track(window, "Chart2")->curvePointCount(), 100); // one VS sample is missing
    QVERIFY(button(window, "SpeedButton2")->isEnabled());
    QVERIFY(button(window, "SpeedButton3")->isEnabled());
    QVERIFY(button(window, "SpeedButton9")->isEnabled());
    // The density source keeps all 101 depths, missing samples included, even though the track
    // draws fewer points.
    QCOMPARE(static_cast<int>(ws.DENSource->x.size()), 101); // the point list keeps missing samples
}

// Curve 2 in gap.las holds only -999.25. Choosing it for Vs draws no points and keeps the preset 0
// to 1 range, but Vs still counts as chosen.
void MainWindowTest::curveWithAllSamplesMissingKeepsRange() {
    Harness harness;
    WellFiles files;
    harness.load(files.las("gap.las", {"10 2500 -999.25 2.3", "11 2600 -999.25 2.4", "12 2700 -999.25 2.5"}));
    harness.chooseCurve(CurveRole::Vs, 2);
    DepthTrack* sTrack = track(harness.window(), "Chart2");
    QCOMPARE(sTrack->curvePointCount(), 0);
    QCOMPARE(sTrack->xAxis->range(), QCPRange(0, 1));
    QVERIFY(harness.workspace().VsChosen);
}

// Switches to AI, SI and Vp/Vs and back again, checking the titles, point counts, values at one
// depth and axis ranges each way.
void MainWindowTest::displaySwitchTwice() {
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurves(kVp, kVs, kDensity);
    MainWindow& window = harness.window();
    QToolButton* displaySwitch = button(window, "SpeedButton9");
    const Workspace& ws = harness.workspace();
    const int sample = 20; // all three logs present here
    // Reads the three logs at sample 20 so that the derived values can be checked at the same
    // depth.
    const double vp = ws.LogCurves[kVp][sample], vs = ws.LogCurves[kVs][sample], den = ws.LogCurves[kDensity][sample];
    const double depth = ws.LogCurves[kDepth][sample];
    int plainPoints[3] = {};
    for (int i = 0; i < 3; ++i) plainPoints[i] = window.depthTracks()->track(i)->curvePointCount();

    displaySwitch->click();
    QCOMPARE(displaySwitch->text(), QStringLiteral("AI"));
    QCOMPARE(displaySwitch->property("image").toInt(), 1);
    const QStringList aiTitles = {"AI", "SI", "Vp/Vs"};
    // AI is Vp times density, SI is Vs times density, and the third track is Vp divided by Vs.
    const double aiValues[3] = {vp * den, vs * den, vp / vs};
    for (int i = 0; i < 3; ++i) {
        DepthTrack* depthTrack = window.depthTracks()->track(i);
        QCOMPARE(chartTitle(depthTrack)->text(), aiTitles[i]);
        // The fixture lacks density at 1001 and Vs at 1002, so 101 - 2 = 99 depths keep all three
        // logs.
        QCOMPARE(depthTrack->curvePointCount(), 99); // samples where all three are present
        // findBegin with expandedRange false gives the first point whose key is at or after the
        // depth.
        auto point = depthTrack->curve()->data()->findBegin(depth, false);
        QCOMPARE(point->key, depth);
        QVERIFY(qFuzzyCompare(point->value, aiValues[i]));
        bool found = false;
        QCOMPARE(depthTrack->xAxis->range(), depthTrack->curve()->getValueRange(found)); // no margin
    }

    displaySwitch->click();
    QCOMPARE(displaySwitch->text(), QStringLiteral("VP"));
    QCOMPARE(displaySwitch->property("image").toInt(), 0);
    const QStringList titles = {"P-wave", "S-wave", "Density"};
    for (int i = 0; i < 3; ++i) {
        DepthTrack* depthTrack = window.depthTracks()->track(i);
        QCOMPARE(chartTitle(depthTrack)->text(), titles[i]);
        // The plain logs come back whole, each with its own samples, as after
        // their choice, undo or an opened project.
        QCOMPARE(depthTrack->curvePointCount(), plainPoints[i]);
    }
    // Vp has no missing sample, so its track has all 101 points again.
    QCOMPARE(plainPoints[0], 101);
    QCOMPARE(track(window, "Chart1")->curve()->data()->findBegin(depth, false)->value, vp);
}

// Checks the right panel and track widths at the starting width and at 300 pixels wider. Each time
// the outer tracks take trackWidthForPanel of the panel and the middle track takes what is left.
void MainWindowTest::resizeRuleGivesTrackWidths() {
    Harness harness;
    QVERIFY(harness.showWindow());
    MainWindow& window = harness.window();
    window.resize(830, 722); // the size the window is made at
    // QTRY_COMPARE waits until the layout has caught up with the resize.
    QTRY_COMPARE(window.rightPanel()->width(), 526);
    QCOMPARE(track(window, "Chart1")->width(), 175);
    QCOMPARE(track(window, "Chart3")->width(), 175);
    // 526 - 2 * 175 leaves 176 pixels for the middle track.
    QCOMPARE(track(window, "Chart2")->width(), 526 - 2 * 175);

    window.resize(1130, 722);
    QTRY_COMPARE(window.rightPanel()->width(), 826);
    // An 826-pixel panel gives 826 * 0.33333 = 275.3, rounded to 275.
    QCOMPARE(track(window, "Chart1")->width(), 275);
    QCOMPARE(track(window, "Chart3")->width(), 275);
}

// Each row centres nine tenths of the available area, truncated, within that area. For 1600 x 1000
// this gives 1440 x 900 at (80, 50). For 1920 x 1053 from y 27 it gives 1728 x 947 at (96, 27 +
// 53).
void MainWindowTest::firstWindowFrame_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("1600x1000") << QRect(0, 0, 1600, 1000) << QRect(80, 50, 1440, 900);
    QTest::newRow("1920x1080 under a top bar") << QRect(0, 27, 1920, 1053) << QRect(96, 80, 1728, 947);
    QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(1984, 51, 1152, 921);
    // Nine tenths would be smaller than the window is made for: it keeps its size.
    QTest::newRow("small screen") << QRect(0, 0, 900, 760) << QRect(35, 19, 830, 722);
    // When the area is smaller than 830 x 722, centring still applies: (800 - 830) / 2 = -15 and
    // (600 - 722) / 2 = -61.
    QTest::newRow("smaller than the window") << QRect(0, 0, 800, 600) << QRect(-15, -61, 830, 722);
}

// Most of the screen, centred: not the 830 x 722 the window is made at.
void MainWindowTest::firstWindowFrame() {
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(brimel::ui::firstWindowFrame(available, QSize(830, 722)), expected);
}

void MainWindowTest::firstStartUsesTheScreen() {
    // Clears any remembered layout so that the first-start rule is what places the window.
    forgetWindowLayout();
    Harness harness;
    QVERIFY(harness.showWindow());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Placed by its frame, sized by its client area.
    const QRect frame = brimel::ui::firstWindowFrame(available, QSize(830, 722));
    // The frame's top-left matches the computed point, while the client size matches the computed
    // size.
    QCOMPARE(harness.window().frameGeometry().topLeft(), frame.topLeft());
    QCOMPARE(harness.window().size(), frame.size());
}

// The size, the place and the split between tracks and charts that the user
// left come back at the next start.
void MainWindowTest::keptLayoutComesBack() {
    forgetWindowLayout();
    const QRect left(20, 30, 900, 600); // the window is at least 827 wide
    const auto splitterOf = [](Harness& h) {
        return h.window().rightPanel()->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    };
    QList<int> split;
    {
        Harness first;
        QVERIFY(first.showWindow());
        first.window().setGeometry(left);
        QTRY_COMPARE(first.window().geometry(), left);
        // Moves the handle so that the lower pane gets 300 pixels of the current total.
        const int total = splitterOf(first)->sizes().value(0) + splitterOf(first)->sizes().value(1);
        splitterOf(first)->setSizes({total - 300, 300});
        split = splitterOf(first)->sizes();
        QCOMPARE_LE(qAbs(split.value(1) - 300), 6); // the handle takes its pixels
        // Stores the geometry and the splitter sizes that the next Harness must restore.
        rememberWindowLayout(first.window());
    }
    Harness second;
    QVERIFY(second.showWindow());
    QCOMPARE(second.window().geometry(), left);
    QCOMPARE(splitterOf(second)->sizes(), split);
    // Clears the layout again so that later tests start from the first-start rule.
    forgetWindowLayout();
}

// Made taller, the window shares the height between the tracks and the
// charts, instead of giving it all to the tracks.
void MainWindowTest::tallerWindowGivesTheChartsTheirShare() {
    forgetWindowLayout();
    Harness harness;
    QVERIFY(harness.showWindow());
    MainWindow& window = harness.window();
    auto* splitter = window.rightPanel()->findChild<QSplitter*>(QStringLiteral("Splitter1"));
    window.resize(830, 722);
    QTRY_COMPARE(window.height(), 722);
    const QList<int> before = splitter->sizes();
    window.resize(830, 722 + 300);
    QTRY_COMPARE(window.height(), 722 + 300);
    const QList<int> after = splitter->sizes();
    // All 300 added pixels go to the two panes together.
    QCOMPARE(after.value(0) + after.value(1), before.value(0) + before.value(1) + 300);
    // The splitter weighs its stretch factors against the sizes: both grow.
    QCOMPARE_GE(after.value(1) - before.value(1), 300 / 4);
    // Each pane must gain at least a quarter of the added height, here 75 pixels.
    QCOMPARE_GE(after.value(0) - before.value(0), 300 / 4);
}

// Runs the depth check once for each of the three curve lists.
void MainWindowTest::depthIsNotOfferedAsALog_data() {
    QTest::addColumn<int>("role");
    QTest::newRow("Vp") << static_cast<int>(CurveRole::Vp);
    QTest::newRow("Vs") << static_cast<int>(CurveRole::Vs);
    QTest::newRow("density") << static_cast<int>(CurveRole::Den);
}

// DEPT, the well's depth index, is listed (the lists keep the well's order)
// but cannot be chosen; every log can.
void MainWindowTest::depthIsNotOfferedAsALog() {
    QFETCH(int, role);
    Harness harness;
    harness.load(fixtureWell());
    QComboBox* list = harness.window().logPanel()->curveList(static_cast<CurveRole>(role));
    // A QComboBox's default model is a QStandardItemModel, and its items carry the enabled flag
    // that decides whether a row can be picked.
    auto* model = qobject_cast<QStandardItemModel*>(list->model());
    QVERIFY(model);
    // All 5 curves are listed, DEPT included, in the well's own order.
    QCOMPARE(model->rowCount(), 5);
    QVERIFY(model->item(kDepth)->text().startsWith(QStringLiteral("DEPT")));
    QVERIFY(!model->item(kDepth)->isEnabled());
    for (int curve : {kSonic, kVp, kVs, kDensity}) QVERIFY(model->item(curve)->isEnabled());
}

// The rows fit a factor of 0.33333 rounded to the nearest pixel: 526 gives 175.3, so 175, and 602
// gives 200.66, so 201. A factor of exactly one third would give 500000 for the last row, not
// 499995.
void MainWindowTest::trackWidthForPanel_data() {
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("track");
    QTest::addRow("default window") << 526 << 175;
    QTest::addRow("rounds down") << 1000 << 333;
    QTest::addRow("rounds up") << 602 << 201; // 200.66
    QTest::addRow("factor is not a third") << 1500000 << 499995;
}

void MainWindowTest::trackWidthForPanel() {
    QFETCH(int, panel);
    QFETCH(int, track);
    QCOMPARE(brimel::ui::trackWidthForPanel(panel), track);
}

// Dragging a .dat file must be accepted, and dropping it loads the well as OpendTect, with 3281
// samples and MD first. A .txt file must be refused at drag enter.
void MainWindowTest::droppedFileIsLoadedByExtension() {
    Harness harness;
    MainWindow& window = harness.window();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral(BRIMEL_EXAMPLES "/synthetic-well.dat"))});
    QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    QCOMPARE(harness.workspace().SampleCount, 3281);
    QCOMPARE(window.findChild<QComboBox*>("ComboBox1")->itemText(0), QStringLiteral("MD")); // OpendTect header

    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/notes.txt"))});
    QDragEnterEvent refused(QPoint(400, 300), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Cleared before sending, so the check that follows sees only what the window does with the
    // event.
    refused.setAccepted(false);
    QApplication::sendEvent(&window, &refused);
    QVERIFY(!refused.isAccepted());
}

// The window must be shown and active so that the key press reaches its Ctrl+O shortcut; the open
// dialog is answered with the fixture path.
void MainWindowTest::ctrlOPressesLoadButton() {
    Harness harness;
    QVERIFY(harness.showWindow());
    harness.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&harness.window()));
    harness.prompts().answerOpenFile(fixtureWell());
    QTest::keyClick(&harness.window(), Qt::Key_O, Qt::ControlModifier);
    QTRY_COMPARE(harness.workspace().SampleCount, 101); // a shortcut animates the click first
}

void MainWindowTest::missingSamplesBreakTheLine() {
    Harness harness;
    harness.load(fixtureWell()); // RHOB missing at 1001, VS at 1002, DT at 1003
    harness.chooseCurves(kVp, kVs, kDensity);
    MainWindow& window = harness.window();
    const QCPGraph* density = track(window, "Chart3")->curve();
    QVERIFY(std::isnan(density->data()->findBegin(1001, false)->value));
    // The one missing density sample becomes a single NaN point, so the line breaks once and 100
    // points remain drawn.
    QCOMPARE(breakCount(density), 1);
    QCOMPARE(track(window, "Chart3")->curvePointCount(), 100);
    // Only the drawn copy uses NaN; the workspace curve still holds kNullValue at that sample.
    QCOMPARE(harness.workspace().LogCurves[kDensity][1], kNullValue); // the core's curve keeps its value

    // In AI mode the samples 1001 and 1002 go from all tracks: one break.
    button(window, "SpeedButton9")->click();
    for (int i = 0; i < 3; ++i) {
        const QCPGraph* curve = window.depthTracks()->track(i)->curve();
        QCOMPARE(breakCount(curve), 1);
        // The first key at or after 1000.5 is the NaN at 1001.5, so neither 1001 nor 1002 is drawn
        // and the break lies between them.
        const auto gap = curve->data()->findBegin(1000.5, false);
        QCOMPARE(gap->key, 1001.5);
        QVERIFY(std::isnan(gap->value));
    }
}

// In AI mode, picking the Vp item that is already selected must redraw the plain Vp log on the
// first track, with its own axis label.
void MainWindowTest::choosingTheSelectedCurveAgainDrawsThePlainLog() {
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurves(kVp, kVs, kDensity);
    MainWindow& window = harness.window();
    button(window, "SpeedButton9")->click(); // AI, SI, Vp/Vs
    const double depth = 1020, vp = harness.workspace().LogCurves[kVp][20];
    // Before the repeat choice, the first track at depth 1020 shows AI, not Vp.
    QVERIFY(track(window, "Chart1")->curve()->data()->findBegin(depth, false)->value != vp);
    harness.chooseCurve(CurveRole::Vp, kVp); // the item already selected
    QCOMPARE(track(window, "Chart1")->curve()->data()->findBegin(depth, false)->value, vp);
    QCOMPARE(track(window, "Chart1")->xAxis->label(), QStringLiteral("VP (m/s)"));
}

// The depth axis has its unit as soon as a well loads. The three value axes swap between plain-log
// labels and impedance labels with each press of the switch.
void MainWindowTest::axisTitlesCarryUnits() {
    Harness harness;
    harness.load(fixtureWell());
    MainWindow& window = harness.window();
    QCOMPARE(track(window, "Chart1")->yAxis->label(), QStringLiteral("Depth (m)"));
    harness.chooseCurves(kVp, kVs, kDensity);
    const QStringList plain = {"VP (m/s)", "VS (m/s)", "RHOB (g/cm3)"};
    const QStringList impedance = {"AI (m/s\u00b7g/cm3)", "SI (m/s\u00b7g/cm3)", "Vp/Vs"};
    for (int i = 0; i < 3; ++i) QCOMPARE(window.depthTracks()->track(i)->xAxis->label(), plain[i]);
    button(window, "SpeedButton9")->click();
    for (int i = 0; i < 3; ++i) QCOMPARE(window.depthTracks()->track(i)->xAxis->label(), impedance[i]);
    button(window, "SpeedButton9")->click();
    for (int i = 0; i < 3; ++i) QCOMPARE(window.depthTracks()->track(i)->xAxis->label(), plain[i]);
}

// Covers ranges stored upside down, with zero width and in normal order.
void MainWindowTest::settingsShowRangesAsStored_data() {
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addRow("inverted") << 3000.0 << 2000.0;
    QTest::addRow("equal") << 2.5 << 2.5;
    QTest::addRow("ordinary") << 1000.0 << 2000.0;
}

// Stores the first track's range as given, opens the settings dialog with its button, and checks
// that the dialog shows both bounds unchanged, through formatNumber with 4.
void MainWindowTest::settingsShowRangesAsStored() {
    QFETCH(double, lower);
    QFETCH(double, upper);
    Harness harness;
    MainWindow& window = harness.window();
    SettingsDialog* settings = harness.session().settings();
    SettingsValue stored = CurrentSettings(harness.workspace());
    stored.ranges = {std::make_pair(lower, upper), std::make_pair(0.0, 1.0), std::make_pair(0.0, 1.0)};
    stored.gridsVisible = false;
    window.applySettings(stored);
    button(window, "SpeedButton10")->click();
    QCOMPARE(settings->cell(1, 1), formatNumber(lower, 4));
    QCOMPARE(settings->cell(2, 1), formatNumber(upper, 4));
    // The plot shows a drawable range all the same.
    const QCPRange shown = track(window, "Chart1")->xAxis->range();
    // Even for an inverted or zero-width stored range, the axis still spans a range with lower
    // below upper.
    QVERIFY(shown.lower < shown.upper);
    // Hides the dialog so that it does not stay open after the test.
    settings->hide();
}

// A choice of -1 queues no answer, since nothing unsaved means no question is asked.
void MainWindowTest::closingWithInterfacesAsksFirst_data() {
    QTest::addColumn<bool>("unsaved");
    QTest::addColumn<int>("choice"); // SaveChoice
    QTest::addColumn<bool>("closes");
    QTest::addRow("nothing unsaved") << false << -1 << true;
    QTest::addRow("cancel") << true << int(SaveChoice::Cancel) << false;
    QTest::addRow("discard") << true << int(SaveChoice::Discard) << true;
    QTest::addRow("save") << true << int(SaveChoice::Save) << true;
}

// Closing with unsaved work asks "Save changes to NAME?": Save writes the
// project first, Discard leaves it, Cancel keeps the window and its work.
void MainWindowTest::closingWithInterfacesAsksFirst() {
    QFETCH(bool, unsaved);
    QFETCH(int, choice);
    QFETCH(bool, closes);
    Harness harness;
    QVERIFY(harness.showWindow());
    QTemporaryDir folder;
    const QString saved = folder.filePath(QStringLiteral("kept.brimel"));
    // Works on a copy of the workspace, adds two interfaces, and puts it back with an empty path,
    // which is why the question names the project Untitled.
    Workspace withRecords = harness.session().document().workspace();
    for (const char* name : {"A", "B"})
        withRecords.Interfaces.append(interfaceRecord(name, {2438, 1006, 2.25, 2600, 1700, 2.05}));
    harness.session().document().replace(std::move(withRecords), std::string(), unsaved);
    if (choice >= 0) harness.prompts().answerSaveChanges(static_cast<SaveChoice>(choice));
    // Save also needs the file path, so the save dialog is answered with a file in the temporary
    // folder.
    if (choice == int(SaveChoice::Save)) harness.prompts().answerSaveFile(saved);
    // close() returns whether the window closed; Cancel must keep it open.
    QCOMPARE(harness.window().close(), closes);
    QCOMPARE(harness.window().isVisible(), !closes);
    QCOMPARE(harness.prompts().questions(), unsaved ? QStringList({"Save changes to Untitled?"}) : QStringList());
    // The project file exists only when Save was chosen.
    QCOMPARE(QFileInfo::exists(saved), choice == int(SaveChoice::Save));
    // The two interfaces stay in the workspace whichever way the window is closed.
    QCOMPARE(harness.workspace().Interfaces.InterfaceCount(), 2);
    // Every queued answer was used, so each prompt the test expected did appear.
    QCOMPARE(harness.prompts().unusedAnswers(), 0);
}

// Creates the application and runs every slot of MainWindowTest, with each _data slot feeding its
// test.
QTEST_MAIN(MainWindowTest)
#include "test_main_window.moc"
