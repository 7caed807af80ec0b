// Create Probabilistic Models (Form5): filled from Interface Properties, the
// run of the simulation with its messages, and the realizations it draws.
#include <qcustomplot.h>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>

#include "core/stochastic/simulation.h"
#include "core/workspace/document.h"
#include "core/workspace/workspace.h"
#include "support/interface_fixture.h"
#include "support/workspace_setup.h"
#include "ui/common/locale_format.h"
#include "ui/common/progress_strip.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_view.h"
#include "ui/interfaces/interface_properties_dialog.h"
#include "ui/interfaces/probabilistic_model_dialog.h"
#include "ui/interfaces/realization_curves.h"
#include "ui/main/main_window.h"
#include "ui/tracks/depth_tracks_view.h"
#include "ui/widgets/color_button.h"
#include "ui/widgets/string_grid.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Fixed seed given to the dialog through setSeedSource, so a run can be repeated through
// RunSimulation with the same value and compared record by record.
constexpr std::uint32_t kSeed = 5489;

// Looks a widget up by object name anywhere below the given window. qFatal stops the whole test
// run when the name is missing, so a renamed control fails at once rather than through a null
// pointer later.
template <typename T>
T* control(QWidget& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
}

// Edits are addressed by the number in their object name. 1 to 6 hold the upper layer's values and
// 7 to 12 the lower layer's, 13 the realization count and 14 the curve prefix.
QLineEdit* edit(InterfaceFixture& f, int number) {
    return control<QLineEdit>(f.probabilistic(), QStringLiteral("Edit%1").arg(number));
}
// Layer 0 maps to StringGrid1, the upper layer, and any other value to StringGrid2. The
// data-driven tests pass the grid digit minus one, so "g1" gives 0 and "g2" gives 1.
QTableWidget* correlations(InterfaceFixture& f, int layer) {
    return control<QTableWidget>(f.probabilistic(), layer == 0 ? "StringGrid1" : "StringGrid2");
}

// Opens Interface Properties for list row `row`, then "Create Probabilistic models".
void openModels(InterfaceFixture& f, int row) {
    // Emitting doubleClicked acts as the user's double-click on the row, which shows Interface
    // Properties for that record. BitBtn3 on that window then opens the probabilistic dialog.
    emit f.list()->doubleClicked(f.item(row));
    control<QPushButton>(f.properties(), "BitBtn3")->click();
}

// BitBtn1 is the "Start Calculation" button. Every test reads the store, list and prompts right
// after this returns, so the whole run, with its messages, completes inside the click.
void start(InterfaceFixture& f) {
    control<QPushButton>(f.probabilistic(), "BitBtn1")->click();
}

// An interface with positive deviations and the default correlations.
void addModel(InterfaceFixture& f, const QString& name) {
    // CurrentLayerStats is set before addInterface, so the new record takes these deviations and
    // correlations. The correlations equal the grid defaults checked in startState. With every
    // deviation above 0 the runs pass the positive-definite check, while a record whose deviations
    // are 0 is refused.
    test::SetUpWorkspace(f.document(), [](Workspace& ws) {
        LayerStats& s = ws.CurrentLayerStats;
        s.VpUpperStd = 100, s.VsUpperStd = 50, s.DenUpperStd = 0.05;
        s.VpLowerStd = 100, s.VsLowerStd = 50, s.DenLowerStd = 0.05;
        s.CorrVpVsUpper = s.CorrVpVsLower = 0.8;
        s.CorrVpDenUpper = s.CorrVpDenLower = s.CorrVsDenUpper = s.CorrVsDenLower = 0.7;
    });
    f.addInterface(name);
}

} // namespace

// Each private slot is one test case that QTEST_MAIN runs in turn. A slot ending in _data supplies
// the rows that the slot of the same name fetches with QFETCH.
class ProbabilisticModelsTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void aFormSetIsTheFormGot();
    void filledFromInterfaceProperties();
    void seededRunAfterFiveRecords();
    void openedFromTheListMenuAndButtonRow();
    void aTypedSeedIsUsedAndShown();
    void realizationEndsWithNotPositiveDefinite();
    void badTextAddsNothing_data();
    void badTextAddsNothing();
    void refusedInputKeepsTheDialogAndItsEdits_data();
    void refusedInputKeepsTheDialogAndItsEdits();
    void failingRealizationKeepsTheOnesBefore();
    void runPastTheCapacityIsRefused();
    void numbersFollowTheUsersDecimalComma();
    void longRunShowsItsProgressAndEndsHidden();
    void shortRunShowsNoProgress();
    void cancelLeavesTheInterfacesAsTheyWere_data();
    void cancelLeavesTheInterfacesAsTheyWere();
    void aPickMovedWhileDrawingGoesWithTheRun_data();
    void aPickMovedWhileDrawingGoesWithTheRun();
};

