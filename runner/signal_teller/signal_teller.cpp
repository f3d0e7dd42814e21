// kelvara_signal_teller: runs inside the sandbox, between bubblewrap and the learner's program:
//
//   kelvara_signal_teller FD PROGRAM [ARGUMENT]...
//
// bubblewrap ends with 128 + N for a program killed by signal N, which reads as an ordinary exit
// status. This runs the program as its child, waits for it and, when a signal ended it, writes
// "killed <tab> N" as a line of the harness's channel (FD); then it ends as the program ended. It is a
// program of its own, built without the sanitizers, because it starts under the run's memory limit.

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

extern char** environ;

int main(int argc, char** argv) {
    if (argc < 3) {
        static constexpr char USAGE[] = "usage: kelvara_signal_teller FD PROGRAM [ARGUMENT]...\n";
        [[maybe_unused]] const ssize_t shown = ::write(2, USAGE, sizeof USAGE - 1);
        return 127;
    }
    char* end = nullptr;
    const long fd = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || fd < 0 || fd > 65535) {
        return 127;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        return 127;
    }
    if (child == 0) {
        ::execve(argv[2], argv + 2, environ);
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return 127;
        }
    }
    if (WIFSIGNALED(status)) {
        // A line of its own, whatever the program was writing when it was killed.
        char line[32];
        const int length = std::snprintf(line, sizeof line, "\nkilled\t%d\n", WTERMSIG(status));
        if (length > 0) {
            [[maybe_unused]] const ssize_t told =
                ::write(static_cast<int>(fd), line, static_cast<size_t>(length));
        }
        return 128 + WTERMSIG(status);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}
