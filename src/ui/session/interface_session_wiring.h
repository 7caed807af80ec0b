#pragma once
// How the interface models plug into a session: the controller of the main
// window's "Interface List" box, and the three windows it opens.
#include <memory>

namespace brimel::ui {

class InterfaceController;
class MainWindow;

// The controller on the main window's interface list, charts and buttons.
// Keep it beside the main window and release it first (declare it after
// the window), so that it frees the interface series while the charts exist.
std::unique_ptr<InterfaceController> createInterfaceController(MainWindow& main);

} // namespace brimel::ui
