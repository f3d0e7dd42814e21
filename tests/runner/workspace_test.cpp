// A project's workspace as the app touches it: made from the starter, files listed, written, renamed
// and removed by plain relative names only, within its limits, never through a link out of it.

#include "runner/workspace.hpp"

#include <gtest/gtest.h>

#include "../core/test_support.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

// Flattens list() into names, with "@" appended for an entry that is a link, so one vector
// comparison checks both the names and which of them are links; the expected vectors below rely on
// list() returning them in sorted order.
std::vector<std::string> names(const Workspace& workspace) {
    std::vector<std::string> result;
    for (const WorkspaceEntry& entry : workspace.list()) {
        result.push_back(entry.name + (entry.link ? "@" : ""));
    }
    return result;
}

TEST(Workspace, IsMadeFromTheStarterOnceAndKeepsWhatTheLearnerWrites) {
    testing::TempFolder temp;
    const Workspace workspace(Workspace::folder_for(temp.path() / "Code", "mini-calculator"));
    // folder_for puts each project under a "projects" folder of the given root, named by the
    // project name.
    EXPECT_EQ(workspace.folder(), temp.path() / "Code" / "projects" / "mini-calculator");
    EXPECT_FALSE(workspace.exists());

    // The nested starter name makes the data folder; list() reports only files, by slash-separated
    // relative name, not the data folder itself.
    workspace.create({{"main.py", "print('hi')\n"}, {"data/notes.txt", "a\n"}});
    EXPECT_EQ(names(workspace), (std::vector<std::string>{"data/notes.txt", "main.py"}));
    // The project folder is owner-only read, write and search, and each written file is owner read
    // and write only.
    EXPECT_EQ(fs::status(workspace.folder()).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(workspace.folder() / "main.py").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    workspace.write("main.py", "print('mine')\n");
    workspace.create({{"main.py", "print('hi')\n"}});  // already there: left alone
    EXPECT_EQ(workspace.read("main.py"), "print('mine')\n");
    // bytes() sums file sizes: the 14 bytes of the new main.py plus the 2 of data/notes.txt make
    // 16.
    EXPECT_EQ(workspace.bytes(), std::string("print('mine')\n").size() + 2);
    // Nothing of the temporary files stays behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(workspace.folder()), fs::directory_iterator()), 2);
    // The projects folder holds only this project.
    EXPECT_EQ(
        std::distance(fs::directory_iterator(workspace.folder().parent_path()), fs::directory_iterator()), 1);

    workspace.add("helpers.py", "def twice(x):\n    return 2 * x\n");
    // add refuses a name already taken instead of overwriting it.
    EXPECT_THROW(workspace.add("helpers.py"), WorkspaceError);
    // Renaming into tools/ makes that missing folder on the way.
    workspace.rename("helpers.py", "tools/helpers.py");
    EXPECT_THROW(workspace.rename("main.py", "tools/helpers.py"), WorkspaceError);  // never replaces
    workspace.remove("data/notes.txt");
    EXPECT_EQ(names(workspace), (std::vector<std::string>{"main.py", "tools/helpers.py"}));
    // remove and read throw on a name that is not there rather than doing nothing.
    EXPECT_THROW(workspace.remove("data/notes.txt"), WorkspaceError);
    EXPECT_THROW(workspace.read("gone.py"), WorkspaceError);
}

TEST(Workspace, RefusesNamesThatAreNotPlainRelativeNames) {
    // Each row pairs a refused name with a phrase its problem message must contain.
    struct Row {
        std::string name;
        std::string says;
    };
    const std::vector<Row> rows = {
        {"", "Give the file a name"},
        {"../x", "\u201C..\u201D"},
        {"data/../../x", "\u201C..\u201D"},
        {"/etc/passwd", "not a path that starts with /"},
        {"data//x", "empty part"},
        {"data/", "empty part"},
        {"./x", "empty part"},
        {"line\nbreak.py", "control characters"},
        {std::string(300, 'a'), "too long"},
        {".kelvara-tmp-1", "kept for the app"},
    };
    testing::TempFolder temp;
    const Workspace workspace(temp.path() / "w");
    workspace.create({{"main.py", ""}});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // name_problem is static: nullopt for an acceptable name, otherwise the sentence shown to
        // the learner.
        const std::optional<std::string> problem = Workspace::name_problem(row.name);
        ASSERT_TRUE(problem);
        EXPECT_NE(problem->find(row.says), std::string::npos) << *problem;
        // The same check guards every way a name enters here: write, add, and the new name of
        // rename.
        EXPECT_THROW(workspace.write(row.name, "x"), WorkspaceError);
        EXPECT_THROW(workspace.add(row.name, "x"), WorkspaceError);
        EXPECT_THROW(workspace.rename("main.py", row.name), WorkspaceError);
    }
    // Spaces and a subfolder are accepted.
    EXPECT_EQ(Workspace::name_problem("data/notes 2.txt"), std::nullopt);
    // No refused call left a file behind, and none reached out of the workspace into temp.
    EXPECT_EQ(names(workspace), std::vector<std::string>{"main.py"});
    EXPECT_FALSE(fs::exists(temp.path() / "x"));
}

