/*
 * Draws each toolbar icon in code. painted runs a drawing function on a transparent square pixmap
 * of kIconSize with antialiasing and wraps the result in a QIcon. The drawings use coordinates
 * laid out on a square 32 units wide. Shared helpers supply the rounded outline pen, arrow heads,
 * paper pages and a small bold caption, all in one fixed palette.
 */
#include "ui/common/icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <functional>

namespace brimel::ui::icons {

QIcon painted(const std::function<void(QPainter&)>& draw) {
    QPixmap pixmap(kIconSize, kIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // The painter is ended before the pixmap goes into the QIcon, so all drawing is complete by
    // then.
    painter.end();
    return QIcon(pixmap);
}

namespace {

const QColor kOutline(0x34, 0x49, 0x5e);
const QColor kBlue(0x2e, 0x86, 0xc1);
const QColor kGreen(0x27, 0xae, 0x60);
const QColor kRed(0xc0, 0x39, 0x2b);
const QColor kAmber(0xf3, 0x9c, 0x12);
const QColor kPaper(0xfd, 0xfe, 0xfe);

// Round caps and joins soften the line ends; the default is the outline colour, 2 pixels wide.
QPen outlinePen(const QColor& color = kOutline, qreal width = 2.0) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Two strokes run 5 back and 4 up or down from the tip. With direction +1 at (26, 11) they end at
// (21, 7) and (21, 15), an arrow pointing right.
void arrowHead(QPainter& p, QPointF tip, qreal direction) { // direction +1 right, -1 left
    p.drawLine(tip, tip + QPointF(-5 * direction, -4));
    p.drawLine(tip, tip + QPointF(-5 * direction, 4));
}

void page(QPainter& p, const QRectF& rect) {
    p.setPen(outlinePen());
    p.setBrush(kPaper);
    p.drawRoundedRect(rect, 2, 2);
}

void smallCaption(QPainter& p, const QString& text, const QRectF& rect, const QColor& color) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Sizing the font in pixels makes the caption fit the pixmap's grid whatever the screen
    // resolution.
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(rect, Qt::AlignCenter, text);
}

} // namespace

QIcon openFile() {
    return painted([](QPainter& p) {
        p.setPen(outlinePen());
        p.setBrush(kAmber.lighter(130));
        // The folder's back is an open path; with a brush set it is filled as if it were closed,
        // and the front panel drawn next covers its lower part.
        QPainterPath back;
        back.moveTo(4, 26);
        back.lineTo(4, 7);
        back.lineTo(12, 7);
        back.lineTo(15, 10);
        back.lineTo(26, 10);
        back.lineTo(26, 14);
        p.drawPath(back);
        p.setBrush(kAmber);
        p.drawPolygon(QPolygonF({QPointF(4, 26), QPointF(9, 14), QPointF(29, 14), QPointF(24, 26)}));
    });
}

// Two arrows in opposite directions: the upper one points right and the lower one points left.
QIcon convertVelocity() {
    return painted([](QPainter& p) {
        p.setPen(outlinePen(kBlue, 2.5));
        p.drawLine(QPointF(5, 11), QPointF(26, 11));
        arrowHead(p, QPointF(26, 11), +1);
        p.drawLine(QPointF(27, 21), QPointF(6, 21));
        arrowHead(p, QPointF(6, 21), -1);
    });
}

QIcon magicWand() {
    return painted([](QPainter& p) {
        p.setPen(outlinePen(kOutline, 3.5));
        p.drawLine(QPointF(6, 27), QPointF(19, 14));
        p.setPen(outlinePen(kAmber, 2));
        // The star at the wand's tip and two sparks.
        const QPointF tip(22, 10);
        for (int ray = 0; ray < 4; ++ray) {
            // Four lines through the tip at 0°, 45°, 90° and 135°, each 10 long, make an
            // eight-pointed star.
            const qreal angle = ray * M_PI / 4;
            const QPointF offset(5 * qCos(angle), 5 * qSin(angle));
            p.drawLine(tip - offset, tip + offset);
        }
        p.drawPoint(QPointF(12, 6));
        p.drawPoint(QPointF(27, 19));
    });
}

QIcon addInterface() {
    return painted([](QPainter& p) {
        p.setPen(outlinePen(kGreen, 4));
        p.drawLine(QPointF(16, 6), QPointF(16, 26));
        p.drawLine(QPointF(6, 16), QPointF(26, 16));
    });
}

// A red minus sign, the counterpart of the green plus in addInterface.
QIcon deleteSelected() {
    return painted([](QPainter& p) {
        p.setPen(outlinePen(kRed, 4));
        p.drawLine(QPointF(6, 16), QPointF(26, 16));
    });
}

QIcon deleteAll() {
    return painted([](QPainter& p) {
        p.setPen(outlinePen());
        // Three list rows at y 8, 15 and 22, with a red cross to their right.
        for (int row = 0; row < 3; ++row) p.drawLine(QPointF(4, 8 + 7 * row), QPointF(18, 8 + 7 * row));
        p.setPen(outlinePen(kRed, 3));
        p.drawLine(QPointF(19, 15), QPointF(28, 26));
        p.drawLine(QPointF(28, 15), QPointF(19, 26));
    });
}

QIcon pdf2d() {
    return painted([](QPainter& p) {
        // Each entry is the alpha of one blue cell, row by row.
        const int shade[3][3] = {{40, 120, 60}, {110, 255, 140}, {50, 130, 70}};
        const qreal cell = 8;
        p.setPen(Qt::NoPen);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                QColor color = kBlue;
                color.setAlpha(shade[r][c]);
                p.setBrush(color);
                p.drawRect(QRectF(4 + c * cell, 4 + r * cell, cell, cell));
            }
        p.setPen(outlinePen(kOutline, 1.5));
        p.setBrush(Qt::NoBrush);
        // Four lines in each direction at 8-unit steps bound the nine cells from 4 to 28.
        for (int i = 0; i <= 3; ++i) {
            p.drawLine(QPointF(4 + i * cell, 4), QPointF(4 + i * cell, 28));
            p.drawLine(QPointF(4, 4 + i * cell), QPointF(28, 4 + i * cell));
        }
    });
}

