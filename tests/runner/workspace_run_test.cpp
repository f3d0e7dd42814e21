// Runs in a project's workspace with the real python3 and bubblewrap: files kept between runs, modules
// imported from the workspace, nothing writable beside it, its limits of files and bytes, checks that
// never change the learner's files, and "Run tests".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../core/test_support.hpp"
#include "runner/friendly_errors.hpp"
#include "runner/practice_runner.hpp"
#include "runner_support.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

// Both runners are built together on the first call, whichever mode is asked for, and live for the
// rest of the test program. Index 1 is the isolated one, so every test of a mode reuses the same
// runner.
PracticeRunner& runner(bool isolated) {
    static const std::shared_ptr<PracticeRunner> runners[2] = {runner_support::runner_for(false),
                                                               runner_support::runner_for(true)};
    return *runners[isolated ? 1 : 0];
}

// Missing parent folders are created first, so a test can name a file in a folder that does not
// exist yet. The binary stream writes the text byte for byte and replaces any earlier file.
void write_file(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Reads the whole file as bytes; a file that cannot be opened gives an empty string rather than an
// exception.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file of a folder with its text, links as their targets.
std::map<std::string, std::string> snapshot(const fs::path& folder) {
    // Keys are paths relative to the folder. A link is recorded by its target, not read through.
    // Any entry that is neither link nor regular file gets a trailing slash and empty text.
    // Comparing two snapshots therefore catches changed text as well as added or removed files,
    // folders and links.
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink()) {
            files[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            files[name] = read_file(entry.path());
        } else {
            files[name + "/"] = "";
        }
    }
    return files;
}

// Builds the text appended to failed assertions: the failure, the first 3000 characters of each
// stream, the error if there is one, and each check with its status shown as the enum's integer.
std::string describe(const RunResult& result) {
    std::string text = "failure '" + result.failure + "'\n--- out ---\n" + result.out.substr(0, 3000) +
                       "\n--- err ---\n" + result.err.substr(0, 3000);
    if (result.error) {
        text += "\n--- error --- " + result.error->type + " line " + std::to_string(result.error->line) +
                ": " + result.error->message;
    }
    for (const CheckOutcome& check : result.checks) {
        text += "\ncheck " + check.label + ": " + std::to_string(static_cast<int>(check.status)) + " " +
                check.detail;
    }
    return text;
}

// A workspace in a folder of its own, so that what lies beside it can be looked at.
class Workspace : public ::testing::TestWithParam<bool> {
protected:
    bool isolated() const { return GetParam(); }
    const fs::path& folder() const { return folder_; }

    // Every call names a workspace, so request.code, a lesson card's program whose output no
    // workspace test expects, must not be what runs. The mode is compared only for runs without a
    // failure, but every result, refused or not, must say it was a workspace run.
    RunResult run(std::string entry = "main.py", std::string input = "",
                  std::optional<std::vector<PracticeCheck>> checks = std::nullopt, bool tests = false) const {
        RunRequest request;
        request.code = "print('the lesson card's code')";
        request.input = std::move(input);
        request.checks = std::move(checks);
        // The entry is a path relative to the project folder, and main.py by default.
        request.workspace = WorkspaceRun{folder_, std::move(entry)};
        request.run_tests = tests;
        const RunResult result = runner(isolated()).run(request);
        if (result.failure.empty()) {
            EXPECT_EQ(result.isolated, isolated()) << "bubblewrap is expected to work on this machine";
        }
        EXPECT_TRUE(result.workspace);
        return result;
    }

    // root_ is declared before folder_, so it is built first, as folder_'s initializer needs its
    // path. The project is a subfolder of the temporary root, which leaves room beside it for
    // files the program must not reach. Nothing creates the project folder until a file is written
    // into it.
    testing::TempFolder root_;
    fs::path folder_ = root_.path() / "project";
};

// Each instance is named by its mode, spelled as runner_support spells it.
std::string mode_name(const ::testing::TestParamInfo<bool>& info) {
    return runner_support::mode_name(info.param);
}

