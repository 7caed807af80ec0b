/*
 * Turns a file's bytes into text of known encoding. DecodedBytes drops a UTF-8 byte-order mark and
 * converts UTF-16 with a mark to UTF-8. It refuses text that looks like UTF-16 without a mark and
 * otherwise keeps the bytes, labelling them UTF-8 when valid and Windows-1252 when not. ToUtf8
 * then turns Windows-1252 text into UTF-8.
 */
#include "core/text/text_encoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/base/error.h"
#include "core/base/windows1252.h"

namespace brimel {

namespace {

// One to four bytes by the size of the code point: U+00E9 gives C3 A9.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() / 2);
    // An odd final byte is dropped.
    const size_t units = bytes.size() / 2;
    auto unitAt = [&](size_t i) {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return bigEndian ? static_cast<std::uint32_t>(a << 8 | b) : static_cast<std::uint32_t>(b << 8 | a);
    };
    for (size_t i = 0; i < units; ++i) {
        std::uint32_t code = unitAt(i);
        // A high surrogate D800..DBFF joins a following low one DC00..DFFF: D83D DE00 gives
        // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < units) {
            const std::uint32_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                ++i;
            } else {
                // The following unit is not consumed and is read on its own next.
                code = 0xFFFD;
            }
        } else if (code >= 0xD800 && code < 0xE000) {
            // A low surrogate alone, or a high one at the very end, becomes U+FFFD.
            code = 0xFFFD;
        }
        AppendUtf8(out, code);
    }
    return out;
}

// Text written as UTF-16 without a mark shows a zero byte in every second
// place; ASCII text shows none, and binary data no such regular pattern.
bool LooksLikeUtf16WithoutMark(std::string_view bytes) {
    // At most the first 4096 bytes, rounded down to whole pairs; below 8 bytes nothing is judged.
    const size_t sample = std::min<size_t>(bytes.size(), 4096) & ~size_t(1);
    if (sample < 8) return false;
    size_t evenZeros = 0, oddZeros = 0;
    for (size_t i = 0; i < sample; i += 2) {
        if (bytes[i] == 0) ++evenZeros;
        if (bytes[i + 1] == 0) ++oddZeros;
    }
    const size_t pairs = sample / 2;
    // At least 90 % of pairs zero on one side and under 10 % on the other: with 100 pairs, 90 zero
    // odd bytes and 9 zero even ones look like UTF-16.
    return (oddZeros * 10 >= pairs * 9 && evenZeros * 10 < pairs) ||
           (evenZeros * 10 >= pairs * 9 && oddZeros * 10 < pairs);
}

} // namespace

bool IsValidUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        // Well files are ASCII but for a few names: eight bytes at a time.
        constexpr std::uint64_t kHighBits = 0x8080808080808080u;
        std::uint64_t eight = 0;
        while (end - p >= 8 && (std::memcpy(&eight, p, 8), (eight & kHighBits) == 0)) p += 8;
        if (p == end) break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const unsigned char c = *p;
        // Same lead-byte rule as the one for quoting.
        const size_t length = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || static_cast<size_t>(end - p) < length) return false;
        for (size_t i = 1; i < length; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += length;
    }
    return true;
}

DecodedBytes::DecodedBytes(std::string_view bytes, const std::string& fileName) {
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        text_ = bytes.substr(3);
    } else if (bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF") {
        // A first byte FE means FE FF, big-endian. Returns before the validity test, since the
        // conversion always writes UTF-8.
        converted_ = Utf16ToUtf8(bytes.substr(2), bytes[0] == '\xFE');
        text_ = converted_;
        return;
    } else if (LooksLikeUtf16WithoutMark(bytes)) {
        throw Error(fileName +
                    ": the file looks like UTF-16 text without a byte-order mark (every second byte is zero); "
                    "Brimel reads UTF-16 only with its byte-order mark: save the file as UTF-8");
    } else {
        text_ = bytes;
    }
    // One bad sequence anywhere labels the whole text Windows-1252.
    encoding_ = IsValidUtf8(text_) ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

std::string ToUtf8(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else if (byte < 0xA0) {
            const char32_t code = Windows1252HighCharacter(byte);
            // A byte for which the lookup gives 0 becomes U+FFFD.
            AppendUtf8(out, code ? code : 0xFFFD);
        } else {
            AppendUtf8(out, byte); // 0xA0..0xFF are the Latin-1 characters
        }
    }
    return out;
}

} // namespace brimel
