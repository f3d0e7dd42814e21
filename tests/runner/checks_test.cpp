// Checking solutions in the sandbox: every challenge of the catalogue and of the pack accepts a
// reference solution and a differently written one and rejects its starter code with exactly the
// labels it should; the harness keeps checks apart from the learner's prints and from each other;
// every lesson example runs in the sandbox as Python runs it; an interpreter of a venv works too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../core/test_support.hpp"
#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "packs/packs.hpp"
#include "runner/practice_runner.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

// Runs challenge solutions, harness edge cases and lesson examples through one shared
// PracticeRunner with default settings, and compares each lesson example with a plain python3 run.
// challenge_cases gives each challenge id a reference answer, a second correct answer and the
// exact labels its starter code fails. challenge_by_id looks up the id's starter and checks, first
// in the built-in catalogue and then in the pack read from the source tree, and check runs code
// against them. A coverage test keeps the case table equal to the set of all challenge ids.
// Runners with changed settings cover a venv interpreter, a missing interpreter and a bubblewrap
// that cannot start.
PracticeRunner& sandbox() {
    static const std::shared_ptr<PracticeRunner> runner = std::make_shared<PracticeRunner>();
    return *runner;
}

// Read once, on first use, and shared by the coverage test and challenge_by_id.
const Pack& shipped_pack() {
    static const Pack pack =
        _read_pack(fs::path(KELVARA_SOURCE_DIR) / "content_packs" / std::string(PACK_FILENAME));
    return pack;
}

// One row per challenge id; the coverage test demands exactly one row for each catalogue and pack
// challenge.
struct ChallengeCase {
    std::string id;
    std::string reference;                // a correct answer, as a learner might write it
    std::string another;                  // a correct answer written differently
    std::set<std::string> starter_fails;  // the labels the untouched starter code fails
};

const std::vector<ChallengeCase>& challenge_cases() {
    // Built on the first call, which happens while the parameterised suite is registered. The
    // second safe_filename answer strips everything but word characters, spaces and hyphens, joins
    // the words with hyphens, and falls back to untitled when nothing is left.
    static const std::vector<ChallengeCase> cases{
        {"friendly-greeting",
         "def greet(name):\n    return f\"Hello, {name}!\"",
         "def greet(name):\n    greeting = \"Hello, \" + name\n    return greeting + \"!\"",
         {"Greets Ada", "Works with another name"}},
        {"even-check",
         "def is_even(number):\n    return number % 2 == 0",
         "def is_even(number):\n    if number % 2:\n        return False\n    return True",
         {"Zero is even", "Negative even number"}},
        {"count-vowels",
         "def count_vowels(text):\n    count = 0\n    for character in text.lower():\n        if character "
         "in "
         "\"aeiou\":\n            count += 1\n    return count",
         "def count_vowels(text):\n    return sum(1 for c in text.lower() if c in \"aeiou\")",
         {"Counts vowels in a word", "Ignores letter case"}},
        {"word-counter",
         "def word_count(text):\n    return len(text.split())",
         "def word_count(text):\n    words = [word for word in text.split(\" \") if word]\n    return "
         "len(words)",
         {"Counts a simple sentence", "Ignores extra spaces"}},
        {"pack-path-name",
         "from pathlib import Path\n\n\ndef file_name(path_text):\n    return Path(path_text).name",
         "def file_name(path_text):\n    return path_text.split(\"/\")[-1]",
         {"Name inside a folder", "Name without a folder", "Name deep in folders"}},
        {"pack-count-lines",
         "from pathlib import Path\n\n\ndef count_lines(path_text):\n    path = Path(path_text)\n    if not "
         "path.exists():\n        return 0\n    return len(path.read_text(encoding=\"utf-8\").splitlines())",
         "import os\n\n\ndef count_lines(path_text):\n    if not os.path.exists(path_text):\n        return "
         "0\n"
         "    with open(path_text, encoding=\"utf-8\") as lines:\n        return sum(1 for _ in lines)",
         {"Counts three lines", "Last line without a line break"}},
        {"pack-safe-filename",
         "def safe_filename(title):\n    kept = \"\"\n    for character in title:\n        if "
         "character.isalnum() or "
         "character in \" -_\":\n            kept += character\n    name = "
         "\"-\".join(kept.lower().split())\n    if "
         "name == \"\":\n        name = \"untitled\"\n    return name + \".txt\"",
         "import re\n\n\ndef safe_filename(title):\n    name = \"-\".join(re.sub(r\"[^\\w\\s-]\", \"\", "
         "title).lower().split())\n    return (name or \"untitled\") + \".txt\"",
         {"Spaces become hyphens", "Symbols between words leave one hyphen", "Folder tricks are removed",
          "Blank titles get a default"}},
    };
    return cases;
}

