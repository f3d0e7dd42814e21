#pragma once

// Each lesson's practice set (content/exercises/): its notes on the topics it teaches, and its
// exercises from the warm-up to the stretch, each with its statement, hints, starter code and check
// file. The build validates the files and lists here what the app shows; the check files ship in the
// checks folder beside the practice harness, under "exercises/".

#include <array>
#include <span>
#include <string_view>

#include "content/check_index.hpp"

namespace kelvara {

struct PracticeNote {
    std::string_view title;
    std::string_view text;
    std::string_view example;  // runnable Python, no final line break
    std::string_view prints;   // what the example prints, no final line break
};

struct ExerciseDef {
    std::string_view folder;  // "01-rectangle": the exercise's id within its lesson
    std::string_view title;
    std::string_view kind;  // write, fix, predict, complete or tests
    std::string_view statement;
    std::string_view example;  // empty when there is none
    std::array<std::string_view, 3> hints;
    std::string_view starter;
    std::string_view input;  // typed at the program's questions by a check run, one answer a line
    std::span<const std::string_view> arguments;
    bool command_line = false;  // the exercise gives arguments: its card offers "Run with arguments"
    std::string_view check_file;  // relative to the checks folder
    std::span<const CheckFunctionDef> checks;
};

struct PracticeSet {
    std::string_view lesson_id;
    std::span<const PracticeNote> notes;
    std::span<const ExerciseDef> exercises;
};

// Every lesson that has a practice set, in the order of their ids.
std::span<const PracticeSet> practice_sets();

// The practice set of a lesson, or null.
inline const PracticeSet* practice_set(std::string_view lesson_id) {
    for (const PracticeSet& set : practice_sets()) {
        if (set.lesson_id == lesson_id) {
            return &set;
        }
    }
    return nullptr;
}

}  // namespace kelvara
