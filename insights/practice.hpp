#pragma once

// The recommended next activity, the lesson of the day and the count of finished lessons.

#include <string>

#include "content/curriculum.hpp"
#include "progress/iso_date.hpp"
#include "progress/progress.hpp"

namespace kelvara {

struct Recommendation {
    std::string kind;  // "lesson", "challenge", "game" or "games"
    std::string id;    // empty for "games"
    std::string title;
    std::string reason;
    std::string action;

    friend bool operator==(const Recommendation&, const Recommendation&) = default;
};

Recommendation recommend_practice(const ProgressState& state);

// The lesson at (day number modulo the number of lessons); progress plays no part.
const Lesson& daily_lesson(const Date& today);

// Catalogue lessons whose id is in completed_lessons; other ids are not counted.
int completed_lesson_count(const ProgressState& state);

}  // namespace kelvara
