// P10P50P90 (Form9): opened from SpeedButton15, the two name lists with their
// moves and select-all toggles, Calculate (a percentile result listed and
// drawn, kept in the workspace) and Cancel.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <qcustomplot.h>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/rock/reflectivity.h"
#include "core/workspace/commands/run_commands.h"
#include "core/workspace/interface_palette.h"
#include "support/interface_fixture.h"
#include "ui/common/window_placement.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_panel.h"
#include "ui/interfaces/interface_list_view.h"
#include "ui/interfaces/interface_properties_dialog.h"
#include "ui/interfaces/percentile_dialog.h"
#include "ui/interfaces/percentile_series.h"
#include "ui/main/main_window.h"
#include "ui/pdf/pdf_generation_dialog.h"
#include "ui/widgets/color_button.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// qFatal stops the whole run when a control is missing. A helper that returns a value cannot use
// QVERIFY, and returning null would only crash later.
template <typename T>
T* control(InterfaceFixture& f, const char* name) {
    T* found = f.percentiles().findChild<T*>(QLatin1String(name));
    if (!found) qFatal("no control %s", name);
    return found;
}

// ListBox1 is the list of interfaces still on offer, and ListBox2 the chosen ones.
QListWidget* available(InterfaceFixture& f) {
    return control<QListWidget>(f, "ListBox1");
}
QListWidget* chosen(InterfaceFixture& f) {
    return control<QListWidget>(f, "ListBox2");
}

// Item texts in row order, for comparing a list's contents and order.
QStringList texts(const QListWidget* list) {
    QStringList result;
    for (int row = 0; row < list->count(); ++row) result.append(list->item(row)->text());
    return result;
}

// Clears the selection and then selects exactly the rows whose text is in `names`. Names not in
// the list are ignored.
void select(QListWidget* list, const QStringList& names) {
    list->clearSelection();
    for (int row = 0; row < list->count(); ++row) list->item(row)->setSelected(names.contains(list->item(row)->text()));
}

// Selects the rows of the interface list shown with these names.
void select(InterfaceFixture& f, const QStringList& names) {
    f.list()->clearSelection();
    for (int row = 0; row < f.list()->count(); ++row) f.item(row).setSelected(names.contains(f.item(row).text()));
}

// Opens the P10P50P90 window through its button on the main window.
void open(InterfaceFixture& f) {
    f.button("SpeedButton15")->click();
}

// Interfaces A, B, C and the window opened once.
void prepare(InterfaceFixture& f) {
    f.loadAndPick(); // Add stores only a computed model
    // They are added in this order, so the available list starts as A, B, C.
    for (const char* name : {"A", "B", "C"}) f.addInterface(name);
    open(f);
}

// Four interfaces with distinct layer values; none reaches a critical angle before 45°.
const std::array<ElasticPair, 4> kLayers = {
    ElasticPair{2438, 1006, 2.25, 2600, 1700, 2.05}, ElasticPair{2500, 1200, 2.30, 2700, 1500, 2.20},
    ElasticPair{2300, 900, 2.20, 2450, 1300, 2.10}, ElasticPair{2600, 1300, 2.35, 2500, 1250, 2.25}};

// Interfaces named `names` with the layer values of kLayers in turn, the
// window opened and every interface moved to "Selected interfaces".
void prepareModels(InterfaceFixture& f, const QStringList& names) {
    f.loadAndPick(); // Add stores only a computed model
    for (int k = 0; k < names.size(); ++k) {
        f.addInterface(names[k]);
        // Interfaces are added in order, so index k is the interface just added, and it gets the
        // layer values kLayers[k].
        f.controller().applyEdit(k, {names[k].toStdString(), 0xff0000, 1, kLayers[k]});
    }
    open(f);
    // Selecting everything and moving it with SpeedButton1 leaves the available list empty and
    // every name chosen.
    available(f)->selectAll();
    control<QToolButton>(f, "SpeedButton1")->click();
}

// An empty `name` leaves the name field blank, which the results below show as a default name such
// as "P50 of 3".
void calculate(InterfaceFixture& f, const QString& level, const QString& name = QString()) {
    control<QLineEdit>(f, "LabeledEdit2")->setText(level);
    control<QLineEdit>(f, "LabeledEdit1")->setText(name);
    control<QPushButton>(f, "Button1")->click();
}

