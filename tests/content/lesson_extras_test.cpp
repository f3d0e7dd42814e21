// The "more to know" notes of the lessons and the challenges' "before you start" primers: every
// example prints what its note says with a real python3, and every concept that a project, challenge,
// pack item or lesson example relies on is taught in a note of a lesson the learner reaches before that
// item, or, for a challenge, in its own primer. Every practice exercise and practice note uses only
// what its lesson and the lessons before it teach.

#include "content/lesson_extras.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <regex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/challenge_primers.hpp"
#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "content/exercise_index.hpp"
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

// A note's example is small, runs cleanly in an empty folder and prints exactly what the note says.
void expect_prints_what_it_says(const LessonNote& note) {
    SCOPED_TRACE(std::string(note.example));
    EXPECT_FALSE(note.example.ends_with('\n'));
    EXPECT_FALSE(note.output.ends_with('\n'));
    EXPECT_LE(std::count(note.example.begin(), note.example.end(), '\n'), 5) << "an example of 1 to 6 lines";
    const python::RunResult run = python::run_program(note.example);
    ASSERT_EQ(run.exit_code, 0) << python::describe(run);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, note.output.empty() ? std::string() : std::string(note.output) + "\n");
}

TEST(LessonExtras, EveryExamplePrintsWhatItsNoteSays) {
    for (const LessonExtras& row : LESSON_EXTRAS) {
        SCOPED_TRACE(row.lesson_id);
        for (const LessonNote& note : row.notes) {
            expect_prints_what_it_says(note);
        }
    }
}

// --- Challenge primers ---

TEST(ChallengePrimers, EveryChallengeHasOneInCatalogueOrder) {
    for (std::size_t i = 0; i < CHALLENGES.size(); ++i) {
        SCOPED_TRACE(CHALLENGES[i].id);
        EXPECT_EQ(CHALLENGE_PRIMERS[i].challenge_id, CHALLENGES[i].id);
        EXPECT_FALSE(challenge_primer(CHALLENGES[i].id).empty());
        EXPECT_EQ(challenge_primer(CHALLENGES[i].id).data(), CHALLENGE_PRIMERS[i].notes.data());
    }
    EXPECT_TRUE(challenge_primer("no-such-challenge").empty());
}

TEST(ChallengePrimers, EveryExamplePrintsWhatItsNoteSays) {
    for (const ChallengePrimer& row : CHALLENGE_PRIMERS) {
        SCOPED_TRACE(row.challenge_id);
        for (const LessonNote& note : row.notes) {
            expect_prints_what_it_says(note);
        }
    }
}

