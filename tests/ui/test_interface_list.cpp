// The "Interface List" box: adding interface models with their eight series,
// the name loop, deleting, Delete All, and the check boxes.
#include <qcustomplot.h>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include "core/rock/interface_rules.h"
#include "core/workspace/commands/interface_commands.h"
#include "core/workspace/commands/run_commands.h"
#include "core/workspace/workspace.h"
#include "support/harness.h"
#include "support/interface_fixture.h"
#include "support/well_files.h"
#include "ui/common/new_interface_dialog.h"
#include "ui/interfaces/delete_all_question.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/interface_list_view.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"
#include "ui/tracks/depth_track.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// The eight name prefixes under which one interface's series are registered; the record index is
// appended to each, so record 1 gives "RPP1", "PG1", "C1_1" up to "A3_1". The C and A tags end in
// an underscore so the track digit and the record index stay apart.
const QStringList kComponentTags = {"RPP", "PG", "C1_", "A1_", "C2_", "A2_", "C3_", "A3_"};

// Looks up one series by prefix plus record index through the controller's chart registry. It
// returns null when nothing is registered under that name, which is how these tests see that a
// series was removed.
QObject* series(InterfaceFixture& f, const QString& tag, int k) {
    return f.controller().charts().find(tag + QString::number(k));
}

// Counts how many of the eight series exist for record k by adding each lookup's non-null result
// as 0 or 1. A count of 8 means the interface is fully drawn, and 0 means every series went with
// it.
int seriesCount(InterfaceFixture& f, int k) {
    int found = 0;
    for (const QString& tag : kComponentTags) found += series(f, tag, k) != nullptr;
    return found;
}

// The selection is cleared first so rows left selected by earlier steps do not join the delete.
// Every row whose text is in names is then selected, so repeated names are all taken.
void selectOnly(InterfaceFixture& f, const QStringList& names) {
    f.list()->clearSelection();
    for (int row = 0; row < f.list()->count(); ++row)
        if (names.contains(f.item(row).text())) f.item(row).setSelected(true);
}

// A run of `count` realizations made from record `source`, as the dialog's Start does.
void addRun(InterfaceFixture& f, int count, int source) {
    // Upper and lower layer inputs for the run. The marker, top and base below match the 1040,
    // 1050 and 1060 picks that loadAndPick leaves, so the run sits on the same interval as the
    // source interface.
    SimulationInput input;
    input.upper = {{2700, 1200, 2.35}, {50, 30, 0.02}, 0, 0, 0};
    input.lower = {{3000, 1500, 2.2}, {50, 30, 0.02}, 0, 0, 0};
    input.count = count;
    input.marker = 1050, input.upperTop = 1040, input.lowerBase = 1060;
    // Every realization is drawn before commit. The run only reaches the list once commit runs,
    // and it then shows as one folded run row.
    command::RunInProgress run(f.document(), input, 5489, 0x808080, source);
    run.drawNext(count);
    run.commit();
}

// Opens the context menu for a row and finds an action by object name. The test fails if the
// action is missing or disabled, and the action is then triggered.
void trigger(InterfaceFixture& f, const QModelIndex& row, const char* action) {
    QMenu* menu = f.controller().contextMenuFor(row);
    QVERIFY(menu);
    QAction* found = menu->findChild<QAction*>(QLatin1String(action));
    QVERIFY2(found && found->isEnabled(), action);
    found->trigger();
    // The test frees each menu that contextMenuFor hands back, here and wherever a menu is opened
    // below.
    delete menu;
}

// Copies a graph's values in key order into a vector. A drawn curve can then be compared with
// QCOMPARE against another curve or against a model's std::vector.
QVector<double> values(const QCPGraph* graph) {
    QVector<double> result;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) result.append(it->value);
    return result;
}

} // namespace

// Each slot builds its own InterfaceFixture, so no interface, record or prompt answer carries from
// one test to the next. Each _data slot supplies the rows for the slot of the same name.
class InterfaceListTest : public QObject {
    Q_OBJECT
private slots:
    void addedInterfacesOwnEightNamedSeries();
    void deletingKeepsRecordsAndIndices();
    void nameLoop_data();
    void nameLoop();
    void cancellingTheNameAddsNothing_data();
    void cancellingTheNameAddsNothing();
    void colourAndWidthAnswers_data();
    void colourAndWidthAnswers();
    void offeredColoursFollowThePaletteNotBlack();
    void widthFieldHoldsTheBounds_data();
    void widthFieldHoldsTheBounds();
    void refusedNameIsSaidAsTyped_data();
    void refusedNameIsSaidAsTyped();
    void emptyDialogWaitsForAName();
    void interfaceBeforeAnyPick();
    void addAfterAFailedUpdateIsRefused();
    void deleteKeyDeletesTheSelection();
    void interfaceLinesStandAbovePickLines();
    void copiedCurveStaysWhenThePickMoves();
    void checkBoxHidesCurveAndPointTogether();
    void checkBoxActsOnItsOwnRecordWhenNamesRepeat();
    void deleteSelectedTakesEveryChosenItem();
    void deleteAllFreesNamesAndIndices();
    void declinedDeleteAllKeepsEverything();
    void deleteAllSaysWhatItCounts_data();
    void deleteAllSaysWhatItCounts();
    void pickedInterfacesAreDrawnInTheWellsDepthUnit();
    void aRunIsHiddenAndShownFromItsMenu();
    void aRunsRowFoldsItsRealizations();
};