// The linear percentile of three values, worked out directly: h = 2 P / 100
// between the sorted values.
double percentileOfThree(std::array<double, 3> v, double level) {
    // Three sorted values are two steps apart, so h runs from 0 to 2. P50 gives h = 1 and the
    // middle value. P10 gives h = 0.2, so v0 + 0.2 (v1 - v0). P90 gives h = 1.8, so v1 + 0.8 (v2 -
    // v1). Only levels between 0 and 100 keep below + 1 within the array.
    std::sort(v.begin(), v.end());
    const double h = 2 * level / 100;
    const int below = h >= 1 ? 1 : 0;
    return v[below] + (h - below) * (v[below + 1] - v[below]);
}

// The Rpp of the first three layer pairs at one integer angle, the inputs that a three-interface
// percentile works from.
std::array<double, 3> rppOfFirstThree(int angle) {
    return {ZoeppritzRpp(angle, kLayers[0]), ZoeppritzRpp(angle, kLayers[1]), ZoeppritzRpp(angle, kLayers[2])};
}

// The intercepts of the first three layer pairs, or their gradients when `gradient` is set.
std::array<double, 3> interceptGradientOfFirstThree(bool gradient) {
    std::array<double, 3> values{};
    for (int k = 0; k < 3; ++k) {
        double i = 0, g = 0;
        InterceptGradient(kLayers[k], i, g);
        values[k] = gradient ? g : i;
    }
    return values;
}

// The result's curve and point graphs, looked up by result id; after a deletion the lookup is
// null.
QCPGraph* resultCurve(InterfaceFixture& f, int id) {
    return f.controller().percentileSeries().rppGraph(id);
}
QCPGraph* resultPoint(InterfaceFixture& f, int id) {
    return f.controller().percentileSeries().pointGraph(id);
}

} // namespace

class PercentileDialogTest : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void aFormSetIsTheFormGot();
    void openingListsTheInterfacesNotChosen();
    void movesKeepOrder_data();
    void movesKeepOrder();
    void selectAllToggles_data();
    void selectAllToggles();
    void deletedInterfaceStaysChosen();
    void conventionIsStatedUnderP();
    void typedLevelGivesCaptionAndColour_data();
    void typedLevelGivesCaptionAndColour();
    void resultsDrawAboveTheCurrentPick();
    void calculateDrawsAndListsTheResult_data();
    void calculateDrawsAndListsTheResult();
    void tickedLevelsComeInOneCalculate();
    void selectAllLeavesOutTheRunsSource();
    void badRequestChangesNothing_data();
    void badRequestChangesNothing();
    void deletedNamesAreSkippedInOneMessage();
    void resultIsNoLayerModel();
    void resultsAreShownHiddenAndDeleted_data();
    void resultsAreShownHiddenAndDeleted();
    void cancelCloses();
    void dialogsOpenBesideTheList_data();
    void dialogsOpenBesideTheList();
};

// With no interface stored, the window starts hidden, and the button that opens it (SpeedButton15)
// is disabled.
void PercentileDialogTest::startState() {
    InterfaceFixture f;
    PercentileDialog& d = f.percentiles();
    QCOMPARE(d.objectName(), QStringLiteral("Form9"));
    QCOMPARE(d.windowTitle(), QStringLiteral("P10P50P90"));
    QCOMPARE(d.size(), QSize(324, 569));
    QCOMPARE(d.minimumWidth(), 324);
    QVERIFY(!d.isVisible());
    QCOMPARE(control<QPushButton>(f, "Button3")->text(), QStringLiteral("Sellect all"));
    QCOMPARE(control<QPushButton>(f, "Button4")->text(), QStringLiteral("Select all"));
    QCOMPARE(control<QLineEdit>(f, "LabeledEdit2")->text(), QStringLiteral("10"));
    QCOMPARE(control<QLineEdit>(f, "LabeledEdit1")->text(), QString());
    auto* width = control<QSpinBox>(f, "SpinEdit1");
    QCOMPARE(width->value(), 1);
    QCOMPARE(width->minimum(), 1);
    QCOMPARE(width->maximum(), 10);
    QCOMPARE(control<ColorButton>(f, "ColorButton1")->colour(), QColor(0, 217, 217)); // P10's teal
    QVERIFY(!f.button("SpeedButton15")->isEnabled());
}

