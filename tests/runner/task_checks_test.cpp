// Lesson tasks are checked with the real harness: correct solutions, written in several ways, pass
// every task check; each common mistake fails at least one; the lesson's own example fails the check
// that names the task's point; and a program that does the task and then crashes is never done.
// The solutions are in the tables of task_attempts.hpp.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "check_runs.hpp"
#include "content/curriculum.hpp"
#include "task_attempts.hpp"

namespace kelvara {
namespace {

using check_runs::Attempt;
using check_runs::Verdict;

// Every lesson's attempts, in the order of the path.
const std::vector<Attempt>& all_task_attempts() {
    static const std::vector<Attempt> attempts = [] {
        std::vector<Attempt> all = task_attempts::first_stages();
        const std::vector<Attempt>& later = task_attempts::later_stages();
        all.insert(all.end(), later.begin(), later.end());
        return all;
    }();
    return attempts;
}

// The check that names each task's point, which the lesson's example must fail.
const std::vector<std::pair<std::string_view, std::string_view>> POINT_CHECKS{
    {"hello-python", "Prints words of your own, not only the example's"},
    {"variables", "Prints each value together with its type"},
    {"input-output", "Asks for a favorite color"},
    {"numbers-and-math", "Prints the perimeter: all four sides added"},
    {"conditions", "Gives A for 90 and above"},
    {"loops", "Prints the 5 times table from 5 x 1 to 5 x 10"},
    {"collections", "films is a list of three films"},
    {"functions", "Returns, not prints, the average: average(2, 4, 6) gives 4"},
    {"strings", "Prints the text in title case, made by code: Learning Python Is Fun"},
    {"files", "Writes three items to a file and prints them back"},
    {"modules", "Saves the two rolls to dice.json with json.dump()"},
    {"classes", "Each account keeps its own owner and balance"},
    {"testing", "is_adult(18) is True, right on the boundary"},
    {"comprehensions", "capitals holds the words in capitals"},
    {"project-architecture", "add_contact(book, name, phone) stores the phone under the name"},
    {"paths-with-pathlib", "Creates todo.txt and ideas.txt inside the planner folder"},
    {"reading-and-writing-text", "today.txt holds four lines"},
};

struct Task {
    std::string example;
    std::string input;
    std::vector<PracticeCheck> checks;
};

// A lesson of the catalogue or of the pack, with what the card gives its check run.
Task task_of(std::string_view id) {
    if (const Lesson* lesson = find_lesson(id)) {
        return {std::string(lesson->example), std::string(lesson_task_input(id)),
                check_runs::checks_of(lesson_task_checks(id))};
    }
    const PackLesson* lesson = check_runs::shipped_pack().find_lesson(id);
    if (lesson == nullptr) {
        throw std::runtime_error("no lesson " + std::string(id));
    }
    return {lesson->example, "", check_runs::checks_of(lesson->task_checks)};
}

std::set<std::string> all_lesson_ids() {
    std::set<std::string> ids;
    for (const Lesson& lesson : LESSONS) {
        ids.emplace(lesson.id);
    }
    for (const PackLesson& lesson : check_runs::shipped_pack().lessons) {
        ids.insert(lesson.id);
    }
    return ids;
}

TEST(TaskAttempts, CoverEveryLessonWithRightAndWrongSolutions) {
    std::set<std::string> right;
    std::set<std::string> wrong;
    for (const Attempt& attempt : all_task_attempts()) {
        (attempt.verdict == Verdict::Right ? right : wrong).emplace(attempt.item);
    }
    EXPECT_EQ(right, all_lesson_ids());
    EXPECT_EQ(wrong, all_lesson_ids());
}

class TaskAttempt : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TaskAttempt, IsDoneExactlyWhenItIsRight) {
    const Attempt& attempt = all_task_attempts()[GetParam()];
    const Task task = task_of(attempt.item);
    ASSERT_FALSE(task.checks.empty()) << attempt.item;
    const RunResult result = check_runs::run_checked(attempt.code, task.input, task.checks);
    ASSERT_EQ(result.failure, "");
    ASSERT_EQ(result.checks.size(), task.checks.size()) << check_runs::describe(result);
    EXPECT_EQ(check_runs::solved(result, task.checks.size()), attempt.verdict == Verdict::Right)
        << attempt.item << ", " << attempt.what << "\n"
        << check_runs::describe(result);
}

INSTANTIATE_TEST_SUITE_P(RightAndWrong, TaskAttempt,
                         ::testing::Range<std::size_t>(0, all_task_attempts().size()), [](const auto& info) {
                             return check_runs::attempt_name(all_task_attempts()[info.param]);
                         });

TEST(TaskChecks, TheLessonExampleFailsTheTasksPoint) {
    ASSERT_EQ(POINT_CHECKS.size(), all_lesson_ids().size());
    for (const auto& [id, label] : POINT_CHECKS) {
        const Task task = task_of(id);
        const RunResult result = check_runs::run_checked(task.example, task.input, task.checks);
        const CheckOutcome* point = check_runs::outcome(result, label);
        ASSERT_NE(point, nullptr) << id << ": " << label;
        EXPECT_NE(point->status, CheckStatus::Pass) << id << ": " << label << "\n"
                                                    << check_runs::describe(result);
    }
}

// A leftover input() at the end finds no more input: the program stops with an error after doing
// the whole task, and the task is not done.
TEST(TaskChecks, AProgramThatCrashesAfterDoingTheTaskIsNotDone) {
    std::set<std::string_view> tried;
    for (const Attempt& attempt : all_task_attempts()) {
        if (attempt.verdict != Verdict::Right || !tried.insert(attempt.item).second) {
            continue;
        }
        const Task task = task_of(attempt.item);
        const RunResult result =
            check_runs::run_checked(std::string(attempt.code) + "\ninput()\n", task.input, task.checks);
        ASSERT_TRUE(result.error) << attempt.item << "\n" << check_runs::describe(result);
        EXPECT_EQ(result.error->type, "EOFError") << attempt.item;
        EXPECT_FALSE(check_runs::solved(result, task.checks.size())) << attempt.item;
    }
}

}  // namespace
}  // namespace kelvara