// Three adds in a fresh fixture give records 0, 1 and 2 in row order, each checked. Each record
// owns RPP on chart 4, PG on chart 5, and a C line and an A band on each of charts 1 to 3: eight
// series in all.
void InterfaceListTest::addedInterfacesOwnEightNamedSeries() {
    InterfaceFixture f;
    f.loadAndPick();
    // Before any interface exists this button is disabled; it is enabled once interfaces have been
    // added.
    QVERIFY(!f.button("SpeedButton14")->isEnabled());
    for (const char* name : {"A", "B", "C"}) f.addInterface(name);

    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 3);
    QCOMPARE(f.listedNames(), QStringList({"A", "B", "C"}));
    for (int k = 0; k < 3; ++k) {
        QCOMPARE(InterfaceController::recordOf(f.item(k)), k);
        QCOMPARE(f.item(k)->checkState(), Qt::Checked);
        // Found the way the rest of the program finds them: by object name on the chart.
        auto* rpp = f.chart(4)->findChild<QCPGraph*>(QStringLiteral("RPP%1").arg(k));
        auto* pg = f.chart(5)->findChild<QCPGraph*>(QStringLiteral("PG%1").arg(k));
        QVERIFY(rpp && pg);
        QCOMPARE(rpp->name(), f.item(k)->text());
        QCOMPARE(pg->name(), f.item(k)->text());
        for (int d = 1; d <= 3; ++d) {
            QVERIFY(f.chart(d)->findChild<QCPItemStraightLine*>(QStringLiteral("C%1_%2").arg(d).arg(k)));
            QVERIFY(f.chart(d)->findChild<QCPItemRect*>(QStringLiteral("A%1_%2").arg(d).arg(k)));
        }
        QCOMPARE(seriesCount(f, k), 8);
    }
    const PickModel& model = *f.workspace().CurrentModel;
    // The RPP graph holds the current model's rpp vector point for point. The PG graph's first
    // point is the model's intercept-gradient pair.
    QCOMPARE(values(f.graph("RPP1")), QVector<double>(model.rpp.begin(), model.rpp.end()));
    QCOMPARE(f.graph("PG1")->data()->at(0)->key, model.interceptGradient->first);
    QCOMPARE(f.graph("PG1")->data()->at(0)->value, model.interceptGradient->second);
    auto* line = qobject_cast<QCPItemStraightLine*>(f.controller().charts().find("C2_1"));
    QVERIFY(line);
    // The marker line sits at the 1050 pick, and the band spans from 1040 to 1060.
    QCOMPARE(line->point1->coords().y(), 1050.0);
    auto* band = qobject_cast<QCPItemRect*>(f.controller().charts().find("A3_1"));
    QCOMPARE(band->topLeft->coords().y(), 1040.0);
    QCOMPARE(band->bottomRight->coords().y(), 1060.0);
    QVERIFY(f.button("SpeedButton14")->isEnabled());
    QVERIFY(f.button("SpeedButton15")->isEnabled());
    QVERIFY(f.button("SpeedButton15")->isVisibleTo(&f.window()));
}

// Deleting B removes its eight series but keeps its record, so InterfaceCount stays 3 and indices
// are never reused. The next add, D, therefore gets record 3 and series suffix 3, while sitting in
// row 2.
void InterfaceListTest::deletingKeepsRecordsAndIndices() {
    InterfaceFixture f;
    f.loadAndPick();
    for (const char* name : {"A", "B", "C"}) f.addInterface(name);
    const int graphsBefore = f.chart(4)->graphCount();

    selectOnly(f, {"B"});
    f.button("SpeedButton5")->click();
    QCOMPARE(f.listedNames(), QStringList({"A", "C"}));
    QCOMPARE(seriesCount(f, 1), 0);
    QVERIFY(!f.chart(4)->findChild<QCPGraph*>(QStringLiteral("RPP1")));
    // Exactly one graph leaves chart 4: only B's RPP curve lives there.
    QCOMPARE(f.chart(4)->graphCount(), graphsBefore - 1);
    QCOMPARE(seriesCount(f, 0), 8);
    QCOMPARE(seriesCount(f, 2), 8);
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 3);

    f.addInterface("D");
    QCOMPARE(f.workspace().Interfaces.record(3).Name, std::string("D"));
    QCOMPARE(InterfaceController::recordOf(f.item(2)), 3);
    QCOMPARE(f.graph("RPP3")->name(), QStringLiteral("D"));
    QCOMPARE(seriesCount(f, 3), 8);
}

