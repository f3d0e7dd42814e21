#pragma once

// What a project's workspace starts with and how its milestones are checked. A workspace starts
// from the project's starter files; "Check milestone" runs the workspace's main.py with the
// milestone's input and then its checks, in the program's namespace (content/practice_checks.hpp
// lists the names a check can use, and a workspace run adds file_text(name) and workspace_files()).

#include <span>
#include <string_view>

#include "content/practice_checks.hpp"

namespace kelvara {

struct WorkFile {
    std::string_view name;  // a plain relative name
    std::string_view text;
};

struct MilestoneCheckDef {
    std::span<const PracticeCheckDef> checks;
    std::string_view input;  // what the check run reads on standard input; a menu's ends with its quit choice
};

struct ProjectWork {
    std::span<const WorkFile> starter;              // a new workspace's files; always a main.py
    std::span<const MilestoneCheckDef> milestones;  // one per milestone of the project, in order
    bool has_tests = false;                         // its work includes unittest tests ("Run tests")
};

// The work of a project of the catalogue; null for any other id (the pack's project keeps its
// checks in the pack file).
const ProjectWork* project_work(std::string_view project_id);

}  // namespace kelvara
