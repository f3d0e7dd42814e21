#pragma once

// What "Check" runs for an exercise: its checks in the order they are shown (a challenge's own tests
// first), the check file that holds the check functions among them, and what the check run types at
// the program's questions. The practice cards and the checks' quality gate both take them from here.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "content/challenges.hpp"
#include "packs/packs.hpp"
#include "runner/harness_channel.hpp"

namespace kelvara {

struct ItemChecks {
    std::vector<PracticeCheck> checks;
    std::string check_file;  // relative to the checks folder; empty when no check is a function
    std::string input;       // one answer a line
};

// A lesson's task.
ItemChecks lesson_item_checks(std::string_view lesson_id);
// A challenge of the catalogue: its own tests, then the added checks.
ItemChecks challenge_item_checks(const Challenge& challenge);
// A milestone (from 0) of a project of the catalogue; no checks when it has none.
ItemChecks milestone_item_checks(std::string_view project_id, std::size_t index);
// Checks of the pack file: one-line expressions.
ItemChecks pack_item_checks(const std::vector<PackChallengeTest>& tests, std::string input = {});

}  // namespace kelvara
