#pragma once

// What a project's workspace works on: the project's starter files and its milestones, each with
// the checks that tell whether the learner's project reaches it.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "runner/practice_runner.hpp"

namespace kelvara {

struct MilestoneItem {
    QString text;
    std::vector<PracticeCheck> checks;  // none: the milestone is not checked here
    std::string check_file;             // the check file of the checks that are functions
    std::string input;
    bool done = false;  // recorded as done (the pack's milestones)
};

// What one workspace works on.
struct ProjectWorkItem {
    std::string id;  // the project's id: the workspace's folder name
    std::vector<StarterFile> starter;
    std::vector<MilestoneItem> milestones;
    bool has_tests = false;
    bool done = false;
    // Records the project as done once every milestone passed; empty when the page offers its own.
    std::function<void()> mark_done;
    // Records milestone i as done after a pass, once the learner agrees; empty when milestones are
    // not recorded.
    std::function<void(int)> mark_milestone;
};

}  // namespace kelvara
