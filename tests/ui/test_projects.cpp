// Projects through the main window: what is saved comes back whole in another
// session, a broken file changes nothing, a crash's copy is offered back, and
// the recent projects remember what was saved.
#include <qcustomplot.h>
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/project/project_file.h"
#include "core/wells/log_file.h"
#include "core/workspace/commands/run_commands.h"
#include "core/workspace/document.h"
#include "support/harness.h"
#include "support/interface_fixture.h"
#include "ui/interfaces/interface_controller.h"
#include "ui/interfaces/percentile_dialog.h"
#include "ui/interfaces/probabilistic_model_dialog.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"
#include "ui/session/project_actions.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// A workspace with two picked interfaces (the second hidden), the impedance
// display and a typed probabilistic input, saved to `path`.
void makeAndSave(InterfaceFixture& f, const QString& path) {
    f.loadAndPick();
    f.addInterface("A", QColor(0x12, 0x34, 0x56), QStringLiteral("2"));
    // The picks are set between the two interfaces. The Marker compared after reopening must
    // therefore come from what the file stored.
    f.window().updatePicks(Picks{1020, 1030, 1040});
    f.addInterface("B", QColor(Qt::blue));
    // Unchecking row 1 hides interface B. After reopening, this is why RPP1 must be invisible and
    // why the batch listing reports "shown" false for the second interface.
    f.item(1)->setCheckState(Qt::Unchecked);
    // After reopening, the switched display is checked through ImpedanceDisplay() on the second
    // workspace.
    f.window().switchDisplay();
    // The typed texts are checked field by field in the other session, so these object names must
    // stay the same in both dialogs.
    f.probabilistic().findChild<QLineEdit*>(QStringLiteral("Edit13"))->setText(QStringLiteral("250"));
    f.percentiles().findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"))->setText(QStringLiteral("Mine"));
    // The file answer is queued before the click because the prompt is answered from the script
    // while click() runs, not afterwards.
    f.prompts().answerSaveFile(path);
    f.window().logPanel()->projectButton()->click(); // untitled: Save asks where
}

// Only the base name of "study.brimel" shows in the window title, which is why the tests expect
// "study - Brimel" and "study* - Brimel".
QString projectPath(const QTemporaryDir& folder) {
    return folder.filePath(QStringLiteral("study.brimel"));
}

} // namespace

// Each private slot is one test. A slot ending in _data fills rows, and the slot of the same name
// reads them with QFETCH and runs once per row.
class ProjectsTest : public QObject {
    Q_OBJECT
private slots:
    void savedWorkComesBackInAnotherSession();
    void widgetTextsOfAnOlderProjectFillTheDialogs();
    void brokenProjectChangesNothing_data();
    void brokenProjectChangesNothing();
    void openingOverUnsavedWorkAsksFirst();
    void loadingAnotherWellAsksFirst_data();
    void loadingAnotherWellAsksFirst();
    void crashCopyIsOfferedBack_data();
    void crashCopyIsOfferedBack();
    void projectsPassBetweenWindowAndBatchProgram();
    void wellExportedAsLasReadsBackAsShown();
    void wellExportWithoutAWellWritesNothing();
};

