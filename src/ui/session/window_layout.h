#pragma once
// The main window's size, place and track/chart splitter: a first start uses
// most of the screen; later starts open as the user left them, kept in the
// settings.
#include <QRect>
#include <QSize>

namespace brimel::ui {

class MainWindow;

// The frame a first start opens in on a screen of `available` geometry: nine
// tenths of it each way, never less than `made` (the size the window is
// made at, kept on a smaller screen), centred.
QRect firstWindowFrame(const QRect& available, const QSize& made);

// Shows nothing: places and sizes `window` and its splitter from the
// settings, or at the first frame when none are kept.
void restoreWindowLayout(MainWindow& window);
void rememberWindowLayout(const MainWindow& window);
void forgetWindowLayout(); // a first start again

} // namespace brimel::ui
