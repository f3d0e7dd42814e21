// Runs the catalogue's Python with a real interpreter (python3 from PATH): every lesson example
// prints what its lesson says it prints on what a learner would type, every result that a lesson
// text or quiz states is what Python gives, and every challenge check accepts correct solutions
// and rejects a common wrong one, without leaning on the solution's imports.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "python_support.hpp"

namespace kelvara {
namespace {

using python::describe;
using python::Solution;
using python::RunResult;

// Only hyphens are replaced, e.g. "input-output" becomes "input_output". Any other character in an
// id that is not a letter, a digit or '_' would give a parameter name that gtest rejects.
std::string test_name_for(std::string_view id) {
    std::string name(id);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// Everything a lesson says to the learner, for finding the claims it makes.
std::string lesson_text(const Lesson& lesson) {
    // The parts are joined with line breaks, so a searched phrase that has no line break cannot
    // span the end of one part and the start of the next.
    std::string text = std::string(lesson.concepts) + "\n" + std::string(lesson.task);
    for (std::string_view hint : lesson.hints) {
        text += "\n" + std::string(hint);
    }
    // Quiz options are left out: only the question and its explanation count as the lesson saying
    // something. The marked option is checked on its own in LessonTexts.
    for (const QuizQuestion& question : lesson.quiz) {
        text += "\n" + std::string(question.question) + "\n" + std::string(question.explanation);
    }
    return text;
}

// --- Lesson examples ---

struct TracebackLine {
    // The line of main.py that the traceback must name. The lesson's concepts must also mention it
    // as "line N".
    int line;
    // The name Python prints after "in" for that frame, "<module>" for top-level code.
    std::string_view function;
};

struct ExampleOutput {
    std::string_view lesson_id;
    // Standard output in full (python::printed_pattern explains ⟨…⟩). The prompts of input() appear
    // without the typed answers, which come from a file and are not echoed.
    std::string_view printed;
    // An example that crashes on purpose, to show a traceback: the error line it ends with and the
    // lines it points at. The lesson names both, and the run must show them.
    std::string_view error_line = {};
    // Each frame is only searched for in stderr, so the order of this list is not checked.
    std::vector<TracebackLine> traceback = {};
};

// Each lesson needs an entry here, found by lesson_id, or its parameterized test fails with "no
// stated output". In the input-output entry, the prompt "What is your first name? " runs straight
// into "Hello, Maya!" because the typed name is not echoed.
const std::vector<ExampleOutput> EXAMPLE_OUTPUTS{
    {.lesson_id = "hello-python", .printed = "Hello, Python!\nI am ready to learn.\n"},
    {.lesson_id = "variables", .printed = "Nora 12 1.52 True\n<class 'int'>\n"},
    {.lesson_id = "input-output",
     .printed = "What is your first name? Hello, Maya!\nWelcome to Python, Maya\n"},
    {.lesson_id = "numbers-and-math", .printed = "Price: Quantity: Total: 39.98\n3.5 3 1\n3.0 -4\n"},
    {.lesson_id = "conditions",
     .printed = "Temperature in Celsius: It is hot today. Drink some water!\nExactly 30? True\n"
                "Comfortable? False\nExtreme? False\n"},
    {.lesson_id = "loops", .printed = "Lap 1\nLap 2\nLap 3\n3\n2\n1\nLift off!\n"},
    {.lesson_id = "collections",
     .printed = "apple mango 4\n['banana', 'cherry']\n12 0\nAda is 36\nSam is 12\nLin is 9\n"},
    {.lesson_id = "functions", .printed = "13\nArea: 10\nNone\n"},
    {.lesson_id = "strings",
     .printed = "[  Hello, World  ]\n[Hello, World] hello, world\nTrue Hello, Python\n"
                "Hello, World has 12 characters.\n"},
    {.lesson_id = "files", .printed = "Buy milk\nmissing.txt does not exist yet.\n"},
    {.lesson_id = "modules", .printed = "9.0 ⟨rock|paper|scissors⟩\n{'Ada': 36, 'Sam': 12}\n"},
    {.lesson_id = "classes", .printed = "Rex says woof!\n"},
    {.lesson_id = "testing",
     .printed = "All tests passed!\n",
     .error_line = "ZeroDivisionError: division by zero",
     .traceback = {{7, "<module>"}, {2, "split_bill"}}},
    {.lesson_id = "comprehensions", .printed = "[1, 4, 9, 16, 25, 36] [2, 4, 6]\n1 Ada\n2 Sam\n"},
    {.lesson_id = "project-architecture", .printed = "Average: 83.0\n"},
};

// The parameter is an index into LESSONS, so each lesson's example passes or fails as its own
// test.
class LessonExample : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LessonExample, PrintsWhatTheLessonSaysOnWhatTheLearnerTypes) {
    const Lesson& lesson = LESSONS[GetParam()];
    const auto expected =
        std::find_if(EXAMPLE_OUTPUTS.begin(), EXAMPLE_OUTPUTS.end(),
                     [&](const ExampleOutput& entry) { return entry.lesson_id == lesson.id; });
    ASSERT_NE(expected, EXAMPLE_OUTPUTS.end()) << "no stated output for " << lesson.id;

