#include "core/project/internal/project_text_scan.h"

#include <algorithm>

namespace brimel {

namespace {

// Follows string tokens across pieces: inside one, where it began, and
// whether the next byte is escaped (and so neither ends it nor escapes).
class StringTracker {
public:
    explicit StringTracker(std::uintmax_t longest) : longest_(longest) {}

    // True when the byte at `at` is past the longest a string may be.
    bool overlong(char c, std::uintmax_t at) {
        if (!inside_) {
            if (c == '"') {
                inside_ = true;
                start_ = at;
            }
            return false;
        }
        if (escaped_) {
            escaped_ = false;
            return false;
        }
        if (at - start_ > longest_) return true;
        if (c == '\\')
            escaped_ = true;
        else if (c == '"')
            inside_ = false;
        return false;
    }
    std::uintmax_t start() const { return start_; }

private:
    std::uintmax_t longest_;
    bool inside_ = false;
    bool escaped_ = false;
    std::uintmax_t start_ = 0;
};

} // namespace

std::optional<std::uintmax_t> FindOverlongText(const ProjectSource& source, std::uintmax_t longest) {
    StringTracker strings(longest);
    const std::unique_ptr<TextPieces> pass = source.read();
    std::uintmax_t offset = 0;
    for (std::string_view piece = pass->next(); !piece.empty(); piece = pass->next()) {
        for (std::size_t i = 0; i < piece.size(); ++i)
            if (strings.overlong(piece[i], offset + i)) return strings.start();
        offset += piece.size();
    }
    return std::nullopt;
}

std::string LineAndColumn(const ProjectSource& source, std::uintmax_t position) {
    const std::uintmax_t end = std::min(position, source.size());
    std::uintmax_t line = 1;
    std::optional<std::uintmax_t> lastLineEnd; // the last '\n' before `end`
    const std::unique_ptr<TextPieces> pass = source.read();
    std::uintmax_t offset = 0;
    for (std::string_view piece = pass->next(); !piece.empty() && offset < end; piece = pass->next()) {
        const std::size_t used = static_cast<std::size_t>(std::min<std::uintmax_t>(piece.size(), end - offset));
        for (std::size_t i = 0; i < used; ++i)
            if (piece[i] == '\n') {
                ++line;
                lastLineEnd = offset + i;
            }
        offset += piece.size();
    }
    const std::uintmax_t column = lastLineEnd ? end - *lastLineEnd - 1 : end;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace brimel
