// Runs the shipped pack's Python with a real interpreter (python3 from PATH), each time in a fresh
// folder: lesson examples print what their lessons say, all starter code compiles, and every
// challenge check accepts correct solutions and rejects a common wrong one, without leaning on the
// solution's imports.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "../content/python_support.hpp"
#include "packs/packs.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using python::describe;
using python::RunResult;
using python::Solution;

const Pack& shipped_pack() {
    static const Pack pack =
        _read_pack(fs::path(KELVARA_SOURCE_DIR) / "content_packs" / std::string(PACK_FILENAME));
    return pack;
}

// What each lesson example prints (python::printed_pattern explains ⟨…⟩).
const std::vector<std::pair<std::string_view, std::string_view>> EXAMPLE_OUTPUTS{
    {"paths-with-pathlib",
     "The folder lives in ⟨*⟩/notes\nnotes/ideas.txt\nideas.txt ideas .txt notes\nDoes it exist yet? False\n"
     "chores.txt\nideas.txt\n"},
    {"reading-and-writing-text",
     "Day 1: I learned pathlib.\nDay 2: I added a line.\n\nmissing.txt exists: False\n"},
};

TEST(PackPython, LessonExamplesPrintWhatTheLessonsSay) {
    ASSERT_EQ(shipped_pack().lessons.size(), EXAMPLE_OUTPUTS.size());
    for (const PackLesson& lesson : shipped_pack().lessons) {
        const auto expected = std::find_if(EXAMPLE_OUTPUTS.begin(), EXAMPLE_OUTPUTS.end(),
                                           [&](const auto& entry) { return entry.first == lesson.id; });
        ASSERT_NE(expected, EXAMPLE_OUTPUTS.end()) << lesson.id;
        const RunResult result = python::run_program(lesson.example);
        EXPECT_EQ(result.exit_code, 0) << lesson.id << ": " << describe(result);
        EXPECT_TRUE(python::prints_as_stated(result.out, expected->second)) << lesson.id << " should print:\n"
                                                                            << expected->second << "\n"
                                                                            << describe(result);
    }
}

TEST(PackPython, PathsLessonSaysWhatItsExamplePrintsForAPath) {
    const PackLesson* lesson = shipped_pack().find_lesson("paths-with-pathlib");
    ASSERT_NE(lesson, nullptr);
    EXPECT_NE(lesson->concepts.find("print(note_file) shows notes/ideas.txt"), std::string::npos)
        << lesson->concepts;
    EXPECT_NE(lesson->example.find("print(note_file)\n"), std::string::npos) << lesson->example;
}

TEST(PackPython, StarterCodeCompiles) {
    std::vector<std::pair<std::string, std::string>> starters{
        {shipped_pack().project.id, shipped_pack().project.starter_code}};
    for (const PackChallenge& challenge : shipped_pack().challenges) {
        starters.emplace_back(challenge.id, challenge.starter_code);
    }
    for (const auto& [id, code] : starters) {
        const RunResult result = python::run(
            python::Run{.files = {{"main.py", code}}, .arguments = {"-m", "py_compile", "main.py"}});
        EXPECT_EQ(result.exit_code, 0) << id << ": " << describe(result);
    }
}

const std::vector<std::string> ALL_PASS_3(3, "PASS");
const std::vector<std::string> ALL_PASS_4(4, "PASS");

