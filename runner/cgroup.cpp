/*
 * Finds, once per process, the cgroup folders this application may extend for a memory cap and for
 * a process-count cap. It does so by matching /proc/self/cgroup against the cgroup mounts listed
 * in /proc/self/mountinfo, preferring version 2 and falling back to version 1. RunCgroup makes one
 * child folder per parent, named from the process id and a run counter, writes the caps and opens
 * each child's cgroup.procs for the launcher to join. The destructor closes those descriptors,
 * kills what is left through kill_all and retries removal until the folders empty or time runs
 * out. After a run, peak_memory and memory_exceeded read the memory folder's counters.
 */
#include "runner/cgroup.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <sstream>
#include <thread>

namespace kelvara {

namespace {

using Clock = std::chrono::steady_clock;

// How long killing a run's processes and removing its cgroups may take before we give up on them.
constexpr std::chrono::milliseconds KILL_TIME{3000};

// Reads a small file whole; empty when it cannot be read (a cgroup file may vanish at any moment).
std::string read_small(const std::string& path) {
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return text;
    }
    char buffer[4096];
    ssize_t got = 0;
    // Reads until end of file or an error; after an error the bytes already read are returned, so
    // callers must accept partial text.
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return text;
}

bool write_small(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // A short or failed write returns false; callers decide whether that matters (the swap caps
    // below ignore it).
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

bool has_word(const std::string& text, const std::string& word, char separator) {
    std::istringstream words(text);
    std::string each;
    while (std::getline(words, each, separator)) {
        // Only trailing newlines and spaces are trimmed, so "cpu memory pids\n" split on ' '
        // matches "pids", while a leading space keeps a piece from matching.
        while (!each.empty() && (each.back() == '\n' || each.back() == ' ')) {
            each.pop_back();
        }
        if (each == word) {
            return true;
        }
    }
    return false;
}

// The number after `key` in a "key value" per line file (memory.events, memory.oom_control).
std::uint64_t keyed_value(const std::string& text, const std::string& key) {
    std::istringstream lines(text);
    std::string name;
    std::uint64_t value = 0;
    // Reads alternating name and number tokens; a missing key gives 0, and so does a non-numeric
    // value, which stops the loop. For "oom 1\noom_kill 1" and the key "oom_kill" the result is 1.
    while (lines >> name >> value) {
        if (name == key) {
            return value;
        }
    }
    return 0;
}

bool may_extend(const std::string& folder) {
    // Making a child needs write access to the folder, and moving a process in needs write access
    // to its cgroup.procs; access() checks with the real user id.
    return !folder.empty() && ::access(folder.c_str(), W_OK) == 0 &&
           ::access((folder + "/cgroup.procs").c_str(), W_OK) == 0;
}

std::string parent_of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // "/a/b" gives "/a", but "/sys" gives "" rather than "/", and a path without a slash gives ""
    // too.
    return slash == std::string::npos || slash == 0 ? std::string() : path.substr(0, slash);
}

// Where a run's cgroups are made for each cap, and in which version of the interface.
struct Places {
    // An empty parent means no cap of that kind; the v2 flag chooses which control file names are
    // written.
    std::string memory_parent;
    bool memory_v2 = false;
    std::string processes_parent;
    bool processes_v2 = false;
};

struct Mount {
    std::string root;   // the part of the hierarchy mounted
    std::string point;  // where
    std::string options;
};

Places find_places() {
    // Mounted hierarchies: "id parent dev root point options [tags] - type source super-options".
    std::vector<std::pair<std::string, Mount>> mounts;  // type, mount
    std::istringstream mountinfo(read_small("/proc/self/mountinfo"));
    for (std::string line; std::getline(mountinfo, line);) {
        std::istringstream fields(line);
        std::string id, parent, device, root, point, options, word;
        fields >> id >> parent >> device >> root >> point >> options;
        // Skips the optional tag fields, whose number varies, up to the "-" separator.
        while (fields >> word && word != "-") {
        }
        std::string type, source, super_options;
        fields >> type >> source >> super_options;
        // For version 1 the super options name the controllers mounted there, and they are matched
        // below.
        if (type == "cgroup" || type == "cgroup2") {
            mounts.push_back({type, {root, point, super_options}});
        }
    }
    // The folder of our own cgroup in a hierarchy, from its path there.
    auto folder_in = [](const Mount& mount, const std::string& path) -> std::string {
        // With the whole hierarchy mounted, the folder is the mount point plus our path: point
        // /sys/fs/cgroup and path /user.slice/app give /sys/fs/cgroup/user.slice/app. With only a
        // subtree mounted, the root prefix is stripped from the path instead.
        if (mount.root == "/") {
            return path == "/" ? mount.point : mount.point + path;
        }
        // A path outside the mounted subtree has no folder here; the empty result fails the checks
        // below.
        if (path.rfind(mount.root, 0) != 0) {
            return {};
        }
        return mount.point + path.substr(mount.root.size());
    };

    Places places;  // version 2 places
    std::string v1_memory;
    std::string v1_processes;
    std::istringstream own(read_small("/proc/self/cgroup"));
    for (std::string line; std::getline(own, line);) {
        // Each line reads "id:controllers:path"; a line without two colons is skipped, and a
        // version 2 line has an empty controller list.
        const std::size_t first = line.find(':');
        const std::size_t second = first == std::string::npos ? first : line.find(':', first + 1);
        if (second == std::string::npos) {
            continue;
        }
        const std::string controllers = line.substr(first + 1, second - first - 1);
        const std::string path = line.substr(second + 1);
        for (const auto& [type, mount] : mounts) {
            if (controllers.empty() && type == "cgroup2") {
                // Our own cgroup holds the application, so its children can only use the controllers
                // it passes down when it is the root; else its parent's children can.
                const std::string folder = folder_in(mount, path);
                for (const std::string& candidate : {folder, parent_of(folder)}) {
                    // A candidate shorter than the mount point is empty or lies above the mounted
                    // tree (the parent of the mount point itself), and is skipped.
                    if (candidate.size() < mount.point.size() || !may_extend(candidate)) {
                        continue;
                    }
                    const std::string passed = read_small(candidate + "/cgroup.subtree_control");
                    const bool memory = has_word(passed, "memory", ' ');
                    const bool processes = has_word(passed, "pids", ' ');
                    // The first candidate with either controller ends the search, so our own
                    // folder wins over its parent; a controller missing there is not looked for in
                    // the parent.
                    if (memory || processes) {
                        // Only the first version 2 place found for each controller is kept.
                        if (memory && places.memory_parent.empty()) {
                            places.memory_parent = candidate;
                            places.memory_v2 = true;
                        }
                        if (processes && places.processes_parent.empty()) {
                            places.processes_parent = candidate;
                            places.processes_v2 = true;
                        }
                        break;
                    }
                }
            } else if (!controllers.empty() && type == "cgroup") {
                const std::string folder = folder_in(mount, path);
                if (!may_extend(folder)) {
                    continue;
                }
                // Version 1 needs both our controller list and the mount's options to name the
                // controller; a later matching line overwrites an earlier one.
                if (has_word(controllers, "memory", ',') && has_word(mount.options, "memory", ',')) {
                    v1_memory = folder;
                }
                if (has_word(controllers, "pids", ',') && has_word(mount.options, "pids", ',')) {
                    v1_processes = folder;
                }
            }
        }
    }
    // Version 1 only where version 2 has no such controller for us.
    if (places.memory_parent.empty()) {
        places.memory_parent = v1_memory;
    }
    if (places.processes_parent.empty()) {
        places.processes_parent = v1_processes;
    }
    return places;
}

const Places& places() {
    // Computed on the first call and kept for the process's life; later changes to mounts or
    // permissions are not seen.
    static const Places found = find_places();
    return found;
}

// Gives each run of this process a distinct name; it is atomic so that runs made on several
// threads at once still differ.
std::atomic<unsigned> run_number{0};

constexpr const char* PREFIX = "kelvara-run-";

// Removes the empty run cgroups that an application left behind when it was killed ("kelvara-run-"
// followed by the number of a process that is gone). One that still holds a process stays.
void remove_abandoned(const std::string& parent) {
    DIR* folder = ::opendir(parent.c_str());
    if (folder == nullptr) {
        return;
    }
    const std::string prefix = PREFIX;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.rfind(prefix, 0) != 0) {
            continue;
        }
        // strtol stops at the "-" after the process number, so "kelvara-run-1234-7" gives 1234.
        // Signal 0 only tests whether the process exists: ESRCH means it is gone, while EPERM
        // (alive but not ours) keeps the folder, as does a reused number.
        const long owner = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        if (owner > 0 && ::kill(static_cast<pid_t>(owner), 0) != 0 && errno == ESRCH) {
            ::rmdir((parent + "/" + name).c_str());
        }
    }
    ::closedir(folder);
}

}  // namespace

