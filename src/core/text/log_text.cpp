/*
 * Reads a log file's bytes in one buffer, splits them into lines and words the readers' messages.
 * ReadFileBytes first refuses folders, non-regular files and files over the limit, then sizes the
 * buffer from the file's length and lets ReadInto fill it, growing it only if the file grows.
 * LineCursor walks the text by offset, and SplitLines collects what it returns. QuotableText makes
 * a field or name printable; FieldPlace and the two message builders rely on it.
 */
#include "core/text/log_text.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/base/error.h"

namespace brimel {

namespace {

// 2 GiB, 2147483648 bytes.
constexpr std::uintmax_t kLargestFile = std::uintmax_t(2) * 1024 * 1024 * 1024;

// Trims only blanks and tabs; all-blank text gives "".
std::string_view TrimmedForMessage(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Length of the UTF-8 sequence at `p`, or 0 when the bytes are not one.
size_t Utf8SequenceLength(const unsigned char* p, size_t available) {
    const unsigned char c = p[0];
    size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (length == 0 || length > available) return 0;
    for (size_t i = 1; i < length; ++i)
        if ((p[i] & 0xC0) != 0x80) return 0;
    return length;
}

// The first CR or LF from `p` on, or `end`. Lines of a well file are short,
// so one pass looking for both beats two calls of memchr per line; sixteen
// bytes at a time, with SSE2, which every x86-64 processor has.
const char* FindLineEnd(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i lineFeed = _mm_set1_epi8('\n'), carriageReturn = _mm_set1_epi8('\r');
    // Each byte of the block is compared with LF and CR; movemask keeps one bit per byte and ctz
    // finds the lowest, the first hit: a mask of 0b100000 is offset 5. Fewer than 16 bytes left go
    // to the loop below.
    for (; end - p >= 16; p += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(block, lineFeed), _mm_cmpeq_epi8(block, carriageReturn));
        if (const int mask = _mm_movemask_epi8(hits)) return p + __builtin_ctz(static_cast<unsigned>(mask));
    }
#endif
    for (; p < end; ++p)
        if (*p == '\n' || *p == '\r') return p;
    return end;
}

// 0x1B becomes "\x1b", in lower-case digits.
void AppendHexByte(std::string& out, unsigned char c) {
    static const char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
}

// Reads `path` into `buffer` of `capacity` bytes (the size the file had when
// opened), growing it only for a file that grows while it is read; stops at
// the limit. Returns how many bytes were read.
size_t ReadInto(const std::string& path, std::FILE* file, std::unique_ptr<char[]>& buffer, size_t capacity) {
    size_t length = std::fread(buffer.get(), 1, capacity, file);
    char more[1 << 14];
    size_t extra = 0;
    // Reads what lies past `capacity` in 16 KiB pieces; an unknown size gives capacity 0, so
    // everything arrives here.
    while ((extra = std::fread(more, 1, sizeof more, file)) > 0) {
        if (length + extra > kLargestFile) {
            // Closed before throwing, since the caller's close is never reached.
            std::fclose(file);
            throw Error("Cannot read \"" + path + "\": the file holds more than the 2 GB Brimel reads");
        }
        if (length + extra > capacity) {
            // Doubles, or grows to fit exactly: capacity 100 with 100 read and 16384 more gives
            // max(200, 16484) = 16484.
            capacity = std::max(2 * capacity, length + extra);
            std::unique_ptr<char[]> larger(new char[capacity]);
            std::memcpy(larger.get(), buffer.get(), length);
            buffer = std::move(larger);
        }
        std::memcpy(buffer.get() + length, more, extra);
        length += extra;
    }
    return length;
}

} // namespace

void CheckReadableFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // A failing status or a missing file returns quietly; a failing file_size below likewise skips
    // the size test.
    if (error || !fs::exists(status)) return; // fopen names the cause
    if (fs::is_directory(status)) throw Error("Cannot read \"" + path + "\": it is a folder");
    if (!fs::is_regular_file(status)) throw Error("Cannot read \"" + path + "\": it is not a regular file");
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > kLargestFile)
        throw Error("Cannot read \"" + path + "\": the file holds " + std::to_string(size) +
                    " bytes, more than the 2 GB Brimel reads");
}