// Two runs of one program share the folder. The first finds no notes.txt and appends 'run one'.
// The second prints that line, whose own newline plus print's gives 'run one\n\n', then appends
// 'run two'. Importing helpers would normally leave a __pycache__ folder beside it.
TEST_P(Workspace, KeepsWhatARunWritesAndImportsItsOwnModules) {
    write_file(folder() / "helpers.py", "def greeting(name):\n    return 'Hello, ' + name + '!'\n");
    write_file(folder() / "data" / "names.txt", "Ada\n");
    write_file(folder() / "main.py",
               "import os\n"
               "import helpers\n"
               "print(helpers.greeting(open('data/names.txt').read().strip()))\n"
               "print(open('notes.txt').read() if os.path.exists('notes.txt') else 'no notes yet')\n"
               "with open('notes.txt', 'a') as notes:\n"
               "    notes.write('run ' + input() + '\\n')\n");

    const RunResult first = run("main.py", "one\n");
    ASSERT_EQ(first.failure, "") << describe(first);
    EXPECT_FALSE(first.error) << describe(first);
    EXPECT_EQ(first.out, "Hello, Ada!\nno notes yet\n");

    const RunResult second = run("main.py", "two\n");
    EXPECT_EQ(second.out, "Hello, Ada!\nrun one\n\n") << describe(second);
    EXPECT_EQ(read_file(folder() / "notes.txt"), "run one\nrun two\n");
    // No compiled modules among the learner's files.
    EXPECT_FALSE(fs::exists(folder() / "__pycache__"));
}

TEST_P(Workspace, RunsTheEntryGivenAndNamesItInTracebacks) {
    write_file(folder() / "main.py", "print('main')\n");
    write_file(folder() / "tools" / "report.py", "print('report')\nprint(1 / 0)\n");
    const RunResult result = run("tools/report.py");
    EXPECT_EQ(result.out, "report\n") << describe(result);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->type, "ZeroDivisionError");
    EXPECT_EQ(result.error->line, 2);
    EXPECT_NE(result.err.find("File \"tools/report.py\", line 2"), std::string::npos) << result.err;
}

