#pragma once

// How many threads this process has now, from /proc/self/status (0 if it cannot be read).

#include <cstdio>

namespace kelvara::testing {

inline int thread_count() {
    int threads = 0;
    std::FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr) {
        std::sscanf(line, "Threads: %d", &threads);
    }
    if (status != nullptr) {
        std::fclose(status);
    }
    return threads;
}

}  // namespace kelvara::testing
