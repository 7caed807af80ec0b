// The interface list's model without any widget: its rows follow the core's
// interface and result stores through add, delete, undo and redo, and its
// roles give each row's record, result, name, colour and check mark.
#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "core/workspace/commands/interface_commands.h"
#include "core/workspace/commands/percentile_commands.h"
#include "core/workspace/commands/run_commands.h"
#include "core/workspace/document.h"
#include "support/harness.h"
#include "support/workspace_setup.h"
#include "ui/models/interface_list_model.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

using Action = std::function<void(Document&)>;

// A document with the fixture well picked, as every add needs.
void pick(Document& document) {
    SetUpWorkspace(document, [](Workspace& workspace) {
        workspace.LoadLog(fixtureWell().toStdString(), LogFormat::Las);
        workspace.ChooseCurve(CurveRole::Vp, kVp);
        workspace.ChooseCurve(CurveRole::Vs, kVs);
        workspace.ChooseCurve(CurveRole::Den, kDensity);
        workspace.UpdatePicks(Picks{1040, 1050, 1060});
    });
}

// The colour is packed as 0xRRGGBB: rolesOfAnInterfaceRow passes 0x123456 and reads back
// QColor(0x12, 0x34, 0x56). Pure red is the default.
void add(Document& document, const char* name, std::uint32_t colour = 0xff0000) {
    command::AddInterface(document, name, colour, 1);
}

// Gives the display text of each top-level row in order. Realizations sit under their run's row,
// so only the run's own title appears here.
QStringList names(const InterfaceListModel& model) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) texts << model.index(row).data().toString();
    return texts;
}

// A run of `count` realizations drawn from record `source`, as one step.
void run(Document& document, int count, int source) {
    SimulationInput input;
    input.upper = {{2700, 1200, 2.35}, {50, 30, 0.02}, 0, 0, 0};
    input.lower = {{3000, 1500, 2.2}, {50, 30, 0.02}, 0, 0, 0};
    input.count = count;
    // The seed 5489 and the grey 0x808080 are what aRunIsARowOverItsRealizations reads back from
    // the run row's tooltip and colour role. `source` is the record that tooltip names.
    command::RunInProgress drawing(document, input, 5489, 0x808080, source);
    // Every realization is drawn before commit, and the whole run becomes one undo step: in
    // realizationsComeAndGoUnderTheirRun a single undo takes the run away.
    drawing.drawNext(count);
    drawing.commit();
}

// Gives the display text of the children under top-level row `row`. An interface or result row has
// no children, so the list comes back empty.
QStringList childNames(const InterfaceListModel& model, int row) {
    QStringList texts;
    const QModelIndex parent = model.index(row);
    for (int child = 0; child < model.rowCount(parent); ++child)
        texts << model.index(child, 0, parent).data().toString();
    return texts;
}

// Gives the RecordRole of each top-level row. Result and run rows give -1, so a list such as {0,
// -1, 4, -1} shows where they sit.
QList<int> records(const InterfaceListModel& model) {
    QList<int> ks;
    for (int row = 0; row < model.rowCount(); ++row)
        ks << model.index(row).data(InterfaceListModel::RecordRole).toInt();
    return ks;
}

} // namespace

// Registers the std::function alias with Qt's meta-type system so that QTest::addColumn<Action>
// can carry it in the data table.
Q_DECLARE_METATYPE(Action)

class InterfaceListModelTest : public QObject {
    Q_OBJECT
private slots:
    void rowsFollowTheCore_data();
    void rowsFollowTheCore();
    void rolesOfAnInterfaceRow();
    void rolesOfAResultRow();
    void aTickIsAShowCommand();
    void addingKeepsTheRowsBeforeIt();
    void aRunIsARowOverItsRealizations();
    void aRunsTickShowsOrHidesItWhole();
    void realizationsComeAndGoUnderTheirRun();
};

