// The practice sets' index that the build makes from content/exercises/: every lesson of the path has
// one, and each exercise's fields are the files' own (its check file, its checks, its arguments).

#include "content/exercise_index.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/curriculum.hpp"
#include "python_support.hpp"

namespace kelvara {
namespace {

const std::string SOURCE = KELVARA_SOURCE_DIR;

TEST(ExerciseIndex, EveryLessonHasItsSetWithTheFilesFields) {
    for (const Lesson& lesson : LESSONS) {
        SCOPED_TRACE(lesson.id);
        const PracticeSet* set = practice_set(lesson.id);
        ASSERT_NE(set, nullptr);
        EXPECT_GE(set->exercises.size(), 5u);
        for (const ExerciseDef& exercise : set->exercises) {
            SCOPED_TRACE(exercise.folder);
            const std::string folder = SOURCE + "/content/exercises/" + std::string(lesson.id) + "/" +
                                       std::string(exercise.folder);
            EXPECT_EQ(exercise.check_file, "exercises/" + std::string(lesson.id) + "/" +
                                               std::string(exercise.folder) + "/checks.py");
            EXPECT_EQ(exercise.starter, python::read_file(folder + "/starter.py"));
            EXPECT_FALSE(exercise.checks.empty());
            EXPECT_FALSE(exercise.title.empty());
            EXPECT_FALSE(exercise.statement.empty());
            for (const std::string_view hint : exercise.hints) {
                EXPECT_FALSE(hint.empty());
            }
            const std::string json = python::read_file(folder + "/exercise.json");
            EXPECT_EQ(exercise.command_line, json.find("\"arguments\"") != std::string::npos);
            EXPECT_EQ(exercise.command_line, !exercise.arguments.empty());
        }
    }
    EXPECT_EQ(practice_set("no-such-lesson"), nullptr);
}

// The command-line exercises keep their arguments in order, as exercise.json lists them.
TEST(ExerciseIndex, ArgumentsKeepTheirOrder) {
    const PracticeSet* set = practice_set("project-architecture");
    ASSERT_NE(set, nullptr);
    bool found = false;
    for (const ExerciseDef& exercise : set->exercises) {
        if (exercise.statement.find("48.50 --percent 15 --people 2") != std::string_view::npos) {
            found = true;
            ASSERT_EQ(exercise.arguments.size(), 5u);
            EXPECT_EQ(exercise.arguments[0], "48.50");
            EXPECT_EQ(exercise.arguments[1], "--percent");
        }
    }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace kelvara