// Each field of the window is the field of the form it stands for; the
// names chosen leave the available list.
void PercentileDialogTest::aFormSetIsTheFormGot() {
    InterfaceFixture f;
    prepare(f);
    QCOMPARE(texts(available(f)), QStringList({"A", "B", "C"}));
    PercentileForm form;
    form.selectedNames = {"C", "A"};
    form.level = 35.5;
    form.p10Ticked = true;
    form.p90Ticked = true;
    form.curveName = "P35 of mine";
    form.lineWidth = 4;
    f.percentiles().setForm(form);
    QCOMPARE(texts(chosen(f)), QStringList({"C", "A"}));
    QCOMPARE(texts(available(f)), QStringList({"B"}));
    QCOMPARE(control<QLineEdit>(f, "LabeledEdit2")->text(), QStringLiteral("35.5"));
    QCOMPARE(control<QLineEdit>(f, "LabeledEdit1")->text(), QStringLiteral("P35 of mine"));
    QCOMPARE(control<QSpinBox>(f, "SpinEdit1")->value(), 4);
    QVERIFY(control<QCheckBox>(f, "CheckBoxP10")->isChecked());
    QVERIFY(!control<QCheckBox>(f, "CheckBoxP50")->isChecked());
    QVERIFY(control<QCheckBox>(f, "CheckBoxP90")->isChecked());
    QVERIFY(f.percentiles().form() == form);

    control<QLineEdit>(f, "LabeledEdit2")->clear(); // blank when the ticked levels are enough
    // A blank level field reads back as a form with no level.
    form.level.reset();
    QVERIFY(f.percentiles().form() == form);
}

void PercentileDialogTest::openingListsTheInterfacesNotChosen() {
    InterfaceFixture f;
    prepare(f);
    QVERIFY(f.percentiles().isVisible());
    QCOMPARE(texts(available(f)), QStringList({"A", "B", "C"}));
    QVERIFY(texts(chosen(f)).isEmpty());

    select(available(f), {"B"});
    control<QToolButton>(f, "SpeedButton1")->click();
    QCOMPARE(texts(available(f)), QStringList({"A", "C"}));
    QCOMPARE(texts(chosen(f)), QStringList({"B"}));

    // Closing and opening again keeps the earlier choice: B stays chosen and is not offered again.
    f.percentiles().close();
    open(f);
    QCOMPARE(texts(available(f)), QStringList({"A", "C"}));
    QCOMPARE(texts(chosen(f)), QStringList({"B"}));
}

// A move appends the selected names to the end of the other list in their current order. So B sent
// back lands after A and C, not in its old place. With nothing selected, a move changes nothing.
void PercentileDialogTest::movesKeepOrder_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QStringList>("availableAfter");
    QTest::addColumn<QStringList>("chosenAfter");
    // Starting from available A, C and chosen B.
    QTest::addRow("two to the chosen") << "SpeedButton1" << QStringList{"A", "C"} << QStringList{}
                                       << QStringList{"B", "A", "C"};
    QTest::addRow("one back") << "SpeedButton2" << QStringList{"B"} << QStringList{"A", "C", "B"} << QStringList{};
    QTest::addRow("nothing selected") << "SpeedButton1" << QStringList{} << QStringList{"A", "C"} << QStringList{"B"};
}

void PercentileDialogTest::movesKeepOrder() {
    QFETCH(QString, button);
    QFETCH(QStringList, moved);
    QFETCH(QStringList, availableAfter);
    QFETCH(QStringList, chosenAfter);
    InterfaceFixture f;
    prepare(f);
    // Every row starts from available A, C and chosen B.
    select(available(f), {"B"});
    control<QToolButton>(f, "SpeedButton1")->click();

    // The names are selected in the list that the button moves them out of.
    select(button == "SpeedButton1" ? available(f) : chosen(f), moved);
    control<QToolButton>(f, qPrintable(button))->click();
    QCOMPARE(texts(available(f)), availableAfter);
    QCOMPARE(texts(chosen(f)), chosenAfter);
}

// Button3 acts on the available list. It selects all three unless all three are already selected,
// in which case it clears. Button4 on the empty chosen list leaves nothing selected.
void PercentileDialogTest::selectAllToggles_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("selectedBefore");
    QTest::addColumn<int>("selectedAfter");
    QTest::addRow("some selected: all") << "Button3" << QStringList{"A"} << 3;
    QTest::addRow("none selected: all") << "Button3" << QStringList{} << 3;
    QTest::addRow("all selected: none") << "Button3" << QStringList{"A", "B", "C"} << 0;
    QTest::addRow("empty list") << "Button4" << QStringList{} << 0;
}

