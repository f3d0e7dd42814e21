#pragma once

// What the runner's tests share: runners in the sandbox or without it, whose working folders are made
// in a folder of the tests' own (so that a test can see that a run leaves nothing behind).

#include <filesystem>
#include <memory>
#include <string>

#include "../core/test_support.hpp"
#include "runner/practice_runner.hpp"

namespace kelvara::runner_support {

// Where the runners of these tests make their working folders.
inline testing::TempFolder& run_folders() {
    static testing::TempFolder folder;
    return folder;
}

// A new runner, in the sandbox or (without bubblewrap) under the limits alone; with `checks_folder`,
// the exercises' check files are looked for there.
inline std::shared_ptr<PracticeRunner> runner_for(bool isolated,
                                                  const std::filesystem::path& checks_folder = {}) {
    RunnerSettings settings = RunnerSettings::defaults();
    settings.temp_folder = run_folders().path();
    if (!checks_folder.empty()) {
        settings.checks_folder = checks_folder;
    }
    if (!isolated) {
        settings.bwrap.reset();
    }
    return std::make_shared<PracticeRunner>(settings);
}

// The name of a test's mode: "Isolated" (in the sandbox) or "Unisolated".
inline std::string mode_name(bool isolated) {
    return isolated ? "Isolated" : "Unisolated";
}

}  // namespace kelvara::runner_support