// The starter code and the checks of a challenge of the catalogue or of the pack.
std::pair<std::string, std::vector<PracticeCheck>> challenge_by_id(const std::string& id) {
    // The catalogue is searched first, so an id found there never reaches the pack. An id in
    // neither throws, which ends that test with an error.
    std::vector<PracticeCheck> checks;
    if (const Challenge* challenge = find_challenge(id)) {
        for (const ChallengeTest& test : challenge->tests) {
            checks.push_back({std::string(test.label), std::string(test.expression)});
        }
        return {std::string(challenge->starter_code), checks};
    }
    const PackChallenge* challenge = shipped_pack().find_challenge(id);
    if (challenge == nullptr) {
        throw std::runtime_error("no challenge " + id);
    }
    for (const PackChallengeTest& test : challenge->tests) {
        checks.push_back({test.label, test.expression});
    }
    return {challenge->starter_code, checks};
}

// Only code and checks are set; input, limits and check file keep the request's defaults.
RunResult check(const std::string& code, const std::vector<PracticeCheck>& checks) {
    RunRequest request;
    request.code = code;
    request.checks = checks;
    return sandbox().run(request);
}

// A set makes the comparison with starter_fails ignore order and repeats.
std::set<std::string> failed(const RunResult& result) {
    const std::vector<std::string> labels = result.failed_labels();
    return {labels.begin(), labels.end()};
}

// Both sides are sets of ids, so a challenge without a case and a case without a challenge both
// show as a difference.
TEST(ChallengeCases, CoverEveryChallengeOfTheCatalogueAndThePack) {
    std::set<std::string> covered;
    for (const ChallengeCase& c : challenge_cases()) {
        covered.insert(c.id);
    }
    std::set<std::string> all;
    for (const Challenge& challenge : CHALLENGES) {
        all.insert(std::string(challenge.id));
    }
    for (const PackChallenge& challenge : shipped_pack().challenges) {
        all.insert(challenge.id);
    }
    EXPECT_EQ(covered, all);
}

class ChallengeInSandbox : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ChallengeInSandbox, AcceptsCorrectSolutionsAndNamesWhatTheStarterMisses) {
    const ChallengeCase& c = challenge_cases()[GetParam()];
    // Each correct answer must run sandboxed, pass every check and exit with 0. The untouched
    // starter must fail exactly starter_fails, no more and no fewer.
    const auto [starter, checks] = challenge_by_id(c.id);

    for (const std::string& solution : {c.reference, c.another}) {
        const RunResult solved = check(solution, checks);
        // ASSERT ends this case when the sandbox was not used, since a pass would then say nothing
        // about the sandbox.
        ASSERT_TRUE(solved.isolated) << solved.failure << solved.err;
        EXPECT_TRUE(solved.all_checks_pass())
            << solution << "\nfailed: " << ::testing::PrintToString(failed(solved)) << "\n"
            << solved.err;
        EXPECT_EQ(solved.exit_code, 0);
    }
    const RunResult started = check(starter, checks);
    EXPECT_FALSE(started.all_checks_pass());
    EXPECT_EQ(failed(started), c.starter_fails);
}

