#include "core/project/internal/project_json_parse.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/base/error.h"

namespace brimel {

namespace {

// Objects as vectors of members: a map node per member would cost a project's
// 50,000 records of 29 members more memory than their text.
using Json = nlohmann::ordered_json;
using DomParser = nlohmann::detail::json_sax_dom_parser<Json>;

// nlohmann's message without its "[json.exception.parse_error.101] " tag.
std::string ParserMessage(const std::exception& e) {
    const std::string what = e.what();
    const auto tagEnd = what.find("] ");
    return tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
}

// "line 3, column 14" of the character before byte `position` (the parser
// reports the position after the token at fault).
std::string LineAndColumn(std::string_view text, std::size_t position) {
    const std::size_t end = std::min(position, text.size());
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + end, '\n'));
    const std::size_t lineStart = text.rfind('\n', end == 0 ? 0 : end - 1);
    const std::size_t column = lineStart == std::string::npos || end == 0 ? end : end - lineStart - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the first string token longer than `longest` bytes (as written,
// escapes included) begins, or npos. The parser would hold such a text
// whole before any callback could refuse it.
std::size_t FindOverlongText(std::string_view text, std::size_t longest) {
    bool inside = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inside) {
            if (c == '"') {
                inside = true;
                start = i;
            }
        } else if (i - start > longest) {
            return start;
        } else if (c == '\\') {
            ++i;
        } else if (c == '"') {
            inside = false;
        }
    }
    return std::string_view::npos;
}

// An escape sequence ("\u0041") is at most six bytes for one byte of text.
constexpr std::size_t kEscapedBytesPerByte = 6;

// What an array at a place of the document may hold.
struct ArrayRule {
    const char* shape; // the path without indices ("well.curves[]")
    std::size_t ProjectLimits::*cap;
    const char* what;
    bool wellSamples = false; // counted against one budget over all curves
};

const ArrayRule kArrayRules[] = {
    {"interfaces", &ProjectLimits::interfaces, "interfaces"},
    {"runs", &ProjectLimits::runs, "runs"},
    {"results.list", &ProjectLimits::results, "results"},
    {"well.curves", &ProjectLimits::curves, "curves"},
    {"well.names", &ProjectLimits::curves, "curve names"},
    {"well.units", &ProjectLimits::curves, "curve units"},
    {"well.unitStates", &ProjectLimits::curves, "unit states"},
    {"well.notes", &ProjectLimits::notes, "notes"},
    {"well.header.well", &ProjectLimits::headerItems, "~Well items"},
    {"well.header.parameters", &ProjectLimits::headerItems, "~Parameter items"},
    {"well.curves[]", &ProjectLimits::wellValues, "samples in all curves", true},
    {"synthetic.fileWavelet.times", &ProjectLimits::waveletSamples, "wavelet samples"},
    {"synthetic.fileWavelet.amplitudes", &ProjectLimits::waveletSamples, "wavelet samples"},
};

// Builds the tree with nlohmann's own parser while keeping the path of the
// value being read ("interfaces[3].colour") and the keys of each open object.
class CheckedTreeBuilder {
public:
    // `stopsInText`: the text ends inside a string found too long; the
    // parser's complaint about it is the refusal of that text.
    CheckedTreeBuilder(Json& result, std::string_view text, const ProjectLimits& limits, bool stopsInText)
        : dom_(result), text_(text), limits_(limits), stopsInText_(stopsInText) {}

    bool null() { return value() && dom_.null(); }
    bool boolean(bool v) { return value() && dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return value() && dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return value() && dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const std::string& s) { return value() && dom_.number_float(v, s); }
    bool string(std::string& v) {
        value();
        checkLength(v.size(), textCap(), Where(path(frames_.size())));
        return dom_.string(v);
    }
    bool binary(Json::binary_t& v) { return value() && dom_.binary(v); }

    bool start_object(std::size_t n) {
        value();
        open(false);
        return dom_.start_object(n);
    }
    bool key(std::string& k) {
        Frame& object = frames_.back();
        const std::string where = Where(path(frames_.size() - 1));
        checkLength(k.size(), limits_.longestText, where + "a key: ");
        if (std::find(object.keys.begin(), object.keys.end(), k) != object.keys.end())
            throw Error(where + "the key \"" + k + "\" appears twice");
        if (object.keys.size() >= limits_.members)
            throw Error(where + "more than the " + std::to_string(limits_.members) + " members an object may have");
        object.keys.push_back(k);
        object.awaitingValue = true;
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
        if (stopsInText_ && position >= text_.size()) refuseOverlongText();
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
        bool awaitingValue = false;    // in an object: a key is read, its value not begun
        std::size_t cap = 0;           // in an array: the most elements
        const char* what = "";         // what its elements are, for the refusal
        bool wellSamples = false;
        bool names = false; // in an array: its texts are names
    };

    static std::string Where(const std::string& path) { return path.empty() ? std::string() : path + ": "; }