TEST_P(Workspace, ShowsAnErrorInAWorkspaceModuleAsTheLearnersOwn) {
    write_file(folder() / "helpers.py", "def share(total, people):\n    return total / people\n");
    write_file(folder() / "main.py", "import helpers\nprint(helpers.share(10, 0))\n");
    const RunResult result = run();
    ASSERT_TRUE(result.error) << describe(result);
    EXPECT_EQ(result.error->line, 2);
    EXPECT_NE(result.err.find("File \"helpers.py\", line 2, in share"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("kelvara_checks"), std::string::npos) << result.err;
}

TEST_P(Workspace, SaysAMissingFileIsNotInTheWorkspace) {
    write_file(folder() / "main.py", "print(open('notes.txt').read())\n");
    const RunResult result = run();
    ASSERT_TRUE(result.error) << describe(result);
    EXPECT_EQ(friendly_explanation(result, RunLimits{}),
              "Line 1 opens a file that is not in the project's workspace: check its name and its folder "
              "against the workspace's files.");
}

// Entries that are not a plain file of the workspace are refused before anything runs.
TEST_P(Workspace, RefusesAnEntryOutsideIt) {
    // outside.py lies in the root, beside the project, and link.py inside the project points at
    // it. Every entry tried below must be refused and print nothing. The two spellings that lead
    // to main.py are refused too, so only the plain relative form of a workspace file is accepted.
    write_file(root_.path() / "outside.py", "print('outside')\n");
    write_file(folder() / "main.py", "print('main')\n");
    fs::create_symlink(root_.path() / "outside.py", folder() / "link.py");
    for (const std::string& entry :
         std::vector<std::string>{"../outside.py", (root_.path() / "outside.py").string(), "link.py",
                                  "missing.py", "", "./main.py", "data/../main.py"}) {
        const RunResult result = run(entry);
        EXPECT_NE(result.failure, "") << "entry '" << entry << "' ran:\n" << describe(result);
        EXPECT_EQ(result.out, "") << entry;
    }
}

// The bool parameter runs each test once without the sandbox and once inside bubblewrap.
INSTANTIATE_TEST_SUITE_P(Modes, Workspace, ::testing::Bool(), mode_name);

// In the sandbox, the workspace is the only place the program can write to.
class WorkspaceSandbox : public Workspace {};

// The program tries to write each path read from standard input and reports each attempt. The
// input has no newline after inside.txt: a trailing one would make split give an empty last path,
// whose open raises OSError and adds an unexpected 'refused ' line.
TEST_P(WorkspaceSandbox, LetsTheProgramWriteOnlyInTheWorkspace) {
    const fs::path beside = root_.path() / "beside.txt";
    write_file(folder() / "main.py",
               "import sys\n"
               "for path in sys.stdin.read().split('\\n'):\n"
               "    try:\n"
               "        with open(path, 'w') as out:\n"
               "            out.write('x')\n"
               "        print('wrote', path)\n"
               "    except OSError as error:\n"
               "        print('refused', path)\n");
    const std::vector<std::string> outside{"../x",       "/tmp/x", beside.string(), "/x",
                                           "/dev/shm/x", "/usr/x", "/proc/x"};
    std::string input;
    std::string expected;
    for (const std::string& path : outside) {
        input += path + "\n";
        expected += "refused " + path + "\n";
    }
    input += "inside.txt";
    expected += "wrote inside.txt\n";

    const RunResult result = run("main.py", input);
    EXPECT_EQ(result.out, expected) << describe(result);
    // Seen from the project, '../x' is root/x. Neither it nor beside.txt may exist after the run.
    EXPECT_FALSE(fs::exists(root_.path() / "x"));
    EXPECT_FALSE(fs::exists(beside));
    EXPECT_EQ(read_file(folder() / "inside.txt"), "x");
}

// Only the sandboxed mode is instantiated, since these refusals are expected only under
// bubblewrap.
INSTANTIATE_TEST_SUITE_P(Isolated, WorkspaceSandbox, ::testing::Values(true), mode_name);

// The workspace's limits: a write past one fails and the sentence names the limit; within them the
// program is free.
struct LimitCase {
    // Passed to SCOPED_TRACE, so a failing expectation names its case.
    const char* name;
    std::vector<std::pair<std::string, std::size_t>> files;  // already in the workspace: name, bytes
    std::string program;
    const char* sentence;  // part of the friendly sentence; empty: the program runs without an error
};

// main.py always counts as a file. In the first case that makes file100 the 101st file. The second
// case starts with main_copy.py and main.py, so 98 notes make 100 and one_more.txt is refused:
// files in folders count, and the folder does not. 21 << 20 bytes is 21 MiB. Two 15 MiB files pass
// alone but not together. full.bin leaves 128 bytes less main.py's size, short of the note's 500
// bytes.
const std::vector<LimitCase>& limit_cases() {
    // The cases with an empty sentence must run cleanly. Rewriting the 15 MiB big.txt as 18 MiB,
    // plus a 1 MiB file, stays near 19 MiB only if truncation frees the old bytes. With main.py
    // and file1 to file99 the workspace holds 100 files, so removing, renaming, creating file1
    // again and appending to file3 never goes past that.
    static const std::vector<LimitCase> cases{
        {"HundredAndFirstFile",
         {},
         "for i in range(1, 101):\n"
         "    open('file%d.txt' % i, 'w').close()\n",
         "holds at most 100 files"},
        {"HundredFilesInFolders",
         {{"main_copy.py", 10}},
         "import os\nos.mkdir('notes')\n"
         "for i in range(98):\n"
         "    open('notes/%d.txt' % i, 'w').close()\n"
         "open('notes/one_more.txt', 'w').close()\n",
         "holds at most 100 files"},
        {"TwentyOneMebibytes", {}, "open('big.txt', 'w').write('x' * (21 << 20))\n", "at most 20 MiB"},
        {"TwoFilesTogether",
         {},
         "open('a.txt', 'w').write('x' * (15 << 20))\n"
         "open('b.txt', 'w').write('x' * (15 << 20))\n",
         "at most 20 MiB"},
        {"NewFileInAFullWorkspace",
         {{"full.bin", (20u << 20) - 128}},
         "with open('note.txt', 'w') as note:\n    note.write('hello' * 100)\n",
         "at most 20 MiB"},
        {"RewritingALargeFile",
         {{"big.txt", 15u << 20}},
         "open('big.txt', 'w').write('y' * (18 << 20))\n"
         "open('small.txt', 'w').write('y' * (1 << 20))\n",
         ""},
        {"ReplacingFilesOfAFullWorkspace",
         {},
         "import os\n"
         "for i in range(1, 100):\n"
         "    open('file%d.txt' % i, 'w').close()\n"
         "os.remove('file1.txt')\n"
         "os.rename('file2.txt', 'renamed.txt')\n"
         "open('file1.txt', 'w').write('again')\n"
         "open('file3.txt', 'a').write('more')\n",
         ""},
    };
    return cases;
}

class WorkspaceLimits : public Workspace {};

TEST_P(WorkspaceLimits, RefuseAWritePastThemWithASentenceThatNamesThem) {
    // All cases run in this one test, and a failed ASSERT stops the cases after it.
    for (const LimitCase& limit : limit_cases()) {
        SCOPED_TRACE(limit.name);
        // Each case starts from an emptied project folder, because the cases share this fixture's
        // folder and earlier cases leave files in it.
        fs::remove_all(folder());
        fs::create_directories(folder());
        for (const auto& [name, bytes] : limit.files) {
            write_file(folder() / name, std::string(bytes, 'z'));
        }
        write_file(folder() / "main.py", limit.program);

        const RunResult result = run();
        ASSERT_EQ(result.failure, "") << describe(result);
        // Whatever the run did, the files left behind must stay within both limits, so a refused
        // write must not leave more than the limits in place. Only regular files are counted and
        // measured.
        std::size_t files = 0;
        std::uintmax_t bytes = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder())) {
            if (entry.is_regular_file()) {
                ++files;
                bytes += entry.file_size();
            }
        }
        EXPECT_LE(files, WORKSPACE_MAX_FILES);
        EXPECT_LE(bytes, WORKSPACE_MAX_BYTES);
        // An empty sentence marks a case that must end without an error. Every other case must end
        // in OSError, with a friendly sentence that names the limit and the workspace.
        if (std::string(limit.sentence).empty()) {
            EXPECT_FALSE(result.error) << describe(result);
            continue;
        }
        ASSERT_TRUE(result.error) << describe(result);
        EXPECT_EQ(result.error->type, "OSError");
        const std::string sentence = friendly_explanation(result, RunLimits{});
        EXPECT_NE(sentence.find(limit.sentence), std::string::npos) << sentence;
        EXPECT_NE(sentence.find("project's workspace"), std::string::npos) << sentence;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, WorkspaceLimits, ::testing::Bool(), mode_name);

