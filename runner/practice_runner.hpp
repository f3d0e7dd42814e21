#pragma once

// Offline practice: runs a learner's Python program (and, for a challenge, its checks) with the
// Python 3 of this computer, inside a bubblewrap sandbox when one can be made: no network, no view
// of the home or data folder, a read-only system, a fresh working folder that vanishes afterwards,
// its own process numbers, and the resource limits of RunLimits. Without bubblewrap the program runs
// under the limits alone, and every result says so.
//
// A project's program runs in its workspace instead: the workspace is its working folder, the only
// place it can write to in the sandbox, and keeps what it writes for the next run, within
// WORKSPACE_MAX_FILES files and WORKSPACE_MAX_BYTES bytes.
//
// The program travels as a file, never through a shell or a command line. A harness shipped beside
// the pack file runs it and reports the learner's error and each check's verdict on a channel of its
// own, which the program's prints cannot be confused with.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runner/harness_channel.hpp"
#include "runner/process.hpp"
#include "runner/trace.hpp"
#include "runner/workspace.hpp"

namespace kelvara {

// The interpreter that runs the learner's code and the folders it needs to see (read-only) in the
// sandbox: its installation prefix and base prefix when they lie outside /usr (pyenv, a venv).
struct PythonInstall {
    std::filesystem::path executable;
    std::vector<std::filesystem::path> folders;
    // Its compiled code's tag and its version ("cpython-311 3.11.2 (main, …)"); empty when unknown.
    std::string version;
};

// A project's workspace: the program runs there, in place of a fresh empty folder, and what it
// writes there stays for the next run.
struct WorkspaceRun {
    std::filesystem::path folder;   // made and validated by the app's workspace code
    std::string entry = "main.py";  // the file that runs: a plain relative name inside it
};

// A Python shell in the console: none, one that follows the program in its namespace (as `python -i`
// does), or one of its own that runs no program.
enum class ShellMode { None, AfterProgram, Alone };

struct RunRequest {
    // The program; ignored for a workspace run, which runs the workspace's entry file.
    std::string code;
    // What the program reads first. Without `console` its input ends there.
    std::string input;
    // A console run: the input stays open for lines sent with PracticeRun::send_input until
    // PracticeRun::end_input.
    bool console = false;
    // With checks the program runs first, then each check is evaluated in its namespace.
    std::optional<std::vector<PracticeCheck>> checks;
    // The check file whose functions are among the checks (their expression is "@name"), relative to
    // RunnerSettings::checks_folder; empty when none is.
    std::string check_file = {};
    RunLimits limits;
    // The checks' own wall time, all of them together, counted from the end of the program.
    std::chrono::milliseconds checks_time{5000};
    // Run in a workspace. A plain run and a tests run work on the real files; a run with checks works
    // on a copy, so that checking never changes the learner's files.
    std::optional<WorkspaceRun> workspace = {};
    bool run_tests = false;  // with a workspace: run its unittest tests instead of the entry
    // Step through: the program runs under the harness's step recorder (no checks then).
    bool trace = false;
    // The command-line arguments the program is run with, its sys.argv[1:] (not for a workspace).
    std::vector<std::string> arguments = {};
    // With `console` and without checks or tests: a shell reads statements from the console once the
    // program has ended (also with an error or sys.exit(), not when it was stopped). Each statement has
    // the wall and processor time of `limits` of its own, and the run ends with the shell (the end of
    // input, exit(), the input wait limit).
    ShellMode shell = ShellMode::None;
};

struct RunResult;

// What a run reports while it goes, in order, on the runner's thread.
struct RunEvent {
    enum class Kind {
        Out,              // `text` was printed on standard output
        Err,              // `text` was printed on standard error
        OutCut,           // standard output passed its limit: the rest is not kept
        ErrCut,           // the same for standard error
        WaitingForInput,  // the program waits for a line of input
        InputRead,        // it got one (or the end of input)
        // The shell: the program has ended and the shell starts, `program` holding the program's result
        // (as a run without a shell would have ended); the shell waits for a line, showing the prompt
        // `text`; a statement ended with `error` (its traceback went to standard error) or was stopped
        // (`stopped`: WallTime or CpuTime at its limits, Cancelled when interrupted as asked).
        ShellStarted,
        Prompt,
        LineFailed,
    };
    Kind kind = Kind::Out;
    std::string text;
    std::optional<LearnerError> error = {};
    StopReason stopped = StopReason::None;
    std::shared_ptr<const RunResult> program = {};
};

struct RunResult {
    std::string out;
    std::string err;
    bool out_cut = false;
    bool err_cut = false;
    std::optional<int> exit_code;
    int signal = 0;
    StopReason stopped = StopReason::None;
    double seconds = 0;
    bool isolated = false;
    std::optional<LearnerError> error;
    std::vector<CheckOutcome> checks;
    // A tests run's tests, in the order they ran, how many it found, and when it ended before
    // reporting them all (a test ended the process), the test that was running: "" when it did not.
    std::vector<TestOutcome> tests = {};
    std::optional<std::size_t> tests_found = {};
    std::string tests_stopped_in = {};
    // The run was in a workspace, whose limits replace a lesson run's (a write that is too large
    // filled the workspace).
    bool workspace = false;
    // Set when the program could not be run at all (no Python, the harness missing); a sentence.
    std::string failure;
    // The steps recorded by a RunRequest::trace run (shared: results are copied around).
    std::shared_ptr<const Trace> trace;

