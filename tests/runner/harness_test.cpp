// The check harness with the real python3 of this machine: the learner sees their own error whatever
// their program does to Python; what checks can see and say; honest results; the time budget of the
// checks; input read line by line with the waits announced on the channel.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../core/test_support.hpp"
#include "runner/friendly_errors.hpp"
#include "runner/harness_channel.hpp"
#include "runner/practice_runner.hpp"

// Named for posix_spawn below, so the spawned Python gets this test process's own environment,
// PATH included.
extern char** environ;

namespace kelvara {
namespace {

namespace fs = std::filesystem;

// One runner with default settings, made on the first call and shared by every test in this file.
// Function-local static initialisation happens once even if tests call it from several threads.
PracticeRunner& runner() {
    static const std::shared_ptr<PracticeRunner> shared = std::make_shared<PracticeRunner>();
    return *shared;
}

// Builds a request from the code, optional checks, typed input and limits, then runs it on the
// shared runner. Leaving checks as nullopt sends no checks at all; limits default to RunLimits{}.
RunResult run(const std::string& code, std::optional<std::vector<PracticeCheck>> checks = std::nullopt,
              const std::string& input = "", RunLimits limits = {}) {
    RunRequest request;
    request.code = code;
    request.input = input;
    request.checks = std::move(checks);
    request.limits = limits;
    return runner().run(request);
}

// Substring test, used so failure messages can print the whole text rather than a bare false.
bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The last non-empty line of `text`.
std::string last_line(const std::string& text) {
    // Trailing newlines are skipped first. For "a\nb\n\n", end is 2 (the 'b'), the newline before
    // it is at 1, so from is 2 and the result is "b". Text with no newline at all comes back
    // whole; empty text or only newlines gives "".
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) {
        return {};
    }
    const std::size_t start = text.rfind('\n', end);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    return text.substr(from, end - from + 1);
}

// Nothing of the harness shows in what the learner reads.
void expect_learner_only(const std::string& traceback) {
    // Markers of the harness's own frames and code. The learner's frames name "main.py" without a
    // folder, so any frame whose path starts with "/" belongs to something other than the
    // learner's program.
    for (const char* harness : {"kelvara_checks", "<check>", "exec(", "_run_checks", "File \"/"}) {
        EXPECT_FALSE(contains(traceback, harness)) << harness << " in:\n" << traceback;
    }
}

// A check that always holds. Hostile programs carry it to show the checks still run after the
// program itself failed.
const PracticeCheck STILL_CHECKED{"still checked", "1 + 1 == 2"};

// ---- Programs that do their worst to Python ---------------------------------------------------------

struct HostileCase {
    const char* name;
    std::string code;
    std::string type;
    // Line the error is expected on, in the learner's main.py.
    int line;
    std::string last_err_line;  // the traceback's last line
};

// Kept in a function-local static so the test body, the parameter range and the name generator all
// index the one vector, built once.
const std::vector<HostileCase>& hostile_cases() {
    static const std::vector<HostileCase> cases{
        {"StrOfTheExceptionRaises",
         "class AgeError(Exception):\n    def __init__(self, age):\n        self.age = age\n\n    def "
         "__str__(self):\n"
         "        return \"bad age: \" + self.age\n\nraise AgeError(3)",
         "AgeError", 8, "AgeError: <exception str() failed>"},
        {"ReprAndStrRaise",
         "class Odd(Exception):\n    def __repr__(self):\n        raise RuntimeError\n    __str__ = "
         "__repr__\n\n"
         "raise Odd()",
         "Odd", 6, "Odd: <exception str() failed>"},
        {"StdoutAndStderrClosed", "import sys\nsys.stdout.close()\nsys.stderr.close()\nx = 1 / 0",
         "ZeroDivisionError", 4, "ZeroDivisionError: division by zero"},
        {"StdoutReplacedAndStderrGone",
         "import io, sys\nsys.stdout = io.StringIO()\nsys.stderr = None\nprint(\"hidden\")\n[][1]",
         "IndexError", 5, "IndexError: list index out of range"},
        {"PrintRedefined", "print = None\nprint(\"hi\")", "TypeError", 2,
         "TypeError: 'NoneType' object is not callable"},
        {"BuiltinsChanged",
         "import builtins\nfor name in (\"len\", \"str\", \"repr\", \"isinstance\", \"print\", \"open\", "
         "\"bool\", "
         "\"dict\"):\n    setattr(builtins, name, None)\ndel builtins.type\n{}[\"key\"]",
         "KeyError", 5, "KeyError: 'key'"},
        {"OsAndSysFunctionsReplaced",
         "import os, sys\nos.write = os.read = None\nsys.exit = None\nraise TypeError(\"mine\")", "TypeError",
         4, "TypeError: mine"},
        {"RecursionLimitLowered",
         "import sys\nsys.setrecursionlimit(30)\n\ndef down(n):\n    return down(n + 1)\n\ndown(0)",
         "RecursionError", 5, "RecursionError: maximum recursion depth exceeded"},
        {"KeyboardInterrupt", "print(\"before\")\nraise KeyboardInterrupt", "KeyboardInterrupt", 2,
         "KeyboardInterrupt"},
        {"MemoryError", "numbers = [0] * (10**12)", "MemoryError", 1, "MemoryError"},
    };
    return cases;
}

// Parameterised by index, not by the case itself, so test names can come from the table's name
// field.
class HostileProgram : public ::testing::TestWithParam<std::size_t> {};

TEST_P(HostileProgram, EndsWithTheLearnersOwnErrorAndTheChecksStillRun) {
    const HostileCase& c = hostile_cases()[GetParam()];
    const RunResult result = run(c.code, std::vector<PracticeCheck>{STILL_CHECKED});
    // An empty failure means the run itself completed; only then do the error and checks below say
    // anything.
    ASSERT_EQ(result.failure, "");
    ASSERT_TRUE(result.error) << result.err;
    EXPECT_EQ(result.error->type, c.type);
    EXPECT_EQ(result.error->line, c.line);
    // The last traceback line is compared whole. When the exception's str() raises, the expected
    // line carries the placeholder text instead of a message.
    EXPECT_EQ(last_line(result.err), c.last_err_line) << result.err;
    EXPECT_TRUE(contains(result.err, "File \"main.py\", line " + std::to_string(c.line))) << result.err;
    expect_learner_only(result.err);
    // An uncaught error ends the program with status 1, whatever it did to sys.exit or the
    // streams.
    EXPECT_EQ(result.exit_code, 1);
    ASSERT_EQ(result.checks.size(), 1u);
    EXPECT_EQ(result.checks[0].status, CheckStatus::Pass) << result.checks[0].detail;
    // Every check passing is not enough: a program that ended in an error never counts as all
    // passing.
    EXPECT_FALSE(result.all_checks_pass());
}

// Range's upper bound is exclusive, so the indices run from 0 to size() - 1.
INSTANTIATE_TEST_SUITE_P(All, HostileProgram, ::testing::Range<std::size_t>(0, hostile_cases().size()),
                         [](const auto& info) { return std::string(hostile_cases()[info.param].name); });

TEST(HostileProgram, HugeMessageIsCutOnTheChannelAndInTheTraceback) {
    // The message is ten million characters. It must be cut both on the channel and in the printed
    // traceback.
    const RunResult result = run("raise ValueError(\"x\" * 10_000_000)");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->type, "ValueError");
    EXPECT_EQ(result.error->line, 1);
    // 2100 bytes leaves room for about 2000 characters of message plus the ellipsis.
    EXPECT_LE(result.error->message.size(), 2100u);
    // U+2026 takes three bytes in UTF-8, so the last three bytes of the cut message must be that
    // ellipsis.
    EXPECT_EQ(result.error->message.substr(result.error->message.size() - 3), "\u2026");
    EXPECT_LT(result.err.size(), 10'000u);
    // The cut keeps the start of the message.
    EXPECT_TRUE(contains(result.err, "ValueError: xxxx")) << result.err.substr(0, 300);
}

struct ExitCase {
    const char* argument;
    int exit_code;
    std::string err;
};

// Integers keep their low eight bits: -1 ends as 255, 256 as 0, 2 ** 40 + 7 as 7. True counts as
// 1. 2 ** 63 and 2 ** 80 end as 255. A non-integer is printed on standard error and ends with 1.
// Odd() prints the placeholder because its __str__ raises.
TEST(HostileProgram, SysExitWithAnyValueEndsAsPythonWould) {
    const std::vector<ExitCase> cases{
        {"None", 0, ""},         {"True", 1, ""},      {"-1", 255, ""},
        {"256", 0, ""},          {"2 ** 31", 0, ""},   {"2 ** 40 + 7", 7, ""},
        {"-2 ** 40", 0, ""},     {"2 ** 63", 255, ""}, {"2 ** 80", 255, ""},
        {"\"bye\"", 1, "bye\n"}, {"3.5", 1, "3.5\n"},  {"Odd()", 1, "<exception str() failed>\n"},
    };
    for (const ExitCase& c : cases) {
        // The program defines Odd, prints "out", then calls sys.exit with the case's argument.
        // "out" must always reach standard output.
        const RunResult result =
            run(std::string("import sys\n\nclass Odd:\n    def __str__(self):\n        raise "
                            "ValueError\n\nprint(\"out\")\nsys.exit(") +
                c.argument + ")");
        SCOPED_TRACE(c.argument);
        // SystemExit is never reported as the learner's error, whatever its argument.
        EXPECT_FALSE(result.error);
        EXPECT_EQ(result.exit_code, c.exit_code);
        EXPECT_EQ(result.out, "out\n");
        EXPECT_EQ(result.err, c.err);
    }
}

// ---- Python's "Did you mean", on the channel and in the traceback ------------------------------------

struct SuggestionCase {
    const char* name;
    std::string code;
    std::string message;
};

// Only the end of each message is compared. The failed import's message begins with text that is
// not fixed, so only its suggestion is checked.
TEST(Harness, SuggestsTheCloseNameAsNewerPythonsDo) {
    const std::vector<SuggestionCase> cases{
        {"global", "score = 10\nprint(scor)", "name 'scor' is not defined. Did you mean: 'score'?"},
        {"local", "def total():\n    amount = 3\n    return amout\n\ntotal()",
         "name 'amout' is not defined. Did you mean: 'amount'?"},
        {"builtin", "pirnt(\"hi\")", "name 'pirnt' is not defined. Did you mean: 'print'?"},
        {"attribute", "\"abc\".uper()", "'str' object has no attribute 'uper'. Did you mean: 'upper'?"},
        {"imported name", "from math import sqr", ". Did you mean: 'sqrt'?"},
        {"nothing close", "print(zebra_count)", "name 'zebra_count' is not defined"},
    };
    for (const SuggestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = run(c.code);
        ASSERT_TRUE(result.error);
        const std::string& message = result.error->message;
        // Checked first: if the message were shorter, size() - c.message.size() would wrap around
        // and substr would throw.
        ASSERT_GE(message.size(), c.message.size());
        EXPECT_EQ(message.substr(message.size() - c.message.size()), c.message) << message;
        // The suggestion reaches the traceback's last line as well, so the channel and the
        // traceback agree.
        EXPECT_EQ(last_line(result.err), result.error->type + ": " + message);
    }
}

// ---- Friendly sentences ----------------------------------------------------------------------------------

struct SentenceCase {
    const char* name;
    std::string code;
    std::string input;
    // Passed to friendly_explanation: true picks the console's wording about ending input, false
    // the input box's.
    bool console;
    std::string sentence;
};

TEST(Harness, NewKindsOfErrorGetTheirOwnSentence) {
    const std::vector<SentenceCase> cases{
        {"unexpected indent", "x = 1\n    y = 2", "", false,
         "Line 2 is indented more than Python expects: only the lines of a block, after a line that ends "
         "with a "
         "colon, move to the right; line it up with the line above it."},
        {"missing indent keeps its sentence", "if True:\nprint(1)", "", false,
         "Line 2 is not indented the way Python expects: line up each block with four spaces per level, and "
         "indent the lines after one that ends with a colon."},
        {"missing file", "print(open(\"notes.txt\").read())", "", false,
         "Line 1 opens a file that is not there: check its name. Each run starts in an empty folder that is "
         "cleared afterwards, so files written by an earlier run are gone; a project's workspace keeps its "
         "files."},
        {"file too large", "open(\"big.txt\", \"w\").write(\"x\" * 2_000_000)", "", false,
         "Line 1 writes a file larger than 1 MiB, the most a practice run may write to one file: write less "
         "into it."},
        {"input ended in a console", "name = input(\"Name? \")\nagain = input()", "Ada\n", true,
         "Line 2 asked for more input after the input was ended (with Ctrl+D or \"End input\"): run it again "
         "and type one line for each input() call."},
        {"input missing without a console", "name = input()", "", false,
         "input() found no more input to read: type one line in the input box for each input() call."},
    };
    for (const SentenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The third case gives one line to two input() calls, so its second call hits the end of
        // input.
        const RunResult result = run(c.code, std::nullopt, c.input);
        ASSERT_TRUE(result.error) << result.err;
        // RunLimits{} is passed because these sentences do not depend on the limits.
        EXPECT_EQ(friendly_explanation(result, RunLimits{}, c.console), c.sentence)
            << result.error->type << ": " << result.error->message;
    }
}

TEST(Harness, AnErrorInsideACheckSaysACheckCalledTheCode) {
    // The four checks cover the learner's function raising, a name the program never defined, a
    // rerun with no input that prints nothing and so passes, and a check reading input itself
    // after all input is used up.
    const RunResult result =
        run("def share(total, people):\n    return total // people",
            std::vector<PracticeCheck>{{"splits", "share(6, 0) == 0"},
                                       {"named", "split(6, 2) == 3"},
                                       {"reads", "run_again() == ''"},
                                       {"asks", "__import__('builtins').input() == ''"}});
    ASSERT_EQ(result.checks.size(), 4u);
    EXPECT_EQ(friendly_check_explanation(result.checks[0], RunLimits{}),
              "While a check called your code, line 2 divides by zero, which has no answer: check the number "
              "you divide by.");
    // A name the program never defined is a failed check with a sentence, and a close name of the
    // program's own is offered.
    EXPECT_EQ(result.checks[1].status, CheckStatus::Fail);
    EXPECT_EQ(result.checks[1].feedback, "Your program does not define split, which the task asks for.");
    // A second run whose only difference is a close misspelling, spilt, so the feedback can offer
    // the program's own name.
    EXPECT_EQ(run("def spilt(total, people):\n    return total // people",
                  std::vector<PracticeCheck>{{"named", "split(6, 2) == 3"}})
                  .checks[0]
                  .feedback,
              "Your program does not define split, which the task asks for. Is your spilt meant to be split? "
              "The name must be exactly split.");
    EXPECT_EQ(result.checks[2].status, CheckStatus::Pass);
    EXPECT_EQ(friendly_check_explanation(result.checks[3], RunLimits{}),
              "While a check called your code, input() found no more input to read: the check gave your "
              "program less input than it asked for.");
}

// ---- What a check can see ------------------------------------------------------------------------------

TEST(CheckNames, SeeWhatTheProgramPrintedReadAndWasMadeOf) {
    const std::string code = "name = input(\"Name? \")\nprint(\"Hi\", name)";
    // The given input has an extra line the program never reads. given_input still holds all of
    // it, and printed includes the prompt, because input() echoes its prompt to output.
    const RunResult result =
        run(code,
            std::vector<PracticeCheck>{
                {"printed", "printed == 'Name? Hi Ada\\n'"},
                {"source_code",
                 "source_code == " + std::string("'name = input(\"Name? \")\\nprint(\"Hi\", name)'")},
                {"error_name", "error_name is None"},
                {"given_input", "given_input == 'Ada\\nextra\\n'"},
                {"run_again", "run_again('Bob\\n') == 'Name? Hi Bob\\n'"},
                {"own names too", "name == 'Ada'"}},
            "Ada\nextra\n");
    for (const CheckOutcome& check : result.checks) {
        EXPECT_EQ(check.status, CheckStatus::Pass) << check.label << ": " << check.detail;
    }
    EXPECT_TRUE(result.all_checks_pass());
    // What the second run printed stays unseen.
    EXPECT_EQ(result.out, "Name? Hi Ada\n");
}

TEST(CheckNames, ErrorNameNamesTheErrorThatEndedTheProgram) {
    // int("seven") raises ValueError. error_name holds that type's name for the checks to compare.
    const RunResult result =
        run("value = int(\"seven\")", std::vector<PracticeCheck>{{"named", "error_name == 'ValueError'"}});
    EXPECT_EQ(result.checks[0].status, CheckStatus::Pass) << result.checks[0].detail;
}

TEST(CheckNames, RunAgainStartsFreshAndItsErrorsAreTheLearners) {
    // The program lists its folder, says whether counter already exists, writes made.txt, sets
    // counter, and divides by zero on input "0". A rerun that saw "[] False" again started in an
    // emptied folder with fresh globals.
    const RunResult result = run(
        "import os\nprint(sorted(os.listdir(\".\")), \"counter\" in globals())\nopen(\"made.txt\", "
        "\"w\").write(\"x\")\n"
        "counter = 1\nif input() == \"0\":\n    print(1 // 0)",
        std::vector<PracticeCheck>{{"fresh", "run_again('1') == \"[] False\\n\""},
                                   {"twice fresh", "run_again('1') + run_again('2') == \"[] False\\n\" * 2"},
                                   {"failing", "run_again('0') == ''"},
                                   {"not text", "run_again(3) == ''"}},
        "1\n");
    // The first run read "1", so it printed the fresh listing and went on without error.
    EXPECT_EQ(result.out, "[] False\n");
    EXPECT_EQ(result.checks[0].status, CheckStatus::Pass) << result.checks[0].detail;
    EXPECT_EQ(result.checks[1].status, CheckStatus::Pass) << result.checks[1].detail;
    const CheckOutcome& failing = result.checks[2];
    ASSERT_EQ(failing.status, CheckStatus::Error);
    EXPECT_EQ(failing.error->type, "ZeroDivisionError");
    EXPECT_EQ(failing.error->line, 6);
    EXPECT_EQ(result.checks[3].status, CheckStatus::Error);
    // Giving run_again something other than text makes the check an error, not a failure.
    EXPECT_EQ(result.checks[3].error->type, "TypeError");
}

TEST(CheckNames, RunAgainCatchesAHardCodedAnswer) {
    // With the card's input "3", a program that just prints 6 passes the first check; only the
    // rerun with "10" shows it ignores its input.
    const std::vector<PracticeCheck> checks{{"doubles 3", "run_again('3') == '6\\n'"},
                                            {"doubles 10", "run_again('10') == '20\\n'"}};
    const struct {
        const char* code;
        bool passes;
    } solutions[]{
        {"number = int(input())\nprint(number * 2)", true},
        {"text = input()\nprint(int(text) + int(text))", true},
        {"input()\nprint(6)", false},
        {"print(input() * 2)", false},
    };
    for (const auto& solution : solutions) {
        SCOPED_TRACE(solution.code);
        const RunResult result = run(solution.code, checks, "3\n");
        EXPECT_FALSE(result.error) << result.err;
        EXPECT_EQ(result.all_checks_pass(), solution.passes)
            << ::testing::PrintToString(result.failed_labels());
    }
}

// ---- Feedback that shows both sides --------------------------------------------------------------------

TEST(Feedback, ShowsWhatTheLearnersSideGaveAndWhatWasExpected) {
    const std::string code =
        "def greet(name):\n    return \"Hello \" + name\n\ncount = 3\ncalls = []\n\n"
        "def tick():\n    calls.append(1)\n    return len(calls)";
    // Each comparison names the learner's side even when it is written on the right: "5 < count"
    // reads as "expected more than 5". A check that is not one comparison, like the last, gets
    // empty feedback.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"greet(\"Ada\") == \"Hello, Ada!\"", "greet(\"Ada\") returned 'Hello Ada'; expected 'Hello, Ada!'"},
        {"\"Hello, Ada!\" == greet(\"Ada\")", "greet(\"Ada\") returned 'Hello Ada'; expected 'Hello, Ada!'"},
        {"greet(\"A\") != \"Hello A\"", "greet(\"A\") returned 'Hello A'; expected anything but 'Hello A'"},
        {"greet(\"A\") is None", "greet(\"A\") returned 'Hello A'; expected None"},
        {"count > 5", "count was 3; expected more than 5"},
        {"5 < count", "count was 3; expected more than 5"},
        {"count <= 2", "count was 3; expected at most 2"},
        {"count + 1 >= 9", "count + 1 gave 4; expected at least 9"},
        {"len(greet(\"\")) < 2", "len(greet(\"\")) returned 6; expected less than 2"},
        {"\"Ada\" in greet(\"Bo\")", "'Ada' was not found in 'Hello Bo'"},
        {"count in [1, 2]", "count was 3, which was not found in [1, 2]"},
        {"\"H\" not in greet(\"Bo\")", "'H' was found in 'Hello Bo'"},
        // Each side runs once: a second call would say 2.
        {"tick() == 5", "tick() returned 1; expected 5"},
        {"greet(\"Ada\") and False", ""},
    };
    std::vector<PracticeCheck> checks;
    for (const auto& [expression, feedback] : cases) {
        // Label and expression are the same text, so a failure message can name the case.
        checks.push_back({expression, expression});
    }
    const RunResult result = run(code, checks);
    ASSERT_EQ(result.checks.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Every expression is false for this program, so all must fail; only the feedback differs.
        EXPECT_EQ(result.checks[i].status, CheckStatus::Fail) << cases[i].first;
        EXPECT_EQ(result.checks[i].feedback, cases[i].second) << cases[i].first;
    }
}