void ProbabilisticModelsTest::startState() {
    InterfaceFixture f;
    ProbabilisticModelDialog& d = f.probabilistic();
    QCOMPARE(d.objectName(), QStringLiteral("Form5"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Create Probabilistic Models"));
    // Equal minimum and maximum sizes mean the dialog cannot be resized.
    QCOMPARE(d.minimumSize(), d.maximumSize());
    QVERIFY(d.width() >= 616 && d.height() >= 350);
    QVERIFY(!d.isVisible());
    QCOMPARE(edit(f, 13)->text(), QStringLiteral("500"));
    QCOMPARE(edit(f, 14)->text(), QStringLiteral("Prob_"));
    QCOMPARE(control<ColorButton>(d, "ColorButton1")->colour(), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(control<QPushButton>(d, "BitBtn1")->text(), QStringLiteral("Start Calculation"));
    // Both grids start with the same table. Row 0 and column 0 hold headers, the diagonal holds 1,
    // the default correlations sit below it and the cells above it are blank. cellText takes the
    // column before the row.
    for (int layer : {0, 1}) {
        QTableWidget* grid = correlations(f, layer);
        const QStringList rows[] = {
            {"", "Vp", "Vs", "Density"}, {"Vp", "1", "", ""}, {"Vs", "0.8", "1", ""}, {"Density", "0.7", "0.7", "1"}};
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 4; ++column) QCOMPARE(cellText(grid, column, row), rows[row][column]);
        // Only the lower triangle can be edited.
        for (int row = 1; row < 4; ++row)
            for (int column = 1; column < 4; ++column) QCOMPARE(cellEditable(grid, column, row), column < row);
    }
}

// Each field of the window is the field of the form it stands for: distinct
// values in, the same form out, each in its own edit or cell.
void ProbabilisticModelsTest::aFormSetIsTheFormGot() {
    InterfaceFixture f;
    ProbabilisticForm form;
    // Per layer, the six means and deviations come in the order of Edit1 to Edit6, followed by the
    // Vp-Vs, Vp-density and Vs-density correlations. Every value is distinct, so a value written
    // to the wrong widget would show.
    form.upper = {2701.5, 61, 1351, 46.25, 2.31, 0.051, 0.81, 0.72, 0.63};
    form.lower = {3102.5, 82, 1703, 54.5, 2.21, 0.042, 0.84, 0.75, 0.66};
    form.realizations = 750;
    form.curvePrefix = "Gas_";
    // 4294967295 is the largest std::uint32_t. It must survive the round trip through SeedEdit's
    // text unchanged.
    form.seed = 4294967295u;
    f.probabilistic().setForm(form);
    const QStringList values = {"2701.5", "61", "1351", "46.25", "2.31", "0.051",
                                "3102.5", "82", "1703", "54.5",  "2.21", "0.042"};
    for (int n = 1; n <= 12; ++n) QCOMPARE(edit(f, n)->text(), values[n - 1]);
    QCOMPARE(edit(f, 13)->text(), QStringLiteral("750"));
    QCOMPARE(edit(f, 14)->text(), QStringLiteral("Gas_"));
    QCOMPARE(control<QLineEdit>(f.probabilistic(), "SeedEdit")->text(), QStringLiteral("4294967295"));
    // Vp-Vs, Vp-density, Vs-density below each grid's diagonal.
    QCOMPARE(cellText(correlations(f, 0), 1, 2), QStringLiteral("0.81"));
    QCOMPARE(cellText(correlations(f, 0), 1, 3), QStringLiteral("0.72"));
    QCOMPARE(cellText(correlations(f, 1), 2, 3), QStringLiteral("0.66"));
    // form() reads every widget back. Equality with what setForm wrote shows each field has its
    // own edit or cell.
    QVERIFY(f.probabilistic().form() == form);

    edit(f, 2)->clear(); // a blank field is no value
    edit(f, 13)->setText(QStringLiteral("many"));
    // The blank Edit2 (upper Vp st. dev.) and the non-numeric count read back as empty optionals.
    // The expected form is therefore reset in those two fields before comparing.
    form.upper.vpStd.reset();
    form.realizations.reset();
    QVERIFY(f.probabilistic().form() == form);
}

void ProbabilisticModelsTest::filledFromInterfaceProperties() {
    InterfaceFixture f;
    f.loadAndPick();
    test::SetUpWorkspace(f.document(), [](Workspace& ws) {
        LayerStats& s = ws.CurrentLayerStats;
        // Values with more than four decimals and values near the bounds show the grid rounding to
        // four places: 0.83456 gives 0.8346, 0.123456 gives 0.1235 and -0.99999 gives -1.
        s.CorrVpVsUpper = 0.83456, s.CorrVpDenUpper = -0.1, s.CorrVsDenUpper = 0.5;
        s.CorrVpVsLower = 0.123456, s.CorrVpDenLower = 0, s.CorrVsDenLower = -0.99999;
    });
    f.addInterface("A");
    // B differs from A in its upper Vp-Vs only. A grid showing 0.8346 therefore proves the dialog
    // took record 0, the one Properties was opened for, and not the current row.
    test::SetUpWorkspace(f.document(), [](Workspace& ws) { ws.CurrentLayerStats.CorrVpVsUpper = 0.2; });
    f.addInterface("B");

    emit f.list()->doubleClicked(f.item(0));
    QTableWidget* properties = f.properties().findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    // Column 3 of row 3 is the lower layer's third value, which the loop below maps to Edit9. The
    // dialog takes what is typed in the open Properties grid, even without OK.
    setCellText(properties, 3, 3, QStringLiteral("1999")); // typed, not confirmed with OK
    f.list()->setCurrentRow(1);                            // another item made current meanwhile
    control<QPushButton>(f.properties(), "BitBtn3")->click();

    QVERIFY(f.probabilistic().isVisible());
    QVERIFY(f.properties().isVisible());
    // Properties rows 2 and 3 hold the upper and lower layers, with values in columns 1 to 6. Edit
    // number is 6*layer + column + 1, so the lower layer's third value (column 2 in this loop)
    // lands in Edit9.
    for (int layer = 0; layer < 2; ++layer)
        for (int column = 0; column < 6; ++column)
            QCOMPARE(edit(f, 6 * layer + column + 1)->text(), cellText(properties, column + 1, 2 + layer));
    QCOMPARE(edit(f, 9)->text(), QStringLiteral("1999"));
    QCOMPARE(cellText(correlations(f, 0), 1, 2), QStringLiteral("0.8346"));
    QCOMPARE(cellText(correlations(f, 0), 1, 3), QStringLiteral("-0.1"));
    QCOMPARE(cellText(correlations(f, 0), 2, 3), QStringLiteral("0.5"));
    QCOMPARE(cellText(correlations(f, 1), 1, 2), QStringLiteral("0.1235"));
    QCOMPARE(cellText(correlations(f, 1), 1, 3), QStringLiteral("0"));
    QCOMPARE(cellText(correlations(f, 1), 2, 3), QStringLiteral("-1"));
    QCOMPARE(cellText(correlations(f, 0), 2, 2), QStringLiteral("1")); // the diagonal stays
}

void ProbabilisticModelsTest::seededRunAfterFiveRecords() {
    InterfaceFixture f;
    f.loadAndPick();
    for (const char* name : {"A", "B", "C", "D", "E"}) addModel(f, name);
    openModels(f, 0);
    edit(f, 13)->setText(QStringLiteral("3"));
    f.probabilistic().setSeedSource([] { return kSeed; });
    start(f);

    QCOMPARE(f.prompts().messages(), QStringList{"Simulation was succesfull!"});
    QVERIFY(!f.probabilistic().isVisible());
    const InterfaceStore& store = f.workspace().Interfaces;
    // 5 original records plus the 3 realizations gives 8.
    QCOMPARE(store.InterfaceCount(), 8);
    QCOMPARE(f.listedNames(), QStringList({"A", "B", "C", "D", "E", "Prob_1", "Prob_2", "Prob_3"}));

    // The same input and seed through the core alone gives the same records.
    SimulationInput input = f.probabilistic().readInput();
    // The depths are set by hand to those of the dialog's run, since every realization's Marker
    // comes out as 1050 below. RunSimulation on an empty store then gets exactly the dialog's
    // input.
    input.marker = 1050, input.upperTop = 1040, input.lowerBase = 1060;
    InterfaceStore alone;
    const SimulationResult expected = RunSimulation(alone, input, kSeed);
    QCOMPARE(expected.added(), 3);
    for (int i = 0; i < 3; ++i) {
        // The realizations follow the five originals, so Prob_1 is store record 5. In the separate
        // store it is record 0.
        const int k = 5 + i;
        const ReflAttr& r = store.record(k);
        QCOMPARE(r.Name, "Prob_" + std::to_string(i + 1));
        QCOMPARE(r.VpUpper, alone.record(i).VpUpper);
        QCOMPARE(r.DenLower, alone.record(i).DenLower);
        QCOMPARE(r.Marker, 1050.0);
        // A realization stores zero deviations, as the reopened Prob_1 also shows in
        // realizationEndsWithNotPositiveDefinite.
        QCOMPARE(r.VsUpperStd, 0.0);
        // recordOf maps the list item back to its store index. Each new item is listed checked.
        QCOMPARE(InterfaceController::recordOf(f.item(k)), k);
        QCOMPARE(f.item(k)->checkState(), Qt::Checked);

        // Realizations draw in their block's curve set and point set.
        const InterfaceSeries::Realization* drawn = f.controller().charts().realization(k);
        QVERIFY(drawn && drawn->shown);
        QCOMPARE(drawn->name, QString::fromStdString(r.Name));
        QCOMPARE(QVector<double>(drawn->rpp.begin(), drawn->rpp.end()),
                 QVector<double>(expected.rpp[i].begin(), expected.rpp[i].end()));
        QCOMPARE(drawn->look.colour, QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(drawn->look.width, 1);
        // The point drawn for a realization is its intercept-gradient pair from the same
        // simulation result.
        QCOMPARE(drawn->point[0], expected.interceptGradient[i][0]);
        // The first child of the record's RPP layer must be a RealizationCurves that lists this
        // record exactly once and draws it with the dialog's colour, width 1.
        auto* curves = qobject_cast<RealizationCurves*>(f.controller().charts().rppLayer(k)->children().value(0));
        QVERIFY(curves && std::count(curves->records().begin(), curves->records().end(), k) == 1);
        QCOMPARE(curves->pen(), QPen(QColor(0xC0, 0xC0, 0xC0), 1));
        // The PG layer's first child is a QCPGraph holding as many points as the run drew, drawn
        // as 2-pixel squares in the dialog's colour.
        auto* pg = qobject_cast<QCPGraph*>(f.controller().charts().pgLayer(k)->children().value(0));
        QVERIFY(pg);
        QCOMPARE(pg->data()->size(), 3);
        QCOMPARE(pg->scatterStyle().shape(), QCPScatterStyle::ssSquare);
        QCOMPARE(pg->scatterStyle().size(), 2.0);
        QCOMPARE(pg->scatterStyle().brush().color(), QColor(0xC0, 0xC0, 0xC0));
        // No separate plottable named C1_<record> is created for a realization.
        QVERIFY(!f.controller().charts().find(QStringLiteral("C1_%1").arg(k)));
    }
}

void ProbabilisticModelsTest::openedFromTheListMenuAndButtonRow() {
    InterfaceFixture f;
    QToolButton* button = f.button("ProbabilisticButton");
    // The button stays disabled while the list is empty.
    QVERIFY(!button->isEnabled()); // no interface yet
    f.loadAndPick();
    addModel(f, "A");
    test::SetUpWorkspace(f.document(), [](Workspace& ws) { ws.CurrentLayerStats.CorrVpVsUpper = 0.25; });
    f.addInterface("B");
    // The edited means reach the dialog: 2500 appears in Edit1 and 2.2 in Edit11. The button
    // therefore reads the stored record, not the defaults.
    f.controller().applyEdit(1, {"B", 0, 1, {2500, 1200, 2.3, 2700, 1500, 2.2}});

    f.list()->setCurrentRow(1);
    QVERIFY(button->isEnabled());
    button->click();
    ProbabilisticModelDialog& d = f.probabilistic();
    QVERIFY(d.isVisible());
    QVERIFY(!f.properties().isVisible()); // no detour through Interface Properties
    QCOMPARE(d.sourceRecord(), 1);
    QCOMPARE(edit(f, 1)->text(), QStringLiteral("2500"));
    QCOMPARE(edit(f, 11)->text(), QStringLiteral("2.2"));
    QCOMPARE(cellText(correlations(f, 0), 1, 2), QStringLiteral("0.25"));
    // The velocities and densities in the units of the chosen curves.
    const QStringList labels{"Vp (m/s)", "Vs (m/s)", "Density (g/cm3)", "Vp (m/s)", "Vs (m/s)", "Density (g/cm3)"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(control<QLabel>(d, QStringLiteral("Label%1").arg(i < 3 ? 1 + i : 6 + i - 3))->text(), labels[i]);
    d.hide();

    // The context menu of row 0 opens the dialog for A.
    QMenu* menu = f.controller().contextMenuFor(f.item(0));
    QVERIFY(menu);
    QAction* action = menu->findChild<QAction*>(QStringLiteral("ProbabilisticAction"));
    QVERIFY(action && action->isEnabled());
    QCOMPARE(action->text(), QStringLiteral("Create Probabilistic Models..."));
    action->trigger();
    QVERIFY(d.isVisible());
    QCOMPARE(d.sourceRecord(), 0);
    QCOMPARE(edit(f, 2)->text(), QStringLiteral("100")); // A's upper Vp st. dev.
    edit(f, 13)->setText(QStringLiteral("2"));
    d.setSeedSource([] { return kSeed; });
    start(f);
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 4);
    QCOMPARE(f.workspace().Runs.back().source, 0);
    // Record 2 is A's first realization, stored after A and B, and it takes A's marker.
    QCOMPARE(f.workspace().Interfaces.record(2).Marker, f.workspace().Interfaces.record(0).Marker);
    // The menu from contextMenuFor belongs to the caller, which deletes it here.
    delete menu;

    QVERIFY(!f.controller().contextMenuFor(QModelIndex())); // no row, no menu
}

void ProbabilisticModelsTest::aTypedSeedIsUsedAndShown() {
    InterfaceFixture f;
    f.loadAndPick();
    addModel(f, "A");
    openModels(f, 0);
    auto* seed = control<QLineEdit>(f.probabilistic(), "SeedEdit");
    auto* last = control<QLabel>(f.probabilistic(), "LastSeedLabel");
    QVERIFY(seed->text().isEmpty());
    QVERIFY(last->text().isEmpty()); // no run yet
    edit(f, 13)->setText(QStringLiteral("2"));
    seed->setText(QStringLiteral("77"));
    // This source aborts if it is ever called, so a passing run proves a typed seed replaces the
    // source.
    f.probabilistic().setSeedSource([]() -> std::uint32_t { qFatal("the typed seed is used"); });
    start(f);
    QCOMPARE(f.workspace().Runs.back().seed, 77u);
    QCOMPARE(last->text(), QStringLiteral("Run 1 drew with seed 77"));

    // The same seed draws the same realizations again.
    openModels(f, 0);
    start(f);
    const InterfaceStore& store = f.workspace().Interfaces;
    QCOMPARE(store.record(3).VpUpper, store.record(1).VpUpper);
    QCOMPARE(store.record(4).DenLower, store.record(2).DenLower);

    seed->setText(QStringLiteral("seven"));
    f.prompts().answerError(true);
    start(f);
    QCOMPARE(f.prompts().errors().size(), 1);
    QCOMPARE(f.prompts().errors().front(),
             QStringLiteral("Seed: \"seven\" is not a whole number from 0 to 4294967295"));
    // The bad seed stops the run before it is recorded, so only the two earlier runs remain.
    QCOMPARE(f.workspace().Runs.size(), 2u);
}

void ProbabilisticModelsTest::realizationEndsWithNotPositiveDefinite() {
    InterfaceFixture f;
    f.loadAndPick();
    addModel(f, "A");
    openModels(f, 0);
    edit(f, 13)->setText(QStringLiteral("2"));
    // No seed source is set here. Only the count of added records is checked, which does not
    // depend on the seed.
    start(f);
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 3);

    // Prob_1 is record 1. Its zero deviations and zero correlations fill the form, so the first
    // zero deviation, upper Vp, is the one named.
    openModels(f, 1); // Prob_1: its deviations are 0
    for (int number : {2, 4, 6, 8, 10, 12}) QCOMPARE(edit(f, number)->text(), QStringLiteral("0"));
    QCOMPARE(cellText(correlations(f, 0), 1, 2), QStringLiteral("0"));
    start(f);
    QCOMPARE(f.prompts().messages().last(),
             QStringLiteral("upper layer: Upper Vp st. dev. is 0, so the variance-covariance matrix is not positive "
                            "definite; give it a value above 0."));
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 3);
    QCOMPARE(f.list()->count(), 3);
    // The refused run leaves the dialog open, with the count the user typed still in place.
    QVERIFY(f.probabilistic().isVisible()); // open, with the user's edits
    QCOMPARE(edit(f, 13)->text(), QStringLiteral("2"));
}

void ProbabilisticModelsTest::refusedInputKeepsTheDialogAndItsEdits_data() {
    // In "g<grid>:<column>,<row>", the grid is 1 for the upper layer and 2 for the lower.
    QTest::addColumn<QString>("field"); // an edit, or a grid cell "g<grid>:<column>,<row>"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // A count of 0 or below is refused with a message that repeats the typed count.
    QTest::addRow("no realization") << "Edit13"
                                    << "0"
                                    << "Nothing to simulate: the number of realizations is 0.";
    QTest::addRow("negative count") << "Edit13"
                                    << "-3"
                                    << "Nothing to simulate: the number of realizations is -3.";
    QTest::addRow("negative upper Vp st. dev.") << "Edit2"
                                                << "-50"
                                                << "Upper Vp st. dev.: -50 must be 0 or more";
    QTest::addRow("negative lower density st. dev.") << "Edit12"
                                                     << "-0.01"
                                                     << "Lower density st. dev.: -0.01 must be 0 or more";
    // With Vp-Vs at -0.9 and the other two correlations at 0.7, the correlation matrix's
    // determinant is about -1.67. A matrix with a negative determinant cannot be positive
    // definite.
    QTest::addRow("upper correlations")
        << "g1:1,2"
        << "-0.9"
        << "upper layer: the correlations (Vp-Vs -0.9, Vp-density 0.7, Vs-density 0.7) do not form a valid "
           "correlation matrix; the variance-covariance matrix is not positive definite.";
    // With Vs-density at -0.5 against 0.8 and 0.7, the determinant is 0.75 - 0.92 - 0.77 = -0.94,
    // which is again negative.
    QTest::addRow("lower correlations")
        << "g2:2,3"
        << "-0.5"
        << "lower layer: the correlations (Vp-Vs 0.8, Vp-density 0.7, Vs-density -0.5) do not form a valid "
           "correlation matrix; the variance-covariance matrix is not positive definite.";
    QTest::addRow("zero lower Vs st. dev.") << "Edit10"
                                            << "0"
                                            << "lower layer: Lower Vs st. dev. is 0, so the variance-covariance matrix "
                                               "is not positive definite; give it a value above 0.";
}

void ProbabilisticModelsTest::refusedInputKeepsTheDialogAndItsEdits() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    InterfaceFixture f;
    f.loadAndPick();
    addModel(f, "A");
    openModels(f, 0);
    if (field.startsWith('g')) {
        // mid(3) skips "gN:" and mid(1, 1) takes the grid digit. For example, "g2:2,3" sets column
        // 2, row 3 of grid index 1.
        const QStringList cell = field.mid(3).split(',');
        setCellText(correlations(f, field.mid(1, 1).toInt() - 1), cell[0].toInt(), cell[1].toInt(), text);
    } else {
        control<QLineEdit>(f.probabilistic(), field)->setText(text);
    }
    start(f);
    // Refused values give a single message and no error, and nothing is added to the store or the
    // list.
    QCOMPARE(f.prompts().messages(), QStringList{message});
    QVERIFY(f.prompts().errors().isEmpty());
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 1);
    QCOMPARE(f.list()->count(), 1);
    QVERIFY(f.probabilistic().isVisible());
    // Only edits are checked for keeping their text; grid cells are not rechecked.
    if (!field.startsWith('g')) QCOMPARE(control<QLineEdit>(f.probabilistic(), field)->text(), text);
}

