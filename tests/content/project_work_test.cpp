// What a project's workspace starts with: every project of the catalogue has starter files with a
// main.py, and "Run tests" is offered where the work includes tests, whose starter test and whose
// reference solution's tests pass. (Each milestone's checks are judged by the checks' quality gate,
// tests/content/check_gate.py, against right and wrong solutions and the starter.)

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
#include "runner/practice_runner.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;

const fs::path SOURCE = KELVARA_SOURCE_DIR;

using Files = std::vector<std::pair<std::string, std::string>>;

PracticeRunner& runner() {
    static const std::shared_ptr<PracticeRunner> shared = std::make_shared<PracticeRunner>();
    return *shared;
}

Files starter_files(std::string_view id) {
    Files files;
    for (const WorkFile& file : project_work(id)->starter) {
        files.emplace_back(file.name, file.text);
    }
    return files;
}

Files folder_files(const fs::path& folder) {
    Files files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        files.emplace_back(entry.path().filename().string(), text.str());
    }
    return files;
}

TEST(ProjectWork, EveryProjectHasAStarterWithAMainFile) {
    for (const Project& project : PROJECTS) {
        const ProjectWork* work = project_work(project.id);
        ASSERT_NE(work, nullptr) << project.id;
        EXPECT_TRUE(std::any_of(work->starter.begin(), work->starter.end(), [](const WorkFile& file) {
            return file.name == "main.py";
        })) << project.id;
    }
    EXPECT_EQ(project_work("pack-notes-organizer"), nullptr);
    EXPECT_EQ(project_work("no-such-project"), nullptr);
}

// "Run tests" is offered where the work includes tests: the capstone's starter comes with one example
// test that passes, and the reference solution's tests pass too.
TEST(PracticeProjectTests, TheCapstoneStarterAndSolutionTestsPass) {
    for (const Project& project : PROJECTS) {
        EXPECT_EQ(project_work(project.id)->has_tests, project.id == "library-manager") << project.id;
    }
    // The starter's one example test, and however many the reference solution has.
    const std::pair<Files, bool> workspaces[] = {
        {starter_files("library-manager"), true},
        {folder_files(SOURCE / "tests" / "content" / "solutions" / "projects" / "library-manager" / "right" /
                      "reference"),
         false},
    };
    for (const auto& [files, only_one] : workspaces) {
        testing::TempFolder folder;
        for (const auto& [name, text] : files) {
            testing::write_text(folder.path() / name, text);
        }
        RunRequest request;
        request.workspace = WorkspaceRun{.folder = folder.path()};
        request.run_tests = true;
        const RunResult result = runner().run(request);
        EXPECT_TRUE(result.failure.empty()) << result.failure;
        EXPECT_FALSE(result.tests.empty());
        if (only_one) {
            EXPECT_EQ(result.tests.size(), 1u);
        }
        for (const TestOutcome& test : result.tests) {
            EXPECT_EQ(test.status, TestOutcome::Status::Pass) << test.name << ": " << test.message;
        }
    }
}

}  // namespace
}  // namespace kelvara