// Each row adds `existing`, optionally deletes them, then types `typed` in
// turn into the new-interface dialog; `stored` is the name the record gets.
// A taken name is said under the field as it is typed, and OK waits.
void InterfaceListTest::nameLoop_data() {
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addRow("free name") << QStringList{"A"} << "" << QStringList{"B"} << "B";
    QTest::addRow("taken name") << QStringList{"A"} << "" << QStringList{"A", "B"} << "B";
    QTest::addRow("two taken names") << QStringList{"A", "C"} << "" << QStringList{"A", "C", "D"} << "D";
    // Deleting by selection keeps the record, so "B" is still taken and the second typed name,
    // "E", is stored.
    QTest::addRow("deleted name stays taken") << QStringList{"B"} << "delete" << QStringList{"B", "E"} << "E";
    // Delete All is confirmed here. It drops the records themselves, so "B" is free again on the
    // first try.
    QTest::addRow("Delete All frees it") << QStringList{"B"} << "delete all" << QStringList{"B"} << "B";
    // Names compare case-sensitively, so "A" is not taken by "a".
    QTest::addRow("case matters") << QStringList{"a"} << "" << QStringList{"A"} << "A";
}

void InterfaceListTest::nameLoop() {
    QFETCH(QStringList, existing);
    QFETCH(QString, before);
    QFETCH(QStringList, typed);
    QFETCH(QString, stored);
    InterfaceFixture f;
    f.loadAndPick();
    for (const QString& name : existing) f.addInterface(name);
    if (before == "delete") {
        f.list()->selectAll();
        f.button("SpeedButton5")->click();
    } else if (before == "delete all") {
        f.prompts().answerConfirm(true);
        f.button("SpeedButton8")->click();
    }
    // Counted after the before step. After "delete" the records remain and the new record follows
    // them. After "delete all" the count is 0 and the new record is index 0.
    const int count = f.workspace().Interfaces.InterfaceCount();
    // Only the checks made while the dialog below is open are counted, not those from the setup
    // adds.
    f.prompts().nameChecks.clear();

    // Every name in typed is entered in turn into one dialog, and the dialog takes the first one
    // that passes.
    f.prompts().answerNewInterface({typed, QColor(Qt::blue), 1, false});
    f.button("SpeedButton4")->click();

    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), count + 1);
    QCOMPARE(QString::fromStdString(f.workspace().Interfaces.record(count).Name), stored);
    QCOMPARE(f.listedNames().last(), stored);
    const auto& checks = f.prompts().nameChecks;
    // One check is made per typed name: each name but the last is refused with OK disabled, and
    // the last passes. For "two taken names", A, C and D are typed: checks 0 and 1 refuse, check 2
    // passes, and record 1+1 gets "D".
    QCOMPARE(static_cast<int>(checks.size()), typed.size());
    for (int i = 0; i + 1 < typed.size(); ++i) {
        QCOMPARE(checks[i].problem, QStringLiteral("Reflector name is already exist, please add a new one!"));
        QVERIFY(!checks[i].okEnabled);
    }
    QCOMPARE(checks.back().problem, QString());
    QVERIFY(checks.back().okEnabled);
    QCOMPARE(f.prompts().warnings(), QStringList()); // said in the dialog, not in a box
}

void InterfaceListTest::cancellingTheNameAddsNothing_data() {
    QTest::addColumn<QStringList>("typed"); // then Cancel
    QTest::addRow("nothing typed") << QStringList{};
    QTest::addRow("a free name") << QStringList{"B"};
    QTest::addRow("a taken name") << QStringList{"A"};
    QTest::addRow("an empty name") << QStringList{""};
}

void InterfaceListTest::cancellingTheNameAddsNothing() {
    QFETCH(QStringList, typed);
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    // The undo label is captured so the test can show that a cancelled dialog records no undo
    // step.
    const std::string undoBefore = f.window().document().undoLabel();
    f.prompts().answerNewInterface({typed, QColor(Qt::blue), 3, true});
    f.button("SpeedButton4")->click();
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 1);
    QCOMPARE(f.list()->count(), 1);
    QCOMPARE(f.window().document().undoLabel(), undoBefore);
    // No queued answer is left over, so the dialog opened and took this one even when nothing was
    // typed.
    QCOMPARE(f.prompts().queuedAnswers(), 0);
}

void InterfaceListTest::colourAndWidthAnswers_data() {
    QTest::addColumn<std::optional<QColor>>("colour");
    QTest::addColumn<std::optional<QString>>("width");
    QTest::addColumn<QColor>("expectedColour");
    QTest::addColumn<int>("expectedWidth");
    QTest::addRow("chosen") << std::optional<QColor>(QColor(Qt::magenta)) << std::optional<QString>("3")
                            << QColor(Qt::magenta) << 3;
    // An empty optional leaves the offered colour. In a fresh fixture that is the palette's first
    // entry.
    QTest::addRow("offered colour left") << std::optional<QColor>() << std::optional<QString>("2")
                                         << interfacePalette()[0] << 2;
    // Width left untouched comes out as 1.
    QTest::addRow("width left") << std::optional<QColor>(QColor(Qt::darkGreen)) << std::optional<QString>()
                                << QColor(Qt::darkGreen) << 1;
    QTest::addRow("widest") << std::optional<QColor>(QColor(Qt::darkGreen)) << std::optional<QString>("50")
                            << QColor(Qt::darkGreen) << 50;
}

