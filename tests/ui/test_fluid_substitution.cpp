// The Fluid substitution window in the journey a new user walks: the example
// well, the gas sand picked, its gas (Sw 0.3) and brine side by side, and the
// saturation sweep; refusals change nothing. (The example's gas sand is too
// soft a frame to hold brine in situ: Gassmann finds a dry modulus near 0.)
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <qcustomplot.h>

#include <cmath>

#include "core/fluid/batzle_wang.h"
#include "core/project/project_file.h"
#include "core/workspace/commands/command.h"
#include "support/harness.h"
#include "ui/charts/avo_charts.h"
#include "ui/fluid/fluid_substitution_window.h"
#include "ui/fluid/saturation_sweep_chart.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"
#include "ui/main/status_line.h"
#include "ui/main/tool_button_row.h"
#include "ui/synthetic/synthetic_page.h"
#include "ui/tracks/depth_tracks_view.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// The example well with DT and DTS converted to m/s, RHOB the density, and
// the pick on the shale over the gas sand.
void pickTheGasSand(Harness& harness) {
    harness.load(exampleWell());
    harness.chooseCurves(1, 2, 3);
    command::ConvertCurveUnits(harness.session().document(), CurveRole::Vp, 0, 0);
    command::ConvertCurveUnits(harness.session().document(), CurveRole::Vs, 0, 0);
    QVERIFY(harness.showWindow());
    harness.window().updatePicks(Picks{2240, 2250, 2260});
    QVERIFY(harness.workspace().HasCompleteModel());
}

// With BRIMEL_SHOTS set to a folder, each step of the journey is saved there
// as a picture, to look at as a person would.
void shoot(QWidget* widget, const char* name) {
    const QString folder = qEnvironmentVariable("BRIMEL_SHOTS");
    if (folder.isEmpty()) return;
    QCoreApplication::processEvents();
    widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

FluidSubstitutionWindow* openWindow(Harness& harness) {
    harness.window().toolButtons()->fluidButton()->click();
    return harness.window().fluidWindow();
}

// Gas at `sw` in situ, brine the target.
void gasToBrine(FluidSubstitutionWindow* window, const QString& sw) {
    window->field(QStringLiteral("InSituSw"))->setText(sw);
    window->choice(QStringLiteral("InSituHydrocarbon"))->setCurrentIndex(0);
    window->choice(QStringLiteral("TargetFluid"))->setCurrentIndex(0);
}

} // namespace

class FluidSubstitutionTest : public QObject {
    Q_OBJECT
private slots:
    void fluidsShowAsTyped();
    void okWritesTheCurvesAsOneStep();
    void refusalChangesNothing_data();
    void refusalChangesNothing();
    void refusedSamplesAskFirst_data();
    void refusedSamplesAskFirst();
    void substitutedCurvesStayOnTheirTracks();
    void anotherWellTakesNoDashes();
    void undoAndRedoLeaveNothingStale_data();
    void undoAndRedoLeaveNothingStale();
    void interfacesOfThePickSideBySide();
    void sweepOfThePick();
    void substitutedGatherSitsBesideTheInSituOne();
    void mineralTableIsEditedInTheWindow();
};

void FluidSubstitutionTest::fluidsShowAsTyped() {
    Harness harness;
    pickTheGasSand(harness);
    FluidSubstitutionWindow* window = openWindow(harness);
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Fluid substitution"));
    // P 20, T 80, S 0.05, G 0.6, API 35 by default: the reference fluids.
    QCOMPARE(window->fluidLabel(0)->text(), QStringLiteral("K 2.722 GPa, ρ 1.016 g/cc, V 1636.8 m/s"));
    QVERIFY(window->fluidLabel(1)->text().startsWith(QStringLiteral("K 0.04051 GPa, ρ 0.1295 g/cc")));
    window->field(QStringLiteral("Temperature"))->setText(QStringLiteral("400"));
    QVERIFY(window->fluidLabel(0)->text().contains(QStringLiteral("temperature 400")));
    window->field(QStringLiteral("Temperature"))->setText(QStringLiteral("80"));
    window->field(QStringLiteral("BrineModulus"))->setText(QStringLiteral("2.8"));
    QVERIFY(window->fluidLabel(0)->text().startsWith(QStringLiteral("K 2.8 GPa, ρ 1.016")));
    window->field(QStringLiteral("Pressure"))->setText(QStringLiteral("x"));
    QCOMPARE(window->fluidLabel(2)->text(), QStringLiteral("Pressure: \"x\" is not a number"));
    window->field(QStringLiteral("Pressure"))->setText(QString());
    QCOMPARE(window->fluidLabel(2)->text(), QStringLiteral("Pressure: enter a number"));
}

