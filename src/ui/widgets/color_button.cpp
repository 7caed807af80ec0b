/*
 * Shows a colour as a small bordered swatch with the colour's name as tooltip; a click asks
 * Prompts for a colour and, if one comes back, stores it and emits colourChanged.
 */
#include "ui/widgets/color_button.h"

#include <QPainter>
#include <QPixmap>

#include "ui/common/prompts.h"

namespace brimel::ui {

namespace {

QIcon swatch(const QColor& colour) {
    QPixmap picture(40, 16);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setPen(QColor(64, 64, 64));
    // The rectangle ends at width − 1 and height − 1 so that the one-pixel outline lies inside the
    // 40 × 16 pixmap.
    painter.drawRect(0, 0, picture.width() - 1, picture.height() - 1);
    return QIcon(picture);
}

} // namespace

ColorButton::ColorButton(Prompts& prompts, const QColor& colour, QWidget* parent)
    : QToolButton(parent), prompts_(prompts) {
    setIconSize(QSize(40, 16));
    setAutoRaise(false);
    setColour(colour);
    connect(this, &QToolButton::clicked, this, &ColorButton::choose);
}

void ColorButton::setColour(const QColor& colour) {
    colour_ = colour;
    setIcon(swatch(colour));
    setToolTip(colour.name());
    emit colourChanged(colour);
}

void ColorButton::choose() {
    if (std::optional<QColor> chosen = prompts_.color(this, colour_)) setColour(*chosen);
}

} // namespace brimel::ui
