// Project milestones are checked with the real runner in a workspace: a correct solution of each
// project (tests/content/project_solutions/{id}) passes every milestone, and the starter a learner
// gets passes none of the milestones that need work. The pack's Notes Organizer is checked the same
// way, from the shipped pack file.

#include "content/project_work.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../core/test_support.hpp"
#include "content/curriculum.hpp"
#include "packs/packs.hpp"
#include "runner/practice_runner.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

const fs::path SOURCE = KELVARA_SOURCE_DIR;

struct Milestone {
    std::vector<PracticeCheck> checks;
    std::string input;
};

// A project as the test sees it, whether its work comes from the catalogue's tables or the pack file.
struct Work {
    std::vector<std::pair<std::string, std::string>> starter;  // name, text
    std::vector<Milestone> milestones;
};

Work catalogue_work(std::string_view id) {
    const ProjectWork* work = project_work(id);
    Work result;
    if (work == nullptr) {
        return result;
    }
    for (const WorkFile& file : work->starter) {
        result.starter.emplace_back(file.name, file.text);
    }
    for (const MilestoneCheckDef& milestone : work->milestones) {
        Milestone& added = result.milestones.emplace_back();
        added.input = milestone.input;
        for (const PracticeCheckDef& check : milestone.checks) {
            added.checks.push_back({std::string(check.label), std::string(check.expression)});
        }
    }
    return result;
}

const Pack& shipped_pack() {
    static const Pack pack = _read_pack(SOURCE / "content_packs" / std::string(PACK_FILENAME));
    return pack;
}

Work pack_work() {
    Work result;
    result.starter.emplace_back("main.py", shipped_pack().project.starter_code);
    for (const PackMilestoneCheck& milestone : shipped_pack().project.milestone_checks) {
        Milestone& added = result.milestones.emplace_back();
        added.input = milestone.input;
        for (const PackChallengeTest& check : milestone.checks) {
            added.checks.push_back({check.label, check.expression});
        }
    }
    return result;
}

PracticeRunner& runner() {
    static const std::shared_ptr<PracticeRunner> shared = std::make_shared<PracticeRunner>();
    return *shared;
}

std::vector<std::pair<std::string, std::string>> solution_files(std::string_view id) {
    std::vector<std::pair<std::string, std::string>> files;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(SOURCE / "tests" / "content" / "project_solutions" / std::string(id))) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        files.emplace_back(entry.path().filename().string(), text.str());
    }
    return files;
}

// Checks one milestone in a fresh workspace holding `files`.
RunResult check_milestone(const std::vector<std::pair<std::string, std::string>>& files,
                          const Milestone& milestone) {
    testing::TempFolder folder;
    for (const auto& [name, text] : files) {
        testing::write_text(folder.path() / name, text);
    }
    RunRequest request;
    request.input = milestone.input;
    request.checks = milestone.checks;
    request.workspace = WorkspaceRun{.folder = folder.path()};
    return runner().run(request);
}

std::string describe(const RunResult& result) {
    std::string text;
    for (const CheckOutcome& check : result.checks) {
        text += (check.status == CheckStatus::Pass ? "  pass  " : "  NOT   ") + check.label +
                (check.detail.empty() ? "" : "  (" + check.detail + ")") + "\n";
    }
    if (result.error) {
        text += "  program ended with " + result.error->type + ": " + result.error->message + "\n";
    }
    return text + result.failure + "\n--- stdout ---\n" + result.out + "--- stderr ---\n" + result.err;
}

struct ProjectCase {
    std::string id;
    bool from_pack = false;
    // Milestones (numbered from 1) that the starter must not pass: every one that needs work.
    std::vector<int> starter_fails;
};

void PrintTo(const ProjectCase& project, std::ostream* out) {
    *out << project.id;
}

class PracticeProjectMilestones : public ::testing::TestWithParam<ProjectCase> {
protected:
    Work work() const { return GetParam().from_pack ? pack_work() : catalogue_work(GetParam().id); }
};

TEST_P(PracticeProjectMilestones, ASolutionPassesEveryMilestone) {
    const Work project = work();
    ASSERT_FALSE(project.milestones.empty());
    const auto files = solution_files(GetParam().id);
    for (std::size_t index = 0; index < project.milestones.size(); ++index) {
        const RunResult result = check_milestone(files, project.milestones[index]);
        EXPECT_TRUE(result.all_checks_pass()) << "milestone " << index + 1 << "\n" << describe(result);
    }
}

