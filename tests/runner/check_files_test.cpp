// An exercise's check file through the real runner and harness, in the sandbox and without it: its
// checks run in their order, a failure reads as the check's sentence (never as its code), an error in
// the learner's code says what the check was doing and shows only the learner's frames, and nothing
// of the learner's can stand in for the checks' helpers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../core/test_support.hpp"
#include "runner/practice_runner.hpp"
#include "runner_support.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

// Runs one exercise's check file through the real runner in both modes, sandboxed and not, with
// the mode picked by the test parameter. checks_folder writes the Python check file into a
// temporary folder on first use, and runner builds both runners from that folder once, so every
// test shares them. CheckFile::check fills a request with the learner's code, a fixed input and
// DEMO_CHECKS, whose expressions name the check functions by '@' in the file's order. describe
// turns a result into text for assertion messages. A last test shows how checks_folder_in picks a
// folder from a harness folder and a source folder.
void write_file(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A checks folder with one exercise's check file.
const fs::path& checks_folder() {
    // Function-local statics give one folder and one written file that live until the program
    // ends, so both runners can keep pointing at them.
    static testing::TempFolder folder;
    // The lambda runs only at the first initialisation of this static, so the file is written
    // exactly once and before any runner is built from the folder.
    static const bool written = [] {
        // Three checks in the same order as DEMO_CHECKS. The third expects the request's input
        // "3\n4.5\n", which holds three digits (3, 4, 5), and counts them with len. That makes it
        // sensitive to a learner-side len.
        write_file(folder.path() / "lessons" / "demo.py", R"py(
from kelvara_checklib import check, fail, has_number
import re

INPUT = "3\n4.5\n"


@check("average(2, 4, 6) returns 4")
def returns_the_average(program):
    result = program.call("average", 2, 4, 6)
    if result != 4:
        fail(f"average(2, 4, 6) returned {result!r}; expected 4.", "Divide the sum by 3.")


@check("Prints the area of what is typed")
def prints_the_area(program):
    run = program.run("2", "2.5")
    if not has_number(run.printed, 5):
        fail(f"When the check typed {run.typed}, your program printed:\n{run.shown}")


@check("The check run reads the answers it was given")
def reads_the_answers(program):
    if program.given_input != "3\n4.5\n" or len(re.findall("[0-9]", program.given_input)) != 3:
        fail("It read " + repr(program.given_input))
)py");
        return true;
    }();
    (void)written;
    return folder.path();
}

// Index 0 holds the unsandboxed runner and index 1 the sandboxed one. Both are built on the first
// call, after checks_folder has written the file, and are kept for the whole test program.
PracticeRunner& runner(bool isolated) {
    static const std::shared_ptr<PracticeRunner> runners[2] = {
        runner_support::runner_for(false, checks_folder()),
        runner_support::runner_for(true, checks_folder())};
    return *runners[isolated ? 1 : 0];
}

// Labels must match the @check sentences and the '@name' expressions must match the function
// names, in file order. The tests index checks[0] and checks[1] by this order.
const std::vector<PracticeCheck> DEMO_CHECKS{
    {"average(2, 4, 6) returns 4", "@returns_the_average"},
    {"Prints the area of what is typed", "@prints_the_area"},
    {"The check run reads the answers it was given", "@reads_the_answers"},
};

// Used only in assertion messages. Each check shows its label, its status as the enum's integer,
// its detail and its traceback.
std::string describe(const RunResult& result) {
    std::string text =
        "failure '" + result.failure + "'\n--- out ---\n" + result.out + "\n--- err ---\n" + result.err;
    for (const CheckOutcome& check : result.checks) {
        text += "\ncheck " + check.label + ": " + std::to_string(static_cast<int>(check.status)) + " " +
                check.detail + " " + check.traceback;
    }
    return text;
}

class CheckFile : public ::testing::TestWithParam<bool> {
protected:
    // Every run types "3\n4.5\n", the same text reads_the_answers expects. check_file defaults to
    // the only file written; the missing-file test passes a path that never exists.
    RunResult check(const std::string& code, std::string check_file = "lessons/demo.py") const {
        RunRequest request;
        request.code = code;
        request.input = "3\n4.5\n";
        request.checks = DEMO_CHECKS;
        request.check_file = std::move(check_file);
        const RunResult result = runner(GetParam()).run(request);
        // Isolation is compared only when the run did not fail outright, so a missing check file
        // does not also trip this expectation.
        if (result.failure.empty()) {
            EXPECT_EQ(result.isolated, GetParam()) << "bubblewrap is expected to work on this machine";
        }
        return result;
    }
};

// Reads two numbers and prints their product. With the request's input, 3 * 4.5 gives Area: 13.5;
// with the check's answers 2 and 2.5, it prints 5.0, which prints_the_area looks for as 5.
constexpr const char* AREA = R"py(
width = float(input("Width: "))
height = float(input("Height: "))
print("Area:", width * height)
)py";

TEST_P(CheckFile, PassesARightProgramCheckByCheck) {
    // (2 + 4 + 6) / 3 is 4.0, which equals 4 in Python, so the first check passes.
    const RunResult result = check(std::string("def average(a, b, c):\n    return (a + b + c) / 3\n") + AREA);
    ASSERT_EQ(result.checks.size(), DEMO_CHECKS.size()) << describe(result);
    for (const CheckOutcome& outcome : result.checks) {
        EXPECT_EQ(outcome.status, CheckStatus::Pass) << describe(result);
    }
    EXPECT_TRUE(result.all_checks_pass());
    // out holds the program's run with the request input. The prompts end without a newline, so
    // Width: and Height: run together before Area: 13.5.
    EXPECT_EQ(result.out, "Width: Height: Area: 13.5\n");
}

