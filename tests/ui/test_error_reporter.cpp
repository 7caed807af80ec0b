// The application-wide error reporter and the real prompts' message boxes.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/error.h"
#include "support/scripted_prompts.h"
#include "ui/common/error_reporter.h"

using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Presses the button with `text` (or the default one) in the message box
// that opens next, noting its title and button texts.
void pressInNextBox(const QString& text, QString* title, QStringList* buttons) {
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        *title = box->windowTitle();
        QAbstractButton* press = box->defaultButton();
        for (QAbstractButton* button : box->buttons()) {
            *buttons << button->text();
            if (button->text() == text) press = button;
        }
        QVERIFY(press);
        press->click();
    });
}

} // namespace

class ErrorReporterTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { setQuitAction([] {}); }
    void bodyThatEndsRunsQuietly();
    void errorIsShownAndChoiceHonoured_data();
    void errorIsShownAndChoiceHonoured();
    void standardExceptionIsShownToo();
    void realErrorBoxOffersContinueAndQuit_data();
    void realErrorBoxOffersContinueAndQuit();
    void realMessageBoxIsTitledBrimel();
};

void ErrorReporterTest::bodyThatEndsRunsQuietly() {
    ScriptedPrompts prompts;
    bool ran = false;
    QVERIFY(guarded(nullptr, prompts, [&] { ran = true; }));
    QVERIFY(ran);
    QCOMPARE(prompts.errors(), QStringList());
}

void ErrorReporterTest::errorIsShownAndChoiceHonoured_data() {
    QTest::addColumn<bool>("continueRunning");
    QTest::addRow("continue") << true;
    QTest::addRow("quit") << false;
}

void ErrorReporterTest::errorIsShownAndChoiceHonoured() {
    QFETCH(bool, continueRunning);
    ScriptedPrompts prompts;
    bool quit = false;
    setQuitAction([&] { quit = true; });
    prompts.answerError(continueRunning);
    bool after = false;
    QVERIFY(!guarded(nullptr, prompts, [&] {
        throw brimel::Error("Rpp at 36 degrees: past the critical angle");
        after = true;
    }));
    QVERIFY(!after);
    QCOMPARE(prompts.errors(), QStringList({"Rpp at 36 degrees: past the critical angle"}));
    QCOMPARE(quit, !continueRunning);
}

void ErrorReporterTest::standardExceptionIsShownToo() {
    ScriptedPrompts prompts;
    prompts.answerError(true);
    QVERIFY(!guarded(nullptr, prompts, [] { throw std::out_of_range("List index (7) out of bounds"); }));
    QCOMPARE(prompts.errors(), QStringList({"List index (7) out of bounds"}));
}

void ErrorReporterTest::realErrorBoxOffersContinueAndQuit_data() {
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("continues");
    QTest::addRow("continue") << "Continue" << true;
    QTest::addRow("quit") << "Quit" << false;
}

void ErrorReporterTest::realErrorBoxOffersContinueAndQuit() {
    QFETCH(QString, press);
    QFETCH(bool, continues);
    QtPrompts prompts;
    QString title;
    QStringList buttons;
    pressInNextBox(press, &title, &buttons);
    QCOMPARE(prompts.errorContinue(nullptr, "boom"), continues);
    QCOMPARE(title, QStringLiteral("Brimel"));
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Continue", "Quit"}));
}

void ErrorReporterTest::realMessageBoxIsTitledBrimel() {
    QtPrompts prompts;
    QString title;
    QStringList buttons;
    pressInNextBox(QString(), &title, &buttons);
    prompts.message(nullptr, "Please Add Input Unit!");
    QCOMPARE(title, QStringLiteral("Brimel"));
    QCOMPARE(buttons.size(), 1);
}

QTEST_MAIN(ErrorReporterTest)
#include "test_error_reporter.moc"