TEST_P(PracticeProjectMilestones, TheStarterPassesNoMilestoneThatNeedsWork) {
    const Work project = work();
    ASSERT_FALSE(project.milestones.empty());
    for (const int number : GetParam().starter_fails) {
        ASSERT_LE(static_cast<std::size_t>(number), project.milestones.size());
        const RunResult result = check_milestone(project.starter, project.milestones[number - 1]);
        // The starter runs; it is its checks that say the work is not done.
        EXPECT_TRUE(result.failure.empty()) << result.failure;
        EXPECT_FALSE(result.error) << "milestone " << number << "\n" << describe(result);
        EXPECT_EQ(result.checks.size(), project.milestones[number - 1].checks.size());
        EXPECT_FALSE(result.all_checks_pass()) << "milestone " << number << "\n" << describe(result);
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, PracticeProjectMilestones,
                         ::testing::Values(ProjectCase{"mini-calculator", false, {1, 2, 3, 4}},
                                           ProjectCase{"quiz-game", false, {1, 2, 3, 4}},
                                           ProjectCase{"task-tracker", false, {1, 2, 3, 4}},
                                           ProjectCase{"expense-tracker", false, {1, 2, 3, 4}},
                                           ProjectCase{"library-manager", false, {1, 2, 3, 4, 5}},
                                           ProjectCase{"pack-notes-organizer", true, {1, 2, 3, 4, 5}}),
                         [](const ::testing::TestParamInfo<ProjectCase>& info) {
                             std::string name = info.param.id;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

TEST(ProjectWork, EveryProjectHasAStarterAndChecksForEachMilestone) {
    for (const Project& project : PROJECTS) {
        const ProjectWork* work = project_work(project.id);
        ASSERT_NE(work, nullptr) << project.id;
        EXPECT_EQ(work->milestones.size(), project.milestones.size()) << project.id;
        EXPECT_TRUE(std::any_of(work->starter.begin(), work->starter.end(), [](const WorkFile& file) {
            return file.name == "main.py";
        })) << project.id;
        for (const MilestoneCheckDef& milestone : work->milestones) {
            EXPECT_FALSE(milestone.checks.empty()) << project.id;
            // A menu program's check run must be able to end: its input ends with a line.
            EXPECT_TRUE(milestone.input.empty() || milestone.input.ends_with('\n')) << project.id;
            for (const PracticeCheckDef& check : milestone.checks) {
                EXPECT_FALSE(check.label.empty()) << project.id;
                EXPECT_EQ(check.expression.find('\n'), std::string_view::npos)
                    << project.id << ": " << check.label;
            }
        }
    }
    EXPECT_EQ(project_work("pack-notes-organizer"), nullptr);
    EXPECT_EQ(project_work("no-such-project"), nullptr);
    EXPECT_EQ(shipped_pack().project.milestone_checks.size(), PACK_MILESTONE_COUNT);
}

// "Run tests" is offered where the work includes tests: the capstone's starter comes with one example
// test that passes, and the solution's tests pass too.
TEST(PracticeProjectTests, TheCapstoneStarterAndSolutionTestsPass) {
    for (const Project& project : PROJECTS) {
        EXPECT_EQ(project_work(project.id)->has_tests, project.id == "library-manager") << project.id;
    }
    const std::pair<std::vector<std::pair<std::string, std::string>>, std::size_t> workspaces[] = {
        {catalogue_work("library-manager").starter, 1},
        {solution_files("library-manager"), 6},
    };
    for (const auto& [files, count] : workspaces) {
        testing::TempFolder folder;
        for (const auto& [name, text] : files) {
            testing::write_text(folder.path() / name, text);
        }
        RunRequest request;
        request.workspace = WorkspaceRun{.folder = folder.path()};
        request.run_tests = true;
        const RunResult result = runner().run(request);
        EXPECT_TRUE(result.failure.empty()) << result.failure;
        EXPECT_EQ(result.tests.size(), count) << describe(result);
        for (const TestOutcome& test : result.tests) {
            EXPECT_EQ(test.status, TestOutcome::Status::Pass) << test.name << ": " << test.message;
        }
    }
}

}  // namespace
}  // namespace kelvara
