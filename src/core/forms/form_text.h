#pragma once
// How a kept value of a dialog form is shown in its field, and how a field's
// text becomes that value: a blank text, or one that is no number, is none.
#include <cstdint>
#include <optional>
#include <string>

namespace brimel {

// The shortest text that reads back as the same double ("0.8", not
// "0.80000000000000004"); empty for none.
std::string FormNumberText(const std::optional<double>& value, char decimalSeparator);
std::string FormWholeText(const std::optional<int>& value);
std::string FormSeedText(const std::optional<std::uint32_t>& seed);

std::optional<double> FormNumber(const std::string& text, char decimalSeparator);
std::optional<int> FormWholeNumber(const std::string& text);
// A whole number 0 .. 4294967295, as the Seed field takes it.
std::optional<std::uint32_t> FormSeed(const std::string& text);

} // namespace brimel
