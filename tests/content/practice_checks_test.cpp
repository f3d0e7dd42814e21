// The tables of task checks and added challenge checks: every lesson and challenge has them, each
// check is one line with a label, and a task's check run gets the input its program reads.

#include "content/practice_checks.hpp"

#include <gtest/gtest.h>

#include <string>

#include "content/challenges.hpp"
#include "content/curriculum.hpp"

namespace kelvara {
namespace {

void expect_one_line_checks(std::span<const PracticeCheckDef> checks, std::string_view id) {
    for (const PracticeCheckDef& check : checks) {
        EXPECT_FALSE(check.label.empty()) << id;
        EXPECT_FALSE(check.expression.empty()) << id << ": " << check.label;
        EXPECT_EQ(check.expression.find('\n'), std::string_view::npos) << id << ": " << check.label;
    }
}

TEST(PracticeChecks, EveryLessonHasTwoToFourTaskChecksAndEveryChallengeAddsSome) {
    for (const Lesson& lesson : LESSONS) {
        const auto checks = lesson_task_checks(lesson.id);
        EXPECT_GE(checks.size(), 2u) << lesson.id;
        EXPECT_LE(checks.size(), 4u) << lesson.id;
        expect_one_line_checks(checks, lesson.id);
    }
    for (const Challenge& challenge : CHALLENGES) {
        EXPECT_FALSE(extra_challenge_checks(challenge.id).empty()) << challenge.id;
        expect_one_line_checks(extra_challenge_checks(challenge.id), challenge.id);
    }
    EXPECT_TRUE(lesson_task_checks("friendly-greeting").empty());
    EXPECT_TRUE(extra_challenge_checks("loops").empty());
}

TEST(PracticeChecks, ATaskRunGetsTheExampleInputOrTheAnswersItsTaskReads) {
    for (const Lesson& lesson : LESSONS) {
        if (lesson.example_input) {
            EXPECT_EQ(lesson_task_input(lesson.id), *lesson.example_input) << lesson.id;
        }
    }
    // The loops and files tasks read answers too; the runner tests run them with these.
    EXPECT_NE(lesson_task_input("loops"), "");
    EXPECT_NE(lesson_task_input("files"), "");
    EXPECT_EQ(lesson_task_input("hello-python"), "");
    EXPECT_EQ(lesson_task_input("no-such-lesson"), "");
}

}  // namespace
}  // namespace kelvara