FileBytes ReadFileBytes(const std::string& path) {
    CheckReadableFile(path);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw Error("Cannot open \"" + path + "\": " + std::strerror(errno));
    long size = -1;
    // ftell fails as -1 or gives 0 for an empty file; both give capacity 0, and ReadInto grows the
    // buffer as needed.
    if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
    std::rewind(file);
    const size_t capacity = size > 0 ? static_cast<size_t>(size) : 0;
    FileBytes bytes;
    // At least one byte, even for capacity 0.
    bytes.data_.reset(new char[std::max<size_t>(capacity, 1)]); // left unfilled: the read fills it
    bytes.size_ = ReadInto(path, file, bytes.data_, capacity);
    // ferror is read before the close, and the file is closed on both outcomes.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) throw Error("Cannot read \"" + path + "\"");
    return bytes;
}

std::string ReadWholeFile(const std::string& path) {
    const FileBytes bytes = ReadFileBytes(path);
    return std::string(bytes.view());
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    LineCursor cursor(text);
    std::string_view line;
    while (cursor.next(line)) lines.push_back(line);
    return lines;
}

bool LineCursor::next(std::string_view& line) {
    const size_t size = text_.size();
    if (offset_ >= size) return false;
    const char* begin = text_.data() + offset_;
    const char* end = text_.data() + size;
    // An end without CR or LF puts p at `end`, so the last line runs to the text's end.
    const char* p = FindLineEnd(begin, end);
    line = std::string_view(begin, static_cast<size_t>(p - begin));
    // CR LF counts as one ending; a lone CR or LF as one each.
    if (p < end && *p == '\r' && p + 1 < end && p[1] == '\n') ++p;
    // Past the ending; with none, offset becomes the size and the next call returns false, so
    // "a\r\nb" gives "a" then "b", "\n" one empty line and "" none.
    offset_ = static_cast<size_t>(p - text_.data()) + (p < end ? 1 : 0);
    ++nextIndex_;
    return true;
}

bool IsBlankLine(std::string_view line) {
    for (char c : line)
        if (!IsBlankChar(c)) return false;
    return true;
}

// `limit` counts characters, not bytes: a tab, a control byte, a whole UTF-8 sequence or a stray
// byte each count one, so the output can exceed `limit` bytes. "…" is added only when text
// remains: 41 characters with limit 40 keep 40, and limit 0 gives just "…".
std::string QuotableText(std::string_view text, size_t limit) {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    size_t characters = 0;
    while (p < end) {
        if (characters == limit) {
            out += "…";
            break;
        }
        const unsigned char c = *p;
        if (c == '\t') {
            out += "\\t";
            ++p;
        } else if (c < 0x20 || c == 0x7F) {
            AppendHexByte(out, c);
            ++p;
        } else if (const size_t length = Utf8SequenceLength(p, static_cast<size_t>(end - p))) {
            out.append(reinterpret_cast<const char*>(p), length);
            p += length;
        } else {
            AppendHexByte(out, c);
            ++p;
        }
        ++characters;
    }
    return out;
}

std::string FieldPlace(const std::string& fileName, size_t lineNumber, size_t field, std::string_view curveName) {
    // The curve name is trimmed, then cut at 120 characters.
    return fileName + ", line " + std::to_string(lineNumber) + ", field " + std::to_string(field) + " (curve \"" +
           QuotableText(TrimmedForMessage(curveName), kQuotedNameLength) + "\")";
}

std::string InvalidFieldMessage(const std::string& fileName, int lineNumber, int field, std::string_view curveName,
                                std::string_view fieldText) {
    return FieldPlace(fileName, static_cast<size_t>(lineNumber), static_cast<size_t>(field), curveName) + ": \"" +
           QuotableText(fieldText) + "\" is an invalid float";
}

std::string OutOfRangeFieldMessage(const std::string& fileName, size_t lineNumber, size_t field,
                                   std::string_view curveName, std::string_view fieldText) {
    return FieldPlace(fileName, lineNumber, field, curveName) + ": \"" + QuotableText(fieldText) +
           "\" is outside the range of a double";
}

// "DEPT.M   0.5 : depth" gives "M"; a blank right after the period, or no period, gives "".
std::string LasHeaderUnit(std::string_view line) {
    const size_t dot = line.find('.');
    if (dot == std::string_view::npos) return {};
    const std::string_view rest = line.substr(dot + 1);
    return std::string(rest.substr(0, rest.find_first_of(" \t:")));
}

} // namespace brimel