QIcon percentiles() {
    return painted([](QPainter& p) {
        QPainterPath bell;
        bell.moveTo(3, 26);
        for (int x = 3; x <= 29; ++x) {
            // u is the distance from the centre x = 16 in widths of 5.5, so the curve is a
            // Gaussian. It peaks at y 7 (26 − 19) at x = 16 and falls to about 24.8 at x = 3.
            const qreal u = (x - 16) / 5.5;
            bell.lineTo(x, 26 - 19 * qExp(-0.5 * u * u));
        }
        p.setPen(outlinePen());
        p.drawPath(bell);
        p.setPen(outlinePen(kBlue, 2));
        // Each marker rises to 12 + |x − 16|, so the middle one at x = 16 reaches y 12 and the
        // outer ones reach y 19.
        for (qreal x : {9.0, 16.0, 23.0}) p.drawLine(QPointF(x, 27), QPointF(x, 12 + qAbs(x - 16)));
    });
}

// A cloud of realizations around one model: "Create probabilistic models".
QIcon probabilisticModels() {
    return painted([](QPainter& p) {
        p.setPen(outlinePen());
        p.drawLine(QPointF(4, 26), QPointF(28, 6));
        p.setPen(Qt::NoPen);
        p.setBrush(kAmber);
        // Dots placed by hand on both sides of the line from (4, 26) to (28, 6).
        const QPointF dots[] = {{7, 20}, {10, 25}, {12, 17}, {15, 22}, {17, 12}, {19, 18},
                                {21, 9}, {23, 15}, {25, 6},  {26, 12}, {9, 15},  {14, 27}};
        for (const QPointF& dot : dots) p.drawEllipse(dot, 1.8, 1.8);
    });
}

