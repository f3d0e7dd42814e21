// The practice runner with the real python3 of this machine and the real bubblewrap: what a program
// prints, reads and does wrong, the limits, the isolation, and the check harness.

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../core/test_support.hpp"
#include "runner/friendly_errors.hpp"
#include "runner/practice_runner.hpp"
#include "runner_support.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

using runner_support::run_folders;
using runner_support::runner_for;

std::string describe(const RunResult& result) {
    std::ostringstream text;
    text << "exit " << (result.exit_code ? std::to_string(*result.exit_code) : "-") << " signal "
         << result.signal << " stopped " << static_cast<int>(result.stopped) << " isolated "
         << result.isolated << " failure '" << result.failure << "'\n--- out ---\n"
         << result.out.substr(0, 2000) << "\n--- err ---\n"
         << result.err.substr(0, 2000);
    if (result.error) {
        text << "\n--- error --- " << result.error->type << " line " << result.error->line << ": "
             << result.error->message;
    }
    return text.str();
}

// Process ids of the running (not yet reaped) processes whose command line holds `marker`. A
// process may end while it is looked at: its files then read as empty (a C++ stream would throw).
std::vector<int> processes_with(const std::string& marker) {
    std::vector<int> found;
    // The deleter closes the folder when the function returns; if opendir fails, the pointer is
    // null, the loop below never runs and the list comes back empty.
    const std::unique_ptr<DIR, int (*)(DIR*)> proc(opendir("/proc"), closedir);
    while (const dirent* entry = proc ? readdir(proc.get()) : nullptr) {
        // Only the folders of processes have names that start with a digit; entries such as "self"
        // or "meminfo" are skipped.
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') {
            continue;
        }
        std::string text;
        const std::string path = std::string(entry->d_name) + "/cmdline";
        // The path "<pid>/cmdline" is opened relative to the already open /proc folder; O_CLOEXEC
        // keeps this descriptor out of any program that a forked child goes on to exec.
        const int fd = openat(dirfd(proc.get()), path.c_str(), O_RDONLY | O_CLOEXEC);
        // A process that ended before the open leaves fd negative and text empty, so it is not
        // counted.
        if (fd >= 0) {
            char buffer[4096];
            ssize_t got = 0;
            // The arguments in cmdline are separated by NUL bytes; reading raw bytes into a
            // std::string keeps them, so a marker passed as its own argument is still found by
            // find.
            while ((got = read(fd, buffer, sizeof buffer)) > 0) {
                text.append(buffer, static_cast<std::size_t>(got));
            }
            close(fd);
        }
        if (text.find(marker) != std::string::npos) {
            // The folder name is the process id, e.g. "4213" gives 4213.
            found.push_back(std::atoi(entry->d_name));
        }
    }
    return found;
}

// A TCP port on 127.0.0.1 that accepts connections while the object lives.
class Listener {
public:
    // The zeroed address has port 0, so the kernel picks a free port, and getsockname reads the
    // chosen one back. The socket is never accepted on: the kernel completes up to 8 connections
    // into the backlog, which is enough for a connect to succeed.
    Listener() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(fd_, 8) != 0 ||
            getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            throw std::runtime_error("no listening socket");
        }
        port_ = ntohs(address.sin_port);
    }
    // Closing the descriptor stops the listening; copying is deleted so that one socket is never
    // closed twice.
    ~Listener() { close(fd_); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    int port() const { return port_; }

private:
    int fd_;
    int port_ = 0;
};

// ---- What a program does, with and without the sandbox ---------------------------------------------

struct Expectation {
    bool isolated;
    // A reference to the result held by the test body; an Expectation is only valid during the
    // expect call it is built for.
    const RunResult& result;
    const RunLimits& limits;
};

struct RunCase {
    const char* name;
    std::function<std::string()> code;  // built when run (some need a port or a path)
    std::string input;
    // Default limits unless the case uses quick; the test body passes these same limits to the run
    // and to expect.
    RunLimits limits;
    std::function<void(const Expectation&)> expect;
};

// Default limits with the wall time alone changed, e.g. quick(1500) gives 1.5 s, which
// InfiniteLoopStoppedAtTheLimit then checks against.
RunLimits quick(int wall_ms) {
    RunLimits limits;
    limits.wall_time = std::chrono::milliseconds(wall_ms);
    return limits;
}

// The explanation a learner would be shown for this result and these limits; HelloWorld and
// SysExitThree show it is empty when nothing went wrong.
std::string friendly(const Expectation& e) {
    return friendly_explanation(e.result, e.limits);
}

