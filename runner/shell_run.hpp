#pragma once

// The shell of a console run, as the runner follows it on its thread: the program's result once the
// program has ended and the shell starts, the shell's prompts, and each statement's own limits: its
// wall time starts anew with it, its output is capped on its own, and at its wall limit (or when the
// learner stops it) it is interrupted rather than the run ended. What a statement met (its error, or the
// limit that stopped it) is told with the next prompt, after the traceback it wrote.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runner/harness_channel.hpp"
#include "runner/practice_runner.hpp"

namespace kelvara {

// The processor time of a whole shell, all its statements together (the hard limit of the run).
constexpr int SHELL_PROCESSOR_SECONDS = 600;

// The harness's arguments that ask for the shell of `request` (none without one).
std::vector<std::string> shell_arguments(const RunRequest& request);
// Whether `request` has a shell: a console run without checks or tests.
bool has_shell(const RunRequest& request);

class ShellFollower {
public:
    ShellFollower(const RunRequest& request, bool isolated);

    // What the program printed, as the run reads it: kept for the program's result until the shell
    // starts.
    void output(Stream stream, std::string_view bytes);
    void cut(Stream stream);
    // The whole channel so far, when the program's result needs its steps.
    void channel_bytes(std::string_view bytes);
    // A signal of the channel; `news` is what a shell's line said (null for others). Appends the events
    // it makes to `events`.
    void signal(ChannelSignal signal, const ShellNews* news, const ChannelReport& report,
                std::vector<RunEvent>& events);
    // The statement interrupted, for `why`.
    void interrupted(StopReason why) { pending_stop_ = why; }

    bool started() const { return started_; }
    bool line_running() const { return line_running_; }
    std::optional<std::chrono::milliseconds> new_allowance();
    bool restart_output();

private:
    RunResult program_result(const ChannelReport& report) const;

    bool enabled_;
    bool isolated_;
    bool workspace_;
    bool trace_;
    std::chrono::milliseconds wall_time_;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
    std::string out_;
    std::string err_;
    bool out_cut_ = false;
    bool err_cut_ = false;
    std::string channel_;
    bool started_ = false;
    bool line_running_ = false;
    bool allowance_due_ = false;
    bool output_restarts_ = false;
    // What the statement running met, told at the next prompt.
    std::optional<LearnerError> line_error_;
    StopReason pending_stop_ = StopReason::None;
};

}  // namespace kelvara
