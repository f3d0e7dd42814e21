#include "runner/process.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <deque>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

#include "runner/cgroup.hpp"

namespace kelvara {

namespace {

using Clock = std::chrono::steady_clock;

// What the child may keep beyond the channel; some room for the learner's own files and pipes.
constexpr rlim_t OPEN_FILES = 256;
// How long the reaper may take to clear a run after it was told to, before it is killed too.
constexpr std::chrono::milliseconds REAPER_TIME{2000};
// The result channel is ours, but the program could write to it too: keep it bounded.
constexpr std::size_t CHANNEL_BYTES = 1u << 20;
// After the program ended, how long to wait for the last output of anything it left behind.
constexpr std::chrono::milliseconds DRAIN_GRACE{200};
// The small program that starts every run's program (see runner/launcher/launcher_main.cpp).
constexpr const char* LAUNCHER = "kelvara_launcher";
// The one that tells the signal that killed a program in the sandbox (runner/signal_teller/).
constexpr const char* SIGNAL_TELLER = "kelvara_signal_teller";

// A helper program beside the executable, as installed; else `built`, the build tree's (tests,
// benchmarks). Named in the error when neither is there.
std::string helper_path(const char* name, const char* built) {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string beside = error ? std::string() : (executable.parent_path() / name).string();
    if (!beside.empty() && ::access(beside.c_str(), X_OK) == 0) {
        return beside;
    }
    if (built != nullptr && ::access(built, X_OK) == 0) {
        return built;
    }
    return beside.empty() ? std::string(name) : beside;
}

class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd(Fd&& other) noexcept : fd_(other.release()) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset(other.release());
        }
        return *this;
    }
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }
    explicit operator bool() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

struct Pipe {
    Fd read;
    Fd write;
};

Pipe make_pipe() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        throw std::system_error(errno, std::generic_category(), "pipe");
    }
    return {Fd(fds[0]), Fd(fds[1])};
}

void set_nonblocking(int fd) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// How often a program that says it waits for input is looked at, to see that it really does.
constexpr std::chrono::milliseconds WAIT_LOOK{200};

// Whether a process of the run (`root` and everything under it) is blocked reading its standard input,
// as /proc tells it; nothing when /proc tells nothing (no process could be looked at). The harness says
// when it waits for input, but a program can say so too: only a read that is really pending stops the
// wall clock.
std::optional<bool> blocked_reading_input(pid_t root) {
    std::vector<pid_t> pending{root};
    bool looked = false;
    for (std::size_t seen = 0; !pending.empty() && seen < 512; ++seen) {
        const pid_t pid = pending.back();
        pending.pop_back();
        const std::string folder = "/proc/" + std::to_string(pid);
        if (std::ifstream syscall(folder + "/syscall"); syscall) {
            long number = -1;
            std::string first;
            if (syscall >> number >> first) {
                looked = true;
                if (number == SYS_read && first == "0x0") {
                    return true;
                }
            }
        }
        std::error_code error;
        for (const auto& task : std::filesystem::directory_iterator(folder + "/task", error)) {
            std::ifstream children(task.path() / "children");
            for (pid_t child = 0; children >> child;) {
                pending.push_back(child);
            }
        }
    }
    return looked ? std::optional<bool>(false) : std::nullopt;
}

// The interpreter of a run: the first process under `root` (the launcher) that is none of the programs
// that stand between the application and the learner's program (the launcher, bubblewrap, the signal
// teller); 0 when there is none. What the program starts comes after it, and orphans that come to the
// launcher after it too, as /proc lists children in the order they came.
pid_t interpreter_of(pid_t root) {
    static const std::string launcher = std::string(LAUNCHER).substr(0, 15);
    static const std::string teller = std::string(SIGNAL_TELLER).substr(0, 15);
    std::deque<pid_t> pending{root};
    for (std::size_t seen = 0; !pending.empty() && seen < 64; ++seen) {
        const pid_t pid = pending.front();
        pending.pop_front();
        const std::string folder = "/proc/" + std::to_string(pid);
        std::string name;
        std::getline(std::ifstream(folder + "/comm"), name);
        if (pid != root && !name.empty() && name != launcher && name != teller && name != "bwrap") {
            return pid;
        }
        std::ifstream children(folder + "/task/" + std::to_string(pid) + "/children");
        for (pid_t child = 0; children >> child;) {
            pending.push_back(child);
        }
    }
    return 0;
}