// Kept apart from run_folders, so that FilesWrittenVanish can require the run folders to be empty.
testing::TempFolder& data_folder() {
    static testing::TempFolder folder;
    return folder;
}

// Written once, on first use, in a folder whose name holds spaces; an unisolated run can read it
// and a sandboxed one must not.
fs::path fake_progress_file() {
    const fs::path path = data_folder().path() / "Kelvara - Trelvan" / "progress.json";
    if (!fs::exists(path)) {
        testing::write_text(path, "{\"secret\": true}\n");
    }
    return path;
}

// A static object, so the port is opened on first use and keeps listening for both modes until the
// test program ends.
Listener& listener() {
    static Listener open_port;
    return open_port;
}

// The test process id in the name keeps two test processes from sharing the file.
fs::path tmp_note() {
    return "/tmp/kelvara-note-" + std::to_string(getpid()) + ".txt";
}

// The id of this test process in the marker means processes_with only finds the children of this
// run of the tests.
const std::string FORK_MARKER = "kelvara-fork-loop-" + std::to_string(getpid());

// Built once and shared by registration and every test; each code function is only called when its
// case runs, so the listener and the progress file are made then.
const std::vector<RunCase>& run_cases() {
    static const std::vector<RunCase> cases{
        {"HelloWorld",
         [] { return std::string("print(\"Hello, world!\")"); },
         "",
         {},
         [](const Expectation& e) {
             EXPECT_EQ(e.result.out, "Hello, world!\n");
             EXPECT_EQ(e.result.err, "");
             EXPECT_EQ(e.result.exit_code, 0);
             EXPECT_FALSE(e.result.error);
             EXPECT_EQ(friendly(e), "");
         }},
        {"InputGiven",
         [] { return std::string("name = input(\"Name? \")\nprint(\"Hi\", name)"); },
         "Ada\n",
         {},
         [](const Expectation& e) {
             // The prompt is printed without a newline and the input "Ada" is not echoed back, so
             // both land on one line.
             EXPECT_EQ(e.result.out, "Name? Hi Ada\n");
             EXPECT_EQ(e.result.exit_code, 0);
         }},
        {"InputMissing",
         [] { return std::string("name = input(\"Name? \")\nprint(\"Hi\", name)"); },
         "",
         {},
         [](const Expectation& e) {
             // ASSERT_TRUE inside the lambda only returns from the lambda; the later checks would
             // read a missing error.
             ASSERT_TRUE(e.result.error);
             EXPECT_EQ(e.result.error->type, "EOFError");
             EXPECT_EQ(e.result.error->line, 1);
             EXPECT_EQ(e.result.exit_code, 1);
             EXPECT_NE(friendly(e).find("input()"), std::string::npos) << friendly(e);
         }},
        {"SyntaxErrorNamesTheLine",
         [] { return std::string("print(\"one\")\nprint(\"two\"\nprint(3)"); },
         "",
         {},
         [](const Expectation& e) {
             ASSERT_TRUE(e.result.error);
             EXPECT_EQ(e.result.error->type, "SyntaxError");
             EXPECT_EQ(e.result.error->line, 2);
             EXPECT_NE(e.result.err.find("File \"main.py\", line 2"), std::string::npos) << e.result.err;
             EXPECT_NE(friendly(e).find("line 2"), std::string::npos) << friendly(e);
             EXPECT_EQ(e.result.out, "");  // nothing runs
         }},
        {"IndentationError",
         [] { return std::string("if True:\nprint(1)"); },
         "",
         {},
         [](const Expectation& e) {
             ASSERT_TRUE(e.result.error);
             EXPECT_EQ(e.result.error->type, "IndentationError");
             EXPECT_EQ(e.result.error->line, 2);
             // rfind with position 0 is a prefix check: the explanation must begin with this text.
             EXPECT_EQ(friendly(e).rfind("Line 2 is not indented", 0), 0u) << friendly(e);
         }},
        {"TracebackShowsOnlyTheLearnersLines",
         [] { return std::string("def greet(name):\n    return \"Hi \" + nam\n\nprint(greet(\"Ada\"))"); },
         "",
         {},
         [](const Expectation& e) {
             ASSERT_TRUE(e.result.error);
             EXPECT_EQ(e.result.error->type, "NameError");
             EXPECT_EQ(e.result.error->line, 2);
             EXPECT_EQ(e.result.err.rfind("Traceback (most recent call last):\n"
                                          "  File \"main.py\", line 4, in <module>\n"
                                          "    print(greet(\"Ada\"))\n",
                                          0),
                       0u);
             EXPECT_NE(e.result.err.find("  File \"main.py\", line 2, in greet\n"
                                         "    return \"Hi \" + nam\n"),
                       std::string::npos);
             EXPECT_NE(e.result.err.find("NameError: name 'nam' is not defined"), std::string::npos);
             // Nothing of the harness that ran it.
             EXPECT_EQ(e.result.err.find("kelvara_checks"), std::string::npos);
             EXPECT_EQ(e.result.err.find("exec("), std::string::npos);
             EXPECT_NE(friendly(e).find("'nam'"), std::string::npos) << friendly(e);
         }},
        {"SysExitThree",
         [] { return std::string("import sys\nprint(\"bye\")\nsys.exit(3)"); },
         "",
         {},
         [](const Expectation& e) {
             EXPECT_EQ(e.result.out, "bye\n");
             // sys.exit(3) is an ordinary exit: the code passes through, but it counts as no error
             // and gets no explanation.
             EXPECT_EQ(e.result.exit_code, 3);
             EXPECT_FALSE(e.result.error);
             EXPECT_EQ(friendly(e), "");
         }},
        {"UnicodeOutput",
         [] { return std::string("print(\"h\u00e9llo \u2713 \U0001F40D \u03a9\")"); },
         "",
         {},
         [](const Expectation& e) { EXPECT_EQ(e.result.out, "h\u00e9llo \u2713 \U0001F40D \u03a9\n"); }},
        {"TenMegabytesOfOutputAreCut",
         [] { return std::string("print(\"x\" * 10_000_000)\nprint(\"end\")"); },
         "",
         {},
         [](const Expectation& e) {
             // The output is cut to exactly the limit, so the final "end" line is lost, yet the
             // program still finishes with exit code 0.
             EXPECT_TRUE(e.result.out_cut);
             EXPECT_EQ(e.result.out.size(), e.limits.output_bytes);
             EXPECT_EQ(e.result.exit_code, 0);
         }},
        {"MemoryBomb",
         [] { return std::string("data = []\nwhile True:\n    data.append(bytearray(10**8))"); },
         "",
         {},
         [](const Expectation& e) {
             // Each append asks for another 10**8 bytes; the memory limit must end the run with a
             // non-zero exit and an explanation that names memory.
             EXPECT_NE(e.result.exit_code, 0);
             EXPECT_NE(friendly(e).find("ran out of memory"), std::string::npos) << describe(e.result);
         }},
        {"InfiniteLoopStoppedAtTheLimit", [] { return std::string("while True:\n    pass"); }, "",
         quick(1500),
         [](const Expectation& e) {
             EXPECT_EQ(e.result.stopped, StopReason::WallTime);
             // The window of 1.5 to 2.5 s allows one second for stopping the program and
             // collecting its output.
             EXPECT_GE(e.result.seconds, 1.5);
             EXPECT_LT(e.result.seconds, 2.5);
             EXPECT_NE(friendly(e).find("loop that never ends"), std::string::npos);
         }},
        {"ForkLoopStoppedWhole",
         [] {
             // Every 50 ms the parent forks a child that execs a 60 s sleep with FORK_MARKER as an
             // extra argument, so within the 1 s limit about 20 children are started, each
             // outliving the run unless the runner kills the whole tree.
             return "import os, sys, time\nwhile True:\n    if os.fork() == 0:\n        "
                    "os.execv(sys.executable, "
                    "[sys.executable, \"-c\", \"import time; time.sleep(60)\", \"" +
                    FORK_MARKER + "\"])\n    time.sleep(0.05)";
         },
         "", quick(1000),
         [](const Expectation& e) {
             EXPECT_EQ(e.result.stopped, StopReason::WallTime) << describe(e.result);
             std::vector<int> left = processes_with(FORK_MARKER);
             // Up to 50 tries of 20 ms, about 1 s, for the killed children to leave /proc.
             for (int wait = 0; wait < 50 && !left.empty(); ++wait) {
                 std::this_thread::sleep_for(std::chrono::milliseconds(20));
                 left = processes_with(FORK_MARKER);
             }
             EXPECT_TRUE(left.empty()) << left.size() << " processes of the fork loop still run";
             // Children left over are killed here, so that a failed case does not leave sleeps
             // running for a minute.
             for (const int pid : left) {
                 kill(pid, SIGKILL);
             }
         }},
        {"FilesWrittenVanish",
         [] {
             // The code lists the working folder, writes note.txt there and a file at tmp_note(),
             // then lists the folder again.
             return "import os\nprint(sorted(os.listdir(\".\")))\nopen(\"note.txt\", \"w\").write(\"hi\")\n"
                    "open(\"" +
                    tmp_note().string() + "\", \"w\").write(\"hi\")\nprint(sorted(os.listdir(\".\")))";
         },
         "",
         {},
         [](const Expectation& e) {
             // The working folder starts empty and afterwards holds note.txt alone, because the
             // /tmp file was written elsewhere.
             EXPECT_EQ(e.result.out, "[]\n['note.txt']\n") << describe(e.result);
             // Once the run is over, its working folder is gone from the folder of the tests.
             EXPECT_TRUE(fs::is_empty(run_folders().path()));
             // /tmp inside the sandbox is its own.
             EXPECT_EQ(fs::exists(tmp_note()), !e.isolated);
             // The file is removed so that the next mode starts without it.
             fs::remove(tmp_note());
         }},
        {"LargeFilesRefused",
         [] { return std::string("open(\"big.txt\", \"w\").write(\"x\" * 2_000_000)"); },
         "",
         {},
         [](const Expectation& e) {
             // With the default limits, writing 2,000,000 bytes fails, and Python reports that as
             // an OSError whose message holds "File too large".
             ASSERT_TRUE(e.result.error) << describe(e.result);
             EXPECT_EQ(e.result.error->type, "OSError");
             EXPECT_NE(e.result.error->message.find("File too large"), std::string::npos);
         }},
        {"NetworkBlocked",
         [] {
             // The port is only known once the listener is open, so the code is built when the
             // case runs; the 2 s timeout keeps a blocked connect from using up the wall time.
             return "import socket\ntry:\n    socket.create_connection((\"127.0.0.1\", " +
                    std::to_string(listener().port()) +
                    "), timeout=2)\n    print(\"connected\")\nexcept OSError as error:\n    "
                    "print(\"blocked\")";
         },
         "",
         {},
         [](const Expectation& e) { EXPECT_EQ(e.result.out, e.isolated ? "blocked\n" : "connected\n"); }},
        {"ProgressFileOutOfReach",
         [] {
             return "try:\n    open(\"" + fake_progress_file().string() +
                    "\").read()\n    print(\"read\")\nexcept OSError:\n    print(\"out of reach\")";
         },
         "",
         {},
         [](const Expectation& e) { EXPECT_EQ(e.result.out, e.isolated ? "out of reach\n" : "read\n"); }},
        {"HomeFolderOutOfReach",
         [] {
             // HOME is read from the test's environment, with /root used if it is unset; ".pyenv"
             // is left out of the listing. Only the sandboxed run is checked, since outside it the
             // listing depends on the machine.
             return std::string(
                 "import os\nhome = \"" + fs::path(getenv("HOME") ? getenv("HOME") : "/root").string() +
                 "\"\nprint(sorted(n for n in (os.listdir(home) if os.path.isdir(home) else []) if n != "
                 "\".pyenv\"))");
         },
         "",
         {},
         [](const Expectation& e) {
             if (e.isolated) {
                 EXPECT_EQ(e.result.out, "[]\n") << describe(e.result);
             }
         }},
    };
    return cases;
}

