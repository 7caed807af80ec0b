/*
 * Validates and converts the trace gain of the wiggle display: it parses the field's text, derives
 * a gain from an older scale value, and chooses the gain actually used when the field is blank.
 * Every gain that is parsed or derived passes through CheckTraceGain, so it comes back positive
 * and finite.
 */
#include "core/forms/trace_gain.h"

#include <algorithm>
#include <cmath>

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/numbers.h"
#include "core/forms/form_text.h"

namespace brimel {

void CheckTraceGain(double gain) {
    // The negated comparison also rejects NaN, because NaN > 0 is false.
    if (!(gain > 0) || !std::isfinite(gain))
        throw Error("Gain: must be above 0 (it is " + FormatGeneral(gain, 6) + ")");
}

std::optional<double> ReadTraceGain(const std::string& text, char decimalSeparator) {
    if (text.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
    double gain = 0;
    try {
        gain = ParseFloat(text, decimalSeparator);
    } catch (const Error& e) {
        throw Error(std::string("Gain: ") + e.what());
    }
    CheckTraceGain(gain);
    return gain;
}

std::string TraceGainText(const std::optional<double>& gain, char decimalSeparator) {
    return FormNumberText(gain, decimalSeparator);
}

double GainFromScale(double scale) {
    if (!(scale > 0) || !std::isfinite(scale))
        throw Error("The amplitude scale must be above 0 (it is " + FormatGeneral(scale, 6) + ")");
    const double gain = 1 / scale;
    CheckTraceGain(gain); // a scale below the smallest double's inverse
    return gain;
}

double GainInForce(const std::optional<double>& gain, const std::vector<const std::vector<double>*>& traces) {
    if (gain) return *gain;
    double largest = 0;
    for (const std::vector<double>* trace : traces)
        for (double v : *trace)
            if (std::isfinite(v)) largest = std::max(largest, std::fabs(v));
    // Example: a largest absolute amplitude of 0.25 gives gain 4, so that sample deflects exactly
    // one trace spacing. Non-finite samples are skipped and do not count toward the largest.
    return largest > 0 ? 1 / largest : 1;
}

} // namespace brimel
