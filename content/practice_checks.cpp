/*
 * Finds a check file by building a relative path from an id and searching check_files() for an
 * entry whose path matches exactly. Each lookup gives a pointer to that entry, or null when none
 * matches.
 */
#include "content/practice_checks.hpp"

#include <algorithm>
#include <string>

namespace kelvara {

const CheckFileDef* find_check_file(std::string_view path) {
    const auto files = check_files();
    const auto it = std::find_if(files.begin(), files.end(),
                                 [path](const CheckFileDef& file) { return file.path == path; });
    return it == files.end() ? nullptr : &*it;
}

const CheckFileDef* lesson_task_checks(std::string_view lesson_id) {
    return find_check_file("lessons/" + std::string(lesson_id) + ".py");
}

const CheckFileDef* extra_challenge_checks(std::string_view challenge_id) {
    return find_check_file("challenges/" + std::string(challenge_id) + ".py");
}

const CheckFileDef* milestone_checks(std::string_view project_id, std::size_t index) {
    // index counts from 0 but file names count from 1: index 0 of quiz-game gives
    // projects/quiz-game/milestone-1.py.
    return find_check_file("projects/" + std::string(project_id) + "/milestone-" + std::to_string(index + 1) +
                           ".py");
}

}  // namespace kelvara
