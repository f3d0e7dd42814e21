#include "runner/process.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <linux/close_range.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "runner/cgroup.hpp"
#include "runner/process_tree.hpp"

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

// Moves `from` onto `to` in the child, clearing close-on-exec also when they are the same.
bool move_fd(int from, int to) {
    if (from == to) {
        return ::fcntl(to, F_SETFD, 0) == 0;
    }
    return ::dup2(from, to) == to;
}

[[noreturn]] void child_fail(int report_fd) {
    const int error = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(report_fd, &error, sizeof error);
    ::_exit(127);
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

ProcessOutcome run_process(const ProcessLaunch& launch, int cancel_fd, ProcessWatcher* watcher) {
    ProcessOutcome outcome;
    if (launch.argv.empty()) {
        outcome.start_error = "nothing to run";
        return outcome;
    }
    SigpipeBlock sigpipe_block;

    // Everything the child needs is prepared before fork: it may only call async-signal-safe
    // functions, since other threads of the application may hold locks at that moment.
    std::vector<char*> argv;
    for (const std::string& argument : launch.argv) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& variable : launch.env) {
        envp.push_back(const_cast<char*>(variable.c_str()));
    }
    envp.push_back(nullptr);
    const uid_t uid = ::getuid();
    // Root is not held back by RLIMIT_NPROC, so counting its processes would only cost time.
    const rlim_t process_limit =
        launch.apply_limits && uid != 0 ? processes_of_user(uid) + launch.limits.processes : RLIM_INFINITY;
    std::optional<RunCgroup> cgroup;
    if (launch.apply_limits) {
        cgroup.emplace(launch.limits.memory_bytes, launch.limits.processes);
    }
    const std::vector<int> no_cgroup;
    const std::vector<int>& cgroup_fds = cgroup ? cgroup->join_fds() : no_cgroup;
    rlimit open_files{};
    ::getrlimit(RLIMIT_NOFILE, &open_files);
    const int highest_fd = open_files.rlim_cur == RLIM_INFINITY || open_files.rlim_cur > 65536
                               ? 65536
                               : static_cast<int>(open_files.rlim_cur);
    const pid_t parent = ::getpid();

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

    const Clock::time_point started = Clock::now();
    const pid_t child = ::fork();
    if (child < 0) {
        outcome.start_error = std::string("fork: ") + std::strerror(errno);
        return outcome;
    }
    if (child == 0) {
        const int report_fd = report.write.get();
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // the run never outlives the application
        if (::getppid() != parent) {
            ::_exit(127);
        }
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        // Into the run's cgroups first, so that all it starts is in them; a run that cannot join them
        // still runs, under its per-process limits.
        for (const int fd : cgroup_fds) {
            [[maybe_unused]] const ssize_t joined = ::write(fd, "0", 1);
        }
        for (const int sig : {SIGPIPE, SIGXFSZ, SIGXCPU, SIGINT, SIGTERM, SIGCHLD}) {
            ::signal(sig, SIG_DFL);
        }
        // Move the report pipe out of the way of the numbers 0 to 3 before they are taken.
        const int report_high = ::fcntl(report_fd, F_DUPFD_CLOEXEC, 10);
        if (report_high < 0) {
            child_fail(report_fd);
        }
        const int in = ::fcntl(input.read.get(), F_DUPFD_CLOEXEC, 10);
        const int out = ::fcntl(output.write.get(), F_DUPFD_CLOEXEC, 10);
        const int err = ::fcntl(errors.write.get(), F_DUPFD_CLOEXEC, 10);
        const int chan = launch.result_channel ? ::fcntl(channel.write.get(), F_DUPFD_CLOEXEC, 10) : -1;
        if (in < 0 || out < 0 || err < 0 || (launch.result_channel && chan < 0)) {
            child_fail(report_high);
        }
        if (!move_fd(in, 0) || !move_fd(out, 1) || !move_fd(err, 2) ||
            (launch.result_channel && !move_fd(chan, 3))) {
            child_fail(report_high);
        }
        // Nothing else of the application (its files, sockets, the display) reaches the program.
        const int first_closed = launch.result_channel ? 4 : 3;
        if (::syscall(SYS_close_range, first_closed, ~0U, CLOSE_RANGE_CLOEXEC) != 0) {
            for (int fd = first_closed; fd < highest_fd; ++fd) {
                if (fd != report_high) {
                    ::close(fd);
                }
            }
        }
        if (launch.apply_limits) {
            // This process stays as the reaper of the run; the program runs in a child of it.
            if (launch.reaper && become_reaper(highest_fd) != 0) {
                child_fail(report_high);
            }
            const rlimit memory{launch.limits.memory_bytes, launch.limits.memory_bytes};
            const auto cpu = static_cast<rlim_t>(launch.limits.cpu_seconds);
            const rlimit cpu_time{cpu, cpu + 1};
            const rlimit file_size{launch.limits.file_bytes, launch.limits.file_bytes};
            const rlimit no_core{0, 0};
            const rlimit files{OPEN_FILES, OPEN_FILES};
            if (::setrlimit(RLIMIT_AS, &memory) != 0 || ::setrlimit(RLIMIT_CPU, &cpu_time) != 0 ||
                ::setrlimit(RLIMIT_FSIZE, &file_size) != 0 || ::setrlimit(RLIMIT_CORE, &no_core) != 0 ||
                ::setrlimit(RLIMIT_NOFILE, &files) != 0) {
                child_fail(report_high);
            }
            if (process_limit != RLIM_INFINITY) {
                const rlimit processes{process_limit, process_limit};
                ::setrlimit(RLIMIT_NPROC, &processes);
            }
        }
        if (!launch.working_folder.empty() && ::chdir(launch.working_folder.c_str()) != 0) {
            child_fail(report_high);
        }
        ::execve(argv[0], argv.data(), envp.data());
        child_fail(report_high);
    }

    // Parent.
    ::setpgid(child, child);  // also here, so that the group exists before we might kill it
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

    // The wall clock counts only the time the program is not waiting for the learner.
    Clock::duration active{0};
    Clock::duration allowance = launch.limits.wall_time;
    Clock::time_point tick = started;
    // Since when the program has been waiting for input; the epoch while it is not waiting.
    Clock::time_point waiting_since{};
    std::optional<Clock::time_point> drain_until;
    bool exited = false;
    int status = 0;
    rusage usage{};
    bool channel_cut = false;
    // Under limits the child is the reaper, which kills and reaps the whole run when told to (SIGCONT:
    // the program may have stopped it). Once it has ended, anything left (the program killed the
    // reaper) can only be in the run's cgroup or its process group.
    auto kill_group = [&] {
        if (launch.apply_limits && launch.reaper && !exited) {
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
        const bool waiting = watcher != nullptr && !exited && watcher->waiting_for_input();
        if (!waiting) {
            active += now - tick;
            waiting_since = Clock::time_point{};
        } else if (waiting_since == Clock::time_point{}) {
            waiting_since = now;
        }
        tick = now;
        if (!exited && outcome.stopped == StopReason::None) {
            if (active >= allowance) {
                stop(StopReason::WallTime);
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
        // The channel first: what it says (the program started, waits for input) comes before the
        // output that was written after it.
        watch(channel.read, POLLIN);
        watch(output.read, POLLIN);
        watch(errors.read, POLLIN);
        watch(process_fd, POLLIN);
        if (cancel_fd >= 0 && outcome.stopped == StopReason::None) {
            watched.push_back({cancel_fd, POLLIN, 0});
        }
        Clock::time_point wake =
            waiting ? waiting_since + launch.limits.input_wait : now + (allowance - active);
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
                stop(StopReason::Cancelled);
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
                if (read_some(entry.fd, outcome.channel, CHANNEL_BYTES, channel_cut, watcher,
                              Stream::Channel)) {
                    channel.read.reset();
                }
                if (watcher != nullptr) {
                    if (const auto more = watcher->new_allowance()) {
                        allowance = active + *more;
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
        if (outcome.stopped == StopReason::None &&
            (outcome.signal == SIGXCPU || (outcome.signal == SIGKILL && launch.apply_limits &&
                                           outcome.cpu_seconds >= launch.limits.cpu_seconds - 0.05))) {
            outcome.stopped = StopReason::CpuTime;
        }
    }
    outcome.out = cut_utf8(std::move(outcome.out), launch.limits.output_bytes);
    outcome.err = cut_utf8(std::move(outcome.err), launch.limits.output_bytes);
    return outcome;
}

}  // namespace kelvara