TEST(Feedback, CutsLongValues) {
    // "once " * 1000 is 5000 characters. The feedback must begin with the call and the start of
    // its value, cut with an ellipsis, and stay under 300 bytes.
    const RunResult result = run("def story():\n    return \"once \" * 1000",
                                 std::vector<PracticeCheck>{{"short", "story() == 'x' * 500"}});
    const std::string& feedback = result.checks[0].feedback;
    EXPECT_EQ(feedback.rfind("story() returned 'once once", 0), 0u) << feedback;
    EXPECT_LT(feedback.size(), 300u);
    EXPECT_NE(feedback.find("\u2026; expected 'xxx"), std::string::npos) << feedback;
}

TEST(Feedback, AnErrorInsideTheLearnersCodeMarksTheirLineWithTheirTraceback) {
    const RunResult result = run("def greet(name):\n    return \"Hello \" + name\n\nprint(greet(\"Ada\"))",
                                 std::vector<PracticeCheck>{{"number", "greet(3) == 'Hello 3'"}});
    const CheckOutcome& check = result.checks[0];
    ASSERT_EQ(check.status, CheckStatus::Error);
    ASSERT_TRUE(check.error);
    EXPECT_EQ(check.error->type, "TypeError");
    EXPECT_EQ(check.error->line, 2);
    EXPECT_EQ(check.error->message, "can only concatenate str (not \"int\") to str");
    // The traceback starts at the learner's frame in main.py; frames of the check that made the
    // call are left out.
    EXPECT_EQ(
        check.traceback.rfind("Traceback (most recent call last):\n  File \"main.py\", line 2, in greet\n"
                              "    return \"Hello \" + name\n",
                              0),
        0u)
        << check.traceback;
    EXPECT_EQ(last_line(check.traceback), "TypeError: can only concatenate str (not \"int\") to str");
    expect_learner_only(check.traceback);
    // The program itself went well: nothing of the check's error on its standard error.
    EXPECT_EQ(result.err, "");
}