// Two fixtures in one process stand for two sessions. The second one knows nothing of the first
// except the file on disk.
void ProjectsTest::savedWorkComesBackInAnotherSession() {
    QTemporaryDir folder;
    InterfaceFixture first;
    makeAndSave(first, projectPath(folder));
    QVERIFY(QFileInfo::exists(projectPath(folder)));
    QCOMPARE(first.window().windowTitle(), QStringLiteral("study - Brimel"));
    // Recent projects hold absolute paths, so the temporary path is normalised before comparing.
    QCOMPARE(first.window().projects()->recentProjects().value(0), QFileInfo(projectPath(folder)).absoluteFilePath());

    InterfaceFixture second;
    QVERIFY(second.window().projects()->openProject(projectPath(folder)));
    const Workspace& a = first.workspace();
    const Workspace& b = second.workspace();
    // Records and states are compared index by index, so the file must keep the interfaces in
    // their original order as well as their contents.
    QCOMPARE(b.Interfaces.InterfaceCount(), a.Interfaces.InterfaceCount());
    for (int k = 0; k < a.Interfaces.InterfaceCount(); ++k) {
        QVERIFY(b.Interfaces.record(k) == a.Interfaces.record(k));
        QVERIFY(b.Interfaces.state(k) == a.Interfaces.state(k));
    }
    QVERIFY(b.LogCurves == a.LogCurves);
    QCOMPARE(b.CurrentPicks.Marker, a.CurrentPicks.Marker);
    QVERIFY(b.ImpedanceDisplay());

    // What the window shows: the list, the series by their names, the look.
    QCOMPARE(second.listedNames(), QStringList({"A", "B"}));
    // The hidden row must still map back to record 1, so list rows and record indices stay aligned
    // after loading.
    QCOMPARE(InterfaceController::recordOf(second.item(1)), 1);
    QCOMPARE(second.item(1)->checkState(), Qt::Unchecked);
    // Series are looked up by name, and the number in the name is the record index.
    QVERIFY(second.graph("RPP0") && second.graph("PG1"));
    QVERIFY(!second.graph("RPP1")->visible());
    // The colour and the width "2" passed to addInterface in makeAndSave must survive the round
    // trip.
    QCOMPARE(second.graph("RPP0")->pen().color(), QColor(0x12, 0x34, 0x56));
    QCOMPARE(second.graph("RPP0")->pen().width(), 2);
    QCOMPARE(second.probabilistic().findChild<QLineEdit*>(QStringLiteral("Edit13"))->text(), QStringLiteral("250"));
    QCOMPARE(second.percentiles().findChild<QLineEdit*>(QStringLiteral("LabeledEdit1"))->text(),
             QStringLiteral("Mine"));
    QCOMPARE(second.window().windowTitle(), QStringLiteral("study - Brimel"));
    // Opening a project starts a fresh undo history rather than one step per restored item.
    QVERIFY(!second.window().document().canUndo());
}

// A project saved when the forms were kept by widget name fills each field
// with its text (a decimal comma read as typed).
void ProjectsTest::widgetTextsOfAnOlderProjectFillTheDialogs() {
    InterfaceFixture f;
    // BRIMEL_TEST_DATA is a build-time path prefix for files kept with the tests.
    QVERIFY(f.window().projects()->openProject(QStringLiteral(BRIMEL_TEST_DATA "/forms-by-widget.brimel")));
    // Fields are found by object name, the same way the older project stored them.
    const auto text = [](QWidget& dialog, const char* name) {
        return dialog.findChild<QLineEdit*>(QLatin1String(name))->text();
    };
    QCOMPARE(text(f.probabilistic(), "Edit4"), QStringLiteral("45.25"));
    QCOMPARE(text(f.probabilistic(), "Edit13"), QStringLiteral("750"));
    QCOMPARE(text(f.probabilistic(), "SeedEdit"), QStringLiteral("12345"));
    QCOMPARE(text(f.percentiles(), "LabeledEdit1"), QStringLiteral("My P curve"));
    QCOMPARE(text(f.percentiles(), "LabeledEdit2"), QStringLiteral("35"));
    QCOMPARE(f.percentiles().findChild<QListWidget*>(QStringLiteral("ListBox2"))->count(), 3);
}

// Each row holds the raw bytes written to the file and a piece of text the single error message
// must contain. The three rows cover JSON that fails to parse, a foreign "format" value, and a
// version above the one read.
void ProjectsTest::brokenProjectChangesNothing_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addRow("truncated") << QByteArray("{\"format\": \"brimel-project\", \"version\": 1, \"well\": {")
                               << QStringLiteral("line 1");
    QTest::addRow("another format") << QByteArray("{\"format\": \"something-else\", \"version\": 1}")
                                    << QStringLiteral("format");
    QTest::addRow("newer version") << QByteArray("{\"format\": \"brimel-project\", \"version\": 99}")
                                   << QStringLiteral("version");
}

