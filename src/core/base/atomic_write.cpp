#include "core/base/atomic_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "core/base/error.h"

namespace brimel {

namespace fs = std::filesystem;

namespace {

// Loops of links end here instead of running forever (the kernel's own limit).
constexpr int kMaxLinkDepth = 40;

[[noreturn]] void FailWrite(const std::string& path, int error) {
    throw Error("Cannot write \"" + path + "\": " + std::strerror(error));
}

// A name beside the target that does not exist yet, so that the final rename
// stays within one file system.
std::string TemporaryPathBeside(const std::string& target) {
    const fs::path path(target);
    static std::mt19937 names{std::random_device{}()};
    return (path.parent_path() / ("." + path.filename().string() + ".tmp" + std::to_string(names()))).string();
}

// The temporary file, removed again unless it was renamed over the target;
// so every way out of a failed write (error or exception) cleans up.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string path) : path_(std::move(path)) {}
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (descriptor_ >= 0) ::close(descriptor_);
        if (!committed_) ::unlink(path_.c_str());
    }
    const std::string& path() const { return path_; }
    int open(mode_t mode) {
        descriptor_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        return descriptor_ >= 0 ? 0 : errno;
    }
    int write(const std::string& content);
    int close();
    void commit() { committed_ = true; }

private:
    std::string path_;
    int descriptor_ = -1;
    bool committed_ = false;
};

int TemporaryFile::write(const std::string& content) {
    const char* data = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor_, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return ::fsync(descriptor_) == 0 ? 0 : errno;
}

int TemporaryFile::close() {
    const int result = ::close(descriptor_);
    descriptor_ = -1;
    return result == 0 ? 0 : errno;
}

// Nobody may write it: no write bit at all. Checked on the bits rather than
// with access(), which says yes to the superuser whatever the bits are.
bool IsReadOnly(const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

std::string ResolveWriteTarget(const std::string& path) {
    fs::path current(path);
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) return current.string();
        const fs::path next = fs::read_symlink(current, error);
        if (error) FailWrite(path, error.value());
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    FailWrite(path, ELOOP);
}

void WriteFileAtomically(const std::string& path, const std::string& content) {
    const std::string target = ResolveWriteTarget(path);
    mode_t mode = 0666; // a new file: what the user's umask allows
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) FailWrite(path, EISDIR);
        if (IsReadOnly(status)) throw Error("\"" + path + "\" is read-only");
        mode = status.st_mode & 07777;
    }

    TemporaryFile temp(TemporaryPathBeside(target));
    if (const int error = temp.open(mode)) FailWrite(path, error);
    // open() applied the umask; an existing file's own bits are restored whole.
    if (mode != 0666 && ::chmod(temp.path().c_str(), mode) != 0) FailWrite(path, errno);
    if (const int error = temp.write(content)) FailWrite(path, error);
    if (const int error = temp.close()) FailWrite(path, error);
    if (::rename(temp.path().c_str(), target.c_str()) != 0) FailWrite(path, errno);
    temp.commit();
}

} // namespace brimel
