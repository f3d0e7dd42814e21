#pragma once

// The harness's report channel: tab-separated lines that the check harness writes on a descriptor of
// its own while the learner's program runs (start, waiting for input, the error that ended it, each
// check's verdict, each test of a tests run). Read incrementally as the bytes arrive. The program could write
// to the channel on purpose, so the reader treats it as untrusted: bounded, and never throwing on bad input.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvara {

// The time that all the checks of one run share, measured by the harness from the `checks` line on.
// A runner gives the program this much more wall time once the checks start.
constexpr std::chrono::seconds CHECKS_TIME_BUDGET{5};

struct PracticeCheck {
    std::string label;
    std::string expression;
};

// The exception that ended the learner's program, or that a check met.
struct LearnerError {
    std::string type;  // "NameError"
    std::string message;
    int line = 0;  // the line of the learner's code (1-based), 0 when none of it was involved
};

// Timeout: the checks' time budget ran out during this check. NotRun: never reached.
enum class CheckStatus { Pass, Fail, Error, Timeout, NotRun };

struct CheckOutcome {
    std::string label;
    CheckStatus status = CheckStatus::NotRun;
    // One line for a list: the feedback of a failure, "NameError: name 'greet' is not defined" of an
    // error.
    std::string detail;
    // A failure of `A == B` and the like: "greet('Ada') returned 'Hello Ada'; expected 'Hello, Ada!'".
    std::string feedback = {};
    // An error while the check ran, and its traceback with the learner's frames only.
    std::optional<LearnerError> error = {};
    std::string traceback = {};
    // What the check was doing when the error came: "calling average(2, 4, 6)"; may be empty.
    std::string doing = {};
};

// One unittest test of a workspace's "Run tests".
struct TestOutcome {
    // "test_add (test_library.LibraryTest.test_add)"; for a test file that does not import, its module.
    std::string name;
    enum class Status { Pass, Fail, Error, Skip } status = Status::Pass;
    // The assertion's message ("AssertionError: 2 != 3"), the error's last line, or the reason for a
    // skip; empty on a pass.
    std::string message;
};

// What a line of the channel announces, for a runner that follows the program as it runs. The shell
// after a program: ShellStarted (the program has ended), Prompt (it waits for a line), LineStarted (a
// statement runs), LineError (the statement ended with an exception), LineStopped (it ran out of
// processor time).
enum class ChannelSignal {
    Started,
    WaitingForInput,
    InputRead,
    ChecksStarted,
    Done,
    ShellStarted,
    Prompt,
    LineStarted,
    LineError,
    LineStopped
};

// What a shell's line of the channel says besides its signal: the prompt, or the statement's error.
struct ShellNews {
    ChannelSignal signal = ChannelSignal::Prompt;
    std::string prompt;
    std::optional<LearnerError> error;
};

struct ChannelReport {
    std::optional<LearnerError> error;
    std::optional<int> exit_code;  // the program's sys.exit() with a whole number
    std::vector<CheckOutcome> checks;
    std::vector<TestOutcome> tests;  // at most MAX_TESTS
    // A tests run: how many tests it found, and the one it was running last.
    std::optional<std::size_t> tests_found;
    std::string test_running;
    // Inside the sandbox, the signal that killed the program, as the signal teller there saw it.
    std::optional<int> killed_by;
    bool started = false;
    bool checks_started = false;
    bool done = false;
};

class HarnessChannel {
public:
    // The most text kept from the channel in all; what passes it is read and dropped.
    static constexpr std::size_t KEPT_BYTES = 1u << 20;
    // The most tests of a tests run kept; the rest are dropped.
    static constexpr std::size_t MAX_TESTS = 2000;

    explicit HarnessChannel(std::vector<PracticeCheck> checks);

    // The signals of the lines that these bytes complete, in order.
    std::vector<ChannelSignal> feed(std::string_view bytes);
    const ChannelReport& report() const { return report_; }
    // What the shell's lines among those of the last feed said, in their order (one for each of
    // ShellStarted, Prompt, LineError and LineStopped).
    const std::vector<ShellNews>& shell_news() const { return shell_news_; }

private:
    void read_line(std::string_view line, std::vector<ChannelSignal>& announced);
    void read_test(const std::vector<std::string_view>& fields);
    bool read_shell_line(std::string_view kind, const std::vector<std::string_view>& fields,
                         std::vector<ChannelSignal>& announced);
    std::string keep(std::string_view text, std::size_t limit);

    ChannelReport report_;
    std::vector<ShellNews> shell_news_;
    bool shell_started_ = false;
    std::string partial_;
    bool skipping_ = false;  // inside a line too long to keep
    std::size_t kept_ = 0;
};

struct RunResult;

// Reads a whole channel into `result`: the program's error, each check's outcome (`checks` gives the
// labels) and each test's.
void read_harness_channel(const std::string& channel, const std::vector<PracticeCheck>& checks,
                          RunResult& result);

}  // namespace kelvara