// A program can make a file whose name holds control characters, which the app never makes: it is
// listed, shown with them written out, refused to open with a sentence, and can be renamed and deleted.
TEST(Workspace, AFileAProgramNamedWithControlCharactersCanBeRenamedAndDeleted) {
    testing::TempFolder temp;
    const Workspace workspace(temp.path() / "w");
    workspace.create({{"main.py", ""}});
    const std::string odd = "notes\n\x01.txt";
    const std::string other = "tab\there.txt";
    // Written directly on disk, bypassing the name checks, the way a running program could create
    // them.
    testing::write_text(workspace.folder() / odd, "a");
    testing::write_text(workspace.folder() / other, "b");
    // Such files are still listed, sorted among the others.
    EXPECT_EQ(names(workspace), (std::vector<std::string>{"main.py", odd, other}));
    // shown_name writes the newline out as backslash n and the byte 1 as backslash x01, so the
    // name displays on one line.
    EXPECT_EQ(Workspace::shown_name(odd), "notes\\n\\x01.txt");
    try {
        // Reading is refused, and the message quotes the shown form of the name.
        workspace.read(odd);
        ADD_FAILURE() << "opened";
    } catch (const WorkspaceError& error) {
        EXPECT_NE(std::string(error.what()).find("\u201Cnotes\\n\\x01.txt\u201D has control characters"),
                  std::string::npos)
            << error.what();
    }
    // Existing odd names are accepted as the source of rename and as the target of remove, so they
    // can be cleared away.
    workspace.rename(odd, "notes.txt");
    workspace.remove(other);
    EXPECT_EQ(names(workspace), (std::vector<std::string>{"main.py", "notes.txt"}));
    EXPECT_EQ(workspace.read("notes.txt"), "a");
    // The names the app makes itself still may not hold them, and the other rules still hold.
    EXPECT_THROW(workspace.rename("notes.txt", "new\nname.txt"), WorkspaceError);
    // The relative-path rule still rejects this name even though it would lead back into the
    // workspace.
    EXPECT_THROW(workspace.remove("../w/\x01"), WorkspaceError);
}

TEST(Workspace, HoldsAtMostAHundredFilesAndTwentyMebibytes) {
    testing::TempFolder temp;
    const Workspace workspace(temp.path() / "w");
    workspace.create({});
    // Exactly 100 files, f0.txt to f99.txt, one byte each.
    for (int index = 0; index < 100; ++index) {
        workspace.write("f" + std::to_string(index) + ".txt", "x");
    }
    try {
        workspace.write("one-more.txt", "x");
        FAIL() << "the 101st file was written";
    } catch (const WorkspaceError& error) {
        EXPECT_NE(std::string(error.what()).find("at most 100 files"), std::string::npos) << error.what();
    }
    // The refused write leaves no file.
    EXPECT_FALSE(fs::exists(workspace.folder() / "one-more.txt"));
    // Overwriting an existing name keeps the count at 100, so it is allowed.
    workspace.write("f0.txt", "replacing a file adds none");

    const std::string ten(10u * 1024u * 1024u, 'a');
    workspace.write("f1.txt", ten);
    // Totals now: 26 bytes in f0, 10 MiB in f1, 10 MiB less 1024 in f2 and 97 one-byte files,
    // 20,970,619 bytes, 901 short of 20 MiB (20,971,520).
    workspace.write("f2.txt", std::string(ten.size() - 1024, 'b'));
    try {
        // Replacing f3's one byte with 2 MiB would go about 2 MiB over, so it is refused.
        workspace.write("f3.txt", std::string(2u * 1024u * 1024u, 'c'));
        FAIL() << "21 MiB were written";
    } catch (const WorkspaceError& error) {
        EXPECT_NE(std::string(error.what()).find("at most 20 MiB"), std::string::npos) << error.what();
    }
    // A refused write leaves the old content in place.
    EXPECT_EQ(workspace.read("f3.txt"), "x");
    workspace.write("f2.txt", "smaller");  // replacing frees the old size
    // With f2 down to 7 bytes the total is about 12 MiB, so the same write now fits.
    workspace.write("f3.txt", std::string(2u * 1024u * 1024u, 'c'));
}

