#pragma once
// Helpers shared by the two log readers: the file as lines and the wording of
// their messages. Lines are views into the text, so the text must outlive them.
#include <string>
#include <string_view>
#include <vector>

namespace brimel {

// Reads the whole file at once; throws Error when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// Lines ending in CR LF, LF or CR; a final line ending adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

inline bool BeginsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

// The unit of a LAS header line "MNEM.UNIT  value : description": the text
// right after the first period up to the next blank; "" when there is none.
std::string LasHeaderUnit(std::string_view line);

// "<file>, line <n>, field <k> (curve "<name>"): "<field>" is an invalid float"
std::string InvalidFieldMessage(const std::string& fileName, int lineNumber, int field,
                                std::string_view curveName, std::string_view fieldText);

} // namespace brimel
