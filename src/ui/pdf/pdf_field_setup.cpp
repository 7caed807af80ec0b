/*
 * Fills the six field labels, hover hints and texts for each 2D PDF type. RppAngle puts the
 * workspace's angle grid into the horizontal fields and locks them. InterceptGradient takes both
 * ranges from the intercept-gradient chart and leaves them editable. Chart ranges pass through
 * RoundedOutward before they are formatted. pdfFieldsForType sets bin counts to 50, except the
 * angle grid's horizontal count, which is the number of angles.
 */
#include "ui/pdf/pdf_field_setup.h"

#include "core/base/axis_fit.h"
#include "ui/common/locale_format.h"

namespace brimel::ui {

namespace {

constexpr int kDefaultBins = 50;
constexpr int kFieldDigits = 15; // numbers put into edit fields

// Entries follow the field order x min, x max, x bins, y min, y max, y bins, and both bin fields
// share one label.
std::array<QString, kPdfFieldCount> labelsOf(PdfType type) {
    const QString bins = QStringLiteral("Nr. of bins");
    if (type == PdfType::RppAngle)
        return {QStringLiteral("Min. angle"), QStringLiteral("Max. angle"), bins,
                QStringLiteral("Min. Rpp"),   QStringLiteral("Max. Rpp"),   bins};
    return {QStringLiteral("Min. P"), QStringLiteral("Max. P"), bins,
            QStringLiteral("Min. G"), QStringLiteral("Max. G"), bins};
}

// "P" and "G" are the fixed labels' shorthand for intercept and gradient.
std::array<QString, kPdfFieldCount> hintsOf(PdfType type) {
    if (type == PdfType::RppAngle) {
        const QString angle = QStringLiteral("Incident angle (degrees)");
        // Only the two angle fields get a hint; the Rpp and bins labels say what they are, so
        // their hints stay empty.
        return {angle, angle, {}, {}, {}, {}};
    }
    const QString intercept = QStringLiteral("P: the intercept of the intercept\u2013gradient chart");
    const QString gradient = QStringLiteral("G: the gradient of the intercept\u2013gradient chart");
    return {intercept, intercept, QString(), gradient, gradient, QString()};
}

QString number(double value) {
    return formatNumber(value, kFieldDigits);
}
QString count(int value) {
    return QString::number(value);
}

// First and last angle of the grid and the number of angles.
void putAngleGrid(std::array<QString, kPdfFieldCount>& texts, const std::vector<double>& angles) {
    // An empty angle list shows 0 to 0 with a count of 0, so front() and back() are never read on
    // an empty vector.
    texts[0] = number(angles.empty() ? 0.0 : angles.front());
    texts[1] = number(angles.empty() ? 0.0 : angles.back());
    texts[2] = count(static_cast<int>(angles.size()));
}

} // namespace

PdfFieldSetUp initialPdfFields(const std::vector<double>& angles) {
    PdfFieldSetUp setUp;
    setUp.labels = labelsOf(PdfType::RppAngle);
    setUp.hints = hintsOf(PdfType::RppAngle);
    // Every field starts at "0" and putAngleGrid overwrites only the first three, so the vertical
    // range and bins of a new dialog read 0.
    setUp.texts.fill(QStringLiteral("0"));
    putAngleGrid(setUp.texts, angles);
    setUp.horizontalEditable = false;
    return setUp;
}

PdfFieldSetUp pdfFieldsForType(PdfType type, const std::vector<double>& angles, const ChartRange& rppChart,
                               const ChartRange& interceptGradientChart) {
    PdfFieldSetUp setUp;
    setUp.labels = labelsOf(type);
    setUp.hints = hintsOf(type);
    // A zoomed or panned chart shows ranges such as -0.347821456: the fields
    // take them rounded outward, so they are readable and still hold the view.
    if (type == PdfType::RppAngle) {
        putAngleGrid(setUp.texts, angles);
        const AxisRange rpp = RoundedOutward({rppChart.yMin, rppChart.yMax});
        setUp.texts[3] = number(rpp.lower);
        setUp.texts[4] = number(rpp.upper);
        setUp.horizontalEditable = false;
    } else {
        const AxisRange intercept = RoundedOutward({interceptGradientChart.xMin, interceptGradientChart.xMax});
        const AxisRange gradient = RoundedOutward({interceptGradientChart.yMin, interceptGradientChart.yMax});
        setUp.texts[0] = number(intercept.lower);
        setUp.texts[1] = number(intercept.upper);
        setUp.texts[2] = count(kDefaultBins);
        setUp.texts[3] = number(gradient.lower);
        setUp.texts[4] = number(gradient.upper);
        setUp.horizontalEditable = true;
    }
    // Both types share the vertical bin default; the horizontal count is the number of angles
    // under RppAngle and 50 under InterceptGradient.
    setUp.texts[5] = count(kDefaultBins);
    return setUp;
}

} // namespace brimel::ui
