#pragma once

// Runs learners' solutions with their checks through the real runner and harness (python3 of this
// computer, in the sandbox), for the tables of right and wrong solutions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/practice_checks.hpp"
#include "packs/packs.hpp"
#include "runner/practice_runner.hpp"

namespace kelvara::check_runs {

enum class Verdict { Right, Wrong };

// A solution of a lesson task or a challenge, and whether a teacher would accept it.
struct Attempt {
    std::string_view item;  // lesson or challenge id
    std::string_view what;  // how it is written, or the mistake it makes
    Verdict verdict;
    std::string_view code;
};

inline PracticeRunner& sandbox() {
    static const std::shared_ptr<PracticeRunner> runner = std::make_shared<PracticeRunner>();
    return *runner;
}

inline const Pack& shipped_pack() {
    static const Pack pack =
        _read_pack(std::filesystem::path(KELVARA_SOURCE_DIR) / "content_packs" / std::string(PACK_FILENAME));
    return pack;
}

inline std::vector<PracticeCheck> checks_of(std::span<const PracticeCheckDef> table) {
    std::vector<PracticeCheck> checks;
    for (const PracticeCheckDef& check : table) {
        checks.push_back({std::string(check.label), std::string(check.expression)});
    }
    return checks;
}

inline std::vector<PracticeCheck> checks_of(const std::vector<PackChallengeTest>& table) {
    std::vector<PracticeCheck> checks;
    for (const PackChallengeTest& check : table) {
        checks.push_back({check.label, check.expression});
    }
    return checks;
}

inline RunResult run_checked(std::string_view code, std::string_view input,
                             const std::vector<PracticeCheck>& checks) {
    RunRequest request;
    request.code = std::string(code);
    request.input = std::string(input);
    request.checks = checks;
    return sandbox().run(request);
}

// What the card calls done: the program ran to its end without an error and every check passed.
inline bool solved(const RunResult& result, std::size_t check_count) {
    return result.failure.empty() && !result.error && result.checks.size() == check_count &&
           std::all_of(result.checks.begin(), result.checks.end(),
                       [](const CheckOutcome& check) { return check.status == CheckStatus::Pass; });
}

inline const CheckOutcome* outcome(const RunResult& result, std::string_view label) {
    const auto it = std::find_if(result.checks.begin(), result.checks.end(),
                                 [&](const CheckOutcome& check) { return check.label == label; });
    return it == result.checks.end() ? nullptr : &*it;
}

inline std::string describe(const RunResult& result) {
    static const char* const STATUS[] = {"pass", "FAIL", "ERROR", "not run"};
    std::string text;
    for (const CheckOutcome& check : result.checks) {
        text += std::string("  ") + STATUS[static_cast<int>(check.status)] + "  " + check.label +
                (check.detail.empty() ? "" : "  (" + check.detail + ")") + "\n";
    }
    if (result.error) {
        text += "  program ended with " + result.error->type + ": " + result.error->message + "\n";
    }
    return text + result.failure + "\n--- stdout ---\n" + result.out + "--- stderr ---\n" + result.err;
}

// A test name: the item and what the attempt shows, in letters, digits and '_'.
inline std::string attempt_name(const Attempt& attempt) {
    std::string name = std::string(attempt.item) + "_" + std::string(attempt.what);
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) {
            c = '_';
        }
    }
    return name;
}

}  // namespace kelvara::check_runs
