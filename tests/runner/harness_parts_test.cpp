// The harness's modules beside it: a run loads (and the sandbox shows) only those it needs, read-only;
// one that is missing stops the run with a sentence, from the runner or, should the runner not see it,
// from the harness itself, never with a traceback.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../core/test_support.hpp"
#include "runner/practice_runner.hpp"
#include "runner/process.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> MODULES{"kelvara_errors.py", "kelvara_check_run.py", "kelvara_checklib.py",
                                       "kelvara_workspace.py", "kelvara_test_run.py"};

// A copy of the shipped harness without `left_out`, in a folder of its own.
class HarnessCopy {
public:
    explicit HarnessCopy(const std::string& left_out) {
        const fs::path shipped = RunnerSettings::defaults().harness.parent_path();
        for (const char* name : {"kelvara_checks.py", "kelvara_trace.py", "kelvara_shell.py"}) {
            fs::copy_file(shipped / name, folder_.path() / name);
        }
        for (const std::string& name : MODULES) {
            if (name != left_out) {
                fs::copy_file(shipped / name, folder_.path() / name);
            }
        }
        testing::write_text(folder_.path() / "project" / "main.py", "print('from the project')\n");
        testing::write_text(folder_.path() / "project" / "test_one.py",
                            "import unittest\nclass One(unittest.TestCase):\n"
                            "    def test_one(self):\n        self.assertTrue(True)\n");
    }

    fs::path harness() const { return folder_.path() / "kelvara_checks.py"; }
    fs::path project() const { return folder_.path() / "project"; }

private:
    testing::TempFolder folder_;
};

enum class Kind { Plain, Checked, Workspace, Tests };

RunRequest request_of(Kind kind, const fs::path& project) {
    RunRequest request;
    request.code = "print('from the card')";
    if (kind == Kind::Checked) {
        request.checks = std::vector<PracticeCheck>{{"Prints", "printed == 'from the card\\n'"}};
    }
    if (kind == Kind::Workspace || kind == Kind::Tests) {
        request.workspace = WorkspaceRun{project, "main.py"};
        request.run_tests = kind == Kind::Tests;
    }
    return request;
}

// What a complete run of each kind shows.
void expect_ran(Kind kind, const RunResult& result) {
    ASSERT_EQ(result.failure, "") << result.err;
    EXPECT_FALSE(result.error) << result.err;
    switch (kind) {
        case Kind::Plain:
            EXPECT_EQ(result.out, "from the card\n");
            break;
        case Kind::Checked:
            EXPECT_TRUE(result.all_checks_pass()) << result.err;
            break;
        case Kind::Workspace:
            EXPECT_EQ(result.out, "from the project\n");
            break;
        case Kind::Tests:
            ASSERT_EQ(result.tests.size(), 1u) << result.err;
            EXPECT_EQ(result.tests[0].status, TestOutcome::Status::Pass);
            break;
    }
}

struct PartCase {
    const char* name;
    std::string module;         // left out of the harness's folder
    Kind needs;                 // a run that needs it
    std::optional<Kind> other;  // a run that does not, if any
};

class HarnessParts : public ::testing::TestWithParam<PartCase> {};

