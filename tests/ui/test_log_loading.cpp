// Loading off the UI thread, the status line's notes and progress, and
// "Choose curves by name" in the Log Definition group.
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "support/harness.h"
#include "support/well_files.h"
#include "ui/common/icons.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"
#include "ui/main/status_line.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// A LAS 3.0 well with a text column and a core data set beside the logs.
const char* const kVersion3Well =
    "~Version\n VERS. 3.0 :\n DLM. COMMA :\n~Log_Definition\n DEPT.M : depth\n ZONE. : zone {S}\n"
    " DT.US/F : sonic\n DTS.US/F : shear sonic\n RHOB.G/CC : density\n"
    "~Core_Data\n1\n~Log_Data\n1000,sand,100,200,2.3\n1001,sand,101,201,2.31\n1002,shale,102,202,2.32\n";

// Returns the message the status line shows right now; the tests compare it with the expected
// notes after each load or choice.
QString statusText(MainWindow& window) {
    return window.statusLine()->currentMessage();
}

} // namespace

// QTest runs each private slot below as one test; the class holds no fields, so no state passes
// from one test to the next through it.
class LogLoadingTest : public QObject {
    Q_OBJECT
private slots:
    void loadShowsWhatWasLeftOut();
    void cancelledReadChangesNothing();
    void failedReadKeepsTheWell();
    void progressShowsBarAndCancel();
    void chooseCurvesByNameFillsTheLists();
    void chooseCurvesByNameSaysWhatIsMissing();
};

// The well defines five columns. ZONE carries the {S} text marker, so only four numeric curves
// load from the three data rows, and the Core_Data set beside the logs is skipped. The status line
// must name both things it left out.
void LogLoadingTest::loadShowsWhatWasLeftOut() {
    Harness harness;
    WellFiles files;
    harness.load(files.file(QStringLiteral("v3.las"), QString::fromLatin1(kVersion3Well)));
    QCOMPARE(harness.prompts().errors(), QStringList());
    QCOMPARE(harness.workspace().CurveNames.size(), std::size_t(4));
    const QString status = statusText(harness.window());
    QVERIFY2(status.startsWith(QStringLiteral("Loaded v3.las: 4 curves, 3 samples")), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("Text columns left out: \"ZONE\"")), qPrintable(status));
    QVERIFY2(status.contains(QStringLiteral("LAS 3.0 data sets left out: Core_Data")), qPrintable(status));
    QCOMPARE(harness.window().statusLine()->toolTip(), status); // the whole text, however long
    // Once the load has finished, the progress bar is gone and the load button takes clicks again.
    QVERIFY(!harness.window().statusLine()->progressBar()->isVisible());
    QVERIFY(harness.window().logPanel()->loadButton()->isEnabled());
}

// Cancel is clicked from the loadStarted signal, so the read is stopped while it runs and cannot
// replace the fixture well that is already loaded.
void LogLoadingTest::cancelledReadChangesNothing() {
    Harness harness;
    harness.load(fixtureWell());
    WellFiles files;
    const QString other = files.file(QStringLiteral("v3.las"), QString::fromLatin1(kVersion3Well));
    MainWindow& window = harness.window();
    // Cancel as soon as the worker runs, as a user pressing Cancel would.
    connect(&window, &MainWindow::loadStarted, window.statusLine()->cancelButton(), &QPushButton::click);
    harness.prompts().answerSaveChanges(SaveChoice::Discard); // the first well's work is not kept
    // loadLogFile returns false for a cancelled read. The checks below show that the workspace,
    // the path and the Vp list still hold the fixture's 101 samples and 5 curves.
    QVERIFY(!window.loadLogFile(other, LogFormat::Las));
    QCOMPARE(harness.workspace().SampleCount, 101);
    QCOMPARE(QString::fromStdString(harness.workspace().LoadedPath), fixtureWell());
    QCOMPARE(window.logPanel()->curveList(CurveRole::Vp)->count(), 5);
    QCOMPARE(statusText(window), QStringLiteral("Load cancelled; nothing changed"));
    QCOMPARE(harness.prompts().errors(), QStringList());
    QVERIFY(!window.loading());
}

// The text has a version section and a data section but no curve section, so the read fails.
// answerError(true) answers the one error prompt this raises.
void LogLoadingTest::failedReadKeepsTheWell() {
    Harness harness;
    harness.load(fixtureWell());
    WellFiles files;
    harness.prompts().answerSaveChanges(SaveChoice::Discard); // the first well's work is not kept
    harness.prompts().answerError(true);
    QVERIFY(!harness.window().loadLogFile(files.file(QStringLiteral("bad.las"), QStringLiteral("~V\n~A\n1\n")),
                                          LogFormat::Las));
    QCOMPARE(harness.prompts().errors().size(), 1);
    QVERIFY(harness.prompts().errors().front().contains(QStringLiteral("no curve section")));
    // The fixture well's 101 samples survive the failed read.
    QCOMPARE(harness.workspace().SampleCount, 101);
    QVERIFY(harness.window().logPanel()->loadButton()->isEnabled());
}