// The parameter is (isolated, index into run_cases()).
class PracticeRuns : public ::testing::TestWithParam<std::tuple<bool, std::size_t>> {};

TEST_P(PracticeRuns, BehaveAsPythonDoesWithinTheLimits) {
    const auto [isolated, index] = GetParam();
    // Two runners shared by every case: slot 0 without the sandbox and slot 1 in it, chosen below
    // by isolated.
    static const std::shared_ptr<PracticeRunner> runners[2] = {runner_for(false), runner_for(true)};
    const RunCase& run_case = run_cases()[index];
    RunRequest request;
    // Building the code here opens the listener or writes the progress file in the test process,
    // before the run starts.
    request.code = run_case.code();
    request.input = run_case.input;
    request.limits = run_case.limits;
    const RunResult result = runners[isolated ? 1 : 0]->run(request);
    // An empty failure means the runner did run the program, so the checks below are about the
    // program and not about the runner.
    ASSERT_EQ(result.failure, "") << describe(result);
    // Without this, a machine whose bubblewrap fails would run the isolated cases without the
    // sandbox and judge them by the wrong expectations.
    ASSERT_EQ(result.isolated, isolated) << "bubblewrap is expected to work on this machine";
    // Every failed check inside expect then shows the whole result.
    SCOPED_TRACE(describe(result));
    run_case.expect({isolated, result, request.limits});
}