void ProjectsTest::brokenProjectChangesNothing() {
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.brimel"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("A");
    // The fixture has unsaved work, so opening first asks about it. Discard lets the open go on to
    // reading the bad file, and answerError(true) dismisses the error that follows.
    f.prompts().answerSaveChanges(SaveChoice::Discard);
    f.prompts().answerError(true);
    QVERIFY(!f.window().projects()->openProject(path));
    // Exactly one error is shown, and it names both the file and the reason.
    QCOMPARE(f.prompts().errors().size(), 1);
    QVERIFY2(f.prompts().errors()[0].contains(QStringLiteral("broken.brimel")), qPrintable(f.prompts().errors()[0]));
    QVERIFY2(f.prompts().errors()[0].contains(message), qPrintable(f.prompts().errors()[0]));
    // Nothing of the current work was replaced: the same list, the same series and the same
    // modified flag.
    QCOMPARE(f.listedNames(), QStringList({"A"}));
    QVERIFY(f.graph("RPP0"));
    QVERIFY(f.window().document().modified()); // still the unsaved work it was
}

void ProjectsTest::openingOverUnsavedWorkAsksFirst() {
    QTemporaryDir folder;
    InterfaceFixture saved;
    makeAndSave(saved, projectPath(folder));

    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("Kept");
    // Cancel at the save question stops the open before the file is read.
    f.prompts().answerSaveChanges(SaveChoice::Cancel);
    QVERIFY(!f.window().projects()->openProject(projectPath(folder)));
    QCOMPARE(f.listedNames(), QStringList({"Kept"}));
    // The question says "Untitled" because this fixture never saved a project.
    QCOMPARE(f.prompts().questions(), QStringList({"Save changes to Untitled?"}));

    // A run being drawn keeps its step open until it ends.
    command::RunInProgress drawing(f.window().document(),
                                   f.window().document().workspace().CurrentPickSimulationInput(10), 1, 0xc0c0c0);
    // After drawNext and store the run is still open as a step. Both opening and Save As are
    // refused with a message instead of the save question.
    drawing.drawNext(10);
    drawing.store();
    QVERIFY(!f.window().projects()->openProject(projectPath(folder)));
    QVERIFY(!f.window().projects()->saveAs()); // Cancel could still take the run back
    QCOMPARE(f.prompts().messages(), QStringList({"Wait until the realizations are drawn, then open the project.",
                                                  "Wait until the realizations are drawn, then save the project."}));
    // Neither refusal touched the workspace.
    QCOMPARE(f.listedNames(), QStringList({"Kept"}));
}

void ProjectsTest::loadingAnotherWellAsksFirst_data() {
    // The SaveChoice is kept in an int column and cast back in the test.
    QTest::addColumn<int>("choice"); // SaveChoice
    QTest::addColumn<bool>("loads");
    QTest::addRow("cancel") << int(SaveChoice::Cancel) << false;
    QTest::addRow("discard") << int(SaveChoice::Discard) << true;
    QTest::addRow("save") << int(SaveChoice::Save) << true;
}

