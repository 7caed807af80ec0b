// Undo and redo in the main window: interfaces come back with their record
// numbers, series names and colours; picks, the display switch and the
// title follow the history.
#include <qcustomplot.h>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>
#include <optional>

#include <QCheckBox>

#include "core/workspace/document.h"
#include "support/harness.h"
#include "support/interface_fixture.h"
#include "ui/charts/avo_charts.h"
#include "ui/common/chart_setup.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/fluid/fluid_substitution_window.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_panel.h"
#include "ui/main/main_window.h"
#include "ui/main/tool_button_row.h"
#include "ui/pdf/pdf_map_chart.h"
#include "ui/pdf/pdf_viewer.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

class UndoTest : public QObject {
    Q_OBJECT
private slots:
    void deleteAllComesBackWhole();
    void deleteSelectedAndShowHide();
    void pickDropsAndDisplaySwitch();
    void settingsAndSwitchesAreDrawnBackOnUndo();
    void titleAndButtonsFollowTheHistory();
    void pdfSettingsAreOneStep();
    void undoWaitsWhileARunIsDrawn();
    void keysWorkFromEveryWindow_data();
    void keysWorkFromEveryWindow();
};

void UndoTest::deleteAllComesBackWhole() {
    // Delete All must restore every interface with its record number, series, colour, pen width
    // and data, and redo must remove them again.
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A", QColor(Qt::red));
    // B is added after the picks move, so the two interfaces do not share the same picks.
    f.window().updatePicks(Picks{1020, 1030, 1040});
    // B is given a pen width of 3, which must come back after the undo.
    f.addInterface("B", QColor(Qt::blue), QStringLiteral("3"));
    // Copies the values of B's RPP1 series before deleting, so the restored series can be compared
    // value by value.
    const QVector<double> before = [&] {
        QVector<double> v;
        for (auto it = f.graph("RPP1")->data()->constBegin(); it != f.graph("RPP1")->data()->constEnd(); ++it)
            v.append(it->value);
        return v;
    }();
    // Delete All asks for confirmation first; the queued yes lets the deletion go ahead.
    f.prompts().answerConfirm(true);
    f.button("SpeedButton8")->click();
    QCOMPARE(f.list()->count(), 0);
    QVERIFY(!f.graph("RPP0"));

    f.window().undo();
    QCOMPARE(f.listedNames(), QStringList({"A", "B"}));
    // B keeps record 1 after the undo; it is not given a new number.
    QCOMPARE(InterfaceController::recordOf(f.item(1)), 1);
    QVERIFY(f.graph("RPP0") && f.graph("PG1"));
    // The chart entry "C1_1" comes back along with the RPP0 and PG1 series.
    QVERIFY(f.controller().charts().find("C1_1"));
    QCOMPARE(f.graph("RPP1")->pen().color(), QColor(Qt::blue));
    QCOMPARE(f.graph("RPP1")->pen().width(), 3);
    QVector<double> after;
    for (auto it = f.graph("RPP1")->data()->constBegin(); it != f.graph("RPP1")->data()->constEnd(); ++it)
        after.append(it->value);
    QCOMPARE(after, before);
    // The name A is taken again in the store, so a new interface could not reuse it.
    QVERIFY(f.workspace().Interfaces.nameTaken("A"));

    f.window().redo();
    QCOMPARE(f.list()->count(), 0);
    QVERIFY(!f.graph("RPP1"));
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 0);
}

void UndoTest::deleteSelectedAndShowHide() {
    // Hiding and deleting are two separate undo steps, undone in reverse order: the deleted
    // interface comes back first, and B stays hidden until the second undo.
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    f.addInterface("B");
    f.item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(!f.graph("RPP1")->visible());
    QVERIFY(!f.workspace().Interfaces.state(1).shown);

    f.list()->clearSelection();
    f.item(0)->setSelected(true);
    // Deleting the selection removes A from the list; its record stays in the store but is no
    // longer live.
    f.button("SpeedButton5")->click();
    QCOMPARE(f.listedNames(), QStringList({"B"}));
    QVERIFY(!f.workspace().Interfaces.isLive(0));

    f.window().undo(); // the deletion
    QCOMPARE(f.listedNames(), QStringList({"A", "B"}));
    QVERIFY(f.graph("RPP0"));
    QCOMPARE(f.item(1)->checkState(), Qt::Unchecked); // still hidden
    QVERIFY(!f.graph("RPP1")->visible());
    f.window().undo(); // the hiding
    QCOMPARE(f.item(1)->checkState(), Qt::Checked);
    QVERIFY(f.graph("RPP1")->visible());
}

