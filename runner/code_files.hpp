#pragma once

// The learner's practice code, kept as plain .py files under the "Code" folder of the data folder:
// Code/lessons/{lesson id}.py, Code/challenges/{challenge id}.py and Code/{pack id}/{item id}.py.
// Written atomically through the shared writer; a missing file means "the original example or
// starter code".

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelvara {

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

    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace kelvara
