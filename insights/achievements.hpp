#pragma once

// Study streaks and badges, computed on demand from saved progress. Nothing here is stored.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/iso_date.hpp"
#include "progress/progress.hpp"

namespace kelvara {

struct StreakSummary {
    int current = 0;  // consecutive active days ending today, or yesterday when today has none yet
    int best = 0;     // the longest run ever

    friend bool operator==(const StreakSummary&, const StreakSummary&) = default;
};

struct Badge {
    std::string_view id;
    std::string_view title;
    std::string_view description;
    std::string_view emoji;
};

inline constexpr std::array<Badge, 7> BADGES{{
    {"first-steps", "First Steps", "Complete your first lesson.", "\U0001F331"},
    {"quiz-explorer", "Quiz Explorer", "Try your first lesson quiz.", "\U0001F9ED"},
    {"code-curious", "Code Curious", "Complete your first coding challenge.", "\U0001F4A1"},
    {"playful-learner", "Playful Learner", "Finish a themed game.", "\U0001F3AE"},
    {"five-lessons", "Five Lessons Strong", "Complete five lessons at your own pace.", "\U0001F4DA"},
    {"steady-practice", "Steady Practice", "Learn on three different days in a row.", "\u2728"},
    {"python-pathfinder", "Python Pathfinder", "Complete every lesson in the learning path.", "\U0001F3C1"},
}};

struct BadgeRecord {
    Badge badge;
    bool earned = false;
};

// Days that are not ISO dates are skipped; the store never holds any.
StreakSummary study_streak(const std::vector<std::string>& activity_days,
                           std::optional<Date> today = std::nullopt);

std::vector<BadgeRecord> earned_badges(const ProgressState& state, std::optional<Date> today = std::nullopt);

}  // namespace kelvara