// The workspace comes first on the import path, yet a learner's file named as a module of the harness
// (or as a standard module the harness loads) never stands in for it: the limits still hold, errors and
// checks are still reported, tests still run.
class WorkspaceHarnessNames : public Workspace {
protected:
    // Each of these thirteen files would print TAKEN and exit with status 99 if imported in place
    // of the harness's module or the standard one. Any TAKEN in the output, or a run cut short,
    // shows a file stood in.
    void SetUp() override {
        for (const char* name : {"kelvara_checks", "kelvara_errors", "kelvara_check_run", "kelvara_workspace",
                                 "kelvara_test_run", "kelvara_trace", "resource", "errno", "signal", "ast",
                                 "traceback", "linecache", "unittest"}) {
            write_file(folder() / (std::string(name) + ".py"),
                       std::string("print('TAKEN ") + name + "')\nraise SystemExit(99)\n");
        }
    }
};

TEST_P(WorkspaceHarnessNames, NeverStandInForTheHarness) {
    // SetUp's thirteen files and main.py already make 14, so the 87th open goes past the limit.
    // The run must end in OSError, the count must stop at exactly the limit, and the friendly
    // sentence must still be produced.
    write_file(folder() / "main.py", "for i in range(200):\n    open('file%d.txt' % i, 'w').close()\n");
    const RunResult limited = run();
    ASSERT_EQ(limited.failure, "") << describe(limited);
    ASSERT_TRUE(limited.error) << describe(limited);
    EXPECT_EQ(limited.error->type, "OSError");
    EXPECT_NE(friendly_explanation(limited, RunLimits{}).find("holds at most 100 files"), std::string::npos)
        << describe(limited);
    std::size_t files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder())) {
        files += entry.is_regular_file() ? 1 : 0;
    }
    EXPECT_EQ(files, WORKSPACE_MAX_FILES);
    EXPECT_EQ(limited.out.find("TAKEN"), std::string::npos) << limited.out;

    // The folder, now full, is reused. Overwriting main.py adds no file. The check reads
    // error_name, so it passes only if the error still reaches the checks.
    write_file(folder() / "main.py", "print('hi')\nprint(1 / 0)\n");
    const RunResult checked =
        run("main.py", "", std::vector<PracticeCheck>{{"Failed", "error_name == 'ZeroDivisionError'"}});
    EXPECT_EQ(checked.out, "hi\n") << describe(checked);
    ASSERT_TRUE(checked.error) << describe(checked);
    EXPECT_EQ(checked.error->line, 2);
    EXPECT_NE(checked.err.find("File \"main.py\", line 2"), std::string::npos) << checked.err;
    ASSERT_EQ(checked.checks.size(), 1u) << describe(checked);
    EXPECT_EQ(checked.checks[0].status, CheckStatus::Pass) << describe(checked);

    // test_sums.py imports unittest, which the workspace's own unittest.py would replace if it
    // were taken first.
    write_file(folder() / "test_sums.py",
               "import unittest\n"
               "class SumsTest(unittest.TestCase):\n"
               "    def test_sum(self):\n        self.assertEqual(sum([1, 2]), 3)\n");
    const RunResult tested = run("main.py", "", std::nullopt, true);
    ASSERT_EQ(tested.tests.size(), 1u) << describe(tested);
    EXPECT_EQ(tested.tests[0].status, TestOutcome::Status::Pass);
    EXPECT_EQ(tested.out.find("TAKEN"), std::string::npos) << tested.out;
}