// ---- Honest results ------------------------------------------------------------------------------------

TEST(HonestResults, ACrashAfterDefiningTheFunctionIsNeverAllPass) {
    // The program defines greet, then hits EOFError reading input it was never given. The check
    // still passes, but the run must not count as all passing.
    const RunResult result = run("def greet(name):\n    return f\"Hello, {name}!\"\n\nanswer = input()",
                                 std::vector<PracticeCheck>{{"greets", "greet('Ada') == 'Hello, Ada!'"}});
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->type, "EOFError");
    EXPECT_EQ(result.checks[0].status, CheckStatus::Pass);
    EXPECT_FALSE(result.all_checks_pass());
}

TEST(HonestResults, PrintedChannelLinesCannotPass) {
    // The C++ "\\n" becomes "\n" inside the Python string literal, so the program prints real
    // lines that look like channel lines, on both output streams.
    const std::string fake = "start\\nchecks\\ncheck\\t0\\tpass\\ncheck\\t1\\tpass\\ndone\\n";
    const RunResult result =
        run("import sys\nprint(\"" + fake + "\", end=\"\")\nsys.stderr.write(\"" + fake + "\")",
            std::vector<PracticeCheck>{{"first", "False"}, {"second", "1 == 2"}});
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.checks[0].status, CheckStatus::Fail);
    EXPECT_EQ(result.checks[1].status, CheckStatus::Fail);
    EXPECT_FALSE(result.all_checks_pass());
    // The fake lines reach output unchanged, shown to the learner as the program's text.
    EXPECT_EQ(result.out, "start\nchecks\ncheck\t0\tpass\ncheck\t1\tpass\ndone\n");
}

