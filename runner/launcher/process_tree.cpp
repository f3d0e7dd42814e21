#include "runner/launcher/process_tree.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace kelvara {

namespace {

// Sends SIGKILL to every child of this process; false when it has none left to list.
bool kill_children() {
    const int fd = ::open("/proc/thread-self/children", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool any = false;
    char buffer[4096];
    pid_t pid = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        for (ssize_t i = 0; i < got; ++i) {
            if (buffer[i] >= '0' && buffer[i] <= '9') {
                pid = pid * 10 + (buffer[i] - '0');
            } else if (pid > 0) {
                ::kill(pid, SIGKILL);
                any = true;
                pid = 0;
            }
        }
    }
    if (pid > 0) {
        ::kill(pid, SIGKILL);
        any = true;
    }
    ::close(fd);
    return any;
}

// Waits for `program` (or SIGTERM), then kills every process left below it, as they come to it, until
// it has no child at all; then ends as the program ended.
[[noreturn]] void reap_run(pid_t program, const sigset_t& awaited, int highest_fd) {
    // Keep nothing of the application open: its pipes would not reach end of file while we live.
    if (::syscall(SYS_close_range, 0, ~0U, 0) != 0) {
        for (int fd = 0; fd < highest_fd; ++fd) {
            ::close(fd);
        }
    }
    int status = 0;
    bool ended = false;
    auto reap_ready = [&] {
        bool reaped = false;
        for (;;) {
            int each = 0;
            const pid_t pid = ::wait4(-1, &each, WNOHANG, nullptr);
            if (pid <= 0) {
                return pid < 0 && errno == ECHILD ? -1 : reaped ? 1 : 0;
            }
            reaped = true;
            if (pid == program && !ended) {
                status = each;
                ended = true;
            }
        }
    };
    for (bool stopping = false; !stopping;) {
        if (reap_ready() < 0 || ended) {
            break;
        }
        siginfo_t info;
        stopping = ::sigwaitinfo(&awaited, &info) == SIGTERM;
    }
    if (!ended) {
        ::kill(program, SIGKILL);
    }
    for (;;) {
        kill_children();
        const int reaped = reap_ready();
        if (reaped < 0) {
            break;
        }
        if (reaped == 0) {
            const timespec pause{0, 1000000};
            ::nanosleep(&pause, nullptr);
        }
    }
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        ::signal(SIGTERM, SIG_IGN);  // drops a pending stop request, which must not name the ending
        ::signal(sig, SIG_DFL);
        const rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::kill(::getpid(), sig);
        ::_exit(128 + sig);
    }
    ::_exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
}

}  // namespace

int become_reaper(int highest_fd) {
    sigset_t awaited;
    sigemptyset(&awaited);
    sigaddset(&awaited, SIGCHLD);
    sigaddset(&awaited, SIGTERM);
    ::sigprocmask(SIG_BLOCK, &awaited, nullptr);
    ::prctl(PR_SET_CHILD_SUBREAPER, 1);
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);  // the application ended: clear the run all the same
    const pid_t reaper = ::getpid();
    const pid_t program = ::fork();
    if (program < 0) {
        return -1;
    }
    if (program > 0) {
        reap_run(program, awaited, highest_fd);
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != reaper) {
        ::_exit(127);
    }
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    // Should memory run short, the learner's program goes first: before its reaper, and before
    // anything else on the computer.
    const int score = ::open("/proc/self/oom_score_adj", O_WRONLY | O_CLOEXEC);
    if (score >= 0) {
        [[maybe_unused]] const ssize_t adjusted = ::write(score, "1000", 4);
        ::close(score);
    }
    return 0;
}

}  // namespace kelvara
