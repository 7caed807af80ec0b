// What a replaced file keeps: its read-only state, its links and its permissions.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/base/atomic_write.h"
#include "core/base/error.h"

namespace brimel {
namespace {

namespace fs = std::filesystem;

// Gives each test its own directory, named by process id and test name. Leftovers from an earlier
// run are removed first, and everything is removed again in the destructor, even when a check
// failed.
class FileKeepsWhatTheUserSet : public ::testing::Test {
protected:
    fs::path dir;
    FileKeepsWhatTheUserSet() {
        dir = fs::temp_directory_path() / ("brimel-keep-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~FileKeepsWhatTheUserSet() override { fs::remove_all(dir); }

    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const fs::path& path, const std::string& content) {
        std::ofstream(path, std::ios::binary) << content;
    }
    // The mask keeps the permission, setuid, setgid and sticky bits and drops the file-type bits,
    // so 02750 can be compared directly.
    static mode_t ModeOf(const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        return status.st_mode & 07777;
    }
    // Counts what is in the directory, so a temporary file left behind by the write shows up as an
    // extra entry.
    int entries() const {
        return static_cast<int>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }
    // Returns the Error's message, or "(no error)" when the write succeeds, so a write that should
    // have been refused fails the EXPECT_EQ with a readable value.
    static std::string MessageOf(const fs::path& path, const std::string& content) {
        try {
            WriteFileAtomically(path.string(), content);
        } catch (const Error& e) {
            return e.what();
        }
        return "(no error)";
    }
};

// Refused with its own message. The content, the 0444 mode and the lone directory entry all stay
// as they were.
TEST_F(FileKeepsWhatTheUserSet, AReadOnlyFileIsRefusedAndKept) {
    const fs::path target = dir / "table.txt";
    Write(target, "old");
    ::chmod(target.c_str(), 0444);
    EXPECT_EQ(MessageOf(target, "new"), "\"" + target.string() + "\" is read-only");
    EXPECT_EQ(Read(target), "old");
    EXPECT_EQ(ModeOf(target), 0444u);
    EXPECT_EQ(entries(), 1);
}

TEST_F(FileKeepsWhatTheUserSet, ALinkIsFollowedAndStays) {
    fs::create_directories(dir / "real");
    const fs::path target = dir / "real" / "pdf.txt";
    const fs::path link = dir / "link.txt";
    Write(target, "old");
    // The relative target is resolved against the link's own directory, so the write must follow
    // it from there.
    fs::create_symlink(fs::path("real") / "pdf.txt", link); // relative, as users make them
    WriteFileAtomically(link.string(), "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(entries(), 2); // the folder and the link, no temporary file
    // No temporary file is left beside the real target either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), fs::directory_iterator()), 1);
}

// The write lands on the file at the end of the chain, and both links stay links.
TEST_F(FileKeepsWhatTheUserSet, AChainOfLinksEndsAtTheFile) {
    const fs::path target = dir / "file.txt";
    Write(target, "old");
    fs::create_symlink(target, dir / "one");
    fs::create_symlink(dir / "one", dir / "two");
    WriteFileAtomically((dir / "two").string(), "new");
    EXPECT_EQ(Read(target), "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "one")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "two")));
}

// A link whose target does not exist yet: the write creates the target through the link, and the
// link stays.
TEST_F(FileKeepsWhatTheUserSet, ALinkToANewFileCreatesItsTarget) {
    fs::create_symlink(dir / "later.txt", dir / "link");
    WriteFileAtomically((dir / "link").string(), "made");
    EXPECT_EQ(Read(dir / "later.txt"), "made");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir / "link")));
}

TEST_F(FileKeepsWhatTheUserSet, ALoopOfLinksIsAnError) {
    fs::create_symlink(dir / "b", dir / "a");
    fs::create_symlink(dir / "a", dir / "b");
    // The message carries the system's text for the loop, after the path that was asked for.
    EXPECT_EQ(MessageOf(dir / "a", "x"),
              "Cannot write \"" + (dir / "a").string() + "\": Too many levels of symbolic links");
}

// The same per-test directory, with the permission bits as the parameter.
class PermissionsKept : public FileKeepsWhatTheUserSet, public ::testing::WithParamInterface<mode_t> {};

TEST_P(PermissionsKept, AReplacedFileKeepsItsBits) {
    const fs::path target = dir / "out.txt";
    Write(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), GetParam()), 0);
    WriteFileAtomically(target.string(), "new");
    EXPECT_EQ(Read(target), "new");
    EXPECT_EQ(ModeOf(target), GetParam());
}

// 0200 is owner write-only. 02750 adds the setgid bit, which the 07777 mask keeps in the
// comparison.
INSTANTIATE_TEST_SUITE_P(Modes, PermissionsKept, ::testing::Values(0600u, 0640u, 0664u, 0755u, 0200u, 02750u));

TEST_F(FileKeepsWhatTheUserSet, ANewFileFollowsTheUmask) {
    // With umask 022, a new file's 0666 becomes 0644. The old umask is restored before the check,
    // so a failure cannot leak it into later tests.
    const mode_t saved = ::umask(022);
    WriteFileAtomically((dir / "new.txt").string(), "x");
    ::umask(saved);
    EXPECT_EQ(ModeOf(dir / "new.txt"), 0644u);
}

TEST_F(FileKeepsWhatTheUserSet, AFolderIsNamed) {
    fs::create_directories(dir / "folder");
    // A directory as the target fails with the system's text, and no temporary file is left beside
    // it.
    EXPECT_EQ(MessageOf(dir / "folder", "x"), "Cannot write \"" + (dir / "folder").string() + "\": Is a directory");
    EXPECT_EQ(entries(), 1);
}

} // namespace
} // namespace brimel
