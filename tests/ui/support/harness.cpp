/*
 * Drives a whole Session the way a test user would. The Harness makes a ScriptedPrompts, keeps a
 * raw pointer to it and hands ownership to the Session, so tests queue answers through prompts()
 * before the step that asks for them. load and chooseCurve act through the main window's log panel
 * widgets. The free functions turn depths into pixels on a track and send mouse drags with Qt Test
 * events.
 */
#include "support/harness.h"

#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include "ui/common/error_reporter.h"
#include "ui/main/log_panel.h"
#include "ui/main/main_window.h"

namespace brimel::ui::test {

QString fixtureWell() {
    return QStringLiteral(BRIMEL_TEST_DATA "/ui-well.las");
}
QString exampleWell() {
    return QStringLiteral(BRIMEL_EXAMPLES "/synthetic-well.las");
}

// The pointer is taken before the move because the unique_ptr is empty afterwards; the quit action
// only records the request, so a quit never ends the test process.
Harness::Harness() {
    auto prompts = std::make_unique<ScriptedPrompts>();
    prompts_ = prompts.get();
    session_ = std::make_unique<Session>(std::move(prompts));
    setQuitAction([this] { quitRequested_ = true; });
}

// The quit lambda captures this, so it is replaced with one that does nothing before the harness
// is gone.
Harness::~Harness() {
    setQuitAction([] {});
}

MainWindow& Harness::window() const {
    return *session_->mainWindow();
}

bool Harness::showWindow() {
    session_->show();
    return QTest::qWaitForWindowExposed(&window());
}

void Harness::load(const QString& path, int filterIndex) {
    // The answer is queued before the click so it is waiting when the load asks for a file.
    prompts_->answerOpenFile(path, filterIndex);
    window().logPanel()->loadButton()->click();
}

void Harness::chooseCurve(CurveRole role, int index) {
    // As a user does: the list takes the item and reports the choice.
    QComboBox* list = window().logPanel()->curveList(role);
    // setCurrentIndex on its own does not emit activated, which only a user choice emits; the
    // signal is sent by hand so handlers tied to activated run.
    list->setCurrentIndex(index);
    emit list->activated(index);
}

void Harness::chooseCurves(int vp, int vs, int den) {
    chooseCurve(CurveRole::Vp, vp);
    chooseCurve(CurveRole::Vs, vs);
    chooseCurve(CurveRole::Den, den);
}

QPoint pixelAtDepth(DepthTrack* track, double depth) {
    track->replot(); // lays out the axis rect, so pixels are valid
    const int x = track->axisRect()->rect().center().x();
    // coordToPixel gives a double, rounded to the nearest pixel; x is the middle of the axis rect,
    // so the point lies inside the plot area.
    return QPoint(x, static_cast<int>(std::lround(track->yAxis->coordToPixel(depth))));
}

void mouseDrag(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint from, QPoint to) {
    QTest::mousePress(widget, button, modifiers, from);
    // One move at the midpoint before the move to the end, so handlers see a drag in progress and
    // not a jump.
    QTest::mouseMove(widget, (from + to) / 2);
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, button, modifiers, to);
}

void ctrlDrag(DepthTrack* track, double fromDepth, double toDepth) {
    mouseDrag(track, Qt::LeftButton, Qt::ControlModifier, pixelAtDepth(track, fromDepth), pixelAtDepth(track, toDepth));
}

} // namespace brimel::ui::test
