// kelvara_launcher: starts one program of a run for the application, which spawns it (without copying
// itself) with the run's pipes already in place as 0, 1, 2 (and 3 for the result channel):
//
//   kelvara_launcher [--parent=PID] [--report=FD] [--join=FD]... [--reaper] [--rlimit=NAME:SOFT:HARD]...
//                    [--chdir=FOLDER] -- PROGRAM [ARGUMENT]...
//
// It ends with the application (--parent), joins the run's cgroups (each --join an open cgroup.procs
// file), stays as the run's reaper (--reaper), sets the program's limits and executes the program with
// the environment it was given. Whatever goes wrong before the program runs is written as an errno
// value to the report descriptor, which the program's exec closes: the application reads either that
// or the end of file.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "runner/launcher/process_tree.hpp"

extern char** environ;

namespace {

struct Limit {
    int resource = 0;
    rlim_t soft = 0;
    rlim_t hard = 0;
};

struct Options {
    pid_t parent = 0;
    int report = -1;
    std::vector<int> joins;
    bool reaper = false;
    std::vector<Limit> limits;
    const char* folder = nullptr;
    char** program = nullptr;
};

// A whole decimal number; false for anything else.
bool number(std::string_view text, unsigned long long& value) {
    if (text.empty() || text.size() > 20) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return true;
}

bool resource_named(std::string_view name, int& resource) {
    static constexpr std::pair<std::string_view, int> RESOURCES[] = {
        {"as", RLIMIT_AS},     {"cpu", RLIMIT_CPU},       {"fsize", RLIMIT_FSIZE},
        {"core", RLIMIT_CORE}, {"nofile", RLIMIT_NOFILE}, {"nproc", RLIMIT_NPROC},
    };
    for (const auto& [known, value] : RESOURCES) {
        if (name == known) {
            resource = value;
            return true;
        }
    }
    return false;
}

// "NAME:SOFT:HARD"
bool parse_limit(std::string_view text, Limit& limit) {
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    unsigned long long soft = 0;
    unsigned long long hard = 0;
    if (second == std::string_view::npos || !resource_named(text.substr(0, first), limit.resource) ||
        !number(text.substr(first + 1, second - first - 1), soft) || !number(text.substr(second + 1), hard)) {
        return false;
    }
    limit.soft = static_cast<rlim_t>(soft);
    limit.hard = static_cast<rlim_t>(hard);
    return true;
}

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        unsigned long long value = 0;
        auto value_of = [&](std::string_view name) -> std::string_view {
            return argument.substr(name.size());
        };
        if (argument == "--") {
            options.program = i + 1 < argc ? argv + i + 1 : nullptr;
            return options.program != nullptr;
        }
        if (argument.starts_with("--parent=") && number(value_of("--parent="), value)) {
            options.parent = static_cast<pid_t>(value);
        } else if (argument.starts_with("--report=") && number(value_of("--report="), value)) {
            options.report = static_cast<int>(value);
        } else if (argument.starts_with("--join=") && number(value_of("--join="), value)) {
            options.joins.push_back(static_cast<int>(value));
        } else if (argument == "--reaper") {
            options.reaper = true;
        } else if (argument.starts_with("--rlimit=")) {
            Limit limit;
            if (!parse_limit(value_of("--rlimit="), limit)) {
                return false;
            }
            options.limits.push_back(limit);
        } else if (argument.starts_with("--chdir=")) {
            options.folder = argv[i] + std::strlen("--chdir=");
        } else {
            return false;
        }
    }
    return false;
}

[[noreturn]] void fail(int report, int error) {
    if (report >= 0) {
        [[maybe_unused]] const ssize_t ignored = ::write(report, &error, sizeof error);
    }
    ::_exit(127);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        // Named only to those who start it by hand; the application always passes a report descriptor.
        static constexpr char USAGE[] =
            "usage: kelvara_launcher [--parent=PID] [--report=FD] [--join=FD]... [--reaper]\n"
            "       [--rlimit=NAME:SOFT:HARD]... [--chdir=FOLDER] -- PROGRAM [ARGUMENT]...\n";
        [[maybe_unused]] const ssize_t shown = ::write(2, USAGE, sizeof USAGE - 1);
        fail(options.report, EINVAL);
    }
    const int report = options.report;
    if (report >= 0 && ::fcntl(report, F_SETFD, FD_CLOEXEC) != 0) {
        fail(-1, errno);
    }
    if (options.parent > 0) {
        // The run never outlives the application, also when it ended before we got here.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != options.parent) {
            ::_exit(127);
        }
    }
    // Into the run's cgroups first, so that all it starts is in them; a run that cannot join them still
    // runs, under its per-process limits.
    for (const int fd : options.joins) {
        [[maybe_unused]] const ssize_t joined = ::write(fd, "0", 1);
        ::close(fd);
    }
    rlimit open_files{};
    ::getrlimit(RLIMIT_NOFILE, &open_files);
    const int highest_fd = open_files.rlim_cur == RLIM_INFINITY || open_files.rlim_cur > 65536
                               ? 65536
                               : static_cast<int>(open_files.rlim_cur);
    if (options.reaper && kelvara::become_reaper(highest_fd) != 0) {
        fail(report, errno);
    }
    for (const Limit& limit : options.limits) {
        const rlimit value{limit.soft, limit.hard};
        // The process cap may be above what this user may set; the others must hold.
        if (::setrlimit(limit.resource, &value) != 0 && limit.resource != RLIMIT_NPROC) {
            fail(report, errno);
        }
    }
    if (options.folder != nullptr && options.folder[0] != '\0' && ::chdir(options.folder) != 0) {
        fail(report, errno);
    }
    ::execve(options.program[0], options.program, environ);
    fail(report, errno);
}