void ProbabilisticModelsTest::badTextAddsNothing_data() {
    QTest::addColumn<QString>("field"); // an edit, or a grid cell "g<grid>:<column>,<row>"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::addRow("count") << "Edit13"
                           << "1.5"
                           << "\"1.5\" is an invalid integer";
    QTest::addRow("upper Vs mean") << "Edit3"
                                   << "abc"
                                   << "\"abc\" is an invalid float";
    QTest::addRow("lower density st.dev") << "Edit12"
                                          << ""
                                          << "\"\" is an invalid float";
    // A comma decimal fails here. It is accepted once the default locale uses one, as
    // numbersFollowTheUsersDecimalComma shows.
    QTest::addRow("lower correlation") << "g2:2,3"
                                       << "0,5"
                                       << "\"0,5\" is an invalid float";
}

void ProbabilisticModelsTest::badTextAddsNothing() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, error);
    InterfaceFixture f;
    f.loadAndPick();
    addModel(f, "A");
    openModels(f, 0);
    if (field.startsWith('g')) {
        const QStringList cell = field.mid(3).split(',');
        setCellText(correlations(f, field.mid(1, 1).toInt() - 1), cell[0].toInt(), cell[1].toInt(), text);
    } else {
        control<QLineEdit>(f.probabilistic(), field)->setText(text);
    }
    f.prompts().answerError(true);
    start(f);
    // Text that does not parse raises one conversion error, naming the text, and shows no message.
    QCOMPARE(f.prompts().errors(), QStringList{error});
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 1);
    QCOMPARE(f.list()->count(), 1);
    QVERIFY(f.probabilistic().isVisible());
    QVERIFY(f.prompts().messages().isEmpty());
}