void PercentileDialogTest::selectAllToggles() {
    QFETCH(QString, button);
    QFETCH(QStringList, selectedBefore);
    QFETCH(int, selectedAfter);
    InterfaceFixture f;
    prepare(f);
    QListWidget* list = button == "Button3" ? available(f) : chosen(f);
    select(list, selectedBefore);
    control<QPushButton>(f, qPrintable(button))->click();
    QCOMPARE(list->selectedItems().size(), selectedAfter);
}

// A chosen name is kept even after its interface is deleted. Deleted interfaces simply stop being
// offered on the available side.
void PercentileDialogTest::deletedInterfaceStaysChosen() {
    InterfaceFixture f;
    prepare(f);
    select(available(f), {"A"});
    control<QToolButton>(f, "SpeedButton1")->click();
    f.list()->selectAll();
    f.button("SpeedButton5")->click(); // every interface deleted
    open(f);
    QVERIFY(texts(available(f)).isEmpty());
    QCOMPARE(texts(chosen(f)), QStringList({"A"}));
}

void PercentileDialogTest::conventionIsStatedUnderP() {
    InterfaceFixture f;
    // Before any level is typed, the caption shows the P10 example.
    QCOMPARE(control<QLabel>(f, "Label5")->text(), QStringLiteral("P10: 10 % of the curves lie below"));
}

// A valid level rewrites the caption and sets the colour button to the level's colour. P50 and P90
// get their own colours, and P2.5 shares P10's teal. The values 0 and "x" are not levels, so the
// caption keeps the P10 example and the button keeps magenta.
void PercentileDialogTest::typedLevelGivesCaptionAndColour_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");
    QTest::addRow("P50") << "50"
                         << "P50: 50 % of the curves lie below" << QColor(72, 217, 0);
    QTest::addRow("P90") << "90"
                         << "P90: 90 % of the curves lie below" << QColor(217, 72, 0);
    QTest::addRow("P2.5") << "2.5"
                          << "P2.5: 2.5 % of the curves lie below" << QColor(0, 217, 217);
    // Not a level: the example stays, and so does the colour.
    QTest::addRow("P0") << "0"
                        << "P10: 10 % of the curves lie below" << QColor(Qt::magenta);
    QTest::addRow("no number") << "x"
                               << "P10: 10 % of the curves lie below" << QColor(Qt::magenta);
}

void PercentileDialogTest::typedLevelGivesCaptionAndColour() {
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    InterfaceFixture f;
    auto* level = control<QLineEdit>(f, "LabeledEdit2");
    // Magenta is chosen first so that a level which leaves the colour alone can be told apart.
    control<ColorButton>(f, "ColorButton1")->setColour(Qt::magenta);
    // The field's "10" is selected and then replaced through key events, as a user would type it.
    level->selectAll();
    QTest::keyClicks(level, typed);
    QCOMPARE(control<QLabel>(f, "Label5")->text(), caption);
    QCOMPARE(control<ColorButton>(f, "ColorButton1")->colour(), colour);
}

// A P50 close to the current pick's curve must not hide under it.
void PercentileDialogTest::resultsDrawAboveTheCurrentPick() {
    InterfaceFixture f;
    prepareModels(f, {"A", "B", "C"});
    calculate(f, "50");
    // The window held A, B and C, so this is the only result.
    const int id = f.workspace().Results.all().front().id;
    for (QCPGraph* result : {resultCurve(f, id), resultPoint(f, id)}) {
        // Both plots must have a layer named "current". QCustomPlot draws layers in index order,
        // so a higher index puts the result above the current pick.
        QCPLayer* current = result->parentPlot()->layer(QStringLiteral("current"));
        QVERIFY(current);
        QVERIFY2(result->layer()->index() > current->index(), qPrintable(result->parentPlot()->objectName()));
    }
}