INSTANTIATE_TEST_SUITE_P(Modes, WorkspaceHarnessNames, ::testing::Bool(), mode_name);

// Checks run in a copy: the learner's files stay as they were, while the checks see what the run
// wrote and run it again there.
class WorkspaceChecks : public Workspace {};

// The first run finds no data/count.json, saves a count of 1 and logs 'first'. The checks see
// those files. workspace_files gives exactly the five regular files, leaving out the folder data
// and link.txt. file_text gives None for a missing name, a path leaving the workspace, a folder or
// a link. run_again then sees count 1, prints 'run 2' and adds its log line. Check order matters,
// since the last check relies on run_again.
TEST_P(WorkspaceChecks, SeeTheRunsFilesAndLeaveTheWorkspaceUnchanged) {
    write_file(folder() / "main.py",
               "import json, os\n"
               "import store\n"
               "count = store.load() + 1\n"
               "store.save(count)\n"
               "open('log.txt', 'a').write(input() + '\\n')\n"
               "print('run', count)\n");
    write_file(
        folder() / "store.py",
        "import json, os\n"
        "def load():\n"
        "    return json.load(open('data/count.json'))['count'] if os.path.exists('data/count.json') else 0\n"
        "def save(count):\n"
        "    os.makedirs('data', exist_ok=True)\n"
        "    json.dump({'count': count}, open('data/count.json', 'w'))\n");
    write_file(folder() / "readme.txt", "My counter\n");
    fs::create_symlink("readme.txt", folder() / "link.txt");
    // Taken before the run, so equality afterwards shows that even the first run's log.txt and
    // data folder never reached the learner's files.
    const std::map<std::string, std::string> before = snapshot(folder());

    const std::vector<PracticeCheck> checks{
        {"The count is saved", "file_text('data/count.json') == '{\"count\": 1}'"},
        {"The log holds the answer", "file_text('log.txt') == 'first\\n'"},
        {"Files are listed",
         "workspace_files() == ['data/count.json', 'log.txt', 'main.py', 'readme.txt', "
         "'store.py']"},
        {"Missing and outside files read as None",
         "[file_text(n) for n in ('nothing.txt', '../readme.txt', '/etc/hostname', 'data', 'link.txt')] == "
         "[None] * 5"},
        {"A second run sees the first one's files", "run_again('second') == 'run 2\\n'"},
        {"And the second run wrote too", "file_text('log.txt') == 'first\\nsecond\\n'"},
    };
    const RunResult result = run("main.py", "first\n", checks);
    EXPECT_EQ(result.out, "run 1\n") << describe(result);
    ASSERT_EQ(result.checks.size(), checks.size());
    for (const CheckOutcome& check : result.checks) {
        EXPECT_EQ(check.status, CheckStatus::Pass) << check.label << ": " << check.detail << check.traceback;
    }
    EXPECT_TRUE(result.all_checks_pass());
    EXPECT_EQ(snapshot(folder()), before);
}

