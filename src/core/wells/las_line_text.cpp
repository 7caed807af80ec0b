/*
 * Prepares text and numbers for LAS header and data lines. Strings are fitted to their field by
 * replacing characters that would end or split it, and numbers and steps get fixed text forms.
 * EvenStep decides whether a depth column is evenly spaced, and AppendLine writes one "MNEM.UNIT
 * value : description" line.
 */
#include "core/wells/internal/las_line_text.h"

#include <charconv>
#include <cmath>

#include "core/base/format.h"
#include "core/wells/log_file.h"

namespace brimel {

std::string WithoutLineBreaks(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    return text;
}

std::string FitForLine(std::string_view text, std::string_view forbidden) {
    std::string fit;
    // Forbidden characters become '_', then WithoutLineBreaks turns any remaining newline,
    // carriage return or tab into a blank.
    for (char c : text) fit += (forbidden.find(c) != std::string_view::npos) ? '_' : c;
    return WithoutLineBreaks(fit);
}

std::string FitMnemonic(std::string_view text) {
    std::string mnemonic = FitForLine(text, " .:\t\r\n");
    // A leading '#' or '~' would read back as a comment or a section title.
    if (!mnemonic.empty() && (mnemonic[0] == '#' || mnemonic[0] == '~')) mnemonic[0] = '_';
    return mnemonic;
}

std::string FitUnit(std::string_view text) {
    return FitForLine(text, " :\t\r\n");
}

std::string FitValue(std::string_view text) {
    return WithoutLineBreaks(std::string(text));
}

std::string FitDescription(std::string_view text) {
    std::string description = WithoutLineBreaks(std::string(text));
    // Colons become semicolons because a reader takes the last colon as the start of the
    // description.
    for (char& c : description)
        if (c == ':') c = ';';
    return description;
}

// to_chars guarantees the round trip, and ignores the locale.
std::string NumberText(double value) {
    // A non-finite value is written as kNullValue.
    if (!std::isfinite(value)) value = kNullValue;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Ten significant digits keep a decimal step such as 0.1524 free of the sums'
// last-bit noise.
std::string StepText(double step) {
    return FormatGeneral(step, 10);
}

// Evenly spaced within a millionth of the step, which rounding of decimal
// depths stays well under.
double EvenStep(const std::vector<double>& depth) {
    if (depth.size() < 2) return 0;
    // Depths 100, 100.5 and 101 give a step of 0.5, and each gap may then differ from it by at
    // most 5e-7.
    const double step = (depth.back() - depth.front()) / static_cast<double>(depth.size() - 1);
    if (step == 0 || !std::isfinite(step)) return 0;
    for (size_t i = 0; i + 1 < depth.size(); ++i) {
        // A null depth anywhere means the column is not evenly spaced.
        if (depth[i] == kNullValue || depth[i + 1] == kNullValue) return 0;
        if (std::abs(depth[i + 1] - depth[i] - step) > 1e-6 * std::abs(step)) return 0;
    }
    return step;
}

void AppendLine(std::string& text, const std::string& name, const std::string& unit, const std::string& value,
                const std::string& description) {
    std::string head = " " + name + "." + unit;
    // " NAME.UNIT" is padded to 16 characters so that values line up; a longer head is kept whole.
    if (head.size() < 16) head.resize(16, ' ');
    text += head + " " + value + " : " + description + "\n";
}

} // namespace brimel