void ProbabilisticModelsTest::failingRealizationKeepsTheOnesBefore() {
    InterfaceFixture f;
    f.loadAndPick();
    addModel(f, "A");
    openModels(f, 0);
    // A lower Vp near sqrt(2) times the upper one: many draws pass the critical angle.
    edit(f, 1)->setText(QStringLiteral("2000"));
    edit(f, 2)->setText(QStringLiteral("10"));
    edit(f, 7)->setText(QStringLiteral("2790"));
    edit(f, 8)->setText(QStringLiteral("10"));
    edit(f, 13)->setText(QStringLiteral("200"));
    f.probabilistic().setSeedSource([] { return kSeed; });
    f.prompts().answerError(true);
    start(f);

    QCOMPARE(f.prompts().errors().size(), 1);
    QVERIFY2(f.prompts().errors().first().startsWith(QStringLiteral("Realization Prob_")),
             qPrintable(f.prompts().errors().first()));
    QVERIFY(f.prompts().messages().isEmpty());
    QVERIFY(f.probabilistic().isVisible());
    const int count = f.workspace().Interfaces.InterfaceCount();
    // More than 1 record means at least one realization was kept before the failing one. Fewer
    // than 201 means the run stopped short of A plus all 200.
    QVERIFY(count > 1 && count < 201);
    QCOMPARE(f.list()->count(), count);
    for (int k = 1; k < count; ++k) QVERIFY(f.controller().charts().realization(k));
    // Records 1 to count - 1 are drawn, and no chart exists for the index where the failing
    // realization would have gone.
    QVERIFY(!f.controller().charts().exists(count));
}