// Uses a StatusLine on its own and shows it, so that isVisible depends only on the widgets' own
// show and hide state.
void LogLoadingTest::progressShowsBarAndCancel() {
    StatusLine line;
    line.show();
    QVERIFY(!line.progressBar()->isVisible());
    line.showProgress(0.25);
    QVERIFY(line.progressBar()->isVisible());
    QVERIFY(line.cancelButton()->isVisible());
    // A fraction of 0.25 puts the bar at a quarter of its maximum, with integer division, whatever
    // maximum the bar uses.
    QCOMPARE(line.progressBar()->value(), line.progressBar()->maximum() / 4);
    QSignalSpy cancel(&line, &StatusLine::cancelRequested);
    line.cancelButton()->click();
    // One click emits cancelRequested once.
    QCOMPARE(cancel.count(), 1);
    line.hideProgress();
    QVERIFY(!line.progressBar()->isVisible());
    QVERIFY(!line.cancelButton()->isVisible());
}

// In the loaded lists DEPT is item 0, DT item 1, DTS item 2 and RHOB item 3, because ZONE was left
// out; the button picks these items by their names.
void LogLoadingTest::chooseCurvesByNameFillsTheLists() {
    Harness harness;
    WellFiles files;
    harness.load(files.file(QStringLiteral("v3.las"), QString::fromLatin1(kVersion3Well)));
    MainWindow& window = harness.window();
    QToolButton* wand = window.logPanel()->chooseByNameButton();
    QVERIFY(wand);
    QCOMPARE(wand->toolTip(), QStringLiteral("Choose curves by name"));
    QCOMPARE(wand->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    QVERIFY(!wand->icon().isNull());
    // Nothing is chosen without the click.
    QCOMPARE(window.logPanel()->curveList(CurveRole::Vp)->currentIndex(), -1);

    wand->click();
    QCOMPARE(window.logPanel()->curveList(CurveRole::Vp)->currentIndex(), 1);
    QCOMPARE(window.logPanel()->curveList(CurveRole::Vs)->currentIndex(), 2);
    QCOMPARE(window.logPanel()->curveList(CurveRole::Den)->currentIndex(), 3);
    QVERIFY(harness.workspace().AllChosen());
    // A DT of 100 us/ft becomes 304800 / 100 = 3048 m/s, because one foot is 0.3048 m.
    QCOMPARE(harness.workspace().LogCurves[1][0], 304800.0 / 100);
    QCOMPARE(statusText(window), QStringLiteral("Chosen by name: Vp DT (US/F, converted to m/s), Vs DTS (US/F, "
                                                "converted to m/s), density RHOB"));
    // A second click keeps the converted curves as they are.
    wand->click();
    // The DTS of 200 us/ft stays at 1524 m/s after the second click; it is not converted again.
    QCOMPARE(harness.workspace().LogCurves[2][0], 304800.0 / 200);
    QCOMPARE(harness.prompts().errors(), QStringList());
}

// The well holds only D, GR and RHOB, so density is found but neither velocity is. The status line
// lists every name it tried for Vp and for Vs.
void LogLoadingTest::chooseCurvesByNameSaysWhatIsMissing() {
    Harness harness;
    WellFiles files;
    harness.load(
        files.file(QStringLiteral("w.las"), QStringLiteral("~V\n~C\n D.M\n GR.API\n RHOB.G/C3\n~A\n1 2 3\n2 3 4\n")));
    harness.window().logPanel()->chooseByNameButton()->click();
    QCOMPARE(
        statusText(harness.window()),
        QStringLiteral("Chosen by name: density RHOB; not found: Vp (DT, DTC, DTCO, AC, DTP, VP, ACTC, DT4P, DTLN, "
                       "DTLF, DT24, VELP), Vs (DTS, DTSM, DTSH, VS, DT4S, DTXX, DTYY, VELS)"));
    // RHOB is item 2, after D and GR.
    QCOMPARE(harness.window().logPanel()->curveList(CurveRole::Den)->currentIndex(), 2);
    QCOMPARE(harness.window().logPanel()->curveList(CurveRole::Vp)->currentIndex(), -1);
    // A role with no matching name stays unchosen.
    QVERIFY(!harness.workspace().VpChosen);
}

// Creates the application and runs every slot of LogLoadingTest.
QTEST_MAIN(LogLoadingTest)
#include "test_log_loading.moc"
