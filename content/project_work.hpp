#pragma once

// What a project's workspace starts with: the project's starter files. (Its milestones' checks are
// check files, content/practice_checks.hpp.)

#include <span>
#include <string_view>

namespace kelvara {

struct WorkFile {
    std::string_view name;  // a plain relative name
    std::string_view text;
};

struct ProjectWork {
    std::span<const WorkFile> starter;  // a new workspace's files; always a main.py
    bool has_tests = false;             // its work includes unittest tests ("Run tests")
};

// The work of a project of the catalogue; null for any other id (the pack's project keeps its
// starter in the pack file).
const ProjectWork* project_work(std::string_view project_id);

}  // namespace kelvara