CgroupSupport run_cgroup_support() {
    // Support only means a parent was found; whether a given run's mkdir and writes succeed shows
    // in RunCgroup's holds_memory and holds_processes.
    const Places& where = places();
    return {!where.memory_parent.empty(), !where.processes_parent.empty(), where.memory_parent,
            where.processes_parent};
}

RunCgroup::RunCgroup(std::uint64_t memory_bytes, std::uint64_t processes) {
    const Places& where = places();
    const unsigned number = run_number.fetch_add(1);
    // Leftovers from killed instances are cleared before each run makes its own folders; a parent
    // shared by both caps is scanned twice, harmlessly.
    for (const std::string& parent : {where.memory_parent, where.processes_parent}) {
        if (!parent.empty()) {
            remove_abandoned(parent);
        }
    }
    // For example "/kelvara-run-4321-2" for process 4321's third run; the leading slash joins it
    // to a parent.
    const std::string name =
        "/" + std::string(PREFIX) + std::to_string(::getpid()) + "-" + std::to_string(number);
    // When both caps share one version 2 parent, the same folder is asked for twice: the second
    // call returns the known folder instead of failing mkdir with EEXIST, so folders_ holds each
    // folder once.
    auto make = [&](const std::string& parent) -> std::string {
        const std::string folder = parent + name;
        for (const std::string& known : folders_) {
            if (known == folder) {
                return folder;
            }
        }
        // A failed mkdir leaves that cap unheld and adds nothing to folders_.
        if (::mkdir(folder.c_str(), 0755) != 0) {
            return {};
        }
        folders_.push_back(folder);
        return folder;
    };
    if (!where.memory_parent.empty()) {
        const std::string folder = make(where.memory_parent);
        if (!folder.empty()) {
            const std::string bytes = std::to_string(memory_bytes);
            if (where.memory_v2) {
                // memory_ depends on the main cap alone; the swap caps are best effort.
                memory_ = write_small(folder + "/memory.max", bytes);
                write_small(folder + "/memory.swap.max", "0");  // absent without swap accounting
            } else {
                memory_ = write_small(folder + "/memory.limit_in_bytes", bytes);
                write_small(folder + "/memory.memsw.limit_in_bytes", bytes);
            }
            // Empty when the cap could not be written, so peak_memory and memory_exceeded then
            // report 0 and false.
            memory_folder_ = memory_ ? folder : std::string();
            memory_v2_ = where.memory_v2;
        }
    }
    if (!where.processes_parent.empty()) {
        const std::string folder = make(where.processes_parent);
        processes_ = !folder.empty() && write_small(folder + "/pids.max", std::to_string(processes));
    }
    // Every folder made is opened, including one whose cap write failed, because a run joins all
    // of its folders.
    for (const std::string& folder : folders_) {
        const int fd = ::open((folder + "/cgroup.procs").c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            join_fds_.push_back(fd);
        }
    }
    if (join_fds_.size() != folders_.size()) {
        // A run in only some of its cgroups would be capped unevenly: none at all then.
        for (const int fd : join_fds_) {
            ::close(fd);
        }
        join_fds_.clear();
        // folders_ stays as it is, so the destructor still removes the folders that were made.
        memory_ = processes_ = false;
        memory_folder_.clear();
    }
}

