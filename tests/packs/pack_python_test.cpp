// Runs the shipped pack's Python with a real interpreter (python3 from PATH), each time in a fresh
// folder: lesson examples run cleanly, all starter code compiles, and every challenge's checks
// accept a reference solution and reject the starter code.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../core/test_support.hpp"
#include "packs/packs.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using testing::read_text;
using testing::TempFolder;
using testing::write_text;

const Pack& shipped_pack() {
    static const Pack pack =
        _read_pack(fs::path(KELVARA_SOURCE_DIR) / "content_packs" / std::string(PACK_FILENAME));
    return pack;
}

struct RunResult {
    int exit_code = -1;
    std::string out;
    std::string err;
};

std::string describe(const RunResult& result) {
    return "exit code " + std::to_string(result.exit_code) + "\n--- stdout ---\n" + result.out +
           "\n--- stderr ---\n" + result.err;
}

// Runs `python3 -I {arguments}` with main.py holding `source`, in a fresh folder that the code may
// write to, for at most 10 seconds. -I keeps the environment and user site-packages out.
RunResult run_python(const std::string& source, const std::string& arguments = "main.py") {
    TempFolder folder;
    const fs::path work = folder.path() / "work";
    write_text(work / "main.py", source);
    const std::string command = "cd '" + work.string() + "' && timeout 60 python3 -I " + arguments + " > '" +
                                (folder.path() / "out").string() + "' 2> '" +
                                (folder.path() / "err").string() + "' < /dev/null";
    const int status = std::system(command.c_str());
    RunResult result;
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = read_text(folder.path() / "out");
    result.err = read_text(folder.path() / "err");
    return result;
}

TEST(PackPython, LessonExamplesRunAndPrint) {
    for (const PackLesson& lesson : shipped_pack().lessons) {
        const RunResult result = run_python(lesson.example);
        EXPECT_EQ(result.exit_code, 0) << lesson.id << ": " << describe(result);
        EXPECT_NE(result.out.find_first_not_of(" \n"), std::string::npos)
            << lesson.id << ": " << describe(result);
    }
}

TEST(PackPython, StarterCodeCompiles) {
    std::vector<std::pair<std::string, std::string>> starters{
        {shipped_pack().project.id, shipped_pack().project.starter_code}};
    for (const PackChallenge& challenge : shipped_pack().challenges) {
        starters.emplace_back(challenge.id, challenge.starter_code);
    }
    for (const auto& [id, code] : starters) {
        const RunResult result = run_python(code, "-m py_compile main.py");
        EXPECT_EQ(result.exit_code, 0) << id << ": " << describe(result);
    }
}

// A correct answer for each challenge, as a learner might write it.
const std::map<std::string, std::string> REFERENCE_SOLUTIONS{
    {"pack-path-name", R"py(from pathlib import Path


def file_name(path_text):
    return Path(path_text).name)py"},
    {"pack-count-lines", R"py(from pathlib import Path


def count_lines(path_text):
    path = Path(path_text)
    if not path.exists():
        return 0
    return len(path.read_text(encoding="utf-8").splitlines()))py"},
    {"pack-safe-filename", R"py(def safe_filename(title):
    name = "-".join(title.strip().lower().split())
    kept = ""
    for character in name:
        if character.isalnum() or character in "-_":
            kept += character
    if kept == "":
        kept = "untitled"
    return kept + ".txt")py"},
};

// One line per check after running `code`: "PASS", "FAIL" or "ERROR {exception}".
std::vector<std::string> verdicts(const std::string& code, const PackChallenge& challenge) {
    std::string script = code + "\n\n";
    for (const PackChallengeTest& check : challenge.tests) {
        script +=
            "try:\n    print(\"PASS\" if (" + check.expression +
            ") else \"FAIL\")\nexcept Exception as error:\n    print(\"ERROR\", type(error).__name__)\n";
    }
    const RunResult result = run_python(script);
    EXPECT_EQ(result.exit_code, 0) << challenge.id << ": " << describe(result);
    std::vector<std::string> lines;
    std::istringstream stream(result.out);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(PackPython, ChallengeChecksAcceptAReferenceSolutionAndRejectTheStarter) {
    ASSERT_EQ(shipped_pack().challenges.size(), REFERENCE_SOLUTIONS.size());
    for (const PackChallenge& challenge : shipped_pack().challenges) {
        const auto reference = REFERENCE_SOLUTIONS.find(challenge.id);
        ASSERT_NE(reference, REFERENCE_SOLUTIONS.end()) << challenge.id;

        const std::vector<std::string> solved = verdicts(reference->second, challenge);
        EXPECT_EQ(solved, std::vector<std::string>(challenge.tests.size(), "PASS")) << challenge.id;

        const std::vector<std::string> started = verdicts(challenge.starter_code, challenge);
        ASSERT_EQ(started.size(), challenge.tests.size()) << challenge.id;
        EXPECT_NE(std::count(started.begin(), started.end(), "PASS"), static_cast<long>(started.size()))
            << challenge.id << ": the starter code passes every check";
    }
}

}  // namespace
}  // namespace kelvara