// Each row acts on a document that already holds A, B and C as records 0, 1 and 2. It lists the
// top-level names and records the model must show afterwards.
void InterfaceListModelTest::rowsFollowTheCore_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("expectedRecords"); // -1 on a result row
    QTest::addRow("add") << Action([](Document& d) { add(d, "D"); }) << QStringList{"A", "B", "C", "D"}
                         << QList<int>{0, 1, 2, 3};
    QTest::addRow("delete selected") << Action([](Document& d) {
        // Records 0 and 2 go and B keeps record 1. Record numbers are not closed up after a
        // delete, so a row's position and its record can differ.
        command::DeleteSelectedInterfaces(d, {0, 2}, {});
    }) << QStringList{"B"} << QList<int>{1};
    QTest::addRow("delete all") << Action([](Document& d) { command::DeleteAllInterfaces(d); }) << QStringList{}
                                << QList<int>{};
    // Each add is its own undo step, so one undo removes only C.
    QTest::addRow("undo") << Action([](Document& d) { d.undo(); }) << QStringList{"A", "B"} << QList<int>{0, 1};
    // Redo brings C back as record 2, the same number it had before.
    QTest::addRow("undo, redo") << Action([](Document& d) {
        d.undo();
        d.redo();
    }) << QStringList{"A", "B", "C"}
                                << QList<int>{0, 1, 2};
    QTest::addRow("a result") << Action([](Document& d) {
        // A result row follows the interface rows and has no record of its own, hence -1.
        command::CalculatePercentile(d, {{"A", "B", "C"}, 50, "Mid", 0x00ffff, 1});
    }) << QStringList{"A", "B", "C", "Mid"}
                              << QList<int>{0, 1, 2, -1};
    QTest::addRow("rename") << Action([](Document& d) {
        // Passing the record's current means back changes only its name and look. The row keeps
        // its place and record 1.
        command::EditInterface(d, 1, {"Renamed", 0x00ff00, 2, d.workspace().Interfaces.record(1).means()});
    }) << QStringList{"A", "Renamed", "C"}
                            << QList<int>{0, 1, 2};
    QTest::addRow("an opened project") << Action([](Document& d) {
        // replace swaps in a whole new workspace, and the model must rebuild from it. The
        // surviving records keep their numbers 0 and 2.
        Workspace other = d.workspace();
        other.DeleteInterfaces({1}, {});
        d.replace(std::move(other), "other.brimel", false);
    }) << QStringList{"A", "C"} << QList<int>{0, 2};
}

void InterfaceListModelTest::rowsFollowTheCore() {
    QFETCH(Action, action);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, expectedRecords);
    Document document;
    pick(document);
    // The model is made before any add, so every row below reaches it only through its change
    // signals.
    InterfaceListModel model(document);
    // The tester checks each signal the model emits for consistency and turns any breach into a
    // QtTest failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    for (const char* name : {"A", "B", "C"}) add(document, name);
    QCOMPARE(names(model), QStringList({"A", "B", "C"}));

    action(document);
    QCOMPARE(names(model), expected);
    QCOMPARE(records(model), expectedRecords);
}

