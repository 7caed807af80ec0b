#pragma once
// A small writer of compact JSON text. Commas are placed automatically; numbers
// carry 17 significant digits so that they read back to the same double.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brimel::cli {

class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();

    // The name of the next member of the enclosing object.
    JsonWriter& key(const std::string& name);

    void value(double number); // null when not finite
    void value(std::optional<double> number);
    void value(std::int64_t number);
    void value(int number) { value(static_cast<std::int64_t>(number)); }
    void value(const std::string& text);
    void value(const char* text) { value(std::string(text)); }
    void boolean(bool flag); // not value(bool): a bool would pass for a number
    void null();

    // Shorthands for one member.
    template <typename T>
    void member(const std::string& name, const T& v) {
        key(name);
        value(v);
    }
    void numberArray(const std::vector<double>& numbers);

    const std::string& text() const { return out_; }

private:
    void beforeValue();

    std::string out_;
    std::vector<bool> firstInScope_; // one entry per open object or array
    bool afterKey_ = false;
};

// The text as a JSON string literal, quotes included. Bytes that are not valid
// UTF-8 (single-byte files) are read as Latin-1 so the output stays valid.
std::string JsonQuote(const std::string& text);

// "%.17g", or "null" for NaN and infinity.
std::string JsonNumber(double number);

} // namespace brimel::cli