TEST(Workspace, NeverFollowsALinkOutOfTheWorkspace) {
    testing::TempFolder temp;
    const fs::path outside = temp.path() / "outside";
    fs::create_directories(outside);
    testing::write_text(outside / "secret.txt", "secret");
    const Workspace workspace(temp.path() / "w");
    workspace.create({{"main.py", ""}});
    // A file link and a folder link, both pointing outside the workspace.
    fs::create_symlink(outside / "secret.txt", workspace.folder() / "secret.txt");
    fs::create_directory_symlink(outside, workspace.folder() / "data");

    EXPECT_EQ(names(workspace),
              (std::vector<std::string>{"data@", "main.py", "secret.txt@"}));  // not looked into
    // Reading through a link is refused, whether the link is the file itself or a folder on its
    // path.
    EXPECT_THROW(workspace.read("secret.txt"), WorkspaceError);
    EXPECT_THROW(workspace.read("data/secret.txt"), WorkspaceError);
    // Writing, adding or renaming into a linked folder is refused too, so nothing lands in
    // outside.
    EXPECT_THROW(workspace.write("data/new.txt", "x"), WorkspaceError);
    EXPECT_THROW(workspace.add("data/new.txt", "x"), WorkspaceError);
    EXPECT_THROW(workspace.rename("main.py", "data/main.py"), WorkspaceError);
    // Writing over the link replaces the link itself.
    workspace.write("secret.txt", "mine");
    EXPECT_EQ(workspace.read("secret.txt"), "mine");
    // The file the link pointed at is unchanged.
    EXPECT_EQ(testing::read_text(outside / "secret.txt"), "secret");
    fs::create_symlink(outside / "secret.txt", workspace.folder() / "link.txt");
    // Removing a link deletes only the link.
    workspace.remove("link.txt");
    EXPECT_EQ(testing::read_text(outside / "secret.txt"), "secret");
    // outside still holds just its one file.
    EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator()), 1);
}

TEST(Workspace, ResetMovesTheOldFilesIntoADatedBackup) {
    testing::TempFolder temp;
    const Workspace workspace(Workspace::folder_for(temp.path(), "quiz-game"));
    const std::vector<StarterFile> starter = {{"main.py", "# start\n"}};
    workspace.create(starter);
    workspace.write("main.py", "print('my work')\n");
    workspace.write("scores.txt", "10\n");

    // reset takes the starter and a caller-given stamp, moves the current files to a backup folder
    // beside the project named from the project name, "backup" and the stamp, rebuilds from the
    // starter and returns the backup path.
    const fs::path backup = workspace.reset(starter, "2026-12-17 10-30-00");
    EXPECT_EQ(backup, temp.path() / "projects" / "quiz-game backup 2026-12-17 10-30-00");
    EXPECT_EQ(testing::read_text(backup / "main.py"), "print('my work')\n");
    EXPECT_EQ(testing::read_text(backup / "scores.txt"), "10\n");
    // Only the starter file remains; scores.txt went with the backup.
    EXPECT_EQ(names(workspace), std::vector<std::string>{"main.py"});
    EXPECT_EQ(workspace.read("main.py"), "# start\n");

    // The same minute again: a second backup beside the first.
    EXPECT_EQ(workspace.reset(starter, "2026-12-17 10-30-00"),
              temp.path() / "projects" / "quiz-game backup 2026-12-17 10-30-00 2");
    // The first backup is left as it was.
    EXPECT_TRUE(fs::exists(backup / "scores.txt"));
}

}  // namespace
}  // namespace kelvara