    // Never true for a program that ended with an error or was stopped, whatever its checks say.
    bool all_checks_pass() const;
    std::vector<std::string> failed_labels() const;
};

// Settings of a runner; the defaults find everything where the installed application expects it.
struct RunnerSettings {
    // The interpreter to run: a fixed path (the KELVARA_PYTHON build setting), else `python3` looked
    // up on `search_path`.
    std::optional<std::filesystem::path> python;
    std::string search_path;
    // bubblewrap; absent: run without isolation.
    std::optional<std::filesystem::path> bwrap;
    std::filesystem::path harness;
    // The exercises' check files.
    std::filesystem::path checks_folder;
    // Where the per-run working folders are made.
    std::filesystem::path temp_folder;
    // Where the harness's code compiled ahead is kept (the user's cache folder); empty: not kept, each
    // run compiles the harness.
    std::filesystem::path bytecode_folder;

    static RunnerSettings defaults();
};

// The check files' folder: "checks" beside the harness, else (a development build) `source_folder`
// when that one exists.
std::filesystem::path checks_folder_in(const std::filesystem::path& harness_folder,
                                       const std::filesystem::path& source_folder);

// An executable file named `name` in the ':'-separated `search_path`, as a shell would find it.
std::optional<std::filesystem::path> find_program(const std::string& name, const std::string& search_path);

// Asks `command` (a Python 3) for its real executable and installation folders. Absent when it does
// not run or is not Python 3.
std::optional<PythonInstall> resolve_python(const std::filesystem::path& command);

// The harness (`harness` and its modules beside it) compiled by `python` ahead of the runs, in a folder
// of `cache` named after the sources and the interpreter: each NAME.py as NAME.pyc, the harness's own
// one run in place of its source. Made when missing; absent when it cannot be made.
std::optional<std::filesystem::path> harness_bytecode(const PythonInstall& python,
                                                      const std::filesystem::path& harness,
                                                      const std::filesystem::path& cache);

// The bubblewrap command line that runs `python_arguments` with `install`: `run_folder` (holding the
// program and checks) appears read-only at /kelvara, `harness` (its source or its compiled
// code) in /opt/kelvara under its own name (a run adds the harness's modules it needs beside it), and the
// working folder /sandbox is an empty in-memory folder.
std::vector<std::string> sandbox_command(const std::filesystem::path& bwrap, const PythonInstall& install,
                                         const std::filesystem::path& run_folder,
                                         const std::filesystem::path& harness, const RunLimits& limits);

// A run in progress. Dropping the last reference cancels it and waits for the worker to end, which
// takes no longer than killing the program does.
class PracticeRun {
public:
    ~PracticeRun();
    PracticeRun(const PracticeRun&) = delete;
    PracticeRun& operator=(const PracticeRun&) = delete;
    void cancel();
    // A console run's input: `text` goes to the program as typed (add the line break); end_input
    // closes the input, so that the program reads the end of file. Neither waits.
    void send_input(const std::string& text);
    void end_input();
    // Interrupts the shell's statement that is running (KeyboardInterrupt, as Ctrl+C in a terminal):
    // the shell lives on with its names, unless the statement does not stop within INTERRUPT_GRACE,
    // which ends the run as cancel() does. Does nothing at any other time. Does not wait.
    void interrupt();

private:
    friend class PracticeRunner;
    PracticeRun();
    int cancel_write_ = -1;
    int cancel_read_ = -1;
    int input_write_ = -1;
    int input_read_ = -1;
    std::thread worker_;
};

class PracticeRunner : public std::enable_shared_from_this<PracticeRunner> {
public:
    explicit PracticeRunner(RunnerSettings settings = RunnerSettings::defaults());

    // True when an interpreter is there to try (found on the search path or at the fixed path);
    // cheap, runs nothing.
    bool python_found() const;
    // False when bubblewrap is missing or was found unable to make a sandbox here.
    bool isolation_available() const;
    const RunnerSettings& settings() const { return settings_; }

    // Runs `request` on a worker thread and calls `events` there as the program prints and reads,
    // then `done` with the result, unless the run was cancelled first (a cancelled run still reports
    // its result to `done` when `report_cancelled`). The runner must be owned by a std::shared_ptr;
    // the run keeps it alive. The first run also finds out the interpreter's folders and whether
    // bubblewrap works.
    std::shared_ptr<PracticeRun> start(RunRequest request, std::function<void(RunResult)> done,
                                       std::function<void(RunEvent)> events = {},
                                       bool report_cancelled = false);
    // The same, waiting for the result (no console: the input ends after request.input).
    RunResult run(const RunRequest& request);

private:
    RunResult execute(const RunRequest& request, int cancel_fd, int input_fd,
                      const std::function<void(RunEvent)>& events);
    std::optional<PythonInstall> install();
    std::optional<std::filesystem::path> compiled_harness() const;
    static void prepare_trace(const RunRequest& request, const std::filesystem::path& folder,
                              const std::filesystem::path& harness, std::vector<std::string>& sandbox_argv);

    RunnerSettings settings_;
    mutable std::mutex mutex_;
    std::mutex resolve_mutex_;  // held while the interpreter is asked and the harness compiled
    bool resolved_ = false;
    std::optional<PythonInstall> install_;
    std::optional<std::filesystem::path> compiled_harness_;
    bool isolation_failed_ = false;
};

}  // namespace kelvara