// Without a typed name, a result is called "P<level> of <interface count>", with a fractional
// level kept as typed.
void PercentileDialogTest::calculateDrawsAndListsTheResult_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("listed");
    QTest::addRow("P50, default name") << "50"
                                       << ""
                                       << "P50 of 3";
    QTest::addRow("P10, own name") << "10"
                                   << "Low case"
                                   << "Low case";
    QTest::addRow("P90, default name") << "90"
                                       << ""
                                       << "P90 of 3";
    QTest::addRow("P2.5, fraction in the name") << "2.5"
                                                << ""
                                                << "P2.5 of 3";
}

void PercentileDialogTest::calculateDrawsAndListsTheResult() {
    QFETCH(QString, level);
    QFETCH(QString, name);
    QFETCH(QString, listed);
    InterfaceFixture f;
    prepareModels(f, {"A", "B", "C"});
    control<ColorButton>(f, "ColorButton1")->setColour(Qt::magenta);
    // The colour and width set here must reach both the stored result and its pens.
    control<QSpinBox>(f, "SpinEdit1")->setValue(3);
    calculate(f, level, name);
    QVERIFY(f.prompts().errors().isEmpty());
    QVERIFY(f.prompts().messages().isEmpty());

    const std::vector<PercentileResult>& results = f.workspace().Results.all();
    QCOMPARE(results.size(), std::size_t(1));
    const PercentileResult& result = results.front();
    QCOMPARE(QString::fromStdString(result.name), listed);
    // Magenta is stored as 0xff00ff.
    QCOMPARE(result.colour, std::uint32_t(0xff00ff));
    QCOMPARE(result.width, 3);
    QVERIFY(result.shown);
    QCOMPARE(result.interfaceCount, 3);

    // Three interface rows and one result row. The result row is checked, maps to the result's id,
    // and maps to record -1 rather than to an interface.
    QCOMPARE(f.list()->count(), 4);
    const ListRow item = f.item(3);
    QCOMPARE(item->text(), listed);
    QCOMPARE(item->checkState(), Qt::Checked);
    QCOMPARE(InterfaceController::resultOf(item), result.id);
    QCOMPARE(InterfaceController::recordOf(item), -1);

    const double p = level.toDouble();
    QCPGraph* curve = resultCurve(f, result.id);
    QVERIFY(curve);
    // The curve goes on chart 4 and the intercept-gradient point on chart 5.
    QCOMPARE(curve->parentPlot(), f.chart(4));
    QCOMPARE(curve->dataCount(), kAngleCount);
    // Point index equals the angle. Each angle's value is the percentile of the three Rpp values
    // at that angle.
    for (int angle : {0, 10, 30, 45}) {
        QCOMPARE(curve->data()->at(angle)->key, double(angle));
        QVERIFY(qAbs(curve->data()->at(angle)->value - percentileOfThree(rppOfFirstThree(angle), p)) < 1e-12);
    }
    QCOMPARE(curve->pen().color(), QColor(Qt::magenta));
    QCOMPARE(curve->pen().widthF(), 3.0);
    QCPGraph* point = resultPoint(f, result.id);
    QCOMPARE(point->parentPlot(), f.chart(5));
    QCOMPARE(point->dataCount(), 1);
    // Intercept and gradient are each taken as their own percentile across the three interfaces.
    QVERIFY(qAbs(point->data()->at(0)->key - percentileOfThree(interceptGradientOfFirstThree(false), p)) < 1e-12);
    QVERIFY(qAbs(point->data()->at(0)->value - percentileOfThree(interceptGradientOfFirstThree(true), p)) < 1e-12);
    QVERIFY(curve->visible() && point->visible());
}

