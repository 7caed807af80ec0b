#pragma once
// Helpers shared by the two log readers: the file's bytes, its lines and the
// wording of their messages.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brimel {

// Refuses what is no file to read before opening it: a folder would read
// as nothing, a device such as /dev/zero without end, and a file over 2 GB.
// Throws Error naming the file; a missing file is left to the opening.
void CheckReadableFile(const std::string& path);

// Reads the whole file at once. Refuses a folder, anything that is not a
// regular file and a file over 2 GB; throws Error when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// A file's bytes in one buffer that is read into, never filled beforehand,
// so a large file costs one pass of the kernel's copy and nothing more.
class FileBytes {
public:
    std::string_view view() const { return {data_.get(), size_}; }

private:
    friend FileBytes ReadFileBytes(const std::string& path);
    std::unique_ptr<char[]> data_;
    size_t size_ = 0;
};

// The same refusals and messages as ReadWholeFile.
FileBytes ReadFileBytes(const std::string& path);

// Lines ending in CR LF, LF or CR; a final line ending adds no empty line.
std::vector<std::string_view> SplitLines(std::string_view text);

// Walks the lines of a text one at a time without holding them all, so a
// file of many short lines costs no memory per line.
class LineCursor {
public:
    explicit LineCursor(std::string_view text, size_t offset = 0, size_t lineIndex = 0)
        : text_(text), offset_(offset), nextIndex_(lineIndex) {}
    // The next line without its ending; false at the end of the text.
    bool next(std::string_view& line);
    size_t lineIndex() const { return nextIndex_ - 1; } // 0-based index of the line last returned
    size_t offset() const { return offset_; }           // where the next line begins
    size_t nextIndex() const { return nextIndex_; }

private:
    std::string_view text_;
    size_t offset_;
    size_t nextIndex_;
};

inline bool BeginsWith(std::string_view line, std::string_view prefix) {
    return line.substr(0, prefix.size()) == prefix;
}

inline bool IsBlankChar(char c) {
    return c == ' ' || c == '\t';
}

// Nothing but blanks and tabs.
bool IsBlankLine(std::string_view line);

// The unit of a LAS header line "MNEM.UNIT  value : description": the text
// right after the first period up to the next blank; "" when there is none.
std::string LasHeaderUnit(std::string_view line);

// A piece of a file made fit for a message: control bytes written visibly
// ("\t", "\x00"), bytes that are not UTF-8 as "\xNN", and anything longer
// than `limit` characters cut there with "…". Fields are cut at 40; curve
// names, which are whole header lines, at 120.
constexpr size_t kQuotedFieldLength = 40;
constexpr size_t kQuotedNameLength = 120;
std::string QuotableText(std::string_view text, size_t limit = kQuotedFieldLength);

// "<file>, line <n>, field <k> (curve "<name>")"
std::string FieldPlace(const std::string& fileName, size_t lineNumber, size_t field, std::string_view curveName);

// "<file>, line <n>, field <k> (curve "<name>"): "<field>" is an invalid float"
std::string InvalidFieldMessage(const std::string& fileName, int lineNumber, int field, std::string_view curveName,
                                std::string_view fieldText);

// The same place, saying that the number does not fit a double ("1e400").
std::string OutOfRangeFieldMessage(const std::string& fileName, size_t lineNumber, size_t field,
                                   std::string_view curveName, std::string_view fieldText);

} // namespace brimel