TEST_P(HarnessParts, AMissingOneStopsOnlyTheRunsThatNeedItWithASentence) {
    const PartCase& part = GetParam();
    const HarnessCopy copy(part.module);
    for (const bool isolated : {true, false}) {
        SCOPED_TRACE(isolated ? "isolated" : "unisolated");
        RunnerSettings settings = RunnerSettings::defaults();
        settings.harness = copy.harness();
        if (!isolated) {
            settings.bwrap.reset();
        }
        const auto runner = std::make_shared<PracticeRunner>(settings);

        const RunResult stopped = runner->run(request_of(part.needs, copy.project()));
        EXPECT_EQ(stopped.failure, "The practice checker is missing from this installation: " +
                                       (copy.harness().parent_path() / part.module).string());
        EXPECT_EQ(stopped.out, "");

        if (part.other) {
            expect_ran(*part.other, runner->run(request_of(*part.other, copy.project())));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modules, HarnessParts,
    ::testing::Values(PartCase{"Errors", "kelvara_errors.py", Kind::Plain, std::nullopt},
                      PartCase{"Checks", "kelvara_check_run.py", Kind::Checked, Kind::Plain},
                      PartCase{"CheckHelpers", "kelvara_checklib.py", Kind::Checked, Kind::Plain},
                      PartCase{"Workspace", "kelvara_workspace.py", Kind::Workspace, Kind::Checked},
                      PartCase{"Tests", "kelvara_test_run.py", Kind::Tests, Kind::Workspace}),
    [](const auto& info) { return std::string(info.param.name); });

// The harness started without the runner's look beforehand says plainly what is missing.
TEST(HarnessParts, TheHarnessItselfNamesAMissingModule) {
    static const std::optional<PythonInstall> python =
        resolve_python(*find_program("python3", std::getenv("PATH")));
    ASSERT_TRUE(python);
    for (const std::string& module : {std::string("kelvara_errors.py"), std::string("kelvara_check_run.py"),
                                      std::string("kelvara_checklib.py")}) {
        SCOPED_TRACE(module);
        const HarnessCopy copy(module);
        testing::write_text(copy.project() / "checks.txt", "Prints\tTrue\n");
        ProcessLaunch launch;
        launch.argv = {python->executable.string(),
                       "-I",
                       "-X",
                       "utf8",
                       "-u",
                       copy.harness().string(),
                       "3",
                       (copy.project() / "main.py").string(),
                       (copy.project() / "checks.txt").string()};
        launch.working_folder = copy.project().string();
        launch.env = {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
        launch.result_channel = true;
        const ProcessOutcome outcome = run_process(launch);
        EXPECT_EQ(outcome.err, "This installation's practice checker is incomplete: " +
                                   (copy.harness().parent_path() / module).string() + " is missing.\n");
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.channel, "");
        EXPECT_EQ(outcome.exit_code, 1);
    }
}

// In the sandbox the harness's folder holds the files the run needs (and the program that tells the
// signal that killed the learner's) and nothing else, and no file can be added to it: the sources, or
// the code compiled ahead when there is a cache to keep it in.
TEST(HarnessParts, TheSandboxShowsOnlyTheModulesARunNeedsReadOnly) {
    const HarnessCopy copy("");
    const testing::TempFolder cache;
    const std::string program =
        "import os\n"
        "print(sorted(os.listdir('/opt/kelvara')))\n"
        "for path in ('/opt/kelvara/kelvara_errors.py', '/opt/kelvara/extra.py'):\n"
        "    try:\n"
        "        open(path, 'w').close()\n"
        "        print('wrote', path)\n"
        "    except OSError:\n"
        "        print('refused', path)\n";
    testing::write_text(copy.project() / "main.py", program);
    const std::string refused = "refused /opt/kelvara/kelvara_errors.py\nrefused /opt/kelvara/extra.py\n";
    const struct {
        Kind kind;
        std::string files;
    } cases[] = {
        {Kind::Plain, "['kelvara_checks.py', 'kelvara_errors.py', 'kelvara_signal_teller']\n"},
        {Kind::Checked,
         "['kelvara_check_run.py', 'kelvara_checklib.py', 'kelvara_checks.py', 'kelvara_errors.py', "
         "'kelvara_signal_teller']\n"},
        {Kind::Workspace,
         "['kelvara_checks.py', 'kelvara_errors.py', 'kelvara_signal_teller', 'kelvara_workspace.py']\n"},
    };
    for (const bool compiled : {false, true}) {
        RunnerSettings settings = RunnerSettings::defaults();
        settings.harness = copy.harness();
        settings.bytecode_folder = compiled ? cache.path() : fs::path();
        const auto runner = std::make_shared<PracticeRunner>(settings);
        for (const auto& [kind, sources] : cases) {
            std::string files = sources;
            for (std::size_t at = 0; compiled && (at = files.find(".py'", at)) != std::string::npos;
                 at += 5) {
                files.replace(at, 4, ".pyc'");
            }
            SCOPED_TRACE(files);
            RunRequest request = request_of(kind, copy.project());
            request.code = program;
            if (kind == Kind::Checked) {
                request.checks = std::vector<PracticeCheck>{{"Ran", "True"}};
            }
            const RunResult result = runner->run(request);
            ASSERT_TRUE(result.isolated) << result.failure << result.err;
            EXPECT_EQ(result.out, files + refused) << result.err;
        }
    }
}

// The harness compiled ahead: made once in the cache and taken by later runners; a changed harness
// gets code of its own at once (never the old one's), in both modes; a folder that lost a file is made
// again; where no cache can be written, the runs compile the sources as before.
TEST(HarnessParts, CompiledAheadFollowsTheSourcesAndFallsBackToThem) {
    const HarnessCopy copy("");
    const testing::TempFolder cache;
    RunnerSettings settings = RunnerSettings::defaults();
    settings.harness = copy.harness();
    settings.bytecode_folder = cache.path() / "kelvara" / "harness";
    const std::optional<PythonInstall> python = resolve_python(*find_program("python3", std::getenv("PATH")));
    ASSERT_TRUE(python);

    const std::optional<fs::path> first = harness_bytecode(*python, copy.harness(), settings.bytecode_folder);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent_path(), settings.bytecode_folder);
    EXPECT_TRUE(fs::is_regular_file(*first / "kelvara_trace.pyc"));
    EXPECT_EQ(harness_bytecode(*python, copy.harness(), settings.bytecode_folder), first);
    // Only the finished folder stays: nothing half-written beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(settings.bytecode_folder), fs::directory_iterator()), 1);

    // The learner's error sentence comes from kelvara_errors: a changed one shows in the next runner's
    // runs, compiled or not, sandboxed or not.
    const std::string errors = testing::read_text(copy.harness().parent_path() / "kelvara_errors.py");
    testing::write_text(copy.harness().parent_path() / "kelvara_errors.py",
                        errors + "\ndef exit_status(stop):\n    return 42\n");
    const std::optional<fs::path> changed =
        harness_bytecode(*python, copy.harness(), settings.bytecode_folder);
    ASSERT_TRUE(changed);
    EXPECT_NE(changed, first);
    RunRequest request;
    request.code = "raise SystemExit(3)";
    for (const bool isolated : {true, false}) {
        SCOPED_TRACE(isolated ? "isolated" : "unisolated");
        RunnerSettings each = settings;
        if (!isolated) {
            each.bwrap.reset();
        }
        EXPECT_EQ(std::make_shared<PracticeRunner>(each)->run(request).exit_code, 42);
    }

    // A folder that lost a file is made again; a cache that cannot be made leaves the sources.
    fs::remove(*changed / "kelvara_errors.pyc");
    EXPECT_EQ(harness_bytecode(*python, copy.harness(), settings.bytecode_folder), changed);
    EXPECT_TRUE(fs::is_regular_file(*changed / "kelvara_errors.pyc"));
    testing::write_text(cache.path() / "file", "");
    settings.bytecode_folder = cache.path() / "file" / "harness";
    EXPECT_FALSE(harness_bytecode(*python, copy.harness(), settings.bytecode_folder));
    EXPECT_EQ(std::make_shared<PracticeRunner>(settings)->run(request).exit_code, 42);
}

}  // namespace
}  // namespace kelvara
