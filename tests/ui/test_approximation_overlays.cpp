// The approximations drawn over the current pick's Rpp curve: chosen in
// Settings, kept in the workspace, drawn dashed, each in its own colour, and
// named in the legend.
#include <qcustomplot.h>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QToolButton>

#include "core/rock/approximations.h"
#include "core/workspace/commands/command.h"
#include "support/interface_fixture.h"
#include "ui/charts/avo_charts.h"
#include "ui/dialogs/settings_dialog.h"
#include "ui/interfaces/interface_list_panel.h"
#include "ui/main/main_window.h"
#include "ui/tracks/depth_tracks_view.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Checks the approximation overlays on the Rpp chart by driving the Settings dialog and the result
// charts through an InterfaceFixture. Most tests load and pick, open Settings with a toolbar
// button, tick approximation switches and press OK or Cancel. They then read both the workspace's
// Overlays state and the QCPGraph the charts keep for each Approximation. An overlay graph exists
// even when it is not shown and then holds no points, so dataCount tells drawn from not drawn.
// Expected values come from ApproximateRpp on the current model's mean elastic pair, so the chart
// is checked against the core calculation rather than against fixed numbers.
SettingsDialog* openSettings(InterfaceFixture& f) {
    f.window().findChild<QToolButton*>(QStringLiteral("SpeedButton10"))->click();
    auto* settings = f.window().findChild<SettingsDialog*>();
    // qFatal ends the whole run, so a missing dialog stops at once instead of every later call
    // dereferencing null.
    if (!settings) qFatal("no settings window");
    return settings;
}

QCPGraph* overlay(InterfaceFixture& f, Approximation kind) {
    return f.window().resultCharts()->approximationGraph(kind);
}

} // namespace

class ApproximationOverlayTest : public QObject {
    Q_OBJECT
private slots:
    void noneByDefault();
    void okDrawsTheTickedOnes_data();
    void okDrawsTheTickedOnes();
    void eachHasItsOwnColourAndDash();
    void legendNamesTheDrawnOnes_data();
    void legendNamesTheDrawnOnes();
    void cancelKeepsTheWorkspaceChoice();
    void theyFollowTheNextPickAndTheLayerSwitch();
};

void ApproximationOverlayTest::noneByDefault() {
    InterfaceFixture f;
    f.loadAndPick();
    // A fresh workspace shows no overlay, yet the dialog still shows one unticked, visible switch
    // per approximation, and every graph is empty.
    QVERIFY(!f.workspace().Overlays.any());
    SettingsDialog* settings = openSettings(f);
    for (Approximation kind : AllApproximations()) {
        QVERIFY(!settings->approximationSwitch(kind)->isChecked());
        QVERIFY(settings->approximationSwitch(kind)->isVisible());
        QCOMPARE(overlay(f, kind)->dataCount(), 0);
    }
}

// Rows hold approximations as integers and are cast back in the test; the row names tie 0, 1 and 2
// to Aki-Richards, Shuey two-term and Shuey three-term.
void ApproximationOverlayTest::okDrawsTheTickedOnes_data() {
    QTest::addColumn<QList<int>>("ticked");
    QTest::addRow("Aki-Richards") << QList<int>{0};
    QTest::addRow("both Shuey forms") << QList<int>{1, 2};
    QTest::addRow("all three") << QList<int>{0, 1, 2};
}

void ApproximationOverlayTest::okDrawsTheTickedOnes() {
    QFETCH(QList<int>, ticked);
    InterfaceFixture f;
    f.loadAndPick();
    SettingsDialog* settings = openSettings(f);
    // Ticks reach the workspace only when OK is clicked, as the Cancel test below requires.
    for (int kind : ticked) settings->approximationSwitch(static_cast<Approximation>(kind))->setChecked(true);
    settings->okButton()->click();

    // Read after OK, so the expected values use the same means the chart was drawn from.
    const ElasticPair means = f.workspace().CurrentModel->stats.means();
    const QCPGraph* current = f.window().resultCharts()->currentRpp();
    for (Approximation kind : AllApproximations()) {
        const bool wanted = ticked.contains(static_cast<int>(kind));
        QCOMPARE(f.workspace().Overlays.isShown(kind), wanted);
        QCPGraph* graph = overlay(f, kind);
        if (!wanted) {
            QCOMPARE(graph->dataCount(), 0);
            continue;
        }
        QCOMPARE(graph->dataCount(), kAngleCount); // this interface has no critical angle before 45°
        // Each point's key must equal its index, so at(17) is the 17 degree point, and its value
        // must match the core approximation at that angle.
        for (int angle : {0, 17, 45}) {
            QCOMPARE(graph->data()->at(angle)->key, double(angle));
            // Dereferenced without a check, because at these angles the approximation gives a
            // value for this interface.
            QCOMPARE(graph->data()->at(angle)->value, *ApproximateRpp(kind, angle, means));
        }
        // An overlay must differ in colour from the Zoeppritz curve and must not be solid.
        QVERIFY(graph->pen().color() != current->pen().color());
        QVERIFY(graph->pen().style() != Qt::SolidLine);
        QVERIFY(graph->visible());
    }
}

