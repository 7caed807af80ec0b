// A session: the windows in start-up order, all but the main one hidden.
#include <QDialog>
#include <QTest>

#include "support/harness.h"
#include "ui/main/main_window.h"

using namespace brimel::ui;
using namespace brimel::ui::test;

// Each test builds its own Harness, so window state never carries over between rows or tests.
class SessionTest : public QObject {
    Q_OBJECT
private slots:
    void windowsInStartUpOrder();
    void windowCaptions_data();
    void windowCaptions();
};

// session().windows() lists the windows in start-up order. Before showWindow every window but the
// main one is hidden; afterwards only the main one is visible. QVERIFY2 names the window that
// fails.
void SessionTest::windowsInStartUpOrder() {
    Harness harness;
    QStringList names;
    for (QWidget* window : harness.session().windows()) {
        names << window->objectName();
        if (window != &harness.window()) QVERIFY2(window->isHidden(), qPrintable(window->objectName()));
    }
    QCOMPARE(names, QStringList({"Form1", "Form3", "Form2", "Form5", "Form6", "Form7", "Form8", "Form9", "Form10"}));
    QVERIFY(harness.showWindow());
    for (QWidget* window : harness.session().windows()) QCOMPARE(window->isVisible(), window == &harness.window());
}

// Each row pairs a window's object name with its caption. windowCaptions runs once per row with a
// fresh Harness.
void SessionTest::windowCaptions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addRow("main") << "Form1"
                          << "Brimel";
    QTest::addRow("settings") << "Form3"
                              << "Settings";
    QTest::addRow("interface") << "Form2"
                               << "Interface Properties";
    QTest::addRow("models") << "Form5"
                            << "Create Probabilistic Models";
    QTest::addRow("pdf generation") << "Form6"
                                    << "2D PDF generation";
    QTest::addRow("pdf viewer") << "Form7"
                                << "2D PDF";
    QTest::addRow("about") << "Form8"
                           << "About";
    QTest::addRow("percentiles") << "Form9"
                                 << "P10P50P90";
    QTest::addRow("select") << "Form10"
                            << "Select";
}

void SessionTest::windowCaptions() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Harness harness;
    // Looks the window up by object name. The QVERIFY stops the test before a null pointer is
    // used.
    QWidget* window = harness.session().window(name);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), caption);
}

QTEST_MAIN(SessionTest)
#include "test_session.moc"
