#pragma once

// File helpers shared by the progress store and the pack manager. Every failure is an IoError
// carrying the system's message and the path.

#include <filesystem>
#include <string>
#include <string_view>

namespace kelvara {

// The whole content of a file. Throws IoError when it cannot be opened or read.
std::string read_file(const std::filesystem::path& path);

// The sibling with the extension replaced by ".tmp": "progress.json" -> "progress.tmp".
std::filesystem::path temporary_sibling(const std::filesystem::path& path);

// Creates or truncates `path` and writes `content` to it, flushed to disk unless `sync` is false.
// Throws IoError; a partly written file is left for the caller to remove.
void write_whole_file(const std::filesystem::path& path, std::string_view content, bool sync = true);

// Replaces `path` with `content` in one step: creates the parent folders, writes the temporary
// sibling, flushes it to disk (unless `sync` is false), then renames it over `path`. On failure the
// temporary file is removed, `path` keeps its previous content and IoError is thrown.
void write_file_atomically(const std::filesystem::path& path, std::string_view content, bool sync = true);

// "{system message}: {path}"
[[noreturn]] void throw_io_error(int error_number, const std::filesystem::path& path);

}  // namespace kelvara