// A lesson run sets no workspace. It goes to the runner directly, not through run(), which expects
// a workspace result. The check passes only if file_text is not defined.
TEST_P(WorkspaceChecks, AreNotDefinedForALessonsRun) {
    RunRequest request;
    request.code = "print('hi')";
    request.checks = std::vector<PracticeCheck>{{"No workspace helpers", "'file_text' not in dir()"}};
    const RunResult result = runner(isolated()).run(request);
    ASSERT_EQ(result.checks.size(), 1u) << describe(result);
    EXPECT_EQ(result.checks[0].status, CheckStatus::Pass) << describe(result);
}

INSTANTIATE_TEST_SUITE_P(Modes, WorkspaceChecks, ::testing::Bool(), mode_name);

// "Run tests": each unittest test with its outcome and message, the report in the console.
class WorkspaceTests : public Workspace {};

// The expected order is by file, then by method. tests_notes.py is found as well. count adds one,
// so two books give 3 != 2 and none gives 1 != 0 with its message. add(None, ...) raises
// TypeError, and test_broken fails at import. That makes 2 failures, 2 errors and 1 skip, and exit
// code 1. main.py does not run in this mode, so 'the menu' never appears.
TEST_P(WorkspaceTests, ReportEachTestWithItsMessage) {
    write_file(folder() / "main.py", "print('the menu')\ninput()\n");
    write_file(folder() / "library.py",
               "def add(books, title):\n    return books + [title]\n"
               "def count(books):\n    return len(books) + 1\n");
    write_file(folder() / "test_library.py",
               "import unittest\nfrom library import add, count\n"
               "class LibraryTest(unittest.TestCase):\n"
               "    def test_add(self):\n        self.assertEqual(add([], 'Dune'), ['Dune'])\n"
               "    def test_count(self):\n        self.assertEqual(count(['Dune', 'Emma']), 2)\n"
               "    def test_count_empty(self):\n        self.assertEqual(count([]), 0, 'an empty shelf')\n"
               "    def test_crash(self):\n        add(None, 'Dune')\n"
               "    @unittest.skip('not yet')\n    def test_later(self):\n        pass\n");
    write_file(folder() / "test_broken.py", "import unittest\nimport catalogue_missing\n");
    write_file(folder() / "tests_notes.py",
               "import unittest\n"
               "class NotesTest(unittest.TestCase):\n"
               "    def test_print(self):\n        print('from a test')\n");

    const RunResult result = run("main.py", "", std::nullopt, true);
    ASSERT_EQ(result.failure, "") << describe(result);
    EXPECT_FALSE(result.error) << describe(result);
    EXPECT_EQ(result.exit_code, 1);
    using S = TestOutcome::Status;
    const std::vector<std::tuple<std::string, S, std::string>> expected{
        {"test_broken", S::Error, "ModuleNotFoundError: No module named 'catalogue_missing'"},
        {"test_add (test_library.LibraryTest.test_add)", S::Pass, ""},
        {"test_count (test_library.LibraryTest.test_count)", S::Fail, "AssertionError: 3 != 2"},
        {"test_count_empty (test_library.LibraryTest.test_count_empty)", S::Fail,
         "AssertionError: 1 != 0 : an empty shelf"},
        {"test_crash (test_library.LibraryTest.test_crash)", S::Error,
         "TypeError: unsupported operand type(s) for +: 'NoneType' and 'list'"},
        {"test_later (test_library.LibraryTest.test_later)", S::Skip, "not yet"},
        {"test_print (tests_notes.NotesTest.test_print)", S::Pass, ""},
    };
    std::vector<std::tuple<std::string, S, std::string>> got;
    for (const TestOutcome& test : result.tests) {
        got.emplace_back(test.name, test.status, test.message);
    }
    EXPECT_EQ(got, expected) << describe(result);
    // The console shows the report as unittest writes it, and what the tests print.
    EXPECT_NE(result.err.find("FAILED (failures=2, errors=2, skipped=1)"), std::string::npos) << result.err;
    EXPECT_NE(result.out.find("from a test"), std::string::npos);
    EXPECT_EQ(result.out.find("the menu"), std::string::npos);
    // Importing library.py and the test modules must leave no compiled-module folder either.
    EXPECT_FALSE(fs::exists(folder() / "__pycache__"));
}

