// The "more to know" notes of the lessons: every example prints what its note says with a real
// python3, and every concept that a project, challenge, pack item or lesson example relies on is
// taught in a note of a lesson the learner reaches before that item.

#include "content/lesson_extras.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "python_support.hpp"

namespace kelvara {
namespace {

std::size_t lesson_position(std::string_view lesson_id) {
    const Lesson* lesson = find_lesson(lesson_id);
    return lesson == nullptr ? LESSONS.size() : static_cast<std::size_t>(lesson - LESSONS.data());
}

TEST(LessonExtras, BelongToLessonsInPathOrder) {
    std::size_t previous = 0;
    for (const LessonExtras& row : LESSON_EXTRAS) {
        SCOPED_TRACE(row.lesson_id);
        ASSERT_NE(find_lesson(row.lesson_id), nullptr);
        const std::size_t position = lesson_position(row.lesson_id);
        EXPECT_TRUE(&row == LESSON_EXTRAS.data() || position > previous) << "out of order or listed twice";
        previous = position;
        EXPECT_GE(row.notes.size(), 1u);
        EXPECT_LE(row.notes.size(), 3u) << "a few notes, not a second lesson";
        EXPECT_EQ(lesson_notes(row.lesson_id).data(), row.notes.data());
    }
    EXPECT_TRUE(lesson_notes("conditions").empty());
    EXPECT_TRUE(lesson_notes("no-such-lesson").empty());
}

TEST(LessonExtras, EveryExamplePrintsWhatItsNoteSays) {
    for (const LessonExtras& row : LESSON_EXTRAS) {
        for (const LessonNote& note : row.notes) {
            SCOPED_TRACE(std::string(row.lesson_id) + ": " + std::string(note.example));
            EXPECT_FALSE(note.example.ends_with('\n'));
            EXPECT_FALSE(note.output.ends_with('\n'));
            const python::RunResult run = python::run_program(note.example);
            ASSERT_EQ(run.exit_code, 0) << python::describe(run);
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(run.out, note.output.empty() ? std::string() : std::string(note.output) + "\n");
        }
    }
}

// --- Course order ---

// How many lessons of the path come before an item opens. A note of that many first lessons is
// open to the learner by then; a lesson's own notes count for its example and task.
enum class Kind { Lesson, Project, Challenge, PackItem };

struct Item {
    Kind kind;
    std::string_view id;
};

std::size_t lessons_before(const Item& item) {
    const auto lessons_up_to_stage = [](std::size_t stage) {
        return static_cast<std::size_t>(std::count_if(
            LESSONS.begin(), LESSONS.end(),
            [stage](const Lesson& l) { return static_cast<std::size_t>(*stage_index(l.stage)) <= stage; }));
    };
    switch (item.kind) {
        case Kind::Lesson:
            return lesson_position(item.id) + 1;
        case Kind::Project: {
            // A project opens once every lesson of its stage and the stages before is done.
            const Project* project = find_project(item.id);
            return project == nullptr
                       ? 0
                       : lessons_up_to_stage(static_cast<std::size_t>(*stage_index(project->stage)));
        }
        case Kind::Challenge:
        case Kind::PackItem:
            // Open from the first day: what they rely on belongs to the first stage, where a newcomer
            // starts.
            return lessons_up_to_stage(0);
    }
    return 0;
}

bool item_exists(const Item& item) {
    switch (item.kind) {
        case Kind::Lesson:
            return find_lesson(item.id) != nullptr;
        case Kind::Project:
            return find_project(item.id) != nullptr;
        case Kind::Challenge:
            return find_challenge(item.id) != nullptr;
        case Kind::PackItem: {
            static const std::string pack =
                python::read_file(std::string(KELVARA_SOURCE_DIR) + "/content_packs/files-and-folders.json");
            return pack.find("\"id\": \"" + std::string(item.id) + "\"") != std::string::npos;
        }
    }
    return false;
}

struct Concept {
    std::string_view name;
    // Every pattern must be met by some note's text or example; each counts where it is first met.
    std::vector<std::string> patterns;
    std::vector<Item> needed_by;
};

const std::vector<Concept>& concepts() {
    static const std::vector<Concept> table{
        {"arithmetic operators",
         {R"(\d \+ \d)", R"(\d - \d)", R"(\d \* \d)", R"(\d / \d)", R"(\d % \d)"},
         {{Kind::Project, "mini-calculator"}, {Kind::Challenge, "even-check"}}},
        {"division by zero", {"ZeroDivisionError", R"(!= 0:)"}, {{Kind::Project, "mini-calculator"}}},
        {"conditions", {R"(\bif [^\n]*:\n)", R"(\belse:)", "==", "!="}, {{Kind::Project, "mini-calculator"}}},
        {"lists", {R"(= \[)", R"(\[0\])"}, {{Kind::Project, "quiz-game"}}},
        {"dictionaries", {R"(= \{"[^"]*": )", R"(\w\["[^"]*"\])"}, {{Kind::Project, "quiz-game"}}},
        {"removing from a list",
         {R"(\.pop\()", R"(\bdel \w+\[)", R"(\.remove\()"},
         {{Kind::Project, "task-tracker"}}},
        {"looping over a string's characters",
         {R"(for \w+ in "[^"]*":)"},
         {{Kind::Challenge, "count-vowels"}, {Kind::PackItem, "pack-safe-filename"}}},
        {"split",
         {R"(\.split\(\))"},
         {{Kind::Challenge, "word-counter"}, {Kind::PackItem, "pack-safe-filename"}}},
        {"join", {R"("-"\.join\()"}, {{Kind::PackItem, "pack-safe-filename"}}},
        {"strip", {R"(\.strip\(\))"}, {{Kind::Challenge, "word-counter"}, {Kind::Lesson, "files"}}},
        {"splitlines",
         {R"(\.splitlines\(\))"},
         {{Kind::PackItem, "pack-count-lines"}, {Kind::PackItem, "reading-and-writing-text"}}},
        {"isalnum", {R"(\.isalnum\(\))"}, {{Kind::PackItem, "pack-safe-filename"}}},
        {"lower",
         {R"(\.lower\(\))"},
         {{Kind::Challenge, "count-vowels"}, {Kind::PackItem, "pack-safe-filename"}}},
        {"type()", {R"(\btype\()"}, {{Kind::Lesson, "variables"}}},
        {"round()", {R"(\bround\(\w[^,)]*, 2\))"}, {{Kind::Lesson, "numbers-and-math"}}},
        {"len()",
         {R"(\blen\()"},
         {{Kind::PackItem, "pack-count-lines"},
          {Kind::PackItem, "reading-and-writing-text"},
          {Kind::Lesson, "collections"}}},
        {"append()", {R"(\.append\()"}, {{Kind::Project, "quiz-game"}, {Kind::Lesson, "collections"}}},
        {"title()", {R"(\.title\(\))"}, {{Kind::Lesson, "strings"}}},
        {"sum()",
         {R"(\bsum\()"},
         {{Kind::Project, "expense-tracker"}, {Kind::Lesson, "project-architecture"}}},
    };
    return table;
}

// How many first lessons it takes until a note has met `pattern`; more than the path when none does.
std::size_t lessons_to_meet(const std::regex& pattern) {
    std::size_t needed = LESSONS.size() + 1;
    for (const LessonExtras& row : LESSON_EXTRAS) {
        for (const LessonNote& note : row.notes) {
            const std::string text = std::string(note.text) + "\n" + std::string(note.example);
            if (std::regex_search(text, pattern)) {
                needed = std::min(needed, lesson_position(row.lesson_id) + 1);
            }
        }
    }
    return needed;
}

TEST(LessonExtras, EveryConceptIsTaughtBeforeTheFirstItemThatNeedsIt) {
    for (const Concept& idea : concepts()) {
        SCOPED_TRACE(std::string(idea.name));
        std::size_t taught_after = 0;
        for (const std::string& pattern : idea.patterns) {
            const std::size_t met = lessons_to_meet(std::regex(pattern));
            EXPECT_LE(met, LESSONS.size()) << "no note has " << pattern;
            taught_after = std::max(taught_after, met);
        }
        ASSERT_FALSE(idea.needed_by.empty());
        for (const Item& item : idea.needed_by) {
            SCOPED_TRACE(std::string(item.id));
            ASSERT_TRUE(item_exists(item));
            EXPECT_LE(taught_after, lessons_before(item));
        }
    }
}

}  // namespace
}  // namespace kelvara
