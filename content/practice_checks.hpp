#pragma once

// Which check file checks a lesson's task, a challenge (after its own `tests`) and a project's
// milestone. The checks are Python functions in those files (content/checks/README.md says how
// they are written); content/check_index.hpp lists their labels.

#include <cstddef>
#include <string_view>

#include "content/check_index.hpp"

namespace kelvara {

// The check file of a lesson's task; null for an unknown id.
const CheckFileDef* lesson_task_checks(std::string_view lesson_id);

// The check file of what a challenge checks after its own tests; null for an unknown id.
const CheckFileDef* extra_challenge_checks(std::string_view challenge_id);

// The check file of a project's milestone (from 0); null when it has none.
const CheckFileDef* milestone_checks(std::string_view project_id, std::size_t index);

}  // namespace kelvara
