#pragma once
// The character encodings well files come in. Data fields are ASCII in every
// one of them; only names, units and notes need converting, so single-byte
// files are read as they are and their names converted one by one.
#include <string>
#include <string_view>

namespace brimel {

enum class TextEncoding { Utf8, Windows1252 };

// UTF-8 with or without byte-order mark, UTF-16 LE/BE with byte-order mark
// (converted to UTF-8) and Windows-1252 (any text that is not valid UTF-8).
// Refuses UTF-16 without a byte-order mark, naming what it saw. Data fields
// are read from `text()`, which is the bytes themselves (after a UTF-8 BOM)
// unless the file was UTF-16: nothing is copied that needs no conversion.
class DecodedBytes {
public:
    DecodedBytes(std::string_view bytes, const std::string& fileName);
    DecodedBytes(const DecodedBytes&) = delete; // text() may point into converted_
    DecodedBytes& operator=(const DecodedBytes&) = delete;
    std::string_view text() const { return text_; }
    TextEncoding encoding() const { return encoding_; } // how to read the non-ASCII bytes of text()

private:
    std::string converted_; // UTF-16 input as UTF-8
    std::string_view text_;
    TextEncoding encoding_ = TextEncoding::Utf8;
};

// A piece of the text as UTF-8.
std::string ToUtf8(std::string_view text, TextEncoding encoding);

bool IsValidUtf8(std::string_view text);

} // namespace brimel
