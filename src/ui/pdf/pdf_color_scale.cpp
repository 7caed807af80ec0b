/*
 * Builds a QCustomPlot whose whole layout is one vertical colour scale showing the density palette
 * over the fixed density range, with dragging and zooming turned off. alignWith copies the map's
 * top and bottom axis-rect margins onto the scale, so the strip spans the same height as the map's
 * plot area.
 */
#include "ui/pdf/pdf_color_scale.h"

#include "core/stochastic/pdf2d.h"
#include "ui/pdf/pdf_palette.h"

namespace brimel::ui {

namespace {

constexpr int kRightMargin = 8;
constexpr int kBottomMargin = 34; // until the map beside it has been laid out
constexpr int kBarWidth = 24;

} // namespace

PdfColorScale::PdfColorScale(QWidget* parent) : QCustomPlot(parent) {
    setObjectName(QStringLiteral("Chart2"));
    setFixedWidth(kWidth);
    setAutoAddPlottableToLegend(false);
    setBackground(Qt::white);
    plotLayout()->clear();

    scale_ = new QCPColorScale(this);
    scale_->setObjectName(QStringLiteral("Chart2ColorMapSeries1"));
    plotLayout()->addElement(0, 0, scale_);
    scale_->setType(QCPAxis::atRight);
    scale_->setGradient(pdfPalette());
    scale_->setDataRange(kPdfDensityRange);
    scale_->setRangeDrag(false);
    scale_->setRangeZoom(false);
    scale_->setBarWidth(kBarWidth);
    scale_->axis()->setSubTicks(false);
    scale_->axis()->setLabel(QString::fromUtf8(kPdfScaleLabel));
    scale_->setAutoMargins(QCP::msLeft | QCP::msRight);
    // Left and right margins stay automatic through msLeft | msRight; top and bottom are set by
    // hand here and replaced later by alignWith.
    scale_->setMargins(QMargins(0, kRightMargin, 0, kBottomMargin));
    plotLayout()->setMargins(QMargins(0, 0, kRightMargin, 0));
}

void PdfColorScale::alignWith(const QCPAxisRect& mapArea) {
    const QMargins wanted(0, mapArea.margins().top(), 0, mapArea.margins().bottom());
    const QMargins now = scale_->margins();
    // Returns early when top and bottom already match, so a replot is queued only when they move;
    // left and right keep their current values.
    if (now.top() == wanted.top() && now.bottom() == wanted.bottom()) return;
    scale_->setMargins(QMargins(now.left(), wanted.top(), now.right(), wanted.bottom()));
    replot(QCustomPlot::rpQueuedReplot);
}

} // namespace brimel::ui
