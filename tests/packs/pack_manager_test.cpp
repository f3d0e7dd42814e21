// PackManager: installing and removing the pack, reading and writing pack progress, and the
// completion and hint operations. File-system failures are provoked for real by putting folders
// and files where the manager needs something else.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "../core/test_support.hpp"
#include "packs/packs.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing::FileSizeLimit;
using testing::FolderFlag;
using testing::read_text;
using testing::TempFolder;
using testing::write_text;

const fs::path SOURCE_PACK = fs::path(KELVARA_SOURCE_DIR) / "content_packs" / PACK_FILENAME;

const std::string EMPTY_PROGRESS_FILE = R"({
  "completed_lessons": [],
  "lesson_hints": {},
  "completed_challenges": [],
  "challenge_hints": {},
  "completed_milestones": [],
  "project_completed": false
}
)";

// Runs `function` and returns the message of the ValidationError it throws, or an empty string
// when it returns normally. Any exception that is not a ValidationError passes through and fails
// the test, so a check against an expected message also proves which kind of error was raised.
template <class Function>
std::string validation_error(Function function) {
    try {
        function();
    } catch (const ValidationError& error) {
        return error.what();
    }
    return "";
}

// Same as validation_error, but only IoError is caught. A ValidationError thrown here passes
// through, so a test cannot mistake a validation failure for a file-system failure.
template <class Function>
std::string io_error(Function function) {
    try {
        function();
    } catch (const IoError& error) {
        return error.what();
    }
    return "";
}

// Each test gets a fresh temporary folder holding a copy of the real pack as the shipped file, and
// a manager whose data folder is still missing. The constructor body runs after both members
// exist, so the manager is built before the shipped file is written.
class PackManagerTest : public ::testing::Test {
protected:
    PackManagerTest() { write_text(shipped(), read_text(SOURCE_PACK)); }

    // The shipped file sits under "app", outside the data folder, so uninstalling or damaging the
    // data folder never reaches it.
    fs::path shipped() const { return folder.path() / "app" / "content_packs" / PACK_FILENAME; }
    // This matches the default data folder that a PackManager built without arguments derives when
    // APPDATA points at the temporary folder; the first test checks this.
    fs::path data_dir() const { return folder.path() / "Kelvara - Trelvan" / "Packs"; }
    fs::path install_dir() const { return data_dir() / "files-and-folders"; }
    fs::path installed() const { return install_dir() / "files-and-folders.json"; }
    // Temporary name used while copying the pack in. After every install, whether it succeeds or
    // fails, nothing may remain at this path.
    fs::path pack_tmp() const { return install_dir() / "files-and-folders.tmp"; }
    fs::path progress() const { return install_dir() / "progress.json"; }
    // Temporary name used while writing progress, with the same rule that nothing is left behind.
    fs::path progress_tmp() const { return install_dir() / "progress.tmp"; }

    // Installs the shipped pack, changed by `change`.
    void install_pack(const std::function<void(Json&)>& change) {
        // Writes the changed pack straight to the installed path, bypassing install(), so no
        // progress file is created. write_text creates the missing parent folders.
        Json pack = Json::parse(read_text(SOURCE_PACK));
        change(pack);
        write_text(installed(), pack.dump(2));
    }

    // Declared before `manager` on purpose: members are built in declaration order, and the
    // manager's initializer calls data_dir(), which reads folder.path().
    TempFolder folder;
    PackManager manager{data_dir(), shipped()};
};

// Building a manager only computes paths. None of the accessors, and neither constructor, creates
// the data folder.
TEST_F(PackManagerTest, PathsComeFromTheConstructorOrTheDataFolderAndNothingIsTouched) {
    EXPECT_EQ(manager.data_dir(), data_dir());
    EXPECT_EQ(manager.shipped_path(), shipped());
    EXPECT_EQ(manager.install_dir(), install_dir());
    EXPECT_EQ(manager.installed_path(), installed());
    EXPECT_EQ(manager.progress_path(), progress());
    EXPECT_FALSE(fs::exists(folder.path() / "Kelvara - Trelvan"));

    const char* saved = std::getenv("APPDATA");
    // Copies the old value because setenv may invalidate the pointer returned by getenv.
    const std::string restore = saved ? saved : "";
    setenv("APPDATA", folder.path().c_str(), 1);
    // Built while APPDATA points at the temporary folder. The variable is restored right away,
    // before any assertion, so later tests see the original environment.
    const PackManager defaults;
    if (saved) {
        setenv("APPDATA", restore.c_str(), 1);
    } else {
        unsetenv("APPDATA");
    }
    EXPECT_EQ(defaults.data_dir(), data_dir());
    EXPECT_EQ(defaults.shipped_path(), _shipped_pack_path());
    EXPECT_FALSE(fs::exists(folder.path() / "Kelvara - Trelvan"));
}

