/*
 * Answers the Prompts questions of a test from one FIFO queue per kind of question. The answer
 * methods append to the queues. The overrides pop from them, through next or through their own
 * checks, and record what was shown in messages, warnings, errors and questions. A question whose
 * queue is empty calls QTest::qFail, which marks the running test failed, and then returns a
 * fallback. Pending cancels from cancelNext are used up by next before any queue, so they affect
 * open, save, text, colour and new-interface questions but not error, quit, save-changes or
 * confirm questions.
 */
#include "support/scripted_prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace brimel::ui::test {

void ScriptedPrompts::answerOpenFile(const QString& path, int filterIndex) {
    openFiles_.push_back(OpenedFile{path, filterIndex});
}
void ScriptedPrompts::answerSaveFile(const QString& path) {
    saveFiles_.push_back(path);
}
void ScriptedPrompts::answerText(const QString& text) {
    texts_.push_back(text);
}
void ScriptedPrompts::answerColor(const QColor& color) {
    colors_.push_back(color);
}
void ScriptedPrompts::cancelNext() {
    // Cancels add up: two calls cancel the next two questions that go through next, whatever their
    // kind.
    ++cancels_;
}
void ScriptedPrompts::answerError(bool continueRunning) {
    errorAnswers_.push_back(continueRunning);
}

int ScriptedPrompts::unusedAnswers() const {
    // Pending cancels count as unused too; one queued file and one cancel give 2.
    return static_cast<int>(openFiles_.size() + saveFiles_.size() + texts_.size() + colors_.size() +
                            errorAnswers_.size() + quitAnswers_.size() + saveChoices_.size() + confirmAnswers_.size() +
                            newInterfaces_.size()) +
           cancels_;
}

template <typename T>
std::optional<T> ScriptedPrompts::next(std::deque<T>& queue, const char* kind) {
    // A pending cancel wins even when the queue holds answers, which then stay queued for later
    // questions.
    if (cancels_ > 0) {
        --cancels_;
        return std::nullopt;
    }
    if (queue.empty()) {
        // qFail records the failure and returns, so the caller then sees none, the same as a
        // cancel.
        QTest::qFail(qPrintable(QStringLiteral("unexpected %1 question").arg(QLatin1String(kind))), __FILE__, __LINE__);
        return std::nullopt;
    }
    T answer = queue.front();
    queue.pop_front();
    return answer;
}

std::optional<OpenedFile> ScriptedPrompts::openFile(QWidget*, const QString&, const QStringList& filters) {
    // The filters are stored before the answer is taken, so they are recorded even on a cancel or
    // an empty queue.
    lastFilters = filters;
    return next(openFiles_, "open-file");
}

std::optional<QString> ScriptedPrompts::saveFile(QWidget*, const QString&, const QStringList& filters) {
    lastFilters = filters;
    return next(saveFiles_, "save-file");
}

std::optional<QString> ScriptedPrompts::text(QWidget*, const QString&, const QString&, const QString&) {
    return next(texts_, "text");
}

void ScriptedPrompts::answerNewInterface(const NewInterfaceScript& script) {
    newInterfaces_.push_back(script);
}

std::optional<NewInterfaceAnswer> ScriptedPrompts::newInterface(QWidget* parent, const NewInterfaceQuestion& question) {
    // The script is taken before the dialog is built, so a pending cancel ends the question early;
    // the offered colour is recorded in every case.
    const std::optional<NewInterfaceScript> script = next(newInterfaces_, "new-interface");
    offeredInterfaceColours.push_back(question.offeredColour);
    if (!script) return std::nullopt;
    NewInterfaceDialog dialog(question, parent);
    // Each name is typed into the real dialog in turn, and its problem text and OK state are
    // recorded; only the last name typed stays in the dialog.
    for (const QString& typed : script->typed) {
        dialog.nameEdit()->setText(typed);
        nameChecks.push_back({typed, dialog.nameProblemLabel()->text(), dialog.okButton()->isEnabled()});
    }
    // A disabled OK after the last name ends the question as a cancel, as the user could not press
    // it.
    if (script->cancel || !dialog.okButton()->isEnabled()) return std::nullopt;
    if (script->colour) dialog.chooseColour(*script->colour);
    // QSpinBox::setValue clamps to the spin box range, so a width outside it is not kept as given.
    dialog.widthSpin()->setValue(script->width);
    dialog.okButton()->click();
    // A click on OK that does not accept the dialog also reads as a cancel.
    if (dialog.result() != QDialog::Accepted) return std::nullopt;
    return dialog.answer();
}

std::optional<QColor> ScriptedPrompts::color(QWidget*, const QColor&) {
    return next(colors_, "colour");
}

void ScriptedPrompts::message(QWidget*, const QString& text) {
    messages_.append(text);
}

void ScriptedPrompts::warning(QWidget*, const QString& text) {
    messages_.append(text);
    warnings_.append(text);
    // The hook runs after the text is recorded, so it can already see this warning in warnings().
    if (whileWarning_) whileWarning_();
}

bool ScriptedPrompts::errorContinue(QWidget*, const QString& text) {
    errors_.append(text);
    if (errorAnswers_.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected error: %1").arg(text)), __FILE__, __LINE__);
        // With no queued answer, an error falls back to continue; the quit and yes/no questions
        // fall back to false and save-changes to Cancel.
        return true;
    }
    const bool answer = errorAnswers_.front();
    errorAnswers_.pop_front();
    return answer;
}

void ScriptedPrompts::answerQuit(bool quit) {
    quitAnswers_.push_back(quit);
}

bool ScriptedPrompts::confirmQuit(QWidget*, const QString& text) {
    questions_.append(text);
    if (quitAnswers_.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: %1").arg(text)), __FILE__, __LINE__);
        return false;
    }
    const bool answer = quitAnswers_.front();
    quitAnswers_.pop_front();
    return answer;
}

void ScriptedPrompts::answerSaveChanges(SaveChoice choice) {
    saveChoices_.push_back(choice);
}

SaveChoice ScriptedPrompts::askSaveChanges(QWidget*, const QString& name) {
    // The recorded question is the sentence built from the name by saveChangesQuestion, so tests
    // compare whole texts.
    const QString text = saveChangesQuestion(name);
    questions_.append(text);
    if (saveChoices_.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: %1").arg(text)), __FILE__, __LINE__);
        return SaveChoice::Cancel;
    }
    const SaveChoice choice = saveChoices_.front();
    saveChoices_.pop_front();
    return choice;
}

void ScriptedPrompts::answerConfirm(bool yes) {
    confirmAnswers_.push_back(yes);
}

bool ScriptedPrompts::confirm(QWidget*, const QString& text) {
    questions_.append(text);
    if (confirmAnswers_.empty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected question: %1").arg(text)), __FILE__, __LINE__);
        return false;
    }
    const bool answer = confirmAnswers_.front();
    confirmAnswers_.pop_front();
    return answer;
}

} // namespace brimel::ui::test
