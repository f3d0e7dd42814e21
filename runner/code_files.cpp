/*
 * Maps a group and an item id to three files under the Code folder, {id}.py, {id}.check.json and
 * {id}.arguments.txt, and reads, writes and removes them through the shared file helpers. Each
 * load tests for existence first and reports absence as nullopt; each save goes through
 * write_file_atomically; each removal turns a filesystem error into throw_io_error.
 */
#include "runner/code_files.hpp"

#include <cerrno>
#include <nlohmann/json.hpp>

#include "progress/files.hpp"

namespace kelvara {

namespace fs = std::filesystem;

CodeFiles CodeFiles::beside(const fs::path& progress_path) {
    // The Code folder is a sibling of the progress file: /data/progress.json gives /data/Code.
    return CodeFiles(progress_path.parent_path() / "Code");
}

fs::path CodeFiles::path_for(std::string_view group, std::string_view id) const {
    // group and id are joined as given, so ("lessons", "intro") gives <folder>/lessons/intro.py.
    return folder_ / std::string(group) / (std::string(id) + ".py");
}

std::optional<std::string> CodeFiles::load(std::string_view group, std::string_view id) const {
    const fs::path path = path_for(group, id);
    std::error_code error;
    // A failed existence test sets error and returns false, so it reads as nothing saved instead
    // of throwing.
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
    // fs::remove reports a missing file by returning false without an error, so forgetting code
    // that was never saved succeeds.
    fs::remove(path, error);
    if (error) {
        throw_io_error(error.value(), path);
    }
}

fs::path CodeFiles::check_path_for(std::string_view group, std::string_view id) const {
    return folder_ / std::string(group) / (std::string(id) + ".check.json");
}

std::optional<CheckRecord> CodeFiles::load_check(std::string_view group, std::string_view id) const {
    const fs::path path = check_path_for(group, id);
    std::error_code error;
    if (!fs::exists(path, error)) {
        return std::nullopt;
    }
    try {
        // Malformed text, a missing key or a value of the wrong type makes parse, at() or get()
        // throw, which the catch below turns into absence.
        const nlohmann::json json = nlohmann::json::parse(read_file(path));
        CheckRecord record;
        record.passed = json.at("passed").get<bool>();
        for (const nlohmann::json& label : json.at("failed")) {
            record.failed.push_back(label.get<std::string>());
        }
        return record;
    } catch (const std::exception&) {
        // A damaged record only costs the learner the display of an old result.
        return std::nullopt;
    }
}

void CodeFiles::save_check(std::string_view group, std::string_view id, const CheckRecord& record) const {
    // Writes {"passed": …, "failed": […]} with a two-space indent and a trailing newline, the
    // shape that load_check reads back.
    const nlohmann::json json{{"passed", record.passed}, {"failed", record.failed}};
    write_file_atomically(check_path_for(group, id), json.dump(2) + "\n");
}

fs::path CodeFiles::arguments_path_for(std::string_view group, std::string_view id) const {
    return folder_ / std::string(group) / (std::string(id) + ".arguments.txt");
}

std::optional<std::string> CodeFiles::load_arguments(std::string_view group, std::string_view id) const {
    // Like load: an existence test that fails reads as no arguments kept.
    const fs::path path = arguments_path_for(group, id);
    std::error_code error;
    if (!fs::exists(path, error)) {
        return std::nullopt;
    }
    return read_file(path);
}

void CodeFiles::save_arguments(std::string_view group, std::string_view id, std::string_view text) const {
    write_file_atomically(arguments_path_for(group, id), text);
}

void CodeFiles::remove_arguments(std::string_view group, std::string_view id) const {
    const fs::path path = arguments_path_for(group, id);
    std::error_code error;
    // As in remove, a missing file is not an error.
    fs::remove(path, error);
    if (error) {
        throw_io_error(error.value(), path);
    }
}

}  // namespace kelvara
