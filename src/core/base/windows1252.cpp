/*
 * Checks and converts UTF-8 text to Windows-1252 bytes. DecodeAt reads one code point with full
 * UTF-8 validation, and ByteOf finds its byte. Walk steps through the text with them, handing each
 * byte to a callback and stopping at the first character that has no byte. Encoding keeps the
 * bytes; the checks discard them and report the failing character through CharacterText.
 */
#include "core/base/windows1252.h"

#include <cstdint>
#include <cstdio>

#include "core/base/error.h"

namespace brimel {

namespace {

// Bytes 0x80 .. 0x9F of Windows-1252; 0 where the code page defines nothing.
constexpr char32_t kHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// One decoded character: its code point and how many bytes it took;
// length 0 when the bytes at `at` are not valid UTF-8.
struct Decoded {
    char32_t code = 0;
    std::size_t length = 0;
};

Decoded DecodeAt(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1};
    // The lead byte sets the length. Leads 0x80 .. 0xC1 get 0 and are rejected, as are leads from
    // 0xF5 and sequences cut off by the end of the text.
    const std::size_t length = lead >= 0xF0 && lead < 0xF5 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead >= 0xF5 || at + length > text.size()) return {};
    // 0x7F >> length keeps the lead's payload bits. For "é", bytes C3 A9, C3 gives 0x03, then
    // (0x03 << 6) | 0x29 gives U+00E9.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {};
        code = (code << 6) | (next & 0x3F);
    }
    const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (E0 80 80 decodes to 0, below 0x800), values past U+10FFFF and
    // surrogates.
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
    return {code, length};
}

// The byte for `code`, or -1 when the code page has none.
int ByteOf(char32_t code) {
    // Code points below 0x80 and from 0xA0 to 0xFF are their own byte. Others are looked up in the
    // table, whose zero entries are skipped.
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] != 0 && kHighControls[i] == code) return 0x80 + i;
    return -1;
}

std::string CharacterText(const std::string& text, std::size_t at, const Decoded& decoded) {
    char code[16];
    if (decoded.length == 0) {
        std::snprintf(code, sizeof code, "byte 0x%02X", static_cast<unsigned>(static_cast<unsigned char>(text[at])));
        return code;
    }
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(decoded.code));
    return "\"" + text.substr(at, decoded.length) + "\" (" + code + ")";
}

// Walks `text`; calls `keep(byte)` per character and returns the position of
// the first one that does not fit, or npos.
template <typename Keep>
std::size_t Walk(const std::string& text, Decoded& failed, Keep keep) {
    for (std::size_t at = 0; at < text.size();) {
        const Decoded decoded = DecodeAt(text, at);
        const int byte = decoded.length ? ByteOf(decoded.code) : -1;
        if (byte < 0) {
            failed = decoded;
            return at;
        }
        keep(static_cast<char>(byte));
        at += decoded.length;
    }
    return std::string::npos;
}

} // namespace

char32_t Windows1252HighCharacter(unsigned char byte) {
    // Precondition: byte lies in 0x80 .. 0x9F, since the index is byte - 0x80 into 32 entries.
    return kHighControls[byte - 0x80];
}

std::optional<std::string> FirstCharacterOutsideWindows1252(const std::string& text) {
    Decoded failed;
    const std::size_t at = Walk(text, failed, [](char) {});
    if (at == std::string::npos) return std::nullopt;
    // An invalid byte has decoded length 0, so that one byte is returned for it.
    return text.substr(at, failed.length ? failed.length : 1);
}

std::string EncodeWindows1252(const std::string& text, const std::string& what) {
    std::string encoded;
    // Each character becomes one byte and takes at least one byte in UTF-8, so the input size
    // bounds the output.
    encoded.reserve(text.size());
    Decoded failed;
    const std::size_t at = Walk(text, failed, [&](char byte) { encoded += byte; });
    if (at != std::string::npos)
        throw Error(what + ": the character " + CharacterText(text, at, failed) + " cannot be written in Windows-1252");
    return encoded;
}

void RequireWindows1252Name(const std::string& name) {
    Decoded failed;
    const std::size_t at = Walk(name, failed, [](char) {});
    if (at != std::string::npos)
        throw Error("The name \"" + name + "\" holds the character " + CharacterText(name, at, failed) +
                    ", which the exported files cannot hold (they are written in Windows-1252). "
                    "Choose another name.");
}

} // namespace brimel
