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
    // The store keeps the days sorted, so the sort is usually skipped. The same day may still be
    // written twice, in one form or in two.
    if (!std::is_sorted(days.begin(), days.end())) {
        std::sort(days.begin(), days.end());
    }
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

    // Days after today never count here. Walk back from today, or from yesterday when today has
    // no activity yet, one step per active day.
    const std::int64_t today_number = day_number(today ? *today : local_today());
    auto at = std::upper_bound(days.begin(), days.end(), today_number);
    std::int64_t anchor = (at != days.begin() && *(at - 1) == today_number) ? today_number : today_number - 1;
    while (at != days.begin() && *(at - 1) == anchor) {
        ++summary.current;
        --anchor;
        --at;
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
