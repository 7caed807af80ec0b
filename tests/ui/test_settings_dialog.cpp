// The Settings window: its start values, opening it from the main window,
// OK applying ranges and grids, a bad cell, Cancel and the export settings.
#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "support/harness.h"
#include "ui/common/chart_setup.h"
#include "ui/common/locale_format.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/main/main_window.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Opens Settings the way a user does, through the main window's tool button.
void openSettings(Harness& harness) {
    harness.window().findChild<QToolButton*>("SpeedButton10")->click();
}

// Looks the five charts up by object name. Callers dereference each entry, so a renamed chart
// fails as a crash rather than as a comparison.
QList<QCustomPlot*> fiveCharts(MainWindow& window) {
    QList<QCustomPlot*> charts;
    for (const char* name : {"Chart1", "Chart2", "Chart3", "Chart4", "Chart5"})
        charts << window.findChild<QCustomPlot*>(name);
    return charts;
}

} // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void exportSettingLabels_data();
    void exportSettingLabels();
    void opensWithStartExtents();
    void opensWithCurveRangesRoundedToFourDigits();
    void rowsFollowDisplayMode();
    void okAppliesRangesAndGrids();
    void badCellKeepsDialogOpen();
    void negativeColumnWidthKeepsDialogOpen();
    void cancelAppliesNothingButKeepsExportEdits();
    void exportEditsUndoAsOneStepAndOpenedWorkShows();
};

// Reads the dialog from the session without opening it. cell(row, column) has headers in row 0 and
// labels in column 0, and cell(1, 1) stays empty until the dialog is first opened. The export
// edits start at 30, 20, 4 and 8.
void SettingsDialogTest::startState() {
    Harness harness;
    auto* settings = qobject_cast<SettingsDialog*>(harness.session().window("Form3"));
    QVERIFY(settings);
    QCOMPARE(settings->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(settings->width(), 342);
    settings->show(); // laid out as a user sees it: no check box is cut
    for (const QCheckBox* box : settings->findChildren<QCheckBox*>())
        QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
    settings->hide();
    QVERIFY(settings->isHidden());
    QVERIFY(!settings->isModal());
    QCOMPARE(settings->cell(1, 0), QStringLiteral("Min"));
    QCOMPARE(settings->cell(2, 0), QStringLiteral("Max"));
    QCOMPARE(settings->cell(0, 1), QStringLiteral("P-wave"));
    QCOMPARE(settings->cell(0, 3), QStringLiteral("Density"));
    QCOMPARE(settings->cell(1, 1), QString());
    QCOMPARE(settings->findChild<QCheckBox*>("CheckBox1")->text(), QStringLiteral("Grid On/Off"));
    QCOMPARE(settings->findChild<QCheckBox*>("CheckBox2")->text(), QStringLiteral("Legend On/Off"));
    QVERIFY(!settings->gridSwitch()->isChecked());
    QVERIFY(!settings->legendSwitch()->isChecked());
    QCOMPARE(settings->exportEdit(1)->text(), QStringLiteral("30"));
    QCOMPARE(settings->exportEdit(2)->text(), QStringLiteral("20"));
    QCOMPARE(settings->exportEdit(3)->text(), QStringLiteral("4"));
    QCOMPARE(settings->exportEdit(4)->text(), QStringLiteral("8"));
}

// Each row pairs an export edit's object name with its label. The test finds the label through the
// field's parent QFormLayout, so a field moved out of that form fails here.
void SettingsDialogTest::exportSettingLabels_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("label");
    QTest::addRow("1") << "LabeledEdit1"
                       << "Name Column Width";
    QTest::addRow("2") << "LabeledEdit2"
                       << "Data Column Width";
    QTest::addRow("3") << "LabeledEdit3"
                       << "Decimal places";
    QTest::addRow("4") << "LabeledEdit4"
                       << "Full number of digits";
}

void SettingsDialogTest::exportSettingLabels() {
    QFETCH(QString, edit);
    QFETCH(QString, label);
    Harness harness;
    QLineEdit* field = harness.session().settings()->findChild<QLineEdit*>(edit);
    QVERIFY(field);
    auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout());
    QVERIFY(form);
    QCOMPARE(qobject_cast<QLabel*>(form->labelForField(field))->text(), label);
}

