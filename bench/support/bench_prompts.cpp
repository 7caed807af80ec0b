/*
 * Answers the window benchmarks' questions from the queue in `texts`, taken front first, while
 * each refusal, error and unexpected question ends the program through qFatal; plain messages end
 * it only when messagesAreFaults is set.
 */
#include "support/bench_prompts.h"

#include <QtGlobal>

namespace brimel::bench {

std::optional<QString> BenchPrompts::text(QWidget*, const QString&, const QString&, const QString&) {
    // With nothing queued, the question counts as cancelled.
    if (texts.empty()) return {};
    QString answer = texts.front();
    texts.pop_front();
    return answer;
}

std::optional<ui::NewInterfaceAnswer> BenchPrompts::newInterface(QWidget*, const ui::NewInterfaceQuestion&) {
    // Both answers must be queued; with only one left, neither is taken and the dialog counts as
    // cancelled.
    if (texts.size() < 2) return {};
    ui::NewInterfaceAnswer answer;
    answer.name = texts.front();
    texts.pop_front();
    // toInt gives 0 for text that is not a whole number.
    answer.width = texts.front().toInt();
    texts.pop_front();
    return answer;
}

void BenchPrompts::message(QWidget*, const QString& text) {
    if (messagesAreFaults) qFatal("unexpected message: %s", qPrintable(text));
}

void BenchPrompts::warning(QWidget*, const QString& text) {
    qFatal("unexpected refusal: %s", qPrintable(text));
}

bool BenchPrompts::errorContinue(QWidget*, const QString& text) {
    qFatal("unexpected error: %s", qPrintable(text));
}

bool BenchPrompts::confirmQuit(QWidget*, const QString& text) {
    qFatal("unexpected question: %s", qPrintable(text));
}

ui::SaveChoice BenchPrompts::askSaveChanges(QWidget*, const QString& name) {
    qFatal("unexpected question about saving %s", qPrintable(name));
}

// Delete All asks first; the benchmarks that press it mean it.
bool BenchPrompts::confirm(QWidget*, const QString& text) {
    if (text.startsWith(QLatin1String("Delete all "))) return true;
    qFatal("unexpected question: %s", qPrintable(text));
}

} // namespace brimel::bench
