#pragma once
// Where a window of the program opens: beside what it belongs to, never over it.
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>

class QWidget;

namespace brimel::ui {

// Where a window of `size` opens beside `anchor` (a frame in screen
// coordinates) within `available`: to its right, else to its left, else at
// the right edge over it; level with its top, kept on the screen.
QPoint besideWindow(const QRect& anchor, const QSize& size, const QRect& available);

// Opens a window beside a widget of another window (the interface list, say)
// the first time; after that it opens where the user left it.
class BesideAnchor {
public:
    void setAnchor(const QWidget* anchor) { anchor_ = anchor; }
    void placeOnce(QWidget& window);

private:
    QPointer<const QWidget> anchor_;
    bool placed_ = false;
};

} // namespace brimel::ui