void PercentileDialogTest::tickedLevelsComeInOneCalculate() {
    InterfaceFixture f;
    prepareModels(f, {"A", "B", "C"});
    for (const char* box : {"CheckBoxP10", "CheckBoxP50", "CheckBoxP90"}) control<QCheckBox>(f, box)->setChecked(true);
    // The undo label is saved so that one undo can be shown to bring it back.
    const QString undoBefore = QString::fromStdString(f.document().undoLabel());
    // With P10, P50 and P90 ticked and the level field blank, one press gives three results in
    // rising order, under one undo step.
    calculate(f, QString()); // the P field blank: the ticked levels alone
    QVERIFY(f.prompts().errors().isEmpty());

    const std::vector<PercentileResult>& results = f.workspace().Results.all();
    QCOMPARE(results.size(), std::size_t(3));
    const double levels[] = {10, 50, 90};
    for (std::size_t i = 0; i < 3; ++i) {
        const PercentileResult& result = results[i];
        QCOMPARE(result.curve.level, levels[i]);
        QCOMPARE(QString::fromStdString(result.name), QStringLiteral("P%1 of 3").arg(levels[i]));
        QCOMPARE(result.colour, PercentileColour(levels[i])); // each its own, not the colour button's
        QCPGraph* curve = resultCurve(f, result.id);
        QVERIFY(qAbs(curve->data()->at(20)->value - percentileOfThree(rppOfFirstThree(20), levels[i])) < 1e-12);
    }
    QCOMPARE(f.list()->count(), 6);
    QCOMPARE(QString::fromStdString(f.document().undoLabel()), QStringLiteral("Calculate P10, P50, P90 of 3"));
    f.document().undo(); // one step takes all three back
    QVERIFY(f.workspace().Results.empty());
    QCOMPARE(QString::fromStdString(f.document().undoLabel()), undoBefore);
    QCOMPARE(f.list()->count(), 3);

    // A typed level joins the ticked ones; one it repeats is taken once.
    control<QCheckBox>(f, "CheckBoxP50")->setChecked(false);
    calculate(f, QStringLiteral("10"));
    // With P10 and P90 ticked, a typed 10 repeats P10, so 2 results. A typed 25 then adds 10, 25
    // and 90, giving 5 in all.
    QCOMPARE(f.workspace().Results.all().size(), std::size_t(2));
    calculate(f, QStringLiteral("25"));
    QCOMPARE(f.workspace().Results.all().size(), std::size_t(5));
}

void PercentileDialogTest::selectAllLeavesOutTheRunsSource() {
    InterfaceFixture f;
    prepare(f); // A, B, C
    {
        SimulationInput input;
        // Two realizations are drawn with the prefix "Run_" and committed. The block ends the run
        // object before the window opens again.
        input.upper = {{2700, 1200, 2.35}, {50, 30, 0.02}, 0, 0, 0};
        input.lower = {{3000, 1500, 2.2}, {50, 30, 0.02}, 0, 0, 0};
        input.count = 2;
        input.prefix = "Run_";
        command::RunInProgress run(f.document(), input, 7, 0x808080, 1); // made from B
        run.drawNext(2);
        run.commit();
    }
    f.button("SpeedButton15")->click(); // opened again: the realizations are offered
    QCOMPARE(texts(available(f)), QStringList({"A", "B", "C", "Run_1", "Run_2"}));
    // Button3 selects every offered name except B, the source of the run. A second press finds all
    // of those selected and clears. With B selected by hand, a press selects the other four and
    // lets B go; B is row 1.
    control<QPushButton>(f, "Button3")->click();
    QStringList chosenNames;
    for (const QListWidgetItem* item : available(f)->selectedItems()) chosenNames << item->text();
    chosenNames.sort();
    QCOMPARE(chosenNames, QStringList({"A", "C", "Run_1", "Run_2"}));
    control<QPushButton>(f, "Button3")->click(); // all it takes are taken: it clears
    QVERIFY(available(f)->selectedItems().isEmpty());
    select(available(f), {"B"});
    control<QPushButton>(f, "Button3")->click(); // the source chosen by hand is let go
    QCOMPARE(available(f)->selectedItems().size(), 4);
    QVERIFY(!available(f)->item(1)->isSelected());
}

// A level must be a number strictly between 0 and 100. A non-number or blank field gives a message
// starting "P: ". Fewer than two chosen names are refused.
void PercentileDialogTest::badRequestChangesNothing_data() {
    QTest::addColumn<QString>("level");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("messagePart");
    const QStringList all{"A", "B", "C"};
    QTest::addRow("P 0") << "0" << all << "greater than 0 and less than 100";
    QTest::addRow("P 100") << "100" << all << "greater than 0 and less than 100";
    QTest::addRow("P negative") << "-5" << all << "greater than 0 and less than 100";
    QTest::addRow("P not a number") << "ten" << all << "P: ";
    QTest::addRow("P empty") << "" << all << "P: ";
    QTest::addRow("one interface") << "50" << QStringList{"B"} << "at least 2 interfaces";
    QTest::addRow("no interface") << "50" << QStringList{} << "at least 2 interfaces";
}

