#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace kelvara {

struct ChallengeTest {
    std::string_view label;
    std::string_view expression;  // a one-line Python boolean expression true for a correct solution
};

struct Challenge {
    std::string_view id;
    std::string_view title;
    std::string_view level;  // "Starter" or "Builder"
    int xp;
    std::string_view concepts;
    std::string_view prompt;
    std::string_view starter_code;  // lines separated by '\n', no final line break
    std::array<std::string_view, 3> hints;
    std::span<const ChallengeTest> tests;  // 2 or 3 checks
};

inline constexpr std::size_t CHALLENGE_COUNT = 4;
extern const std::array<Challenge, CHALLENGE_COUNT> CHALLENGES;

const Challenge* find_challenge(std::string_view id);

}  // namespace kelvara
