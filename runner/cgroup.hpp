#pragma once

// Control groups for one run, where this system lets us make them: one memory cap for all the
// processes of a run together, a cap on their number that holds for root too (RLIMIT_NPROC does not),
// and a way to find and kill every one of them. Made under the cgroup of the application itself
// (cgroup v1 hierarchies as root; cgroup v2 where the tree is delegated to the user, as the user's
// service manager does). Where none can be made, a run goes on under its per-process limits.

#include <cstdint>
#include <string>
#include <vector>

namespace kelvara {

// What a run cgroup can hold on this system.
struct CgroupSupport {
    bool memory = false;     // one memory cap for the whole run
    bool processes = false;  // a cap on the number of processes (and threads)
    // The folders in which run cgroups are made ("kelvara-run-<process>-<run>"), empty when none.
    std::string memory_parent;
    std::string processes_parent;
};

// Looked up once per application: where the application's own cgroups are and which we may extend.
CgroupSupport run_cgroup_support();

class RunCgroup {
public:
    // Makes the cgroups of one run with these caps; an empty object (nothing held) when the system
    // offers none we may make.
    RunCgroup(std::uint64_t memory_bytes, std::uint64_t processes);
    // Kills whatever still runs in them and removes them.
    ~RunCgroup();
    RunCgroup(const RunCgroup&) = delete;
    RunCgroup& operator=(const RunCgroup&) = delete;

    bool holds_memory() const { return memory_; }
    bool holds_processes() const { return processes_; }
    // Open descriptors of the cgroup.procs files to join (the process that joins writes "0"; the
    // launcher of a run does, before the program starts).
    const std::vector<int>& join_fds() const { return join_fds_; }

    // Sends SIGKILL to every process in the run's cgroups until none is left (bounded in time).
    void kill_all();
    // The most memory the run held at once, 0 when not measured.
    std::uint64_t peak_memory() const;
    // True when the memory cap was reached and a process of the run was killed for it.
    bool memory_exceeded() const;

private:
    std::vector<std::string> folders_;  // each made by us, removed by the destructor
    std::vector<int> join_fds_;
    std::string memory_folder_;
    bool memory_v2_ = false;
    bool memory_ = false;
    bool processes_ = false;
};

}  // namespace kelvara
