/*
 * Supplies project text in pieces. TextSource hands over the whole text as one piece, while
 * FileSource reads its open file in 64 KiB pieces, only as far as the size measured when it was
 * opened. Each read() starts a new pass over the same source. PiecesStreambuf turns a pass into
 * stream input capped at a byte count.
 */
#include "core/project/internal/project_source.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "core/base/error.h"
#include "core/text/log_text.h"

namespace brimel {

namespace {

class WholeText : public TextPieces {
public:
    explicit WholeText(std::string_view text) : text_(text) {}
    // The first call hands over the whole text and leaves the view empty, so the next call returns
    // an empty piece, which ends the pass.
    std::string_view next() override { return std::exchange(text_, std::string_view()); }

private:
    std::string_view text_;
};

// Small enough to cost nothing, large enough that reading is not slowed.
constexpr std::size_t kPieceBytes = std::size_t{1} << 16;

class FilePieces : public TextPieces {
public:
    FilePieces(std::FILE* file, std::string path, std::uintmax_t size)
        : file_(file), path_(std::move(path)), remaining_(size), buffer_(kPieceBytes) {
        // Every pass starts from the beginning, since all passes read the one open file.
        std::rewind(file_);
    }
    std::string_view next() override {
        const std::size_t want = static_cast<std::size_t>(std::min<std::uintmax_t>(remaining_, buffer_.size()));
        // Once the measured size is used up no read is made, and the empty piece ends the pass; a
        // short read without an error simply gives fewer bytes.
        const std::size_t got = want == 0 ? 0 : std::fread(buffer_.data(), 1, want, file_);
        if (got < want && std::ferror(file_)) throw Error("Cannot read \"" + path_ + "\"");
        remaining_ -= got;
        return {buffer_.data(), got};
    }

private:
    std::FILE* file_;
    std::string path_;
    std::uintmax_t remaining_;
    std::vector<char> buffer_;
};

} // namespace

std::unique_ptr<TextPieces> TextSource::read() const {
    return std::make_unique<WholeText>(text_);
}

FileSource::FileSource(const std::string& path) : path_(path) {
    CheckReadableFile(path);
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) throw Error("Cannot open \"" + path + "\": " + std::strerror(errno));
    // The size when opened: a file that grows while it is read is read as it was.
    long size = -1;
    if (std::fseek(file_, 0, SEEK_END) == 0) size = std::ftell(file_);
    // A failed ftell and an empty file both give a size of 0, so reading yields nothing.
    size_ = size > 0 ? static_cast<std::uintmax_t>(size) : 0;
}

FileSource::~FileSource() {
    std::fclose(file_);
}

std::unique_ptr<TextPieces> FileSource::read() const {
    return std::make_unique<FilePieces>(file_, path_, size_);
}

PiecesStreambuf::int_type PiecesStreambuf::underflow() {
    // The byte cap can end the stream before the pieces run out, trimming the last piece it takes.
    if (remaining_ == 0) return traits_type::eof();
    std::string_view piece = pieces_.next();
    if (piece.empty()) return traits_type::eof();
    if (piece.size() > remaining_) piece = piece.substr(0, static_cast<std::size_t>(remaining_));
    remaining_ -= piece.size();
    // The stream only reads: the piece is never written through these pointers.
    char* begin = const_cast<char*>(piece.data());
    setg(begin, begin, begin + piece.size());
    return traits_type::to_int_type(*begin);
}

} // namespace brimel