void PercentileDialogTest::badRequestChangesNothing() {
    QFETCH(QString, level);
    QFETCH(QStringList, names);
    QFETCH(QString, messagePart);
    InterfaceFixture f;
    prepareModels(f, {"A", "B", "C"});
    // All three go back first, so exactly `names` end up chosen.
    select(chosen(f), QStringList{"A", "B", "C"});
    control<QToolButton>(f, "SpeedButton2")->click(); // everything back to the available list
    select(available(f), names);
    control<QToolButton>(f, "SpeedButton1")->click();
    // The graph count is taken before the refused press, to show that no graph is added.
    const int graphsBefore = f.chart(4)->graphCount();

    calculate(f, level);
    QCOMPARE(f.prompts().warnings().size(), 1); // a refusal of input: a plain warning
    QVERIFY2(f.prompts().warnings().front().contains(messagePart), qPrintable(f.prompts().warnings().front()));
    QVERIFY(f.prompts().errors().isEmpty());
    // A refused request adds no result, no list row and no graph, and the window stays open.
    QVERIFY(f.workspace().Results.empty());
    QCOMPARE(f.list()->count(), 3);
    QCOMPARE(f.chart(4)->graphCount(), graphsBefore);
    QVERIFY(f.percentiles().isVisible());
}

void PercentileDialogTest::deletedNamesAreSkippedInOneMessage() {
    InterfaceFixture f;
    prepareModels(f, {"A", "B", "C", "D"});
    // B and C are deleted while still chosen in the window.
    select(f, {"B", "C"});
    f.button("SpeedButton5")->click();

    calculate(f, "50");
    QVERIFY(f.prompts().errors().isEmpty());
    // Both skipped names come in one message, "B, C". The result is built from the two live
    // interfaces, A and D.
    QCOMPARE(f.prompts().messages().size(), 1);
    QVERIFY2(f.prompts().messages().front().contains("B, C"), qPrintable(f.prompts().messages().front()));
    QCOMPARE(f.workspace().Results.all().size(), std::size_t(1));
    const PercentileResult& result = f.workspace().Results.all().front();
    QCOMPARE(result.name, std::string("P50 of 2"));
    // The mean of the two live interfaces A and D at each angle.
    const double expected = (ZoeppritzRpp(20, kLayers[0]) + ZoeppritzRpp(20, kLayers[3])) / 2;
    QVERIFY(qAbs(*result.curve.rpp[20] - expected) < 1e-12);
}

void PercentileDialogTest::resultIsNoLayerModel() {
    InterfaceFixture f;
    prepareModels(f, {"A", "B", "C"});
    calculate(f, "50");
    const ListRow resultItem = f.item(3);

    // Double-clicking the result row must not open Interface Properties. The result is not counted
    // among interface names or live records either.
    emit f.list()->doubleClicked(resultItem); // Interface Properties
    QVERIFY(!f.properties().isVisible());
    QCOMPARE(f.listedNames(), QStringList({"A", "B", "C"}));
    QCOMPARE(f.workspace().LiveRecords(), std::vector<int>({0, 1, 2})); // the table export
    f.button("SpeedButton14")->click();                                 // the 2D PDF lists
    // The 2D PDF window is found by its object name under the main window, and offers only the
    // three interfaces.
    auto* pdf = f.window().findChild<PdfGenerationDialog*>(QStringLiteral("Form6"));
    QVERIFY(pdf);
    QCOMPARE(texts(pdf->findChild<QListWidget*>(QStringLiteral("ListBox1"))), QStringList({"A", "B", "C"}));
    pdf->hide();
    // The chosen names are moved back before reopening, so the available list shows everything
    // that is offered.
    chosen(f)->selectAll();
    control<QToolButton>(f, "SpeedButton2")->click();
    f.percentiles().close();
    open(f);
    QCOMPARE(texts(available(f)), QStringList({"A", "B", "C"})); // the window does not offer it either
}

void PercentileDialogTest::resultsAreShownHiddenAndDeleted_data() {
    QTest::addColumn<QString>("action");
    QTest::addRow("uncheck") << "uncheck";
    QTest::addRow("delete selected") << "delete selected";
    QTest::addRow("delete all") << "delete all";
}