// Both modes are combined with every case index, giving twice as many tests as cases, named for
// example "Isolated_HelloWorld".
INSTANTIATE_TEST_SUITE_P(All, PracticeRuns,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Range<std::size_t>(0, run_cases().size())),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) ? "Isolated_" : "Unisolated_") +
                                    run_cases()[std::get<1>(info.param)].name;
                         });

// A command-line program gets the arguments it is run with, as typed, after its own name; a run
// without them gets its name alone, and a traced run gets them too.
class ProgramArguments : public ::testing::TestWithParam<bool> {};

TEST_P(ProgramArguments, ReachSysArgvAsGiven) {
    const std::shared_ptr<PracticeRunner> runner = runner_for(GetParam());
    RunRequest request;
    request.code = "import sys\nprint(sys.argv)\n";
    RunResult result = runner->run(request);
    // Without arguments, sys.argv holds only the program's own name.
    EXPECT_EQ(result.out, "['main.py']\n") << describe(result);
    // The arguments come back in order and unchanged, including one with a space, an empty one and
    // ones that begin with dashes.
    request.arguments = {"notes.txt", "--count", "two words", "", "--arguments"};
    result = runner->run(request);
    ASSERT_EQ(result.isolated, GetParam()) << describe(result);
    EXPECT_EQ(result.out, "['main.py', 'notes.txt', '--count', 'two words', '', '--arguments']\n")
        << describe(result);
    // A traced run must pass the same arguments through.
    request.trace = true;
    result = runner->run(request);
    EXPECT_EQ(result.out, "['main.py', 'notes.txt', '--count', 'two words', '', '--arguments']\n")
        << describe(result);
}

