#pragma once

// What a run in a project's workspace needs beside a lesson's run: the entry checked, the copy that
// checks work in, the file size limit, the sandbox that leaves only the workspace writable, and the
// harness's arguments.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "runner/practice_runner.hpp"

namespace kelvara {

// Where the sandbox shows the workspace, read-write.
constexpr const char* WORKSPACE_MOUNT = "/workspace";

// Why the run cannot start (the folder missing; an entry that is not a plain relative name of a
// regular file reached without following links), as a sentence; nothing when it can.
std::optional<std::string> workspace_problem(const WorkspaceRun& workspace, bool run_tests);

// Copies the folders and regular files of `from` into the new folder `to`.
void copy_workspace(const std::filesystem::path& from, const std::filesystem::path& to);

// The largest file a run in `folder` may write (RLIMIT_FSIZE).
std::uint64_t workspace_file_bytes(const std::filesystem::path& folder);

// The bubblewrap command line of a run in `workspace`: `run_folder` read-only at `run_mount`, the
// harness at `harness_mount`, the workspace read-write at WORKSPACE_MOUNT as the working folder.
std::vector<std::string> workspace_sandbox_command(
    const std::filesystem::path& bwrap, const PythonInstall& install, const std::filesystem::path& run_folder,
    const std::string& run_mount, const std::filesystem::path& harness, const std::string& harness_mount,
    const std::filesystem::path& workspace);

// The harness's arguments after its channel: the workspace as the program sees it (`folder`), its
// limits, and the entry (or the tests).
std::vector<std::string> workspace_arguments(const std::string& folder, const RunRequest& request);

}  // namespace kelvara
