#pragma once
// Prompts answered from a script: each kind of question takes the next queued
// answer. Every message and error shown is recorded so tests can check the
// texts; a question with no queued answer fails the running test.
#include <QColor>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "ui/common/prompts.h"

namespace brimel::ui::test {

// What the user does in the new-interface dialog: each name typed in turn,
// then OK if it is enabled (or Cancel when `cancel` is set).
struct NewInterfaceScript {
    QStringList typed;
    std::optional<QColor> colour; // none: the offered colour left as it is
    int width = 1;
    bool cancel = false;
};

// A name typed into the new-interface dialog and what the dialog showed.
struct NameCheck {
    QString typed, problem;
    bool okEnabled = false;
};

class ScriptedPrompts : public Prompts {
public:
    void answerNewInterface(const NewInterfaceScript& script);
    void answerOpenFile(const QString& path, int filterIndex = 0);
    void answerSaveFile(const QString& path);
    void answerText(const QString& text);
    void answerColor(const QColor& color);
    void cancelNext(); // the next open/save/text/colour question is cancelled
    // The user's choice in the next error box: continue (true) or quit.
    void answerError(bool continueRunning);
    // The user's choice in the next quit question: quit (true) or continue.
    void answerQuit(bool quit);
    // The user's choice in the next "Save changes to NAME?" question.
    void answerSaveChanges(SaveChoice choice);
    // The user's answer to the next yes/no question.
    void answerConfirm(bool yes);

    // Every box with OK: messages and warnings.
    const QStringList& messages() const { return messages_; }
    // The refusals of input among them, shown as warnings.
    const QStringList& warnings() const { return warnings_; }
    const QStringList& errors() const { return errors_; }
    const QStringList& questions() const { return questions_; }
    // What showing a warning does to the window under it, as a modal box
    // takes the focus; nothing by default.
    void whileWarningShown(std::function<void()> action) { whileWarning_ = std::move(action); }
    // Answers queued but never asked for.
    int unusedAnswers() const;

    std::optional<OpenedFile> openFile(QWidget* parent, const QString& caption, const QStringList& filters) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& caption, const QStringList& filters) override;
    std::optional<QString> text(QWidget* parent, const QString& caption, const QString& label,
                                const QString& initial) override;
    std::optional<QColor> color(QWidget* parent, const QColor& initial) override;
    void message(QWidget* parent, const QString& text) override;
    void warning(QWidget* parent, const QString& text) override;
    bool errorContinue(QWidget* parent, const QString& text) override;
    bool confirmQuit(QWidget* parent, const QString& text) override;
    SaveChoice askSaveChanges(QWidget* parent, const QString& name) override;
    bool confirm(QWidget* parent, const QString& text) override;
    // Drives the real dialog by the next script.
    std::optional<NewInterfaceAnswer> newInterface(QWidget* parent, const NewInterfaceQuestion& question) override;

    QStringList lastFilters;                     // of the last file question
    std::vector<NameCheck> nameChecks;           // of every new-interface dialog
    std::vector<QColor> offeredInterfaceColours; // the colour each new-interface dialog offered

private:
    template <typename T>
    std::optional<T> next(std::deque<T>& queue, const char* kind);

    std::deque<OpenedFile> openFiles_;
    std::deque<QString> saveFiles_;
    std::deque<QString> texts_;
    std::deque<QColor> colors_;
    std::deque<bool> errorAnswers_;
    std::deque<bool> quitAnswers_;
    std::deque<SaveChoice> saveChoices_;
    std::deque<bool> confirmAnswers_;
    std::deque<NewInterfaceScript> newInterfaces_;
    std::function<void()> whileWarning_;
    int cancels_ = 0;
    QStringList messages_;
    QStringList warnings_;
    QStringList errors_;
    QStringList questions_;
};

} // namespace brimel::ui::test
