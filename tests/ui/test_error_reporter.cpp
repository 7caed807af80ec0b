// The application-wide error reporter and the real prompts' message boxes.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "core/base/error.h"
#include "support/scripted_prompts.h"
#include "ui/common/choice_box.h"
#include "ui/common/colour_chooser.h"
#include "ui/common/error_reporter.h"

using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Presses the button with `text` (or the default one) in the message box
// that opens next, noting its title and button texts.
void pressInNextBox(const QString& text, QString* title, QStringList* buttons) {
    // A zero timer defers the lambda until the caller's box is open and running its modal event
    // loop. The title and button pointers are captured by value, so what they point to must
    // outlive that loop.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        *title = box->windowTitle();
        // Starts from the default button, so an empty text, or one that matches no button, presses
        // the default.
        QAbstractButton* press = box->defaultButton();
        for (QAbstractButton* button : box->buttons()) {
            *buttons << button->text();
            // Every button text is recorded, even after a match, so callers can count or sort
            // them.
            if (button->text() == text) press = button;
        }
        QVERIFY(press);
        press->click();
    });
}

// The same for the box of a choice between Continue and Quit.
void pressInNextChoiceBox(const QString& text, QString* title, QStringList* buttons) {
    // Uses the same zero-timer deferral. Any text other than Quit presses Continue.
    QTimer::singleShot(0, [=] {
        auto* box = qobject_cast<ChoiceBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        *title = box->windowTitle();
        *buttons << box->continueButton()->text() << box->quitButton()->text();
        (text == QLatin1String("Quit") ? box->quitButton() : box->continueButton())->click();
    });
}

} // namespace

class ErrorReporterTest : public QObject {
    Q_OBJECT
private slots:
    // Resets the quit action after each test, since several tests install one that writes to a
    // local variable that goes out of scope.
    void cleanup() {
        setQuitAction([] {});
    }
    void bodyThatEndsRunsQuietly();
    void errorIsShownAndChoiceHonoured_data();
    void errorIsShownAndChoiceHonoured();
    void standardExceptionIsShownToo();
    void realErrorBoxOffersContinueAndQuit_data();
    void realErrorBoxOffersContinueAndQuit();
    void realMessageBoxIsTitledBrimel();
    void refusalsAreWarningsFaultsAreErrors_data();
    void refusalsAreWarningsFaultsAreErrors();
    void realWarningBoxOffersOnlyOk();
    void quitAsksFirstWhenInterfacesExist_data();
    void quitAsksFirstWhenInterfacesExist();
    void choiceBoxKeysMeanContinue_data();
    void choiceBoxKeysMeanContinue();
    void choiceBoxButtonsStayInPlace_data();
    void choiceBoxButtonsStayInPlace();
    void colourDialogCarriesTwentyCustomColours();
};

void ErrorReporterTest::bodyThatEndsRunsQuietly() {
    ScriptedPrompts prompts;
    bool ran = false;
    // guarded returns true when the body runs to its end, and then no error is reported.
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
    // Scripts the error box's answer: true stands for Continue, false for Quit.
    prompts.answerError(continueRunning);
    bool after = false;
    // The throw leaves the body, so guarded returns false and the assignment after it never runs.
    QVERIFY(!guarded(nullptr, prompts, [&] {
        throw brimel::Error("Rpp at 36 degrees: past the critical angle");
        after = true;
    }));
    QVERIFY(!after);
    // The exception's message reaches the error prompt unchanged.
    QCOMPARE(prompts.errors(), QStringList({"Rpp at 36 degrees: past the critical angle"}));
    QCOMPARE(quit, !continueRunning);
}

void ErrorReporterTest::standardExceptionIsShownToo() {
    ScriptedPrompts prompts;
    prompts.answerError(true);
    // Exceptions other than brimel::Error go through the same error prompt, carrying their what()
    // text.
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
    // QtPrompts shows real dialogs, so the next choice box is answered by the timer set up just
    // before the call.
    QtPrompts prompts;
    QString title;
    QStringList buttons;
    pressInNextChoiceBox(press, &title, &buttons);
    QCOMPARE(prompts.errorContinue(nullptr, "boom"), continues);
    QCOMPARE(title, QStringLiteral("Brimel"));
    // Sorting makes the check independent of the order in which the box's buttons were collected.
    buttons.sort();
    QCOMPARE(buttons, QStringList({"Continue", "Quit"}));
}

