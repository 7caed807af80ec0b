#pragma once
// The character encodings well files come in. Data fields are ASCII in every
// one of them; only names, units and notes need converting, so single-byte
// files are read as they are and their names converted one by one.
#include <string>
#include <string_view>

namespace brimel {

enum class TextEncoding { Utf8, Windows1252 };

struct DecodedText {
    std::string text;      // UTF-8 for UTF-16 input, otherwise the bytes as read (without a UTF-8 BOM)
    TextEncoding encoding; // how to read the non-ASCII bytes of `text`
};

// UTF-8 with or without byte-order mark, UTF-16 LE/BE with byte-order mark
// (converted to UTF-8) and Windows-1252 (any text that is not valid UTF-8).
// Refuses UTF-16 without a byte-order mark, naming what it saw.
DecodedText DecodeWellText(std::string bytes, const std::string& fileName);

// A piece of the text as UTF-8.
std::string ToUtf8(std::string_view text, TextEncoding encoding);

bool IsValidUtf8(std::string_view text);

} // namespace brimel
