// The edges of a practice run, with the real python3 and the real bubblewrap, as root and as a plain
// user: nothing a program starts outlives its run, a fork loop meets a cap, memory is capped for the
// whole run where the system offers a cgroup (else per process), and a run holds no copy of the
// application nor any of its descriptors. Each test says which way it took, since that depends on the
// user and the machine.

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../core/test_support.hpp"
#include "runner/cgroup.hpp"
#include "runner/friendly_errors.hpp"
#include "runner/practice_runner.hpp"
#include "runner_support.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

using runner_support::run_folders;
using runner_support::runner_for;

using runner_support::mode_name;

std::string describe(const RunResult& result) {
    std::string text = "exit " + (result.exit_code ? std::to_string(*result.exit_code) : "-") + " signal " +
                       std::to_string(result.signal) + " stopped " +
                       std::to_string(static_cast<int>(result.stopped)) + " failure '" + result.failure +
                       "'\n--- out ---\n" + result.out.substr(0, 2000) + "\n--- err ---\n" +
                       result.err.substr(0, 2000);
    if (result.error) {
        text += "\n--- error --- " + result.error->type + ": " + result.error->message;
    }
    return text;
}

// Process ids of the processes whose name (/proc/PID/comm) is `name`: a program's children rename
// themselves so that they can be found whatever their command line is.
std::vector<int> processes_named(const std::string& name) {
    std::vector<int> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> proc(opendir("/proc"), closedir);
    while (const dirent* entry = proc ? readdir(proc.get()) : nullptr) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') {
            continue;
        }
        const std::string path = std::string(entry->d_name) + "/comm";
        const int fd = openat(dirfd(proc.get()), path.c_str(), O_RDONLY | O_CLOEXEC);
        char buffer[64];
        const ssize_t got = fd >= 0 ? read(fd, buffer, sizeof buffer) : -1;
        if (fd >= 0) {
            close(fd);
        }
        if (got > 0 && std::string(buffer, static_cast<std::size_t>(got)) == name + "\n") {
            found.push_back(std::atoi(entry->d_name));
        }
    }
    return found;
}

// A name of at most 15 characters (the kernel cuts longer ones), unique to this test process.
std::string unique_name(const std::string& what) {
    static int count = 0;
    return (what + std::to_string(getpid() % 100000) + "-" + std::to_string(++count)).substr(0, 15);
}

// Python that renames the current process to `name` (whatever its command line says).
std::string rename_to(const std::string& name) {
    return "open(\"/proc/self/comm\", \"w\").write(\"" + name + "\")";
}

// Kills what a failing test left behind, so that one failure does not spoil the machine.
void kill_all(const std::vector<int>& pids) {
    for (const int pid : pids) {
        kill(pid, SIGKILL);
    }
}

std::string process_cap_way() {
    if (run_cgroup_support().processes) {
        return "a pids cgroup per run";
    }
    return getuid() == 0 ? "" : "RLIMIT_NPROC";
}

// ---- Nothing a program starts outlives its run -----------------------------------------------------

struct Detach {
    const char* name;
    std::string (*code)(const std::string& survivor);  // starts a process named `survivor` that hides
};

// Each way starts a process that sleeps long after the program ended, out of the program's process
// group (or out of its tree altogether).
const std::vector<Detach>& detaches() {
    static const std::vector<Detach> ways{
        {"NewSession",
         [](const std::string& survivor) {
             return "import subprocess, sys\nsubprocess.Popen([sys.executable, \"-c\", "
                    "'open(\"/proc/self/comm\", "
                    "\"w\").write(\"" +
                    survivor + "\")\\nimport time\\ntime.sleep(60)'], start_new_session=True)\n";
         }},
        {"DoubleFork",
         [](const std::string& survivor) {
             return "import os, time\nif os.fork() == 0:\n    os.setsid()\n    if os.fork() == 0:\n        " +
                    rename_to(survivor) + "\n        time.sleep(60)\n    os._exit(0)\nos.wait()\n";
         }},
        {"PlainChildLeftRunning",
         [](const std::string& survivor) {
             return "import os, time\nif os.fork() == 0:\n    " + rename_to(survivor) +
                    "\n    time.sleep(60)\n    os._exit(0)\n";
         }},
    };
    return ways;
}

