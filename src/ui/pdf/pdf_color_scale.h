#pragma once
// The viewer's colour scale (Chart2): a strip of the density palette from
// white at the bottom (0) to red at the top (1), numbered and labelled on
// its right.
#include <qcustomplot.h>

namespace brimel::ui {

class PdfColorScale : public QCustomPlot {
    Q_OBJECT
public:
    static constexpr int kWidth = 84;

    explicit PdfColorScale(QWidget* parent = nullptr);

    QCPColorScale* scale() const { return scale_; }
    // Lines the strip up with the plot area of the map beside it.
    void alignWith(const QCPAxisRect& mapArea);

private:
    QCPColorScale* scale_ = nullptr;
};

} // namespace brimel::ui