void UndoTest::pickDropsAndDisplaySwitch() {
    // Moving the picks and switching the display are two steps; the first undo flips the display
    // back, and the second restores the picks in the workspace and in the current model.
    InterfaceFixture f;
    f.loadAndPick();
    const Picks first = f.workspace().CurrentPicks;
    f.window().updatePicks(Picks{1020, 1030, 1040});
    QCOMPARE(f.workspace().CurrentPicks.Marker, 1030.0);
    // In impedance display the switch reads "AI", and after the undo it reads "VP" again.
    f.window().switchDisplay();
    QVERIFY(f.workspace().ImpedanceDisplay());
    QCOMPARE(f.window().toolButtons()->displaySwitch()->text(), QStringLiteral("AI"));

    f.window().undo();
    QVERIFY(!f.workspace().ImpedanceDisplay());
    QCOMPARE(f.window().toolButtons()->displaySwitch()->text(), QStringLiteral("VP"));
    f.window().undo();
    QCOMPARE(f.workspace().CurrentPicks.Marker, first.Marker);
    QVERIFY(f.workspace().CurrentModel);
    QCOMPARE(f.workspace().CurrentModel->picks.Marker, first.Marker);
}

// Undo draws from the core through the same path as the action: the
// Settings OK and the legend come back as shown; the layer-definition
// switch, no undo step, stays as the user set it.
void UndoTest::settingsAndSwitchesAreDrawnBackOnUndo() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A"); // something for the legend to list: an empty one is not drawn
    MainWindow& window = f.window();
    QCustomPlot* rpp = window.resultCharts()->rppChart();
    QCheckBox* legend = window.resultCharts()->legendSwitch();
    QCheckBox* layers = window.interfaceListPanel()->layerDefinitionSwitch();

    // This opens the Settings dialog, Form3; pressing its OK button records a single "Settings"
    // step.
    f.button("SpeedButton10")->click();
    auto* settings = window.findChild<SettingsDialog*>(QStringLiteral("Form3"));
    settings->gridSwitch()->setChecked(true);
    settings->okButton()->click();
    QCOMPARE(window.document().undoLabel(), std::string("Settings"));
    QVERIFY(axisGridsVisible(rpp));
    legend->setChecked(true);
    // Ticking the legend is an undo step of its own, with the label "Show Legend".
    QCOMPARE(window.document().undoLabel(), std::string("Show Legend"));
    QVERIFY(rpp->legend->visible());
    layers->setChecked(false); // kept with the work, but no undo step
    QCOMPARE(window.document().undoLabel(), std::string("Show Legend"));
    // With layer definition off, the current Rpp series is hidden.
    QVERIFY(!window.resultCharts()->currentRpp()->visible());

    window.undo();
    QVERIFY(!legend->isChecked());
    QVERIFY(!rpp->legend->visible());
    QVERIFY(axisGridsVisible(rpp));
    QVERIFY(!layers->isChecked()); // undo leaves the switch as the user set it
    QVERIFY(!window.resultCharts()->currentRpp()->visible());
    window.undo(); // the one Settings step
    QVERIFY(!axisGridsVisible(rpp));
    QVERIFY(!settings->gridSwitch()->isChecked());
    // Redo applies the saved Settings again, so the grids come back without reopening the dialog.
    window.redo();
    QVERIFY(axisGridsVisible(rpp));
}

void UndoTest::titleAndButtonsFollowTheHistory() {
    // Each step shows in the button tooltips and marks the title with '*'; undoing back to the
    // start clears the mark and disables Undo.
    InterfaceFixture f;
    f.loadAndPick();
    QToolButton* undo = f.window().toolButtons()->undoButton();
    QToolButton* redo = f.window().toolButtons()->redoButton();
    f.addInterface("A");
    f.prompts().answerConfirm(true);
    f.button("SpeedButton8")->click();
    QVERIFY(undo->isEnabled());
    // The tooltip names the step that Undo would take back.
    QCOMPARE(undo->toolTip(), QStringLiteral("Undo Delete All Interfaces"));
    QVERIFY(f.window().windowTitle().contains(QLatin1Char('*')));
    undo->click();
    QCOMPARE(redo->toolTip(), QStringLiteral("Redo Delete All Interfaces"));
    while (f.window().document().canUndo()) f.window().undo();
    QVERIFY(!undo->isEnabled());
    QVERIFY(!f.window().windowTitle().contains(QLatin1Char('*')));
    QCOMPARE(f.list()->count(), 0);
}