    // A lesson without example_input runs with empty standard input, so an input() call in its
    // example would reach end of file and raise EOFError.
    const RunResult result = python::run_program(lesson.example, lesson.example_input.value_or(""));
    EXPECT_TRUE(python::prints_as_stated(result.out, expected->printed)) << lesson.id << " should print:\n"
                                                                         << expected->printed << "\n"
                                                                         << describe(result);

    // An example that states no error line must exit with 0. One that does state it must exit with
    // 1, the status Python gives for an uncaught exception.
    if (expected->error_line.empty()) {
        EXPECT_EQ(result.exit_code, 0) << lesson.id << ": " << describe(result);
        return;
    }
    EXPECT_EQ(result.exit_code, 1) << lesson.id << ": " << describe(result);
    const std::vector<std::string> errors = python::lines_of(result.err);
    ASSERT_FALSE(errors.empty()) << describe(result);
    // Only the last line of stderr is compared as a whole. Frames are found by the text that ends
    // with main.py", line N, in f, so whatever folder comes before main.py does not matter.
    EXPECT_EQ(errors.back(), expected->error_line) << describe(result);
    EXPECT_NE(lesson.concepts.find(expected->error_line), std::string_view::npos) << lesson.concepts;
    for (const TracebackLine& line : expected->traceback) {
        const std::string where =
            "main.py\", line " + std::to_string(line.line) + ", in " + std::string(line.function);
        EXPECT_NE(result.err.find(where), std::string::npos) << where << "\n" << describe(result);
        const std::string named = "line " + std::to_string(line.line);
        EXPECT_NE(lesson.concepts.find(named), std::string_view::npos) << named << ": " << lesson.concepts;
    }
}

// The instances run from 0 up to but not including LESSON_COUNT, one per lesson, and each is named
// by test_name_for from its lesson's id.
INSTANTIATE_TEST_SUITE_P(AllLessons, LessonExample, ::testing::Range<std::size_t>(0, LESSON_COUNT),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return test_name_for(LESSONS[info.param].id);
                         });

// Pins down printed_pattern. Text outside placeholders is literal, so the dot in "3.0" does not
// match "x". The whole output must match, so an extra blank line fails. ⟨a|b|c⟩ takes exactly one
// listed choice, and ⟨*⟩ stays within one line, so "In /tmp\nx\n" fails.
TEST(ExampleOutputPattern, MatchesLiterallyExceptForItsPlaceholders) {
    EXPECT_TRUE(python::prints_as_stated("[1, 2] (a) 3.0\n", "[1, 2] (a) 3.0\n"));
    EXPECT_FALSE(python::prints_as_stated("[1, 2] (a) 3x0\n", "[1, 2] (a) 3.0\n"));
    EXPECT_FALSE(python::prints_as_stated("Hello\n\n", "Hello\n"));
    EXPECT_TRUE(python::prints_as_stated("9.0 paper\n", "9.0 ⟨rock|paper|scissors⟩\n"));
    EXPECT_FALSE(python::prints_as_stated("9.0 lizard\n", "9.0 ⟨rock|paper|scissors⟩\n"));
    EXPECT_TRUE(python::prints_as_stated("In /tmp/x/notes\nok\n", "In ⟨*⟩\nok\n"));
    EXPECT_FALSE(python::prints_as_stated("In /tmp\nx\nok\n", "In ⟨*⟩\nok\n"));
}

// --- Results that the lesson texts state ---

struct StatedResult {
    std::string_view lesson_id;
    std::string_view shown;        // the code as the lesson writes it
    std::string_view result;       // what the lesson says it gives; texts in double quotes
    int quiz = -1;                 // -1: the text says "{shown} is {result}"; else the question asks about it
    std::string_view python = {};  // what to evaluate, when `shown` is not an expression itself
    std::string_view marked_option = {};  // the quiz's marked option, when it is not `result` itself
};

// All entries are evaluated in one run, in this order, and LessonTexts pairs output line i with
// entry i. The "-7 // 2" entry gives "-4" because floor division rounds toward minus infinity.
const std::vector<StatedResult> STATED_RESULTS{
    {.lesson_id = "variables",
     .shown = "\"42\"",
     .result = "\"str\"",
     .quiz = 1,
     .python = "type(\"42\").__name__",
     .marked_option = "str"},
    {.lesson_id = "numbers-and-math", .shown = "6 / 2", .result = "3.0"},
    {.lesson_id = "numbers-and-math", .shown = "7 // 2", .result = "3"},
    {.lesson_id = "numbers-and-math", .shown = "-7 // 2", .result = "-4"},
    {.lesson_id = "numbers-and-math", .shown = "7 % 2", .result = "1"},
    {.lesson_id = "numbers-and-math", .shown = "7 % 3", .result = "1"},
    {.lesson_id = "numbers-and-math", .shown = "int(\"7\") + 3", .result = "10", .quiz = 0},
    {.lesson_id = "loops",
     .shown = "range(2, 5)",
     .result = "\"2, 3, 4\"",
     .quiz = 0,
     .python = "\", \".join(str(n) for n in range(2, 5))",
     .marked_option = "2, 3, 4"},
    {.lesson_id = "strings", .shown = "\"  hi  \".strip()", .result = "\"hi\"", .quiz = 0},
    {.lesson_id = "strings", .shown = "f\"{2 + 3} apples\"", .result = "\"5 apples\"", .quiz = 1},
    {.lesson_id = "files",
     .shown = "int(\"ten\")",
     .result = "raises ValueError",
     .quiz = 1,
     .marked_option = "except ValueError:"},
    {.lesson_id = "comprehensions", .shown = "[x * 2 for x in [1, 2, 3]]", .result = "[2, 4, 6]", .quiz = 0},
};

// One interpreter run serves every claim: each line of claims.txt gives one printed line. The
// helper prints a string between plain double quotes without escaping, prints anything else with
// repr, and turns an exception into "raises" followed by its type, so int("ten") gives "raises
// ValueError".
TEST(LessonTexts, StateWhatPythonGives) {
    std::string expressions;
    for (const StatedResult& claim : STATED_RESULTS) {
        // python takes precedence when set, because some shown code is not the compared value. For
        // example, "range(2, 5)" is evaluated through the join, which gives 2, 3, 4.
        expressions += std::string(claim.python.empty() ? claim.shown : claim.python) + "\n";
    }
    // Texts are shown in double quotes as the lessons write them; anything else as Python prints it.
    const RunResult result =
        python::run(python::Run{.files = {{"claims.txt", expressions}, {"main.py", R"py(def shown(expression):
    try:
        value = eval(expression)
    except Exception as error:
        return "raises " + type(error).__name__
    return '"' + value + '"' if isinstance(value, str) else repr(value)

with open("claims.txt", encoding="utf-8") as file:
    for line in file.read().splitlines():
        print(shown(line))
)py"}}});
    ASSERT_EQ(result.exit_code, 0) << describe(result);
    const std::vector<std::string> given = python::lines_of(result.out);
    // This count guards the pairing by index below. A string value holding a line break would
    // print as two lines and shift every later claim onto the wrong result.
    ASSERT_EQ(given.size(), STATED_RESULTS.size()) << describe(result);

    for (std::size_t i = 0; i < STATED_RESULTS.size(); ++i) {
        const StatedResult& claim = STATED_RESULTS[i];
        SCOPED_TRACE(std::string(claim.lesson_id) + ": " + std::string(claim.shown));
        const Lesson* lesson = find_lesson(claim.lesson_id);
        ASSERT_NE(lesson, nullptr);
        EXPECT_EQ(given[i], claim.result);
        // With quiz at -1, the lesson's text must contain the exact phrase, e.g. "7 // 2 is 3".
        if (claim.quiz < 0) {
            const std::string said = std::string(claim.shown) + " is " + std::string(claim.result);
            EXPECT_NE(lesson_text(*lesson).find(said), std::string::npos) << "the lesson never says " << said;
            continue;
        }
        // at() throws if the quiz index or the answer index is out of range, and gtest reports
        // that as a failure of this test. The question must contain the shown code. The option at
        // the answer index must equal marked_option when one is set, as with "except ValueError:"
        // for the files entry, and must equal result otherwise.
        const QuizQuestion& question = lesson->quiz.at(static_cast<std::size_t>(claim.quiz));
        EXPECT_NE(question.question.find(claim.shown), std::string_view::npos) << question.question;
        EXPECT_EQ(question.options.at(static_cast<std::size_t>(question.answer)),
                  claim.marked_option.empty() ? claim.result : claim.marked_option);
    }
}

// --- Challenge checks ---

const std::vector<std::string> ALL_PASS_2(2, "PASS");
// Verdict lists for a correct solution of a challenge with two or three checks.
// expect_checks_tell_right_from_wrong asserts that each list's length equals its challenge's check
// count.
const std::vector<std::string> ALL_PASS_3(3, "PASS");

// Correct solutions, written in more than one way, and the mistakes that learners commonly make.
// Every check must be rejected by at least one of the mistakes.
const std::vector<Solution> SOLUTIONS{
    {"friendly-greeting", "f-string", "def greet(name):\n    return f\"Hello, {name}!\"", ALL_PASS_2},
    {"friendly-greeting", "joined with +", "def greet(name):\n    return \"Hello, \" + name + \"!\"",
     ALL_PASS_2},
    {"friendly-greeting",
     "prints instead of returning",
     "def greet(name):\n    print(f\"Hello, {name}!\")",
     {"FAIL", "FAIL"}},
    {"friendly-greeting",
     "the first sample name written in",
     "def greet(name):\n    return \"Hello, " + std::string(CHALLENGES[0].tests[0].label.substr(7)) + "!\"",
     {"PASS", "FAIL"}},

    {"even-check", "comparison", "def is_even(number):\n    return number % 2 == 0", ALL_PASS_3},
    {"even-check", "if and else",
     "def is_even(number):\n    if number % 2 == 0:\n        return True\n    else:\n        return False",
     ALL_PASS_3},
    {"even-check",
     "the odd test",
     "def is_even(number):\n    return number % 2 == 1",
     {"FAIL", "FAIL", "FAIL"}},
    {"even-check",
     "positive numbers only",
     "def is_even(number):\n    return number > 0 and number % 2 == 0",
     {"FAIL", "PASS", "FAIL"}},
    {"even-check", "always True", "def is_even(number):\n    return True", {"PASS", "FAIL", "PASS"}},

    {"count-vowels", "loop and counter",
     "def count_vowels(text):\n    count = 0\n    for character in text.lower():\n"
     "        if character in \"aeiou\":\n            count += 1\n    return count",
     ALL_PASS_3},
    {"count-vowels", "sum over a comprehension",
     "def count_vowels(text):\n    return sum(1 for c in text.lower() if c in \"aeiou\")", ALL_PASS_3},
    {"count-vowels",
     "forgets upper-case letters",
     "def count_vowels(text):\n    count = 0\n    for character in text:\n"
     "        if character in \"aeiou\":\n            count += 1\n    return count",
     {"PASS", "FAIL", "PASS"}},
    {"count-vowels",
     "counts y as a vowel",
     "def count_vowels(text):\n    return sum(1 for c in text.lower() if c in \"aeiouy\")",
     {"FAIL", "PASS", "FAIL"}},

    {"word-counter", "split()", "def word_count(text):\n    return len(text.split())", ALL_PASS_3},
    {"word-counter",
     "split at single blanks",
     "def word_count(text):\n    return len(text.split(\" \"))",
     {"PASS", "FAIL", "FAIL"}},
    {"word-counter",
     "counts the blanks",
     "def word_count(text):\n    return text.count(\" \")",
     {"FAIL", "FAIL", "PASS"}},
};

// The parameter is an index into SOLUTIONS, so each way of solving a challenge, right or wrong, is
// its own test.
class ChallengeSolution : public ::testing::TestWithParam<std::size_t> {};

// The checks are passed in the challenge's stored order, because the expected verdicts are listed
// in that order.
TEST_P(ChallengeSolution, GetsItsVerdictFromEveryCheck) {
    const Solution& solution = SOLUTIONS[GetParam()];
    const Challenge* challenge = find_challenge(solution.challenge_id);
    ASSERT_NE(challenge, nullptr) << solution.challenge_id;
    std::vector<std::string> expressions;
    for (const ChallengeTest& check : challenge->tests) {
        expressions.emplace_back(check.expression);
    }
    // check throws invalid_argument for an empty or multi-line expression, because the harness
    // reads one check from each line of checks.txt.
    const python::Verdicts checked = python::check(solution.code, expressions);
    // Exit code 0 is required first, because a run that crashed would leave the verdict file short
    // or empty.
    ASSERT_EQ(checked.run.exit_code, 0) << describe(checked.run);
    EXPECT_EQ(checked.verdicts, solution.verdicts) << solution.challenge_id << ", " << solution.what;
}

// Names come from solution_name, e.g. "even-check" with "if and else" becomes
// even_check_if_and_else.
INSTANTIATE_TEST_SUITE_P(CorrectAndWrong, ChallengeSolution,
                         ::testing::Range<std::size_t>(0, SOLUTIONS.size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return python::solution_name(SOLUTIONS[info.param]);
                         });

// Every challenge must have a listed solution that passes all of its checks, otherwise "no correct
// solution" is reported. Each check must be failed by some listed mistake: for even-check, "the
// odd test" and "always True" both fail the second check. The starter code must fail at least one
// check.
TEST(ChallengeChecks, EachIsRejectedByACommonMistakeAndTheStarterFailsOne) {
    for (const Challenge& challenge : CHALLENGES) {
        SCOPED_TRACE(std::string(challenge.id));
        std::vector<std::string> labels;
        std::vector<std::string> expressions;
        for (const ChallengeTest& check : challenge.tests) {
            labels.emplace_back(check.label);
            expressions.emplace_back(check.expression);
        }
        python::expect_checks_tell_right_from_wrong(challenge.id, labels, expressions, challenge.starter_code,
                                                    SOLUTIONS);
    }
}

// The harness must tell a failing or raising check from a passing one, keep the solution's prints
// out of the verdicts, and hide the solution's imports from the checks; otherwise the tests above
// could pass whatever the expressions say.
TEST(ChallengeHarness, ReportsEachCheckWithoutTheSolutionsImportsOrPrints) {
    // The solution prints "PASS" and imports os and Path as P. Verdicts are read from the
    // .verdicts file, not from standard output, so that print cannot pass for a verdict.
    const python::Verdicts checked = python::check(
        "import os\nfrom pathlib import Path as P\nprint(\"PASS\")\n\n"
        "def base(text):\n    return P(text).name\n\nvalue = 3",
        {"1 + 1 == 2", "1 + 1 == 3", "undefined_name == 0", "base(\"a/b.txt\") == \"b.txt\" and value == 3",
         "P(\"a/b\").name == \"b\"", "os.sep == \"/\"", "__import__(\"os\").sep == \"/\""});
    ASSERT_EQ(checked.run.exit_code, 0) << describe(checked.run);
    // The expected verdicts show the harness's rules. A false check gives FAIL and an unknown name
    // gives ERROR NameError. The solution's own definitions, base and value, are visible to
    // checks, but its imports, P and os, are not. A check can still import for itself through
    // __import__.
    EXPECT_EQ(checked.verdicts, (std::vector<std::string>{"PASS", "FAIL", "ERROR NameError", "PASS",
                                                          "ERROR NameError", "ERROR NameError", "PASS"}));
}

}  // namespace
}  // namespace kelvara
