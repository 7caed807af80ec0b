#include "core/wells/las_writer.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "core/base/atomic_write.h"
#include "core/base/error.h"
#include "core/base/format.h"
#include "core/wells/log_file.h"

namespace brimel {

namespace {

// A curve line is "MNEM.UNIT  value : description": the mnemonic ends at the
// first period, the unit at the first blank, the description after the last
// colon. Line breaks end the line anywhere.
std::string WithoutLineBreaks(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

std::string FitForCurveLine(std::string_view text, std::string_view forbidden) {
    std::string fit;
    for (char c : text) fit += (forbidden.find(c) != std::string_view::npos) ? '_' : c;
    return WithoutLineBreaks(fit);
}

std::string CurveLineMnemonic(const LasCurve& curve, size_t index) {
    std::string mnemonic = FitForCurveLine(curve.mnemonic, " .:\t\r\n");
    if (mnemonic.empty()) return "CURVE" + std::to_string(index);
    // A line starting with "#" is a comment and one with "~" a section.
    if (mnemonic[0] == '#' || mnemonic[0] == '~') mnemonic[0] = '_';
    return mnemonic;
}

std::string Description(const std::string& text) {
    std::string description = WithoutLineBreaks(text);
    for (char& c : description)
        if (c == ':') c = ';';
    return description;
}

// The shortest text that reads back to the same double: to_chars guarantees
// the round trip, and ignores the locale.
std::string NumberText(double value) {
    if (!std::isfinite(value)) value = kNullValue;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The spacing of the depths, or 0 when they are not evenly spaced (within a
// millionth of the step, which rounding of decimal depths stays well under).
double EvenStep(const TVector& depth) {
    if (depth.size() < 2) return 0;
    const double step = (depth.back() - depth.front()) / static_cast<double>(depth.size() - 1);
    if (step == 0 || !std::isfinite(step)) return 0;
    for (size_t i = 0; i + 1 < depth.size(); ++i) {
        if (depth[i] == kNullValue || depth[i + 1] == kNullValue) return 0;
        if (std::abs(depth[i + 1] - depth[i] - step) > 1e-6 * std::abs(step)) return 0;
    }
    return step;
}

// The step is a header value no reader computes with: ten significant digits
// keep a decimal step such as 0.1524 free of the sums' last-bit noise.
std::string StepText(double step) {
    return FormatGeneral(step, 10);
}

void CheckCurves(const std::vector<LasCurve>& curves) {
    if (curves.empty()) throw Error("a LAS file needs at least the depth curve");
    const size_t samples = curves[0].values.size();
    if (samples == 0) throw Error("the well has no sample to write");
    for (size_t k = 1; k < curves.size(); ++k) {
        if (curves[k].values.size() != samples)
            throw Error("curve " + std::to_string(k) + " (\"" + curves[k].mnemonic + "\") has " +
                        std::to_string(curves[k].values.size()) + " samples, the depth " + std::to_string(samples));
    }
}

void AppendLine(std::string& text, const std::string& name, const std::string& unit, const std::string& value,
                const std::string& description) {
    std::string head = " " + name + "." + unit;
    if (head.size() < 16) head.resize(16, ' ');
    text += head + " " + value + " : " + description + "\n";
}

void AppendWellSection(std::string& text, const std::vector<LasCurve>& curves, const std::string& wellName,
                       const std::string& depthUnit) {
    const TVector& depth = curves[0].values;
    text += "~Well Information\n";
    AppendLine(text, "STRT", depthUnit, NumberText(depth.front()), "START DEPTH");
    AppendLine(text, "STOP", depthUnit, NumberText(depth.back()), "STOP DEPTH");
    AppendLine(text, "STEP", depthUnit, StepText(EvenStep(depth)), "STEP");
    AppendLine(text, "NULL", "", NumberText(kNullValue), "NULL VALUE");
    AppendLine(text, "WELL", "", Description(wellName), "WELL");
}

void AppendRows(std::string& text, const std::vector<LasCurve>& curves) {
    const size_t samples = curves[0].values.size();
    for (size_t i = 0; i < samples; ++i) {
        for (size_t k = 0; k < curves.size(); ++k) {
            const std::string number = NumberText(curves[k].values[i]);
            if (k > 0) text += ' ';
            if (number.size() < 12) text.append(12 - number.size(), ' ');
            text += number;
        }
        text += '\n';
    }
}

} // namespace

std::string LasText(const std::vector<LasCurve>& curves, const std::string& wellName) {
    CheckCurves(curves);
    const std::string depthUnit = FitForCurveLine(curves[0].unit, " :\t\r\n");
    std::string text = "~Version Information\n";
    AppendLine(text, "VERS", "", "2.0", "CWLS LOG ASCII STANDARD - VERSION 2.0");
    AppendLine(text, "WRAP", "", "NO", "ONE LINE PER DEPTH STEP");
    AppendWellSection(text, curves, wellName, depthUnit);
    text += "~Curve Information\n";
    for (size_t k = 0; k < curves.size(); ++k) {
        const std::string unit = k == 0 ? depthUnit : FitForCurveLine(curves[k].unit, " :\t\r\n");
        AppendLine(text, CurveLineMnemonic(curves[k], k), unit, "", Description(curves[k].description));
    }
    text += "~A\n";
    AppendRows(text, curves);
    return text;
}

void WriteLasFile(const std::string& path, const std::vector<LasCurve>& curves, const std::string& wellName) {
    WriteFileAtomically(path, LasText(curves, wellName));
}

} // namespace brimel