// The number of processes that belong to this user now (RLIMIT_NPROC counts them all).
rlim_t processes_of_user(uid_t uid) {
    rlim_t count = 0;
    DIR* proc = ::opendir("/proc");
    if (proc == nullptr) {
        return 0;
    }
    while (const dirent* entry = ::readdir(proc)) {
        if (entry->d_name[0] < '0' || entry->d_name[0] > '9') {
            continue;
        }
        struct stat info {};
        if (::fstatat(::dirfd(proc), entry->d_name, &info, 0) == 0 && info.st_uid == uid) {
            ++count;
        }
    }
    ::closedir(proc);
    return count;
}

}  // namespace

const std::string& launcher_path() {
#ifdef KELVARA_LAUNCHER_BUILT
    static const std::string path = helper_path(LAUNCHER, KELVARA_LAUNCHER_BUILT);
#else
    static const std::string path = helper_path(LAUNCHER, nullptr);
#endif
    return path;
}

const std::string& signal_teller_path() {
#ifdef KELVARA_SIGNAL_TELLER_BUILT
    static const std::string path = helper_path(SIGNAL_TELLER, KELVARA_SIGNAL_TELLER_BUILT);
#else
    static const std::string path = helper_path(SIGNAL_TELLER, nullptr);
#endif
    return path;
}

namespace {

std::string limit_argument(const char* name, rlim_t soft, std::optional<rlim_t> hard = std::nullopt) {
    return std::string("--rlimit=") + name + ":" + std::to_string(soft) + ":" +
           std::to_string(hard.value_or(soft));
}

// Starts `arguments` with `passed` as its descriptors 0, 1, 2, … and no other, in a process group of its
// own, every signal at its default and none blocked. posix_spawn shares our memory until the exec
// instead of copying it: a copy would make every page the window writes meanwhile a copy first. Returns
// 0 or an errno value.
int spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& env,
          const std::vector<int>& passed, pid_t& child) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : env) {
        envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);

    // A descriptor numbered below the passed ones would be overwritten before its own turn: use a
    // copy above them.
    const int count = static_cast<int>(passed.size());
    std::vector<Fd> copies;
    std::vector<int> sources;
    for (const int fd : passed) {
        if (fd >= count) {
            sources.push_back(fd);
            continue;
        }
        copies.emplace_back(::fcntl(fd, F_DUPFD_CLOEXEC, count));
        if (!copies.back()) {
            return errno;
        }
        sources.push_back(copies.back().get());
    }

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    if (const int error = ::posix_spawn_file_actions_init(&actions); error != 0) {
        return error;
    }
    if (const int error = ::posix_spawnattr_init(&attributes); error != 0) {
        ::posix_spawn_file_actions_destroy(&actions);
        return error;
    }
    int error = 0;
    for (int at = 0; at < count && error == 0; ++at) {
        error = ::posix_spawn_file_actions_adddup2(&actions, sources[static_cast<std::size_t>(at)], at);
    }
    if (error == 0) {
        // Nothing else of the application (its files, sockets, the display) reaches the program.
        error = ::posix_spawn_file_actions_addclosefrom_np(&actions, count);
    }
    sigset_t all;
    sigfillset(&all);
    sigset_t none;
    sigemptyset(&none);
    if (error == 0) {
        error = ::posix_spawnattr_setflags(
            &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    }
    if (error == 0) {
        error = ::posix_spawnattr_setpgroup(&attributes, 0);
    }
    if (error == 0) {
        error = ::posix_spawnattr_setsigmask(&attributes, &none);
    }
    if (error == 0) {
        error = ::posix_spawnattr_setsigdefault(&attributes, &all);
    }
    if (error == 0) {
        error = ::posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), envp.data());
    }
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    return error;
}

