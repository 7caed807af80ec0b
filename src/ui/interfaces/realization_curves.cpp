/*
 * Draws the Rpp curves of a list of records as one QCustomPlot plottable, reading each curve
 * through the source function instead of storing its points. setRecords keeps the record list and
 * folds the curves available at that moment into one value range. The axes ask getKeyRange and
 * getValueRange for the fixed angle index span and that stored range. At each paint, draw reads
 * the curves again and draws one polyline per record with the plottable's pen.
 */
#include "ui/interfaces/realization_curves.h"

#include <algorithm>
#include <array>
#include <utility>

namespace brimel::ui {

RealizationCurves::RealizationCurves(QCPAxis* keyAxis, QCPAxis* valueAxis, CurveSource source)
    : QCPAbstractPlottable(keyAxis, valueAxis), source_(std::move(source)) {}

void RealizationCurves::setRecords(std::vector<int> ks) {
    ks_ = std::move(ks);
    bool any = false;
    for (int k : ks_) {
        const RppCurve* curve = source_(k);
        if (!curve) continue;
        const auto [low, high] = std::minmax_element(curve->begin(), curve->end());
        // The first available curve sets the range outright and later ones widen it: curves
        // spanning [0.1, 0.3] and [-0.05, 0.2] give [-0.05, 0.3].
        values_ = any ? QCPRange(std::min(values_.lower, *low), std::max(values_.upper, *high)) : QCPRange(*low, *high);
        any = true;
    }
    // With no curve found the list is emptied, so the range queries report nothing and draw
    // returns early. Records whose curve is missing otherwise stay and are skipped at paint.
    if (!any) ks_.clear();
}

// Realizations are not selected on the chart; their list selects them.
double RealizationCurves::selectTest(const QPointF&, bool, QVariant*) const {
    // A negative distance tells QCustomPlot the point never hits this plottable.
    return -1;
}

QCPRange RealizationCurves::getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain) const {
    foundRange = !ks_.empty() && inSignDomain != QCP::sdNegative;
    // The keys are angle indices, so the range is the same whatever records are held.
    return QCPRange(0, kAngleCount - 1);
}

QCPRange RealizationCurves::getValueRange(bool& foundRange, QCP::SignDomain inSignDomain, const QCPRange&) const {
    foundRange = !ks_.empty() && inSignDomain == QCP::sdBoth;
    return values_;
}

void RealizationCurves::draw(QCPPainter* painter) {
    QCPAxis* keyAxis = mKeyAxis.data();
    QCPAxis* valueAxis = mValueAxis.data();
    if (!keyAxis || !valueAxis || ks_.empty()) return;
    applyDefaultAntialiasingHint(painter);
    painter->setPen(mPen);
    painter->setBrush(Qt::NoBrush);
    std::array<double, kAngleCount> keyPixels;
    // Key pixels are shared by every curve, so they are computed once per paint.
    for (int a = 0; a < kAngleCount; ++a) keyPixels[a] = keyAxis->coordToPixel(a);
    const bool vertical = keyAxis->orientation() == Qt::Vertical;
    std::array<QPointF, kAngleCount> line;
    for (int k : ks_) {
        const RppCurve* curve = source_(k);
        if (!curve) continue;
        for (int a = 0; a < kAngleCount; ++a) {
            const double value = valueAxis->coordToPixel((*curve)[a]);
            // A vertical key axis swaps the roles of x and y.
            line[a] = vertical ? QPointF(value, keyPixels[a]) : QPointF(keyPixels[a], value);
        }
        painter->drawPolyline(line.data(), kAngleCount);
    }
}

void RealizationCurves::drawLegendIcon(QCPPainter* painter, const QRectF& rect) const {
    applyDefaultAntialiasingHint(painter);
    painter->setPen(mPen);
    painter->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
}

} // namespace brimel::ui
