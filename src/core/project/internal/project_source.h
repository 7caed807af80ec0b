#pragma once
// The text of a project, read from its beginning in pieces, once for each
// pass the reader makes, so that a large file is never held whole: a well of
// five million values is 90 MB of text, more than its numbers once read.
#ifndef BRIMEL_AREA_PROJECT
#error "core/project/internal/ belongs to the project area alone: include its public headers"
#endif
#include <cstdint>
#include <cstdio>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace brimel {

// One pass over the text.
class TextPieces {
public:
    virtual ~TextPieces() = default;
    // The next piece, empty at the end; valid until the next call.
    virtual std::string_view next() = 0;
};

class ProjectSource {
public:
    virtual ~ProjectSource() = default;
    // Bytes in the text; a pass reads no more.
    virtual std::uintmax_t size() const = 0;
    // A pass from the beginning; one pass at a time. Throws Error when the
    // text cannot be read.
    virtual std::unique_ptr<TextPieces> read() const = 0;
};

// A text in memory: one piece.
class TextSource : public ProjectSource {
public:
    explicit TextSource(std::string_view text) : text_(text) {}
    std::uintmax_t size() const override { return text_.size(); }
    std::unique_ptr<TextPieces> read() const override;

private:
    std::string_view text_;
};

// A file, kept open so that every pass reads the same file.
class FileSource : public ProjectSource {
public:
    // Throws Error naming the file when it cannot be opened, as the well
    // readers do.
    explicit FileSource(const std::string& path);
    ~FileSource() override;
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::uintmax_t size() const override { return size_; }
    std::unique_ptr<TextPieces> read() const override;

private:
    std::string path_;
    std::FILE* file_ = nullptr;
    std::uintmax_t size_ = 0;
};

// A pass handed to a std::istream, as the JSON parser reads it: at most
// `limit` bytes.
class PiecesStreambuf : public std::streambuf {
public:
    PiecesStreambuf(TextPieces& pieces, std::uintmax_t limit) : pieces_(pieces), remaining_(limit) {}

protected:
    int_type underflow() override;

private:
    TextPieces& pieces_;
    std::uintmax_t remaining_;
};

} // namespace brimel
