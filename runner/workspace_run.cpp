#include "runner/workspace_run.hpp"

#include <algorithm>

namespace kelvara {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> steps(const std::string& name) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = name.find('/', start);
        parts.push_back(name.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// A plain relative name inside a folder: no absolute path, no "..", "." or empty step.
bool plain_relative_name(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) {
        return false;
    }
    for (const std::string& part : steps(name)) {
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
    }
    return true;
}

struct WorkspaceUsage {
    std::uint64_t bytes = 0;
    std::uint64_t largest = 0;
};

// The bytes of a workspace's files, links never followed.
WorkspaceUsage workspace_usage(const fs::path& folder) {
    WorkspaceUsage usage;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file(error) && !it->is_symlink(error)) {
            const std::uint64_t size = it->file_size(error);
            usage.bytes += error ? 0 : size;
            usage.largest = std::max(usage.largest, error ? 0 : size);
        }
    }
    return usage;
}

}  // namespace

// The entry of a workspace run as a regular file reached without following links, or a sentence that
// says why it cannot run.
std::optional<std::string> workspace_problem(const WorkspaceRun& workspace, bool run_tests) {
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(workspace.folder, error))) {
        return "The project's folder is missing: " + workspace.folder.string();
    }
    if (run_tests) {
        return std::nullopt;
    }
    if (!plain_relative_name(workspace.entry)) {
        return "\"" + workspace.entry + "\" is not the name of a file in the project's folder.";
    }
    fs::path path = workspace.folder;
    for (const std::string& part : steps(workspace.entry)) {
        path /= part;
        if (fs::is_symlink(fs::symlink_status(path, error))) {
            return "\"" + workspace.entry + "\" is a link, which a project's program cannot be.";
        }
    }
    if (!fs::is_regular_file(fs::symlink_status(path, error))) {
        return "There is no file \"" + workspace.entry + "\" in the project's folder.";
    }
    return std::nullopt;
}

// Copies the folders and regular files of `from` into the new folder `to`; links are left out, so
// that nothing outside the workspace is read for it.
void copy_workspace(const fs::path& from, const fs::path& to) {
    fs::create_directory(to);
    for (fs::recursive_directory_iterator it(from), end; it != end; ++it) {
        const fs::path target = to / fs::relative(it->path(), from);
        if (it->is_symlink()) {
            continue;
        }
        if (it->is_directory()) {
            fs::create_directory(target);
        } else if (it->is_regular_file()) {
            fs::copy_file(it->path(), target);
        }
    }
}

// The largest file a workspace run may write: room for the workspace to fill up, also when its largest
// file is written anew. The harness narrows it to the room left each time a file is opened for writing.
std::uint64_t workspace_file_bytes(const fs::path& folder) {
    const WorkspaceUsage usage = workspace_usage(folder);
    const std::uint64_t left = usage.bytes >= WORKSPACE_MAX_BYTES ? 0 : WORKSPACE_MAX_BYTES - usage.bytes;
    return std::min<std::uint64_t>(WORKSPACE_MAX_BYTES, left + usage.largest);
}

// The sandbox of a workspace run: the system as for a lesson's run, the workspace read-write at
// WORKSPACE_MOUNT as the working folder, and nothing else writable (no /tmp; the root and /dev made
// read-only), so that every file the program writes lands in the workspace.
std::vector<std::string> workspace_sandbox_command(const fs::path& bwrap, const PythonInstall& install,
                                                   const fs::path& run_folder, const std::string& run_mount,
                                                   const fs::path& harness, const std::string& harness_mount,
                                                   const fs::path& workspace) {
    std::vector<std::string> command{bwrap.string(),  "--unshare-all",  "--die-with-parent",
                                     "--new-session", "--cap-drop",     "ALL",
                                     "--ro-bind",     "/usr",           "/usr",
                                     "--symlink",     "usr/lib",        "/lib",
                                     "--symlink",     "usr/lib64",      "/lib64",
                                     "--symlink",     "usr/bin",        "/bin",
                                     "--symlink",     "usr/sbin",       "/sbin",
                                     "--ro-bind-try", "/etc/localtime", "/etc/localtime",
                                     "--proc",        "/proc",          "--dev",
                                     "/dev"};
    for (const fs::path& folder : install.folders) {
        command.insert(command.end(), {"--ro-bind", folder.string(), folder.string()});
    }
    command.insert(command.end(),
                   {"--bind", workspace.string(), WORKSPACE_MOUNT, "--ro-bind", run_folder.string(),
                    run_mount, "--ro-bind", harness.string(), harness_mount, "--remount-ro", "/dev",
                    "--remount-ro", "/", "--chdir", WORKSPACE_MOUNT, "--"});
    return command;
}

// The harness's arguments that make it run in `folder` (as the program sees it): the entry, or the
// tests.
std::vector<std::string> workspace_arguments(const std::string& folder, const RunRequest& request) {
    return {"--workspace", folder, std::to_string(WORKSPACE_MAX_FILES), std::to_string(WORKSPACE_MAX_BYTES),
            request.run_tests ? std::string("--tests") : request.workspace->entry};
}

}  // namespace kelvara
