/*
 * Lays out the three depth tracks in a row and keeps them in step. A change to any track's depth
 * axis is copied to the other two, and dragging a pick line on any track moves that line on all
 * three. Each track gets its own DepthTrackTools, and all of their drag signals arrive here. When
 * a single line is dropped, the view reports depths read back from the tracks; interval drags are
 * passed on as signals for a caller to apply. The other setters send one call to every track
 * without replotting, so callers follow them with replotPicks or replotAll.
 */
#include "ui/tracks/depth_tracks_view.h"

#include <QHBoxLayout>
#include <cmath>

#include "ui/tracks/depth_track_tools.h"

namespace brimel::ui {

namespace {

constexpr double kTrackShareOfPanel = 0.33333; // the rule's factor, not one third

} // namespace

// The result is rounded to the nearest pixel: a 600-pixel panel gives 600 × 0.33333 = 199.998,
// which lround makes 200.
int trackWidthForPanel(int panelWidth) {
    return static_cast<int>(std::lround(panelWidth * kTrackShareOfPanel));
}

DepthTracksView::DepthTracksView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DepthTracks"));
    // Each track starts with its own value range; only the depth axes are shared, and
    // linkDepthRanges sets that up below.
    tracks_[0] = new DepthTrack(1, QStringLiteral("P-wave"), QCPRange(0, 10), this);
    tracks_[1] = new DepthTrack(2, QStringLiteral("S-wave"), QCPRange(0, 1), this);
    tracks_[2] = new DepthTrack(3, QStringLiteral("Density"), QCPRange(0, 1), this);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tracks_[0]);
    layout->addWidget(tracks_[1], 1); // the middle track takes what is left
    layout->addWidget(tracks_[2]);
    // Only the outer tracks get a fixed width; setTrackWidth later replaces both with a single
    // figure.
    tracks_[0]->setFixedWidth(171);
    tracks_[2]->setFixedWidth(114);

    for (int i = 0; i < kTrackCount; ++i) {
        tools_[i] = new DepthTrackTools(tracks_[i]);
        connect(tools_[i], &DepthTrackTools::lineMoved, this, &DepthTracksView::followDrag);
        // The drop reports the depths of track 0, which match the other tracks because followDrag
        // moved the line on all three.
        connect(tools_[i], &DepthTrackTools::lineDropped, this, [this] { emit picksDropped(linePicks()); });
        connect(tools_[i], &DepthTrackTools::intervalMoved, this, &DepthTracksView::intervalDragged);
        connect(tools_[i], &DepthTrackTools::intervalDropped, this, &DepthTracksView::intervalDropped);
    }
    linkDepthRanges();
}

void DepthTracksView::linkDepthRanges() {
    for (DepthTrack* source : tracks_) {
        connect(source->yAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this,
                [this, source](const QCPRange& range) {
                    for (DepthTrack* other : tracks_) {
                        if (other == source) continue;
                        other->yAxis->setRange(range); // unchanged ranges emit nothing, so no loop
                        // A queued replot lets several range changes in one event-loop pass
                        // repaint each track only once.
                        other->replot(QCustomPlot::rpQueuedReplot);
                    }
                });
    }
}

void DepthTracksView::followDrag(PickLine line, double depth) {
    for (DepthTrack* track : tracks_) {
        // The dragged track is updated too, so its own tools need no special case; only the pick
        // layer is redrawn, not the curves.
        track->setPickLineDepth(line, depth);
        track->replotPicks();
    }
}

void DepthTracksView::setTrackWidth(int width) {
    // The middle track fills what the outer two leave, so its own width
    // setting would have no lasting effect.
    tracks_[0]->setFixedWidth(width);
    tracks_[2]->setFixedWidth(width);
}

void DepthTracksView::setPicks(const Picks& picks) {
    // No replot happens here; the caller repaints with replotPicks once every value is set.
    for (DepthTrack* track : tracks_) {
        track->setPickLineDepth(PickLine::Marker, picks.Marker);
        track->setPickLineDepth(PickLine::UpperTop, picks.UpperTop);
        track->setPickLineDepth(PickLine::LowerBase, picks.LowerBase);
    }
}

Picks DepthTracksView::linePicks() const {
    Picks picks;
    picks.Marker = tracks_[0]->pickLineDepth(PickLine::Marker);
    picks.UpperTop = tracks_[0]->pickLineDepth(PickLine::UpperTop);
    picks.LowerBase = tracks_[0]->pickLineDepth(PickLine::LowerBase);
    return picks;
}

void DepthTracksView::setShading(double top, double base) {
    for (DepthTrack* track : tracks_) track->setShading(top, base);
}

void DepthTracksView::clearShading() {
    for (DepthTrack* track : tracks_) track->clearShading();
}

void DepthTracksView::setPickItemsVisible(bool visible) {
    for (DepthTrack* track : tracks_) track->setPickItemsVisible(visible);
}

void DepthTracksView::setFullDepthRange(double top, double base) {
    for (DepthTrack* track : tracks_) track->setFullDepthRange(QCPRange(top, base));
}

void DepthTracksView::clearCurves() {
    for (DepthTrack* track : tracks_) track->clearCurve();
}

void DepthTracksView::replotPicks() {
    for (DepthTrack* track : tracks_) track->replotPicks();
}

void DepthTracksView::replotAll() {
    for (DepthTrack* track : tracks_) track->replot();
}

} // namespace brimel::ui
