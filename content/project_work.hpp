#pragma once

#include <span>
#include <string_view>

#include "content/practice_checks.hpp"

namespace kelvara {

struct WorkFile {
    std::string_view name;
    std::string_view text;
};
struct MilestoneCheckDef {
    std::span<const PracticeCheckDef> checks;
    std::string_view input;
};
struct ProjectWork {
    std::span<const WorkFile> starter;
    std::span<const MilestoneCheckDef> milestones;
    bool has_tests = false;
};
const ProjectWork* project_work(std::string_view project_id);

}  // namespace kelvara
