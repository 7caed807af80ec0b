#pragma once
// The legend of the Rpp chart: the first shown interface curves in list
// order, then one line "and N more" for the rest.
#include <qcustomplot.h>
#include <QString>
#include <vector>

namespace brimel::ui {

// A legend line of text only, for the entries left out.
class LegendTextItem : public QCPAbstractLegendItem {
public:
    LegendTextItem(QCPLegend* legend, const QString& text);
    QString text() const { return text_; }

protected:
    void draw(QCPPainter* painter) override;
    QSize minimumOuterSizeHint() const override;

private:
    QString text_;
};

constexpr int kLegendEntries = 20;

// Refills the legend of `chart` from its shown graphs other than `unlisted`
// (those of the current pick not drawn or not worth naming) and lays it out again.
void fillRppLegend(QCustomPlot& chart, const std::vector<const QCPGraph*>& unlisted, int limit = kLegendEntries);

} // namespace brimel::ui