// A test that ends the whole process takes the tests after it along: the run says where the tests
// stopped and never reads as passed.
TEST_P(WorkspaceTests, StoppedByATestThatEndsTheProcessSayWhereAndNeverReadAsPassed) {
    write_file(folder() / "test_stop.py",
               "import os, unittest\n\n"
               "class Stop(unittest.TestCase):\n"
               "    def test_a_first(self):\n        self.assertTrue(True)\n"
               "    def test_b_leaves(self):\n        os._exit(0)\n"
               "    def test_c_last(self):\n        self.assertTrue(True)\n");
    const RunResult result = run("main.py", "", std::nullopt, true);
    ASSERT_EQ(result.tests.size(), 1u) << describe(result);
    EXPECT_EQ(result.tests_found, 3u);
    EXPECT_NE(result.tests_stopped_in.find("test_b_leaves"), std::string::npos) << result.tests_stopped_in;

    // All reported: nothing was cut short.
    write_file(folder() / "test_stop.py",
               "import unittest\n\nclass Fine(unittest.TestCase):\n"
               "    def test_one(self):\n        self.assertTrue(True)\n");
    // The same file, rewritten with one ordinary test, shows tests_stopped_in stays empty when
    // every found test is reported.
    const RunResult fine = run("main.py", "", std::nullopt, true);
    EXPECT_EQ(fine.tests_found, 1u);
    EXPECT_EQ(fine.tests_stopped_in, "");
}

TEST_P(WorkspaceTests, PassWhenEveryTestPasses) {
    write_file(folder() / "test_sums.py",
               "import unittest\n"
               "class SumsTest(unittest.TestCase):\n"
               "    def test_sum(self):\n        self.assertEqual(sum([1, 2]), 3)\n");
    // With every test passing, the exit code is 0 and unittest's summary ends with OK on a line of
    // its own in standard error.
    const RunResult result = run("main.py", "", std::nullopt, true);
    ASSERT_EQ(result.tests.size(), 1u) << describe(result);
    EXPECT_EQ(result.tests[0].status, TestOutcome::Status::Pass);
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_NE(result.err.find("\nOK\n"), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Modes, WorkspaceTests, ::testing::Bool(), mode_name);

// The channel's test lines are untrusted like the rest: only well-formed ones during the run count.
TEST(TestsChannel, KeepsOnlyWellFormedTestLinesOfTheRun) {
    // Test lines hold 'test', a status, a name and a message, separated by tabs. Only lines after
    // 'start' and before 'checks' count. Each must have exactly four fields and a known status,
    // and '\n' written out in a message becomes a line break. Of the eight test lines, only those
    // for test_a, test_b and test_c pass these rules.
    HarnessChannel channel({});
    channel.feed(
        "test\tpass\tearly\t\n"  // before the start
        "start\n"
        "test\tpass\ttest_a (t.T.test_a)\t\n"
        "test\tfail\ttest_b (t.T.test_b)\tAssertionError: 2 != 3\\nsecond line\n"
        "test\tmaybe\tx\t\n"  // no such status
        "test\tpass\tx\n"     // a field short
        "test\terror\tx\ty\tz\n"
        "test\tskip\ttest_c\tnot yet\n"
        "checks\n"
        "test\tpass\tlate\t\n");
    const std::vector<TestOutcome>& tests = channel.report().tests;
    ASSERT_EQ(tests.size(), 3u);
    EXPECT_EQ(tests[0].name, "test_a (t.T.test_a)");
    EXPECT_EQ(tests[0].status, TestOutcome::Status::Pass);
    EXPECT_EQ(tests[1].status, TestOutcome::Status::Fail);
    EXPECT_EQ(tests[1].message, "AssertionError: 2 != 3\nsecond line");
    EXPECT_EQ(tests[2].status, TestOutcome::Status::Skip);
    EXPECT_EQ(tests[2].message, "not yet");
}

TEST(TestsChannel, BoundsTheNumberOfTestsAndTheirNames) {
    // MAX_TESTS + 50 lines, each with a 5000-character name: only the first MAX_TESTS are kept,
    // and each name is cut to at most 1024 characters.
    HarnessChannel channel({});
    std::string lines = "start\n";
    for (std::size_t i = 0; i < HarnessChannel::MAX_TESTS + 50; ++i) {
        lines += "test\tpass\t" + std::string(5000, 'n') + "\t\n";
    }
    channel.feed(lines);
    const std::vector<TestOutcome>& tests = channel.report().tests;
    EXPECT_EQ(tests.size(), HarnessChannel::MAX_TESTS);
    EXPECT_LE(tests.front().name.size(), 1024u);
}

}  // namespace
}  // namespace kelvara
