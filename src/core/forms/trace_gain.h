#pragma once
// The gain of the Synthetic page's wiggles, as its field holds it: a trace
// deflects gain × amplitude trace spacings, so a bigger gain draws bigger
// wiggles. None (a blank field) is automatic: the largest amplitude shown
// spans one trace spacing, which never overdrives the traces into black.
#include <optional>
#include <string>
#include <vector>

namespace brimel {

// Throws Error "Gain: must be above 0 (it is ...)" for a gain that is not a
// positive finite number.
void CheckTraceGain(double gain);

// The field's text: blank is automatic; a number is checked; anything else
// throws Error "Gain: "x" is an invalid float".
std::optional<double> ReadTraceGain(const std::string& text, char decimalSeparator);
std::string TraceGainText(const std::optional<double>& gain, char decimalSeparator);

// Older projects kept the amplitude drawn as one trace spacing ("scale"):
// its gain, for the same picture, is 1 / scale. Throws Error as
// CheckTraceGain does for a scale that is not above 0.
double GainFromScale(double scale);

// The gain in force: the kept one, or one trace spacing for the largest
// absolute amplitude of `traces` (1 when every sample is 0).
double GainInForce(const std::optional<double>& gain, const std::vector<const std::vector<double>*>& traces);

} // namespace brimel