TEST_P(CheckFile, FailsWithTheChecksSentenceAndTheMistake) {
    // Without the division, average(2, 4, 6) returns 12. feedback joins fail's message and its
    // hint with a newline.
    const RunResult result = check(std::string("def average(a, b, c):\n    return a + b + c\n") + AREA);
    ASSERT_EQ(result.checks.size(), DEMO_CHECKS.size()) << describe(result);
    EXPECT_EQ(result.checks[0].status, CheckStatus::Fail);
    EXPECT_EQ(result.checks[0].feedback, "average(2, 4, 6) returned 12; expected 4.\nDivide the sum by 3.");
    EXPECT_EQ(result.checks[1].status, CheckStatus::Pass) << describe(result);
    EXPECT_FALSE(result.all_checks_pass());
}

TEST_P(CheckFile, SaysWhatTheCheckWasDoingWhenTheLearnersCodeFails) {
    const RunResult result = check(
        "def average(a, b, c):\n    return (a + b + c) / 0\n"
        "width = float(input('Width: '))\nheight = float(input('Height: '))\nprint(width * height)\n");
    ASSERT_EQ(result.checks.size(), DEMO_CHECKS.size()) << describe(result);
    const CheckOutcome& called = result.checks[0];
    ASSERT_EQ(called.status, CheckStatus::Error) << describe(result);
    ASSERT_TRUE(called.error);
    EXPECT_EQ(called.error->type, "ZeroDivisionError");
    EXPECT_EQ(called.error->line, 2);
    EXPECT_EQ(called.doing, "calling average(2, 4, 6)");
    EXPECT_NE(called.traceback.find("File \"main.py\", line 2, in average"), std::string::npos)
        << called.traceback;
    EXPECT_EQ(called.traceback.find("kelvara"), std::string::npos) << called.traceback;

    // A run the check makes that crashes is the learner's error too, with the answers typed.
    const RunResult crashed =
        check("def average(a, b, c):\n    return (a + b + c) / 3\nprint(1 / (len(input()) - 1))\n");
    // Both the request's first line "3" and the check's typed "2" have length 1, so print(1 / 0)
    // raises in every run. Check 1 is the one that types, and its doing names its answers.
    ASSERT_EQ(crashed.checks.size(), DEMO_CHECKS.size()) << describe(crashed);
    EXPECT_EQ(crashed.checks[1].status, CheckStatus::Error) << describe(crashed);
    EXPECT_EQ(crashed.checks[1].doing, "running your program and typing 2 and 2.5");
}

// All checks must pass even though the program sets the helpers' module entry to None and makes
// builtins.len always return 0. reads_the_answers counts digits with len, so it would fail if the
// learner's len reached it.
TEST_P(CheckFile, ChecksLoadBeforeTheProgramCanStandInForTheirModules) {
    // A program that takes the helpers' module name or replaces the builtins the checks use changes
    // nothing of theirs.
    const RunResult result = check(std::string("import sys, builtins\n"
                                               "sys.modules['kelvara_checklib'] = None\n"
                                               "builtins.len = lambda thing: 0\n"
                                               "def average(a, b, c):\n    return (a + b + c) / 3\n") +
                                   AREA);
    ASSERT_EQ(result.checks.size(), DEMO_CHECKS.size()) << describe(result);
    EXPECT_TRUE(result.all_checks_pass()) << describe(result);
}

TEST_P(CheckFile, ThatIsMissingIsAFailureOfTheInstallation) {
    // lessons/nothing.py is never written, so the run reports a failure sentence instead of check
    // outcomes.
    const RunResult result = check("print(1)\n", "lessons/nothing.py");
    EXPECT_NE(result.failure.find("The checks of this exercise are missing from this installation"),
              std::string::npos)
        << result.failure;
}

// Each test runs once per bool; failures show Isolated for true and Unisolated for false.
INSTANTIATE_TEST_SUITE_P(Modes, CheckFile, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Isolated" : "Unisolated";
});

// Where the app looks for check files: beside the harness, else (a development build) in the source.
TEST(ChecksFolder, IsBesideTheHarnessElseTheSourceFolder) {
    // First, harness has no checks subfolder and source does not exist, so harness/checks is
    // returned. Once source exists it is chosen. Once harness/checks exists it wins over source,
    // and an empty source path also gives harness/checks.
    testing::TempFolder root;
    const fs::path harness = root.path() / "content_packs";
    const fs::path source = root.path() / "source_checks";
    fs::create_directories(harness);
    EXPECT_EQ(checks_folder_in(harness, source), harness / "checks");  // neither exists: where it belongs
    fs::create_directories(source);
    EXPECT_EQ(checks_folder_in(harness, source), source);
    fs::create_directories(harness / "checks");
    EXPECT_EQ(checks_folder_in(harness, source), harness / "checks");
    EXPECT_EQ(checks_folder_in(harness, {}), harness / "checks");
}

}  // namespace
}  // namespace kelvara