void ProbabilisticModelsTest::runPastTheCapacityIsRefused() {
    InterfaceFixture f;
    f.loadAndPick();
    addModel(f, "A");
    openModels(f, 0);
    edit(f, 13)->setText(QStringLiteral("50000"));
    f.prompts().answerError(true);
    start(f);
    QCOMPARE(f.prompts().errors().size(), 1);
    // A count past what the store holds is refused with an error naming 49999, and nothing is
    // added.
    QVERIFY2(f.prompts().errors().first().contains(QStringLiteral("49999")), qPrintable(f.prompts().errors().first()));
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 1);
    QCOMPARE(f.list()->count(), 1);
}

void ProbabilisticModelsTest::numbersFollowTheUsersDecimalComma() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The destructor puts the earlier default locale back even when a failing QCOMPARE returns
    // early. Later tests therefore run under the locale they started with.
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};

    InterfaceFixture f;
    f.loadAndPick();
    addModel(f, "A");
    openModels(f, 0);
    // Under the German locale, 0.8 shows as "0,8" and 0.05 as "0,05".
    QCOMPARE(cellText(correlations(f, 0), 1, 2), QStringLiteral("0,8"));
    QCOMPARE(edit(f, 6)->text(), QStringLiteral("0,05"));
    setCellText(correlations(f, 1), 1, 3, QStringLiteral("0,25"));
    edit(f, 13)->setText(QStringLiteral("2"));
    start(f);
    QCOMPARE(f.prompts().messages(), QStringList{"Simulation was succesfull!"});
    // readInput parses the typed "0,25" as 0.25, and the depths written to the records are
    // unaffected.
    QCOMPARE(f.probabilistic().readInput().lower.corrVpDen, 0.25);
    QCOMPARE(f.workspace().Interfaces.record(1).Marker, 1050.0);
}

