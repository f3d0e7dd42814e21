#pragma once

// The learner's practice code, kept as plain .py files under the "Code" folder of the data folder:
// Code/lessons/{lesson id}.py, Code/challenges/{challenge id}.py and Code/{pack id}/{item id}.py.
// Written atomically through the shared writer; a missing file means "the original example or
// starter code". Beside each, {id}.check.json keeps the item's last check (whether every check passed
// and which failed), so that a lesson task's or a pack challenge's result shows again after a restart
// without touching the progress files. A command-line exercise keeps the arguments it runs with
// beside its code in {id}.arguments.txt.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvara {

// The last check of an item.
struct CheckRecord {
    bool passed = false;
    std::vector<std::string> failed;  // labels of the checks that did not pass

    bool operator==(const CheckRecord&) const = default;
};

class CodeFiles {
public:
    // `folder` is the "Code" folder itself.
    explicit CodeFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // The "Code" folder of the data folder that holds `progress_path`.
    static CodeFiles beside(const std::filesystem::path& progress_path);

    std::filesystem::path path_for(std::string_view group, std::string_view id) const;
    // The saved code; absent when nothing was saved. Throws IoError when the file cannot be read.
    std::optional<std::string> load(std::string_view group, std::string_view id) const;
    // Throws IoError; the previous file stays as it was.
    void save(std::string_view group, std::string_view id, std::string_view code) const;
    // Forgets the saved code. Throws IoError.
    void remove(std::string_view group, std::string_view id) const;

    std::filesystem::path check_path_for(std::string_view group, std::string_view id) const;
    // The last check; absent when there is none or its file cannot be read as one.
    std::optional<CheckRecord> load_check(std::string_view group, std::string_view id) const;
    // Throws IoError; the previous record stays as it was.
    void save_check(std::string_view group, std::string_view id, const CheckRecord& record) const;

    // A command-line exercise's arguments as the learner typed them ({id}.arguments.txt); absent when
    // none were kept. load throws IoError when the file cannot be read, save and remove throw IoError.
    std::filesystem::path arguments_path_for(std::string_view group, std::string_view id) const;
    std::optional<std::string> load_arguments(std::string_view group, std::string_view id) const;
    void save_arguments(std::string_view group, std::string_view id, std::string_view text) const;
    void remove_arguments(std::string_view group, std::string_view id) const;

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace kelvara
