#include "ui/tracks/depth_track_tools.h"

namespace brimel::ui {

DepthTrackTools::DepthTrackTools(DepthTrack* track)
    : ChartMouseTools(track, track->yAxis, [track] { track->zoomFull(); }), track_(track) {}

bool DepthTrackTools::startCustomDrag(QMouseEvent* event) {
    const bool ctrlLeft = event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier);
    if (!ctrlLeft) return false;
    // With the pick lines hidden, Ctrl + drag has no line to move and does nothing.
    active_ = track_->pickItemsVisible();
    if (!active_) return true;
    dragged_ = track_->nearestPickLine(event->pos().y());
    moved_ = false;
    track_->setCursor(Qt::SizeVerCursor);
    return true;
}

void DepthTrackTools::customDragMove(QMouseEvent* event) {
    if (!active_) return;
    moved_ = true;
    emit lineMoved(dragged_, track_->yAxis->pixelToCoord(event->pos().y()));
}

void DepthTrackTools::customDragEnd(QMouseEvent* event) {
    if (!active_) return;
    track_->unsetCursor();
    if (moved_) customDragMove(event); // the line ends where the button went up
    emit lineDropped(dragged_);
}

} // namespace brimel::ui