void InterfaceListModelTest::rolesOfAnInterfaceRow() {
    Document document;
    pick(document);
    InterfaceListModel model(document);
    add(document, "A", 0x123456);
    const QModelIndex row = model.index(0);
    QCOMPARE(row.data(InterfaceListModel::RecordRole).toInt(), 0);
    // An interface row is not a result, so ResultRole is -1. It also sets no font, whereas result
    // rows are italic.
    QCOMPARE(row.data(InterfaceListModel::ResultRole).toInt(), -1);
    QCOMPARE(row.data(InterfaceListModel::ColourRole).value<QColor>(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(row.data(InterfaceListModel::ShownRole).toBool(), true);
    QCOMPARE(row.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(!row.data(Qt::FontRole).isValid());
    QVERIFY(model.flags(row) & Qt::ItemIsUserCheckable);
    // recordAt and rowOfRecord translate between top-level rows and records. They give -1 where
    // there is none instead of failing.
    QCOMPARE(model.recordAt(0), 0);
    QCOMPARE(model.recordAt(1), -1); // one past the last row
    QCOMPARE(model.rowOfRecord(0), 0);
    QCOMPARE(model.rowOfRecord(1), -1);
}

void InterfaceListModelTest::rolesOfAResultRow() {
    Document document;
    pick(document);
    InterfaceListModel model(document);
    add(document, "A");
    add(document, "B");
    // With an empty name, the display text is built from the percentile and the number of
    // interfaces: P90 over A and B gives "P90 of 2". The returned id is what ResultRole carries.
    const int id = command::CalculatePercentile(document, {{"A", "B"}, 90, "", 0xff00ff, 2});
    const QModelIndex row = model.index(2);
    QCOMPARE(row.data().toString(), QStringLiteral("P90 of 2"));
    QCOMPARE(row.data(InterfaceListModel::RecordRole).toInt(), -1);
    QCOMPARE(row.data(InterfaceListModel::ResultRole).toInt(), id);
    QCOMPARE(row.data(InterfaceListModel::ColourRole).value<QColor>(), QColor(Qt::magenta));
    QVERIFY(row.data(Qt::FontRole).value<QFont>().italic()); // a result, not a layer model
    QCOMPARE(model.resultAt(2), id);
    QCOMPARE(model.resultAt(0), -1);
}

void InterfaceListModelTest::aTickIsAShowCommand() {
    Document document;
    pick(document);
    InterfaceListModel model(document);
    add(document, "A");
    // The spy starts after the add, so only the tick's change is counted.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Unticking goes through the core as a command. It lands on the undo stack as "Hide A", clears
    // the record's shown flag and emits one dataChanged.
    QVERIFY(model.setData(model.index(0), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(document.undoLabel(), std::string("Hide A"));
    QVERIFY(!document.workspace().Interfaces.state(0).shown);
    QCOMPARE(model.index(0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(changed.count(), 1);
    QVERIFY(!model.setData(model.index(0), QStringLiteral("B"), Qt::EditRole)); // names come from the core
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("A"));
}

void InterfaceListModelTest::addingKeepsTheRowsBeforeIt() {
    Document document;
    pick(document);
    InterfaceListModel model(document);
    add(document, "A");
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    add(document, "B");
    // B arrives as one rowsInserted rather than a reset, so A's row is left in place.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.front().at(1).toInt(), 1); // first row inserted
    QCOMPARE(reset.count(), 0);
}

void InterfaceListModelTest::aRunIsARowOverItsRealizations() {
    Document document;
    pick(document);
    InterfaceListModel model(document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    add(document, "A");
    // The run of 3 realizations from record 0 takes records 1 to 3, so B becomes record 4.
    run(document, 3, 0);
    add(document, "B");
    command::CalculatePercentile(document, {{"A", "B"}, 50, "Mid", 0x00ffff, 1});

    // The three realizations show as one top-level row, titled with the run number and its size.
    QCOMPARE(names(model), QStringList({"A", "Run 1: 3 realizations", "B", "Mid"}));
    QCOMPARE(records(model), QList<int>({0, -1, 4, -1}));
    const QModelIndex runRow = model.index(1);
    // RunRole gives the run's id, which is 0 for the first run. The run row has neither a record
    // nor a result.
    QCOMPARE(runRow.data(InterfaceListModel::RunRole).toInt(), 0);
    QCOMPARE(runRow.data(InterfaceListModel::ResultRole).toInt(), -1);
    QCOMPARE(runRow.data(InterfaceListModel::ColourRole).value<QColor>(), QColor(0x80, 0x80, 0x80));
    QCOMPARE(runRow.data(Qt::ToolTipRole).toString(), QStringLiteral("Prob_* from the seed 5489, made from A"));
    // Only run rows may have children. This flag tells views which rows never expand.
    QVERIFY(!(model.flags(runRow) & Qt::ItemNeverHasChildren));
    QCOMPARE(model.index(0).data(InterfaceListModel::RunRole).toInt(), -1); // a single interface stays as it was
    QVERIFY(model.flags(model.index(0)) & Qt::ItemNeverHasChildren);

    QCOMPARE(childNames(model, 1), QStringList({"Prob_1", "Prob_2", "Prob_3"}));
    const QModelIndex second = model.index(1, 0, runRow);
    QCOMPARE(second.data(InterfaceListModel::RecordRole).toInt(), 2);
    QCOMPARE(second.data(InterfaceListModel::RunRole).toInt(), -1);
    QCOMPARE(model.parent(second), runRow);
    // indexOfRecord finds a record at whatever level it sits: under its run for a realization, at
    // top level for B.
    QCOMPARE(model.indexOfRecord(2), second);
    QCOMPARE(model.indexOfRecord(4), model.index(2));
    QCOMPARE(model.rowOfRecord(2), -1); // no top-level row of its own
    QCOMPARE(model.rowCount(second), 0);
}

void InterfaceListModelTest::aRunsTickShowsOrHidesItWhole() {
    Document document;
    pick(document);
    InterfaceListModel model(document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    add(document, "A");
    run(document, 3, 0);
    const QModelIndex runRow = model.index(1);
    // A run's box is checked while all its realizations are shown.
    QCOMPARE(runRow.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));

    QVERIFY(model.setData(model.index(0, 0, runRow), Qt::Unchecked, Qt::CheckStateRole)); // one realization
    QCOMPARE(document.undoLabel(), std::string("Hide Prob_1"));
    // With one of three hidden, the run shows as partly checked, and ShownRole reads false in this
    // mixed state.
    QCOMPARE(runRow.data(Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
    QCOMPARE(runRow.data(InterfaceListModel::ShownRole).toBool(), false);

    // Ticking the run row acts on every realization of the run as one command, labelled with the
    // run.
    QVERIFY(model.setData(runRow, Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(document.undoLabel(), std::string("Hide Run 1"));
    QCOMPARE(runRow.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    for (int k = 1; k <= 3; ++k) QVERIFY(!document.workspace().Interfaces.state(k).shown);
    QVERIFY(document.workspace().Interfaces.state(0).shown); // not the run's source

    QVERIFY(model.setData(runRow, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(document.undoLabel(), std::string("Show Run 1"));
    QCOMPARE(runRow.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Undoing the show returns every realization, and so the run's box, to hidden.
    document.undo();
    QCOMPARE(runRow.data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
}

void InterfaceListModelTest::realizationsComeAndGoUnderTheirRun() {
    Document document;
    pick(document);
    InterfaceListModel model(document);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    add(document, "A");
    // The spies start after A. No reset may happen at any point below, only row inserts and
    // removals.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    run(document, 4, 0);
    QCOMPARE(names(model), QStringList({"A", "Run 1: 4 realizations"}));

    // Records 2 and 3 are Prob_2 and Prob_3.
    command::DeleteSelectedInterfaces(document, {2, 3}, {});
    QCOMPARE(childNames(model, 1), QStringList({"Prob_1", "Prob_4"}));
    // The two neighbouring children go in a single rowsRemoved.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.front().at(0).value<QModelIndex>(), model.index(1)); // under the run's row
    // The run's title counts the realizations that remain.
    QCOMPARE(model.index(1).data().toString(), QStringLiteral("Run 1: 2 realizations"));

    document.undo(); // back under the run, the rows kept where they were
    QCOMPARE(childNames(model, 1), QStringList({"Prob_1", "Prob_2", "Prob_3", "Prob_4"}));
    command::DeleteSelectedInterfaces(document, {1, 2, 3, 4}, {}); // the last of them: the run's row goes
    QCOMPARE(names(model), QStringList({"A"}));
    // This undo restores the four deleted realizations, and the run row comes back with them.
    document.undo();
    document.undo(); // the run itself
    QCOMPARE(names(model), QStringList({"A"}));
    QCOMPARE(reset.count(), 0);
}

QTEST_MAIN(InterfaceListModelTest)
#include "test_interface_list_model.moc"
