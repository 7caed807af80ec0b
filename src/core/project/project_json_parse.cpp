#include "core/project/internal/project_json_parse.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/base/error.h"

namespace brimel {

namespace {

using Json = nlohmann::json;
using DomParser = nlohmann::detail::json_sax_dom_parser<Json>;

// nlohmann's message without its "[json.exception.parse_error.101] " tag.
std::string ParserMessage(const std::exception& e) {
    const std::string what = e.what();
    const auto tagEnd = what.find("] ");
    return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}

// "line 3, column 14" of the character before byte `position` (the parser
// reports the position after the token at fault).
std::string LineAndColumn(const std::string& text, std::size_t position) {
    const std::size_t end = std::min(position, text.size());
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + end, '\n'));
    const std::size_t lineStart = text.rfind('\n', end == 0 ? 0 : end - 1);
    const std::size_t column = lineStart == std::string::npos || end == 0 ? end : end - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Builds the tree with nlohmann's own parser while keeping the path of the
// value being read ("interfaces[3].colour") and the keys of each open object.
class CheckedTreeBuilder {
public:
    CheckedTreeBuilder(Json& result, const std::string& text) : dom_(result), text_(text) {}

    bool null() { return value() && dom_.null(); }
    bool boolean(bool v) { return value() && dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return value() && dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return value() && dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& s) { return value() && dom_.number_float(v, s); }
    bool string(std::string& v) { return value() && dom_.string(v); }
    bool binary(Json::binary_t& v) { return value() && dom_.binary(v); }

    bool start_object(std::size_t n) {
        value();
        open(false);
        return dom_.start_object(n);
    }
    bool key(std::string& k) {
        Frame& object = frames_.back();
        if (std::find(object.keys.begin(), object.keys.end(), k) != object.keys.end())
            throw Error(Where(path(frames_.size() - 1)) + "the key \"" + k + "\" appears twice");
        object.keys.push_back(k);
        return dom_.key(k);
    }
    bool end_object() {
        close();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) {
        value();
        open(true);
        return dom_.start_array(n);
    }
    bool end_array() {
        close();
        return dom_.end_array();
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        (void)token; // the message quotes it already
        if (dynamic_cast<const Json::parse_error*>(&e)) {
            if (position >= text_.size()) // the text stops inside a value
                throw Error("it is truncated: the JSON text ends before it is complete (" + ParserMessage(e) + ")");
            throw Error("it is not valid JSON (" + ParserMessage(e) + ")");
        }
        throw Error(Where(path(frames_.size())) + LineAndColumn(text_, position) + ": " + ParserMessage(e));
    }

private:
    struct Frame {
        bool array = false;
        std::size_t count = 0;         // elements begun, in an array
        std::vector<std::string> keys; // keys given, in an object
    };

    static std::string Where(const std::string& path) { return path.empty() ? std::string() : path + ": "; }

    // Called as each value begins: counts it as its array's next element.
    bool value() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().count;
        return true;
    }
    void open(bool array) { frames_.push_back(Frame{array, 0, {}}); }
    void close() { frames_.pop_back(); }

    // The place of the value being read in the first `depth` open values, as
    // the field paths of a refusal name it.
    std::string path(std::size_t depth) const {
        std::string p;
        for (std::size_t i = 0; i < depth; ++i) {
            const Frame& frame = frames_[i];
            if (frame.array) {
                if (frame.count > 0) p += "[" + std::to_string(frame.count - 1) + "]";
            } else if (!frame.keys.empty()) {
                p += (p.empty() ? "" : ".") + frame.keys.back();
            }
        }
        return p;
    }

    DomParser dom_;
    const std::string& text_;
    std::vector<Frame> frames_;
};

} // namespace

Json ParseProjectJson(const std::string& text) {
    if (text.empty()) throw Error("the file is empty");
    Json result;
    CheckedTreeBuilder builder(result, text);
    Json::sax_parse(text, &builder);
    return result;
}

} // namespace brimel