// Appends what can be read from `fd` to `into`, keeping at most `limit` bytes, and shows the kept
// part to `watcher`; true at end of file.
bool read_some(int fd, std::string& into, std::size_t limit, bool& cut, ProcessWatcher* watcher,
               Stream stream) {
    std::array<char, 16384> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got > 0) {
            const std::size_t room = limit > into.size() ? limit - into.size() : 0;
            const auto count = static_cast<std::size_t>(got);
            const std::size_t kept = std::min(room, count);
            into.append(buffer.data(), kept);
            if (watcher != nullptr && kept > 0) {
                watcher->data(stream, std::string_view(buffer.data(), kept));
            }
            if (count > room) {
                if (!cut && watcher != nullptr) {
                    watcher->cut(stream);
                }
                cut = true;
            }
            continue;
        }
        if (got == 0) {
            return true;
        }
        if (errno == EINTR) {
            continue;
        }
        return errno != EAGAIN && errno != EWOULDBLOCK;
    }
}

// Blocks SIGPIPE on this thread while it lives: writing input to a program that closed its standard
// input must give EPIPE, never end the application.
class SigpipeBlock {
public:
    SigpipeBlock() {
        sigset_t pipe_only;
        sigemptyset(&pipe_only);
        sigaddset(&pipe_only, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_only, &previous_);
    }
    ~SigpipeBlock() {
        sigset_t pipe_only;
        sigemptyset(&pipe_only);
        sigaddset(&pipe_only, SIGPIPE);
        const timespec no_wait{0, 0};
        while (sigtimedwait(&pipe_only, nullptr, &no_wait) > 0) {
        }
        pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    SigpipeBlock(const SigpipeBlock&) = delete;
    SigpipeBlock& operator=(const SigpipeBlock&) = delete;

private:
    sigset_t previous_{};
};

}  // namespace

std::string cut_utf8(std::string text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return text;
    }
    std::size_t end = bytes;
    // Step back over continuation bytes to the start of the sequence that does not fit whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    text.resize(end);
    return text;
}

StopReason stop_for_signal(int signal, double cpu_seconds, const RunLimits& limits) {
    // The processor limit sends SIGXCPU, then SIGKILL at the hard limit.
    const int hard = std::max(limits.cpu_seconds, limits.cpu_ceiling_seconds);
    return signal == SIGXCPU || (signal == SIGKILL && cpu_seconds >= hard - 0.05)
               ? StopReason::CpuTime
               : StopReason::None;
}