// With no well loaded, the cells take the tracks' start extents. The loop variable walks columns 1
// to 3: column c's Min and Max are expected[2(c-1)] and expected[2(c-1)+1], so column 1 shows 0
// and 10, and columns 2 and 3 show 0 and 1.
void SettingsDialogTest::opensWithStartExtents() {
    Harness harness;
    openSettings(harness);
    SettingsDialog* settings = harness.session().settings();
    QVERIFY(settings->isVisible());
    const QStringList expected = {"0", "10", "0", "1", "0", "1"};
    for (int row = 1; row <= 3; ++row) {
        QCOMPARE(settings->cell(1, row), expected[2 * (row - 1)]);
        QCOMPARE(settings->cell(2, row), expected[2 * (row - 1) + 1]);
    }
    openSettings(harness); // again while open: refilled, still one visible window
    QVERIFY(settings->isVisible());
}

// The Vp column shows the curve's extent through formatNumber with 4 significant digits.
void SettingsDialogTest::opensWithCurveRangesRoundedToFourDigits() {
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurves(kVp, kVs, kDensity);
    openSettings(harness);
    SettingsDialog* settings = harness.session().settings();
    // The extent is dereferenced directly, so the fixture's Vp curve must have values.
    const auto vp = CurveExtent(harness.workspace().LogCurves[kVp]);
    QCOMPARE(settings->cell(1, 1), formatNumber(vp->first, 4));
    QCOMPARE(settings->cell(2, 1), formatNumber(vp->second, 4));
    QVERIFY(settings->cell(2, 1).size() <= 5); // e.g. "2940", never "2939.42"
}

// After SpeedButton9 the column headers read AI, SI and Vp/Vs, and column 1's Max is taken from
// Chart1's current x range, not from a curve.
void SettingsDialogTest::rowsFollowDisplayMode() {
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurves(kVp, kVs, kDensity);
    harness.window().findChild<QToolButton*>("SpeedButton9")->click();
    openSettings(harness);
    SettingsDialog* settings = harness.session().settings();
    QCOMPARE(settings->cell(0, 1), QStringLiteral("AI"));
    QCOMPARE(settings->cell(0, 2), QStringLiteral("SI"));
    QCOMPARE(settings->cell(0, 3), QStringLiteral("Vp/Vs"));
    const QCPRange ai = harness.window().findChild<DepthTrack*>("Chart1")->xAxis->range();
    QCOMPARE(settings->cell(2, 1), formatNumber(ai.upper, 4));
}

// OK hides the dialog, applies column 1's range to Chart1's x axis and sets the grids of all five
// charts from the switch. A second OK with the switch off clears the grids on both axes of every
// chart.
void SettingsDialogTest::okAppliesRangesAndGrids() {
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurves(kVp, kVs, kDensity);
    openSettings(harness);
    SettingsDialog* settings = harness.session().settings();
    settings->setCell(1, 1, "2000");
    settings->setCell(2, 1, "3000");
    settings->gridSwitch()->setChecked(true);
    settings->okButton()->click();

    MainWindow& window = harness.window();
    QVERIFY(settings->isHidden());
    QCOMPARE(window.findChild<DepthTrack*>("Chart1")->xAxis->range(), QCPRange(2000, 3000));
    for (QCustomPlot* chart : fiveCharts(window)) QVERIFY2(axisGridsVisible(chart), qPrintable(chart->objectName()));

    openSettings(harness);
    settings->gridSwitch()->setChecked(false);
    settings->okButton()->click();
    for (QCustomPlot* chart : fiveCharts(window)) {
        QVERIFY(!chart->xAxis->grid()->visible());
        QVERIFY(!chart->yAxis->grid()->visible());
    }
    // A later choice of the Vp curve replaces the range by the curve's.
    harness.chooseCurve(CurveRole::Vp, kSonic);
    // Switching back from the sonic curve is a real change of curve, so Chart1 takes the Vp
    // curve's extent again and the typed 2000 to 3000 is lost.
    harness.chooseCurve(CurveRole::Vp, kVp);
    const auto vp = CurveExtent(harness.workspace().LogCurves[kVp]);
    QCOMPARE(window.findChild<DepthTrack*>("Chart1")->xAxis->range(), QCPRange(vp->first, vp->second));
}