// A primer teaches with an example of its own: it never writes the function that its challenge asks for.
TEST(ChallengePrimers, LeaveTheChallengeToTheLearner) {
    for (const Challenge& challenge : CHALLENGES) {
        SCOPED_TRACE(challenge.id);
        std::match_results<std::string_view::const_iterator> asked;
        ASSERT_TRUE(std::regex_search(challenge.starter_code.begin(), challenge.starter_code.end(), asked,
                                      std::regex(R"(def (\w+)\()")));
        const std::regex own_definition("\\bdef " + asked[1].str() + "\\(");
        for (const LessonNote& note : challenge_primer(challenge.id)) {
            EXPECT_FALSE(std::regex_search(note.example.begin(), note.example.end(), own_definition))
                << note.example;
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
            // Open before any lesson: what a challenge relies on is taught by its own primer.
            return 0;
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
    // Every pattern must be met by some note's text or example; each counts where it is first met, or
    // from the start for a challenge whose primer meets it.
    std::vector<std::string> patterns;
    std::vector<Item> needed_by;
};

const std::vector<Concept>& concepts() {
    static const std::vector<Concept> table{
        {"arithmetic operators",
         {R"(\d \+ \d)", R"(\d - \d)", R"(\d \* \d)", R"(\d / \d)", R"(\d % \d)"},
         {{Kind::Project, "mini-calculator"}}},
        {"functions that return a value",
         {R"(\bdef \w+\(\w+\):\n)", R"(\n    return \S)", R"(\bprint\(\))"},
         {{Kind::Challenge, "friendly-greeting"}}},
        {"f-strings", {R"(\bf"[^"\n]*\{[^}\n]+\})"}, {{Kind::Challenge, "friendly-greeting"}}},
        {"two decimals for prices", {R"(:\.2f\})"}, {{Kind::Project, "expense-tracker"}}},
        {"remainders and booleans",
         {R"(\d+ % \d+)", R"(\bTrue\b)", R"(\bFalse\b)", R"(\breturn [^\n]*==)"},
         {{Kind::Challenge, "even-check"}}},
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
        {"counting with +=", {R"(\b\w+ = 0\n)", R"(\b\w+ \+= 1\b)"}, {{Kind::Challenge, "count-vowels"}}},
        {"in asks whether a character is one of several",
         {R"(\bif \w+ in "[^"]+":)"},
         {{Kind::Challenge, "count-vowels"}}},
        {"split",
         {R"(\.split\(\))"},
         {{Kind::Challenge, "word-counter"}, {Kind::PackItem, "pack-safe-filename"}}},
        {"join", {R"("-"\.join\()"}, {{Kind::PackItem, "pack-safe-filename"}}},
        {"strip", {R"(\.strip\(\))"}, {{Kind::Lesson, "files"}}},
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
         {{Kind::Challenge, "word-counter"},
          {Kind::PackItem, "pack-count-lines"},
          {Kind::PackItem, "reading-and-writing-text"},
          {Kind::Lesson, "collections"}}},
        {"append()", {R"(\.append\()"}, {{Kind::Project, "quiz-game"}, {Kind::Lesson, "collections"}}},
        {"title()", {R"(\.title\(\))"}, {{Kind::Lesson, "strings"}}},
        {"sum()",
         {R"(\bsum\()"},
         {{Kind::Project, "expense-tracker"}, {Kind::Lesson, "project-architecture"}}},
        // A menu must survive an answer that is not a number (a task number, an amount).
        {"catching a ValueError",
         {R"(\btry:\n)", R"(\bexcept ValueError\b)"},
         {{Kind::Project, "task-tracker"}, {Kind::Project, "expense-tracker"}}},
        // Both trackers of saved data start afresh when their file is missing or broken.
        {"a missing or broken JSON file",
         {R"(\bFileNotFoundError\b)", R"(\bjson\.JSONDecodeError\b)", R"(\bValueError\b)"},
         {{Kind::Project, "expense-tracker"}, {Kind::Project, "library-manager"}}},
        {"docstrings", {R"("""[^"\n]+""")", R"(\bdocstring\b)"}, {{Kind::Project, "library-manager"}}},
        {"unittest tests",
         {R"(\bimport unittest\b)", R"(\(unittest\.TestCase\):)", R"(\bdef test_\w*\(self\):)",
          R"(\bself\.assertEqual\()", R"(\bself\.assertTrue\()"},
         {{Kind::Project, "library-manager"}}},
        {"raise", {R"(\braise \w+Error\()"}, {{Kind::Project, "library-manager"}}},
    };
    return table;
}

bool meets(std::span<const LessonNote> notes, const std::regex& pattern) {
    return std::any_of(notes.begin(), notes.end(), [&pattern](const LessonNote& note) {
        return std::regex_search(std::string(note.text) + "\n" + std::string(note.example), pattern);
    });
}

// Whether a practice note of the lesson (shown on its page below its task) meets `pattern`.
bool practice_notes_meet(std::string_view lesson_id, const std::regex& pattern) {
    const PracticeSet* set = practice_set(lesson_id);
    return set != nullptr && std::any_of(set->notes.begin(), set->notes.end(), [&pattern](const PracticeNote& note) {
               return std::regex_search(std::string(note.title) + "\n" + std::string(note.text) + "\n" +
                                            std::string(note.example),
                                        pattern);
           });
}

// How many first lessons it takes until a note has met `pattern`; more than the path when none does.
std::size_t lessons_to_meet(const std::regex& pattern) {
    std::size_t needed = LESSONS.size() + 1;
    for (const Lesson& lesson : LESSONS) {
        if (meets(lesson_notes(lesson.id), pattern) || practice_notes_meet(lesson.id, pattern)) {
            needed = std::min(needed, lesson_position(lesson.id) + 1);
        }
    }
    return needed;
}

// How many first lessons it takes until `item` has been taught `pattern`: none when it is a challenge
// whose primer meets it.
std::size_t lessons_to_meet(const std::regex& pattern, const Item& item) {
    return item.kind == Kind::Challenge && meets(challenge_primer(item.id), pattern)
               ? 0
               : lessons_to_meet(pattern);
}

TEST(LessonExtras, EveryConceptIsTaughtBeforeTheFirstItemThatNeedsIt) {
    for (const Concept& idea : concepts()) {
        SCOPED_TRACE(std::string(idea.name));
        ASSERT_FALSE(idea.needed_by.empty());
        for (const Item& item : idea.needed_by) {
            SCOPED_TRACE(std::string(item.id));
            ASSERT_TRUE(item_exists(item));
            for (const std::string& pattern : idea.patterns) {
                EXPECT_LE(lessons_to_meet(std::regex(pattern), item), lessons_before(item))
                    << pattern << " is met too late, or by no note";
            }
        }
    }
}

// --- Practice exercises and notes ---

// An idea that practice code uses (`use`, met in an exercise's starter or example, or a practice
// note's example) and the texts that teach it, each met by some lesson's own concepts or example, a
// note or a practice note.
struct Usage {
    std::string_view name;
    std::string use;
    std::vector<std::string> taught;
};

const std::vector<Usage>& usages() {
    static const std::vector<Usage> table{
        {"def", R"(\bdef \w+\()", {R"(\bdef \w+\()"}},
        {"return", R"(\breturn\b)", {R"(\breturn\b)"}},
        {"if", R"(\bif [^\n]*:)", {R"(\bif [^\n]*:)"}},
        {"for loops", R"(\bfor \w+ in\b)", {R"(\bfor \w+ in\b)"}},
        {"while loops", R"(\bwhile\b)", {R"(\bwhile [^\n]*:)"}},
        {"input()", R"(\binput\()", {R"(\binput\()"}},
        {"lists", R"(= \[)", {R"(= \[)"}},
        {"dictionaries", R"(= \{")", {R"(= \{"[^"]*": )"}},
        {"f-strings", R"(\bf"[^"\n]*\{)", {R"(\bf"[^"\n]*\{[^}\n]+\})"}},
        {"list comprehensions", R"(\[[^\]\n]* for \w+ in [^\]\n]*\])", {R"(\[[^\]\n]* for \w+ in [^\]\n]*\])"}},
        {"classes", R"((^|\n)class \w+)", {R"(\bclass \w+)"}},
        {"with open", R"(\bwith open\()", {R"(\bwith open\()"}},
        {"try/except", R"(\bexcept\b)", {R"(\btry:)", R"(\bexcept ValueError\b)"}},
        {"raise", R"(\braise\b)", {R"(\braise \w+Error\()"}},
        {"custom exceptions", R"(class \w+\((\w*Error|Exception)\))", {R"(class \w+\(Exception\))"}},
        {"finally", R"(\bfinally:)", {R"(\bfinally:)"}},
        {"tuples", R"(\(\w+, \w+\) = |\w+, \w+ = \w)", {R"(\btuple)"}},
        {"sets", R"(\bset\()", {R"(\bset\()"}},
        {"sorted() with key=", R"(\bkey=)", {R"(sorted\([^)]*key=)"}},
        {"Counter", R"(\bCounter\b)", {R"(from collections import [^\n]*Counter)"}},
        {"defaultdict", R"(\bdefaultdict\b)", {R"(\bdefaultdict\()"}},
        {"csv", R"(\bimport csv\b|\bcsv\.)", {R"(\bimport csv\b)"}},
        {"json", R"(\bjson\.)", {R"(\bimport json\b)"}},
        {"datetime", R"(\bdatetime\b|\bdate\()", {R"(from datetime import|import datetime)"}},
        {"sqlite3", R"(\bsqlite3\b)", {R"(\bimport sqlite3\b)"}},
        {"dataclasses", R"(@dataclass)", {R"(@dataclass)"}},
        {"type hints", R"(\) -> \w)", {R"(\) -> \w)"}},
        {"inheritance", R"(class \w+\((?!Exception|\w*Error|unittest)\w+\))", {R"(class \w+\(\w+\):)", R"(super\(\))"}},
        {"unittest", R"(\bunittest\b)", {R"(\bimport unittest\b)", R"(unittest\.TestCase)"}},
        {"logging", R"(\blogging\.)", {R"(\bimport logging\b)"}},
        {"generators", R"(\byield\b)", {R"(\byield\b)"}},
        {"sys.argv", R"(\bsys\.argv\b)", {R"(\bsys\.argv\b)"}},
        {"argparse", R"(\bargparse\b)", {R"(\bimport argparse\b)"}},
    };
    return table;
}

// How many first lessons it takes until `pattern` is taught: by a lesson's own concepts or example, a
// note or a practice note; more than the path when nothing teaches it.
std::size_t lessons_to_teach(const std::regex& pattern) {
    for (std::size_t i = 0; i < LESSONS.size(); ++i) {
        const Lesson& lesson = LESSONS[i];
        if (std::regex_search(std::string(lesson.concepts) + "\n" + std::string(lesson.example), pattern) ||
            meets(lesson_notes(lesson.id), pattern) || practice_notes_meet(lesson.id, pattern)) {
            return i + 1;
        }
    }
    return LESSONS.size() + 1;
}

TEST(PracticeSets, EveryExerciseAndNoteUsesOnlyWhatItsLessonAndTheOnesBeforeTeach) {
    struct Piece {
        std::string where;
        std::string code;
        std::size_t lessons;  // the lessons open by then: its own and those before
    };
    std::vector<Piece> pieces;
    for (const PracticeSet& set : practice_sets()) {
        ASSERT_NE(find_lesson(set.lesson_id), nullptr) << set.lesson_id;
        const std::size_t lessons = lesson_position(set.lesson_id) + 1;
        for (const ExerciseDef& exercise : set.exercises) {
            pieces.push_back({std::string(set.lesson_id) + "/" + std::string(exercise.folder),
                              std::string(exercise.starter) + "\n" + std::string(exercise.example), lessons});
        }
        for (const PracticeNote& note : set.notes) {
            pieces.push_back({std::string(set.lesson_id) + ": " + std::string(note.title),
                              std::string(note.example), lessons});
        }
    }
    ASSERT_FALSE(pieces.empty());
    for (const Usage& usage : usages()) {
        SCOPED_TRACE(std::string(usage.name));
        std::size_t taught = 0;
        for (const std::string& pattern : usage.taught) {
            taught = std::max(taught, lessons_to_teach(std::regex(pattern)));
        }
        ASSERT_LE(taught, LESSONS.size()) << "taught nowhere";
        const std::regex use(usage.use);
        for (const Piece& piece : pieces) {
            if (std::regex_search(piece.code, use)) {
                EXPECT_LE(taught, piece.lessons) << piece.where << " uses it before lesson " << taught << " teaches it";
            }
        }
    }
}

}  // namespace
}  // namespace kelvara
