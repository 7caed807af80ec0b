// The mouse tools of the depth tracks: rectangle zoom, click to restore,
// depth-only zoom, pan and wheel zoom, with one depth range for all tracks.
#include <QTest>
#include <QWheelEvent>

#include "support/harness.h"
#include "ui/main/main_window.h"
#include "ui/tracks/depth_tracks_view.h"

using namespace brimel;
using namespace brimel::ui;
using namespace brimel::ui::test;

namespace {

// Drives the three depth tracks of the main window with test mouse and wheel events and checks
// their axis ranges. init builds a fresh Harness with the fixture well loaded, chooses its Vp, Vs
// and density curves and shows the window, so each test starts at full extent; cleanup destroys
// it. Pixels are found from data coordinates through each track's own axes. Each test also
// compares depth ranges across tracks, since depth is shared while each value axis stays the
// track's own.
QPoint pixelAt(DepthTrack* track, double value, double depth) {
    // The row comes from the harness's depth helper, and the column from the value mapped through
    // the track's x axis and rounded to the nearest pixel.
    QPoint pixel = pixelAtDepth(track, depth);
    pixel.setX(static_cast<int>(std::lround(track->xAxis->coordToPixel(value))));
    return pixel;
}

// Absolute difference, with the tolerance itself still counted as near.
bool near(double a, double b, double tolerance) {
    return std::abs(a - b) <= tolerance;
}

} // namespace

class DepthTracksTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void leftDragZoomsRectangleOnItsTrackAndDepthOnAll();
    void leftClickRestoresFullExtent();
    void shiftDragZoomsDepthOnlyWithRedFrame();
    void rightDragPans();
    void wheelZoomsDepthAboutCursor();

private:
    DepthTrack* track(int index) const { return harness_->window().depthTracks()->track(index); }
    // Recreated in init before every test, so no zoom carries over from one test to the next.
    std::unique_ptr<Harness> harness_;
};

void DepthTracksTest::init() {
    harness_ = std::make_unique<Harness>();
    harness_->load(fixtureWell());
    harness_->chooseCurves(kVp, kVs, kDensity);
    QVERIFY(harness_->showWindow());
}

void DepthTracksTest::cleanup() {
    harness_.reset();
}

void DepthTracksTest::leftDragZoomsRectangleOnItsTrackAndDepthOnAll() {
    DepthTrack* density = track(2);
    const QCPRange p = track(0)->xAxis->range(), s = track(1)->xAxis->range();
    const QCPRange values = density->xAxis->range();
    // The quarter and three-quarter points of the value range give a rectangle over the middle
    // half.
    const double low = values.lower + values.size() * 0.25, high = values.lower + values.size() * 0.75;
    mouseDrag(density, Qt::LeftButton, Qt::NoModifier, pixelAt(density, low, 1020), pixelAt(density, high, 1030));

    const double tolerance = 0.5; // a pixel or so in depth
    QVERIFY(near(density->yAxis->range().lower, 1020, tolerance));
    QVERIFY(near(density->yAxis->range().upper, 1030, tolerance));
    // The value tolerance is 2% of the range, since the dragged pixels are rounded.
    QVERIFY(near(density->xAxis->range().lower, low, values.size() * 0.02));
    QVERIFY(near(density->xAxis->range().upper, high, values.size() * 0.02));
    QCOMPARE(track(0)->yAxis->range(), density->yAxis->range());
    QCOMPARE(track(1)->yAxis->range(), density->yAxis->range());
    QCOMPARE(track(0)->xAxis->range(), p); // horizontal ranges stay independent
    QCOMPARE(track(1)->xAxis->range(), s);
}

void DepthTracksTest::leftClickRestoresFullExtent() {
    DepthTrack* vp = track(0);
    const QCPRange fullValues = vp->xAxis->range();
    mouseDrag(vp, Qt::LeftButton, Qt::NoModifier, pixelAt(vp, fullValues.center(), 1010),
              pixelAt(vp, fullValues.upper, 1020));
    // The drag must have zoomed depth to under 20 m before the click is tested.
    QVERIFY(vp->yAxis->range().size() < 20);
    const QPoint at = pixelAtDepth(vp, 1015);
    // A click with no drag restores both axes; the fixture well's full depth extent is 1000 to
    // 1100 m on every track.
    QTest::mouseClick(vp, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(vp->xAxis->range(), fullValues);
    for (int i = 0; i < DepthTracksView::kTrackCount; ++i) QCOMPARE(track(i)->yAxis->range(), QCPRange(1000, 1100));
}

void DepthTracksTest::shiftDragZoomsDepthOnlyWithRedFrame() {
    DepthTrack* vs = track(1);
    const QCPRange values = vs->xAxis->range();
    // Shift with a left drag shows a red frame of width 2 while moving and zooms depth only.
    QTest::mousePress(vs, Qt::LeftButton, Qt::ShiftModifier, pixelAt(vs, values.center(), 1060));
    QTest::mouseMove(vs, pixelAt(vs, values.center() + values.size() * 0.1, 1080));
    auto* frame = static_cast<QCPItemRect*>(vs->findChild<QCPItemRect*>("Chart2ZoomFrame"));
    QVERIFY(frame && frame->visible());
    QCOMPARE(frame->pen().color(), QColor(Qt::red));
    QCOMPARE(frame->pen().widthF(), 2.0);
    QTest::mouseRelease(vs, Qt::LeftButton, Qt::ShiftModifier,
                        pixelAt(vs, values.center() + values.size() * 0.1, 1080));

    // On release the frame hides and the value range is untouched.
    QVERIFY(!frame->visible());
    QCOMPARE(vs->xAxis->range(), values);
    QVERIFY(near(vs->yAxis->range().lower, 1060, 0.5));
    QVERIFY(near(vs->yAxis->range().upper, 1080, 0.5));
    QCOMPARE(track(0)->yAxis->range(), vs->yAxis->range());
}

void DepthTracksTest::rightDragPans() {
    DepthTrack* vp = track(0);
    const QCPRange values = vp->xAxis->range();
    // Dragging up from 1060 to 1050 m pans by 10 m.
    mouseDrag(vp, Qt::RightButton, Qt::NoModifier, pixelAt(vp, values.center(), 1060),
              pixelAt(vp, values.center(), 1050));
    const QCPRange depths = vp->yAxis->range();
    QVERIFY(near(depths.size(), 100, 1e-9)); // a pan keeps the size
    QVERIFY(near(depths.lower, 1010, 0.5));  // content moved up by 10 m
    QCOMPARE(track(2)->yAxis->range(), depths);
    QVERIFY(near(vp->xAxis->range().size(), values.size(), 1e-9));
}

void DepthTracksTest::wheelZoomsDepthAboutCursor() {
    DepthTrack* density = track(2);
    const QCPRange values = density->xAxis->range();
    const QPoint at = pixelAtDepth(density, 1025);
    // The depth under the cursor is read back from the pixel rather than taken as 1025, so
    // rounding cannot affect the comparison.
    const double depthAtCursor = density->yAxis->pixelToCoord(at.y());
    // An angle delta of +120, one standard wheel step away from the user, must zoom depth in.
    QWheelEvent wheel(at, density->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(density, &wheel);

    const QCPRange depths = density->yAxis->range();
    QVERIFY(depths.size() < 100);
    QVERIFY(near(density->yAxis->pixelToCoord(at.y()), depthAtCursor, 1e-6)); // the cursor's depth stays put
    QCOMPARE(density->xAxis->range(), values);
    QCOMPARE(track(1)->yAxis->range(), depths);
}

QTEST_MAIN(DepthTracksTest)
#include "test_depth_tracks.moc"
