// The runner as a console, with the real python3 and bubblewrap: output arrives while the program
// runs, survives a stop and the limits, and lines typed while it runs reach input().

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../core/test_support.hpp"
#include "runner/practice_runner.hpp"
#include "runner_support.hpp"

namespace kelvara {
namespace {

using namespace std::chrono_literals;

using runner_support::run_folders;
using runner_support::runner_for;

// Collects what a run reports, from the runner's thread, and lets the test wait for it.
class Console {
public:
    // Drives the runner in console mode, both sandboxed and with limits only, and uses Console to
    // collect what the runner reports from its own thread. Each test starts a run from a
    // console_request, passing Console's done and events callbacks. It then waits on Console for
    // text, input waits or the final result, and may send input, end input or cancel through the
    // returned run handle. Console guards its text, wait count and result with one mutex and wakes
    // waiters through one condition variable on every event and on the result. The timing tests
    // check that time spent waiting for the learner's input stays out of the wall limit while
    // running time counts.
    std::function<void(RunEvent)> events() {
        return [this](RunEvent event) {
            std::lock_guard lock(mutex_);
            // Out and Err text are joined, in arrival order, into one shown string. Each
            // WaitingForInput event adds one wait.
            if (event.kind == RunEvent::Kind::Out || event.kind == RunEvent::Kind::Err) {
                shown_ += event.text;
            } else if (event.kind == RunEvent::Kind::WaitingForInput) {
                ++waits_;
            }
            kinds_.push_back(event.kind);
            // Every event wakes all waiters, and each rechecks its own condition.
            changed_.notify_all();
        };
    }
    std::function<void(RunResult)> done() {
        // Storing the result also wakes wait_for_text and wait_for_waits, which give up once a
        // result exists.
        return [this](RunResult result) {
            std::lock_guard lock(mutex_);
            result_ = std::move(result);
            changed_.notify_all();
        };
    }
    // Waits until the console shows `text`; false when the run ended or 20 s passed first.
    bool wait_for_text(const std::string& text) {
        std::unique_lock lock(mutex_);
        // Stopping on a result lets a run that ended without the text return at once instead of
        // after 20 s. The text is checked again because the wait also returns true when only the
        // result arrived.
        return changed_.wait_for(lock, 20s, [&] {
            return shown_.find(text) != std::string::npos || result_;
        }) && shown_.find(text) != std::string::npos;
    }
    bool wait_for_waits(int count) {
        std::unique_lock lock(mutex_);
        // Same scheme as wait_for_text, counting WaitingForInput events instead of looking for
        // text.
        return changed_.wait_for(lock, 20s, [&] { return waits_ >= count || result_; }) && waits_ >= count;
    }
    RunResult wait_for_result() {
        std::unique_lock lock(mutex_);
        // After 30 s with no result, an empty RunResult is returned, so the test's expectations
        // fail instead of hanging.
        changed_.wait_for(lock, 30s, [&] { return result_.has_value(); });
        return result_.value_or(RunResult{});
    }
    bool ended() {
        std::lock_guard lock(mutex_);
        return result_.has_value();
    }
    std::string shown() {
        std::lock_guard lock(mutex_);
        return shown_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string shown_;
    std::vector<RunEvent::Kind> kinds_;
    // Number of WaitingForInput events received so far.
    int waits_ = 0;
    // Empty until the done callback runs.
    std::optional<RunResult> result_;
};

RunRequest console_request(std::string code) {
    RunRequest request;
    request.code = std::move(code);
    // Limits keep their defaults; tests change them on the returned request where needed.
    request.console = true;
    return request;
}

class ConsoleRun : public ::testing::TestWithParam<bool> {
protected:
    // A fresh runner for each test, sandboxed when the parameter is true.
    std::shared_ptr<PracticeRunner> runner = runner_for(GetParam());
};

TEST_P(ConsoleRun, OutputArrivesWhileTheProgramStillRuns) {
    Console console;
    auto run = runner->start(console_request("import time\nprint('first')\ntime.sleep(3)\nprint('second')\n"),
                             console.done(), console.events());
    // The program sleeps 3 s between prints, so seeing "first" while no result exists shows output
    // is passed on before the program ends.
    ASSERT_TRUE(console.wait_for_text("first\n"));
    EXPECT_FALSE(console.ended()) << "the first line came only with the end of the program";
    EXPECT_EQ(console.shown().find("second"), std::string::npos);
    const RunResult result = console.wait_for_result();
    EXPECT_EQ(result.out, "first\nsecond\n");
}

TEST_P(ConsoleRun, WhatWasPrintedSurvivesTheLimitAndAStop) {
    const std::string ticks = "import time\nfor i in range(1, 6):\n    print('tick', i)\n    time.sleep(1)\n";
    {
        Console console;
        RunRequest request = console_request(ticks);
        // The loop prints one tick a second for 5 s, so the 2.5 s limit stops it mid-loop: out
        // starts with tick 1 and never reaches tick 5. The console must have shown exactly what
        // out holds.
        request.limits.wall_time = 2500ms;
        auto run = runner->start(request, console.done(), console.events());
        const RunResult result = console.wait_for_result();
        EXPECT_EQ(result.stopped, StopReason::WallTime);
        // Everything printed before the limit, which came in the middle of the loop.
        EXPECT_EQ(result.out.rfind("tick 1\n", 0), 0u) << result.out;
        EXPECT_EQ(result.out.find("tick 5"), std::string::npos) << result.out;
        EXPECT_EQ(console.shown(), result.out);
    }
    {
        Console console;
        auto run = runner->start(console_request(ticks), console.done(), console.events(), true);
        ASSERT_TRUE(console.wait_for_text("tick 1\n"));
        // Cancelling once tick 1 shows must report Cancelled and keep that tick in out.
        run->cancel();
        const RunResult result = console.wait_for_result();
        EXPECT_EQ(result.stopped, StopReason::Cancelled);
        EXPECT_EQ(result.out.rfind("tick 1\n", 0), 0u) << result.out;
    }
}

TEST_P(ConsoleRun, LinesTypedWhileItRunsReachInputAfterEachPrompt) {
    Console console;
    auto run = runner->start(console_request("name = input('First name? ')\nprint('Hello, ' + name + '!')\n"
                                             "town = input('Town? ')\nprint('Greetings to', town)\n"),
                             console.done(), console.events());
    ASSERT_TRUE(console.wait_for_text("First name? "));
    // Each line is sent only after its prompt shows. The prompts end without a newline, so out
    // runs each prompt straight into the next print.
    run->send_input("Maya\n");
    ASSERT_TRUE(console.wait_for_text("Town? "));
    run->send_input("Lund\n");
    const RunResult result = console.wait_for_result();
    EXPECT_EQ(result.out, "First name? Hello, Maya!\nTown? Greetings to Lund\n");
    EXPECT_FALSE(result.error.has_value());
}

TEST_P(ConsoleRun, EndOfInputEndsWhatTheProgramReads) {
    Console console;
    auto run = runner->start(console_request("import sys\nlines = sys.stdin.read().splitlines()\n"
                                             "print(len(lines), 'lines:', ' '.join(lines))\n"),
                             console.done(), console.events());
    run->send_input("one\n");
    run->send_input("two\n");
    // Two lines, then end of input: read() gets "one\ntwo\n", which splits into two lines.
    run->end_input();
    const RunResult result = console.wait_for_result();
    EXPECT_EQ(result.out, "2 lines: one two\n");

    // input() past the end raises EOFError, as in a terminal after Ctrl+D.
    Console second;
    auto again = runner->start(console_request("input('? ')\n"), second.done(), second.events());
    ASSERT_TRUE(second.wait_for_text("? "));
    // Ending input while input() waits makes the program's error EOFError.
    again->end_input();
    const RunResult ended = second.wait_for_result();
    ASSERT_TRUE(ended.error.has_value());
    EXPECT_EQ(ended.error->type, "EOFError");
}

TEST_P(ConsoleRun, TimeSpentWaitingForTheLearnerIsNotWallTime) {
    // The program waits 4 s for its input under a 2 s wall limit, and is not stopped.
    Console console;
    RunRequest request = console_request("name = input('Name? ')\nprint('Hi', name)\n");
    request.limits.wall_time = 2000ms;
    auto run = runner->start(request, console.done(), console.events());
    ASSERT_TRUE(console.wait_for_waits(1));
    // The test sleeps 4 s after the first wait is reported, twice the 2 s limit, and the run must
    // still be going.
    std::this_thread::sleep_for(4s);
    EXPECT_FALSE(console.ended());
    run->send_input("Ada\n");
    const RunResult result = console.wait_for_result();
    EXPECT_EQ(result.stopped, StopReason::None);
    EXPECT_EQ(result.out, "Name? Hi Ada\n");

    // A program that waits longer than the input limit is stopped.
    Console idle;
    RunRequest idle_request = console_request("input('? ')\n");
    // Only input_wait is set. With nobody typing, the run stops for InputWait after printing its
    // prompt.
    idle_request.limits.input_wait = 1500ms;
    auto idle_run = runner->start(idle_request, idle.done(), idle.events());
    const RunResult stopped = idle.wait_for_result();
    EXPECT_EQ(stopped.stopped, StopReason::InputWait);
    EXPECT_EQ(stopped.out, "? ");

    // Busy work still counts: the wait does not lend the program time.
    Console busy;
    RunRequest busy_request = console_request("input('? ')\nwhile True:\n    pass\n");
    busy_request.limits.wall_time = 1500ms;
    auto busy_run = runner->start(busy_request, busy.done(), busy.events());
    ASSERT_TRUE(busy.wait_for_waits(1));
    // Once the input arrives the loop never ends, so some limit must still stop the run.
    busy_run->send_input("go\n");
    EXPECT_NE(busy.wait_for_result().stopped, StopReason::None);
}

TEST_P(ConsoleRun, TimeSpentRunningCountsThoughAWaitFollows) {
    // 1.2 s of sleep, a prompt answered 1 s later, 1.5 s more: 2.7 s of running under a 2 s limit.
    Console console;
    RunRequest request =
        console_request("import time\ntime.sleep(1.2)\ninput()\ntime.sleep(1.5)\nprint('done')\n");
    request.limits.wall_time = 2000ms;
    auto run = runner->start(request, console.done(), console.events());
    ASSERT_TRUE(console.wait_for_waits(1));
    std::this_thread::sleep_for(1s);
    run->send_input("go\n");
    const RunResult result = console.wait_for_result();
    // 1.2 s + 1.5 s = 2.7 s of running is over the 2 s limit, though neither part is alone. The
    // stop comes before print('done'), so out stays empty.
    EXPECT_EQ(result.stopped, StopReason::WallTime);
    EXPECT_EQ(result.out, "");
}

TEST_P(ConsoleRun, SayingItWaitsWithoutReadingStopsNoClock) {
    // The program writes the harness's own "wait" line on the channel's descriptor, then sleeps.
    Console console;
    // The program finds its open pipe descriptors above 2 through /proc and writes wait\n to each.
    // The wall clock must keep running, so the 1.5 s limit ends the 30 s sleep well before 10 s.
    RunRequest request = console_request(
        "import os, time\n"
        "for fd in os.listdir('/proc/self/fd'):\n"
        "    try:\n"
        "        if int(fd) > 2 and os.readlink('/proc/self/fd/' + fd).startswith('pipe:'):\n"
        "            os.write(int(fd), b'wait\\n')\n"
        "    except OSError:\n"
        "        pass\n"
        "time.sleep(30)\n");
    request.limits.wall_time = 1500ms;
    auto run = runner->start(request, console.done(), console.events());
    const RunResult result = console.wait_for_result();
    EXPECT_EQ(result.stopped, StopReason::WallTime);
    EXPECT_LT(result.seconds, 10.0);
}

// true runs as Isolated and false as LimitsOnly.
INSTANTIATE_TEST_SUITE_P(BothModes, ConsoleRun, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Isolated") : std::string("LimitsOnly");
                         });

}  // namespace
}  // namespace kelvara