void ProbabilisticModelsTest::longRunShowsItsProgressAndEndsHidden() {
    InterfaceFixture f;
    f.loadAndPick();
    addModel(f, "A");
    ProgressStrip* strip = f.window().progressStrip();
    strip->setShowAfter(0); // as if the work had already taken half a second
    QStringList stages;
    QList<bool> shownAtStage;
    // Each stage name is recorded, and a check is queued. The queued lambda runs only when the
    // event loop turns during the run, so shownAtStage holding true proves the strip was visible
    // while that stage was in progress.
    connect(strip, &ProgressStrip::stageStarted, strip, [&](const QString& text) {
        stages << text;
        // Looked at once the window handles its events again, inside the run.
        QMetaObject::invokeMethod(
            strip, [&, strip] { shownAtStage << strip->isVisibleTo(strip->parentWidget()); }, Qt::QueuedConnection);
    });
    openModels(f, 0);
    edit(f, 13)->setText(QStringLiteral("4500"));
    start(f);
    QCOMPARE(stages, QStringList({"Simulating realizations", "Drawing realizations"}));
    QCOMPARE(shownAtStage, QList<bool>({true, true}));
    QVERIFY(strip->isHidden());
    QCOMPARE(f.prompts().messages(), QStringList{"Simulation was succesfull!"});
    // A plus 4500 realizations makes 4501 records, and every one is listed.
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 4501);
    QCOMPARE(f.list()->count(), 4501);
    QVERIFY(f.controller().charts().realization(4500));
    // After the run the dialog is enabled again and the controller no longer reports busy.
    QVERIFY(f.probabilistic().isEnabled());
    QVERIFY(!f.controller().busy());
}