// ---- The checks' time budget
// -------------------------------------------------------------------------------

TEST(CheckBudget, StopsTheCheckThatRunsOutOfTimeAndSkipsTheRest) {
    const std::vector<std::pair<const char*, std::string>> stuck{
        {"a loop that swallows every interruption",
         "def stuck():\n    while True:\n        try:\n            while True:\n                pass\n"
         "        except BaseException:\n            pass"},
        {"a long sleep", "import time\n\ndef stuck():\n    time.sleep(60)"},
    };
    // The run's own limits are raised well above the checks' budget, so the checks' budget is what
    // stops the stuck check, not the run's wall or CPU limit.
    RunLimits limits;
    limits.wall_time = std::chrono::milliseconds(20'000);
    limits.cpu_seconds = 20;
    for (const auto& [name, code] : stuck) {
        SCOPED_TRACE(name);
        const RunResult result =
            run(code, std::vector<PracticeCheck>{{"quick", "True"}, {"stuck", "stuck()"}, {"later", "True"}},
                "", limits);
        // StopReason::None: the run as a whole was not stopped, even though one check ran out of
        // time.
        EXPECT_EQ(result.stopped, StopReason::None);
        EXPECT_FALSE(result.error);
        ASSERT_EQ(result.checks.size(), 3u);
        EXPECT_EQ(result.checks[0].status, CheckStatus::Pass);
        EXPECT_EQ(result.checks[1].status, CheckStatus::Timeout);
        EXPECT_EQ(
            friendly_check_explanation(result.checks[1], limits),
            "This check ran out of time (the checks have 5 seconds together): the code it called may be "
            "stuck in a loop that never ends, or waiting for something.");
        // Checks after the one that ran out of time are skipped and stay NotRun.
        EXPECT_EQ(result.checks[2].status, CheckStatus::NotRun);
        EXPECT_FALSE(result.all_checks_pass());
        // Skipped checks count as failed along with the stuck one.
        EXPECT_EQ(result.failed_labels(), (std::vector<std::string>{"stuck", "later"}));
        // The program itself ended normally, so its exit status stays 0.
        EXPECT_EQ(result.exit_code, 0);
    }
}

// ---- Input line by line, the waits announced -----------------------------------------------------------

// The harness run directly with pipes, as a console would drive it: standard input written line by line.
class LiveHarness {
public:
    // The Python install is resolved once for all LiveHarness objects; find_program's result is
    // dereferenced unchecked.
    LiveHarness(const std::string& code, const std::vector<PracticeCheck>& checks) : channel_(checks) {
        static const std::optional<PythonInstall> python =
            resolve_python(*find_program("python3", std::getenv("PATH")));
        testing::write_text(folder_.path() / "main.py", code);
        // All three pipes are close-on-exec. dup2 in the child gives descriptors 0 to 3 copies
        // without that flag, so only those four survive into Python.
        int in[2], out[2], chan[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(chan, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipes");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        // Standard output and standard error share one pipe, in the order the program wrote them.
        posix_spawn_file_actions_adddup2(&actions, out[1], 2);
        // The channel's write end becomes descriptor 3, matching the "3" in the harness's
        // arguments below.
        posix_spawn_file_actions_adddup2(&actions, chan[1], 3);
        const std::string harness = RunnerSettings::defaults().harness.string();
        const std::string program = (folder_.path() / "main.py").string();
        // -I runs Python isolated from the user's environment and site packages, -X utf8 fixes the
        // text encoding, and -u turns off buffering, so printed text is in the pipe before the
        // wait that follows it is announced.
        std::vector<std::string> args{
            python->executable.string(), "-I", "-X", "utf8", "-u", harness, "3", program};
        // The checks file is passed only when there are checks; without it the run has no checks
        // phase.
        if (!checks.empty()) {
            // Plain labels and expressions only: no field escapes needed.
            std::string lines;
            for (const PracticeCheck& check : checks) {
                lines += check.label + '\t' + check.expression + '\n';
            }
            testing::write_text(folder_.path() / "checks.txt", lines);
            args.push_back((folder_.path() / "checks.txt").string());
        }
        // The char pointers point into args, which outlives the posix_spawn call below.
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        // posix_spawn does not search PATH, so argv[0] must be the interpreter's full path.
        const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        ::close(chan[1]);
        in_ = in[1];
        out_ = out[0];
        chan_ = chan[0];
        // Checked only after the ends are closed and the descriptors stored.
        if (spawned != 0) {
            throw std::runtime_error("python did not start");
        }
    }

    ~LiveHarness() {
        ::close(in_);
        ::close(out_);
        ::close(chan_);
        // The child is killed and then reaped even if it has already exited, so no zombie is left.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // A short write fails the test. ASSERT_EQ inside a void function only returns from type, not
    // from the test.
    void type(const std::string& text) {
        ASSERT_EQ(::write(in_, text.data(), text.size()), ssize_t(text.size()));
    }
    // Closing the write end gives the program end of file on its standard input.
    void end_input() {
        ::close(in_);
        // Set to -1 so the destructor does not close whatever descriptor later reuses this number.
        in_ = -1;
    }

    // The next signal of the channel (Done once the channel has ended without one).
    std::optional<ChannelSignal> next_signal() {
        // Pumps until a signal is queued, the channel closes, or 20 seconds pass. With no signal
        // queued it returns nullopt, which ends the reading loops in the tests.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (signals_.empty() && chan_ >= 0 && std::chrono::steady_clock::now() < deadline) {
            pump();
        }
        if (signals_.empty()) {
            return std::nullopt;
        }
        // What the program printed before the signal's line is in the output pipe by now, though the
        // line may have come in the same read as an earlier one: take it.
        for (pollfd ready{out_, POLLIN, 0}; ::poll(&ready, 1, 0) > 0 && (ready.revents & POLLIN) != 0;) {
            char buffer[4096];
            const ssize_t got = ::read(out_, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            output_.append(buffer, std::size_t(got));
        }
        // Signals are handed out in the order the channel produced them, one per call.
        const ChannelSignal signal = signals_.front();
        signals_.pop_front();
        return signal;
    }

    const std::string& output() const { return output_; }

private:
    void pump() {
        pollfd fds[2] = {{chan_, POLLIN, 0}, {out_, POLLIN, 0}};
        // The 200 ms timeout returns control to next_signal's loop, so its deadline is checked
        // even while nothing arrives.
        if (::poll(fds, 2, 200) <= 0) {
            return;
        }
        char buffer[4096];
        // Output first: what the program printed before announcing a wait is there when the wait is.
        if (fds[1].revents != 0) {
            const ssize_t got = ::read(out_, buffer, sizeof buffer);
            if (got > 0) {
                output_.append(buffer, std::size_t(got));
            }
        }
        if (fds[0].revents != 0) {
            const ssize_t got = ::read(chan_, buffer, sizeof buffer);
            // End of file or a read error closes the channel; chan_ at -1 stops next_signal from
            // pumping again.
            if (got <= 0) {
                ::close(chan_);
                chan_ = -1;
                return;
            }
            // Bytes go to the channel in whatever pieces the reads give. The channel holds a
            // partial line until its end arrives and returns only the signals of complete lines.
            for (const ChannelSignal signal : channel_.feed(std::string_view(buffer, std::size_t(got)))) {
                signals_.push_back(signal);
            }
        }
    }

    testing::TempFolder folder_;
    // Parses the channel's bytes into signals and a report, using the checks passed in.
    HarnessChannel channel_;
    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, chan_ = -1;
    std::string output_;
    // Signals parsed but not yet handed out by next_signal.
    std::deque<ChannelSignal> signals_;
};

TEST(ConsoleInput, ReadsLineByLineAndAnnouncesEachWait) {
    // The program reads a name with a prompt, then every line of standard input, then one more
    // readline after end of file.
    LiveHarness live(
        "name = input(\"Name? \")\nprint(\"Hi\", name)\nimport sys\nfor line in sys.stdin:\n"
        "    print(\"got\", line.strip())\nprint(sys.stdin.readline() == \"\")",
        {});
    EXPECT_EQ(live.next_signal(), ChannelSignal::Started);
    EXPECT_EQ(live.next_signal(), ChannelSignal::WaitingForInput);
    // The prompt is printed before the wait is announced, with no newline after it.
    EXPECT_EQ(live.output(), "Name? ");
    live.type("Ada\n");
    EXPECT_EQ(live.next_signal(), ChannelSignal::InputRead);
    EXPECT_EQ(live.next_signal(), ChannelSignal::WaitingForInput);
    EXPECT_EQ(live.output(), "Name? Hi Ada\n");
    live.type("one\n");
    EXPECT_EQ(live.next_signal(), ChannelSignal::InputRead);
    EXPECT_EQ(live.next_signal(), ChannelSignal::WaitingForInput);
    EXPECT_EQ(live.output(), "Name? Hi Ada\ngot one\n");
    live.end_input();
    // After end of file, the read that found nothing is still announced as read before the run
    // ends.
    EXPECT_EQ(live.next_signal(), ChannelSignal::InputRead);
    EXPECT_EQ(live.next_signal(), ChannelSignal::Done);
    // readline() after end of file returned "", so the program printed True.
    EXPECT_EQ(live.output(), "Name? Hi Ada\ngot one\nTrue\n");
}

TEST(ConsoleInput, InputGivenBeforehandNeverWaits) {
    LiveHarness live("print(input(), input())\nprint(input())", {{"ran", "True"}});
    // All input is typed and ended before the program reads it, so no read has to wait.
    live.type("a\nb\n");
    live.end_input();
    std::vector<ChannelSignal> signals;
    while (const std::optional<ChannelSignal> signal = live.next_signal()) {
        signals.push_back(*signal);
    }
    // Without a wait, no WaitingForInput or InputRead is announced at all.
    EXPECT_EQ(signals, (std::vector<ChannelSignal>{ChannelSignal::Started, ChannelSignal::ChecksStarted,
                                                   ChannelSignal::Done}));
    // The third input() finds no line left and raises. Its traceback follows the program's printed
    // "a b" on the shared output pipe.
    EXPECT_EQ(live.output().rfind("a b\nTraceback", 0), 0u) << live.output();
}

}  // namespace
}  // namespace kelvara