// One bad cell refuses the whole OK: the valid 5 and the grid switch are not applied either. The
// warning names column then row, so cell (2, 2) reads "S-wave Max".
void SettingsDialogTest::badCellKeepsDialogOpen() {
    Harness harness;
    openSettings(harness);
    SettingsDialog* settings = harness.session().settings();
    settings->setCell(1, 1, "5");
    settings->setCell(2, 2, "abc");
    settings->gridSwitch()->setChecked(true);
    settings->okButton()->click();

    // A refusal of input: a plain warning with OK, not the Continue/Quit box of faults.
    QCOMPARE(harness.prompts().warnings(), QStringList({"S-wave Max: \"abc\" is an invalid float"}));
    QCOMPARE(harness.prompts().errors(), QStringList());
    QVERIFY(settings->isVisible());
    MainWindow& window = harness.window();
    QCOMPARE(window.findChild<DepthTrack*>("Chart1")->xAxis->range(), QCPRange(0, 10)); // nothing applied
    QVERIFY(!axisGridsVisible(window.findChild<QCustomPlot*>("Chart4")));
}

// The name column width must lie from 1 to 1000. A refused export value also blocks the otherwise
// valid range in cell (1, 1).
void SettingsDialogTest::negativeColumnWidthKeepsDialogOpen() {
    Harness harness;
    openSettings(harness);
    SettingsDialog* settings = harness.session().settings();
    settings->setCell(1, 1, "5");
    settings->exportEdit(1)->setText("-5");
    settings->okButton()->click();

    QCOMPARE(harness.prompts().warnings(),
             QStringList({"-5 is not a column width from 1 to 1000 characters (Settings, \"Name Column Width\")"}));
    QVERIFY(settings->isVisible());
    QCOMPARE(harness.window().findChild<DepthTrack*>("Chart1")->xAxis->range(), QCPRange(0, 10)); // nothing applied
}

// Cancel applies no range. The export edits, however, have already written their text into the
// workspace as strings while typed, so "40" survives. Reopening refills the cells from the track.
void SettingsDialogTest::cancelAppliesNothingButKeepsExportEdits() {
    Harness harness;
    openSettings(harness);
    SettingsDialog* settings = harness.session().settings();
    settings->setCell(1, 1, "2");
    settings->exportEdit(1)->setText("40");
    settings->cancelButton()->click();
    QVERIFY(settings->isHidden());
    QCOMPARE(harness.window().findChild<DepthTrack*>("Chart1")->xAxis->range(), QCPRange(0, 10));
    QCOMPARE(settings->exportEdit(1)->text(), QStringLiteral("40"));
    QCOMPARE(harness.workspace().TableExport.nameColumnWidth, std::string("40"));
    openSettings(harness);
    QCOMPARE(settings->cell(1, 1), QStringLiteral("0")); // refilled from the track
}

// The dialog is never shown, yet its edits write through the document: two keystrokes typing "12"
// make one undo step labelled "Export Settings" and mark the document modified.
void SettingsDialogTest::exportEditsUndoAsOneStepAndOpenedWorkShows() {
    Harness harness;
    SettingsDialog* settings = harness.session().settings();
    Document& document = harness.session().document();
    QLineEdit* digits = settings->exportEdit(4);
    digits->clear();
    QTest::keyClicks(digits, "12");
    QCOMPARE(harness.workspace().TableExport.digitCount, std::string("12"));
    QCOMPARE(document.undoLabel(), std::string("Export Settings"));
    QVERIFY(document.modified());

    document.undo(); // the whole word, not one key
    QCOMPARE(harness.workspace().TableExport.digitCount, std::string("8"));
    QCOMPARE(digits->text(), QStringLiteral("8"));
    // Nothing remains to undo, so the clear and both keystrokes formed the single step.
    QVERIFY(!document.canUndo());
    document.redo();
    QCOMPARE(digits->text(), QStringLiteral("12"));

    // A replaced workspace pushes its values into the edits. Name width 44 comes from the opened
    // workspace, digits fall back to the default 8 of a new Workspace, and the grid switch follows
    // Tracks.gridsVisible.
    Workspace opened;
    opened.TableExport.nameColumnWidth = "44";
    opened.Tracks.gridsVisible = true;
    document.replace(opened, "other.brimel", false);
    QCOMPARE(settings->exportEdit(1)->text(), QStringLiteral("44"));
    QVERIFY(settings->gridSwitch()->isChecked()); // OK keeps the project's grids
    QCOMPARE(digits->text(), QStringLiteral("8"));
    QVERIFY(!document.canUndo()); // showing the core's texts is no edit
}

QTEST_MAIN(SettingsDialogTest)
#include "test_settings_dialog.moc"