void FluidSubstitutionTest::okWritesTheCurvesAsOneStep() {
    Harness harness;
    pickTheGasSand(harness);
    FluidSubstitutionWindow* window = openWindow(harness);
    gasToBrine(window, QStringLiteral("0.3"));
    shoot(&harness.window(), "1-gas-sand-picked");
    shoot(window, "2-form");
    window->findChild<QPushButton*>(QStringLiteral("FluidOk"))->click();
    shoot(window, "3-substituted-form");
    shoot(&harness.window(), "4-substituted-tracks");
    const Workspace& ws = harness.workspace();
    QCOMPARE(ws.CurveNames.size(), std::size_t(8));
    // In the unit spelling of the Vp it is made from: DT converted to m/s.
    QCOMPARE(QString::fromStdString(ws.CurveNames[5]), QStringLiteral("VP_FRM.m/s"));
    QVERIFY(window->note()->text().startsWith(QStringLiteral("Substituted ")));
    // The lists take the new curves; the tracks draw them dashed.
    QComboBox* vpList = harness.window().logPanel()->curveList(CurveRole::Vp);
    QCOMPARE(vpList->count(), 8);
    QCOMPARE(vpList->itemText(7), QStringLiteral("RHO_FRM (g/cc)"));
    DepthTrack* vpTrack = harness.window().depthTracks()->track(0);
    QVERIFY(vpTrack->substitutedCurve());
    QCOMPARE(vpTrack->substitutedCurve()->pen().style(), Qt::DashLine);
    QCOMPARE(vpTrack->substitutedCurve()->data()->size(), static_cast<int>(ws.SampleCount));
    // Dashed only where it differs: inside the interval, not over the whole log.
    int drawn = 0;
    for (const QCPGraphData& point : *vpTrack->substitutedCurve()->data()) {
        if (std::isnan(point.value)) continue;
        QVERIFY2(point.key >= 2240 && point.key <= 2260, qPrintable(QString::number(point.key)));
        ++drawn;
    }
    QVERIFY(drawn > 0);

    // Chosen as the density, the substituted curve is measured like any other.
    harness.chooseCurve(CurveRole::Den, 7);
    harness.window().updatePicks(ws.CurrentPicks);
    QVERIFY(ws.HasCompleteModel());
    QVERIFY(ws.CurrentLayerStats.DenLower > 2.1); // brine is heavier than the gas

    harness.session().document().undo(); // the pick
    harness.session().document().undo(); // the choice
    QCOMPARE(harness.session().document().undoLabel(), std::string("Substitute Fluid"));
    harness.session().document().undo();
    QCOMPARE(ws.CurveNames.size(), std::size_t(5));
    QCOMPARE(vpList->count(), 5);
    QVERIFY(vpTrack->substitutedCurve()->data()->isEmpty());
}

void FluidSubstitutionTest::refusalChangesNothing_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("refusal");
    QTest::addRow("in-situ Sw past 1") << "InSituSw"
                                       << "1.5"
                                       << "The in-situ Sw 1.5 is outside [0, 1]";
    QTest::addRow("constant porosity 0") << "PorosityField"
                                         << "0"
                                         << "The porosity 0 is outside (0, 1)";
    QTest::addRow("constant porosity 1") << "PorosityField"
                                         << "1"
                                         << "The porosity 1 is outside (0, 1)";
    QTest::addRow("constant porosity 1.2") << "PorosityField"
                                           << "1.2"
                                           << "The porosity 1.2 is outside (0, 1)";
}

// A refused OK opens no step and keeps an earlier substitution's curves.
void FluidSubstitutionTest::refusalChangesNothing() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, refusal);
    Harness harness;
    pickTheGasSand(harness);
    FluidSubstitutionWindow* window = openWindow(harness);
    gasToBrine(window, QStringLiteral("0.3"));
    window->choice(QStringLiteral("PorositySource"))->setCurrentIndex(1); // constant
    window->field(QStringLiteral("PorosityField"))->setText(QStringLiteral("0.25"));
    window->findChild<QPushButton*>(QStringLiteral("FluidOk"))->click();
    QCOMPARE(harness.session().document().undoLabel(), std::string("Substitute Fluid"));
    const std::string before = ProjectText(harness.workspace());
    const int questions = harness.prompts().questions().size();
    window->field(field)->setText(value);
    window->findChild<QPushButton*>(QStringLiteral("FluidOk"))->click();
    QCOMPARE(harness.prompts().warnings().size(), 1); // a refusal of input: a plain warning, not the fault box
    QVERIFY(harness.prompts().errors().isEmpty());
    QVERIFY2(harness.prompts().warnings().first().contains(refusal), qPrintable(harness.prompts().warnings().first()));
    QCOMPARE(harness.prompts().questions().size(), questions);
    QCOMPARE(ProjectText(harness.workspace()), before);
    QCOMPARE(harness.session().document().undoLabel(), std::string("Substitute Fluid"));
}

