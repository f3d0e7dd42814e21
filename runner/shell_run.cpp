/*
 * Until the channel signals ShellStarted, ShellFollower keeps the program's output, error text and
 * (when tracing) channel bytes, then hands them over as the program's result in a ShellStarted
 * event and clears them. After that it follows each statement from LineStarted to Prompt, turning
 * a recorded error or stop into a LineFailed event ahead of the Prompt event. new_allowance and
 * restart_output each answer true or a value once per prompt or statement start, giving the run a
 * fresh wall budget and fresh output limits.
 */
#include "runner/shell_run.hpp"

#include <memory>

namespace kelvara {

namespace {

// The most of the channel kept for the steps of a recorded program (as much as the run keeps).
constexpr std::size_t CHANNEL_KEPT = 1u << 20;

}  // namespace

// A shell runs only in a console run that has neither checks nor tests.
bool has_shell(const RunRequest& request) {
    return request.shell != ShellMode::None && request.console && !request.checks && !request.run_tests;
}

std::vector<std::string> shell_arguments(const RunRequest& request) {
    if (!has_shell(request)) {
        return {};
    }
    // Without a shell the program gets no extra argument; otherwise exactly one flag selects the
    // shell mode.
    return {request.shell == ShellMode::Alone ? "--shell-alone" : "--shell"};
}

ShellFollower::ShellFollower(const RunRequest& request, bool isolated)
    : enabled_(has_shell(request)),
      isolated_(isolated),
      workspace_(request.workspace.has_value()),
      trace_(request.trace),
      wall_time_(request.limits.wall_time) {}

void ShellFollower::output(Stream stream, std::string_view bytes) {
    // Once the shell has started, output belongs to statements, not to the program's result, so
    // nothing more is kept.
    if (!enabled_ || started_) {
        return;
    }
    (stream == Stream::Out ? out_ : err_).append(bytes);
}

void ShellFollower::cut(Stream stream) {
    if (enabled_ && !started_) {
        (stream == Stream::Out ? out_cut_ : err_cut_) = true;
    }
}

void ShellFollower::channel_bytes(std::string_view bytes) {
    // The channel is capped at CHANNEL_KEPT: with 1048000 bytes kept and 1000 arriving, only 576
    // are appended.
    if (enabled_ && trace_ && !started_ && channel_.size() < CHANNEL_KEPT) {
        channel_.append(bytes.substr(0, CHANNEL_KEPT - channel_.size()));
    }
}

RunResult ShellFollower::program_result(const ChannelReport& report) const {
    RunResult result;
    result.out = out_;
    result.err = err_;
    result.out_cut = out_cut_;
    result.err_cut = err_cut_;
    result.error = report.error;
    // Without an exit code in the report, an error counts as exit 1 and its absence as 0.
    result.exit_code = report.exit_code ? *report.exit_code : report.error ? 1 : 0;
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
    result.isolated = isolated_;
    result.workspace = workspace_;
    if (trace_) {
        result.trace = std::make_shared<const Trace>(Trace::read(channel_));
    }
    return result;
}

void ShellFollower::signal(ChannelSignal signal, const ShellNews* news, const ChannelReport& report,
                           std::vector<RunEvent>& events) {
    if (!enabled_) {
        return;
    }
    switch (signal) {
        case ChannelSignal::ShellStarted: {
            started_ = true;
            RunEvent event{RunEvent::Kind::ShellStarted, {}};
            event.program = std::make_shared<const RunResult>(program_result(report));
            events.push_back(std::move(event));
            // Cleared only after program_result has copied them; with started_ set, nothing is
            // appended again.
            out_.clear();
            err_.clear();
            channel_.clear();
            break;
        }
        case ChannelSignal::Prompt:
            if (!started_ || news == nullptr) {
                break;
            }
            // A statement that failed or was stopped is reported before the prompt that follows
            // it.
            if (line_error_ || pending_stop_ != StopReason::None) {
                RunEvent failed{RunEvent::Kind::LineFailed, {}};
                failed.error = std::move(line_error_);
                failed.stopped = pending_stop_;
                events.push_back(std::move(failed));
            }
            line_error_.reset();
            pending_stop_ = StopReason::None;
            line_running_ = false;
            // The shell's own work between statements has the time of one, and the next statement's
            // output counts anew.
            allowance_due_ = true;
            output_restarts_ = true;
            events.push_back({RunEvent::Kind::Prompt, news->prompt});
            break;
        case ChannelSignal::LineStarted:
            if (started_) {
                line_running_ = true;
                allowance_due_ = true;
                line_error_.reset();
                pending_stop_ = StopReason::None;
            }
            break;
        case ChannelSignal::LineError:
            // Also for a statement that could not be read, which never ran.
            if (started_ && news != nullptr) {
                line_error_ = news->error;
            }
            break;
        case ChannelSignal::LineStopped:
            // A stop counts as processor time only while a statement runs, and never replaces a
            // stop already recorded.
            if (line_running_ && pending_stop_ == StopReason::None) {
                pending_stop_ = StopReason::CpuTime;
            }
            break;
        default:
            break;
    }
}

std::optional<std::chrono::milliseconds> ShellFollower::new_allowance() {
    if (!allowance_due_) {
        return std::nullopt;
    }
    // The flag is consumed, so a second call before the next prompt or statement start returns
    // nothing.
    allowance_due_ = false;
    return wall_time_;
}

bool ShellFollower::restart_output() {
    const bool restart = output_restarts_;
    // One-shot: the run restarts the output limits only once per prompt.
    output_restarts_ = false;
    return restart;
}

}  // namespace kelvara
