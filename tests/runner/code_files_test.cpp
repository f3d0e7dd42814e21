// The learner's practice code on disk: one plain .py file per item under "Code", replaced whole.

#include "runner/code_files.hpp"

#include <gtest/gtest.h>

#include "../core/test_support.hpp"
#include "progress/errors.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

TEST(CodeFiles, KeepTypedCodeAsPlainFilesUnderTheDataFolder) {
    testing::TempFolder folder;
    const CodeFiles files = CodeFiles::beside(folder.path() / "Kelvara - Trelvan" / "progress.json");
    EXPECT_EQ(files.load("lessons", "hello-python"), std::nullopt);

    files.save("lessons", "hello-python", "print(\"mine\")\n");
    files.save("challenges", "even-check", "def is_even(n):\n    return n % 2 == 0");
    const fs::path lesson_file = folder.path() / "Kelvara - Trelvan" / "Code" / "lessons" / "hello-python.py";
    EXPECT_EQ(testing::read_text(lesson_file), "print(\"mine\")\n");
    EXPECT_EQ(files.load("lessons", "hello-python"), "print(\"mine\")\n");
    EXPECT_EQ(files.load("challenges", "even-check"), "def is_even(n):\n    return n % 2 == 0");
    EXPECT_FALSE(fs::exists(lesson_file.parent_path() / "hello-python.tmp"));
    // The learner's own: nobody else on the computer may read it.
    EXPECT_EQ(fs::status(lesson_file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(lesson_file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(files.folder()).permissions() & fs::perms::all, fs::perms::owner_all);

    files.remove("lessons", "hello-python");
    EXPECT_EQ(files.load("lessons", "hello-python"), std::nullopt);
    EXPECT_NO_THROW(files.remove("lessons", "hello-python"));  // nothing saved: nothing to forget
    EXPECT_EQ(files.load("challenges", "even-check"), "def is_even(n):\n    return n % 2 == 0");
}

TEST(CodeFiles, AFailedSaveKeepsTheCodeSavedBefore) {
    testing::TempFolder folder;
    const CodeFiles files(folder.path() / "Code");
    files.save("files-and-folders", "pack-path-name", "first");
    // A folder where the temporary file must go makes the save fail for real.
    fs::create_directories(folder.path() / "Code" / "files-and-folders" / "pack-path-name.tmp" / "x");
    EXPECT_THROW(files.save("files-and-folders", "pack-path-name", "second"), IoError);
    EXPECT_EQ(files.load("files-and-folders", "pack-path-name"), "first");
}

}  // namespace
}  // namespace kelvara