void ApproximationOverlayTest::eachHasItsOwnColourAndDash() {
    InterfaceFixture f;
    // The set starts with the current Rpp colour, so the count below also proves that no overlay
    // reuses it; no pick is needed because the pens exist once the charts are built.
    QSet<QRgb> colours{f.window().resultCharts()->currentRpp()->pen().color().rgb()};
    QSet<int> dashes;
    for (Approximation kind : AllApproximations()) {
        colours.insert(overlay(f, kind)->pen().color().rgb());
        dashes.insert(overlay(f, kind)->pen().style());
    }
    // A QSet drops duplicates, so 1 + kApproximationCount colours means every pen differs; the
    // dash set holds overlays only, so it needs kApproximationCount distinct styles.
    QCOMPARE(colours.size(), 1 + kApproximationCount);
    QCOMPARE(dashes.size(), kApproximationCount);
}

void ApproximationOverlayTest::legendNamesTheDrawnOnes_data() {
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QStringList>("listed");
    // With no overlay even the current curve goes unnamed: the list is empty and the legend
    // hidden, while any overlay brings the Zoeppritz entry in first.
    QTest::addRow("none: no empty box") << QList<int>{} << QStringList{};
    QTest::addRow("Shuey two-term") << QList<int>{1} << QStringList{"Rpp (Zoeppritz)", "Shuey two-term"};
    QTest::addRow("all three") << QList<int>{0, 1, 2}
                               << QStringList{"Rpp (Zoeppritz)", "Aki-Richards", "Shuey two-term", "Shuey three-term"};
}

// With the legend on and no interface, it names what the chart shows, or is
// not drawn at all.
void ApproximationOverlayTest::legendNamesTheDrawnOnes() {
    QFETCH(QList<int>, ticked);
    QFETCH(QStringList, listed);
    InterfaceFixture f;
    f.loadAndPick();
    f.window().resultCharts()->legendSwitch()->click();
    SettingsDialog* settings = openSettings(f);
    for (int kind : ticked) settings->approximationSwitch(static_cast<Approximation>(kind))->setChecked(true);
    settings->okButton()->click();

    QCPLegend* legend = f.window().resultCharts()->rppChart()->legend;
    QStringList names;
    // Only plottable entries are collected, in legend order; any other kind of legend item is
    // skipped.
    for (int i = 0; i < legend->itemCount(); ++i)
        if (auto* entry = qobject_cast<QCPPlottableLegendItem*>(legend->item(i))) names << entry->plottable()->name();
    QCOMPARE(names, listed);
    // An empty list must mean a hidden legend, even though the legend switch was clicked on.
    QCOMPARE(legend->visible(), !listed.isEmpty());
}

void ApproximationOverlayTest::cancelKeepsTheWorkspaceChoice() {
    InterfaceFixture f;
    f.loadAndPick();
    // Starts from the workspace's current settings, so applying them changes only the fields set
    // below.
    SettingsValue chosen = CurrentSettings(f.workspace());
    for (int i = 0; i < 3; ++i) { // the ranges the tracks show stay
        const QCPRange shown = f.window().depthTracks()->track(i)->storedValueRange();
        chosen.ranges[i] = {shown.lower, shown.upper};
    }
    chosen.overlays.setShown(Approximation::ShueyThreeTerm, true);
    // Applied as a command on the document, not through the dialog, so a tick seen in the dialog
    // afterwards can only come from the workspace.
    command::ApplySettings(f.window().document(), chosen);
    SettingsDialog* settings = openSettings(f);
    QVERIFY(settings->approximationSwitch(Approximation::ShueyThreeTerm)->isChecked()); // read from the workspace
    settings->approximationSwitch(Approximation::AkiRichards)->setChecked(true);
    // Cancel must drop the new Aki-Richards tick and keep the Shuey three-term choice applied
    // earlier.
    settings->cancelButton()->click();
    QVERIFY(!f.workspace().Overlays.isShown(Approximation::AkiRichards));
    QVERIFY(f.workspace().Overlays.isShown(Approximation::ShueyThreeTerm));

    // Opening again shows that the dialog kept no cancelled tick in its own switches.
    settings = openSettings(f);
    QVERIFY(!settings->approximationSwitch(Approximation::AkiRichards)->isChecked());
}

void ApproximationOverlayTest::theyFollowTheNextPickAndTheLayerSwitch() {
    InterfaceFixture f;
    f.loadAndPick();
    SettingsDialog* settings = openSettings(f);
    settings->approximationSwitch(Approximation::ShueyTwoTerm)->setChecked(true);
    settings->okButton()->click();
    // The 30 degree point, read before the pick moves.
    const double before = overlay(f, Approximation::ShueyTwoTerm)->data()->at(30)->value;

    // New picks change the layer means, and the overlay must be recomputed from them without
    // Settings being reopened.
    f.window().updatePicks(Picks{1020, 1045, 1080});
    const ElasticPair means = f.workspace().CurrentModel->stats.means();
    const double after = overlay(f, Approximation::ShueyTwoTerm)->data()->at(30)->value;
    QCOMPARE(after, *ApproximateRpp(Approximation::ShueyTwoTerm, 30, means));
    // Ensures the new picks really gave different values, so equality above could not come from a
    // graph that was never redrawn.
    QVERIFY(after != before);

    // Unticking the layer's checkbox in the interface list panel must hide the current Rpp curve
    // and its overlays together.
    f.window().interfaceListPanel()->findChild<QCheckBox*>(QStringLiteral("CheckBox2"))->setChecked(false);
    QVERIFY(!overlay(f, Approximation::ShueyTwoTerm)->visible());
    QVERIFY(!f.window().resultCharts()->currentRpp()->visible());
}

QTEST_MAIN(ApproximationOverlayTest)
#include "test_approximation_overlays.moc"
