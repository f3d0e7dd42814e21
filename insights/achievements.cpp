#include "insights/achievements.hpp"

#include <algorithm>
#include <cstdint>
#include <set>

namespace kelvara {

StreakSummary study_streak(const std::vector<std::string>& activity_days, std::optional<Date> today) {
    std::vector<std::int64_t> days;
    days.reserve(activity_days.size());
    for (const auto& text : activity_days) {
        if (const auto date = parse_iso_date(text)) {
            days.push_back(day_number(*date));
        }
    }
    // The same day may be written twice, in one form or in two.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    if (days.empty()) {
        return {};
    }

    StreakSummary summary;
    int run = 0;
    for (std::size_t i = 0; i < days.size(); ++i) {
        run = (i > 0 && days[i] == days[i - 1] + 1) ? run + 1 : 1;
        summary.best = std::max(summary.best, run);
    }

    const auto active = [&](std::int64_t day) { return std::binary_search(days.begin(), days.end(), day); };
    const std::int64_t today_number = day_number(today ? *today : local_today());
    std::int64_t anchor = active(today_number) ? today_number : today_number - 1;
    while (active(anchor)) {
        ++summary.current;
        --anchor;
    }
    return summary;
}

std::vector<BadgeRecord> earned_badges(const ProgressState& state, std::optional<Date> today) {
    const std::set<std::string> lessons(state.completed_lessons.begin(), state.completed_lessons.end());
    const bool every_lesson = std::all_of(LESSONS.begin(), LESSONS.end(), [&](const Lesson& lesson) {
        return lessons.contains(std::string(lesson.id));
    });
    const std::array<bool, BADGES.size()> rules{
        !lessons.empty(),
        !state.quiz_scores.empty(),
        !state.completed_challenges.empty(),
        !state.completed_games.empty(),
        lessons.size() >= 5,
        study_streak(state.activity_days, today).best >= 3,
        every_lesson,
    };
    std::vector<BadgeRecord> records;
    records.reserve(BADGES.size());
    for (std::size_t i = 0; i < BADGES.size(); ++i) {
        records.push_back({BADGES[i], rules[i]});
    }
    return records;
}

}  // namespace kelvara