void FluidSubstitutionTest::refusedSamplesAskFirst_data() {
    QTest::addColumn<bool>("accept");
    QTest::addRow("declined: nothing written") << false;
    QTest::addRow("accepted: refused samples missing") << true;
}

// Read as brine-filled, the gas sand has samples with no dry frame: OK names
// their count, the first depth and its reason before anything is written.
void FluidSubstitutionTest::refusedSamplesAskFirst() {
    QFETCH(bool, accept);
    Harness harness;
    pickTheGasSand(harness);
    FluidSubstitutionWindow* window = openWindow(harness);
    window->field(QStringLiteral("InSituSw"))->setText(QStringLiteral("1"));
    window->choice(QStringLiteral("TargetFluid"))->setCurrentIndex(1); // gas
    window->field(QStringLiteral("TargetSw"))->setText(QStringLiteral("0.3"));
    const FluidForm form = window->form();
    const WellSubstitution expected = SubstituteWell(harness.workspace(), form);
    QVERIFY(expected.log.refused > 0);
    QVERIFY(expected.log.firstProblem);
    const std::string before = ProjectText(harness.workspace());
    harness.prompts().answerConfirm(accept);
    window->findChild<QPushButton*>(QStringLiteral("FluidOk"))->click();
    QCOMPARE(harness.prompts().questions().size(), 1);
    const QString question = harness.prompts().questions().first();
    QVERIFY2(question.startsWith(QString::number(expected.log.refused) + QStringLiteral(" of the ")),
             qPrintable(question));
    QVERIFY2(question.contains(QString::fromStdString(DescribeProblem(*expected.log.firstProblem))),
             qPrintable(question));
    QVERIFY(question.endsWith(QStringLiteral("missing (-999.25)?")));
    if (!accept) {
        QCOMPARE(ProjectText(harness.workspace()), before);
        QVERIFY(harness.session().document().undoLabel() != "Substitute Fluid");
        return;
    }
    QCOMPARE(harness.session().document().undoLabel(), std::string("Substitute Fluid"));
    // Inside the interval every sample is substituted or missing, never its in-situ values.
    const Workspace& ws = harness.workspace();
    QCOMPARE(QString::fromStdString(ws.CurveNames[5]), QStringLiteral("VP_FRM.m/s"));
    int missing = 0, kept = 0;
    for (std::size_t i = 0; i < ws.LogCurves[0].size(); ++i) {
        const double depth = ws.LogCurves[0][i];
        if (depth < expected.top || depth > expected.base) continue;
        if (ws.LogCurves[5][i] == kMissingSample)
            ++missing;
        else if (ws.LogCurves[5][i] == ws.LogCurves[1][i])
            ++kept;
    }
    QVERIFY(missing >= expected.log.refused);
    QCOMPARE(kept, 0);
}

// Gas in the gas sand takes Vp and density far below the logs: each track's
// range takes in its dashed curve, and gives it back on undo.
void FluidSubstitutionTest::substitutedCurvesStayOnTheirTracks() {
    Harness harness;
    pickTheGasSand(harness);
    QCPRange before[3];
    for (int t = 0; t < 3; ++t) before[t] = harness.window().depthTracks()->track(t)->xAxis->range();
    FluidSubstitutionWindow* window = openWindow(harness);
    window->field(QStringLiteral("InSituSw"))->setText(QStringLiteral("1"));
    window->choice(QStringLiteral("TargetFluid"))->setCurrentIndex(1); // gas
    window->field(QStringLiteral("TargetSw"))->setText(QStringLiteral("0.3"));
    harness.prompts().answerConfirm(true);
    window->findChild<QPushButton*>(QStringLiteral("FluidOk"))->click();
    QCOMPARE(harness.session().document().undoLabel(), std::string("Substitute Fluid"));
    int outside = 0;
    for (int t = 0; t < 3; ++t) {
        DepthTrack* track = harness.window().depthTracks()->track(t);
        const QCPRange range = track->xAxis->range();
        int drawn = 0;
        for (const QCPGraphData& point : *track->substitutedCurve()->data()) {
            if (std::isnan(point.value)) continue;
            ++drawn;
            QVERIFY2(range.contains(point.value), qPrintable(QStringLiteral("track %1: %2 outside %3 .. %4")
                                                                 .arg(t)
                                                                 .arg(point.value)
                                                                 .arg(range.lower)
                                                                 .arg(range.upper)));
            if (!before[t].contains(point.value)) ++outside;
        }
        QVERIFY(drawn > 0);
    }
    QVERIFY(outside > 0); // the case the old ranges cut off
    harness.session().document().undo();
    for (int t = 0; t < 3; ++t) QCOMPARE(harness.window().depthTracks()->track(t)->xAxis->range(), before[t]);
}

