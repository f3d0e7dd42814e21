#include "runner/code_files.hpp"

#include <cerrno>

#include "progress/files.hpp"

namespace kelvara {

namespace fs = std::filesystem;

CodeFiles CodeFiles::beside(const fs::path& progress_path) {
    return CodeFiles(progress_path.parent_path() / "Code");
}

fs::path CodeFiles::path_for(std::string_view group, std::string_view id) const {
    return folder_ / std::string(group) / (std::string(id) + ".py");
}

std::optional<std::string> CodeFiles::load(std::string_view group, std::string_view id) const {
    const fs::path path = path_for(group, id);
    std::error_code error;
    if (!fs::exists(path, error)) {
        return std::nullopt;
    }
    return read_file(path);
}

void CodeFiles::save(std::string_view group, std::string_view id, std::string_view code) const {
    write_file_atomically(path_for(group, id), code);
}

void CodeFiles::remove(std::string_view group, std::string_view id) const {
    const fs::path path = path_for(group, id);
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        throw_io_error(error.value(), path);
    }
}

}  // namespace kelvara
