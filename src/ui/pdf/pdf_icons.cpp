/*
 * Paints icons through icons::painted with a shared round-capped pen. Mirrored arrows serve the
 * two move buttons. A three-by-three shaded grid appears in two icons: the export icon, where it
 * sits inside a page with a green arrow, and the reference-curve icon, where a black curve is
 * drawn over it.
 */
#include "ui/pdf/pdf_icons.h"

#include "ui/common/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>

namespace brimel::ui::pdf_icons {

namespace {

using icons::painted;
const QColor kOutline(0x34, 0x49, 0x5e);
const QColor kBlue(0x2e, 0x86, 0xc1);
const QColor kGreen(0x27, 0xae, 0x60);
const QColor kPaper(0xfd, 0xfe, 0xfe);

QPen pen(const QColor& color, qreal width) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A filled arrow pointing right (+1) or left (-1) across the middle.
QIcon arrow(int direction) {
    return painted([direction](QPainter& p) {
        // The arrow spans x from 5 to 27; its tip x1 is at 27 for +1 and at 5 for -1.
        const qreal x0 = direction > 0 ? 5 : 27, x1 = direction > 0 ? 27 : 5;
        // The head begins 10 units back from the tip, at x 17 for +1 and x 15 for -1.
        const qreal neck = x1 - direction * 10;
        p.setPen(pen(kOutline, 1.5));
        p.setBrush(kBlue);
        // The seven points trace the shaft between heights 12 and 20, then the head widening to 6
        // and 26 and closing at the tip at height 16.
        p.drawPolygon(QPolygonF({QPointF(x0, 12), QPointF(neck, 12), QPointF(neck, 6), QPointF(x1, 16),
                                 QPointF(neck, 26), QPointF(neck, 20), QPointF(x0, 20)}));
    });
}

// Three by three cells shaded like a small density map.
void densityCells(QPainter& p, const QRectF& area) {
    const QColor shades[3][3] = {{Qt::white, QColor(0x80, 0x80, 0xff), Qt::white},
                                 {QColor(0x80, 0x80, 0xff), Qt::green, Qt::yellow},
                                 {Qt::white, Qt::yellow, Qt::red}};
    // Each cell is a third of the area, so the 14 by 14 area in the export icon gives cells about
    // 4.67 units wide.
    const qreal w = area.width() / 3, h = area.height() / 3;
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(shades[r][c]);
            p.drawRect(QRectF(area.left() + c * w, area.top() + r * h, w, h));
        }
    // The outline is drawn after the fills so that it lies over the outer cell edges.
    p.setPen(pen(kOutline, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
}

} // namespace

QIcon moveRight() {
    return arrow(+1);
}
QIcon moveLeft() {
    return arrow(-1);
}

QIcon exportRokDoc() {
    return painted([](QPainter& p) {
        p.setPen(pen(kOutline, 2));
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(3, 3, 20, 26), 2, 2);
        densityCells(p, QRectF(6, 6, 14, 14));
        p.setPen(pen(kOutline, 1.2));
        p.drawLine(QPointF(6, 24), QPointF(20, 24));
        p.setPen(pen(kGreen, 2.5));
        // The two short strokes from (29, 17) form the head of the green arrow.
        p.drawLine(QPointF(18, 17), QPointF(29, 17));
        p.drawLine(QPointF(29, 17), QPointF(24, 13));
        p.drawLine(QPointF(29, 17), QPointF(24, 21));
    });
}

QIcon referenceCurves() {
    return painted([](QPainter& p) {
        densityCells(p, QRectF(3, 3, 26, 26));
        QPainterPath curve;
        curve.moveTo(4, 8);
        curve.cubicTo(QPointF(12, 10), QPointF(18, 18), QPointF(28, 26));
        p.setPen(pen(Qt::black, 3));
        p.drawPath(curve);
    });
}

} // namespace brimel::ui::pdf_icons