void ProjectsTest::loadingAnotherWellAsksFirst() {
    QFETCH(int, choice);
    QFETCH(bool, loads);
    QTemporaryDir folder;
    InterfaceFixture f;
    f.loadAndPick();
    f.addInterface("Kept");
    f.prompts().answerSaveChanges(static_cast<SaveChoice>(choice));
    // Saving untitled work asks for a file, so only the Save row needs a path answer queued.
    if (choice == int(SaveChoice::Save)) f.prompts().answerSaveFile(projectPath(folder));

    // loadLogFile reports whether the new well was loaded. Cancel keeps the fixture well in
    // LoadedPath.
    QCOMPARE(f.window().loadLogFile(exampleWell(), LogFormat::Las), loads);
    QCOMPARE(f.prompts().questions(), QStringList({"Save changes to Untitled?"}));
    QCOMPARE(QString::fromStdString(f.workspace().LoadedPath), loads ? exampleWell() : fixtureWell());
    QCOMPARE(f.listedNames(), QStringList({"Kept"})); // interfaces outlive a well
    // Only the Save row may leave a project on disk.
    QCOMPARE(QFileInfo::exists(projectPath(folder)), choice == int(SaveChoice::Save));
    if (choice == int(SaveChoice::Save)) // the work as it was before the other well
        QCOMPARE(QString::fromStdString(LoadProject(projectPath(folder).toStdString()).LoadedPath), fixtureWell());
}

void ProjectsTest::crashCopyIsOfferedBack_data() {
    QTest::addColumn<bool>("saved"); // the work had been saved as a project before the crash
    QTest::addRow("untitled work") << false;
    QTest::addRow("a saved project") << true;
}

// Recovered work comes back as the project it came from, unsaved.
void ProjectsTest::crashCopyIsOfferedBack() {
    QFETCH(bool, saved);
    // The autosave copy and its origin file live at fixed paths shared by every fixture. Removing
    // them first keeps a copy left by an earlier run from being offered.
    const QString copy = ProjectActions::autosavePath();
    QFile::remove(copy);
    QFile::remove(ProjectActions::autosaveOriginPath());
    QTemporaryDir folder;
    {
        InterfaceFixture crashed;
        if (saved) {
            makeAndSave(crashed, projectPath(folder));
            QVERIFY(QFileInfo::exists(projectPath(folder)));
        } else {
            crashed.loadAndPick();
        }
        crashed.addInterface("Unsaved");
        // autosave() is called directly so the test does not wait for the timer.
        crashed.window().projects()->autosave(); // the timer's work
        QVERIFY(QFileInfo::exists(copy));
    } // no clean quit: the copy stays

    InterfaceFixture next;
    // Accepting the offer loads the copy into the new window.
    next.prompts().answerConfirm(true);
    next.window().projects()->offerRecovery();
    QCOMPARE(next.listedNames().last(), QStringLiteral("Unsaved"));
    const Document& document = next.window().document();
    QVERIFY(document.modified()); // recovered work is not saved yet
    // For a saved project the origin file gives the document its path back. Untitled work comes
    // back with an empty path.
    QCOMPARE(QString::fromStdString(document.path()), saved ? projectPath(folder) : QString());
    // The asterisk in the title marks the recovered work as modified.
    QCOMPARE(next.window().windowTitle(),
             saved ? QStringLiteral("study* - Brimel") : QStringLiteral("Untitled* - Brimel"));
    // After recovery both files are gone, so the next start offers nothing.
    QVERIFY(!QFileInfo::exists(copy));
    QVERIFY(!QFileInfo::exists(ProjectActions::autosaveOriginPath()));
}

namespace {

// Runs brimel-cli; fails the test unless it exits with 0.
QByteArray batch(const QStringList& arguments) {
    // BRIMEL_CLI is the program's path given at build time. The wait is 60 seconds. On a timeout
    // or non-zero exit, stderr goes to the log.
    QProcess cli;
    cli.start(QStringLiteral(BRIMEL_CLI), arguments);
    if (!cli.waitForFinished(60000) || cli.exitCode() != 0)
        qWarning("brimel-cli %s: %s", qPrintable(arguments.join(' ')), cli.readAllStandardError().constData());
    // Anything but a normal exit with code 0 yields an empty array. fromJson then gives an empty
    // object, and the later interface count fails.
    return cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0 ? cli.readAllStandardOutput() : QByteArray();
}

} // namespace