// The logs are black: the dialog offers the palette's next colour, and OK on
// it moves the offer on.
void InterfaceListTest::offeredColoursFollowThePaletteNotBlack() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A", QColor(), QStringLiteral("1"));
    f.addInterface("B", QColor(), QStringLiteral("1"));
    // Each add records the colour the dialog offered. Two adds with the colour left give the
    // palette's first two entries in order, and each curve is drawn in the colour it was offered.
    QCOMPARE(f.prompts().offeredInterfaceColours, std::vector<QColor>({interfacePalette()[0], interfacePalette()[1]}));
    QCOMPARE(f.graph("RPP0")->pen().color(), interfacePalette()[0]);
    QCOMPARE(f.graph("RPP1")->pen().color(), interfacePalette()[1]);
    QVERIFY(interfacePalette()[0] != QColor(Qt::black));
}

void InterfaceListTest::colourAndWidthAnswers() {
    QFETCH(std::optional<QColor>, colour);
    QFETCH(std::optional<QString>, width);
    QFETCH(QColor, expectedColour);
    QFETCH(int, expectedWidth);
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A", colour, width);

    // The chosen colour and width reach the RPP pen. PG is a size-4 square filled with the same
    // colour, and all three marker lines share the pen colour and width.
    const QPen pen = f.graph("RPP0")->pen();
    QCOMPARE(pen.color(), expectedColour);
    QCOMPARE(pen.width(), expectedWidth);
    const QCPScatterStyle point = f.graph("PG0")->scatterStyle();
    QCOMPARE(point.shape(), QCPScatterStyle::ssSquare);
    QCOMPARE(point.size(), 4.0);
    QCOMPARE(point.brush().color(), expectedColour);
    for (const char* name : {"C1_0", "C2_0", "C3_0"}) {
        auto* line = qobject_cast<QCPItemStraightLine*>(f.controller().charts().find(name));
        QCOMPARE(line->pen().color(), expectedColour);
        QCOMPARE(line->pen().width(), expectedWidth);
    }
    auto* band = qobject_cast<QCPItemRect*>(f.controller().charts().find("A1_0"));
    // The band brush is the same grey whatever colour was chosen. QColor::rgb() sets alpha to 255,
    // so a translucent brush still matches.
    QCOMPARE(band->brush().color().rgb(), QColor(0xC0, 0xC0, 0xC0).rgb());
}

void InterfaceListTest::widthFieldHoldsTheBounds_data() {
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("held");
    QTest::addRow("below the thinnest") << 0 << 1;
    QTest::addRow("thinnest") << 1 << 1;
    QTest::addRow("widest") << 50 << 50;
    QTest::addRow("past the widest") << 51 << 50;
}

// The width field takes only the widths a line may have, so no width is
// refused after the name was typed.
void InterfaceListTest::widthFieldHoldsTheBounds() {
    QFETCH(int, typed);
    QFETCH(int, held);
    NewInterfaceQuestion question;
    // The spin box range is set to the line-width bounds, and QSpinBox::setValue clamps into it.
    // Typing 0 holds 1, and typing 51 holds 50.
    question.minWidth = kMinLineWidth;
    question.maxWidth = kMaxLineWidth;
    NewInterfaceDialog dialog(question);
    dialog.widthSpin()->setValue(typed);
    QCOMPARE(dialog.answer().width, held);
    // With BRIMEL_SHOTS set to a folder, the dialog is saved there to look at.
    const QString folder = qEnvironmentVariable("BRIMEL_SHOTS");
    // Screenshots are saved only for rows whose typed width was kept, giving new-interface-1.png
    // and new-interface-50.png.
    if (!folder.isEmpty() && typed == held) {
        // A name rule that always refuses, so the saved dialog shows the refusal text under the
        // name.
        question.nameProblem = [](const QString&) {
            return QStringLiteral("Reflector name is already exist, please add a new one!");
        };
        NewInterfaceDialog shown(question);
        shown.nameEdit()->setText(QStringLiteral("Gas sand"));
        shown.widthSpin()->setValue(typed);
        shown.show();
        shown.grab().save(folder + QStringLiteral("/new-interface-%1.png").arg(typed));
    }
}

void InterfaceListTest::refusedNameIsSaidAsTyped_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::addRow("empty") << QString() << QStringLiteral("Name: an interface needs a name; this one is empty");
    QTest::addRow("blank") << QStringLiteral("  ")
                           << QStringLiteral("Name: an interface needs a name; this one is empty");
    QTest::addRow("outside the export code page")
        << QStringLiteral("Sand \u2192 shale")
        << QStringLiteral("The name \"Sand \u2192 shale\" holds the character \"\u2192\" (U+2192), which the exported "
                          "files cannot hold (they are written in Windows-1252). Choose another name.");
}

