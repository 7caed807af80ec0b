/*
 * Draws reference overlays: each checked name gives one overlay per stored record with that name,
 * and the map's last run type decides the shape. After an Rpp-against-angle run an overlay holds a
 * Zoeppritz Rpp for each angle from 0 to kAngleCount - 1; otherwise it holds the record's single
 * intercept/gradient point.
 */
#include "ui/pdf/reference_overlays.h"

#include "core/base/error.h"
#include "core/rock/reflectivity.h"
#include "ui/pdf/pdf_map_chart.h"

namespace brimel::ui {

namespace {

// Point by point, so that a failure keeps the angles already drawn.
void addRppCurve(QCPGraph& overlay, const ElasticPair& means) {
    for (int angle = 0; angle < kAngleCount; ++angle) overlay.addData(angle, ZoeppritzRpp(angle, means));
}

void addInterceptGradient(QCPGraph& overlay, const ElasticPair& means) {
    double intercept = 0, gradient = 0;
    InterceptGradient(means, intercept, gradient);
    overlay.addData(intercept, gradient);
}

} // namespace

void drawReferenceInterfaces(PdfMapChart& chart, const InterfaceStore& store, const QStringList& checkedNames,
                             const std::function<QColor(int)>& colourOf) {
    chart.clearReferences();
    const bool curves = chart.showsRppAgainstAngle();
    for (const QString& name : checkedNames) {
        for (int k : store.indicesOf(name.toStdString())) {
            // A missing callback, or an invalid colour such as a dead record's, falls back to
            // black.
            const QColor colour = colourOf ? colourOf(k) : QColor();
            QCPGraph* overlay = chart.addReference(name, curves, colour.isValid() ? colour : QColor(Qt::black));
            const ElasticPair means = store.record(k).means();
            try {
                if (curves)
                    addRppCurve(*overlay, means);
                else
                    addInterceptGradient(*overlay, means);
            } catch (const Error& failure) {
                // The failure is rethrown with the interface's name, so the message says which
                // reference failed.
                throw Error("Reference interface \"" + name.toStdString() + "\": " + failure.what());
            }
        }
    }
}

} // namespace brimel::ui
