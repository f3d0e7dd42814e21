// Writes, as JSON, every exercise's checks exactly as the practice cards run them, with the code a
// learner starts from: the quality gate (check_gate.py) and the mutation report read it, so that they
// judge the checks the app runs.
//
//     kelvara_check_manifest PACK_FILE > manifest.json

#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "content/project_work.hpp"
#include "packs/packs.hpp"
#include "runner/item_checks.hpp"

namespace {

using kelvara::ItemChecks;
using Json = nlohmann::ordered_json;

// Builds one manifest entry holding the key, the checks as [label, expression] pairs in their
// order, the check file and input taken from ItemChecks, and the starter files as a name-to-text
// object.
Json item(const std::string& key, const ItemChecks& checks, const Json& starter) {
    Json listed = Json::array();
    for (const kelvara::PracticeCheck& check : checks.checks) {
        listed.push_back(Json::array({check.label, check.expression}));
    }
    return Json{{"key", key},
                {"checks", listed},
                {"check_file", checks.check_file},
                {"input", checks.input},
                {"starter", starter}};
}

// Lessons and challenges start from a single file named main.py.
Json one_file(const std::string& text) {
    return Json{{"main.py", text}};
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kelvara;
    // Exactly one argument, the pack file, is required; anything else prints the usage line and
    // returns 2 before any JSON is written.
    if (argc != 2) {
        std::cerr << "usage: kelvara_check_manifest PACK_FILE\n";
        return 2;
    }
    Json items = Json::array();
    // Keys are prefixed by source (lessons/, challenges/, projects/ or pack/), so an item id never
    // clashes with one from another source.
    for (const Lesson& lesson : LESSONS) {
        items.push_back(item("lessons/" + std::string(lesson.id), lesson_item_checks(lesson.id),
                             one_file(std::string(lesson.example))));
    }
    for (const Challenge& challenge : CHALLENGES) {
        items.push_back(item("challenges/" + std::string(challenge.id), challenge_item_checks(challenge),
                             one_file(std::string(challenge.starter_code))));
    }
    for (const Project& project : PROJECTS) {
        // A project with no work files gets an empty starter object, and all milestones of one
        // project share the same starter.
        Json starter = Json::object();
        if (const ProjectWork* work = project_work(project.id)) {
            for (const WorkFile& file : work->starter) {
                starter[std::string(file.name)] = std::string(file.text);
            }
        }
        for (std::size_t index = 0; index < project.milestones.size(); ++index) {
            // Keys number milestones from 1 while milestone_item_checks takes the zero-based
            // index, so index 0 gives projects/<id>/1.
            items.push_back(item("projects/" + std::string(project.id) + "/" + std::to_string(index + 1),
                                 milestone_item_checks(project.id, index), starter));
        }
    }
    // _read_pack throws ValidationError on a bad pack; nothing here catches it, so the program
    // ends before printing anything.
    const Pack pack = _read_pack(argv[1]);
    for (const PackLesson& lesson : pack.lessons) {
        items.push_back(item("pack/" + lesson.id, pack_item_checks(lesson.task_checks), one_file(lesson.example)));
    }
    for (const PackChallenge& challenge : pack.challenges) {
        // The checks are a copy: the challenge's tests followed by its extra_tests, in that order.
        std::vector<PackChallengeTest> tests = challenge.tests;
        tests.insert(tests.end(), challenge.extra_tests.begin(), challenge.extra_tests.end());
        items.push_back(item("pack/" + challenge.id, pack_item_checks(tests), one_file(challenge.starter_code)));
    }
    for (std::size_t index = 0; index < pack.project.milestone_checks.size(); ++index) {
        const PackMilestoneCheck& milestone = pack.project.milestone_checks[index];
        // Each pack milestone has its own checks and input, but every milestone starts from the
        // project's one starter code.
        items.push_back(item("pack/" + pack.project.id + "/" + std::to_string(index + 1),
                             pack_item_checks(milestone.checks, milestone.input),
                             one_file(pack.project.starter_code)));
    }
    // dump(1) indents by one space, and ordered_json keeps the insertion order key, checks,
    // check_file, input, starter.
    std::cout << items.dump(1) << "\n";
    return 0;
}
