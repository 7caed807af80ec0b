#pragma once
// The prompt interface of the window benchmarks: file and colour questions
// get no answer, text questions and the new-interface dialog take the queued answers, Delete All's
// question is answered yes, and any other error or yes/no question stops the
// program, since a benchmark that meets one measures the wrong thing.
#include <QStringList>
#include <deque>

#include "ui/common/prompts.h"

namespace brimel::bench {

class BenchPrompts : public ui::Prompts {
public:
    std::deque<QString> texts; // answers to the next text questions, in order
    bool messagesAreFaults = false;

    std::optional<ui::OpenedFile> openFile(QWidget*, const QString&, const QStringList&) override { return {}; }
    std::optional<QString> saveFile(QWidget*, const QString&, const QStringList&) override { return {}; }
    std::optional<QString> text(QWidget*, const QString&, const QString&, const QString&) override;
    std::optional<QColor> color(QWidget*, const QColor&) override { return {}; }
    void message(QWidget*, const QString& text) override;
    void warning(QWidget*, const QString& text) override;
    bool errorContinue(QWidget*, const QString& text) override;
    bool confirmQuit(QWidget*, const QString& text) override;
    ui::SaveChoice askSaveChanges(QWidget*, const QString& name) override;
    bool confirm(QWidget*, const QString& text) override;
    // The next queued text is the name and the one after it the width.
    std::optional<ui::NewInterfaceAnswer> newInterface(QWidget*, const ui::NewInterfaceQuestion&) override;
};

} // namespace brimel::bench
