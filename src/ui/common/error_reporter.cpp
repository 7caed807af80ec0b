/*
 * Keeps three process-wide hooks in function-local statics: the quit action, the unexported-work
 * check and the leave guard. guarded and refusing run a body inside a try block and show a fault
 * through Prompts::errorContinue. When the user picks Quit there, mayQuit consults the leave guard
 * first, then the work check, and only if it agrees does the quit action run.
 */
#include "ui/common/error_reporter.h"

#include <QCoreApplication>
#include <QString>
#include <exception>

#include "core/base/error.h"
#include "ui/common/prompts.h"

namespace brimel::ui {

namespace {

std::function<void()>& quitAction() {
    // By default the event loop exits with code 1.
    static std::function<void()> action = [] { QCoreApplication::exit(1); };
    return action;
}

std::function<bool()>& unexportedWork() {
    static std::function<bool()> check;
    return check;
}

void report(QWidget* parent, Prompts& prompts, const char* what) {
    // Quitting happens only when errorContinue returns false and mayQuit agrees; a refused quit
    // leaves the program running in its current state.
    if (!prompts.errorContinue(parent, QString::fromUtf8(what)) && mayQuit(parent, prompts)) quitAction()();
}

} // namespace

QString quitQuestion() {
    return QStringLiteral("Quit Brimel? Interfaces that are not exported will be lost.");
}

void setUnexportedWorkCheck(std::function<bool()> check) {
    unexportedWork() = std::move(check);
}

std::function<bool()>& leaveGuard() {
    static std::function<bool()> guard;
    return guard;
}

void setLeaveGuard(std::function<bool()> guard) {
    leaveGuard() = std::move(guard);
}

bool mayQuit(QWidget* parent, Prompts& prompts) {
    // An installed guard decides alone; the work check and quitQuestion are then not used.
    if (const auto& guard = leaveGuard()) return guard();
    const auto& check = unexportedWork();
    // With no check installed, or nothing to lose, quitting goes ahead without a question.
    if (!check || !check()) return true;
    return prompts.confirmQuit(parent, quitQuestion());
}

bool guarded(QWidget* parent, Prompts& prompts, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const std::exception& error) { // brimel::Error is one of these
        // Exceptions that do not derive from std::exception are not caught here and pass on to the
        // caller.
        report(parent, prompts, error.what());
    }
    return false;
}

bool refusing(QWidget* parent, Prompts& prompts, const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const Error& refusal) {
        prompts.warning(parent, QString::fromUtf8(refusal.what()));
    } catch (const std::exception& error) {
        report(parent, prompts, error.what());
    }
    return false;
}

void setQuitAction(std::function<void()> action) {
    quitAction() = std::move(action);
}

} // namespace brimel::ui
