#include "core/project/internal/project_json_parse.h"

#include <algorithm>
#include <cstddef>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/error.h"
#include "core/project/internal/project_records.h"
#include "core/project/internal/project_text_scan.h"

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

// An escape sequence ("\u0041") is at most six bytes for one byte of text.
constexpr std::size_t kEscapedBytesPerByte = 6;

// What an array at a place of the document may hold.
struct ArrayRule {
    const char* shape; // the path without indices ("well.curves[]")
    std::size_t ProjectLimits::*cap;
    const char* what;
    bool wellSamples = false; // counted against one budget over all curves
    bool outsideTree = false; // its numbers go to a vector, not the tree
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
    {"well.curves[]", &ProjectLimits::wellValues, "samples in all curves", true, true},
    {"synthetic.fileWavelet.times", &ProjectLimits::waveletSamples, "wavelet samples"},
    {"synthetic.fileWavelet.amplitudes", &ProjectLimits::waveletSamples, "wavelet samples"},
};

// Builds the tree with nlohmann's own parser while keeping the path of the
// value being read ("interfaces[3].colour") and the keys of each open object.
// The numbers of a well's curve go to a vector instead of the tree, until a
// value that is not a number (which the reader refuses, naming it) puts the
// curve back in the tree.
class CheckedTreeBuilder {
public:
    // `readSize`: the bytes the parser is given. `stopsInText`: they end
    // inside a string found too long; the parser's complaint about it is the
    // refusal of that text.
    CheckedTreeBuilder(ProjectDocument& result, const ProjectSource& source, std::uintmax_t readSize,
                       const ProjectLimits& limits, bool stopsInText)
        : dom_(result.tree),
          numbers_(result.numbers),
          source_(source),
          readSize_(readSize),
          limits_(limits),
          stopsInText_(stopsInText) {}

    bool null() { return inTree() && dom_.null(); }
    bool boolean(bool v) { return inTree() && dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) {
        value();
        return collecting() ? collect(static_cast<double>(v)) : dom_.number_integer(v);
    }
    bool number_unsigned(Json::number_unsigned_t v) {
        value();
        return collecting() ? collect(static_cast<double>(v)) : dom_.number_unsigned(v);
    }
    bool number_float(Json::number_float_t v, const std::string& s) {
        value();
        return collecting() ? collect(v) : dom_.number_float(v, s);
    }
    bool string(std::string& v) {
        value();
        double special = 0;
        if (collecting() && NonFiniteFromName(v, special)) return collect(special);
        leaveInTree();
        checkLength(v.size(), textCap(), Where(path(frames_.size())));
        return dom_.string(v);
    }
    bool binary(Json::binary_t& v) { return inTree() && dom_.binary(v); }

    bool start_object(std::size_t n) {
        inTree();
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
        inTree();
        open(true);
        if (frames_.back().outsideTree) collectedPath_ = path(frames_.size());
        return dom_.start_array(n);
    }
    bool end_array() {
        if (collecting()) numbers_.keep(collectedPath_, collector_.release());
        close();
        return dom_.end_array(); // the tree keeps an empty array in its place
    }

    // Called when the parser stops on a fault; its pass over the text ends
    // here, so the text may be read again to place the fault.
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        (void)token; // the message quotes it already
        if (stopsInText_ && position >= readSize_) refuseOverlongText();
        if (dynamic_cast<const Json::parse_error*>(&e)) {
            if (position >= readSize_) // the text stops inside a value
                throw Error("it is truncated: the JSON text ends before it is complete (" + ParserMessage(e) + ")");
            throw Error("it is not valid JSON (" + ParserMessage(e) + ")");
        }
        throw Error(Where(pathOfUnreadValue()) + LineAndColumn(source_, position) + ": " + ParserMessage(e));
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
        bool outsideTree = false; // in an array: its numbers are being collected
        bool names = false;       // in an array: its texts are names
    };

    static std::string Where(const std::string& path) { return path.empty() ? std::string() : path + ": "; }

    bool collecting() const { return !frames_.empty() && frames_.back().outsideTree; }
    bool collect(double number) {
        collector_.append(number);
        return true;
    }
    // A value that is not a number, in an array whose numbers were being
    // collected: the numbers so far go into the tree, and so does the rest.
    void leaveInTree() {
        if (!collecting()) return;
        static const std::string kNoText;
        collector_.forEach([this](double number) { dom_.number_float(number, kNoText); });
        collector_.clear();
        frames_.back().outsideTree = false;
    }
    // A value that goes into the tree as it is: counted, and its array's
    // numbers so far put into the tree.
    bool inTree() {
        value();
        leaveInTree();
        return true;
    }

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
                frame.outsideTree = rule.outsideTree;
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

    // The place of a value the parser refused before it began (a number out
    // of range): in an array, the element after the last one begun.
    std::string pathOfUnreadValue() const {
        if (frames_.empty() || !frames_.back().array) return path(frames_.size());
        return path(frames_.size() - 1) + "[" + std::to_string(frames_.back().count) + "]";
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
    NumberArrays& numbers_;
    NumberCollector collector_; // the numbers of the array being collected
    std::string collectedPath_; // and its path
    const ProjectSource& source_;
    std::uintmax_t readSize_;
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

ProjectDocument ParseProjectJson(const ProjectSource& source, const ProjectLimits& limits) {
    if (source.size() == 0) throw Error("the file is empty");
    const std::string oversize = OversizeReason("the file", source.size(), limits);
    if (!oversize.empty()) throw Error(oversize);
    const std::optional<std::uintmax_t> overlong = FindOverlongText(source, kEscapedBytesPerByte * limits.longestText);
    const std::uintmax_t readSize = overlong ? *overlong + 1 : source.size();
    ProjectDocument document;
    CheckedTreeBuilder builder(document, source, readSize, limits, overlong.has_value());
    const std::unique_ptr<TextPieces> pass = source.read();
    PiecesStreambuf pieces(*pass, readSize);
    std::istream stream(&pieces);
    Json::sax_parse(stream, &builder);
    return document;
}

} // namespace brimel