void PercentileDialogTest::resultsAreShownHiddenAndDeleted() {
    QFETCH(QString, action);
    InterfaceFixture f;
    prepareModels(f, {"A", "B", "C"});
    calculate(f, "10");
    calculate(f, "90");
    // The P10 result is listed first after the three interfaces, at row 3.
    const int first = f.workspace().Results.all()[0].id, second = f.workspace().Results.all()[1].id;
    ListRow firstItem = f.item(3);

    if (action == "uncheck") {
        // Unchecking hides both graphs of that result only and clears its stored shown flag.
        // Checking again restores them.
        firstItem->setCheckState(Qt::Unchecked);
        QVERIFY(!f.workspace().Results.find(first)->shown);
        QVERIFY(!resultCurve(f, first)->visible());
        QVERIFY(!resultPoint(f, first)->visible());
        QVERIFY(resultCurve(f, second)->visible());
        firstItem->setCheckState(Qt::Checked);
        QVERIFY(f.workspace().Results.find(first)->shown);
        QVERIFY(resultCurve(f, first)->visible());
    } else if (action == "delete selected") {
        // Deleting a selection that mixes a result and an interface removes both. This leaves A, C
        // and the P90 row.
        select(f, {"P10 of 3", "B"});
        f.button("SpeedButton5")->click();
        QVERIFY(!f.workspace().Results.contains(first));
        QVERIFY(f.workspace().Results.contains(second));
        QVERIFY(!resultCurve(f, first));
        QVERIFY(!f.chart(4)->findChild<QCPGraph*>(QStringLiteral("P%1").arg(first)));
        QVERIFY(resultCurve(f, second));
        QCOMPARE(f.listedNames(), QStringList({"A", "C"}));
        QCOMPARE(f.list()->count(), 3);
    } else {
        // Deleting everything asks for confirmation first, answered yes here.
        f.prompts().answerConfirm(true);
        f.button("SpeedButton8")->click();
        QVERIFY(f.workspace().Results.empty());
        QVERIFY(!resultCurve(f, first) && !resultCurve(f, second));
        QVERIFY(!resultPoint(f, second));
        QCOMPARE(f.list()->count(), 0);
    }
}

void PercentileDialogTest::cancelCloses() {
    InterfaceFixture f;
    prepare(f);
    control<QPushButton>(f, "Button2")->click();
    QVERIFY(!f.percentiles().isVisible());
    QVERIFY(f.workspace().Results.empty());
}

void PercentileDialogTest::dialogsOpenBesideTheList_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<bool>("fits"); // beside the list on the test's 800-pixel screen
    QTest::newRow("P10P50P90") << QStringLiteral("SpeedButton15") << QStringLiteral("Form9") << true;
    QTest::newRow("2D PDF") << QStringLiteral("SpeedButton14") << QStringLiteral("Form6") << true;
    // Wider than the screen right of the list: at the screen's right edge.
    QTest::newRow("probabilistic model") << QStringLiteral("ProbabilisticButton") << QStringLiteral("Form5") << false;
}

// The windows that work on the interface list open beside it, not over it
// (nor at the screen's corner); the second time, where the user left them.
void PercentileDialogTest::dialogsOpenBesideTheList() {
    QFETCH(QString, button);
    QFETCH(QString, dialog);
    QFETCH(bool, fits);
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    f.list()->setCurrentIndex(f.item(0));
    // A 700 by 560 main window at the screen's origin, so the list's right edge is known. The
    // list's frame is taken in global coordinates.
    f.window().setGeometry(0, 0, 700, 560);
    f.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window()));
    const QWidget* list = f.window().interfaceListPanel();
    const QRect listFrame(list->mapToGlobal(QPoint(0, 0)), list->size());

    f.button(qPrintable(button))->click();
    QWidget* opened = f.window().findChild<QWidget*>(dialog);
    QVERIFY(opened);
    QVERIFY(opened->isVisible());
    const QRect available = f.window().screen()->availableGeometry();
    // Placed before it shows, when its frame is not known yet: by its own size.
    QCOMPARE(opened->pos(), besideWindow(listFrame, opened->size(), available));
    // When the dialog fits, it starts one pixel past the list's right edge and does not overlap
    // it.
    if (fits) {
        QVERIFY(!opened->frameGeometry().intersects(listFrame));
        QCOMPARE(opened->pos().x(), listFrame.right() + 1);
    }

    opened->close();
    // A window the user has moved reopens where it was left, not beside the list again.
    opened->move(500, 20); // moved by the user
    f.button(qPrintable(button))->click();
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->pos(), QPoint(500, 20));
}

QTEST_MAIN(PercentileDialogTest)
#include "test_percentile_dialog.moc"
