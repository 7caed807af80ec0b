/*
 * Opens a window beside an anchor widget: placeOnce reads the anchor's frame in global coordinates
 * and its screen, then moves the window once to the point besideWindow picks inside that screen's
 * available area.
 */
#include "ui/common/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace brimel::ui {

QPoint besideWindow(const QRect& anchor, const QSize& size, const QRect& available) {
    int x = anchor.right() + 1;
    // Example: anchor right edge 999, window width 400, available right edge 1919: x starts at
    // 1000, and the window's right edge 1399 fits, so x stays 1000.
    if (x + size.width() - 1 > available.right()) x = anchor.left() - size.width();
    if (x < available.left()) x = available.right() + 1 - size.width();
    x = std::max(x, available.left());
    const int lowest = available.bottom() + 1 - size.height();
    const int y = std::max(available.top(), std::min(anchor.top(), lowest));
    return {x, y};
}

void BesideAnchor::placeOnce(QWidget& window) {
    // A missing anchor or screen returns before placed_ is set, so the next call tries again.
    if (placed_ || !anchor_) return;
    const QScreen* screen = anchor_->screen();
    if (!screen) return;
    const QRect anchorFrame(anchor_->mapToGlobal(QPoint(0, 0)), anchor_->size());
    // The layout makes the window at least its minimum size when it shows.
    const QSize size = window.frameGeometry().size().expandedTo(window.minimumSizeHint());
    window.move(besideWindow(anchorFrame, size, screen->availableGeometry()));
    placed_ = true;
}

} // namespace brimel::ui