// The dashed curves belong to the well they were made on: loading another
// well leaves none behind, before any curve of it is chosen.
void FluidSubstitutionTest::anotherWellTakesNoDashes() {
    Harness harness;
    pickTheGasSand(harness);
    FluidSubstitutionWindow* window = openWindow(harness);
    gasToBrine(window, QStringLiteral("0.3"));
    window->findChild<QPushButton*>(QStringLiteral("FluidOk"))->click();
    DepthTrack* vpTrack = harness.window().depthTracks()->track(0);
    QVERIFY(!vpTrack->substitutedCurve()->data()->isEmpty());
    harness.prompts().answerSaveChanges(SaveChoice::Discard);
    harness.load(fixtureWell());
    QCOMPARE(harness.workspace().ChosenCurve[0], -1);
    for (int t = 0; t < 3; ++t) {
        DepthTrack* track = harness.window().depthTracks()->track(t);
        QVERIFY(!track->substitutedCurve() || track->substitutedCurve()->data()->isEmpty());
    }
}

void FluidSubstitutionTest::undoAndRedoLeaveNothingStale_data() {
    QTest::addColumn<bool>("redo");
    QTest::addRow("undo") << false;
    QTest::addRow("undo then redo") << true;
}

// The note of an OK, the load's status and a reset zoom belong to no state
// that undo or redo brings back.
void FluidSubstitutionTest::undoAndRedoLeaveNothingStale() {
    QFETCH(bool, redo);
    Harness harness;
    pickTheGasSand(harness);
    FluidSubstitutionWindow* window = openWindow(harness);
    gasToBrine(window, QStringLiteral("0.3"));
    window->findChild<QPushButton*>(QStringLiteral("FluidOk"))->click();
    QVERIFY(!window->note()->text().isEmpty());
    harness.window().statusLine()->showNote(QStringLiteral("Working"));
    QCPAxis* depthAxis = harness.window().depthTracks()->track(0)->yAxis;
    depthAxis->setRange(QCPRange(2230, 2270));
    Document& document = harness.session().document();
    QCOMPARE(document.undoLabel(), std::string("Substitute Fluid"));
    document.undo();
    if (redo) document.redo();
    QCOMPARE(window->note()->text(), QString());
    QVERIFY2(!harness.window().statusLine()->currentMessage().startsWith(QStringLiteral("Loaded ")),
             qPrintable(harness.window().statusLine()->currentMessage()));
    QCOMPARE(depthAxis->range().lower, 2230.0);
    QCOMPARE(depthAxis->range().upper, 2270.0);
}

void FluidSubstitutionTest::interfacesOfThePickSideBySide() {
    Harness harness;
    pickTheGasSand(harness);
    FluidSubstitutionWindow* window = openWindow(harness);
    gasToBrine(window, QStringLiteral("0.3"));
    harness.prompts().answerText(QStringLiteral("Gas sand"));
    window->findChild<QPushButton*>(QStringLiteral("FluidInterfaces"))->click();
    shoot(&harness.window(), "5-interfaces-side-by-side");
    harness.window().showResultPage(1);
    shoot(&harness.window(), "6-interfaces-intercept-gradient");
    harness.window().showResultPage(0);
    const InterfaceStore& store = harness.workspace().Interfaces;
    QCOMPARE(store.InterfaceCount(), 2);
    QCOMPARE(QString::fromStdString(store.record(0).Name), QStringLiteral("Gas sand (gas Sw 0.3)"));
    QCOMPARE(QString::fromStdString(store.record(1).Name), QStringLiteral("Gas sand (brine)"));
    QVERIFY(store.record(1).VpLower > store.record(0).VpLower);
    // The marker's sample belongs to both layers: the substituted lower layer reaches the upper one there.
    QVERIFY(store.record(1).VpUpper != store.record(0).VpUpper);
    QCOMPARE(harness.session().document().undoLabel(), std::string("Add In-situ and Substituted Interfaces"));
    harness.session().document().undo();
    QCOMPARE(harness.workspace().LiveRecords().size(), std::size_t(0));
}

