// Streaks, badges, the recommended next activity and the lesson of the day.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "content/curriculum.hpp"
#include "insights/achievements.hpp"
#include "insights/practice.hpp"
#include "test_support.hpp"

namespace kelvara {
namespace {

using testing::TEST_TODAY;

// One row of the streak table: the recorded days, in any of the accepted text forms, and the
// current and best run expected for them.
struct StreakCase {
    std::vector<std::string> days;
    int current;
    int best;
};

// The rows only hold if TEST_TODAY is 2025-03-10. A run still counts as current when it ends
// yesterday ("2025-03-09" gives 1) but not two days back ("2025-03-08" gives 0, best 1). Days
// after today add to the best run but never to the current one: 09, 10 and 11 give current 2, best
// 3. Repeats of a day count once.
TEST(StudyStreak, CountsRunsOnTheCalendar) {
    const StreakCase cases[] = {
        {{}, 0, 0},
        {{"2025-03-10"}, 1, 1},
        {{"2025-03-09"}, 1, 1},
        {{"2025-03-08"}, 0, 1},
        {{"2025-03-08", "2025-03-09", "2025-03-10"}, 3, 3},
        {{"2025-03-01", "2025-03-02", "2025-03-03", "2025-03-04", "2025-03-09"}, 1, 4},
        {{"2025-03-10", "2025-03-10", "2025-03-10"}, 1, 1},
        {{"2025-03-11"}, 0, 1},
        {{"2025-03-09", "2025-03-10", "2025-03-11"}, 2, 3},
        {{"2025-02-28", "2025-03-01"}, 0, 2},
        // One day written in three forms counts once.
        {{"2025-03-10", "20250310", "2025-W11-1", "2025-W11"}, 1, 1},
        {{"2025-03-09", "2025W111"}, 2, 2},
    };
    // The printed day list makes a failing row readable, since the row itself carries no name.
    for (const auto& c : cases) {
        EXPECT_EQ(study_streak(c.days, TEST_TODAY), (StreakSummary{c.current, c.best}))
            << ::testing::PrintToString(c.days);
    }
    // A leap day must join the run: 2024-02-28, 02-29 and 03-01 are three days in a row.
    EXPECT_EQ(study_streak({"2024-02-28", "2024-02-29", "2024-03-01"}, Date{2024, 3, 1}),
              (StreakSummary{3, 3}));
    // A run ending yesterday across a year boundary: 12-31 and 01-01 seen on 01-02 still count as
    // current 2.
    EXPECT_EQ(study_streak({"2024-12-31", "2025-01-01"}, Date{2025, 1, 2}), (StreakSummary{2, 2}));
}

// The list holds a run of three (03-01 to 03-03) and a run of four (03-07 to 03-10) with 03-09
// twice, so every order must give current 4 and best 4.
TEST(StudyStreak, OrderDoesNotMatter) {
    std::vector<std::string> days = {"2025-03-01", "2025-03-02", "2025-03-03", "2025-03-07",
                                     "2025-03-08", "2025-03-09", "2025-03-10", "2025-03-09"};
    // A fixed seed keeps the twenty shuffles the same on every run.
    std::mt19937 random(7);
    for (int i = 0; i < 20; ++i) {
        std::shuffle(days.begin(), days.end(), random);
        EXPECT_EQ(study_streak(days, TEST_TODAY), (StreakSummary{4, 4}));
    }
}

// The one-argument form takes today from local_today(), so a day written as today's ISO text is a
// current run of 1.
TEST(StudyStreak, WithoutADateUsesTheClock) {
    const std::string today = to_iso_text(local_today());
    EXPECT_EQ(study_streak({today}).current, 1);
}

// Keeps only the earned records, in the order earned_badges returns them, so the expectations
// below pin that order too.
std::vector<std::string> earned_ids(const ProgressState& state) {
    std::vector<std::string> ids;
    for (const auto& record : earned_badges(state, TEST_TODAY)) {
        if (record.earned) {
            ids.emplace_back(record.badge.id);
        }
    }
    return ids;
}

// Each block resets the state with `state = {}` so only the members set in that block decide which
// badges are earned.
TEST(Badges, EachRuleEarnsItsBadge) {
    ProgressState state;
    // earned_badges lists every badge, earned or not, so its size always equals BADGES.size().
    EXPECT_EQ(earned_badges(state, TEST_TODAY).size(), BADGES.size());
    EXPECT_TRUE(earned_ids(state).empty());

    // A recorded score of 0 still earns the quiz badge: the badge asks for a quiz taken, not
    // passed.
    state.quiz_scores.set("hello-python", 0);
    EXPECT_EQ(earned_ids(state), std::vector<std::string>{"quiz-explorer"});

    state = {};
    state.completed_challenges = {"even-check"};
    state.completed_games = {"robot-rescue"};
    state.activity_days = {"2024-11-01", "2024-11-02", "2024-11-03"};  // an old run still counts
    EXPECT_EQ(earned_ids(state),
              (std::vector<std::string>{"code-curious", "playful-learner", "steady-practice"}));

    state = {};
    // The count behind these two badges takes raw ids, while python-pathfinder below needs the
    // whole catalogue.
    state.completed_lessons = {"a", "b", "c", "d", "e"};  // five ids, even outside the catalogue
    EXPECT_EQ(earned_ids(state), (std::vector<std::string>{"first-steps", "five-lessons"}));

    state = {};
    for (const Lesson& lesson : LESSONS) {
        state.completed_lessons.emplace_back(lesson.id);
    }
    EXPECT_EQ(earned_ids(state),
              (std::vector<std::string>{"first-steps", "five-lessons", "python-pathfinder"}));
    // Pins the sixth badge's emoji text exactly as written in BADGES.
    EXPECT_EQ(BADGES[5].emoji, "\u2728");
}

// Builds a state in which only the latest quiz scores are set, every other member left at its
// default.
ProgressState with_latest_scores(std::initializer_list<std::pair<const char*, int>> scores) {
    ProgressState state;
    for (const auto& [id, score] : scores) {
        state.latest_quiz_scores.set(id, score);
    }
    return state;
}

TEST(Recommendation, QuizReviewComesFirst) {
    Recommendation review = recommend_practice(with_latest_scores({{"variables", 1}, {"conditions", 0}}));
    EXPECT_EQ(review.kind, "lesson");
    EXPECT_EQ(review.id, "conditions");
    EXPECT_EQ(review.title, "Make Decisions");
    EXPECT_EQ(review.reason, "Your latest quiz had a tricky question here. Review the lesson and try again.");
    EXPECT_EQ(review.action, "Review lesson");

    // Equal ratios: the earlier lesson in the path wins, whatever the map's order.
    EXPECT_EQ(recommend_practice(with_latest_scores({{"loops", 1}, {"variables", 1}})).id, "variables");

    // When the latest attempt recorded missed question 1, the reason quotes that question and its
    // explanation from the lesson's quiz.
    ProgressState missed = with_latest_scores({{"hello-python", 1}});
    missed.latest_quiz_missed.set("hello-python", {1});
    const QuizQuestion& second = find_lesson("hello-python")->quiz[1];
    EXPECT_EQ(recommend_practice(missed).reason,
              "Revisit: " + std::string(second.question) + " Remember: " + std::string(second.explanation));

    // Step 1 outranks everything, even a finished path.
    ProgressState finished = with_latest_scores({{"loops", 1}});
    for (const Lesson& lesson : LESSONS)
        finished.completed_lessons.emplace_back(lesson.id);
    finished.completed_challenges = {"friendly-greeting", "even-check", "count-vowels", "word-counter"};
    finished.completed_games = {"loop-expedition", "space-station-debugger", "robot-rescue"};
    EXPECT_EQ(recommend_practice(finished).action, "Review lesson");
}

// The order checked here: next lesson in the path, then the first open challenge, then the first
// open game, then a replay suggestion once everything is done.
TEST(Recommendation, ThenLessonsChallengesGamesAndReplay) {
    ProgressState state = with_latest_scores({{"hello-python", 2}, {"loops", 2}});
    EXPECT_EQ(recommend_practice(state),
              (Recommendation{"lesson", "hello-python", "Meet Python",
                              "Continue with the next lesson in your learning path.", "Open lesson"}));
    for (const Lesson& lesson : LESSONS)
        state.completed_lessons.emplace_back(lesson.id);
    EXPECT_EQ(recommend_practice(state),
              (Recommendation{"challenge", "friendly-greeting", "Friendly Greeting",
                              "All lessons complete? Put your Python skills to the test.", "Try challenge"}));
    state.completed_challenges = {"friendly-greeting", "even-check", "count-vowels", "word-counter"};
    state.completed_games = {"loop-expedition"};
    EXPECT_EQ(recommend_practice(state),
              (Recommendation{"game", "space-station-debugger", "Space Station Debugger",
                              "Take a short themed game break and practice Python concepts.", "Play game"}));
    state.completed_games = {"loop-expedition", "space-station-debugger", "robot-rescue"};
    // With nothing left to open the kind is "games" and the id is empty, so callers must not look
    // the id up.
    EXPECT_EQ(recommend_practice(state),
              (Recommendation{"games", "", "Replay a favorite",
                              "You have explored all activities. Replay a game or challenge for practice.",
                              "Browse games"}));
}

// The titles fit index day_number % 15 into the 15-lesson path: 2025-03-10 is day 739320, and
// 739320 % 15 = 0 gives the first lesson; nine days later index 14 gives the last, and 2025-03-25
// wraps back to the first.
TEST(DailyLesson, StepsAlongThePathByDayNumber) {
    const std::pair<Date, const char*> cases[] = {
        {Date{2024, 1, 1}, "Variables and Values"},   {Date{2025, 1, 1}, "Write Reusable Functions"},
        {Date{2025, 1, 2}, "Strings and Formatting"}, {Date{2025, 3, 10}, "Meet Python"},
        {Date{2025, 3, 15}, "Repeat with Loops"},     {Date{2025, 3, 24}, "Design a Complete Program"},
        {Date{2025, 3, 25}, "Meet Python"},
    };
    for (const auto& [date, title] : cases) {
        EXPECT_EQ(daily_lesson(date).title, title) << to_iso_text(date);
    }
}

// Ids outside the catalogue are ignored and repeats count once, so adding every lesson on top of
// "hello-python" gives 15, not 16.
TEST(CompletedLessonCount, CountsCatalogueLessonsOnly) {
    ProgressState state;
    EXPECT_EQ(completed_lesson_count(state), 0);
    state.completed_lessons = {"hello-python", "not-a-lesson"};
    EXPECT_EQ(completed_lesson_count(state), 1);
    for (const Lesson& lesson : LESSONS)
        state.completed_lessons.emplace_back(lesson.id);
    EXPECT_EQ(completed_lesson_count(state), 15);
}

}  // namespace
}  // namespace kelvara
