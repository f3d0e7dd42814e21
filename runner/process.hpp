#pragma once

// Runs one outside program to its end under resource limits, feeding it standard input and
// collecting standard output, standard error and an optional result channel (file descriptor 3).
// A watcher sees what the program writes as it is read, and the standard input can stay open for
// lines that arrive while the program runs (a console).
// Every program is started by a small launcher program (kelvara_launcher, beside the executable) that
// the application spawns without copying itself. Under limits the launcher stays as the run's reaper:
// everything the program starts becomes its child once orphaned (also what detaches itself with setsid
// or a double fork), and it kills them all when the program ends or the run is stopped. Where the
// system offers one, a cgroup per run holds them too. No shell is involved: the arguments go to execve
// as they are.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvara {

struct RunLimits {
    std::chrono::milliseconds wall_time{5000};
    int cpu_seconds = 5;
    std::uint64_t memory_bytes = 256ull << 20;
    std::size_t output_bytes = 64u << 10;  // kept per stream; the rest is read and dropped
    std::uint64_t file_bytes = 1u << 20;   // the largest file the program may write
    // How long the program may wait for the learner to type; this time does not count as wall time.
    std::chrono::milliseconds input_wait{10 * 60 * 1000};
    std::uint64_t processes = 64;  // processes (and threads) of a run at once
    // When above cpu_seconds: the processor time of the whole run (the hard limit), while cpu_seconds is
    // the soft one, which the program may raise up to it. A shell gives each statement its own budget so.
    int cpu_ceiling_seconds = 0;
};

// Why a run ended before the program did.
enum class StopReason { None, WallTime, CpuTime, Cancelled, InputWait };

enum class Stream { Out, Err, Channel };

// The launcher that starts every run's program: beside the executable, as installed; else the one of
// the build tree (tests, benchmarks). Named in the error when neither is there.
const std::string& launcher_path();
// The program that runs between bubblewrap and the learner's program and tells the channel the signal
// that killed it; found as the launcher is.
const std::string& signal_teller_path();

// Follows a run as it goes, on the thread that runs it.
class ProcessWatcher {
public:
    virtual ~ProcessWatcher() = default;
    // What the program wrote, as it is read. For standard output and error only the kept part (see
    // RunLimits::output_bytes) arrives; `cut` is called once when a stream passes its limit.
    virtual void data(Stream stream, std::string_view bytes) = 0;
    virtual void cut(Stream) {}
    // While true the wall clock stands still: the program waits for the learner to type.
    virtual bool waiting_for_input() const { return false; }
    // A fresh wall-time allowance that starts now (checks get their own budget); asked after each
    // piece of the channel.
    virtual std::optional<std::chrono::milliseconds> new_allowance() { return std::nullopt; }
    // While true, the program is at a piece of work that can be interrupted on its own (a statement of a
    // shell): at the wall limit, or when an interruption is asked for, its interpreter gets SIGINT in
    // place of the run ending, and the run ends only if the piece has not finished INTERRUPT_GRACE later.
    virtual bool interruptible() const { return false; }
    // The run interrupted the program's piece of work: at the wall limit (WallTime), or as asked
    // (Cancelled).
    virtual void interrupted(StopReason) {}
    // Asked after each piece of the channel: true when the output and the channel kept so far go (the
    // channel's first line, "start", stays) and their limits count anew (each statement of a shell has
    // its own).
    virtual bool restart_output() { return false; }
};

// How long an interrupted piece of work may take to finish before the run ends.
constexpr std::chrono::milliseconds INTERRUPT_GRACE{1500};
// What is written to a run's cancel descriptor: CANCEL_RUN ends the run; INTERRUPT_WORK interrupts the
// piece of work the watcher calls interruptible, and does nothing at any other time.
constexpr char CANCEL_RUN = 1;
constexpr char INTERRUPT_WORK = 2;

struct ProcessLaunch {
    std::vector<std::string> argv;  // argv[0] is the program's path
    std::vector<std::string> env;   // the whole environment, "NAME=value"
    std::string working_folder;
    std::string input;
    // When >= 0, after `input` the program's standard input takes what can be read from this
    // descriptor, until its end of file, which ends the program's input too.
    int input_fd = -1;
    RunLimits limits;
    bool apply_limits = true;  // false: only the wall time applies (finding Python, probes)
    bool result_channel = false;
};

struct ProcessOutcome {
    std::string out;
    std::string err;
    std::string channel;
    bool out_cut = false;
    bool err_cut = false;
    std::optional<int> exit_code;  // when the program exited normally
    int signal = 0;                // the signal that ended it, 0 when it exited
    StopReason stopped = StopReason::None;
    double seconds = 0;       // wall time from start to end
    double cpu_seconds = 0;   // user + system time of the program and its waited-for children
    std::string start_error;  // set when the program could not be started at all
    // How the run was held. Where the system lets us make a cgroup for it, the memory limit holds for
    // all its processes together and the process cap binds root too; else each process has the memory
    // limit of its own and the cap is RLIMIT_NPROC, which root escapes.
    bool memory_whole_run = false;
    bool processes_by_cgroup = false;
    bool memory_exceeded = false;   // the whole-run memory cap was reached and a process killed for it
    std::uint64_t memory_peak = 0;  // the most memory the run held at once; 0 when not measured
};

// Whether a program killed by `signal` after `cpu_seconds` of processor time met the processor limit.
StopReason stop_for_signal(int signal, double cpu_seconds, const RunLimits& limits);

// Runs `launch` to its end, on the calling thread. Writing a byte to `cancel_fd` (when >= 0) stops the
// run with StopReason::Cancelled, or (INTERRUPT_WORK) interrupts what the watcher calls interruptible.
ProcessOutcome run_process(const ProcessLaunch& launch, int cancel_fd = -1,
                           ProcessWatcher* watcher = nullptr);

// `text` cut to at most `bytes` bytes without splitting a UTF-8 sequence.
std::string cut_utf8(std::string text, std::size_t bytes);

}  // namespace kelvara