// Nothing is added under a name the list cannot show or the exports cannot
// hold: the rule is said under the name as it is typed, OK waits, and what
// was typed next is taken.
void InterfaceListTest::refusedNameIsSaidAsTyped() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    InterfaceFixture f;
    f.loadAndPick();
    // Two names are typed: the refused one, then "Sand". This gives exactly two checks, the first
    // refused with the row's message and the second accepted, with no message or error box raised.
    f.prompts().answerNewInterface({{name, QStringLiteral("Sand")}, QColor(Qt::red), 1, false});
    f.button("SpeedButton4")->click();
    const auto& checks = f.prompts().nameChecks;
    QCOMPARE(static_cast<int>(checks.size()), 2);
    QCOMPARE(checks[0].problem, message);
    QVERIFY(!checks[0].okEnabled);
    QVERIFY(checks[1].okEnabled);
    QCOMPARE(f.prompts().messages(), QStringList());
    QCOMPARE(f.prompts().errors(), QStringList());
    QCOMPARE(f.listedNames(), QStringList{QStringLiteral("Sand")});
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 1);
}

// A dialog opened with nothing typed already says why OK waits.
void InterfaceListTest::emptyDialogWaitsForAName() {
    InterfaceFixture f;
    f.loadAndPick();
    // With no names queued, the dialog takes its answer, adds nothing and leaves no list row.
    f.prompts().answerNewInterface({{}, QColor(Qt::red), 1, false});
    f.button("SpeedButton4")->click();
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 0);
    QCOMPARE(f.list()->count(), 0);
    QCOMPARE(f.prompts().queuedAnswers(), 0);
}

void InterfaceListTest::interfaceBeforeAnyPick() {
    // No update has computed a model yet: Add refuses before asking anything.
    InterfaceFixture f;
    // The error answer is queued ahead because Add raises an error box before any dialog.
    f.prompts().answerError(true);
    f.addInterface("Early");
    QCOMPARE(f.prompts().errors().size(), 1);
    QVERIFY2(f.prompts().errors()[0].startsWith("There is no layer model to add yet"),
             qPrintable(f.prompts().errors()[0]));
    // No colour was ever offered, which shows the new-interface dialog was not opened.
    QVERIFY(f.prompts().offeredInterfaceColours.empty()); // the dialog never opened
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 0);
    QCOMPARE(f.list()->count(), 0);
    QVERIFY(!f.graph("RPP0"));
    QVERIFY(!f.button("SpeedButton14")->isEnabled());
}

void InterfaceListTest::addAfterAFailedUpdateIsRefused() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("Good");
    // Top and marker on one sample: the standard deviation fails, half the
    // statistics are new and the chart still shows the previous curve.
    f.prompts().answerError(true);
    // Picks of 1050.2, 1050.4 and 1060 leave the workspace without a complete model, and the
    // update raises its own error.
    f.window().updatePicks(Picks{1050.2, 1050.4, 1060});
    QVERIFY(!f.workspace().HasCompleteModel());
    // A second error answer is queued for Add's refusal, so two errors are recorded: the update's
    // first, then Add's.
    f.prompts().answerError(true);
    f.addInterface("Mixed");
    QCOMPARE(f.prompts().errors().size(), 2);
    QVERIFY2(f.prompts().errors()[1].startsWith("The last pick update failed"), qPrintable(f.prompts().errors()[1]));
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 1);
    QCOMPARE(f.listedNames(), QStringList({"Good"}));

    // A complete update makes Add store that model, curve and means together.
    f.window().updatePicks(Picks{1030, 1050, 1070});
    f.addInterface("Complete");
    // "Complete" lands in record 1 because "Mixed" was refused and never stored.
    const ReflAttr& record = f.workspace().Interfaces.record(1);
    const PickModel& model = *f.workspace().CurrentModel;
    QCOMPARE(record.Marker, 1050.0);
    // The stored marker, the layer means and the drawn curve all come from the same, last complete
    // model.
    QCOMPARE(record.VpUpper, model.stats.VpUpper);
    QCOMPARE(values(f.graph("RPP1")), QVector<double>(model.rpp.begin(), model.rpp.end()));
}

void InterfaceListTest::deleteKeyDeletesTheSelection() {
    InterfaceFixture f;
    f.loadAndPick();
    for (const char* name : {"A", "B", "C"}) f.addInterface(name);
    selectOnly(f, {"A", "C"});
    f.list()->setFocus();
    // The Delete key on the focused list acts like the delete button on the current selection, A
    // and C.
    QTest::keyClick(f.list(), Qt::Key_Delete);
    QCOMPARE(f.listedNames(), QStringList({"B"}));
    QVERIFY(!series(f, "RPP", 0) && !series(f, "RPP", 2));
    QVERIFY(series(f, "RPP", 1));
}

void InterfaceListTest::interfaceLinesStandAbovePickLines() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    for (int number = 1; number <= 3; ++number) {
        QCustomPlot* chart = f.chart(number);
        auto* line = qobject_cast<QCPAbstractItem*>(series(f, QStringLiteral("C%1_").arg(number), 0));
        auto* band = qobject_cast<QCPAbstractItem*>(series(f, QStringLiteral("A%1_").arg(number), 0));
        QVERIFY(line && band);
        QCPLayer* picks = chart->layer(QStringLiteral("picks"));
        QVERIFY(picks);
        // Each marker line's layer lies above the chart's "picks" layer.
        QVERIFY(line->layer()->index() > picks->index());
        // The band lies behind the logs, so that overlapping bands wash out no curve.
        auto* track = qobject_cast<DepthTrack*>(chart);
        QVERIFY(track && track->curve());
        QVERIFY(band->layer()->index() < track->curve()->layer()->index());
        // Each band lies above the grid layer and below the log curve's layer.
        QVERIFY(band->layer()->index() > chart->layer(QStringLiteral("grid"))->index());
    }
}

