#pragma once

// The checks that tell a learner whether a lesson's task is done, and the checks that a challenge
// runs after its own `tests`. Each expression is one line of Python evaluated after the learner's
// program has run, with the program's names and these:
//   printed        what the program wrote to standard output
//   source_code    the program's text
//   error_name     the name of the exception that ended the program, or None
//   given_input    what the program was given on standard input
//   run_again(text="")  runs the program again, fresh, with `text` as standard input; returns what it printed
// and, for a project's workspace (the checks run in a copy of it; run_again runs the entry there again):
//   file_text(name)     the text of a file in the workspace after the run ("data/notes.json"), or None
//   workspace_files()   the sorted relative names of the workspace's files
// Checks lean only on modules they import themselves (`__import__("re")`), never on the learner's.

#include <span>
#include <string_view>

namespace kelvara {

struct PracticeCheckDef {
    std::string_view label;  // a short sentence a beginner understands
    std::string_view expression;
};

// The task checks of a lesson of the catalogue; empty for an unknown id.
std::span<const PracticeCheckDef> lesson_task_checks(std::string_view lesson_id);

// What the run that checks a lesson's task gets on standard input: the lesson's example input, or,
// for a task that reads answers although its lesson has no example input, typical answers (without
// them the program would stop at its first input()). Empty for a task that reads nothing.
std::string_view lesson_task_input(std::string_view lesson_id);

// The checks a challenge of the catalogue runs after its own tests; empty for an unknown id.
std::span<const PracticeCheckDef> extra_challenge_checks(std::string_view challenge_id);

}  // namespace kelvara