ProcessOutcome run_process(const ProcessLaunch& launch, int cancel_fd, ProcessWatcher* watcher) {
    ProcessOutcome outcome;
    if (launch.argv.empty()) {
        outcome.start_error = "nothing to run";
        return outcome;
    }
    SigpipeBlock sigpipe_block;

    const uid_t uid = ::getuid();
    // Root is not held back by RLIMIT_NPROC, so counting its processes would only cost time.
    const rlim_t process_limit =
        launch.apply_limits && uid != 0 ? processes_of_user(uid) + launch.limits.processes : RLIM_INFINITY;
    std::optional<RunCgroup> cgroup;
    if (launch.apply_limits) {
        cgroup.emplace(launch.limits.memory_bytes, launch.limits.processes);
    }

    Pipe input;
    Pipe output;
    Pipe errors;
    Pipe channel;
    Pipe report;
    try {
        input = make_pipe();
        output = make_pipe();
        errors = make_pipe();
        report = make_pipe();
        if (launch.result_channel) {
            channel = make_pipe();
        }
    } catch (const std::system_error& error) {
        outcome.start_error = error.what();
        return outcome;
    }

    // The launcher's descriptors: 0 to 2, the channel at 3, then the report and the cgroups to join.
    std::vector<int> passed{input.read.get(), output.write.get(), errors.write.get()};
    if (launch.result_channel) {
        passed.push_back(channel.write.get());
    }
    const int report_at = static_cast<int>(passed.size());
    passed.push_back(report.write.get());
    const std::size_t first_join = passed.size();
    if (cgroup) {
        passed.insert(passed.end(), cgroup->join_fds().begin(), cgroup->join_fds().end());
    }
    std::vector<std::string> arguments{launcher_path(), "--parent=" + std::to_string(::getpid()),
                                       "--report=" + std::to_string(report_at)};
    for (std::size_t at = first_join; at < passed.size(); ++at) {
        arguments.push_back("--join=" + std::to_string(at));
    }
    if (launch.apply_limits) {
        const auto cpu = static_cast<rlim_t>(launch.limits.cpu_seconds);
        const auto ceiling = std::max(cpu + 1, static_cast<rlim_t>(std::max(0, launch.limits.cpu_ceiling_seconds)));
        arguments.insert(arguments.end(), {"--reaper", limit_argument("as", launch.limits.memory_bytes),
                                           limit_argument("cpu", cpu, ceiling),
                                           limit_argument("fsize", launch.limits.file_bytes),
                                           limit_argument("core", 0), limit_argument("nofile", OPEN_FILES)});
        if (process_limit != RLIM_INFINITY) {
            arguments.push_back(limit_argument("nproc", process_limit));
        }
    }
    if (!launch.working_folder.empty()) {
        arguments.push_back("--chdir=" + launch.working_folder);
    }
    arguments.push_back("--");
    arguments.insert(arguments.end(), launch.argv.begin(), launch.argv.end());

    const Clock::time_point started = Clock::now();
    pid_t child = -1;
    if (const int error = spawn(arguments, launch.env, passed, child); error != 0) {
        outcome.start_error = arguments[0] + ": " + std::strerror(error);
        return outcome;
    }

    // Parent.
    input.read.reset();
    output.write.reset();
    errors.write.reset();
    channel.write.reset();
    report.write.reset();
    int exec_error = 0;
    ssize_t got = 0;
    do {
        got = ::read(report.read.get(), &exec_error, sizeof exec_error);
    } while (got < 0 && errno == EINTR);
    report.read.reset();
    if (got == static_cast<ssize_t>(sizeof exec_error)) {
        int status = 0;
        ::waitpid(child, &status, 0);
        outcome.start_error = launch.argv[0] + ": " + std::strerror(exec_error);
        return outcome;
    }

    Fd process_fd(static_cast<int>(::syscall(SYS_pidfd_open, child, 0)));
    set_nonblocking(input.write.get());
    set_nonblocking(output.read.get());
    set_nonblocking(errors.read.get());
    if (channel.read) {
        set_nonblocking(channel.read.get());
    }
    // Input on its way to the program: what was given up front, then what arrives on input_fd.
    std::string pending_input = launch.input;
    bool input_source_open = launch.input_fd >= 0;
    if (pending_input.empty() && !input_source_open) {
        input.write.reset();
    }

    // The wall clock counts only the time the program is not waiting for the learner. Each stretch of
    // time is booked by what the program did during it, known at its start: a stretch that ends with
    // the program saying it waits was spent running.
    Clock::duration active{0};
    Clock::duration allowance = launch.limits.wall_time;
    Clock::time_point tick = started;
    bool was_waiting = false;
    // Since when the program has been waiting for input; the epoch while it is not waiting.
    Clock::time_point waiting_since{};
    // When the program, saying it waits, was last looked at, and whether it was seen reading (or /proc
    // could not tell).
    Clock::time_point looked_at{};
    bool looked = false;
    bool reading = true;
    std::optional<Clock::time_point> drain_until;
    bool exited = false;
    int status = 0;
    rusage usage{};
    bool channel_cut = false;
    // Under limits the child is the reaper, which kills and reaps the whole run when told to (SIGCONT:
    // the program may have stopped it). Once it has ended, anything left (the program killed the
    // reaper) can only be in the run's cgroup or its process group.
    auto kill_group = [&] {
        if (launch.apply_limits && !exited) {
            ::kill(child, SIGTERM);
            ::kill(child, SIGCONT);
            return;
        }
        if (cgroup) {
            cgroup->kill_all();
        }
        ::kill(-child, SIGKILL);
    };
    auto stop = [&](StopReason reason) {
        outcome.stopped = reason;
        kill_group();
    };
    // An interrupted piece of work (a shell's statement) must have finished by then, or the run ends for
    // `interrupted_for`.
    std::optional<Clock::time_point> interrupt_until;
    StopReason interrupted_for = StopReason::None;
    auto interrupt = [&](StopReason why) {
        const pid_t interpreter = interpreter_of(child);
        if (interpreter <= 0 || ::kill(interpreter, SIGINT) != 0) {
            stop(why);
            return;
        }
        interrupt_until = Clock::now() + INTERRUPT_GRACE;
        interrupted_for = why;
        watcher->interrupted(why);
    };

    for (;;) {
        if (!exited) {
            const pid_t reaped = ::wait4(child, &status, WNOHANG, &usage);
            if (reaped == child) {
                exited = true;
                // Whatever the program left running goes with it.
                kill_group();
                drain_until = Clock::now() + DRAIN_GRACE;
                process_fd.reset();
            }
        }
        const bool streams_open = output.read || errors.read || channel.read;
        if (exited && !streams_open) {
            break;
        }
        const Clock::time_point now = Clock::now();
        if (drain_until && now >= *drain_until) {
            break;
        }
        const bool says_waiting = watcher != nullptr && !exited && watcher->waiting_for_input();
        if (!says_waiting) {
            looked = false;
        } else if (!looked || now - looked_at >= WAIT_LOOK) {
            // Believed while a read is pending, or while /proc cannot tell.
            reading = blocked_reading_input(child).value_or(true);
            looked = true;
            looked_at = now;
        }
        const bool waiting = says_waiting && reading;
        if (!was_waiting) {
            active += now - tick;
        }
        if (!waiting) {
            waiting_since = Clock::time_point{};
        } else if (waiting_since == Clock::time_point{}) {
            waiting_since = now;
        }
        was_waiting = waiting;
        tick = now;
        if (interrupt_until && (watcher == nullptr || !watcher->interruptible())) {
            interrupt_until.reset();  // it finished
        }
        if (!exited && outcome.stopped == StopReason::None) {
            if (interrupt_until) {
                if (now >= *interrupt_until) {
                    stop(interrupted_for);
                }
            } else if (active >= allowance) {
                if (watcher != nullptr && watcher->interruptible()) {
                    interrupt(StopReason::WallTime);
                } else {
                    stop(StopReason::WallTime);
                }
            } else if (waiting && now - waiting_since >= launch.limits.input_wait) {
                stop(StopReason::InputWait);
            }
        }

        std::vector<pollfd> watched;
        auto watch = [&](const Fd& fd, short events) {
            if (fd) {
                watched.push_back({fd.get(), events, 0});
            }
        };
        if (!pending_input.empty()) {
            watch(input.write, POLLOUT);
        }
        // Read more of the learner's typing only while little of it waits to be taken.
        const bool take_input = input_source_open && input.write && pending_input.size() < (64u << 10);
        if (take_input) {
            watched.push_back({launch.input_fd, POLLIN, 0});
        }
        // The output before the channel: what the program printed before a line of the channel (a
        // shell's prompt after a value) reaches the watcher before that line. Output printed after a
        // line that comes in the same round (after "start") is held by the watcher until it is read.
        watch(output.read, POLLIN);
        watch(errors.read, POLLIN);
        watch(channel.read, POLLIN);
        watch(process_fd, POLLIN);
        if (cancel_fd >= 0 && outcome.stopped == StopReason::None) {
            watched.push_back({cancel_fd, POLLIN, 0});
        }
        Clock::time_point wake =
            waiting ? waiting_since + launch.limits.input_wait : now + (allowance - active);
        if (says_waiting) {
            // Look again soon: a program that said it waits may not be reading.
            wake = std::min(wake, now + WAIT_LOOK);
        }
        if (interrupt_until) {
            wake = waiting ? std::min(wake, *interrupt_until) : *interrupt_until;
        }
        if (drain_until) {
            wake = *drain_until;
        }
        if (outcome.stopped != StopReason::None || !process_fd) {
            // Killed, or no process descriptor to tell us of the exit: look again soon.
            wake = std::min(wake, now + std::chrono::milliseconds(10));
        }
        const auto timeout = std::chrono::duration_cast<std::chrono::milliseconds>(wake - now).count() + 1;
        const int ready =
            ::poll(watched.data(), watched.size(), static_cast<int>(std::max<long long>(timeout, 0)));
        if (ready < 0 && errno != EINTR) {
            kill_group();
            break;
        }
        for (const pollfd& entry : watched) {
            if (entry.revents == 0) {
                continue;
            }
            if (entry.fd == cancel_fd) {
                // Only interruptions asked for interrupt; anything else (the end of file too) cancels.
                std::array<char, 64> asked{};
                const ssize_t got = ::read(cancel_fd, asked.data(), asked.size());
                const bool interrupt_only =
                    got > 0 && std::all_of(asked.begin(), asked.begin() + got,
                                           [](char byte) { return byte == INTERRUPT_WORK; });
                if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
                    continue;
                }
                if (!interrupt_only) {
                    stop(StopReason::Cancelled);
                } else if (watcher != nullptr && watcher->interruptible() && !interrupt_until && !exited) {
                    interrupt(StopReason::Cancelled);
                }
            } else if (take_input && entry.fd == launch.input_fd) {
                std::array<char, 4096> buffer{};
                const ssize_t got = ::read(entry.fd, buffer.data(), buffer.size());
                if (got > 0) {
                    pending_input.append(buffer.data(), static_cast<std::size_t>(got));
                } else if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                    input_source_open = false;
                    if (pending_input.empty()) {
                        input.write.reset();  // end of input: input() then raises EOFError
                    }
                }
            } else if (input.write && entry.fd == input.write.get()) {
                const ssize_t written = ::write(entry.fd, pending_input.data(), pending_input.size());
                if (written > 0) {
                    pending_input.erase(0, static_cast<std::size_t>(written));
                }
                if (written < 0 && errno != EAGAIN && errno != EINTR) {
                    // The program closed its input: nothing more can reach it.
                    pending_input.clear();
                    input_source_open = false;
                    input.write.reset();
                } else if (pending_input.empty() && !input_source_open) {
                    input.write.reset();
                }
            } else if (output.read && entry.fd == output.read.get()) {
                if (read_some(entry.fd, outcome.out, launch.limits.output_bytes, outcome.out_cut, watcher,
                              Stream::Out)) {
                    output.read.reset();
                }
            } else if (errors.read && entry.fd == errors.read.get()) {
                if (read_some(entry.fd, outcome.err, launch.limits.output_bytes, outcome.err_cut, watcher,
                              Stream::Err)) {
                    errors.read.reset();
                }
            } else if (channel.read && entry.fd == channel.read.get()) {
                const std::size_t known = outcome.channel.size();
                if (read_some(entry.fd, outcome.channel, CHANNEL_BYTES, channel_cut, nullptr, Stream::Channel)) {
                    channel.read.reset();
                }
                // What the program printed before the lines just read is in its pipe by now, though it
                // may have come after the poll: the watcher sees it first.
                if (output.read && read_some(output.read.get(), outcome.out, launch.limits.output_bytes,
                                             outcome.out_cut, watcher, Stream::Out)) {
                    output.read.reset();
                }
                if (errors.read && read_some(errors.read.get(), outcome.err, launch.limits.output_bytes,
                                             outcome.err_cut, watcher, Stream::Err)) {
                    errors.read.reset();
                }
                if (watcher != nullptr && outcome.channel.size() > known) {
                    watcher->data(Stream::Channel, std::string_view(outcome.channel).substr(known));
                }
                if (watcher != nullptr) {
                    if (const auto more = watcher->new_allowance()) {
                        allowance = active + *more;
                    }
                    if (watcher->restart_output()) {
                        outcome.out.clear();
                        outcome.err.clear();
                        outcome.out_cut = false;
                        outcome.err_cut = false;
                        // The channel too, but for the line that says the harness started.
                        constexpr std::string_view START = "start\n";
                        outcome.channel.erase(outcome.channel.starts_with(START) ? START.size() : 0);
                        channel_cut = false;
                    }
                }
            }
        }
    }
    if (!exited) {
        kill_group();
        const Clock::time_point give_up = Clock::now() + REAPER_TIME;
        while (::wait4(child, &status, WNOHANG, &usage) == 0) {
            if (Clock::now() >= give_up) {
                ::kill(-child, SIGKILL);
                ::wait4(child, &status, 0, &usage);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        exited = true;
        kill_group();
    }
    if (cgroup) {
        outcome.memory_whole_run = cgroup->holds_memory();
        outcome.processes_by_cgroup = cgroup->holds_processes();
        outcome.memory_peak = cgroup->peak_memory();
        outcome.memory_exceeded = cgroup->memory_exceeded();
        cgroup.reset();
    }
    outcome.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    outcome.cpu_seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                          static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    if (WIFEXITED(status)) {
        outcome.exit_code = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
        if (outcome.stopped == StopReason::None && launch.apply_limits) {
            outcome.stopped = stop_for_signal(outcome.signal, outcome.cpu_seconds, launch.limits);
        }
    }
    outcome.out = cut_utf8(std::move(outcome.out), launch.limits.output_bytes);
    outcome.err = cut_utf8(std::move(outcome.err), launch.limits.output_bytes);
    return outcome;
}

}  // namespace kelvara