QIcon saveProject() {
    return painted([](QPainter& p) {
        p.setPen(outlinePen());
        p.setBrush(kBlue.lighter(150));
        // A disk outline with its top right corner cut; the shutter and the label are drawn over
        // it.
        p.drawPolygon(QPolygonF({QPointF(4, 4), QPointF(24, 4), QPointF(28, 8), QPointF(28, 28), QPointF(4, 28)}));
        p.setBrush(kPaper);
        p.drawRect(QRectF(9, 4, 13, 8));
        p.drawRect(QRectF(8, 17, 16, 11));
    });
}

// A framed picture (sky, hills and sun) with a green arrow down into it: the
// chart written to a file, not the project's disk.
QIcon saveImage() {
    return painted([](QPainter& p) {
        p.setPen(outlinePen());
        p.setBrush(kPaper);
        p.drawRoundedRect(QRectF(3, 9, 26, 20), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen.lighter(130));
        p.drawPolygon(QPolygonF({QPointF(5, 27), QPointF(12, 18), QPointF(17, 23), QPointF(21, 19), QPointF(27, 27)}));
        p.setBrush(kAmber);
        p.drawEllipse(QPointF(23, 14), 2.5, 2.5);
        p.setPen(outlinePen(kBlue, 3));
        // The arrow is a shaft from y 2 to 13 plus two strokes back up from its tip at (12, 13),
        // pointing down into the frame.
        p.drawLine(QPointF(12, 2), QPointF(12, 13));
        p.drawLine(QPointF(12, 13), QPointF(8, 9));
        p.drawLine(QPointF(12, 13), QPointF(16, 9));
    });
}

QIcon copyImage() {
    return painted([](QPainter& p) {
        // Two overlapping pages; the second is drawn last, so it covers the first and carries a
        // small line chart.
        page(p, QRectF(4, 4, 16, 19));
        page(p, QRectF(12, 10, 16, 19));
        p.setPen(outlinePen(kBlue, 2));
        p.drawPolyline(QPolygonF({QPointF(14, 26), QPointF(18, 20), QPointF(21, 23), QPointF(26, 16)}));
    });
}

QIcon displaySwitch(int image) {
    // Only 1 selects the blocky drawing with the "AI" caption; every other value draws the smooth
    // curves with "VP".
    const bool impedance = image == 1;
    return painted([impedance](QPainter& p) {
        p.setPen(outlinePen(kOutline, 1.5));
        for (int track = 0; track < 3; ++track) {
            // Three tracks 9.5 apart, starting at x 3, each centred on left + 4.
            const qreal left = 3 + track * 9.5;
            QPainterPath curve;
            curve.moveTo(left + 4, 2);
            for (int step = 1; step <= 4; ++step) {
                const qreal y = 2 + step * 4.5;
                // The swing alternates between +3 and −3 about the centre at each step, and
                // neighbouring tracks start out of phase because the track index is added.
                const qreal x = left + 4 + ((step + track) % 2 ? 3 : -3);
                if (impedance) {
                    // A blocky stair: each step goes across to the new x at the previous depth,
                    // then down 4.5 to y.
                    curve.lineTo(curve.currentPosition().x(), y - 4.5);
                    curve.lineTo(x, y - 4.5);
                    curve.lineTo(x, y);
                } else {
                    // A quadratic curve that bends out to x and returns to the centre line at each
                    // step.
                    curve.quadTo(QPointF(x, y - 2.25), QPointF(left + 4, y));
                }
            }
            p.drawPath(curve);
        }
        smallCaption(p, impedance ? QStringLiteral("AI") : QStringLiteral("VP"), QRectF(0, 21, 32, 11), kBlue);
    });
}