// Correct solutions, written in more than one way, and the mistakes that learners commonly make.
// Every check must be rejected by at least one of the mistakes.
const std::vector<Solution> SOLUTIONS{
    {"pack-path-name", "Path.name", R"py(from pathlib import Path


def file_name(path_text):
    return Path(path_text).name)py",
     ALL_PASS_3},
    {"pack-path-name", "split at slashes", R"py(def file_name(path_text):
    return path_text.split("/")[-1])py",
     ALL_PASS_3},
    {"pack-path-name",
     "Path.stem drops the suffix",
     R"py(from pathlib import Path


def file_name(path_text):
    return Path(path_text).stem)py",
     {"FAIL", "FAIL", "FAIL"}},
    {"pack-path-name",
     "takes the first part",
     R"py(def file_name(path_text):
    return path_text.split("/")[0])py",
     {"FAIL", "PASS", "FAIL"}},

    {"pack-count-lines", "pathlib", R"py(from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    return len(path.read_text(encoding="utf-8").splitlines()))py",
     ALL_PASS_3},
    {"pack-count-lines", "open() without pathlib", R"py(def count_lines(path_text):
    try:
        with open(path_text, encoding="utf-8") as file:
            return len(file.read().splitlines())
    except FileNotFoundError:
        return 0)py",
     ALL_PASS_3},
    {"pack-count-lines",
     "no test for a missing file",
     R"py(def count_lines(path_text):
    with open(path_text, encoding="utf-8") as file:
        return len(file.read().splitlines()))py",
     {"ERROR FileNotFoundError", "PASS", "PASS"}},
    {"pack-count-lines",
     "splits at line breaks",
     R"py(from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    return len(path.read_text(encoding="utf-8").split("\n")))py",
     {"PASS", "FAIL", "PASS"}},
    {"pack-count-lines",
     "counts line breaks",
     R"py(from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    return path.read_text(encoding="utf-8").count("\n"))py",
     {"PASS", "PASS", "FAIL"}},

    {"pack-safe-filename", "keep, hyphens as spaces, then join the words", R"py(def safe_filename(title):
    kept = ""
    for character in title:
        if character.isalnum() or character in " _":
            kept += character
        elif character == "-":
            kept += " "
    name = "-".join(kept.lower().split())
    if name == "":
        name = "untitled"
    return name + ".txt")py",
     ALL_PASS_4},
    {"pack-safe-filename", "comprehension", R"py(def safe_filename(title):
    kept = "".join(c for c in title.lower() if c.isalnum() or c in " -_")
    return ("-".join(kept.split()) or "untitled") + ".txt")py",
     ALL_PASS_4},
    {"pack-safe-filename",
     "joins the words before removing symbols",
     R"py(def safe_filename(title):
    name = "-".join(title.lower().split())
    kept = ""
    for character in name:
        if character.isalnum() or character in "-_":
            kept += character
    if kept == "":
        kept = "untitled"
    return kept + ".txt")py",
     {"PASS", "FAIL", "PASS", "PASS"}},
    {"pack-safe-filename",
     "only replaces blanks",
     R"py(def safe_filename(title):
    name = title.strip().lower().replace(" ", "-")
    if name == "":
        name = "untitled"
    return name + ".txt")py",
     {"PASS", "FAIL", "FAIL", "PASS"}},
    {"pack-safe-filename",
     "keeps the case and forgets the default",
     R"py(def safe_filename(title):
    kept = ""
    for character in title:
        if character.isalnum() or character in " -_":
            kept += character
    return "-".join(kept.split()) + ".txt")py",
     {"FAIL", "FAIL", "PASS", "FAIL"}},
};

std::vector<std::string> expressions_of(const PackChallenge& challenge) {
    std::vector<std::string> expressions;
    for (const PackChallengeTest& check : challenge.tests) {
        expressions.push_back(check.expression);
    }
    return expressions;
}

class PackChallengeSolution : public ::testing::TestWithParam<std::size_t> {};

TEST_P(PackChallengeSolution, GetsItsVerdictFromEveryCheck) {
    const Solution& solution = SOLUTIONS[GetParam()];
    const PackChallenge* challenge = shipped_pack().find_challenge(std::string(solution.challenge_id));
    ASSERT_NE(challenge, nullptr) << solution.challenge_id;
    const python::Verdicts checked = python::check(solution.code, expressions_of(*challenge));
    ASSERT_EQ(checked.run.exit_code, 0) << describe(checked.run);
    EXPECT_EQ(checked.verdicts, solution.verdicts) << solution.challenge_id << ", " << solution.what;
}

INSTANTIATE_TEST_SUITE_P(CorrectAndWrong, PackChallengeSolution,
                         ::testing::Range<std::size_t>(0, SOLUTIONS.size()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return python::solution_name(SOLUTIONS[info.param]);
                         });

TEST(PackPython, EachCheckIsRejectedByACommonMistakeAndTheStarterFailsOne) {
    for (const PackChallenge& challenge : shipped_pack().challenges) {
        SCOPED_TRACE(challenge.id);
        std::vector<std::string> labels;
        for (const PackChallengeTest& check : challenge.tests) {
            labels.push_back(check.label);
        }
        python::expect_checks_tell_right_from_wrong(challenge.id, labels, expressions_of(challenge),
                                                    challenge.starter_code, SOLUTIONS);
    }
}

}  // namespace
}  // namespace kelvara
