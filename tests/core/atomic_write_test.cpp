// The one whole-file writer behind every save: modes, links, leftovers and failures that must be
// reported as they are.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <vector>

#include "progress/errors.hpp"
#include "progress/files.hpp"
#include "test_support.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using testing::FileSizeLimit;
using testing::FolderFlag;
using testing::read_text;
using testing::TempFolder;
using testing::write_text;

mode_t mode_of(const fs::path& path) {
    struct stat status {};
    EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
    return status.st_mode & 07777;
}

std::string io_error(const std::function<void()>& action) {
    try {
        action();
    } catch (const IoError& error) {
        return error.what();
    }
    return "";
}

class AtomicWrite : public ::testing::Test {
protected:
    // Nothing here may depend on the umask to keep the learner's details private.
    AtomicWrite() : saved_umask_(::umask(0)) {}
    ~AtomicWrite() override { ::umask(saved_umask_); }

    fs::path data() const { return folder.path() / "data"; }
    fs::path file() const { return data() / "progress.json"; }

    TempFolder folder;

private:
    mode_t saved_umask_;
};

TEST_F(AtomicWrite, FilesAndFoldersItMakesAreTheAccountsAloneAndStricterModesStay) {
    struct Case {
        const char* name;
        std::optional<mode_t> existing;  // the file's mode before the write, if there is one
        std::optional<mode_t> leftover;  // a temporary file left by an interrupted write
        mode_t expected;
    };
    const Case cases[] = {
        {"new file", std::nullopt, std::nullopt, 0600},
        {"file readable by everyone", 0644, std::nullopt, 0600},
        {"file restricted by the learner", 0600, std::nullopt, 0600},
        {"read-only file", 0400, std::nullopt, 0400},
        {"leftover temporary file readable by everyone", std::nullopt, 0666, 0600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data());
        if (c.existing) {
            write_text(file(), "{}");
            ::chmod(file().c_str(), *c.existing);
        }
        if (c.leftover) {
            write_text(temporary_sibling(file()), "garbage");
            ::chmod(temporary_sibling(file()).c_str(), *c.leftover);
        }
        write_file_atomically(file(), "{\"xp\": 1}\n");
        EXPECT_EQ(read_text(file()), "{\"xp\": 1}\n");
        EXPECT_EQ(mode_of(file()), c.expected);
        EXPECT_FALSE(fs::exists(temporary_sibling(file())));
        if (!c.existing && !c.leftover) {
            EXPECT_EQ(mode_of(data()), 0700u);
        }
    }
    // Missing parents are made private too.
    const fs::path nested = folder.path() / "home" / "learner" / "data" / "progress.json";
    write_file_atomically(nested, "{}");
    EXPECT_EQ(mode_of(folder.path() / "home"), 0700u);
    EXPECT_EQ(mode_of(nested.parent_path()), 0700u);
    // A copy written whole gets the same mode, even over an existing wider file.
    write_text(data() / "copy.png", "old");
    ::chmod((data() / "copy.png").c_str(), 0644);
    write_whole_file(data() / "copy.png", "new");
    EXPECT_EQ(mode_of(data() / "copy.png"), 0600u);
}

TEST_F(AtomicWrite, ALinkAtThePathIsWrittenThroughInItsTargetsFolder) {
    const fs::path synced = folder.path() / "synced";
    struct Case {
        const char* name;
        fs::path link_text;
        bool target_exists;
    };
    const Case cases[] = {
        {"relative link", fs::path("..") / "synced" / "progress.json", true},
        {"absolute link", synced / "progress.json", true},
        {"link to a file not yet written", synced / "progress.json", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data());
        fs::remove_all(synced);
        fs::create_directories(data());
        fs::create_directories(synced);
        if (c.target_exists) {
            write_text(synced / "progress.json", "{}");
        }
        fs::create_symlink(c.link_text, file());

        write_file_atomically(file(), "{\"xp\": 2}\n");
        EXPECT_TRUE(fs::is_symlink(file()));
        EXPECT_EQ(read_text(synced / "progress.json"), "{\"xp\": 2}\n");
        EXPECT_FALSE(fs::exists(fs::symlink_status(data() / "progress.tmp")));
        EXPECT_FALSE(fs::exists(synced / "progress.tmp"));
    }
    // A loop of links is refused, and nothing is replaced.
    fs::remove(file());
    fs::create_symlink("progress.json", file());
    EXPECT_EQ(io_error([&] { write_file_atomically(file(), "{}"); }),
              "Too many levels of symbolic links: " + file().string());
    EXPECT_TRUE(fs::is_symlink(file()));
}

TEST_F(AtomicWrite, ALinkAtTheTemporaryPathIsNeverFollowed) {
    const fs::path elsewhere = folder.path() / "elsewhere.txt";
    write_text(elsewhere, "someone else's file");
    write_text(file(), "{}");
    fs::create_symlink(elsewhere, temporary_sibling(file()));

    write_file_atomically(file(), "{\"xp\": 3}\n");
    EXPECT_EQ(read_text(elsewhere), "someone else's file");
    EXPECT_EQ(read_text(file()), "{\"xp\": 3}\n");
    EXPECT_FALSE(fs::exists(fs::symlink_status(temporary_sibling(file()))));
}

// Each failure is provoked for real, also for root; the reported failure is checked exactly.
TEST_F(AtomicWrite, FailuresReportWhatTheLearnerMustDealWith) {
    const fs::path temporary = temporary_sibling(file());

    // Writing stops part-way: the temporary file is removed, the file keeps its content.
    write_text(file(), "{}");
    {
        const FileSizeLimit limit(4);
        EXPECT_EQ(io_error([&] { write_file_atomically(file(), "{\"xp\": 4}\n"); }),
                  "File too large: " + temporary.string());
    }
    EXPECT_EQ(read_text(file()), "{}");
    EXPECT_FALSE(fs::exists(temporary));

    // The check of the written copy fails: nothing replaces the file.
    EXPECT_THROW(write_file_atomically(file(), "bad", true,
                                       [](const fs::path&) { throw ValidationError("bad copy"); }),
                 ValidationError);
    EXPECT_EQ(read_text(file()), "{}");
    EXPECT_FALSE(fs::exists(temporary));

    // The rename fails and so does deleting the temporary file (an append-only folder keeps its
    // entries): the temporary file's failure is reported, since it is what stays behind.
    fs::remove(file());
    write_text(file() / "keep.txt", "mine");
    {
        const FolderFlag append_only(data(), FS_APPEND_FL);
        if (!append_only.active()) {
            GTEST_SKIP() << "the file system has no append-only flag";
        }
        EXPECT_EQ(io_error([&] { write_file_atomically(file(), "{}"); }),
                  "Operation not permitted: " + temporary.string());
    }
    EXPECT_EQ(read_text(file() / "keep.txt"), "mine");
}

}  // namespace
}  // namespace kelvara