QIcon settings() {
    return painted([](QPainter& p) {
        const QPointF centre(16, 16);
        QPainterPath gear;
        const int teeth = 8;
        for (int i = 0; i < teeth * 2; ++i) {
            // Sixteen chords alternate between radius 13 (teeth) and 9.5 (gaps), each spanning π/8
            // (22.5°) around its own angle.
            const qreal radius = (i % 2 == 0) ? 13 : 9.5;
            const qreal a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
            const QPointF p0 = centre + radius * QPointF(qCos(a0), qSin(a0));
            const QPointF p1 = centre + radius * QPointF(qCos(a1), qSin(a1));
            // Each chord starts at the same angle where the previous one ended, so the joining
            // line is radial and draws a tooth flank.
            if (i == 0)
                gear.moveTo(p0);
            else
                gear.lineTo(p0);
            gear.lineTo(p1);
        }
        gear.closeSubpath();
        gear.addEllipse(centre, 4, 4);
        // The odd-even fill leaves the centre circle as a hole.
        gear.setFillRule(Qt::OddEvenFill);
        p.setPen(outlinePen(kOutline, 1.5));
        p.setBrush(kOutline.lighter(220));
        p.drawPath(gear);
    });
}

QIcon exportTable() {
    return painted([](QPainter& p) {
        page(p, QRectF(3, 4, 19, 24));
        p.setPen(outlinePen(kOutline, 1.2));
        // Row lines every 6 units and a line at x 10 that sets off the first column.
        for (int row = 1; row < 4; ++row) p.drawLine(QPointF(3, 4 + row * 6), QPointF(22, 4 + row * 6));
        p.drawLine(QPointF(10, 4), QPointF(10, 28));
        p.setPen(outlinePen(kGreen, 2.5));
        p.drawLine(QPointF(17, 18), QPointF(29, 18));
        arrowHead(p, QPointF(29, 18), +1);
    });
}

QIcon helpAbout() {
    return painted([](QPainter& p) {
        p.setPen(outlinePen(kBlue, 2));
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(16, 16), 13, 13);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(18);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
    });
}

QIcon undoArrow(bool mirrored) {
    return painted([mirrored](QPainter& p) {
        if (mirrored) {
            // Flips the drawing horizontally about x = 16, so the arrow head points right instead
            // of left.
            p.translate(32, 0);
            p.scale(-1, 1);
        }
        p.setPen(outlinePen(kBlue, 3));
        p.setBrush(Qt::NoBrush);
        QPainterPath arc;
        arc.moveTo(9, 14);
        // The arc leaves from just right of the head, bends over the top and down the right side,
        // and ends at lower left.
        arc.cubicTo(14, 6, 28, 8, 26, 20);
        arc.cubicTo(25, 25, 20, 27, 15, 26);
        p.drawPath(arc);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawPolygon(QPolygonF({QPointF(3, 12), QPointF(13, 6), QPointF(12, 18)}));
    });
}

QIcon fluidSubstitution() {
    return painted([](QPainter& p) {
        QPainterPath drop;
        // Four cubic curves run from the top point down the right side, round the bottom and back
        // up the left, mirrored about x = 16.
        drop.moveTo(16, 3);
        drop.cubicTo(22, 12, 27, 17, 27, 21);
        drop.cubicTo(27, 27, 22, 30, 16, 30);
        drop.cubicTo(10, 30, 5, 27, 5, 21);
        drop.cubicTo(5, 17, 10, 12, 16, 3);
        p.setPen(outlinePen(kOutline, 2));
        p.setBrush(kBlue);
        p.drawPath(drop);
        p.setBrush(kAmber);
        // Two amber circles drawn inside the blue drop.
        p.drawEllipse(QPointF(13, 21), 4.5, 4.5);
        p.drawEllipse(QPointF(20.5, 16), 2.5, 2.5);
    });
}

} // namespace brimel::ui::icons