// A progress file exists, but the installed path is a folder, so the pack counts as not installed.
// Reads then return nullopt, and every change is refused without writing anything.
TEST_F(PackManagerTest, NotInstalledHidesAnyProgressAndRefusesChanges) {
    write_text(progress(), R"({"completed_lessons": ["paths-with-pathlib"]})");
    fs::create_directories(installed());  // a folder is not an installed pack

    EXPECT_FALSE(manager.is_installed());
    EXPECT_EQ(manager.get_installed_pack(), std::nullopt);
    EXPECT_EQ(manager.get_progress(), std::nullopt);

    const std::string not_installed = "Install the pack before saving progress.";
    EXPECT_EQ(validation_error([&] { manager.complete_lesson("paths-with-pathlib"); }), not_installed);
    EXPECT_EQ(validation_error([&] { manager.complete_challenge("pack-path-name"); }), not_installed);
    EXPECT_EQ(validation_error([&] { manager.complete_milestone(0); }), not_installed);
    EXPECT_EQ(validation_error([&] { manager.complete_project(); }), not_installed);
    EXPECT_EQ(validation_error([&] { manager.reveal_hint("pack-path-name", "challenge_hints"); }),
              not_installed);
    // The argument is tested before the installation.
    EXPECT_EQ(validation_error([&] { manager.complete_lesson("hello-python"); }),
              "Unknown pack lesson: hello-python");
    // A lesson id given as a challenge is unknown too: each kind of item is looked up in its own
    // list.
    EXPECT_EQ(validation_error([&] { manager.complete_challenge("paths-with-pathlib"); }),
              "Unknown pack challenge: paths-with-pathlib");
    EXPECT_EQ(validation_error([&] { manager.complete_milestone(5); }), "Unknown project milestone: 5");
    EXPECT_EQ(validation_error([&] { manager.reveal_hint("nope", "lesson_hints"); }),
              "Unknown pack hint target: nope");
    // The progress file that was already there is still byte-identical after all the refused
    // calls.
    EXPECT_EQ(read_text(progress()), R"({"completed_lessons": ["paths-with-pathlib"]})");
}

// The installed file must equal the shipped one exactly, not a re-serialised version of it.
TEST_F(PackManagerTest, InstallCopiesTheShippedFileByteForByte) {
    // Extra fields, another layout and CR LF line ends all survive the copy.
    Json pack = Json::parse(read_text(SOURCE_PACK));
    pack["publisher"] = "Kelvara";
    std::string text = pack.dump(1, '\t');
    // Turns each LF into CR LF. After a replacement at `at`, the LF moves to at+1, so the search
    // resumes at at+2. For example, "a\nb" becomes "a\r\nb", and the next search starts at index
    // 3.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
        text.replace(at, 1, "\r\n");
    }
    write_text(shipped(), text);

    const Pack installed_pack = manager.install();
    // The returned Pack equals what _read_pack parses from the shipped file, and unknown fields
    // such as "publisher" are kept in its document.
    EXPECT_EQ(installed_pack, _read_pack(shipped()));
    EXPECT_EQ(installed_pack.document["publisher"], "Kelvara");
    EXPECT_EQ(read_text(installed()), text);
    EXPECT_TRUE(manager.is_installed());
    EXPECT_EQ(manager.get_installed_pack(), installed_pack);
    // A fresh install reports empty progress but writes no progress file.
    EXPECT_EQ(manager.get_progress(), PackProgress{});
    EXPECT_FALSE(fs::exists(pack_tmp()));
    EXPECT_FALSE(fs::exists(progress()));
}

// A missing shipped file and one that fails the metadata check both fail before anything is
// created, so the data folder is still absent afterwards.
TEST_F(PackManagerTest, InstallWithABadShippedFileTouchesNothing) {
    fs::remove(shipped());
    EXPECT_EQ(validation_error([&] { manager.install(); }),
              "Could not read the Files & Folders pack: No such file or directory: " + shipped().string());
    write_text(shipped(), R"({"id": "files-and-folders"})");
    EXPECT_EQ(validation_error([&] { manager.install(); }), "Invalid learning pack metadata.");
    EXPECT_FALSE(fs::exists(folder.path() / "Kelvara - Trelvan"));
}

