#pragma once

// Runs lesson and challenge code with a real interpreter (python3 from PATH) for the content and
// pack tests: each run in a fresh, empty folder that the code may write to, with what a learner
// would type on standard input, and a time limit.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvara::python {

namespace fs = std::filesystem;

// A fresh, empty working folder, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (fs::temp_directory_path() / "kelvara-python-XXXXXX").string();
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

inline void write_file(const fs::path& path, std::string_view text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file.flush()) {
        throw std::runtime_error("could not write " + path.string());
    }
}

inline std::string read_file(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Run {
    std::vector<std::pair<std::string, std::string>> files;  // written into the working folder first
    std::vector<std::string> arguments{"main.py"};           // after `python3 -I`
    std::string typed{};                                     // standard input
    std::vector<std::string> read_back{};                    // files to read from the folder afterwards
};

struct RunResult {
    int exit_code = -1;  // 124 when the time limit was hit
    std::string out;
    std::string err;
    std::map<std::string, std::string> files;  // what `read_back` named, as the run left it
};

// `timeout 60 python3 -I {arguments}` inside a fresh folder. -I keeps the environment variables and
// user site-packages out of the run. The streams go to files outside the working folder, so that
// the code finds its folder empty but for its own files.
inline RunResult run(const Run& request) {
    ScratchFolder folder;
    const fs::path work = folder.path() / "work";
    fs::create_directory(work);
    for (const auto& [name, text] : request.files) {
        write_file(work / name, text);
    }
    const fs::path input = folder.path() / "stdin";
    const fs::path output = folder.path() / "stdout";
    const fs::path errors = folder.path() / "stderr";
    write_file(input, request.typed);

    // Everything the child needs is prepared before fork, so it only calls async-signal-safe functions.
    std::vector<std::string> argv_text{"timeout", "60", "python3", "-I"};
    argv_text.insert(argv_text.end(), request.arguments.begin(), request.arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : argv_text) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    const std::string work_text = work.string();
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
        if (in_fd < 0 || out_fd < 0 || err_fd < 0 || chdir(work_text.c_str()) != 0 || dup2(in_fd, 0) < 0 ||
            dup2(out_fd, 1) < 0 || dup2(err_fd, 2) < 0) {
            _exit(126);
        }
        execvp("timeout", argv.data());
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
    for (const std::string& name : request.read_back) {
        result.files[name] = read_file(work / name);
    }
    return result;
}

// A program run as main.py with `typed` on standard input.
inline RunResult run_program(std::string_view source, std::string_view typed = "") {
    return run(Run{.files = {{"main.py", std::string(source)}}, .typed = std::string(typed)});
}

inline std::string describe(const RunResult& result) {
    return "exit code " + std::to_string(result.exit_code) + "\n--- stdout ---\n" + result.out +
           "\n--- stderr ---\n" + result.err;
}

inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct Verdicts {
    RunResult run;
    std::vector<std::string> verdicts;  // "PASS", "FAIL" or "ERROR <exception>", one per check
};

// Runs `solution`, then every check expression in a namespace without the solution's imports
// (tests/content/check_harness.py explains how).
inline Verdicts check(std::string_view solution, const std::vector<std::string>& expressions) {
    std::string checks;
    for (const std::string& expression : expressions) {
        if (expression.empty() || expression.find('\n') != std::string::npos) {
            throw std::invalid_argument("a check must be one non-empty line: " + expression);
        }
        checks += expression + "\n";
    }
    const std::string harness = std::string(KELVARA_SOURCE_DIR) + "/tests/content/check_harness.py";
    Verdicts result;
    result.run = run(Run{.files = {{"solution.py", std::string(solution)}, {"checks.txt", checks}},
                         .arguments = {harness, "solution.py", "checks.txt", ".verdicts"},
                         .read_back = {".verdicts"}});
    result.verdicts = lines_of(result.run.files[".verdicts"]);
    return result;
}

// A solution to a challenge, right or with a common mistake, and the verdict it must get from
// each check, in the checks' order.
struct Solution {
    std::string_view challenge_id;
    std::string_view what;  // a correct way of writing it, or the mistake it makes
    std::string code;
    std::vector<std::string> verdicts;
};

// A test name for a solution: its challenge and what it shows, in letters, digits and '_'.
inline std::string solution_name(const Solution& solution) {
    std::string name = std::string(solution.challenge_id) + "_" + std::string(solution.what);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

// The solutions listed for a challenge make its checks worth having: at least one passes them all,
// every check is failed by at least one common mistake, and the starter code fails at least one.
inline void expect_checks_tell_right_from_wrong(std::string_view challenge_id, const std::vector<std::string>& labels,
                                                const std::vector<std::string>& expressions,
                                                std::string_view starter_code,
                                                const std::vector<Solution>& solutions) {
    bool has_correct = false;
    std::vector<bool> rejected(labels.size(), false);
    for (const Solution& solution : solutions) {
        if (solution.challenge_id != challenge_id) {
            continue;
        }
        ASSERT_EQ(solution.verdicts.size(), labels.size()) << solution.what;
        has_correct = has_correct || std::all_of(solution.verdicts.begin(), solution.verdicts.end(),
                                                 [](const std::string& v) { return v == "PASS"; });
        for (std::size_t i = 0; i < rejected.size(); ++i) {
            rejected[i] = rejected[i] || solution.verdicts[i] != "PASS";
        }
    }
    EXPECT_TRUE(has_correct) << "no correct solution";
    for (std::size_t i = 0; i < rejected.size(); ++i) {
        EXPECT_TRUE(rejected[i]) << "no common mistake fails \"" << labels[i] << "\"";
    }

    const Verdicts started = check(starter_code, expressions);
    ASSERT_EQ(started.run.exit_code, 0) << describe(started.run);
    ASSERT_EQ(started.verdicts.size(), labels.size()) << describe(started.run);
    EXPECT_NE(std::count(started.verdicts.begin(), started.verdicts.end(), "PASS"),
              static_cast<std::ptrdiff_t>(labels.size()))
        << "the starter code already passes every check";
}

// What a lesson says its example prints, as a pattern for the whole standard output: the text is
// literal except ⟨a|b|c⟩, which stands for one of the listed texts (for random choices), and ⟨*⟩,
// which stands for any text within a line (for folders that differ from run to run).
inline std::regex printed_pattern(std::string_view expected) {
    static const std::string OPEN = "⟨";
    static const std::string CLOSE = "⟩";
    const auto escape = [](std::string_view text) {
        static const std::string special = R"(\^$.|?*+()[]{}/)";
        std::string escaped;
        for (char c : text) {
            if (special.find(c) != std::string::npos) {
                escaped += '\\';
            }
            escaped += c;
        }
        return escaped;
    };
    std::string pattern;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = expected.find(OPEN, at);
        if (open == std::string_view::npos) {
            pattern += escape(expected.substr(at));
            break;
        }
        const std::size_t close = expected.find(CLOSE, open);
        if (close == std::string_view::npos) {
            throw std::invalid_argument("unclosed placeholder in expected output");
        }
        pattern += escape(expected.substr(at, open - at));
        const std::string_view inside = expected.substr(open + OPEN.size(), close - open - OPEN.size());
        if (inside == "*") {
            pattern += "[^\\n]*";
        } else {
            pattern += "(?:";
            std::size_t start = 0;
            while (true) {
                const std::size_t bar = inside.find('|', start);
                pattern += escape(inside.substr(start, bar == std::string_view::npos ? bar : bar - start));
                if (bar == std::string_view::npos) {
                    break;
                }
                pattern += '|';
                start = bar + 1;
            }
            pattern += ')';
        }
        at = close + CLOSE.size();
    }
    return std::regex(pattern);
}

inline bool prints_as_stated(const std::string& printed, std::string_view expected) {
    return std::regex_match(printed, printed_pattern(expected));
}

}  // namespace kelvara::python