void ErrorReporterTest::realMessageBoxIsTitledBrimel() {
    QtPrompts prompts;
    QString title;
    QStringList buttons;
    // An empty text matches no button, so the box's default button is pressed.
    pressInNextBox(QString(), &title, &buttons);
    prompts.message(nullptr, "Please Add Input Unit!");
    QCOMPARE(title, QStringLiteral("Brimel"));
    QCOMPARE(buttons.size(), 1);
}

void ErrorReporterTest::refusalsAreWarningsFaultsAreErrors_data() {
    QTest::addColumn<int>("throws"); // 0 nothing, 1 brimel::Error, 2 another exception
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("errors");
    QTest::addRow("runs to its end") << 0 << QStringList() << QStringList();
    QTest::addRow("input refused") << 1 << QStringList({"Width: \"abc\" is an invalid integer"}) << QStringList();
    QTest::addRow("fault") << 2 << QStringList() << QStringList({"List index (7) out of bounds"});
}

void ErrorReporterTest::refusalsAreWarningsFaultsAreErrors() {
    QFETCH(int, throws);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, errors);
    ScriptedPrompts prompts;
    // An answer is scripted only when an error box is expected. Refusals become warnings and need
    // no answer.
    if (!errors.isEmpty()) prompts.answerError(true);
    const bool ran = refusing(nullptr, prompts, [throws] {
        if (throws == 1) throw brimel::Error("Width: \"abc\" is an invalid integer");
        if (throws == 2) throw std::out_of_range("List index (7) out of bounds");
    });
    // refusing returns true only when the body runs to its end, as in the first row.
    QCOMPARE(ran, throws == 0);
    QCOMPARE(prompts.warnings(), warnings);
    QCOMPARE(prompts.errors(), errors);
}

// A refusal is a plain warning: its icon and OK alone, no Continue or Quit.
void ErrorReporterTest::realWarningBoxOffersOnlyOk() {
    QtPrompts prompts;
    QString title;
    QStringList buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // This timer is queued before the one in pressInNextBox, so it fires first and reads the icon
    // while the box is still open.
    QTimer::singleShot(0, [&icon] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) icon = box->icon();
    });
    pressInNextBox(QString(), &title, &buttons);
    prompts.warning(nullptr, "Please Add Input Unit!");
    QCOMPARE(title, QStringLiteral("Brimel"));
    QCOMPARE(buttons.size(), 1); // OK
    QCOMPARE(icon, QMessageBox::Warning);
}

void ErrorReporterTest::quitAsksFirstWhenInterfacesExist_data() {
    QTest::addColumn<bool>("interfaces");
    QTest::addColumn<bool>("answerQuit");
    QTest::addColumn<bool>("quits");
    QTest::addRow("no interface: quits at once") << false << false << true;
    QTest::addRow("interfaces, continue") << true << false << false;
    QTest::addRow("interfaces, quit") << true << true << true;
}

void ErrorReporterTest::quitAsksFirstWhenInterfacesExist() {
    QFETCH(bool, interfaces);
    QFETCH(bool, answerQuit);
    QFETCH(bool, quits);
    ScriptedPrompts prompts;
    bool quit = false;
    setQuitAction([&] { quit = true; });
    // The check tells the reporter whether unexported work exists. When there is none, choosing
    // Quit in the error box quits without asking a question.
    setUnexportedWorkCheck([interfaces] { return interfaces; });
    prompts.answerError(false); // "Quit" in the error box
    // The quit question is scripted only when it should be asked. unusedAnswers() being zero then
    // shows that every scripted answer was consumed.
    if (interfaces) prompts.answerQuit(answerQuit);
    guarded(nullptr, prompts, [] { throw brimel::Error("boom"); });
    // Cleared before the comparisons, so a failing comparison cannot leave the check set for later
    // tests.
    setUnexportedWorkCheck(nullptr);
    QCOMPARE(quit, quits);
    QCOMPARE(prompts.questions(),
             interfaces ? QStringList({"Quit Brimel? Interfaces that are not exported will be lost."}) : QStringList());
    QCOMPARE(prompts.unusedAnswers(), 0);
}