void ProbabilisticModelsTest::shortRunShowsNoProgress() {
    InterfaceFixture f;
    f.loadAndPick();
    addModel(f, "A");
    ProgressStrip* strip = f.window().progressStrip();
    strip->setShowAfter(3600 * 1000); // no run of this test takes an hour
    bool everShown = false;
    // This is the same queued probe as in the long run. With an hour's delay the strip must never
    // become visible.
    connect(strip, &ProgressStrip::stageStarted, strip, [&] {
        QMetaObject::invokeMethod(
            strip, [&, strip] { everShown = everShown || strip->isVisibleTo(strip->parentWidget()); },
            Qt::QueuedConnection);
    });
    openModels(f, 0);
    edit(f, 13)->setText(QStringLiteral("20"));
    start(f);
    QVERIFY(!everShown);
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 21);
}

void ProbabilisticModelsTest::cancelLeavesTheInterfacesAsTheyWere_data() {
    QTest::addColumn<QString>("stage"); // the stage in which Cancel is pressed
    QTest::addColumn<int>("count");
    QTest::addRow("while simulating") << "Simulating realizations" << 49998; // as many as fit
    QTest::addRow("while drawing") << "Drawing realizations" << 5000;
}

void ProbabilisticModelsTest::cancelLeavesTheInterfacesAsTheyWere() {
    QFETCH(QString, stage);
    QFETCH(int, count);
    InterfaceFixture f;
    f.loadAndPick();
    addModel(f, "A");
    addModel(f, "B");
    ProgressStrip* strip = f.window().progressStrip();
    strip->setShowAfter(0);
    auto* cancel = strip->findChild<QPushButton*>(QStringLiteral("ProgressCancel"));
    // The connection is kept so it can be removed before the second run, which must then finish.
    const QMetaObject::Connection pressCancel =
        connect(strip, &ProgressStrip::stageStarted, strip, [&](const QString& text) {
            // A queued click lands while the named stage processes events. Cancel is therefore
            // pressed from inside the run, not after it.
            if (text == stage) QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
        });
    // Chart 4's graph count before the run must be restored exactly by the cancel.
    const int graphsBefore = f.chart(4)->graphCount();
    openModels(f, 0);
    edit(f, 13)->setText(QString::number(count));
    start(f);

    QVERIFY(strip->cancelled());
    QVERIFY(strip->isHidden());
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 2);
    QCOMPARE(f.listedNames(), QStringList({"A", "B"}));
    QCOMPARE(f.chart(4)->graphCount(), graphsBefore);
    QVERIFY(!f.graph(QStringLiteral("RPP2")));
    // The name Prob_1 is free again, so the next run reuses Prob_1 and Prob_2.
    QVERIFY(!f.workspace().Interfaces.nameTaken("Prob_1"));
    QVERIFY(f.prompts().messages().isEmpty() && f.prompts().errors().isEmpty());
    QVERIFY(f.probabilistic().isVisible() && f.probabilistic().isEnabled());
    QVERIFY(!f.controller().busy());
    // The list takes changes again, and a new run adds after the old records.
    disconnect(pressCancel);
    edit(f, 13)->setText(QStringLiteral("2"));
    // The cancelling handler is gone and the strip stays hidden for the second run.
    strip->setShowAfter(3600 * 1000);
    start(f);
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 4);
    QCOMPARE(f.listedNames(), QStringList({"A", "B", "Prob_1", "Prob_2"}));
}

