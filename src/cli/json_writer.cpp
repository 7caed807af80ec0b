/*
 * Builds compact JSON in one growing string. Every value, key and opening bracket first calls
 * beforeValue, which adds a comma unless the item is the first in the innermost open scope or
 * follows a key. Begin calls push that scope's first-item flag, and end calls pop it. Strings go
 * through JsonQuote and numbers through JsonNumber.
 */
#include "cli/json_writer.h"

#include <cmath>
#include <cstdio>

namespace brimel::cli {

namespace {

// Length of the valid UTF-8 sequence starting at `i`, or 0 when there is none.
std::size_t Utf8SequenceLength(const std::string& s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned minimum = 0;
    unsigned code = 0;
    // Lead bytes 0xC0 and 0xC1 are left out, since they could only start an overlong two-byte
    // form.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, which is at
        // least the two-byte minimum 0x80, so the length is 2.
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), values past the Unicode
    // maximum, and the surrogate range, which ED A0 80 reaches as 0xD800.
    if (code < minimum || code > 0x10FFFF || surrogate) return 0;
    return length;
}

void AppendEscapedControl(std::string& out, unsigned char c) {
    switch (c) {
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    default: {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
        out += buffer;
    }
    }
}

} // namespace

std::string JsonQuote(const std::string& text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            AppendEscapedControl(out, c);
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if (std::size_t n = Utf8SequenceLength(text, i)) {
            out.append(text, i, n);
            i += n;
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c); // Latin-1 code point
            out += buffer;
            ++i;
        }
    }
    out += '"';
    return out;
}

std::string JsonNumber(double number) {
    if (!std::isfinite(number)) return "null";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.17g", number);
    return buffer;
}

void JsonWriter::beforeValue() {
    // A value right after its key takes no comma, because key already placed any comma before the
    // name.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // At top level no scope is open, so nothing is added; inside a scope the comma goes before
    // every item but the first.
    if (!firstInScope_.empty()) {
        if (!firstInScope_.back()) out_ += ',';
        firstInScope_.back() = false;
    }
}

void JsonWriter::beginObject() {
    beforeValue();
    out_ += '{';
    firstInScope_.push_back(true);
}

// Adds no comma before the closing bracket. Every begin needs a matching end, since pop_back on an
// empty vector is undefined.
void JsonWriter::endObject() {
    out_ += '}';
    firstInScope_.pop_back();
}

void JsonWriter::beginArray() {
    beforeValue();
    out_ += '[';
    firstInScope_.push_back(true);
}

void JsonWriter::endArray() {
    out_ += ']';
    firstInScope_.pop_back();
}

JsonWriter& JsonWriter::key(const std::string& name) {
    beforeValue();
    out_ += JsonQuote(name);
    out_ += ':';
    afterKey_ = true;
    return *this;
}

void JsonWriter::value(double number) {
    beforeValue();
    out_ += JsonNumber(number);
}

void JsonWriter::value(std::optional<double> number) {
    if (number) {
        value(*number);
    } else {
        null();
    }
}

void JsonWriter::value(std::int64_t number) {
    beforeValue();
    out_ += std::to_string(number);
}

void JsonWriter::value(const std::string& text) {
    beforeValue();
    out_ += JsonQuote(text);
}

void JsonWriter::boolean(bool flag) {
    beforeValue();
    out_ += flag ? "true" : "false";
}

void JsonWriter::null() {
    beforeValue();
    out_ += "null";
}

void JsonWriter::numberArray(const std::vector<double>& numbers) {
    beginArray();
    for (double number : numbers) value(number);
    endArray();
}

} // namespace brimel::cli