void ProjectsTest::projectsPassBetweenWindowAndBatchProgram() {
    QTemporaryDir folder;
    InterfaceFixture window;
    makeAndSave(window, projectPath(folder));
    // The "project" command prints the saved project as JSON: one object per interface with name,
    // shown flag and six means.
    const QJsonObject listed = QJsonDocument::fromJson(batch({"project", projectPath(folder)})).object();
    const QJsonArray interfaces = listed.value("interfaces").toArray();
    QCOMPARE(interfaces.size(), 2);
    const InterfaceStore& store = window.workspace().Interfaces;
    for (int k = 0; k < 2; ++k) {
        const QJsonObject item = interfaces[k].toObject();
        QCOMPARE(item.value("name").toString(), QString::fromStdString(store.record(k).Name));
        QCOMPARE(item.value("shown").toBool(), k == 0); // B was hidden
        const ElasticPair m = store.record(k).means();
        const QJsonArray printed = item.value("means").toArray();
        // The expected order is upper Vp, Vs and density, then lower Vp, Vs and density.
        const double expected[6] = {m.VpUpper, m.VsUpper, m.DenUpper, m.VpLower, m.VsLower, m.DenLower};
        QCOMPARE(printed.size(), 6);
        for (int i = 0; i < 6; ++i) // bit for bit, not QCOMPARE's fuzzy equality
            QVERIFY2(printed[i].toDouble() == expected[i], qPrintable(QString::number(expected[i], 'g', 17)));
    }

    const QString written = folder.filePath(QStringLiteral("batch.brimel"));
    // The batch result is not checked here. A failed run shows up in the warning and in
    // openProject failing below.
    batch({"model", fixtureWell(), "--vp", "2", "--vs", "3", "--den", "4", "--top", "1040", "--marker", "1050",
           "--base", "1060", "--save-project", written, "--name", "Top sand"});
    InterfaceFixture opened;
    QVERIFY(opened.window().projects()->openProject(written));
    QCOMPARE(opened.listedNames(), QStringList({"Top sand"}));
    // The --marker value becomes the workspace's Marker pick.
    QCOMPARE(opened.workspace().CurrentPicks.Marker, 1050.0);
    QVERIFY(opened.graph("RPP0"));
}

void ProjectsTest::wellExportedAsLasReadsBackAsShown() {
    QTemporaryDir folder;
    InterfaceFixture f;
    f.loadAndPick();
    const QString path = folder.filePath(QStringLiteral("well.las"));
    f.prompts().answerSaveFile(path);
    // The export is started through its action's object name, the way the menu would start it.
    f.window().findChild<QAction*>(QStringLiteral("ExportWellLas"))->trigger();
    QCOMPARE(f.prompts().errors(), QStringList());

    // encodeName turns the path into the local 8-bit file name that the std::string reader
    // expects.
    const LogData read = LoadLasFile(QFile::encodeName(path).toStdString());
    const Workspace& ws = f.workspace();
    QCOMPARE(read.curves.size(), ws.LogCurves.size());
    // Each curve is compared whole. A failure message names the curve.
    for (std::size_t c = 0; c < read.curves.size(); ++c)
        QVERIFY2(read.curves[c] == ws.LogCurves[c], qPrintable(QString::fromStdString(ws.CurveNames[c])));
}

void ProjectsTest::wellExportWithoutAWellWritesNothing() {
    QTemporaryDir folder;
    // This fixture never loads a well, so the export has nothing to write.
    InterfaceFixture f;
    const QString path = folder.filePath(QStringLiteral("well.las"));
    f.prompts().answerSaveFile(path);
    f.prompts().answerError(true);
    f.window().findChild<QAction*>(QStringLiteral("ExportWellLas"))->trigger();
    QCOMPARE(f.prompts().errors().size(), 1);
    // The single error must come without a file being created at the answered path.
    QVERIFY(!QFileInfo::exists(path));
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(ProjectsTest)
#include "test_projects.moc"