class DetachedChildren : public ::testing::TestWithParam<std::tuple<bool, std::size_t, bool>> {};

TEST_P(DetachedChildren, AreGoneWhenTheRunReturns) {
    const auto [isolated, index, stopped] = GetParam();
    const std::string survivor = unique_name("kvs");
    RunRequest request;
    // The program waits until its survivor runs, so that it surely was started; stopped at the time
    // limit, or ending of itself.
    request.code = detaches()[index].code(survivor) +
                   "import os, time\n"
                   "def running(name):\n"
                   "    for pid in os.listdir(\"/proc\"):\n"
                   "        try:\n"
                   "            if pid.isdigit() and open(f\"/proc/{pid}/comm\").read() == name + \"\\n\":\n"
                   "                return True\n"
                   "        except OSError:\n"
                   "            pass\n"
                   "    return False\n"
                   "for _ in range(300):\n"
                   "    if running(\"" +
                   survivor +
                   "\"):\n"
                   "        print(\"started\", flush=True)\n"
                   "        break\n"
                   "    time.sleep(0.01)\n" +
                   (stopped ? "while True:\n    pass\n" : "");
    request.limits.wall_time = std::chrono::milliseconds(stopped ? 1500 : 5000);
    const RunResult result = runner_for(isolated)->run(request);
    const std::vector<int> left = processes_named(survivor);
    kill_all(left);
    ASSERT_EQ(result.isolated, isolated) << describe(result);
    ASSERT_EQ(result.out, "started\n") << describe(result);
    EXPECT_EQ(result.stopped, stopped ? StopReason::WallTime : StopReason::None) << describe(result);
    EXPECT_TRUE(left.empty()) << left.size() << " process(es) outlived the run";
}

INSTANTIATE_TEST_SUITE_P(All, DetachedChildren,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Range<std::size_t>(0, detaches().size()),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return mode_name(std::get<0>(info.param)) + "_" +
                                    detaches()[std::get<1>(info.param)].name +
                                    (std::get<2>(info.param) ? "_Stopped" : "_Ended");
                         });

// A program that turns on the process that holds its run: stopping it must not stall the run, and
// killing it must not free what the program starts next, where a cgroup holds the run (in the
// sandbox the program's parent is the namespace's first process, which it cannot signal).
class HostileToItsParent : public ::testing::TestWithParam<std::tuple<bool, bool>> {};