    // Called as each value begins: counts it as its array's next element.
    bool value() {
        if (frames_.empty()) return true;
        Frame& frame = frames_.back();
        frame.awaitingValue = false;
        if (!frame.array) return true;
        ++frame.count;
        const std::size_t counted = frame.wellSamples ? ++wellSamples_ : frame.count;
        if (counted > frame.cap)
            throw Error(Where(path(frames_.size() - 1)) + std::to_string(counted) + " " + frame.what +
                        ", more than the " + std::to_string(frame.cap) + " a project holds");
        return true;
    }

    void open(bool array) {
        if (frames_.size() >= limits_.depth)
            throw Error(Where(path(frames_.size())) + "nested deeper than the " + std::to_string(limits_.depth) +
                        " levels of a project");
        Frame frame;
        frame.array = array;
        if (array) describeArray(frame);
        frames_.push_back(std::move(frame));
    }
    void close() { frames_.pop_back(); }

    // The path of the array about to open, without indices.
    std::string shape() const {
        std::string s;
        for (const Frame& frame : frames_) {
            if (frame.array)
                s += "[]";
            else if (!frame.keys.empty())
                s += (s.empty() ? "" : ".") + frame.keys.back();
        }
        return s;
    }

    void describeArray(Frame& frame) const {
        const std::string s = shape();
        frame.cap = limits_.otherItems;
        frame.what = "items";
        for (const ArrayRule& rule : kArrayRules)
            if (s == rule.shape) {
                frame.cap = limits_.*rule.cap;
                frame.what = rule.what;
                frame.wellSamples = rule.wellSamples;
            }
        if (inFormList()) {
            frame.cap = limits_.formItems;
            frame.what = "items";
            frame.names = true;
        }
    }

    // forms.<form>.selected, or forms.<form>.lists.<list> as projects held
    // them before: the names chosen in a dialog.
    bool inFormList() const {
        if (frames_.size() != 3 && frames_.size() != 4) return false;
        for (const Frame& frame : frames_)
            if (frame.array || frame.keys.empty()) return false;
        if (frames_[0].keys.back() != "forms") return false;
        return frames_.size() == 3 ? frames_[2].keys.back() == "selected" : frames_[2].keys.back() == "lists";
    }

    // The most bytes of the text value being read: a name or any other text.
    std::size_t textCap() const {
        if (frames_.empty()) return limits_.longestText;
        const Frame& frame = frames_.back();
        const bool name = frame.array
                              ? frame.names
                              : !frame.keys.empty() && (frame.keys.back() == "name" || frame.keys.back() == "prefix");
        return name ? limits_.longestName : limits_.longestText;
    }

    void checkLength(std::size_t bytes, std::size_t cap, const std::string& where) const {
        if (bytes > cap)
            throw Error(where + "a text of " + std::to_string(bytes) + " bytes, longer than the " +
                        std::to_string(cap) + " it may have");
    }

    // The text ends inside a string token too long to read: named as the key
    // or value that was to come.
    [[noreturn]] void refuseOverlongText() const {
        const std::string more = "a text of more than " + std::to_string(kEscapedBytesPerByte * limits_.longestText) +
                                 " bytes, longer than the ";
        if (frames_.empty()) throw Error(more + std::to_string(limits_.longestText) + " it may have");
        const Frame& frame = frames_.back();
        const std::string outer = path(frames_.size() - 1);
        if (frame.array)
            throw Error(outer + "[" + std::to_string(frame.count) + "]: " + more + std::to_string(textCap()) +
                        " it may have");
        if (frame.awaitingValue)
            throw Error(Where(path(frames_.size())) + more + std::to_string(textCap()) + " it may have");
        throw Error(Where(outer) + "a key: " + more + std::to_string(limits_.longestText) + " it may have");
    }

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
    std::string_view text_;
    const ProjectLimits& limits_;
    bool stopsInText_;
    std::vector<Frame> frames_;
    std::size_t wellSamples_ = 0;
};

} // namespace

std::string OversizeReason(const char* what, std::uintmax_t size, const ProjectLimits& limits) {
    const std::uintmax_t largest = LargestProjectBytes(limits);
    if (size <= largest) return {};
    return std::string(what) + " holds " + std::to_string(size) + " bytes, more than the " + std::to_string(largest) +
           " a project at full capacity needs";
}

Json ParseProjectJson(std::string_view text, const ProjectLimits& limits) {
    if (text.empty()) throw Error("the file is empty");
    const std::string oversize = OversizeReason("the file", text.size(), limits);
    if (!oversize.empty()) throw Error(oversize);
    const std::size_t overlong = FindOverlongText(text, kEscapedBytesPerByte * limits.longestText);
    const bool stops = overlong != std::string_view::npos;
    const std::string_view read = stops ? text.substr(0, overlong + 1) : text;
    Json result;
    CheckedTreeBuilder builder(result, read, limits, stops);
    Json::sax_parse(read.data(), read.data() + read.size(), &builder);
    return result;
}

} // namespace brimel
