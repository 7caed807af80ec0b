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

void add(Document& document, const char* name, std::uint32_t colour = 0xff0000) {
    command::AddInterface(document, name, colour, 1);
}

QStringList names(const InterfaceListModel& model) {
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row) texts << model.index(row).data().toString();
    return texts;
}

QList<int> records(const InterfaceListModel& model) {
    QList<int> ks;
    for (int row = 0; row < model.rowCount(); ++row)
        ks << model.index(row).data(InterfaceListModel::RecordRole).toInt();
    return ks;
}

} // namespace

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
};

void InterfaceListModelTest::rowsFollowTheCore_data() {
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QList<int>>("expectedRecords"); // -1 on a result row
    QTest::addRow("add") << Action([](Document& d) { add(d, "D"); }) << QStringList{"A", "B", "C", "D"}
                         << QList<int>{0, 1, 2, 3};
    QTest::addRow("delete selected") << Action([](Document& d) {
        command::DeleteSelectedInterfaces(d, {0, 2}, {});
    }) << QStringList{"B"} << QList<int>{1};
    QTest::addRow("delete all") << Action([](Document& d) { command::DeleteAllInterfaces(d); }) << QStringList{}
                                << QList<int>{};
    QTest::addRow("undo") << Action([](Document& d) { d.undo(); }) << QStringList{"A", "B"} << QList<int>{0, 1};
    QTest::addRow("undo, redo") << Action([](Document& d) {
        d.undo();
        d.redo();
    }) << QStringList{"A", "B", "C"}
                                << QList<int>{0, 1, 2};
    QTest::addRow("a result") << Action([](Document& d) {
        command::CalculatePercentile(d, {{"A", "B", "C"}, 50, "Mid", 0x00ffff, 1});
    }) << QStringList{"A", "B", "C", "Mid"}
                              << QList<int>{0, 1, 2, -1};
    QTest::addRow("rename") << Action([](Document& d) {
        command::EditInterface(d, 1, {"Renamed", 0x00ff00, 2, d.workspace().Interfaces.record(1).means()});
    }) << QStringList{"A", "Renamed", "C"}
                            << QList<int>{0, 1, 2};
    QTest::addRow("an opened project") << Action([](Document& d) {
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
    InterfaceListModel model(document);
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
    QCOMPARE(row.data(InterfaceListModel::ResultRole).toInt(), -1);
    QCOMPARE(row.data(InterfaceListModel::ColourRole).value<QColor>(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(row.data(InterfaceListModel::ShownRole).toBool(), true);
    QCOMPARE(row.data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QVERIFY(!row.data(Qt::FontRole).isValid());
    QVERIFY(model.flags(row) & Qt::ItemIsUserCheckable);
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
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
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
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.front().at(1).toInt(), 1); // first row inserted
    QCOMPARE(reset.count(), 0);
}

QTEST_MAIN(InterfaceListModelTest)
#include "test_interface_list_model.moc"
