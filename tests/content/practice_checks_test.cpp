// Every exercise of the catalogue has its check file, each check file belongs to an exercise, and a
// card's checks come in the order the learner sees them: a challenge's own tests, then the added
// checks of its file.

#include "content/practice_checks.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "runner/item_checks.hpp"

namespace kelvara {
namespace {

// Collects the check-file path that each lesson, each challenge and each project milestone should
// have, then compares that set with the paths check_files() lists. A listed file that no exercise
// uses makes the two sets differ, and so does an exercise whose file is not listed.
TEST(CheckFiles, BelongOneToEachExercise) {
    std::set<std::string_view> expected;
    for (const Lesson& lesson : LESSONS) {
        const CheckFileDef* file = lesson_task_checks(lesson.id);
        ASSERT_NE(file, nullptr) << lesson.id;
        EXPECT_FALSE(file->checks.empty()) << lesson.id;
        expected.insert(file->path);
    }
    for (const Challenge& challenge : CHALLENGES) {
        const CheckFileDef* file = extra_challenge_checks(challenge.id);
        ASSERT_NE(file, nullptr) << challenge.id;
        expected.insert(file->path);
    }
    for (const Project& project : PROJECTS) {
        for (std::size_t index = 0; index < project.milestones.size(); ++index) {
            const CheckFileDef* file = milestone_checks(project.id, index);
            ASSERT_NE(file, nullptr) << project.id << " " << index;
            // A menu program's check run must be able to end: its answers end with a line break.
            EXPECT_TRUE(file->input.empty() || file->input.ends_with('\n')) << file->path;
            expected.insert(file->path);
        }
        // Asking for the index one past the last milestone must give nullptr, so milestone_checks
        // bounds its index. For a project with 3 milestones, index 3 is asked for here.
        EXPECT_EQ(milestone_checks(project.id, project.milestones.size()), nullptr) << project.id;
    }
    std::set<std::string_view> listed;
    for (const CheckFileDef& file : check_files()) {
        listed.insert(file.path);
        for (const CheckFunctionDef& check : file.checks) {
            EXPECT_FALSE(check.label.empty()) << file.path;
            EXPECT_FALSE(check.name.empty()) << file.path;
        }
    }
    // Comparing sets ignores order and duplicates, so two exercises that share one path count once
    // on each side.
    EXPECT_EQ(listed, expected);
    // "friendly-greeting" is a challenge id and "loops" is a lesson id, so these lines show that a
    // lookup in one table does not find an id from the other.
    EXPECT_EQ(lesson_task_checks("friendly-greeting"), nullptr);
    EXPECT_EQ(extra_challenge_checks("loops"), nullptr);
    EXPECT_EQ(find_check_file("lessons/no-such-lesson.py"), nullptr);
}

// CHALLENGES[1] must have an extra check file. Each added function becomes an expression made of
// "@" and the function's name, and it comes after all of the challenge's own tests, in the file's
// order.
TEST(ItemChecks, ChallengeRunsItsOwnTestsFirstThenItsFilesFunctions) {
    const Challenge& challenge = CHALLENGES[1];
    const ItemChecks item = challenge_item_checks(challenge);
    const CheckFileDef* file = extra_challenge_checks(challenge.id);
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(item.checks.size(), challenge.tests.size() + file->checks.size());
    for (std::size_t index = 0; index < challenge.tests.size(); ++index) {
        EXPECT_EQ(item.checks[index].label, challenge.tests[index].label);
        EXPECT_EQ(item.checks[index].expression, challenge.tests[index].expression);
    }
    for (std::size_t index = 0; index < file->checks.size(); ++index) {
        const PracticeCheck& added = item.checks[challenge.tests.size() + index];
        EXPECT_EQ(added.label, file->checks[index].label);
        EXPECT_EQ(added.expression, "@" + std::string(file->checks[index].name));
    }
    EXPECT_EQ(item.check_file, file->path);

    // A lesson's item takes its check-file path and its typed input from the lesson's check file.
    // An unknown id gives an empty check list instead of a failure.
    const ItemChecks lesson = lesson_item_checks("input-output");
    EXPECT_EQ(lesson.check_file, "lessons/input-output.py");
    EXPECT_EQ(lesson.input, lesson_task_checks("input-output")->input);
    EXPECT_TRUE(lesson_item_checks("no-such-lesson").checks.empty());
}

}  // namespace
}  // namespace kelvara