TEST_P(HostileToItsParent, CannotStallTheRunNorFreeItsChildren) {
    const auto [isolated, kills] = GetParam();
    if (kills && !isolated && !run_cgroup_support().processes && !run_cgroup_support().memory) {
        GTEST_SKIP() << "without a run cgroup, a program that kills its reaper can leave a detached "
                        "process behind";
    }
    const std::string survivor = unique_name("kvh");
    RunRequest request;
    request.code = "import os, signal, time\nos.kill(os.getppid(), signal." +
                   std::string(kills ? "SIGKILL" : "SIGSTOP") + ")\ntime.sleep(0.2)\n" +
                   detaches()[1].code(survivor) + "time.sleep(0.5)\nwhile True:\n    pass\n";
    request.limits.wall_time = std::chrono::milliseconds(1500);
    const RunResult result = runner_for(isolated)->run(request);
    std::vector<int> left = processes_named(survivor);
    for (int wait = 0; wait < 25 && !left.empty(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // reaped by init, not by us
        left = processes_named(survivor);
    }
    kill_all(left);
    ASSERT_EQ(result.isolated, isolated) << describe(result);
    EXPECT_LT(result.seconds, 4.0) << describe(result);
    EXPECT_TRUE(left.empty()) << left.size() << " process(es) outlived the run";
}

INSTANTIATE_TEST_SUITE_P(All, HostileToItsParent, ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const auto& info) {
                             return mode_name(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_KillsIt" : "_StopsIt");
                         });

// ---- A fork loop meets a cap, also as root --------------------------------------------------------

class ForkLoop : public ::testing::TestWithParam<bool> {};

TEST_P(ForkLoop, IsCappedAndLeavesNothingBehind) {
    const bool isolated = GetParam();
    const std::string way = process_cap_way();
    if (way.empty()) {
        GTEST_SKIP() << "root without a cgroup we may make: no process cap holds here";
    }
    std::cout << "process cap: " << way << "\n";
    ::testing::Test::RecordProperty("process_cap", way);
    const std::string child = unique_name("kvf");
    RunRequest request;
    // Bounded, so that the machine stays usable should no cap hold.
    request.code =
        "import os, time\nmade = 0\ntry:\n    while made < 400:\n        if os.fork() == 0:\n            " +
        rename_to(child) +
        "\n            time.sleep(30)\n            os._exit(0)\n        made += 1\n"
        "finally:\n    print(made)\n";
    const RunResult result = runner_for(isolated)->run(request);
    const std::vector<int> left = processes_named(child);
    kill_all(left);
    ASSERT_EQ(result.isolated, isolated) << describe(result);
    ASSERT_TRUE(result.error) << describe(result);
    EXPECT_EQ(result.error->type, "BlockingIOError") << describe(result);
    EXPECT_EQ(result.stopped, StopReason::None);
    const long made = std::strtol(result.out.c_str(), nullptr, 10);
    EXPECT_GT(made, 0) << describe(result);
    EXPECT_LE(made, static_cast<long>(request.limits.processes)) << describe(result);
    EXPECT_TRUE(left.empty()) << left.size() << " process(es) of the loop outlived the run";
}

INSTANTIATE_TEST_SUITE_P(All, ForkLoop, ::testing::Bool(),
                         [](const auto& info) { return mode_name(info.param); });

// ---- Memory: one cap for the whole run where a cgroup can be made, else per process ---------------

std::optional<PythonInstall>& python() {
    static std::optional<PythonInstall> install = [] {
        const char* path = std::getenv("PATH");
        const auto command = find_program("python3", path != nullptr ? path : "/usr/bin:/bin");
        return command ? resolve_python(*command) : std::nullopt;
    }();
    return install;
}

// Runs `code` through run_process as a practice run does, in the sandbox or not, to see how the run
// was held.
ProcessOutcome run_held(bool isolated, const std::string& code, const RunLimits& limits) {
    static testing::TempFolder folder;
    ProcessLaunch launch;
    launch.limits = limits;
    const std::vector<std::string> python_arguments{python()->executable.string(), "-I", "-c", code};
    if (isolated) {
        const std::string program = (folder.path() / "main.py").string();
        testing::write_text(program, code);
        launch.argv =
            sandbox_command(*RunnerSettings::defaults().bwrap, *python(), folder.path(), program, limits);
        launch.argv.insert(launch.argv.end(), python_arguments.begin(), python_arguments.end());
    } else {
        launch.argv = python_arguments;
        launch.working_folder = folder.path().string();
    }
    launch.env = {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
    return run_process(launch);
}

// Eight processes that each take `mebibytes` and keep it for a while; prints how many held it.
std::string memory_hogs(int mebibytes) {
    return "import os, time\nkids = []\nfor _ in range(8):\n    pid = os.fork()\n    if pid == 0:\n"
           "        try:\n            block = b\"x\" * (" +
           std::to_string(mebibytes) +
           " << 20)\n        except MemoryError:\n            os._exit(3)\n        time.sleep(1.5)\n"
           "        os._exit(0)\n    kids.append(pid)\n"
           "print(sum(1 for pid in kids if os.waitpid(pid, 0)[1] == 0), end=\"\")\n";
}

class MemoryCap : public ::testing::TestWithParam<bool> {};

TEST_P(MemoryCap, HoldsForTheWholeRunOrForEachProcess) {
    const bool isolated = GetParam();
    ASSERT_TRUE(python());
    const RunLimits limits;  // 256 MiB
    const CgroupSupport support = run_cgroup_support();
    std::cout << "memory cap: " << (support.memory ? "whole run (cgroup)" : "per process (RLIMIT_AS)")
              << "\n";
    ::testing::Test::RecordProperty("memory_cap", support.memory ? "whole run" : "per process");

    // One process over the limit is refused either way.
    const ProcessOutcome over = run_held(isolated, memory_hogs(300), limits);
    EXPECT_EQ(over.out, "0") << over.err;
    EXPECT_EQ(over.exit_code, 0) << over.err;
    EXPECT_EQ(over.memory_whole_run, support.memory);

    if (!support.memory) {
        // Eight processes under the limit each would hold 1.6 GiB together: the fault that only a
        // whole-run cap mends, not worth provoking on this machine.
        return;
    }
    const ProcessOutcome eight = run_held(isolated, memory_hogs(200), limits);
    EXPECT_TRUE(eight.memory_whole_run);
    EXPECT_LE(std::strtol(eight.out.c_str(), nullptr, 10), 1) << eight.out << eight.err;
    EXPECT_TRUE(eight.memory_exceeded);
    EXPECT_GT(eight.memory_peak, 0u);
    EXPECT_LE(eight.memory_peak, limits.memory_bytes);
}

INSTANTIATE_TEST_SUITE_P(All, MemoryCap, ::testing::Bool(),
                         [](const auto& info) { return mode_name(info.param); });

// ---- A program killed by a signal reads as killed, in the sandbox too --------------------------------

// bubblewrap ends with 128 + N for a program killed by signal N; the signal teller inside tells them apart.
class SignalDeath : public ::testing::TestWithParam<bool> {};

TEST_P(SignalDeath, IsToldApartFromAnExitStatusAbove128) {
    const std::shared_ptr<PracticeRunner> runner = runner_for(GetParam());
    RunRequest killed;
    killed.code = "import os, signal\nprint('before')\nos.kill(os.getpid(), signal.SIGKILL)\n";
    const RunResult by_signal = runner->run(killed);
    EXPECT_EQ(by_signal.isolated, GetParam()) << by_signal.failure;
    EXPECT_EQ(by_signal.signal, SIGKILL) << describe(by_signal);
    EXPECT_FALSE(by_signal.exit_code);
    EXPECT_EQ(by_signal.out, "before\n");

    RunRequest exited;
    exited.code = "import os\nos._exit(137)\n";
    const RunResult by_exit = runner->run(exited);
    EXPECT_EQ(by_exit.signal, 0) << describe(by_exit);
    EXPECT_EQ(by_exit.exit_code, 137);

    // The processor limit kills the program: the run says it met that limit.
    RunRequest busy;
    busy.code = "while True:\n    pass\n";
    busy.limits.cpu_seconds = 1;
    busy.limits.wall_time = std::chrono::seconds(20);
    const RunResult stopped = runner->run(busy);
    EXPECT_EQ(stopped.stopped, StopReason::CpuTime) << describe(stopped);
    EXPECT_NE(friendly_explanation(stopped, busy.limits, false).find("seconds of work"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(All, SignalDeath, ::testing::Bool(),
                         [](const auto& info) { return mode_name(info.param); });

// ---- A run holds no copy of the application, nor any of its descriptors ----------------------------

// The processes this one started, whichever of its threads started them.
std::vector<int> own_children() {
    std::vector<int> found;
    for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (int pid = 0; children >> pid;) {
            found.push_back(pid);
        }
    }
    return found;
}

std::string program_of(int pid) {
    std::error_code error;
    return fs::read_symlink("/proc/" + std::to_string(pid) + "/exe", error).string();
}

class WhatARunHolds : public ::testing::TestWithParam<bool> {};

// A copy of the application kept alive beside a run (a forked process that never executes another
// program) makes every page the window writes a copy first, and costs it whole frames.
TEST_P(WhatARunHolds, NoCopyOfTheApplicationWhileTheProgramRuns) {
    const bool isolated = GetParam();
    std::promise<void> ready;
    std::future<void> printed = ready.get_future();
    std::atomic<bool> seen = false;
    std::promise<RunResult> finished;
    std::future<RunResult> result = finished.get_future();
    RunRequest request;
    request.code = "import time\nprint(\"ready\", flush=True)\ntime.sleep(30)\n";
    request.limits.wall_time = std::chrono::seconds(20);
    const std::shared_ptr<PracticeRunner> runner = runner_for(isolated);
    const std::shared_ptr<PracticeRun> run = runner->start(
        request, [&](RunResult done) { finished.set_value(std::move(done)); },
        [&](const RunEvent& event) {
            if (event.kind == RunEvent::Kind::Out && event.text.find("ready") != std::string::npos &&
                !seen.exchange(true)) {
                ready.set_value();
            }
        },
        true);
    ASSERT_EQ(printed.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    const std::string own = program_of(getpid());
    std::vector<std::string> programs;
    for (const int child : own_children()) {
        programs.push_back(program_of(child));
    }
    run->cancel();
    const RunResult ended = result.get();
    ASSERT_EQ(ended.isolated, isolated) << describe(ended);
    EXPECT_EQ(ended.stopped, StopReason::Cancelled) << describe(ended);
    ASSERT_FALSE(programs.empty());
    for (const std::string& program : programs) {
        EXPECT_NE(program, own) << "a copy of this process lives beside the run";
    }
}

// The application's descriptors, also those it forgot to mark close-on-exec, never reach the program,
// and the harness's channel never reaches what the program starts.
TEST_P(WhatARunHolds, NoDescriptorOfTheApplicationReachesTheProgramsChildren) {
    const bool isolated = GetParam();
    int forgotten[2];
    ASSERT_EQ(pipe(forgotten), 0);  // without O_CLOEXEC
    RunRequest request;
    request.code =
        "import subprocess, sys\n"
        "listing = \"import os; print(sorted(int(fd) for fd in os.listdir('/proc/self/fd')))\"\n"
        "child = subprocess.run([sys.executable, \"-c\", listing], close_fds=False, stdout=subprocess.PIPE,"
        " text=True)\n"
        "print(child.stdout, end=\"\")\n";
    const RunResult result = runner_for(isolated)->run(request);
    close(forgotten[0]);
    close(forgotten[1]);
    ASSERT_EQ(result.isolated, isolated) << describe(result);
    // Standard input, output and error, and the folder being listed.
    EXPECT_EQ(result.out, "[0, 1, 2, 3]\n") << describe(result);
}

INSTANTIATE_TEST_SUITE_P(All, WhatARunHolds, ::testing::Bool(),
                         [](const auto& info) { return mode_name(info.param); });

// Runs leave no cgroup of theirs behind, and clear away those of an application that was killed.
TEST(RunCgroups, AreRemovedAfterTheirRun) {
    const CgroupSupport support = run_cgroup_support();
    if (!support.memory && !support.processes) {
        GTEST_SKIP() << "no cgroup can be made here";
    }
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) {
        _exit(0);
    }
    waitpid(gone, nullptr, 0);
    const std::string abandoned = "kelvara-run-" + std::to_string(gone) + "-0";
    for (const std::string& parent : {support.memory_parent, support.processes_parent}) {
        if (!parent.empty()) {
            fs::create_directories(fs::path(parent) / abandoned);
        }
    }
    RunRequest request;
    request.code = "import os, time\nfor _ in range(5):\n    if os.fork() == 0:\n        time.sleep(30)\n";
    request.limits.wall_time = std::chrono::milliseconds(1000);
    for (const bool isolated : {false, true}) {
        const RunResult result = runner_for(isolated)->run(request);
        EXPECT_EQ(result.exit_code, 0) << describe(result);
    }
    const std::string mine = "kelvara-run-" + std::to_string(getpid()) + "-";
    for (const std::string& parent : {support.memory_parent, support.processes_parent}) {
        if (parent.empty()) {
            continue;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(parent)) {
            const std::string name = entry.path().filename().string();
            EXPECT_TRUE(name.rfind(mine, 0) != 0 && name != abandoned) << entry.path() << " was left";
        }
    }
}

}  // namespace
}  // namespace kelvara