void InterfaceListTest::copiedCurveStaysWhenThePickMoves() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    // The interface holds its own copy of the curve and intercept taken at add time.
    const QVector<double> copied = values(f.graph("RPP0"));
    const double intercept = f.graph("PG0")->data()->at(0)->key;
    f.window().updatePicks(Picks{1010, 1030, 1080});
    const std::vector<double>& now = f.workspace().CurrentModel->rpp;
    // New picks change the current model's rpp, so an equal drawn curve afterwards can only be the
    // stored copy.
    QVERIFY(QVector<double>(now.begin(), now.end()) != copied);
    QCOMPARE(values(f.graph("RPP0")), copied);
    QCOMPARE(f.graph("PG0")->data()->at(0)->key, intercept);
}

void InterfaceListTest::checkBoxHidesCurveAndPointTogether() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    f.addInterface("B");
    // Unchecking record 0 hides its RPP curve, its PG point and its three bands. Record 1 is
    // untouched.
    f.item(0)->setCheckState(Qt::Unchecked);
    QVERIFY(!f.graph("RPP0")->visible());
    QVERIFY(!f.graph("PG0")->visible());
    // Its marker lines stay, to say where it was picked; its bands go, not to wash out the logs.
    for (const char* name : {"C1_0", "C2_0", "C3_0", "A1_1", "A2_1", "A3_1"})
        QVERIFY2(qobject_cast<QCPAbstractItem*>(f.controller().charts().find(name))->visible(), name);
    for (const char* name : {"A1_0", "A2_0", "A3_0"})
        QVERIFY2(!qobject_cast<QCPAbstractItem*>(f.controller().charts().find(name))->visible(), name);
    QVERIFY(f.graph("RPP1")->visible());
    QVERIFY(f.graph("PG1")->visible());

    // Checking it again brings back the curve, the point and the bands.
    f.item(0)->setCheckState(Qt::Checked);
    QVERIFY(f.graph("RPP0")->visible());
    QVERIFY(f.graph("PG0")->visible());
    for (const char* name : {"A1_0", "A2_0", "A3_0"})
        QVERIFY2(qobject_cast<QCPAbstractItem*>(f.controller().charts().find(name))->visible(), name);
}

void InterfaceListTest::checkBoxActsOnItsOwnRecordWhenNamesRepeat() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    f.addInterface("B");
    // B renamed A, as Interface Properties may leave it.
    const ReflAttr& b = f.workspace().Interfaces.record(1);
    // Record 1 is renamed "A", so two rows now share a name. The check box must act by record
    // index: unchecking row 1 hides only series suffix 1.
    command::EditInterface(f.window().document(), 1, {"A", 0xff0000, 1, b.means()});
    f.item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(f.graph("RPP0")->visible());
    QVERIFY(f.graph("PG0")->visible());
    QVERIFY(!f.graph("RPP1")->visible());
    QVERIFY(!f.graph("PG1")->visible());
}

void InterfaceListTest::deleteSelectedTakesEveryChosenItem() {
    InterfaceFixture f;
    f.loadAndPick();
    for (const char* name : {"A", "B", "C", "D", "E"}) f.addInterface(name);
    // Choosing A, C and D of five leaves B and E, records 1 and 4. The second row maps to record
    // 4, not to a renumbered index.
    selectOnly(f, {"A", "C", "D"});
    f.button("SpeedButton5")->click();
    QCOMPARE(f.listedNames(), QStringList({"B", "E"}));
    for (int k : {0, 2, 3}) QCOMPARE(seriesCount(f, k), 0);
    for (int k : {1, 4}) QCOMPARE(seriesCount(f, k), 8);
    QCOMPARE(InterfaceController::recordOf(f.item(1)), 4);

    // With an empty selection the delete button changes nothing.
    f.list()->clearSelection(); // nothing selected: nothing happens
    f.button("SpeedButton5")->click();
    QCOMPARE(f.list()->count(), 2);
}

void InterfaceListTest::deleteAllFreesNamesAndIndices() {
    InterfaceFixture f;
    f.loadAndPick();
    // Baselines are taken before any add. Afterwards the chart 4 graph count and the chart 1 item
    // count return to these values, which shows every interface series was removed.
    const int designGraphs = f.chart(4)->graphCount();
    const int depthItems = f.chart(1)->itemCount();
    for (const char* name : {"A", "B"}) f.addInterface(name);
    f.prompts().answerConfirm(true);
    f.button("SpeedButton8")->click();
    QCOMPARE(f.workspace().Interfaces.InterfaceCount(), 0);
    QCOMPARE(f.list()->count(), 0);
    QCOMPARE(f.chart(4)->graphCount(), designGraphs);
    QCOMPARE(f.chart(1)->itemCount(), depthItems);
    QVERIFY(f.button("SpeedButton14")->isEnabled()); // nothing disables it again

    // Delete All drops the records as well, so the next add reuses record 0 and suffix 0.
    f.addInterface("B");
    QCOMPARE(f.workspace().Interfaces.record(0).Name, std::string("B"));
    QCOMPARE(f.graph("RPP0")->name(), QStringLiteral("B"));
    QCOMPARE(seriesCount(f, 0), 8);
}