void UndoTest::pdfSettingsAreOneStep() {
    // Each run of the 2D PDF dialog is one undo step holding the grid and the settings; undoing
    // redraws the viewer from the workspace, or hides it once no grid is left.
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    f.window().updatePicks(Picks{1020, 1030, 1040});
    f.addInterface("B");
    f.button("SpeedButton14")->click();
    // Form6 is the 2D PDF dialog that SpeedButton14 opens; the steps below use its widgets by
    // object name.
    auto* dialog = f.window().findChild<QDialog*>(QStringLiteral("Form6"));
    QVERIFY(dialog && dialog->isVisible());
    dialog->findChild<QListWidget*>(QStringLiteral("ListBox1"))->selectAll();
    dialog->findChild<QAbstractButton*>(QStringLiteral("SpeedButton1"))->click();
    // LabeledEdit4 holds the vertical minimum, stored as -0.45 once BitBtn1 runs the grid.
    dialog->findChild<QLineEdit*>(QStringLiteral("LabeledEdit4"))->setText(QStringLiteral("-0.45"));
    dialog->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    QVERIFY(!f.workspace().Pdf->empty());
    QCOMPARE(f.workspace().Forms.pdf.verticalMin, std::optional<double>(-0.45));
    QCOMPARE(f.window().document().undoLabel(), std::string("2D PDF"));
    auto* viewer = f.window().findChild<PdfViewer*>(QStringLiteral("Form7"));
    QVERIFY(viewer && viewer->isVisible());
    // Keeps the first run's vertical range, so the undo of the second run can be checked against
    // it.
    const QCPRange firstRange = viewer->mapChart()->yAxis->range();
    dialog->findChild<QLineEdit*>(QStringLiteral("LabeledEdit4"))->setText(QStringLiteral("-0.9"));
    dialog->findChild<QAbstractButton*>(QStringLiteral("BitBtn1"))->click();
    // A second run with -0.9 gives another range and a second "2D PDF" step.
    QVERIFY(viewer->mapChart()->yAxis->range() != firstRange);

    f.window().undo(); // the viewer shows the grid the core holds again
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->mapChart()->yAxis->range(), firstRange);
    f.window().undo();
    QVERIFY(f.workspace().Pdf->empty());
    QVERIFY(!f.workspace().Forms.pdf.verticalMin);
    // The choice of interfaces is kept outside the history, as typing is.
    QCOMPARE(f.workspace().Forms.pdf.selectedNames, (std::vector<std::string>{"A", "B"}));
    QVERIFY(!viewer->isVisible()); // no grid left to show or export
    // With both PDF runs undone, the last step is the adding of B.
    QCOMPARE(f.window().document().undoLabel(), std::string("Add Interface"));
}

void UndoTest::undoWaitsWhileARunIsDrawn() {
    // While the controller is busy, undo does nothing; once it is free again, the same call
    // removes A.
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    f.controller().setBusy(true); // as while a stochastic run is drawn
    f.window().undo();
    QCOMPARE(f.listedNames(), QStringList({"A"}));
    f.controller().setBusy(false);
    f.window().undo();
    QCOMPARE(f.list()->count(), 0);
}

void UndoTest::keysWorkFromEveryWindow_data() {
    // Each row names a window by its object name; the fluid window is reached in a different way
    // below.
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("Form1");
    QTest::newRow("fluid substitution") << QStringLiteral("FluidSubstitutionWindow");
    QTest::newRow("settings") << QStringLiteral("Form3");
    QTest::newRow("probabilistic model") << QStringLiteral("Form5");
    QTest::newRow("2D PDF viewer") << QStringLiteral("Form7");
    QTest::newRow("P10P50P90") << QStringLiteral("Form9");
}

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y undo and redo whichever window has focus.
void UndoTest::keysWorkFromEveryWindow() {
    QFETCH(QString, window);
    Harness harness;
    harness.load(fixtureWell());
    harness.chooseCurves(kVp, kVs, kDensity);
    // Switching to impedance display gives the history one step that the keys can undo and redo.
    harness.window().switchDisplay();
    QVERIFY(harness.workspace().ImpedanceDisplay());
    QVERIFY(harness.showWindow());
    // The fluid substitution window exists only once it has been opened, so it is opened before
    // being looked up.
    if (window == QStringLiteral("FluidSubstitutionWindow")) harness.window().openFluidSubstitution();
    QWidget* focused = window == QStringLiteral("FluidSubstitutionWindow") ? harness.window().fluidWindow()
                                                                           : harness.session().window(window);
    QVERIFY(focused);
    focused->show();
    focused->activateWindow();
    // Waits until the window is really active, so the key clicks go to it.
    QVERIFY(QTest::qWaitForWindowActive(focused));

    // Ctrl+Z takes back the display switch, and Ctrl+Shift+Z redoes it.
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!harness.workspace().ImpedanceDisplay());
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(harness.workspace().ImpedanceDisplay());
    // After another undo, Ctrl+Y redoes it as well, back to impedance display.
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(focused, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(harness.workspace().ImpedanceDisplay());
}

QTEST_MAIN(UndoTest)
#include "test_undo.moc"