// Installing again replaces a damaged pack file and keeps the progress file. A broken progress
// file is left as it is and still reported when read.
TEST_F(PackManagerTest, ReinstallKeepsProgressAndRepairDoesNotMendADamagedProgressFile) {
    manager.install();
    manager.complete_lesson("reading-and-writing-text");
    const std::string saved = read_text(progress());

    write_text(installed(), "damaged");
    // rfind with a start position of 0 only matches at the start of the string, so this checks
    // that the message begins with "Could not read".
    EXPECT_EQ(validation_error([&] { manager.get_installed_pack(); }).rfind("Could not read", 0), 0u);
    manager.install();
    EXPECT_EQ(read_text(installed()), read_text(shipped()));
    EXPECT_EQ(read_text(progress()), saved);
    EXPECT_EQ(manager.get_progress()->completed_lessons,
              std::vector<std::string>{"reading-and-writing-text"});

    write_text(progress(), "not json");
    manager.install();
    EXPECT_EQ(validation_error([&] { manager.get_progress(); }),
              "Pack progress is not valid JSON: " + progress().string());
    EXPECT_EQ(read_text(progress()), "not json");
}

TEST_F(PackManagerTest, FailedInstallsLeaveNoTemporaryFileAndKeepTheEarlierCopy) {
    // The rename fails: a folder with content stands where the pack must go.
    write_text(installed() / "keep.txt", "mine");
    // The copy succeeds, but renaming onto a non-empty folder fails. The error names the installed
    // path, the temporary file is removed, and the folder's contents stay.
    EXPECT_EQ(io_error([&] { manager.install(); }), "Is a directory: " + installed().string());
    EXPECT_FALSE(fs::exists(pack_tmp()));
    EXPECT_EQ(read_text(installed() / "keep.txt"), "mine");
    fs::remove_all(installed());

    // Writing the copy fails after "files-and-folders.tmp" was made: the file-size limit is hit.
    write_text(installed(), "earlier copy");
    {
        // A 100-byte limit is below the size of the pack, so writing the temporary file fails
        // part-way. The scope ends the limit before the files are checked.
        const FileSizeLimit limit(100);
        EXPECT_EQ(io_error([&] { manager.install(); }), "File too large: " + pack_tmp().string());
    }
    EXPECT_EQ(read_text(installed()), "earlier copy");
    // symlink_status also catches a dangling link, which fs::exists would follow and report as
    // absent.
    EXPECT_FALSE(fs::exists(fs::symlink_status(pack_tmp())));

    // The temporary file cannot be deleted after the rename failed (entries of an append-only
    // folder can be added but not removed): that failure is the one reported.
    fs::remove(installed());
    write_text(installed() / "keep.txt", "mine");
    {
        // Entries can be added to an append-only folder but not removed, so both the rename onto
        // the folder and the removal of the temporary file fail. The flag may not be settable, for
        // example without the needed privilege, in which case active() is false and the check is
        // skipped.
        const FolderFlag append_only(install_dir(), FS_APPEND_FL);
        if (append_only.active()) {
            EXPECT_EQ(io_error([&] { manager.install(); }), "Operation not permitted: " + pack_tmp().string());
        }
    }
    // The flag is cleared when the scope ends, so the leftover temporary file can now be removed
    // for the next case.
    fs::remove(pack_tmp());
    fs::remove_all(installed());
    write_text(installed(), "earlier copy");

    // The install folder cannot be made: the data folder is a regular file.
    fs::remove_all(data_dir());
    // A regular file in place of the data folder makes creating the install folder fail. The error
    // names the install folder, and the file is left untouched.
    write_text(data_dir(), "a file");
    EXPECT_EQ(io_error([&] { manager.install(); }), "Not a directory: " + install_dir().string());
    EXPECT_EQ(read_text(data_dir()), "a file");
}

