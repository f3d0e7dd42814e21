#pragma once

// The check files of our exercises (content/checks/): Python files, one per lesson task, challenge
// and project milestone, each holding check functions in the order they are shown. The build reads
// them and lists here what the app needs before any check runs: each check's label and function name,
// and what the check run types at the program's questions. The files themselves ship beside the
// practice harness, which runs them.

#include <span>
#include <string_view>

namespace kelvara {

struct CheckFunctionDef {
    std::string_view label;  // a short sentence a beginner understands
    std::string_view name;   // the check function's name in its file
};

struct CheckFileDef {
    std::string_view path;  // relative to the checks folder: "lessons/functions.py"
    std::span<const CheckFunctionDef> checks;
    std::string_view input;  // typed at the program's questions by a check run, one answer a line
};

// Every check file, in a fixed order.
std::span<const CheckFileDef> check_files();

// The check file at `path`, or null.
const CheckFileDef* find_check_file(std::string_view path);

}  // namespace kelvara