// Delete All asks first; declined, it changes nothing and makes no step.
void InterfaceListTest::declinedDeleteAllKeepsEverything() {
    InterfaceFixture f;
    f.loadAndPick();
    for (const char* name : {"A", "B"}) f.addInterface(name);
    const std::string undoLabel = f.window().document().undoLabel();
    // The confirm is declined. The question names the count, "Delete all 2 interfaces", and the
    // undo label is unchanged, so no undo step was recorded.
    f.prompts().answerConfirm(false);
    f.button("SpeedButton8")->click();
    QVERIFY2(f.prompts().questions().last().startsWith(QStringLiteral("Delete all 2 interfaces")),
             qPrintable(f.prompts().questions().last()));
    QCOMPARE(f.listedNames(), QStringList({"A", "B"}));
    QCOMPARE(f.window().document().undoLabel(), undoLabel);
}

void InterfaceListTest::deleteAllSaysWhatItCounts_data() {
    QTest::addColumn<int>("interfaces");
    QTest::addColumn<int>("realizations");
    QTest::addColumn<int>("runs");
    QTest::addColumn<int>("results");
    QTest::addColumn<QString>("question");
    // A single item drops "all" and uses "it". Counts above 999 are grouped with commas.
    // Realizations are counted together with the runs that hold them, and three parts are joined
    // with commas and a final "and".
    QTest::newRow("one") << 1 << 0 << 0 << 0 << QStringLiteral("Delete 1 interface? Undo brings it back.");
    QTest::newRow("two") << 2 << 0 << 0 << 0 << QStringLiteral("Delete all 2 interfaces? Undo brings them back.");
    QTest::newRow("thousands") << 1004 << 0 << 0 << 0
                               << QStringLiteral("Delete all 1,004 interfaces? Undo brings them back.");
    QTest::newRow("a run apart") << 4 << 1000 << 1 << 0
                                 << QStringLiteral("Delete all 4 interfaces and 1,000 realizations of 1 run? "
                                                   "Undo brings them back.");
    QTest::newRow("everything") << 3 << 2000 << 2 << 1
                                << QStringLiteral("Delete all 3 interfaces, 2,000 realizations of 2 runs and "
                                                  "1 P10P50P90 result? Undo brings them back.");
    QTest::newRow("a result alone") << 0 << 0 << 0 << 1
                                    << QStringLiteral("Delete 1 P10P50P90 result? Undo brings it back.");
}

// The count is of what the list shows, grouped by thousands as the user reads it.
void InterfaceListTest::deleteAllSaysWhatItCounts() {
    QFETCH(int, interfaces);
    QFETCH(int, realizations);
    QFETCH(int, runs);
    QFETCH(int, results);
    QFETCH(QString, question);
    // deleteAllQuestion is called directly with counts, so the wording is checked without opening
    // a window.
    QCOMPARE(deleteAllQuestion(DeleteAllCounts{interfaces, realizations, runs, results}), question);
}

// An interface picked on the fixture well (metres) lands where it belongs on
// a well in feet, and back at its depths on a well in metres again.
void InterfaceListTest::pickedInterfacesAreDrawnInTheWellsDepthUnit() {
    InterfaceFixture f;
    f.loadAndPick(); // 1040, 1050, 1060 m
    f.addInterface("A");
    // Reads the marker line's depth on depth track 1, 2 or 3 for record 0.
    const auto marker = [&f](int track) {
        return qobject_cast<QCPItemStraightLine*>(f.controller().charts().find(QStringLiteral("C%1_0").arg(track)))
            ->point1->coords()
            .y();
    };
    const auto band = [&f] { return qobject_cast<QCPItemRect*>(f.controller().charts().find("A2_0")); };

    WellFiles files;
    QString text = QStringLiteral("~Version\n VERS. 2.0 :\n~Curve\n DEPT.FT : Depth\n VP.M/S : P\n VS.M/S : S\n"
                                  " RHOB.G/C3 : Density\n~A\n");
    // 41 samples from 3200 to 3600 ft in 10 ft steps, with constant VP 3000, VS 1500 and RHOB 2.3.
    for (int d = 3200; d <= 3600; d += 10) text += QStringLiteral("%1 3000 1500 2.3\n").arg(d);
    f.prompts().answerSaveChanges(SaveChoice::Discard); // the interface stays: only the well is replaced
    f.prompts().answerOpenFile(files.file(QStringLiteral("feet.las"), text), 0);
    f.window().logPanel()->loadButton()->click();
    QCOMPARE(f.workspace().DepthUnit, std::string("FT"));
    // The marker is drawn at 1050 / 0.3048, about 3444.9 ft, and the band at 1040 and 1060 divided
    // the same way. qFuzzyCompare allows for the division's rounding.
    for (int track = 1; track <= 3; ++track) QVERIFY(qFuzzyCompare(marker(track), 1050 / 0.3048));
    QVERIFY(qFuzzyCompare(band()->topLeft->coords().y(), 1040 / 0.3048));
    QVERIFY(qFuzzyCompare(band()->bottomRight->coords().y(), 1060 / 0.3048));
    QCOMPARE(f.workspace().Interfaces.record(0).Marker, 1050.0); // the record keeps its own depths

    f.prompts().answerSaveChanges(SaveChoice::Discard);
    f.prompts().answerOpenFile(fixtureWell(), 0);
    f.window().logPanel()->loadButton()->click();
    // After reloading the metre well, the depths return exactly to 1050 and 1040, and no error was
    // raised.
    QCOMPARE(marker(1), 1050.0);
    QCOMPARE(band()->topLeft->coords().y(), 1040.0);
    QCOMPARE(f.prompts().errors(), QStringList());
}

