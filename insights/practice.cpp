/*
 * Chooses what a learner does next by checking saved progress against the fixed LESSONS,
 * CHALLENGES and GAMES catalogues, reading the state without changing it. recommend_practice tries
 * a quiz review first, then the first unfinished lesson, challenge and game in catalogue order,
 * and falls back to a replay suggestion. daily_lesson and completed_lesson_count are separate
 * lookups over the same lesson list.
 */
#include "insights/practice.hpp"

#include <algorithm>
#include <optional>

#include "content/challenges.hpp"
#include "content/games.hpp"

namespace kelvara {

namespace {

bool holds(const std::vector<std::string>& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Among lessons whose latest score is below the question count, picks the one with the lowest
// share of right answers. For example, a lesson scored 2 of 4 (0.5) loses to one scored 1 of 3
// (about 0.33). Lessons with no latest score, or with full marks, are skipped.
std::optional<Recommendation> quiz_review(const ProgressState& state) {
    const Lesson* weakest = nullptr;
    double weakest_ratio = 0.0;
    for (const Lesson& lesson : LESSONS) {
        const std::int64_t* latest = state.latest_quiz_scores.find(lesson.id);
        const auto questions = static_cast<std::int64_t>(lesson.quiz.size());
        if (latest == nullptr || *latest >= questions) {
            continue;
        }
        const double ratio = static_cast<double>(*latest) / static_cast<double>(questions);
        // Strictly smaller, so the earlier lesson wins a tie.
        if (weakest == nullptr || ratio < weakest_ratio) {
            weakest = &lesson;
            weakest_ratio = ratio;
        }
    }
    if (weakest == nullptr) {
        return std::nullopt;
    }
    std::string reason = "Your latest quiz had a tricky question here. Review the lesson and try again.";
    const auto* missed = state.latest_quiz_missed.find(weakest->id);
    if (missed != nullptr && !missed->empty()) {
        // Only the first recorded miss is used, and only when it is a valid position in this
        // lesson's quiz; otherwise the generic reason stays.
        const std::int64_t position = missed->front();
        if (position >= 0 && position < static_cast<std::int64_t>(weakest->quiz.size())) {
            const QuizQuestion& question = weakest->quiz[static_cast<std::size_t>(position)];
            reason = "Revisit: " + std::string(question.question) +
                     " Remember: " + std::string(question.explanation);
        }
    }
    return Recommendation{"lesson", std::string(weakest->id), std::string(weakest->title), reason,
                          "Review lesson"};
}

}  // namespace

Recommendation recommend_practice(const ProgressState& state) {
    if (auto review = quiz_review(state)) {
        return *review;
    }
    for (const Lesson& lesson : LESSONS) {
        if (!holds(state.completed_lessons, lesson.id)) {
            return {"lesson", std::string(lesson.id), std::string(lesson.title),
                    "Continue with the next lesson in your learning path.", "Open lesson"};
        }
    }
    for (const Challenge& challenge : CHALLENGES) {
        if (!holds(state.completed_challenges, challenge.id)) {
            return {"challenge", std::string(challenge.id), std::string(challenge.title),
                    "All lessons complete? Put your Python skills to the test.", "Try challenge"};
        }
    }
    for (const Game& game : GAMES) {
        if (!holds(state.completed_games, game.id)) {
            return {"game", std::string(game.id), std::string(game.title),
                    "Take a short themed game break and practice Python concepts.", "Play game"};
        }
    }
    return {"games", "", "Replay a favorite",
            "You have explored all activities. Replay a game or challenge for practice.", "Browse games"};
}

const Lesson& daily_lesson(const Date& today) {
    // With 12 lessons, day number 20005 gives index 1, so the lesson changes each day and repeats
    // every 12 days.
    return LESSONS[static_cast<std::size_t>(day_number(today) % static_cast<std::int64_t>(LESSONS.size()))];
}

// Counting over the catalogue means duplicate or unknown ids in completed_lessons add nothing.
int completed_lesson_count(const ProgressState& state) {
    return static_cast<int>(std::count_if(LESSONS.begin(), LESSONS.end(), [&](const Lesson& lesson) {
        return holds(state.completed_lessons, lesson.id);
    }));
}

}  // namespace kelvara
