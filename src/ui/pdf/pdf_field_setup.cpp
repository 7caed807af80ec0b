#include "ui/pdf/pdf_field_setup.h"

#include "ui/common/locale_format.h"

namespace brimel::ui {

namespace {

constexpr int kDefaultBins = 50;
constexpr int kFieldDigits = 15; // numbers put into edit fields

std::array<QString, kPdfFieldCount> labelsOf(PdfType type) {
    const QString bins = QStringLiteral("Nr. of bins");
    if (type == PdfType::RppAngle)
        return {QStringLiteral("Min. angle"), QStringLiteral("Max. angle"), bins,
                QStringLiteral("Min. Rpp"),   QStringLiteral("Max. Rpp"),   bins};
    return {QStringLiteral("Min. P"), QStringLiteral("Max. P"), bins,
            QStringLiteral("Min. G"), QStringLiteral("Max. G"), bins};
}

QString number(double value) {
    return formatNumber(value, kFieldDigits);
}
QString count(int value) {
    return QString::number(value);
}

// First and last angle of the grid and the number of angles.
void putAngleGrid(std::array<QString, kPdfFieldCount>& texts, const std::vector<double>& angles) {
    texts[0] = number(angles.empty() ? 0.0 : angles.front());
    texts[1] = number(angles.empty() ? 0.0 : angles.back());
    texts[2] = count(static_cast<int>(angles.size()));
}

} // namespace

PdfFieldSetUp initialPdfFields(const std::vector<double>& angles) {
    PdfFieldSetUp setUp;
    setUp.labels = labelsOf(PdfType::RppAngle);
    setUp.texts.fill(QStringLiteral("0"));
    putAngleGrid(setUp.texts, angles);
    setUp.horizontalEditable = false;
    return setUp;
}

PdfFieldSetUp pdfFieldsForType(PdfType type, const std::vector<double>& angles, const ChartRange& rppChart,
                               const ChartRange& interceptGradientChart) {
    PdfFieldSetUp setUp;
    setUp.labels = labelsOf(type);
    if (type == PdfType::RppAngle) {
        putAngleGrid(setUp.texts, angles);
        setUp.texts[3] = number(rppChart.yMin);
        setUp.texts[4] = number(rppChart.yMax);
        setUp.horizontalEditable = false;
    } else {
        setUp.texts[0] = number(interceptGradientChart.xMin);
        setUp.texts[1] = number(interceptGradientChart.xMax);
        setUp.texts[2] = count(kDefaultBins);
        setUp.texts[3] = number(interceptGradientChart.yMin);
        setUp.texts[4] = number(interceptGradientChart.yMax);
        setUp.horizontalEditable = true;
    }
    setUp.texts[5] = count(kDefaultBins);
    return setUp;
}

} // namespace brimel::ui
