/*
 * Converts between kept form values and field texts. Writing gives the shortest text that reads
 * back to the same number, or an empty one for none. Reading maps a blank or unparseable text to
 * none and swallows the parsers' Errors, so a half-typed field never throws here.
 */
#include "core/forms/form_text.h"

#include "core/base/error.h"
#include "core/base/format.h"
#include "core/base/numbers.h"
#include "core/forms/dialog_values.h"

namespace brimel {

namespace {

constexpr int kMostDigits = 17; // enough for every double to read back the same

} // namespace

std::string FormNumberText(const std::optional<double>& value, char decimalSeparator) {
    if (!value) return {};
    // Tries 1 to 16 significant digits and keeps the first that parses back exactly; e.g. 0.8
    // returns "0.8" at one digit, while 0.1 + 0.2 needs 17 and reaches the fallback.
    for (int digits = 1; digits < kMostDigits; ++digits) {
        const std::string text = FormatGeneral(*value, digits, decimalSeparator);
        double back = 0;
        if (TryParseFloat(text, back, decimalSeparator) && back == *value) return text;
    }
    return FormatGeneral(*value, kMostDigits, decimalSeparator);
}

std::string FormWholeText(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string();
}

std::string FormSeedText(const std::optional<std::uint32_t>& seed) {
    return seed ? std::to_string(*seed) : std::string();
}

std::optional<double> FormNumber(const std::string& text, char decimalSeparator) {
    double value = 0;
    if (!TryParseFloat(text, value, decimalSeparator)) return std::nullopt;
    return value;
}

std::optional<int> FormWholeNumber(const std::string& text) {
    try {
        // A ParseInteger Error becomes none instead of escaping.
        return ParseInteger(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

std::optional<std::uint32_t> FormSeed(const std::string& text) {
    try {
        // Blank gives none through ReadSimulationSeed, and a refused seed's Error also becomes
        // none.
        return ReadSimulationSeed(text);
    } catch (const Error&) {
        return std::nullopt;
    }
}

} // namespace brimel