TEST_F(PackManagerTest, LeftoversAtTheTemporaryPathsNeitherBlockNorRedirectWrites) {
    // Target for the planted links. It lies outside the data folder and must still read "not the
    // app's" after each case, which shows that writes replace a link rather than writing through
    // it.
    const fs::path outside = data_dir().parent_path() / "outside.txt";
    struct Case {
        const char* name;
        fs::path temporary;
        std::function<void()> leftover;
    };
    const std::vector<Case> cases{
        {"a folder with content at files-and-folders.tmp", pack_tmp(),
         [&] { write_text(pack_tmp() / "inside" / "keep.txt", "old"); }},
        {"a link at files-and-folders.tmp", pack_tmp(), [&] { fs::create_symlink(outside, pack_tmp()); }},
        {"a link at progress.tmp", progress_tmp(), [&] { fs::create_symlink(outside, progress_tmp()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Uninstalling first gives each case a clean install folder, and the next line re-creates
        // it so the leftover can be placed inside.
        manager.uninstall();
        write_text(outside, "not the app's");
        fs::create_directories(install_dir());
        c.leftover();

        manager.install();
        manager.complete_lesson("paths-with-pathlib");
        EXPECT_EQ(read_text(installed()), read_text(shipped()));
        EXPECT_EQ(manager.get_progress()->completed_lessons, std::vector<std::string>{"paths-with-pathlib"});
        // Neither temporary path holds anything afterwards, not even a link.
        EXPECT_FALSE(fs::exists(fs::symlink_status(c.temporary)));
        EXPECT_EQ(read_text(outside), "not the app's");
    }
}

TEST_F(PackManagerTest, PackFilesAreTheAccountsAlone) {
    // With umask 022, files would get 0644 and folders 0755 by default. Expecting 0600 and 0700
    // shows the manager sets these modes itself. The old umask is restored right after the writes.
    const mode_t saved_umask = ::umask(022);
    manager.install();
    manager.complete_lesson("paths-with-pathlib");
    ::umask(saved_umask);
    const auto mode = [](const fs::path& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
        // Keeps the permission and special bits and drops the file-type bits, so the result can be
        // compared with an octal mode.
        return status.st_mode & 07777;
    };
    EXPECT_EQ(mode(data_dir()), 0700u);
    EXPECT_EQ(mode(install_dir()), 0700u);
    EXPECT_EQ(mode(installed()), 0600u);
    EXPECT_EQ(mode(progress()), 0600u);
}

// Gives each text in turn to the next reader of the FIFO at `path`, so that reading the "same file"
// twice sees two different contents. Each further text gets a new FIFO at `path`, put in place
// before the reader of the previous one can see its end. Stops when `stop` is set.
std::thread serve_fifo(const fs::path& path, std::vector<std::string> texts, const std::atomic<bool>& stop) {
    // `stop` is captured by reference, so the caller must keep it alive until the thread is
    // joined. The texts are moved into the thread.
    return std::thread([path, texts = std::move(texts), &stop] {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            int fd = -1;
            // Opening without blocking succeeds only once a reader is waiting.
            while ((fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
                if (stop) {
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            ::fcntl(fd, F_SETFL, 0);
            const bool written =
                ::write(fd, texts[i].data(), texts[i].size()) == static_cast<ssize_t>(texts[i].size());
            // The FIFO is swapped before close(). The reader only sees end of file after the
            // close, so by the time it can open the path again the new FIFO is there. The reader's
            // open descriptor is not affected by the unlink. After the last text the FIFO is left
            // in place.
            const bool replaced =
                i + 1 == texts.size() || (::unlink(path.c_str()) == 0 && ::mkfifo(path.c_str(), 0600) == 0);
            ::close(fd);
            if (!written || !replaced) {
                return;
            }
        }
    });
}

// The shipped file is a FIFO, so the validation read and the copy read get different contents.
// This shows that install checks the copy itself before renaming it over the installed pack.
TEST_F(PackManagerTest, TheCopyIsValidatedBeforeItReplacesTheInstalledPack) {
    write_text(installed(), "earlier copy");
    const std::string valid = read_text(shipped());
    fs::remove(shipped());
    ASSERT_EQ(::mkfifo(shipped().c_str(), 0600), 0);
    // The shipped file changes between its validation and the copy.
    std::atomic<bool> stop = false;
    std::thread writer = serve_fifo(shipped(), {valid, R"({"id": "changed"})"}, stop);
    const std::string message = validation_error([&] { manager.install(); });
    // Set after install returns, so the writer stops waiting for a reader that will not come. The
    // join ensures the thread has ended before the fixture deletes the folder.
    stop = true;
    writer.join();

    EXPECT_EQ(message, "Invalid learning pack: unexpected pack id.");
    EXPECT_EQ(read_text(installed()), "earlier copy");
    EXPECT_FALSE(fs::exists(pack_tmp()));
}

TEST_F(PackManagerTest, UninstallRemovesTheInstallFolderOnly) {
    // With nothing installed, uninstall creates nothing, not even the data folder.
    manager.uninstall();  // nothing installed: nothing to do
    EXPECT_FALSE(fs::exists(data_dir()));

    manager.install();
    manager.complete_milestone(2);
    write_text(pack_tmp(), "left over");
    write_text(install_dir() / "notes" / "mine.txt", "x");
    write_text(data_dir() / "other-pack" / "progress.json", "{}");

    // Removes the whole install folder, including progress, the leftover temporary file and
    // unrelated files in it. Sibling pack folders and the shipped file are kept.
    manager.uninstall();
    EXPECT_FALSE(fs::exists(install_dir()));
    EXPECT_FALSE(manager.is_installed());
    EXPECT_EQ(manager.get_progress(), std::nullopt);
    EXPECT_EQ(read_text(data_dir() / "other-pack" / "progress.json"), "{}");
    EXPECT_EQ(read_text(shipped()), read_text(SOURCE_PACK));

    // The next install starts without progress.
    manager.install();
    // Reinstalling after uninstalling starts from empty progress, because the old progress file
    // went with the folder.
    EXPECT_EQ(manager.get_progress(), PackProgress{});
}

// --- Reading pack progress ---

struct ProgressCase {
    std::string text;
    std::string message;         // "" when the file reads
    // Default-constructed: the value a missing or empty record reads as.
    PackProgress expected = {};  // when it reads
};

// Builds the map in the order given. The hint maps keep insertion order when written, as the
// update test shows.
OrderedMap<std::int64_t> counts(std::initializer_list<std::pair<std::string, std::int64_t>> entries) {
    OrderedMap<std::int64_t> map;
    for (const auto& [id, count] : entries) {
        map.set(id, count);
    }
    return map;
}

TEST_F(PackManagerTest, ProgressFileRules) {
    manager.install();
    const std::string path = progress().string();
    const std::string not_json = "Pack progress is not valid JSON: " + path;
    const auto invalid = [&](const std::string& field) {
        return "Invalid " + field + " in pack progress: " + path;
    };

    // On read, lists are deduplicated and sorted, and unknown keys such as "xp" are ignored.
    // Milestones must be JSON integers from 0 to 4, so 1.0, 1e0, true and 5 are rejected. Hint
    // counts run from 0 to 3, and their keys must name an item of the matching kind. The numbers
    // that overflow a double are rejected as invalid JSON even in unknown fields. The case with a
    // NUL byte is built with an explicit length, so the NUL and the text after it reach the file.
    const std::vector<ProgressCase> cases = {
        {"{}", ""},
        {"", not_json},
        {"{\"completed_lessons\": []", not_json},
        {"\xEF\xBB\xBF{}", not_json},
        {"{\"completed_lessons\": [\"\xC3\x28\"]}", not_json},
        {"{\"version\": -1e999}", not_json},
        {"{\"completed_lessons\": [], \"size\": 1e400}", not_json},
        {std::string("{}\0{\"completed_lessons\": 5}", 26), not_json},
        {"[]", "Pack progress must be a JSON object: " + path},
        {"null", "Pack progress must be a JSON object: " + path},
        {R"({"completed_lessons": ["reading-and-writing-text", "paths-with-pathlib", "paths-with-pathlib"]})",
         "",
         {.completed_lessons = {"paths-with-pathlib", "reading-and-writing-text"}}},
        {R"({"completed_lessons": "paths-with-pathlib"})", invalid("completed_lessons")},
        {R"({"completed_lessons": [1]})", invalid("completed_lessons")},
        {R"({"completed_lessons": ["pack-path-name"]})", invalid("completed_lessons")},
        {R"({"completed_challenges": ["pack-safe-filename", "pack-count-lines"]})",
         "",
         {.completed_challenges = {"pack-count-lines", "pack-safe-filename"}}},
        {R"({"completed_challenges": ["paths-with-pathlib"]})", invalid("completed_challenges")},
        {R"({"completed_challenges": null})", invalid("completed_challenges")},
        {R"({"completed_milestones": [4, 0, 4, 2]})", "", {.completed_milestones = {0, 2, 4}}},
        {R"({"completed_milestones": [true]})", invalid("completed_milestones")},
        {R"({"completed_milestones": [1.0]})", invalid("completed_milestones")},
        {R"({"completed_milestones": [1e0]})", invalid("completed_milestones")},
        {R"({"completed_milestones": [5]})", invalid("completed_milestones")},
        {R"({"completed_milestones": [-1]})", invalid("completed_milestones")},
        {R"({"completed_milestones": ["1"]})", invalid("completed_milestones")},
        {R"({"completed_milestones": [18446744073709551615]})", invalid("completed_milestones")},
        {R"({"lesson_hints": {"reading-and-writing-text": 3, "paths-with-pathlib": 0}})",
         "",
         {.lesson_hints = counts({{"reading-and-writing-text", 3}, {"paths-with-pathlib", 0}})}},
        {R"({"lesson_hints": {"paths-with-pathlib": 4}})", invalid("lesson_hints")},
        {R"({"lesson_hints": {"paths-with-pathlib": -1}})", invalid("lesson_hints")},
        {R"({"lesson_hints": {"paths-with-pathlib": true}})", invalid("lesson_hints")},
        {R"({"lesson_hints": {"paths-with-pathlib": 1.0}})", invalid("lesson_hints")},
        {R"({"lesson_hints": {"pack-path-name": 1}})", invalid("lesson_hints")},
        {R"({"lesson_hints": []})", invalid("lesson_hints")},
        {R"({"challenge_hints": {"pack-count-lines": 2}})",
         "",
         {.challenge_hints = counts({{"pack-count-lines", 2}})}},
        {R"({"challenge_hints": {"paths-with-pathlib": 1}})", invalid("challenge_hints")},
        {R"({"project_completed": true, "completed_milestones": [1]})",
         "",
         {.completed_milestones = {1}, .project_completed = true}},
        {R"({"project_completed": "yes"})", invalid("project_completed")},
        {R"({"project_completed": 1})", invalid("project_completed")},
        {R"({"xp": 50, "completed_lessons": ["paths-with-pathlib"]})",
         "",
         {.completed_lessons = {"paths-with-pathlib"}}},
        // Lists first, then the hint maps, then the flag.
        {R"({"project_completed": 0, "lesson_hints": {"x": 1}, "completed_milestones": [9]})",
         invalid("completed_milestones")},
        {R"({"project_completed": 0, "challenge_hints": [], "lesson_hints": {"x": 1}})",
         invalid("lesson_hints")},
    };
    // Every case runs against the same file, overwritten each time. A row with an empty message
    // must read successfully and equal `expected`.
    for (const auto& [text, message, expected] : cases) {
        write_text(progress(), text);
        std::optional<PackProgress> read;
        EXPECT_EQ(validation_error([&] { read = manager.get_progress(); }), message) << text;
        if (message.empty()) {
            EXPECT_EQ(read, expected) << text;
        }
        EXPECT_EQ(read_text(progress()), text) << "reading never writes";
    }

    // The operating system refusing to read the file is reported the same way.
    fs::remove(progress());
    // A folder at the progress path makes the read itself fail, and that failure gives the same
    // message as text that is not valid JSON.
    fs::create_directories(progress());
    EXPECT_EQ(validation_error([&] { manager.get_progress(); }), not_json);
}

// --- Writing pack progress ---

TEST_F(PackManagerTest, UpdateWritesTheWholeRecordAndReturnsThePreviousValue) {
    manager.install();
    write_text(progress(), R"({"challenge_hints": {"pack-safe-filename": 1, "pack-path-name": 2},
        "completed_lessons": ["reading-and-writing-text", "paths-with-pathlib"], "xp": 5})");

    // Replaces one field and returns its old value. The file is rewritten with all six fields in a
    // fixed order, "xp" dropped, lessons sorted, and the new hint map in the order it was given.
    const PackProgressValue previous =
        manager._update_progress("challenge_hints", counts({{"pack-path-name", 3}, {"pack-count-lines", 1}}));
    EXPECT_EQ(previous, PackProgressValue(counts({{"pack-safe-filename", 1}, {"pack-path-name", 2}})));
    EXPECT_EQ(read_text(progress()), R"({
  "completed_lessons": [
    "paths-with-pathlib",
    "reading-and-writing-text"
  ],
  "lesson_hints": {},
  "completed_challenges": [],
  "challenge_hints": {
    "pack-path-name": 3,
    "pack-count-lines": 1
  },
  "completed_milestones": [],
  "project_completed": false
}
)");
    EXPECT_FALSE(fs::exists(progress_tmp()));

    EXPECT_EQ(manager._update_progress("project_completed", true), PackProgressValue(false));
    EXPECT_TRUE(manager.get_progress()->project_completed);

    // A key or value that does not fit the record is the caller's mistake; nothing is written.
    const std::string before = read_text(progress());
    // An unknown key, or a value of the wrong type for the key, throws std::invalid_argument
    // rather than ValidationError, and nothing is written.
    EXPECT_THROW(manager._update_progress("xp", true), std::invalid_argument);
    EXPECT_THROW(manager._update_progress("project_completed", std::vector<std::int64_t>{1}),
                 std::invalid_argument);
    EXPECT_EQ(read_text(progress()), before);
}

TEST_F(PackManagerTest, FailedProgressWritesKeepTheFileAndLeaveNoTemporaryFile) {
    manager.install();
    manager.complete_lesson("paths-with-pathlib");
    const std::string saved = read_text(progress());

    // A folder where "progress.tmp" must go.
    fs::create_directories(progress_tmp());
    // The failure to write the temporary file is reported as an IoError, and the existing progress
    // file stays as it was.
    EXPECT_EQ(io_error([&] { manager.complete_challenge("pack-path-name"); }),
              "Is a directory: " + progress_tmp().string());
    EXPECT_EQ(read_text(progress()), saved);
    fs::remove(progress_tmp());

    // A damaged progress file stops the write before anything is written.
    write_text(progress(), R"({"completed_milestones": [7]})");
    // Milestone 7 is out of range, so the write stops at reading the record. The file keeps its
    // damaged text and no temporary file is made.
    EXPECT_EQ(validation_error([&] { manager.complete_milestone(1); }),
              "Invalid completed_milestones in pack progress: " + progress().string());
    EXPECT_EQ(read_text(progress()), R"({"completed_milestones": [7]})");
    EXPECT_FALSE(fs::exists(progress_tmp()));

    // Writing fails once "progress.tmp" exists: the file-size limit is hit.
    write_text(progress(), saved);
    {
        // A 10-byte limit is below any full progress record, so the write fails after the
        // temporary file was opened.
        const FileSizeLimit limit(10);
        EXPECT_EQ(io_error([&] { manager.complete_lesson("reading-and-writing-text"); }),
                  "File too large: " + progress_tmp().string());
    }
    EXPECT_EQ(read_text(progress()), saved);
    EXPECT_FALSE(fs::exists(fs::symlink_status(progress_tmp())));
}

TEST_F(PackManagerTest, CompletingTwiceWritesOnceAndNewItemsGoLast) {
    manager.install();
    // The file lists these in the order they were completed, while get_progress returns them
    // sorted.
    manager.complete_lesson("reading-and-writing-text");
    manager.complete_lesson("paths-with-pathlib");
    EXPECT_EQ(manager.get_progress()->completed_lessons,
              (std::vector<std::string>{"paths-with-pathlib", "reading-and-writing-text"}));
    EXPECT_NE(read_text(progress()).find("\"reading-and-writing-text\",\n    \"paths-with-pathlib\""),
              std::string::npos)
        << read_text(progress());

    // The next write lists the earlier items sorted and the new one last.
    manager.complete_challenge("pack-count-lines");
    manager.complete_milestone(3);
    manager.complete_milestone(0);
    const PackProgress progress_read = *manager.get_progress();
    EXPECT_EQ(progress_read.completed_lessons,
              (std::vector<std::string>{"paths-with-pathlib", "reading-and-writing-text"}));
    EXPECT_EQ(progress_read.completed_milestones, (std::vector<std::int64_t>{0, 3}));
    EXPECT_NE(read_text(progress())
                  .find("\"completed_lessons\": [\n    \"paths-with-pathlib\",\n    "
                        "\"reading-and-writing-text\"\n  ]"),
              std::string::npos);
    EXPECT_NE(read_text(progress()).find("\"completed_milestones\": [\n    3,\n    0\n  ]"),
              std::string::npos);

    // Completing again writes nothing: a file in another layout is left exactly as it is.
    const std::string compact = Json::parse(read_text(progress())).dump();
    write_text(progress(), compact);
    const std::vector<std::function<void()>> repeats = {
        [&] { manager.complete_lesson("paths-with-pathlib"); },
        [&] { manager.complete_lesson("reading-and-writing-text"); },
        [&] { manager.complete_challenge("pack-count-lines"); },
        [&] { manager.complete_milestone(3); },
        [&] { manager.complete_milestone(0); },
    };
    for (std::size_t i = 0; i < repeats.size(); ++i) {
        repeats[i]();
        EXPECT_EQ(read_text(progress()), compact) << "repeat " << i;
    }
}

// True only if complete_milestone can be called with a bool. The static_assert below requires that
// call to fail to compile.
template <class Manager>
concept milestone_accepts_flag = requires(Manager& manager) {
    manager.complete_milestone(true);
};

TEST_F(PackManagerTest, MilestoneAndProjectRules) {
    static_assert(!milestone_accepts_flag<PackManager>, "true and false are not milestone positions");
    manager.install();
    for (const std::int64_t index : {-1, 5, 100}) {
        EXPECT_EQ(validation_error([&] { manager.complete_milestone(index); }),
                  "Unknown project milestone: " + std::to_string(index));
    }
    // Completed in any order. Milestone 3 is left out so that the project cannot be finished yet.
    for (const std::int64_t index : {4, 0, 1, 2}) {
        manager.complete_milestone(index);
    }
    const std::string four_done = read_text(progress());
    EXPECT_EQ(validation_error([&] { manager.complete_project(); }),
              "Complete all project milestones before finishing the project.");
    EXPECT_EQ(read_text(progress()), four_done);

    manager.complete_milestone(3);
    manager.complete_project();
    EXPECT_TRUE(manager.get_progress()->project_completed);
    // Finishing again writes the file again.
    write_text(progress(), Json::parse(read_text(progress())).dump());
    manager.complete_project();
    EXPECT_NE(read_text(progress()).find("\"project_completed\": true\n}\n"), std::string::npos);
}

// Completing an item only needs the pack file to exist. Revealing a hint parses the pack, so it
// fails on the same damaged file.
TEST_F(PackManagerTest, CompletionNeedsOnlyThePresenceOfThePackFile) {
    manager.install();
    write_text(installed(), "no longer a pack");
    manager.complete_lesson("paths-with-pathlib");
    EXPECT_EQ(manager._load_progress().completed_lessons, std::vector<std::string>{"paths-with-pathlib"});
    EXPECT_EQ(validation_error([&] {
                  manager.reveal_hint("paths-with-pathlib", "lesson_hints");
              }).rfind("Could not read the Files & Folders pack: parse error", 0),
              0u);
}

TEST_F(PackManagerTest, HintsAreRevealedOneAtATimeUpToTheLastOne) {
    manager.install();
    const Pack pack = *manager.get_installed_pack();
    const std::vector<std::string>& hints = pack.find_challenge("pack-count-lines")->hints;
    ASSERT_EQ(hints.size(), 3u);

    // Relies on the third challenge in the shipped pack being "pack-safe-filename". Each challenge
    // keeps its own count.
    EXPECT_EQ(manager.reveal_hint("pack-safe-filename", "challenge_hints"), pack.challenges[2].hints[0]);
    for (const std::string& hint : hints) {
        EXPECT_EQ(manager.reveal_hint("pack-count-lines", "challenge_hints"), hint);
    }
    const std::string all_revealed = read_text(progress());
    // Once every hint is shown, the call returns nullopt and leaves the file unchanged.
    EXPECT_EQ(manager.reveal_hint("pack-count-lines", "challenge_hints"), std::nullopt);
    EXPECT_EQ(read_text(progress()), all_revealed);
    EXPECT_EQ(manager.get_progress()->challenge_hints,
              counts({{"pack-safe-filename", 1}, {"pack-count-lines", 3}}));
    EXPECT_EQ(manager.get_progress()->lesson_hints, OrderedMap<std::int64_t>{});

    // The same message covers an id in the wrong section, a section name that is not recognised,
    // and an empty id.
    const std::pair<std::string, std::string> wrong_targets[] = {
        {"pack-path-name", "lesson_hints"},
        {"paths-with-pathlib", "challenge_hints"},
        {"paths-with-pathlib", "hints"},
        {"", "lesson_hints"},
    };
    for (const auto& [id, section] : wrong_targets) {
        EXPECT_EQ(validation_error([&] { manager.reveal_hint(id, section); }),
                  "Unknown pack hint target: " + id);
    }
    EXPECT_EQ(read_text(progress()), all_revealed);
}

TEST_F(PackManagerTest, NoHintBeyondWhatTheItemHasOrWhatTheProgressFileCanHold) {
    // The first lesson gets four hints and the second none, which covers both limits: the item's
    // own hint list and the highest count a progress file may hold.
    install_pack([](Json& pack) {
        pack["lessons"][0]["hints"] = {"One", "Two", "Three", "Four"};
        pack["lessons"][1]["hints"] = Json::array();
    });
    const std::string first = manager.get_installed_pack()->lessons[0].id;
    const std::string second = manager.get_installed_pack()->lessons[1].id;

    // With no hints there is nothing to reveal, and no progress file is created.
    EXPECT_EQ(manager.reveal_hint(second, "lesson_hints"), std::nullopt);
    EXPECT_FALSE(fs::exists(progress()));
    for (const char* hint : {"One", "Two", "Three"}) {
        EXPECT_EQ(manager.reveal_hint(first, "lesson_hints"), hint);
    }
    // The fourth hint is never revealed: the count stops at 3, the most a valid progress file
    // allows, so the record stays readable.
    EXPECT_EQ(manager.reveal_hint(first, "lesson_hints"), std::nullopt);
    const PackProgress progress_read = *manager.get_progress();  // still readable
    EXPECT_EQ(progress_read.lesson_hints, counts({{first, 3}}));
}

}  // namespace
}  // namespace kelvara
