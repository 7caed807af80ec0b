#pragma once
// A whole Brimel session driven by a test: scripted prompts, the windows, and
// the steps of a user journey (load, choose curves, drag a pick line).
#include <QPoint>
#include <QString>
#include <memory>

#include "support/scripted_prompts.h"
#include "ui/session/session.h"
#include "ui/tracks/depth_track.h"

namespace brimel::ui {
class MainWindow;
}

namespace brimel::ui::test {

QString fixtureWell(); // tests/data/ui-well.las: DEPT, DT, VP, VS, RHOB over 1000 .. 1100 m
QString exampleWell(); // examples/synthetic-well.las

// Curve indices in the fixture well.
enum FixtureCurve { kDepth = 0, kSonic = 1, kVp = 2, kVs = 3, kDensity = 4 };

class Harness {
public:
    Harness();
    ~Harness();

    ScriptedPrompts& prompts() { return *prompts_; }
    Session& session() { return *session_; }
    MainWindow& window() const;
    const Workspace& workspace() const { return session_->workspace(); }
    bool quitRequested() const { return quitRequested_; }

    // Shows the main window and waits until it is exposed.
    bool showWindow();
    // Presses the load button and answers the file question.
    void load(const QString& path, int filterIndex = 0);
    void chooseCurve(CurveRole role, int index);
    void chooseCurves(int vp, int vs, int den);

private:
    ScriptedPrompts* prompts_ = nullptr; // owned by the session
    std::unique_ptr<Session> session_;
    bool quitRequested_ = false;
};

// The pixel of `depth` on a track, half way across its plot area.
QPoint pixelAtDepth(DepthTrack* track, double depth);
// A Ctrl + left drag from one depth to another, with moves in between.
void ctrlDrag(DepthTrack* track, double fromDepth, double toDepth);
// Press, move and release with no modifier (Shift or none) and a button.
void mouseDrag(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint from, QPoint to);

} // namespace brimel::ui::test
