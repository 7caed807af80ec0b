#include "core/wells/internal/las_well_section.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "core/base/numbers.h"
#include "core/wells/internal/las_line_text.h"
#include "core/wells/log_file.h"

namespace brimel {

namespace {

// An item as the rows written make it true.
struct TrueItem {
    const char* mnemonic;
    std::string unit;
    std::string value;
    const char* description;
    double number;
};

std::vector<TrueItem> TrueItems(const std::vector<double>& depth, const std::string& depthUnit) {
    const double step = EvenStep(depth);
    return {{"STRT", depthUnit, NumberText(depth.front()), "START DEPTH", depth.front()},
            {"STOP", depthUnit, NumberText(depth.back()), "STOP DEPTH", depth.back()},
            {"STEP", depthUnit, StepText(step), "STEP", step},
            {"NULL", "", NumberText(kNullValue), "NULL VALUE", kNullValue}};
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Whether the source's item still says what the written file holds: the same
// number, to a millionth of the step (header values are rounded decimals),
// in the same unit.
bool StillTrue(const LasHeaderItem& source, const TrueItem& truth, double tolerance) {
    double number = 0;
    if (!TryParseFloat(source.value, number)) return false;
    if (Upper(source.unit) != Upper(truth.unit)) return false;
    if (truth.number == kNullValue) return number == kNullValue;
    return std::abs(number - truth.number) <= tolerance;
}

// Uneven depths have no step to measure by: a billionth of their size then.
double DepthTolerance(const std::vector<double>& depth) {
    const double step = std::abs(EvenStep(depth));
    if (step > 0) return 1e-6 * step;
    return 1e-9 * std::max({1.0, std::abs(depth.front()), std::abs(depth.back())});
}

void AppendItem(std::string& text, const LasHeaderItem& item) {
    AppendLine(text, FitMnemonic(item.mnemonic), FitUnit(item.unit), FitValue(item.value),
               FitDescription(item.description));
}

void AppendTrue(std::string& text, const TrueItem& item) {
    AppendLine(text, item.mnemonic, item.unit, item.value, item.description);
}

// STRT, STOP, STEP or NULL in the source's place and words while true; else
// the true item, after a comment with what the source said.
void AppendDepthOrNull(std::string& text, const LasHeaderItem& source, const TrueItem& truth, double tolerance) {
    if (StillTrue(source, truth, tolerance)) {
        AppendItem(text, source);
        return;
    }
    const std::string said = FitValue(source.value) + (source.unit.empty() ? "" : " " + FitValue(source.unit));
    const char* why =
        truth.number == kNullValue ? "missing values are written as -999.25" : "it is not that of the depths written";
    text += "# " + std::string(truth.mnemonic) + " was " + said + " in the source: " + why + "\n";
    AppendTrue(text, truth);
}

} // namespace

void AppendWellSection(std::string& text, const std::vector<double>& depth, const std::string& depthUnit,
                       const LasWellHeader& header) {
    const std::vector<LasHeaderItem>& items = header.items.well;
    const std::vector<TrueItem> truths = TrueItems(depth, depthUnit);
    const double tolerance = DepthTolerance(depth);
    text += "~Well Information\n";
    // Those the source lacks come first, as LAS lists them.
    for (const TrueItem& truth : truths)
        if (!FindHeaderItem(items, truth.mnemonic)) AppendTrue(text, truth);
    std::vector<bool> written(truths.size(), false);
    for (const LasHeaderItem& item : items) {
        const auto truth = std::find_if(truths.begin(), truths.end(), [&](const TrueItem& t) {
            return FindHeaderItem({item}, t.mnemonic) != nullptr;
        });
        if (truth == truths.end()) {
            AppendItem(text, item);
            continue;
        }
        const auto index = static_cast<size_t>(truth - truths.begin());
        if (written[index]) continue; // a second STRT would contradict the first
        written[index] = true;
        AppendDepthOrNull(text, item, *truth, tolerance);
    }
    if (!FindHeaderItem(items, "WELL")) AppendLine(text, "WELL", "", FitValue(header.wellName), "WELL");
}

void AppendParameterSection(std::string& text, const LasWellHeader& header) {
    if (header.items.parameters.empty()) return;
    text += "~Parameter Information\n";
    for (const LasHeaderItem& item : header.items.parameters) AppendItem(text, item);
}

} // namespace brimel
