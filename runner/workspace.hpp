#pragma once

// A project's workspace: a folder of the learner's own, Code/projects/{project id} in the data folder,
// made from the project's starter files on first open. Its files stay between runs; the program runs
// with it as its working folder. The app reaches into it only through this class, by plain relative
// names ("main.py", "data/notes.json"): every step of a path is opened without following links, so a
// link that a program left there never leads the app outside the folder. Writes are atomic (a
// temporary file beside the target, then a rename) and keep the workspace within its limits.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/errors.hpp"

namespace kelvara {

// The most a project's workspace holds (folders do not count); the app refuses a file past them and a
// run's writes past them fail.
constexpr std::size_t WORKSPACE_MAX_FILES = 100;
constexpr std::uint64_t WORKSPACE_MAX_BYTES = 20u << 20;

// What the learner asked for is not allowed: the message is a finished sentence for them.
class WorkspaceError : public ValidationError {
public:
    using ValidationError::ValidationError;
};

struct StarterFile {
    std::string name;
    std::string text;
};

struct WorkspaceEntry {
    std::string name;  // relative to the workspace, '/' between folders
    std::uintmax_t size = 0;
    bool link = false;  // a symbolic link: listed, never opened
};

class Workspace {
public:
    static constexpr std::size_t MAX_FILES = WORKSPACE_MAX_FILES;
    static constexpr std::uintmax_t MAX_BYTES = WORKSPACE_MAX_BYTES;
    // Folders deeper than this are not looked into.
    static constexpr int MAX_DEPTH = 8;

    explicit Workspace(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // Code/projects/{project id} inside the "Code" folder.
    static std::filesystem::path folder_for(const std::filesystem::path& code_folder,
                                            std::string_view project_id);

    // Why `name` is not a plain relative name inside a workspace, as a sentence; absent when it is.
    static std::optional<std::string> name_problem(std::string_view name);
    // `name` as the app shows it: its control characters written out ("a\nb.txt" as "a\\nb.txt").
    static std::string shown_name(std::string_view name);

    const std::filesystem::path& folder() const { return folder_; }
    bool exists() const;
    // Makes the folder (private) with `starter` when it does not exist yet. Throws IoError.
    void create(const std::vector<StarterFile>& starter) const;

    // Every file, sorted by name (folders first by their path). Throws IoError.
    std::vector<WorkspaceEntry> list() const;
    std::uintmax_t bytes() const;

    // Throws WorkspaceError (a bad name, a link, a missing file, a name with control characters,
    // which a program may make) or IoError.
    std::string read(std::string_view name) const;
    // Creates or replaces the file in one step, making its folders. Refused past the limits.
    void write(std::string_view name, std::string_view text) const;
    // A new file; refused when the name is taken.
    void add(std::string_view name, std::string_view text = {}) const;
    // Also a file whose name holds control characters, which only a program can make.
    void rename(std::string_view from, std::string_view to) const;
    void remove(std::string_view name) const;

    // Moves the whole workspace aside, into "{folder name} backup {stamp}" beside it (a number is
    // added when that is taken), and makes it anew from `starter`. Returns the backup's path.
    std::filesystem::path reset(const std::vector<StarterFile>& starter, std::string_view stamp) const;

private:
    std::filesystem::path folder_;
};

}  // namespace kelvara