RunCgroup::~RunCgroup() {
    // The join descriptors are closed before the folders are removed.
    for (const int fd : join_fds_) {
        ::close(fd);
    }
    // Processes are killed first, because a cgroup that still holds processes cannot be removed.
    kill_all();
    // One deadline is shared by all the folders, so the whole removal waits at most KILL_TIME.
    const Clock::time_point give_up = Clock::now() + KILL_TIME;
    for (const std::string& folder : folders_) {
        // The last processes may take a moment to leave after they are reaped.
        while (::rmdir(folder.c_str()) != 0 && errno == EBUSY && Clock::now() < give_up) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
}

void RunCgroup::kill_all() {
    // An object that made no folder has nothing to kill.
    if (folders_.empty()) {
        return;
    }
    for (const std::string& folder : folders_) {
        write_small(folder + "/cgroup.kill", "1");  // cgroup v2 on Linux 5.14 and later: all at once
    }
    const Clock::time_point give_up = Clock::now() + KILL_TIME;
    // Reads cgroup.procs and sends SIGKILL over and over, because processes may fork while others
    // are killed; stops when a pass finds none or KILL_TIME has passed.
    for (int round = 0; Clock::now() < give_up; ++round) {
        bool any = false;
        for (const std::string& folder : folders_) {
            std::istringstream pids(read_small(folder + "/cgroup.procs"));
            for (long pid = 0; pids >> pid;) {
                if (pid > 0) {
                    any = true;
                    ::kill(static_cast<pid_t>(pid), SIGKILL);
                }
            }
        }
        if (!any) {
            return;
        }
        // Polls every 1 ms for the first 10 rounds, then every 10 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(round < 10 ? 1 : 10));
    }
}

std::uint64_t RunCgroup::peak_memory() const {
    if (memory_folder_.empty()) {
        return 0;
    }
    const std::string text =
        read_small(memory_folder_ + (memory_v2_ ? "/memory.peak" : "/memory.max_usage_in_bytes"));
    // strtoull reads the leading number and stops at the newline; an unreadable file gives 0.
    return text.empty() ? 0 : std::strtoull(text.c_str(), nullptr, 10);
}

bool RunCgroup::memory_exceeded() const {
    if (memory_folder_.empty()) {
        return false;
    }
    // Version 2 keeps the counter in memory.events and version 1 in memory.oom_control; a missing
    // counter reads as 0, so not exceeded.
    return memory_v2_ ? keyed_value(read_small(memory_folder_ + "/memory.events"), "oom_kill") > 0
                      : keyed_value(read_small(memory_folder_ + "/memory.oom_control"), "oom_kill") > 0;
}

}  // namespace kelvara
