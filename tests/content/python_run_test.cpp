// Runs the catalogue's Python with a real interpreter (python3 from PATH): every lesson example must
// run cleanly on what a learner would type, and every challenge's checks must accept a correct
// solution while rejecting the untouched starter code.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "content/challenges.hpp"
#include "content/curriculum.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

constexpr const char* TIME_LIMIT_SECONDS = "60";

// A fresh, empty working folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kelvara-content-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("could not create a scratch folder: " +
                                     std::string(std::strerror(errno)));
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

struct RunResult {
    int exit_code = -1;  // 124 when the time limit was hit
    std::string out;
    std::string err;
};

void write_file(const fs::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush()) {
        throw std::runtime_error("could not write " + path.string());
    }
}

std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Runs `timeout N python3 -I main.py` in a fresh folder holding only main.py, with `typed` on stdin.
// -I keeps the learner's environment variables and user site-packages out of the run.
RunResult run_python(std::string_view source, std::string_view typed) {
    ScratchFolder folder;
    const fs::path script = folder.path() / "main.py";
    const fs::path input = folder.path() / ".stdin";
    const fs::path output = folder.path() / ".stdout";
    const fs::path errors = folder.path() / ".stderr";
    write_file(script, source);
    write_file(input, typed);

    // Everything the child needs is prepared before fork, so it only calls async-signal-safe functions.
    const std::string folder_text = folder.path().string();
    const std::string input_text = input.string();
    const std::string output_text = output.string();
    const std::string errors_text = errors.string();

    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed: " + std::string(std::strerror(errno)));
    }
    if (child == 0) {
        const int in_fd = open(input_text.c_str(), O_RDONLY);
        const int out_fd = open(output_text.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err_fd = open(errors_text.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in_fd < 0 || out_fd < 0 || err_fd < 0 || chdir(folder_text.c_str()) != 0 || dup2(in_fd, 0) < 0 ||
            dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0) {
            _exit(126);
        }
        execlp("timeout", "timeout", TIME_LIMIT_SECONDS, "python3", "-I", "main.py",
               static_cast<char*>(nullptr));
        _exit(127);
    }

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("waitpid failed: " + std::string(std::strerror(errno)));
        }
    }
    RunResult result;
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = read_file(output);
    result.err = read_file(errors);
    return result;
}

std::string describe(const RunResult& result) {
    return "exit code " + std::to_string(result.exit_code) + "\n--- stdout ---\n" + result.out +
           "\n--- stderr ---\n" + result.err;
}

std::string test_name_for(std::string_view id) {
    std::string name(id);
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// --- Lesson examples ---

class LessonExample : public ::testing::TestWithParam<std::size_t> {};

TEST_P(LessonExample, RunsCleanlyOnWhatTheLearnerTypes) {
    const Lesson& lesson = LESSONS[GetParam()];
    const RunResult result = run_python(lesson.example, lesson.example_input.value_or(""));
    EXPECT_EQ(result.exit_code, 0) << lesson.id << ": " << describe(result);
    EXPECT_NE(result.out.find_first_not_of(" \n"), std::string::npos)
        << lesson.id << " printed nothing: " << describe(result);
}

INSTANTIATE_TEST_SUITE_P(AllLessons, LessonExample, ::testing::Range<std::size_t>(0, LESSON_COUNT),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return test_name_for(LESSONS[info.param].id);
                         });

// --- Challenge checks ---

// A correct answer for each challenge, as a learner might write it.
const std::map<std::string_view, std::string_view> REFERENCE_SOLUTIONS{
    {"friendly-greeting", R"py(def greet(name):
    return f"Hello, {name}!")py"},
    {"even-check", R"py(def is_even(number):
    return number % 2 == 0)py"},
    {"count-vowels", R"py(def count_vowels(text):
    count = 0
    for character in text.lower():
        if character in "aeiou":
            count += 1
    return count)py"},
    {"word-counter", R"py(def word_count(text):
    return len(text.split()))py"},
};

// The solution followed by one printed line per check: "PASS", "FAIL" or "ERROR <exception>".
std::string with_checks(std::string_view solution, const Challenge& challenge) {
    std::string script(solution);
    script += "\n\n";
    for (const ChallengeTest& check : challenge.tests) {
        script += "try:\n    print(\"PASS\" if (";
        script += check.expression;
        script +=
            ") else \"FAIL\")\nexcept Exception as error:\n    print(\"ERROR\", type(error).__name__)\n";
    }
    return script;
}

std::vector<std::string> verdicts(const RunResult& result) {
    std::vector<std::string> lines;
    std::istringstream stream(result.out);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

class ChallengeChecks : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ChallengeChecks, AcceptAReferenceSolutionAndRejectTheStarterCode) {
    const Challenge& challenge = CHALLENGES[GetParam()];
    const auto reference = REFERENCE_SOLUTIONS.find(challenge.id);
    ASSERT_NE(reference, REFERENCE_SOLUTIONS.end()) << "no reference solution for " << challenge.id;

    const RunResult solved = run_python(with_checks(reference->second, challenge), "");
    ASSERT_EQ(solved.exit_code, 0) << challenge.id << ": " << describe(solved);
    const std::vector<std::string> solved_verdicts = verdicts(solved);
    ASSERT_EQ(solved_verdicts.size(), challenge.tests.size()) << challenge.id << ": " << describe(solved);
    for (std::size_t i = 0; i < challenge.tests.size(); ++i) {
        EXPECT_EQ(solved_verdicts[i], "PASS") << challenge.id << ", check \"" << challenge.tests[i].label
                                              << "\": " << challenge.tests[i].expression;
    }

    const RunResult starter = run_python(with_checks(challenge.starter_code, challenge), "");
    ASSERT_EQ(starter.exit_code, 0) << challenge.id << " starter code: " << describe(starter);
    const std::vector<std::string> starter_verdicts = verdicts(starter);
    ASSERT_EQ(starter_verdicts.size(), challenge.tests.size()) << challenge.id << ": " << describe(starter);
    EXPECT_NE(std::count(starter_verdicts.begin(), starter_verdicts.end(), "PASS"),
              static_cast<std::ptrdiff_t>(challenge.tests.size()))
        << challenge.id << ": the starter code already passes every check";
}

INSTANTIATE_TEST_SUITE_P(AllChallenges, ChallengeChecks, ::testing::Range<std::size_t>(0, CHALLENGE_COUNT),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return test_name_for(CHALLENGES[info.param].id);
                         });

// The harness itself must tell a failing or raising check from a passing one; otherwise the test
// above could pass whatever the expressions say.
TEST(ChallengeHarness, ReportsFailingAndRaisingChecks) {
    static constexpr std::array<ChallengeTest, 3> checks{{
        {.label = "holds", .expression = "1 + 1 == 2"},
        {.label = "fails", .expression = "1 + 1 == 3"},
        {.label = "raises", .expression = "undefined_name == 0"},
    }};
    Challenge probe{};
    probe.tests = checks;
    const RunResult result = run_python(with_checks("pass", probe), "");
    ASSERT_EQ(result.exit_code, 0) << describe(result);
    EXPECT_EQ(verdicts(result), (std::vector<std::string>{"PASS", "FAIL", "ERROR NameError"}));
}

}  // namespace
}  // namespace kelvara