void ErrorReporterTest::choiceBoxKeysMeanContinue_data() {
    QTest::addColumn<int>("key");
    QTest::addRow("Escape") << int(Qt::Key_Escape);
    QTest::addRow("Enter") << int(Qt::Key_Return);
}

void ErrorReporterTest::choiceBoxKeysMeanContinue() {
    QFETCH(int, key);
    ChoiceBox box(nullptr, "Brimel", "Quit Brimel? Interfaces that are not exported will be lost.",
                  QStyle::SP_MessageBoxQuestion);
    // Continue is the default button, which is why Return answers Continue.
    QVERIFY(box.continueButton()->isDefault());
    // Starts true, so the check below passes only if askQuit itself returns false.
    bool quit = true;
    // The key goes to the active modal widget once askQuit's event loop is running. Both Escape
    // and Return must come back as not quitting.
    QTimer::singleShot(0, [&] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key(key)); });
    quit = box.askQuit();
    QVERIFY(!quit);
}

void ErrorReporterTest::choiceBoxButtonsStayInPlace_data() {
    QTest::addColumn<QString>("text");
    QTest::addRow("one word") << "boom";
    QTest::addRow("one line") << "Cannot compute the Vs mean of the lower layer: every sample is missing";
    // Repeating the sentence forty times forces the message to wrap over many lines.
    QTest::addRow("many lines") << QString("t.las line 12, field 3: \"x\" is not a number. ").repeated(40);
}

void ErrorReporterTest::choiceBoxButtonsStayInPlace() {
    QFETCH(QString, text);
    // A box with a one-character message serves as the reference for size and button positions.
    ChoiceBox reference(nullptr, "Brimel", "x", QStyle::SP_MessageBoxCritical);
    ChoiceBox box(nullptr, "Brimel", text, QStyle::SP_MessageBoxCritical);
    reference.show();
    box.show();
    // Waiting until the box is exposed lets its layout settle before the geometry is compared.
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(box.size(), reference.size());
    QCOMPARE(box.continueButton()->geometry(), reference.continueButton()->geometry());
    QCOMPARE(box.quitButton()->geometry(), reference.quitButton()->geometry());
    // Continue lies wholly to the left of Quit.
    QVERIFY(box.continueButton()->geometry().right() < box.quitButton()->geometry().left());
}

void ErrorReporterTest::colourDialogCarriesTwentyCustomColours() {
    // Built with black as the starting colour, which stays selected until a swatch is clicked.
    ColourChooser chooser(Qt::black);
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Select Colour")); // British spelling, as every text
    // Twenty swatches, whose object names run in order from ColorA to ColorT.
    QCOMPARE(chooser.swatches().size(), 20);
    QCOMPARE(chooser.swatches().first()->objectName(), QStringLiteral("ColorA"));
    QCOMPARE(chooser.swatches().last()->objectName(), QStringLiteral("ColorT"));
    QCOMPARE(customColours().front(), QColor(0, 0, 0));
    QCOMPARE(customColours().back(), QColor(0xA0, 0xA0, 0xA4)); // "A4A0A0" read blue, green, red
    QCOMPARE(chooser.selectedColour(), QColor(Qt::black));
    // Clicking a swatch makes its colour the selection. The last swatch carries the last custom
    // colour.
    chooser.swatches()[19]->click();
    QCOMPARE(chooser.selectedColour(), customColours()[19]);
    chooser.swatches()[9]->click();
    QCOMPARE(chooser.selectedColour(), QColor(Qt::red)); // "ColorJ=0000FF"
}

QTEST_MAIN(ErrorReporterTest)
#include "test_error_reporter.moc"