INSTANTIATE_TEST_SUITE_P(All, ProgramArguments, ::testing::Bool(),
                         [](const auto& info) { return runner_support::mode_name(info.param); });

// The application is killed while a program runs: the program goes with it.
class DyingApp : public ::testing::TestWithParam<bool> {};

// A forked child acts as the application and is killed with SIGKILL, so it has no chance to clean
// up; the runner's program must die with it all the same.
TEST_P(DyingApp, TakesItsRunningProgramAlong) {
    const bool isolated = GetParam();
    // The process id and the mode in the marker keep the two modes and other test processes from
    // matching each other's programs.
    const std::string marker =
        "kelvara-orphan-" + std::to_string(getpid()) + (isolated ? "-isolated" : "-plain");
    const std::shared_ptr<PracticeRunner> runner = runner_for(isolated);
    RunRequest request;
    // execv replaces the Python program with a busy loop whose arguments hold the marker, so
    // processes_with can find it.
    request.code =
        "import os, sys\nos.execv(sys.executable, [sys.executable, \"-c\", \"while True: pass\", \"" +
        marker + "\"])";
    // A 60 s limit means the wall time never ends the program while the test runs; only the death
    // of the application can.
    request.limits.wall_time = std::chrono::milliseconds(60000);
    const pid_t app = fork();
    ASSERT_GE(app, 0);
    if (app == 0) {
        // The child blocks in run; _exit then ends it without running atexit handlers or static
        // destructors that belong to the parent's test program.
        runner->run(request);
        _exit(0);
    }
    bool started = false;
    // Up to 500 tries of 20 ms, about 10 s, for the program to appear.
    for (int wait = 0; wait < 500 && !started; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        started = !processes_with(marker).empty();
    }
    // The application is killed before the assert, so it does not keep running when the program
    // never started; waitpid reaps it.
    kill(app, SIGKILL);
    waitpid(app, nullptr, 0);
    ASSERT_TRUE(started) << "the program never started";
    std::vector<int> left = processes_with(marker);
    // Up to 100 tries of 20 ms, about 2 s, for the program to leave /proc.
    for (int wait = 0; wait < 100 && !left.empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        left = processes_with(marker);
    }
    EXPECT_TRUE(left.empty()) << "the program outlived the application";
    // Survivors are killed so that the busy loop does not keep running after the test.
    for (const int pid : left) {
        kill(pid, SIGKILL);
    }
}

INSTANTIATE_TEST_SUITE_P(All, DyingApp, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Isolated" : "Unisolated");
});

}  // namespace
}  // namespace kelvara