void FluidSubstitutionTest::sweepOfThePick() {
    Harness harness;
    pickTheGasSand(harness);
    FluidSubstitutionWindow* window = openWindow(harness);
    gasToBrine(window, QStringLiteral("0.3"));
    SaturationSweepChart* sweep = window->sweepChart();
    // Vp, Vs and density, then intercept, Rpp and gradient, under two laws.
    shoot(sweep, "7-sweep");
    QCOMPARE(sweep->layerPlot()->graphCount(), 6);
    QCOMPARE(sweep->interfacePlot()->graphCount(), 6);
    QCPGraph* woodVp = sweep->layerPlot()->graph(0);
    QCOMPARE(woodVp->data()->size(), 51);
    // At the in-situ Sw the layer is as logged; full brine is much faster,
    // and the first gas takes most of that away.
    const double inSituVp = woodVp->data()->at(15)->value;
    QVERIFY(qAbs(inSituVp - harness.workspace().CurrentLayerStats.VpLower) < 1e-6);
    const double brineVp = woodVp->data()->at(50)->value;
    QVERIFY(brineVp > inSituVp + 200);
    QVERIFY(woodVp->data()->at(45)->value < inSituVp + (brineVp - inSituVp) / 2);
    QVERIFY(sweep->layerPlot()->graph(3)->data()->at(45)->value > woodVp->data()->at(45)->value); // patchy
    // A form the sweep cannot use says why and draws nothing.
    window->field(QStringLiteral("InSituSw"))->setText(QStringLiteral("2"));
    QCOMPARE(sweep->layerPlot()->graphCount(), 0);
    QVERIFY(sweep->note()->text().contains(QStringLiteral("in-situ Sw 2")));
}

// The Synthetic page finds the substituted curves and draws their gather
// beside the in-situ one, on the same angles.
void FluidSubstitutionTest::substitutedGatherSitsBesideTheInSituOne() {
    Harness harness;
    pickTheGasSand(harness);
    FluidSubstitutionWindow* window = openWindow(harness);
    gasToBrine(window, QStringLiteral("0.3"));
    SyntheticPage* page = harness.window().syntheticPage();
    harness.window().resultCharts()->pageControl()->setCurrentIndex(SyntheticPage::kPageIndex);
    QCOMPARE(page->shownTraces(2), 0); // nothing substituted yet
    window->findChild<QPushButton*>(QStringLiteral("FluidOk"))->click();
    QCOMPARE(page->shownTraces(0), 16);
    QCOMPARE(page->shownTraces(2), 16);
    QVERIFY(page->gatherChart(2)->isVisible());
    command::SetTraceGain(harness.session().document(), 1 / 0.3); // lighter wiggles for the picture
    command::SetSyntheticMargins(harness.session().document(), 40, 40);
    shoot(&harness.window(), "8-synthetic-side-by-side");
    harness.session().document().undo();
    harness.session().document().undo();
    harness.session().document().undo();
    QCOMPARE(page->shownTraces(2), 0);
}

// The mineral table's K and density are typed in the window, kept with the
// form, and a mineral that is not above 0 is refused by name.
void FluidSubstitutionTest::mineralTableIsEditedInTheWindow() {
    Harness harness;
    pickTheGasSand(harness);
    FluidSubstitutionWindow* window = openWindow(harness);
    gasToBrine(window, QStringLiteral("0.3"));
    QCOMPARE(window->field(QStringLiteral("QuartzModulus"))->text(), QStringLiteral("36.6"));
    QCOMPARE(window->field(QStringLiteral("DolomiteDensity"))->text(), QStringLiteral("2.87"));
    window->field(QStringLiteral("QuartzModulus"))->setText(QStringLiteral("38"));
    window->findChild<QPushButton*>(QStringLiteral("FluidOk"))->click();
    QVERIFY(harness.workspace().Fluid);
    QCOMPARE(harness.workspace().Fluid->minerals[0].modulus, 38.0);

    const std::string before = ProjectText(harness.workspace());
    window->field(QStringLiteral("ClayDensity"))->setText(QStringLiteral("0"));
    window->findChild<QPushButton*>(QStringLiteral("FluidOk"))->click();
    QCOMPARE(harness.prompts().warnings().size(), 1);
    QVERIFY2(harness.prompts().warnings().first().contains(QStringLiteral("clay density 0 g/cc is not above 0")),
             qPrintable(harness.prompts().warnings().first()));
    QCOMPARE(ProjectText(harness.workspace()), before);
}

QTEST_MAIN(FluidSubstitutionTest)
#include "test_fluid_substitution.moc"
