#pragma once
// The Rpp curves of many realizations as one plottable. It keeps record
// indices only and reads each curve through `curveOf` when painted, so a
// block of 2,000 realizations costs one chart object and no copy of its
// points; QCustomPlot's own curve type would copy 47 points a realization.
#include <qcustomplot.h>

#include <functional>
#include <vector>

#include "core/rock/reflectivity.h"

namespace brimel::ui {

class RealizationCurves : public QCPAbstractPlottable {
    Q_OBJECT
public:
    // The curve of record k, or nullptr when it is no longer there.
    using CurveSource = std::function<const RppCurve*(int k)>;

    RealizationCurves(QCPAxis* keyAxis, QCPAxis* valueAxis, CurveSource source);

    // The records drawn, in drawing order; their curves are read now for the
    // value range and again at each paint.
    void setRecords(std::vector<int> ks);
    const std::vector<int>& records() const { return ks_; }

    double selectTest(const QPointF& pos, bool onlySelectable, QVariant* details = nullptr) const override;
    QCPRange getKeyRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool& foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange& inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter* painter) override;
    void drawLegendIcon(QCPPainter* painter, const QRectF& rect) const override;

private:
    CurveSource source_;
    std::vector<int> ks_;
    QCPRange values_; // of every drawn curve, when ks_ is not empty
};

} // namespace brimel::ui
