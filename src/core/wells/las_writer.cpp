/*
 * Builds a LAS 2.0 text from curves and a header, and writes it to a file. LasText first checks
 * the curves, then appends the sections in order: version, well (AppendWellSection), parameters,
 * curve lines and the ~A rows. WriteLasFile passes that text to WriteFileAtomically. The overloads
 * taking only a well name wrap it in a LasWellHeader with no items.
 */
#include "core/wells/las_writer.h"

#include <string_view>

#include "core/base/atomic_write.h"
#include "core/base/error.h"
#include "core/wells/internal/las_line_text.h"
#include "core/wells/internal/las_well_section.h"

namespace brimel {

namespace {

std::string CurveLineMnemonic(const LasCurve& curve, size_t index) {
    const std::string mnemonic = FitMnemonic(curve.mnemonic);
    // A curve whose mnemonic fits to nothing is named by its index, so index 3 becomes "CURVE3".
    return mnemonic.empty() ? "CURVE" + std::to_string(index) : mnemonic;
}

void CheckCurves(const std::vector<LasCurve>& curves) {
    if (curves.empty()) throw Error("a LAS file needs at least the depth curve");
    const size_t samples = curves[0].values.size();
    // An empty depth curve is refused here, before the well section reads its first and last
    // depth.
    if (samples == 0) throw Error("the well has no sample to write");
    for (size_t k = 1; k < curves.size(); ++k) {
        if (curves[k].values.size() != samples)
            throw Error("curve " + std::to_string(k) + " (\"" + curves[k].mnemonic + "\") has " +
                        std::to_string(curves[k].values.size()) + " samples, the depth " + std::to_string(samples));
    }
}

void AppendRows(std::string& text, const std::vector<LasCurve>& curves) {
    const size_t samples = curves[0].values.size();
    for (size_t i = 0; i < samples; ++i) {
        for (size_t k = 0; k < curves.size(); ++k) {
            const std::string number = NumberText(curves[k].values[i]);
            if (k > 0) text += ' ';
            // Each number is padded on the left to 12 columns. A longer one is written whole and
            // is kept apart from its neighbour only by the one blank before it.
            if (number.size() < 12) text.append(12 - number.size(), ' ');
            text += number;
        }
        text += '\n';
    }
}

} // namespace

std::string LasText(const std::vector<LasCurve>& curves, const LasWellHeader& header) {
    CheckCurves(curves);
    // Fitted once, so that the well section's STRT, STOP and STEP and the depth curve line carry
    // the same unit.
    const std::string depthUnit = FitUnit(curves[0].unit);
    std::string text = "~Version Information\n";
    AppendLine(text, "VERS", "", "2.0", "CWLS LOG ASCII STANDARD - VERSION 2.0");
    AppendLine(text, "WRAP", "", "NO", "ONE LINE PER DEPTH STEP");
    AppendWellSection(text, curves[0].values, depthUnit, header);
    AppendParameterSection(text, header);
    text += "~Curve Information\n";
    for (size_t k = 0; k < curves.size(); ++k) {
        const std::string unit = k == 0 ? depthUnit : FitUnit(curves[k].unit);
        AppendLine(text, CurveLineMnemonic(curves[k], k), unit, "", FitDescription(curves[k].description));
    }
    text += "~A\n";
    AppendRows(text, curves);
    return text;
}

std::string LasText(const std::vector<LasCurve>& curves, const std::string& wellName) {
    return LasText(curves, LasWellHeader{{}, wellName});
}

void WriteLasFile(const std::string& path, const std::vector<LasCurve>& curves, const LasWellHeader& header) {
    WriteFileAtomically(path, LasText(curves, header));
}

void WriteLasFile(const std::string& path, const std::vector<LasCurve>& curves, const std::string& wellName) {
    WriteLasFile(path, curves, LasWellHeader{{}, wellName});
}

} // namespace brimel
