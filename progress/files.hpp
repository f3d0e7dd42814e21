#pragma once

// File helpers shared by the progress store and the pack manager. Every failure is an IoError
// carrying the system's message and the path.

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace kelvara {

// The whole content of a file. Throws IoError when it cannot be opened or read.
std::string read_file(const std::filesystem::path& path);

// The sibling with the extension replaced by ".tmp": "progress.json" -> "progress.tmp".
std::filesystem::path temporary_sibling(const std::filesystem::path& path);

// The data folder holds the learner's personal details: what the program makes there is the
// account's alone.
constexpr mode_t PRIVATE_FOLDER_MODE = 0700;
constexpr mode_t PRIVATE_FILE_MODE = 0600;

// Makes `folder` and its missing parents with PRIVATE_FOLDER_MODE; existing folders stay as they
// are. Throws IoError.
void create_private_folders(const std::filesystem::path& folder);

// Creates or truncates `path` (never through a link standing there) with PRIVATE_FILE_MODE and
// writes `content` to it, flushed to disk unless `sync` is false. Throws IoError; a partly written
// file is left for the caller to remove.
void write_whole_file(const std::filesystem::path& path, std::string_view content, bool sync = true);

// Replaces `path` with `content` in one step: creates the missing parent folders, writes the
// temporary sibling, flushes it to disk (unless `sync` is false), calls `check` with its path (which
// may throw to stop the write), then renames it over `path`. A link at `path` is written through:
// the file it names is replaced in its own folder. A link at the temporary path is replaced, never
// followed. The file gets PRIVATE_FILE_MODE, or the replaced file's mode when that is stricter.
// On failure the temporary file is removed, `path` keeps its previous content and the failure is
// thrown; when removing the temporary file fails as well, that IoError is thrown instead.
void write_file_atomically(const std::filesystem::path& path, std::string_view content, bool sync = true,
                           const std::function<void(const std::filesystem::path&)>& check = {});

// "{system message}: {path}"
[[noreturn]] void throw_io_error(int error_number, const std::filesystem::path& path);

}  // namespace kelvara
