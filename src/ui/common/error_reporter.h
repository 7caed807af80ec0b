#pragma once
// The one place where an error that ends a handler reaches the user: a box
// with its text and the choice to continue with the current state or quit.
#include <QString>
#include <functional>

class QWidget;

namespace brimel::ui {

class Prompts;

// Runs `body`; a brimel::Error or std::exception it throws is shown through
// Prompts::errorContinue. Returns true when `body` ran to its end.
bool guarded(QWidget* parent, Prompts& prompts, const std::function<void()>& body);

// Runs `body`, which acts on what the user typed: a brimel::Error it throws
// refuses that input and is said in a plain warning with OK (Prompts::warning);
// any other exception is a fault, reported as guarded() does. Returns true when
// `body` ran to its end.
bool refusing(QWidget* parent, Prompts& prompts, const std::function<void()>& body);

// The question asked before quitting while there is work to lose.
QString quitQuestion(); // "Quit Brimel? Interfaces that are not exported will be lost."

// Whether quitting now would lose work (interfaces exist); none by default.
// The session sets it for its lifetime.
void setUnexportedWorkCheck(std::function<bool()> check);

// Asks quitQuestion() through `prompts` when there is work to lose; true
// when the program may end.
bool mayQuit(QWidget* parent, Prompts& prompts);
// A guard that decides instead of the unexported-work question: true when
// Brimel may quit (it asks to save unsaved work). Null to remove it.
void setLeaveGuard(std::function<bool()> guard);

// What "Quit" does; by default it ends the application's event loop.
// Tests replace it to observe the choice.
void setQuitAction(std::function<void()> action);

} // namespace brimel::ui
