#pragma once
// The three depth tracks side by side (P-wave, S-wave, density): one depth
// range shared by all three, independent value ranges, and the pick lines
// that follow a drag on any track live.
#include <QWidget>
#include <array>

#include "core/workspace/workspace.h"
#include "ui/tracks/depth_track.h"

namespace brimel::ui {

class DepthTrackTools;

// The width of each track for a right panel of `panelWidth` pixels.
int trackWidthForPanel(int panelWidth);

class DepthTracksView : public QWidget {
    Q_OBJECT
public:
    explicit DepthTracksView(QWidget* parent = nullptr);

    static constexpr int kTrackCount = 3;
    // Track 0 "Chart1" (P-wave), 1 "Chart2" (S-wave), 2 "Chart3" (density).
    DepthTrack* track(int index) const { return tracks_[index]; }
    DepthTrackTools* tools(int index) const { return tools_[index]; }

    void setTrackWidth(int width);

    void setPicks(const Picks& picks);
    Picks linePicks() const; // the depths the lines stand at now
    void setShading(double top, double base);
    void clearShading();
    void setPickItemsVisible(bool visible);
    void setFullDepthRange(double top, double base);
    void clearCurves();

    void replotPicks();
    void replotAll();

signals:
    // A pick line was released after a Ctrl + drag; `picks` are the lines' depths.
    void picksDropped(const brimel::Picks& picks);
    // Shift + Ctrl + drag of the three lines together, by `delta` so far.
    void intervalDragged(double delta);
    void intervalDropped(double delta);

private:
    void linkDepthRanges();
    void followDrag(PickLine line, double depth);

    std::array<DepthTrack*, kTrackCount> tracks_{};
    std::array<DepthTrackTools*, kTrackCount> tools_{};
};

} // namespace brimel::ui
