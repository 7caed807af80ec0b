#pragma once
// The texts of a written LAS header line: "MNEM.UNIT  value : description".
// The mnemonic ends at the first period, the unit at the first blank, the
// description after the last colon; a line break ends the line anywhere.
#ifndef BRIMEL_AREA_WELLS
#error "core/wells/internal/ belongs to the wells area alone: include its public headers"
#endif
#include <string>
#include <string_view>
#include <vector>

namespace brimel {

// Line breaks and tabs as blanks.
std::string WithoutLineBreaks(std::string text);
// Every character of `forbidden` as '_', line breaks as blanks.
std::string FitForLine(std::string_view text, std::string_view forbidden);
// A mnemonic: no blank, period or colon, and no '#' or '~' first (a comment
// or a section); "" stays "".
std::string FitMnemonic(std::string_view text);
// A unit: no blank or colon.
std::string FitUnit(std::string_view text);
// A value: one line, its colons kept (the description follows the last one).
std::string FitValue(std::string_view text);
// A description: one line, colons as ';'.
std::string FitDescription(std::string_view text);

// The shortest text that reads back to the same double; the null value for
// one that is not finite.
std::string NumberText(double value);
// Ten significant digits: a header value no reader computes with.
std::string StepText(double step);
// The spacing of the depths, or 0 when they are not evenly spaced.
double EvenStep(const std::vector<double>& depth);

void AppendLine(std::string& text, const std::string& name, const std::string& unit, const std::string& value,
                const std::string& description);

} // namespace brimel
