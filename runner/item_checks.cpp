/*
 * Gathers the checks of each kind of exercise into an ItemChecks. Expression checks keep their
 * expression as given, while each function of a check file becomes a check whose expression is "@"
 * and the function's name, recorded with the file's path and input. A challenge lists its own
 * tests before its file's checks.
 */
#include "runner/item_checks.hpp"

#include "content/practice_checks.hpp"

namespace kelvara {

namespace {

void add_file(ItemChecks& item, const CheckFileDef* file) {
    // No check file adds nothing and leaves check_file and input empty.
    if (file == nullptr) {
        return;
    }
    for (const CheckFunctionDef& check : file->checks) {
        item.checks.push_back({std::string(check.label), "@" + std::string(check.name)});
    }
    item.check_file = std::string(file->path);
    item.input = std::string(file->input);
}

}  // namespace

ItemChecks lesson_item_checks(std::string_view lesson_id) {
    ItemChecks item;
    add_file(item, lesson_task_checks(lesson_id));
    return item;
}

ItemChecks challenge_item_checks(const Challenge& challenge) {
    ItemChecks item;
    for (const ChallengeTest& test : challenge.tests) {
        item.checks.push_back({std::string(test.label), std::string(test.expression)});
    }
    add_file(item, extra_challenge_checks(challenge.id));
    return item;
}

ItemChecks milestone_item_checks(std::string_view project_id, std::size_t index) {
    ItemChecks item;
    add_file(item, milestone_checks(project_id, index));
    return item;
}

ItemChecks pack_item_checks(const std::vector<PackChallengeTest>& tests, std::string input) {
    ItemChecks item;
    for (const PackChallengeTest& test : tests) {
        item.checks.push_back({test.label, test.expression});
    }
    item.input = std::move(input);
    return item;
}

}  // namespace kelvara
