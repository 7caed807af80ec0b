// One drawing path: whatever a command changes is drawn the same after the
// command itself, after undo and redo, and after the project is saved and
// opened again, with the depth tracks in either display.
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "core/workspace/commands/command.h"
#include "support/drawn_state.h"
#include "support/interface_fixture.h"
#include "ui/main/main_window.h"
#include "ui/session/project_actions.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

using CommandRow = std::function<void(Document&)>;

// Starts from two picked interfaces, A and B, the pick then moved on.
void Prepare(InterfaceFixture& f, bool impedance) {
    f.loadAndPick();
    f.addInterface("A", QColor(Qt::red));
    // Picks are updated between the two additions, so B is added only after the pick has moved on.
    f.window().updatePicks(Picks{1020, 1030, 1040});
    f.addInterface("B", QColor(Qt::blue), QStringLiteral("2"));
    // With impedance set, the display is switched through the same command the rows use, so every
    // row is also run starting from the impedance display.
    if (impedance) command::SwitchDisplay(f.document());
}

} // namespace

// Registers CommandRow with Qt's meta-type system so that QTest::addColumn and QFETCH can store
// the lambdas as column values and fetch them again.
Q_DECLARE_METATYPE(CommandRow)

class DrawingPathTest : public QObject {
    Q_OBJECT
private slots:
    void drawnAlikeAfterUndoRedoAndReopen_data();
    void drawnAlikeAfterUndoRedoAndReopen();
};

void DrawingPathTest::drawnAlikeAfterUndoRedoAndReopen_data() {
    QTest::addColumn<CommandRow>("command");
    QTest::addColumn<bool>("impedance");
    // Each row pairs a name with a lambda that applies one command to the document. The same table
    // is reused for both displays.
    const std::pair<const char*, CommandRow> rows[] = {
        {"add", [](Document& d) { command::AddInterface(d, "C", 0x00aa00, 3); }},
        {"edit",
         [](Document& d) {
             command::EditInterface(d, 0, {"A2", 0x123456, 2, {2500, 1100, 2.3, 2800, 1500, 2.2}});
         }},
        {"hide", [](Document& d) { command::SetInterfaceShown(d, 1, false); }},
        {"delete selected", [](Document& d) { command::DeleteSelectedInterfaces(d, {0}, {}); }},
        {"delete all", [](Document& d) { command::DeleteAllInterfaces(d); }},
        {"move picks",
         [](Document& d) {
             command::MovePicks(d, Picks{1010, 1025, 1035});
         }},
        {"switch display", [](Document& d) { command::SwitchDisplay(d); }},
        {"percentiles",
         [](Document& d) {
             command::CalculatePercentiles(d, {{"A", "B"}, {10, 50, 90}, "", 0x00ffff, 1});
         }},
        {"run",
         [](Document& d) {
             // A run in progress is built from the current pick's simulation input, advanced once
             // and committed, so it reaches the document as a single change like the other rows'
             // commands.
             command::RunInProgress run(d, d.workspace().CurrentPickSimulationInput(30), 7, 0xc0c0c0);
             run.drawNext(30);
             run.commit();
         }},
    };
    // The outer loop is over displays, so the nine commands come first for elastic and then for
    // impedance, eighteen rows in all, named like "add, elastic".
    for (bool impedance : {false, true})
        for (const auto& [name, row] : rows)
            QTest::addRow("%s, %s", name, impedance ? "impedance" : "elastic") << row << impedance;
}

void DrawingPathTest::drawnAlikeAfterUndoRedoAndReopen() {
    QFETCH(CommandRow, command);
    QFETCH(bool, impedance);
    InterfaceFixture f;
    Prepare(f, impedance);
    // Snapshot taken before the command. Because the command must change it, a row whose command
    // changes nothing drawn fails rather than passing trivially.
    const QStringList before = DrawnState(f.window());

    command(f.document());
    const QStringList after = DrawnState(f.window());
    QVERIFY(after != before);

    // Undo must restore exactly the earlier snapshot and redo the later one, both driven through
    // the window.
    f.window().undo();
    QCOMPARE(DrawnState(f.window()), before);
    f.window().redo();
    QCOMPARE(DrawnState(f.window()), after);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("drawn.brimel"));
    // The scripted prompt supplies the file name that saveAs asks for, so no dialog opens.
    f.prompts().answerSaveFile(path);
    QVERIFY(f.window().projects()->saveAs());
    // A fresh fixture opens the saved file, so what it draws can come only from what was written
    // to disk.
    InterfaceFixture reopened;
    QVERIFY(reopened.window().projects()->openProject(path));
    QCOMPARE(DrawnState(reopened.window()), after);
}

QTEST_MAIN(DrawingPathTest)
#include "test_drawing_path.moc"