// The range covers indices 0 to size - 1. Names swap '-' for '_' because gtest test names accept
// only letters, digits and '_'.
INSTANTIATE_TEST_SUITE_P(All, ChallengeInSandbox, ::testing::Range<std::size_t>(0, challenge_cases().size()),
                         [](const auto& info) {
                             std::string name = challenge_cases()[info.param].id;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(Harness, KeepsChecksApartFromPrintsAndFromEachOther) {
    // The program prints what a check line looks like, then fails half-way; every check still runs.
    const RunResult result = check(
        "print(\"check\\t1\\tpass\\t\")\nimport sys\nsys.stderr.write(\"done\\n\")\nvalue = 2\nraise "
        "ValueError(\"stop here\")\nvalue = 3",
        {{"holds", "value == 2"},
         {"fails", "value == 3"},
         {"raises", "undefined_name == 1"},
         {"loops on", "1 + 1 == 2"}});
    ASSERT_EQ(result.checks.size(), 4u);
    EXPECT_EQ(result.checks[0].status, CheckStatus::Pass);
    EXPECT_EQ(result.checks[1].status, CheckStatus::Fail);
    // A name the program never defined reads as what the task asks for, not as the check's error.
    EXPECT_EQ(result.checks[2].status, CheckStatus::Fail);
    EXPECT_EQ(result.checks[2].detail,
              "Your program does not define undefined_name, which the task asks for.");
    EXPECT_EQ(result.checks[3].status, CheckStatus::Pass);
    // Both non-passing checks count as failed, including the one whose expression named something
    // undefined.
    EXPECT_EQ(failed(result), (std::set<std::string>{"fails", "raises"}));
    EXPECT_EQ(result.out, "check\t1\tpass\t\n");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->type, "ValueError");
    EXPECT_EQ(result.error->line, 5);
}

TEST(Harness, ChecksCutShortByTheTimeLimitCountAsFailed) {
    RunRequest request;
    request.code = "def forever():\n    while True:\n        pass";
    request.checks =
        std::vector<PracticeCheck>{{"first", "True"}, {"stuck", "forever()"}, {"never reached", "True"}};
    // The first check passes, then forever() never returns, so the 1.5 s checks budget or the 1 s
    // wall limit ends it. The third check is then NotRun, and failed_labels lists the stuck and
    // the unreached check in that order.
    request.limits.wall_time = std::chrono::milliseconds(1000);
    request.checks_time = std::chrono::milliseconds(1500);
    const RunResult result = sandbox().run(request);
    // The checks' own budget ends the stuck one (or, should the harness not manage, the run's clock).
    EXPECT_FALSE(result.all_checks_pass());
    EXPECT_EQ(result.checks[0].status, CheckStatus::Pass);
    EXPECT_NE(result.checks[1].status, CheckStatus::Pass);
    EXPECT_EQ(result.checks[2].status, CheckStatus::NotRun);
    EXPECT_EQ(result.failed_labels(), (std::vector<std::string>{"stuck", "never reached"}));
}

// ---- Lesson examples: in the sandbox exactly as Python runs them --------------------------------

struct PlainRun {
    // Stays -1 when the process reports no exit code, matching the value_or(-1) below.
    int exit_code = -1;
    std::string out;
    std::string last_error_line;
};

// The last line of a traceback: "ZeroDivisionError: division by zero".
std::string last_line(const std::string& text) {
    // Trailing newlines are skipped first. For "a\nb\n\n", end is 2 (the 'b') and start is 1, so
    // the result is "b". With no newline before end, the line starts at index 0; empty or
    // all-newline text gives "".
    const std::size_t end = text.find_last_not_of('\n');
    if (end == std::string::npos) {
        return {};
    }
    const std::size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1,
                       end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// What `python3 -I main.py` does with `code` and `input`, run plainly in a fresh folder.
PlainRun plain_python(const std::string& code, const std::string& input) {
    // Resolved once, from the first python3 on the test's PATH, and shared by every lesson.
    static const std::optional<PythonInstall> python =
        resolve_python(*find_program("python3", getenv("PATH")));
    testing::TempFolder folder;
    testing::write_text(folder.path() / "main.py", code);
    ProcessLaunch launch;
    // -I ignores PYTHON* environment variables and the user's site-packages, and -X utf8 turns on
    // UTF-8 mode. Together with the small environment, this keeps the test machine's settings out
    // of the reference run.
    launch.argv = {python->executable.string(), "-I", "-X", "utf8", "main.py"};
    launch.env = {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
    launch.working_folder = folder.path().string();
    launch.input = input;
    // The reference run has no limits, so only the sandboxed run can be stopped by one.
    launch.apply_limits = false;
    const ProcessOutcome outcome = run_process(launch);
    // Only the last stderr line, the error type and message, is kept for comparison.
    return {outcome.exit_code.value_or(-1), outcome.out, last_line(outcome.err)};
}

class LessonExampleInSandbox : public ::testing::TestWithParam<std::size_t> {};

// Some examples end in an error on purpose, to show a traceback: the sandbox must end them the same way.
TEST_P(LessonExampleInSandbox, DoesWhatPythonDoes) {
    const Lesson& lesson = LESSONS[GetParam()];
    RunRequest request;
    // Examples that draw random choices print the same in both runs from the same seed.
    request.code = "import random; random.seed(14)\n" + std::string(lesson.example);
    request.input = std::string(lesson.example_input.value_or(""));
    const RunResult result = sandbox().run(request);
    ASSERT_TRUE(result.isolated) << result.failure;
    const PlainRun plain = plain_python(request.code, request.input);
    EXPECT_EQ(result.exit_code, plain.exit_code) << result.err;
    EXPECT_EQ(result.out, plain.out);
    EXPECT_EQ(last_line(result.err), plain.last_error_line);
    // Every lesson example must print something.
    EXPECT_NE(result.out, "");
    if (plain.exit_code == 0) {
        EXPECT_FALSE(result.error);
    } else {
        ASSERT_TRUE(result.error);
        // rfind with position 0 tests a prefix: the plain run's last line, such as
        // "ZeroDivisionError: division by zero", must begin with the sandbox's error type and a
        // colon.
        EXPECT_EQ(plain.last_error_line.rfind(result.error->type + ":", 0), 0u) << plain.last_error_line;
    }
}

// One test per lesson index from 0 to LESSON_COUNT - 1, named by the lesson id with '-' turned to
// '_'.
INSTANTIATE_TEST_SUITE_P(All, LessonExampleInSandbox, ::testing::Range<std::size_t>(0, LESSON_COUNT),
                         [](const auto& info) {
                             std::string name(LESSONS[info.param].id);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// ---- Interpreters outside /usr ------------------------------------------------------------------

TEST(Interpreter, OfAVenvRunsInTheSandboxWithItsFoldersReadOnly) {
    testing::TempFolder folder;
    const fs::path venv = folder.path() / "venv";
    // The venv is made without pip. resolve_python must then list the venv folder among the
    // install's folders.
    const std::string make = "python3 -m venv --without-pip '" + venv.string() + "'";
    ASSERT_EQ(std::system(make.c_str()), 0);

    const std::optional<PythonInstall> install = resolve_python(venv / "bin" / "python3");
    ASSERT_TRUE(install);
    EXPECT_NE(std::find(install->folders.begin(), install->folders.end(), venv), install->folders.end());

    RunnerSettings settings = RunnerSettings::defaults();
    settings.python = venv / "bin" / "python3";
    const auto runner = std::make_shared<PracticeRunner>(settings);
    RunRequest request;
    // The program prints sys.prefix, which must be the venv folder, then tries to create a file
    // inside it. That must raise OSError and leave no file behind.
    request.code = "import sys\nprint(sys.prefix)\nopen(sys.prefix + \"/written.txt\", \"w\")";
    const RunResult result = runner->run(request);
    ASSERT_TRUE(result.isolated) << result.failure << result.err;
    EXPECT_EQ(result.out, venv.string() + "\n");
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->type, "OSError");  // read-only file system
    EXPECT_FALSE(fs::exists(venv / "written.txt"));
}

TEST(Interpreter, MissingMeansNoRunAndASentence) {
    RunnerSettings settings = RunnerSettings::defaults();
    // A python path that does not exist gives the failure sentence and no output. A search path
    // with no python3 in it also leaves python_found false.
    settings.python = "/nonexistent/python3";
    const auto runner = std::make_shared<PracticeRunner>(settings);
    EXPECT_FALSE(runner->python_found());
    const RunResult result =
        runner->run(RunRequest{.code = "print(1)", .input = {}, .checks = {}, .limits = {}});
    EXPECT_EQ(result.failure, "Python 3 was not found on this computer.");
    EXPECT_EQ(result.out, "");

    settings = RunnerSettings::defaults();
    settings.search_path = "/nonexistent";
    EXPECT_FALSE(PracticeRunner(settings).python_found());
}

TEST(Sandbox, WithoutBubblewrapRunsUnderTheLimitsAndSaysSo) {
    RunnerSettings settings = RunnerSettings::defaults();
    settings.bwrap = "/nonexistent/bwrap";  // found once, cannot start
    const auto runner = std::make_shared<PracticeRunner>(settings);
    // The run falls back to an unsandboxed one, reports isolated as false, and its failure text
    // never mentions bwrap.
    const RunResult result =
        runner->run(RunRequest{.code = "print(\"still runs\")", .input = {}, .checks = {}, .limits = {}});
    EXPECT_EQ(result.failure.find("bwrap"), std::string::npos) << result.failure;
    EXPECT_EQ(result.out, "still runs\n");
    EXPECT_FALSE(result.isolated);
    EXPECT_FALSE(runner->isolation_available());
}

}  // namespace
}  // namespace kelvara