void InterfaceListTest::aRunIsHiddenAndShownFromItsMenu() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    // Two runs from record 0: rows 1 to 3 hold run 1, and rows 4 and 5 hold run 2.
    addRun(f, 3, 0);
    addRun(f, 2, 0);
    // A realization drawn as part of a run's block reports its own shown flag. Record 0 has no
    // such entry, so its RPP graph's visibility is read instead.
    const auto rppShown = [&f](int k) { // a realization's in its block; the source's own graph
        if (const InterfaceSeries::Realization* drawn = f.controller().charts().realization(k)) return drawn->shown;
        return qobject_cast<QCPGraph*>(series(f, QStringLiteral("RPP"), k))->visible();
    };

    // The menu of a realization names its run; the source's has no run entries.
    QMenu* sourceMenu = f.controller().contextMenuFor(f.item(0));
    QVERIFY(!sourceMenu->findChild<QAction*>(QStringLiteral("HideRunAction")));
    delete sourceMenu;
    QMenu* menu = f.controller().contextMenuFor(f.item(2));
    // A realization's menu names its run. Show is disabled because nothing in the run is hidden
    // yet.
    QCOMPARE(menu->findChild<QAction*>(QStringLiteral("HideRunAction"))->text(), QStringLiteral("Hide Run 1"));
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("ShowRunAction"))->isEnabled()); // nothing hidden to show
    delete menu;

    // Hiding through one realization hides all three in run 1, unchecks their rows, and records
    // one step labelled "Hide Run 1". The source and run 2 stay shown.
    trigger(f, f.item(2), "HideRunAction");
    QCOMPARE(f.document().undoLabel(), std::string("Hide Run 1"));
    for (int k : {1, 2, 3}) {
        QVERIFY(!rppShown(k));
        QCOMPARE(f.item(k)->checkState(), Qt::Unchecked);
    }
    for (int k : {0, 4, 5}) QVERIFY(rppShown(k)); // the source and the other run stay
    menu = f.controller().contextMenuFor(f.item(1));
    // With the whole run hidden, Hide is disabled.
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("HideRunAction"))->isEnabled()); // all hidden already
    delete menu;

    trigger(f, f.item(5), "HideRunAction");
    trigger(f, f.item(1), "ShowRunAction");
    for (int k : {1, 2, 3}) QVERIFY(rppShown(k));
    QVERIFY(!rppShown(4) && !rppShown(5));
    // Undo reverts only the last action, the show, so run 1 is hidden again and run 2 stays
    // hidden.
    f.document().undo(); // each a single step
    for (int k : {1, 2, 3}) QVERIFY(!rppShown(k));
    QVERIFY(!rppShown(4));
}

void InterfaceListTest::aRunsRowFoldsItsRealizations() {
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    addRun(f, 3, 0);
    f.addInterface("B");
    InterfaceListView* view = f.list();
    // At the top level, the run takes one row between A and B, while listedNames still lists each
    // realization under the run.
    QCOMPARE(view->model()->rowCount(), 3); // A, the run, B
    const QModelIndex runRow = view->model()->index(1, 0);
    QCOMPARE(runRow.data().toString(), QStringLiteral("Run 1: 3 realizations"));
    QVERIFY(!view->isExpanded(runRow)); // folded: thousands of realizations take one row
    QCOMPARE(f.listedNames(), QStringList({"A", "Prob_1", "Prob_2", "Prob_3", "B"}));

    // Its menu and its check box act on the run; selecting it deletes it whole.
    trigger(f, runRow, "HideRunAction");
    // Hiding the run from its menu unchecks the run row.
    QCOMPARE(runRow.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    view->selectionModel()->select(runRow, QItemSelectionModel::Select);
    f.controller().deleteSelected();
    // Deleting the selected run row removes all three realizations, records 1 to 3, leaving A and
    // B as records 0 and 4.
    QCOMPARE(f.workspace().LiveRecords(), std::vector<int>({0, 4}));
    QCOMPARE(view->model()->rowCount(), 2);
    QVERIFY(!f.controller().charts().realization(2));
}

QTEST_MAIN(InterfaceListTest)
#include "test_interface_list.moc"
