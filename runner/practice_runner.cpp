#include "runner/practice_runner.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "packs/packs.hpp"
#include "runner/shell_run.hpp"
#include "runner/workspace_run.hpp"

extern char** environ;

namespace kelvara {

namespace fs = std::filesystem;

namespace {

// Where the sandbox shows the run's files and where the learner's program works.
constexpr const char* RUN_MOUNT = "/kelvara";
constexpr const char* WORK_MOUNT = "/sandbox";
// Room for the files a program writes in its working folder and in /tmp (each file at most
// RunLimits::file_bytes).
constexpr std::uint64_t WORK_FOLDER_BYTES = 16u << 20;
constexpr const char* HARNESS_NAME = "kelvara_checks.py";
// The step recorder beside the harness, and the file in the run folder that asks for it.
constexpr const char* TRACER_STEM = "kelvara_trace";
constexpr const char* TRACE_REQUEST = ".kelvara-trace";
// Where the sandbox shows the files of the harness: each bound read-only on its own, only those a run
// needs.
constexpr const char* HARNESS_FOLDER_MOUNT = "/opt/kelvara";
// The harness's own modules beside it, which it loads by their paths.
constexpr const char* ERRORS_MODULE = "kelvara_errors.py";
constexpr const char* CHECKS_MODULE = "kelvara_check_run.py";
constexpr const char* WORKSPACE_MODULE = "kelvara_workspace.py";
constexpr const char* TESTS_MODULE = "kelvara_test_run.py";
constexpr const char* CHECKLIB_MODULE = "kelvara_checklib.py";
constexpr const char* SHELL_MODULE = "kelvara_shell.py";
// Every module of the harness beside it, by name without ".py": what is compiled ahead.
constexpr const char* HARNESS_MODULES[] = {"kelvara_errors",    "kelvara_check_run", "kelvara_checklib",
                                           "kelvara_workspace", "kelvara_test_run",  "kelvara_trace",
                                           "kelvara_shell"};
// Compiles the harness's files (arguments: their folder, the folder to write to, the names without
// ".py") into NAME.pyc files in the layout the interpreter runs as a script: its magic number, twelve
// bytes it does not read there, the marshalled code.
constexpr const char* COMPILE_HARNESS =
    "import marshal, os, sys\n"
    "from importlib.util import MAGIC_NUMBER\n"
    "source, target = sys.argv[1], sys.argv[2]\n"
    "for name in sys.argv[3:]:\n"
    "    path = os.path.join(source, name + '.py')\n"
    "    with open(path, encoding='utf-8') as text:\n"
    "        code = compile(text.read(), path, 'exec', dont_inherit=True)\n"
    "    with open(os.path.join(target, name + '.pyc'), 'wb') as out:\n"
    "        out.write(MAGIC_NUMBER + bytes(12) + marshal.dumps(code))\n";
// The check file of a run, in the run folder beside the checks list.
constexpr const char* CHECK_FILE_NAME = "checks.py";
constexpr std::chrono::seconds RESOLVE_TIME{20};
constexpr std::chrono::milliseconds CHECKS_GRACE{2000};

// Where the sandbox shows `harness` (the harness's source or its compiled code).
std::string harness_mount(const fs::path& harness) {
    return std::string(HARNESS_FOLDER_MOUNT) + "/" + harness.filename().string();
}

std::string escape_field(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

bool is_within(const fs::path& path, const fs::path& folder) {
    const auto [folder_end, path_at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folder_end == folder.end();
}

void write_plain(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
        throw std::runtime_error("could not write " + path.string());
    }
}

// A fresh private folder for one run, removed with everything in it.
class RunFolder {
public:
    explicit RunFolder(const fs::path& parent) {
        std::string pattern = (parent / "kelvara-run-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("could not make a working folder in " + parent.string() + ": " +
                                     std::strerror(errno));
        }
        path_ = pattern;
    }
    ~RunFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

std::vector<std::string> learner_environment(const std::string& home) {
    return {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=" + home, "TMPDIR=/tmp", "LANG=C.UTF-8",
            "LC_ALL=C.UTF-8"};
}

std::vector<std::string> own_environment() {
    std::vector<std::string> variables;
    for (char** variable = environ; variable != nullptr && *variable != nullptr; ++variable) {
        variables.emplace_back(*variable);
    }
    return variables;
}

// Passes a run's output on as events and follows the harness's channel: while the program waits
// for input the wall clock stands still, the checks get a time budget of their own, and so does each
// statement of a shell.
class RunWatcher : public ProcessWatcher {
public:
    RunWatcher(const std::function<void(RunEvent)>& events, const RunRequest& request,
               const std::vector<PracticeCheck>& checks, bool isolated)
        : events_(events), checks_time_(request.checks_time), channel_(checks), shell_(request, isolated) {}

    void data(Stream stream, std::string_view bytes) override {
        if (stream == Stream::Channel) {
            shell_.channel_bytes(bytes);
            read_channel(bytes);
            return;
        }
        shell_.output(stream, bytes);
        emit({stream == Stream::Out ? RunEvent::Kind::Out : RunEvent::Kind::Err, std::string(bytes)});
    }
    void cut(Stream stream) override {
        if (stream != Stream::Channel) {
            shell_.cut(stream);
            emit({stream == Stream::Out ? RunEvent::Kind::OutCut : RunEvent::Kind::ErrCut, {}});
        }
    }
    bool waiting_for_input() const override { return waiting_; }
    bool interruptible() const override { return shell_.line_running(); }
    void interrupted(StopReason why) override { shell_.interrupted(why); }
    bool restart_output() override { return shell_.restart_output(); }
    std::optional<std::chrono::milliseconds> new_allowance() override {
        if (const auto statement = shell_.new_allowance()) {
            return statement;
        }
        if (!checks_started_ || allowance_given_) {
            return std::nullopt;
        }
        allowance_given_ = true;
        // The harness gives a check that ignores its interruption a moment more before it reports the
        // timeout itself; the run's clock must not end it first.
        return checks_time_ + CHECKS_GRACE;
    }

    bool started() const { return started_; }
    // Passes on what was held back before the harness started (Python's own complaints).
    void release() {
        for (RunEvent& event : held_) {
            deliver(std::move(event));
        }
        held_.clear();
    }

private:
    void read_channel(std::string_view bytes) {
        const std::vector<ChannelSignal> signals = channel_.feed(bytes);
        std::size_t news = 0;
        for (const ChannelSignal signal : signals) {
            const bool told = signal == ChannelSignal::ShellStarted || signal == ChannelSignal::Prompt ||
                              signal == ChannelSignal::LineError || signal == ChannelSignal::LineStopped;
            const ShellNews* said =
                told && news < channel_.shell_news().size() ? &channel_.shell_news()[news++] : nullptr;
            std::vector<RunEvent> shell_events;
            shell_.signal(signal, said, channel_.report(), shell_events);
            for (RunEvent& event : shell_events) {
                emit(std::move(event));
            }
            switch (signal) {
                case ChannelSignal::Started:
                    started_ = true;
                    release();
                    break;
                case ChannelSignal::WaitingForInput:
                    waiting_ = true;
                    emit({RunEvent::Kind::WaitingForInput, {}});
                    break;
                case ChannelSignal::InputRead:
                    waiting_ = false;
                    emit({RunEvent::Kind::InputRead, {}});
                    break;
                case ChannelSignal::ChecksStarted:
                    waiting_ = false;
                    checks_started_ = true;
                    break;
                default:
                    break;
            }
        }
    }
    void emit(RunEvent event) {
        if (!started_) {
            held_.push_back(std::move(event));
        } else {
            deliver(std::move(event));
        }
    }
    void deliver(RunEvent event) {
        if (events_) {
            events_(std::move(event));
        }
    }

    const std::function<void(RunEvent)>& events_;
    std::chrono::milliseconds checks_time_;
    HarnessChannel channel_;
    ShellFollower shell_;
    std::vector<RunEvent> held_;
    bool started_ = false;
    bool waiting_ = false;
    bool checks_started_ = false;
    bool allowance_given_ = false;
};

// Copies into `run_folder` the modules that the check file shares with others: those whose names start
// with "_" beside it ("_quiz.py") and, for a project's milestone, in the projects' folder ("_menus.py").
void copy_shared_check_modules(const fs::path& checks_folder, const fs::path& check_file,
                               const fs::path& run_folder) {
    std::vector<fs::path> folders{check_file.parent_path()};
    const fs::path relative = check_file.lexically_relative(checks_folder);
    if (std::distance(relative.begin(), relative.end()) > 2) {
        folders.push_back(check_file.parent_path().parent_path());
    }
    for (const fs::path& folder : folders) {
        for (const fs::directory_entry& shared : fs::directory_iterator(folder)) {
            const std::string name = shared.path().filename().string();
            if (name.starts_with('_') && name.ends_with(".py") && shared.is_regular_file()) {
                fs::copy_file(shared.path(), run_folder / name, fs::copy_options::overwrite_existing);
            }
        }
    }
}

// Gives the harness the arguments that the program is run with: "--arguments COUNT ARGUMENT...".
void add_program_arguments(std::vector<std::string>& harness_arguments, const RunRequest& request) {
    if (request.arguments.empty()) {
        return;
    }
    harness_arguments.insert(harness_arguments.end(),
                             {"--arguments", std::to_string(request.arguments.size())});
    harness_arguments.insert(harness_arguments.end(), request.arguments.begin(), request.arguments.end());
}

// The modules of the harness that a run of `request` loads (the step recorder aside).
std::vector<std::string> harness_modules(const RunRequest& request) {
    std::vector<std::string> modules{ERRORS_MODULE};
    if (has_shell(request)) {
        modules.emplace_back(SHELL_MODULE);
    }
    const bool tests = request.workspace && request.run_tests;
    if (request.workspace) {
        modules.emplace_back(WORKSPACE_MODULE);
    }
    if (tests) {
        modules.emplace_back(TESTS_MODULE);
    } else if (request.checks) {
        modules.emplace_back(CHECKS_MODULE);
        modules.emplace_back(CHECKLIB_MODULE);
    }
    return modules;
}

// Binds `file`, a file of the harness, read-only beside the harness in the sandbox of `sandbox_argv`:
// before the root turns read-only, where a workspace's sandbox does that (the bind needs a place to
// mount on), else before the command.
void bind_beside_harness(std::vector<std::string>& sandbox_argv, const fs::path& file) {
    auto end = std::find(sandbox_argv.begin(), sandbox_argv.end(), std::string("--remount-ro"));
    if (end == sandbox_argv.end()) {
        end = std::find(sandbox_argv.begin(), sandbox_argv.end(), std::string("--"));
    }
    sandbox_argv.insert(end, {"--ro-bind", file.string(),
                              std::string(HARNESS_FOLDER_MOUNT) + "/" + file.filename().string()});
}

// Binds `modules` (files beside `harness`) read-only beside the harness in the sandbox of
// `sandbox_argv`, once every other file of the harness is bound, and makes their folder a read-only one
// of its own: else it would be a writable part of the sandbox's root.
void bind_harness_modules(std::vector<std::string>& sandbox_argv, const fs::path& harness,
                          const std::vector<std::string>& modules) {
    for (const std::string& name : modules) {
        bind_beside_harness(sandbox_argv, harness.parent_path() / name);
    }
    const auto harness_bind = std::find(sandbox_argv.begin(), sandbox_argv.end(), harness_mount(harness));
    if (harness_bind - sandbox_argv.begin() < 2) {
        return;
    }
    sandbox_argv.insert(harness_bind - 2, {"--tmpfs", HARNESS_FOLDER_MOUNT});
    const auto end = std::find(sandbox_argv.begin(), sandbox_argv.end(), std::string("--"));
    sandbox_argv.insert(end, {"--remount-ro", HARNESS_FOLDER_MOUNT});
}

// In the sandbox, the program runs under a small program that tells the channel the signal that killed
// it (bubblewrap's own exit status cannot tell a signal from an exit status above 128): bound beside
// the harness, it goes before the program on the command line that ends `sandbox_argv`.
void add_signal_teller(std::vector<std::string>& sandbox_argv) {
    bind_beside_harness(sandbox_argv, signal_teller_path());
    sandbox_argv.insert(
        sandbox_argv.end(),
        {std::string(HARNESS_FOLDER_MOUNT) + "/" + fs::path(signal_teller_path()).filename().string(), "3"});
}

// Completes `launch` for a run in `workspace` (the real one or a copy), with `python_arguments` (the
// interpreter and its options) before the harness's (`harness`: its source or its compiled code).
void workspace_launch(ProcessLaunch& launch, std::vector<std::string> python_arguments,
                      const RunRequest& request, const fs::path& workspace, const fs::path& run_folder,
                      bool isolated, const RunnerSettings& settings, const PythonInstall& python,
                      const fs::path& harness) {
    launch.limits.file_bytes = workspace_file_bytes(workspace);
    const std::string seen_as = isolated ? std::string(WORKSPACE_MOUNT) : workspace.string();
    // No __pycache__ folders among the learner's files.
    python_arguments.insert(python_arguments.begin() + 1, "-B");
    python_arguments.push_back(isolated ? harness_mount(harness) : harness.string());
    python_arguments.push_back("3");
    if (request.trace) {
        python_arguments.push_back("--trace");
    }
    for (std::string& argument : shell_arguments(request)) {
        python_arguments.push_back(std::move(argument));
    }
    for (std::string& argument : workspace_arguments(seen_as, request)) {
        python_arguments.push_back(std::move(argument));
    }
    if (request.checks) {
        python_arguments.push_back(((isolated ? fs::path(RUN_MOUNT) : run_folder) / "checks.txt").string());
    }
    if (isolated) {
        launch.argv = workspace_sandbox_command(*settings.bwrap, python, run_folder, RUN_MOUNT, harness,
                                                harness_mount(harness), workspace);
        add_signal_teller(launch.argv);
    } else {
        launch.working_folder = workspace.string();
    }
    launch.argv.insert(launch.argv.end(), python_arguments.begin(), python_arguments.end());
    launch.env = learner_environment(seen_as);
}

}  // namespace

bool RunResult::all_checks_pass() const {
    return !error && stopped == StopReason::None && failure.empty() && !checks.empty() &&
           std::all_of(checks.begin(), checks.end(),
                       [](const CheckOutcome& c) { return c.status == CheckStatus::Pass; });
}

std::vector<std::string> RunResult::failed_labels() const {
    std::vector<std::string> labels;
    for (const CheckOutcome& check : checks) {
        if (check.status != CheckStatus::Pass) {
            labels.push_back(check.label);
        }
    }
    return labels;
}

RunnerSettings RunnerSettings::defaults() {
    RunnerSettings settings;
#ifdef KELVARA_PYTHON
    if (std::string_view(KELVARA_PYTHON).size() > 0) {
        settings.python = fs::path(KELVARA_PYTHON);
    }
#endif
    const char* path = std::getenv("PATH");
    settings.search_path = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    settings.bwrap = find_program("bwrap", settings.search_path);
    if (!settings.bwrap) {
        settings.bwrap = find_program("bwrap", "/usr/bin:/bin");
    }
    settings.harness = _shipped_pack_path().parent_path() / HARNESS_NAME;
#ifdef KELVARA_CHECKS_SOURCE_DIR
    settings.checks_folder = checks_folder_in(settings.harness.parent_path(), KELVARA_CHECKS_SOURCE_DIR);
#else
    settings.checks_folder = checks_folder_in(settings.harness.parent_path(), {});
#endif
    // The user's cache folder, as the XDG base directories place it.
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    if (cache != nullptr && cache[0] == '/') {
        settings.bytecode_folder = fs::path(cache) / "kelvara" / "harness";
    } else if (home != nullptr && home[0] == '/') {
        settings.bytecode_folder = fs::path(home) / ".cache" / "kelvara" / "harness";
    }
    std::error_code error;
    settings.temp_folder = fs::temp_directory_path(error);
    if (error) {
        settings.temp_folder = "/tmp";
    }
    return settings;
}

fs::path checks_folder_in(const fs::path& harness_folder, const fs::path& source_folder) {
    const fs::path beside = harness_folder / "checks";
    std::error_code error;
    if (source_folder.empty() || fs::is_directory(beside, error) || !fs::is_directory(source_folder, error)) {
        return beside;
    }
    return source_folder;
}

std::optional<fs::path> find_program(const std::string& name, const std::string& search_path) {
    for (const std::string& folder : split(search_path, ':')) {
        const fs::path candidate = (folder.empty() ? fs::path(".") : fs::path(folder)) / name;
        std::error_code error;
        if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

std::optional<PythonInstall> resolve_python(const fs::path& command) {
    ProcessLaunch launch;
    launch.argv = {command.string(), "-I", "-c",
                   "import os, sys\n"
                   "print(sys.version_info[0])\n"
                   "print(sys.executable)\n"
                   "print(os.path.dirname(os.path.realpath(sys.executable)))\n"
                   "print(sys.prefix)\n"
                   "print(sys.base_prefix)\n"
                   "print(sys.implementation.cache_tag, sys.version.replace('\\n', ' '))\n"};
    // Version managers such as pyenv need their own settings to find the interpreter.
    launch.env = own_environment();
    launch.apply_limits = false;
    launch.limits.wall_time = RESOLVE_TIME;
    const ProcessOutcome outcome = run_process(launch);
    if (!outcome.start_error.empty() || outcome.exit_code != 0) {
        return std::nullopt;
    }
    const std::vector<std::string> lines = split(outcome.out, '\n');
    if (lines.size() < 5 || lines[0] != "3" || lines[1].empty() || lines[1][0] != '/') {
        return std::nullopt;
    }
    PythonInstall install;
    install.version = lines.size() > 5 ? lines[5] : std::string();
    // Not the real path: a venv's interpreter finds its venv only when started by its own name.
    install.executable = lines[1];
    for (const fs::path& folder :
         {fs::path(lines[3]), fs::path(lines[4]), install.executable.parent_path(), fs::path(lines[2])}) {
        if (folder.empty() || !folder.is_absolute() || folder == "/" || is_within(folder, "/usr")) {
            continue;
        }
        const fs::path normal = folder.lexically_normal();
        const bool covered = std::any_of(install.folders.begin(), install.folders.end(),
                                         [&](const fs::path& known) { return is_within(normal, known); });
        if (!covered) {
            std::erase_if(install.folders, [&](const fs::path& known) { return is_within(known, normal); });
            install.folders.push_back(normal);
        }
    }
    return install;
}

std::optional<fs::path> harness_bytecode(const PythonInstall& python, const fs::path& harness,
                                         const fs::path& cache) {
    if (cache.empty() || python.version.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> names{harness.stem().string()};
    names.insert(names.end(), std::begin(HARNESS_MODULES), std::end(HARNESS_MODULES));
    // Named by what it is made of, so that a changed harness or another interpreter never meets
    // code compiled for the old one: 64-bit FNV-1a over the interpreter and every source.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&hash](const std::string& text) {
        for (const char c : text + '\0') {
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        }
    };
    mix(python.executable.string());
    mix(python.version);
    for (const std::string& name : names) {
        std::ifstream file(harness.parent_path() / (name + ".py"), std::ios::binary);
        std::ostringstream text;
        if (!(text << file.rdbuf())) {
            return std::nullopt;
        }
        mix(text.str());
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    const fs::path folder = cache / hex;
    const auto complete = [&names](const fs::path& where) {
        std::error_code error;
        return std::all_of(names.begin(), names.end(), [&](const std::string& name) {
            return fs::is_regular_file(where / (name + ".pyc"), error);
        });
    };
    if (complete(folder)) {
        return folder;
    }
    // Written in a private folder of its own and renamed into place whole, so that a run never
    // meets half of it, nor another app's half-written one.
    std::error_code error;
    fs::create_directories(cache, error);
    std::string made = (cache / "new-XXXXXX").string();
    if (::mkdtemp(made.data()) == nullptr) {
        return std::nullopt;
    }
    ProcessLaunch launch;
    launch.argv = {python.executable.string(),     "-I", "-c", COMPILE_HARNESS,
                   harness.parent_path().string(), made};
    launch.argv.insert(launch.argv.end(), names.begin(), names.end());
    launch.env = own_environment();
    launch.apply_limits = false;
    launch.limits.wall_time = RESOLVE_TIME;
    const ProcessOutcome outcome = run_process(launch);
    if (outcome.start_error.empty() && outcome.exit_code == 0 && complete(made)) {
        if (fs::exists(folder, error)) {
            fs::remove_all(folder, error);  // it lost a file
        }
        fs::rename(made, folder, error);  // fails when another one got there first: that one serves
    }
    fs::remove_all(made, error);
    if (complete(folder)) {
        return folder;
    }
    return std::nullopt;
}

std::vector<std::string> sandbox_command(const fs::path& bwrap, const PythonInstall& install,
                                         const fs::path& run_folder, const fs::path& harness,
                                         const RunLimits& limits) {
    const std::string work_size =
        std::to_string(std::max<std::uint64_t>(WORK_FOLDER_BYTES, limits.file_bytes));
    std::vector<std::string> command{
        bwrap.string(),
        // Own user, process, network, IPC, host name and cgroup namespaces: no network at all.
        "--unshare-all", "--die-with-parent", "--new-session", "--cap-drop", "ALL",
        // The system, read-only; nothing of the home folder or the data folder.
        "--ro-bind", "/usr", "/usr", "--symlink", "usr/lib", "/lib", "--symlink", "usr/lib64", "/lib64",
        "--symlink", "usr/bin", "/bin", "--symlink", "usr/sbin", "/sbin", "--ro-bind-try", "/etc/localtime",
        "/etc/localtime"};
    command.insert(command.end(),
                   {"--proc", "/proc", "--dev", "/dev", "--size", work_size, "--tmpfs", "/tmp"});
    // After /tmp, which would hide an interpreter that lives there.
    for (const fs::path& folder : install.folders) {
        command.insert(command.end(), {"--ro-bind", folder.string(), folder.string()});
    }
    command.insert(command.end(),
                   {"--size", work_size, "--tmpfs", WORK_MOUNT, "--ro-bind", run_folder.string(), RUN_MOUNT,
                    "--ro-bind", harness.string(), harness_mount(harness), "--chdir", WORK_MOUNT, "--"});
    return command;
}

void PracticeRunner::prepare_trace(const RunRequest& request, const fs::path& folder, const fs::path& harness,
                                   std::vector<std::string>& sandbox_argv) {
    if (!request.trace) {
        return;
    }
    const fs::path tracer = harness.parent_path() / (TRACER_STEM + harness.extension().string());
    std::error_code missing;
    if (!fs::is_regular_file(tracer, missing)) {
        throw std::runtime_error("the step recorder is missing from this installation: " + tracer.string());
    }
    write_plain(folder / TRACE_REQUEST, "");
    if (!sandbox_argv.empty()) {
        // The recorder is bound beside the harness, which loads it from its own folder.
        bind_beside_harness(sandbox_argv, tracer);
    }
}

PracticeRun::PracticeRun() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        cancel_read_ = fds[0];
        cancel_write_ = fds[1];
    }
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        input_read_ = fds[0];
        input_write_ = fds[1];
    }
}

PracticeRun::~PracticeRun() {
    cancel();
    if (worker_.joinable()) {
        worker_.join();
    }
    ::close(cancel_read_);
    ::close(cancel_write_);
    ::close(input_read_);
    ::close(input_write_);
}

void PracticeRun::send_input(const std::string& text) {
    std::size_t sent = 0;
    // The worker takes what is typed at once; a pipe's room (64 KiB) is far more than a learner types
    // ahead, and what does not fit is dropped rather than making the window wait.
    while (input_write_ >= 0 && sent < text.size()) {
        const ssize_t written = ::write(input_write_, text.data() + sent, text.size() - sent);
        if (written <= 0) {
            if (written < 0 && errno == EINTR) {
                continue;
            }
            break;
        }
        sent += static_cast<std::size_t>(written);
    }
}

void PracticeRun::end_input() {
    if (input_write_ >= 0) {
        ::close(input_write_);
        input_write_ = -1;
    }
}

void PracticeRun::cancel() {
    const char byte = CANCEL_RUN;
    [[maybe_unused]] const ssize_t ignored = ::write(cancel_write_, &byte, 1);
}

void PracticeRun::interrupt() {
    const char byte = INTERRUPT_WORK;
    [[maybe_unused]] const ssize_t ignored = ::write(cancel_write_, &byte, 1);
}

PracticeRunner::PracticeRunner(RunnerSettings settings) : settings_(std::move(settings)) {}

bool PracticeRunner::python_found() const {
    if (settings_.python) {
        return ::access(settings_.python->c_str(), X_OK) == 0;
    }
    return find_program("python3", settings_.search_path).has_value();
}

bool PracticeRunner::isolation_available() const {
    std::lock_guard lock(mutex_);
    return settings_.bwrap.has_value() && !isolation_failed_;
}

std::optional<PythonInstall> PracticeRunner::install() {
    // Asking the interpreter and compiling the harness start processes: done once, under a lock of
    // their own, so that the window's questions (isolation_available) never wait for them.
    std::lock_guard resolving(resolve_mutex_);
    {
        std::lock_guard lock(mutex_);
        if (resolved_) {
            return install_;
        }
    }
    std::optional<PythonInstall> install;
    std::optional<fs::path> compiled;
    const std::optional<fs::path> command =
        settings_.python ? settings_.python : find_program("python3", settings_.search_path);
    if (command) {
        install = resolve_python(*command);
    }
    if (install) {
        compiled = harness_bytecode(*install, settings_.harness, settings_.bytecode_folder);
    }
    std::lock_guard lock(mutex_);
    install_ = std::move(install);
    compiled_harness_ = std::move(compiled);
    resolved_ = true;
    return install_;
}

std::optional<fs::path> PracticeRunner::compiled_harness() const {
    std::lock_guard lock(mutex_);
    return compiled_harness_;
}

std::shared_ptr<PracticeRun> PracticeRunner::start(RunRequest request, std::function<void(RunResult)> done,
                                                   std::function<void(RunEvent)> events,
                                                   bool report_cancelled) {
    std::shared_ptr<PracticeRun> run(new PracticeRun());
    const int cancel_fd = run->cancel_read_;
    const int input_fd = request.console ? run->input_read_ : -1;
    run->worker_ =
        std::thread([self = shared_from_this(), request = std::move(request), done = std::move(done),
                     events = std::move(events), cancel_fd, input_fd, report_cancelled] {
            RunResult result = self->execute(request, cancel_fd, input_fd, events);
            if ((report_cancelled || result.stopped != StopReason::Cancelled) && done) {
                done(std::move(result));
            }
        });
    return run;
}

RunResult PracticeRunner::run(const RunRequest& request) {
    return execute(request, -1, -1, {});
}

RunResult PracticeRunner::execute(const RunRequest& request, int cancel_fd, int input_fd,
                                  const std::function<void(RunEvent)>& events) {
    RunResult result;
    const std::vector<PracticeCheck> no_checks;
    const std::vector<PracticeCheck>& checks = request.checks ? *request.checks : no_checks;
    for (const PracticeCheck& check : checks) {
        result.checks.push_back({check.label, CheckStatus::NotRun, {}});
    }

    if (request.workspace) {
        result.workspace = true;
        // A shell of its own runs no file: only the folder must be there.
        const bool no_entry = request.run_tests || (has_shell(request) && request.shell == ShellMode::Alone);
        if (const std::optional<std::string> problem = workspace_problem(*request.workspace, no_entry)) {
            result.failure = *problem;
            return result;
        }
    }
    const std::optional<PythonInstall> python = install();
    if (!python) {
        result.failure = "Python 3 was not found on this computer.";
        return result;
    }
    std::error_code missing;
    if (!fs::is_regular_file(settings_.harness, missing)) {
        result.failure =
            "The practice checker is missing from this installation: " + settings_.harness.string();
        return result;
    }
    const std::vector<std::string> modules = harness_modules(request);
    for (const std::string& name : modules) {
        const fs::path module = settings_.harness.parent_path() / name;
        if (!fs::is_regular_file(module, missing)) {
            result.failure = "The practice checker is missing from this installation: " + module.string();
            return result;
        }
    }
    // The harness as it runs: its code compiled ahead where that could be made, else its source.
    const std::optional<fs::path> compiled = compiled_harness();
    const fs::path harness =
        compiled ? *compiled / (settings_.harness.stem().string() + ".pyc") : settings_.harness;
    std::vector<std::string> bound_modules = modules;
    if (compiled) {
        for (std::string& name : bound_modules) {
            name = fs::path(name).replace_extension(".pyc").string();
        }
    }
    const fs::path check_file = settings_.checks_folder / request.check_file;
    if (request.checks && !request.check_file.empty() && !fs::is_regular_file(check_file, missing)) {
        result.failure =
            "The checks of this exercise are missing from this installation: " + check_file.string();
        return result;
    }

    try {
        for (int attempt = 0; attempt < 2; ++attempt) {
            const bool isolated = attempt == 0 && isolation_available();
            RunFolder folder(settings_.temp_folder);
            // A workspace run works in the workspace, a checked one in a copy of it.
            fs::path workspace;
            if (request.workspace && request.checks) {
                workspace = folder.path() / "workspace";
                copy_workspace(request.workspace->folder, workspace);
            } else if (request.workspace) {
                workspace = request.workspace->folder;
            } else {
                write_plain(folder.path() / "main.py", request.code);
            }
            std::string checks_text;
            for (const PracticeCheck& check : checks) {
                checks_text += escape_field(check.label) + '\t' + escape_field(check.expression) + '\n';
            }
            if (request.checks) {
                write_plain(folder.path() / "checks.txt", checks_text);
                if (!request.check_file.empty()) {
                    fs::copy_file(check_file, folder.path() / CHECK_FILE_NAME);
                    copy_shared_check_modules(settings_.checks_folder, check_file, folder.path());
                }
            }

            ProcessLaunch launch;
            launch.input = request.input;
            launch.input_fd = input_fd;
            launch.limits = request.limits;
            if (has_shell(request) && launch.limits.cpu_ceiling_seconds <= 0) {
                // Each statement gets the processor time of a run (the harness raises its soft limit);
                // the whole shell, this.
                launch.limits.cpu_ceiling_seconds = SHELL_PROCESSOR_SECONDS;
            }
            if (request.checks) {
                // The checks' work counts on top of the program's.
                launch.limits.cpu_seconds += static_cast<int>(
                    (request.checks_time + CHECKS_GRACE + std::chrono::milliseconds(999)).count() / 1000);
            }
            launch.result_channel = true;
            // Unbuffered, so that what the program prints shows as it prints it and survives a stop.
            std::vector<std::string> python_arguments{python->executable.string(), "-I", "-X", "utf8", "-u"};
            if (!workspace.empty()) {
                workspace_launch(launch, python_arguments, request, workspace, folder.path(), isolated,
                                 settings_, *python, harness);
                // The recorder is bound beside the harness in the sandbox.
                std::vector<std::string> outside_sandbox;
                prepare_trace(request, folder.path(), harness, isolated ? launch.argv : outside_sandbox);
                if (isolated) {
                    bind_harness_modules(launch.argv, harness, bound_modules);
                }
            } else if (isolated) {
                launch.argv =
                    sandbox_command(*settings_.bwrap, *python, folder.path(), harness, request.limits);
                prepare_trace(request, folder.path(), harness, launch.argv);
                bind_harness_modules(launch.argv, harness, bound_modules);
                add_signal_teller(launch.argv);
                const std::string run_mount = RUN_MOUNT;
                python_arguments.insert(python_arguments.end(), {harness_mount(harness), "3"});
                add_program_arguments(python_arguments, request);
                for (std::string& argument : shell_arguments(request)) {
                    python_arguments.push_back(std::move(argument));
                }
                python_arguments.push_back(run_mount + "/main.py");
                if (request.checks) {
                    python_arguments.push_back(run_mount + "/checks.txt");
                }
                launch.argv.insert(launch.argv.end(), python_arguments.begin(), python_arguments.end());
                launch.env = learner_environment(WORK_MOUNT);
            } else {
                const fs::path work = folder.path() / "work";
                fs::create_directory(work);
                python_arguments.insert(python_arguments.end(), {harness.string(), "3"});
                add_program_arguments(python_arguments, request);
                for (std::string& argument : shell_arguments(request)) {
                    python_arguments.push_back(std::move(argument));
                }
                python_arguments.push_back((folder.path() / "main.py").string());
                if (request.checks) {
                    python_arguments.push_back((folder.path() / "checks.txt").string());
                }
                std::vector<std::string> no_sandbox;
                prepare_trace(request, folder.path(), harness, no_sandbox);
                launch.argv = python_arguments;
                launch.working_folder = work.string();
                launch.env = learner_environment(work.string());
            }

            RunWatcher watcher(events, request, checks, isolated);
            ProcessOutcome outcome = run_process(launch, cancel_fd, &watcher);
            const bool harness_started = outcome.channel.rfind("start\n", 0) == 0;
            if (isolated && !harness_started && outcome.stopped == StopReason::None &&
                (!outcome.start_error.empty() || outcome.err.rfind("bwrap:", 0) == 0)) {
                // This machine cannot make the sandbox (no user namespaces, for example): from now on
                // run under the limits alone, and say so.
                std::lock_guard lock(mutex_);
                isolation_failed_ = true;
                continue;
            }
            if (!outcome.start_error.empty()) {
                result.failure = "Python could not be started: " + outcome.start_error;
                return result;
            }
            watcher.release();
            result.out = std::move(outcome.out);
            result.err = std::move(outcome.err);
            result.out_cut = outcome.out_cut;
            result.err_cut = outcome.err_cut;
            result.exit_code = outcome.exit_code;
            result.signal = outcome.signal;
            result.stopped = outcome.stopped;
            result.seconds = outcome.seconds;
            result.isolated = isolated;
            read_harness_channel(outcome.channel, checks, result);
            if (isolated && outcome.signal == 0 && result.signal != 0 && result.stopped == StopReason::None) {
                result.stopped = stop_for_signal(result.signal, outcome.cpu_seconds, launch.limits);
            }
            if (request.trace) {
                result.trace = std::make_shared<const Trace>(Trace::read(outcome.channel));
            }
            return result;
        }
    } catch (const std::exception& error) {
        result.failure = std::string("The program could not be prepared: ") + error.what();
    }
    return result;
}

}  // namespace kelvara