void ProbabilisticModelsTest::aPickMovedWhileDrawingGoesWithTheRun_data() {
    QTest::addColumn<bool>("cancelled");
    QTest::addRow("run finished") << false;
    QTest::addRow("run cancelled") << true;
}

// The window keeps answering while a run is drawn: a pick dropped meanwhile
// belongs to the run's undo step, and Cancel takes it back on screen too.
void ProbabilisticModelsTest::aPickMovedWhileDrawingGoesWithTheRun() {
    QFETCH(bool, cancelled);
    InterfaceFixture f;
    f.loadAndPick();
    addModel(f, "A");
    // This is the marker before any run, which the undo must restore.
    const double marker = f.workspace().CurrentPicks.Marker;
    ProgressStrip* strip = f.window().progressStrip();
    strip->setShowAfter(0);
    auto* cancel = strip->findChild<QPushButton*>(QStringLiteral("ProgressCancel"));
    connect(strip, &ProgressStrip::stageStarted, strip, [&](const QString& text) {
        // The probe acts only in the drawing stage.
        if (text != QStringLiteral("Drawing realizations")) return;
        QMetaObject::invokeMethod(
            &f.window(),
            [&f] {
                // The queued pick update runs while realizations are being drawn and moves the
                // marker to 1030.
                f.window().updatePicks(Picks{1020, 1030, 1040});
            },
            Qt::QueuedConnection);
        // It is queued after the pick update, so the pick moves first and Cancel must undo it too.
        if (cancelled) QMetaObject::invokeMethod(cancel, &QPushButton::click, Qt::QueuedConnection);
    });
    openModels(f, 0);
    edit(f, 13)->setText(QStringLiteral("5000"));
    start(f);

    Document& document = f.window().document();
    if (!cancelled) {
        QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 5001);
        QCOMPARE(f.workspace().CurrentPicks.Marker, 1030.0);
        QCOMPARE(document.undoLabel(), std::string("Run Probabilistic Model"));
        // A single undo removes both the 5000 realizations and the marker move made during the
        // run.
        document.undo(); // the run and the pick moved during it
    }
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 1);
    QCOMPARE(f.workspace().CurrentPicks.Marker, marker);
    // The depth track's drawn picks return to the old marker as well as the workspace's.
    QCOMPARE(f.window().findChild<DepthTracksView*>()->linePicks().Marker, marker);
    QCOMPARE(document.undoLabel(), std::string("Add Interface"));
    // Undoing "Add Interface" leaves an empty store and list, so nothing from the run was left as
    // a separate step.
    document.undo(); // nothing of the run comes back from in between
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 0);
    QCOMPARE(f.list()->count(), 0);
}

// QTEST_MAIN creates the application object and runs each slot. The moc include supplies the
// Q_OBJECT code for this class, which is declared in a .cpp file.
QTEST_MAIN(ProbabilisticModelsTest)
#include "test_probabilistic_models.moc"
