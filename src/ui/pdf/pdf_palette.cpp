#include "ui/pdf/pdf_palette.h"

namespace brimel::ui {

namespace {

// 1001 levels put every multiple of 0.001 on a level of its own, so that the
// palette stops (and 0.125, halfway to blue) come out exactly.
constexpr int kLevelCount = 1001;

} // namespace

QCPColorGradient pdfPalette() {
    QCPColorGradient palette;
    palette.clearColorStops();
    palette.setColorStopAt(0.0, QColor(0xff, 0xff, 0xff));
    palette.setColorStopAt(0.25, QColor(0x00, 0x00, 0xff));
    palette.setColorStopAt(0.5, QColor(0x00, 0xff, 0x00));
    palette.setColorStopAt(0.75, QColor(0xff, 0xff, 0x00));
    palette.setColorStopAt(1.0, QColor(0xff, 0x00, 0x00));
    palette.setColorInterpolation(QCPColorGradient::ciRGB);
    palette.setLevelCount(kLevelCount);
    palette.setPeriodic(false);
    return palette;
}

} // namespace brimel::ui
