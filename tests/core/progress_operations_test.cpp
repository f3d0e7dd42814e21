// Every operation on progress: its validation, its activity day, and exact rollback of memory
// and file when the save fails.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "progress/files.hpp"
#include "progress/progress.hpp"
#include "test_support.hpp"

namespace kelvara {
namespace {

using testing::read_text;
using testing::TempFolder;
using testing::write_text;

// Writes beyond `bytes` fail with EFBIG while this lives: a real way to let one save through and
// make the next, larger one fail.
class FileSizeLimit {
public:
    // Ignores SIGXFSZ, because exceeding RLIMIT_FSIZE otherwise delivers that signal, whose
    // default action ends the process; with it ignored, the write fails with EFBIG instead. Only
    // the soft limit is lowered and the hard limit stays, so the destructor can raise it back.
    explicit FileSizeLimit(std::size_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit applies to the whole process, so it must be restored before any later save in the
    // same test or in other tests.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }
    // Copying is deleted so that only one object restores the saved limit.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

// Gives each test a fresh folder and a store opened on progress.json there. The store's clock is a
// lambda that reads `today` through `this` on each call, so assigning `today` moves the store to a
// new day without reopening it.
class ProgressOperations : public ::testing::Test {
protected:
    ProgressOperations() { reopen(); }

    // emplace destroys the old store and builds a new one from the file, so the state afterwards
    // shows what actually reached disk rather than what was held in memory.
    void reopen() {
        store.emplace(file(), [this] { return today; });
    }
    std::filesystem::path file() const { return folder.path() / "progress.json"; }
    // Reads through the optional without a check; the constructor has already called reopen, so a
    // store is always present.
    const ProgressState& state() const { return store->state(); }

    // Makes every following save fail: a folder stands where progress.tmp must be written.
    void break_saves() { std::filesystem::create_directories(temporary_sibling(file()) / "blocker"); }
    // Removes the temporary path together with its blocker, so later saves can create progress.tmp
    // again; remove_all does nothing if the path is absent.
    void mend_saves() { std::filesystem::remove_all(temporary_sibling(file())); }

    // The placeholder lets a rollback check run before the first save: no file before the
    // operation must still mean no file after it.
    std::string file_text() const {
        return std::filesystem::exists(file()) ? read_text(file()) : std::string("<no file>");
    }

    // Runs `operation` with saves failing and checks that memory and file are as before.
    template <class Operation>
    void expect_rollback(Operation operation) {
        // Both snapshots are taken before the saves are broken, so they hold the last good memory
        // and disk state.
        const ProgressState before = state();
        const std::string on_disk = file_text();
        break_saves();
        EXPECT_THROW(operation(), IoError);
        // Saves are mended straight after the throw, so the rest of the test can save normally
        // even if an expectation here failed.
        mend_saves();
        EXPECT_EQ(state(), before);
        EXPECT_EQ(file_text(), on_disk);
    }

    // Only ValidationError is caught; any other exception escapes and fails the test. Returning
    // "<no error>" lets the caller's EXPECT_EQ print a readable mismatch when nothing was thrown.
    std::string validation_message(const std::function<void()>& operation) {
        const ProgressState before = state();
        try {
            operation();
        } catch (const ValidationError& error) {
            EXPECT_EQ(state(), before) << "validation must change nothing";
            return error.what();
        }
        return "<no error>";
    }

    // Members are destroyed in reverse order, so the store goes before `today`, which its clock
    // reads, and before the folder holding its file.
    TempFolder folder;
    Date today{2025, 3, 10};
    // Kept in an optional so that reopen can replace the store in place.
    std::optional<ProgressStore> store;
};

TEST_F(ProgressOperations, CompleteLessonSavesTheActivityDayFirst) {
    store->complete_lesson("hello-python");
    EXPECT_EQ(state().completed_lessons, std::vector<std::string>{"hello-python"});
    EXPECT_EQ(state().activity_days, std::vector<std::string>{"2025-03-10"});

    // Already complete, on a new day: the day is added and saved, nothing else changes.
    today = {2025, 3, 11};
    // complete_lesson on an already completed lesson still records the new day.
    store->complete_lesson("hello-python");
    EXPECT_EQ(state().completed_lessons, std::vector<std::string>{"hello-python"});
    // After reopening, the second day must be present, which shows it was written to disk and not
    // only held in memory.
    reopen();
    EXPECT_EQ(state().activity_days, (std::vector<std::string>{"2025-03-10", "2025-03-11"}));

    // The day's own save fails: nothing changes.
    today = {2025, 3, 12};
    break_saves();
    EXPECT_THROW(store->complete_lesson("variables"), IoError);
    mend_saves();
    EXPECT_EQ(state().activity_days, (std::vector<std::string>{"2025-03-10", "2025-03-11"}));
    EXPECT_EQ(state().completed_lessons, std::vector<std::string>{"hello-python"});

    // The day's own save succeeds and the main save fails (the file may grow only to the size of
    // the first save): the day stays in memory and on disk, the lesson does not.
    ProgressState after_day = state();
    // The state expected after only the day's save has succeeded: the day is added and the lesson
    // is not.
    after_day.activity_days.push_back("2025-03-12");
    {
        // The limit equals the length of the text the day's save writes, so that save fits, while
        // the main save is longer because it also holds "variables". The limit ends with this
        // block, before reopen reads the file.
        const FileSizeLimit limit(progress_file_text(after_day).size());
        EXPECT_THROW(store->complete_lesson("variables"), IoError);
    }
    EXPECT_EQ(state(), after_day);
    reopen();
    EXPECT_EQ(state(), after_day);
    // A failed save leaves no progress.tmp behind.
    EXPECT_FALSE(std::filesystem::exists(temporary_sibling(file())));

    today = {2025, 3, 11};  // already an activity day: only the main save runs, and fails
    expect_rollback([&] { store->complete_lesson("variables"); });
    EXPECT_EQ(validation_message([&] { store->complete_lesson("nope"); }), "Unknown lesson: nope");
}

TEST_F(ProgressOperations, CompleteDailyTaskMarksTheGivenDay) {
    // The day is passed in, not taken from the clock; repeating it adds nothing to either list.
    store->complete_daily_task("2025-03-10");
    store->complete_daily_task("2025-03-10");
    EXPECT_EQ(state().daily_tasks, std::vector<std::string>{"2025-03-10"});
    EXPECT_EQ(state().activity_days, std::vector<std::string>{"2025-03-10"});
    // 2025-03-08 sorts before 2025-03-10 in activity_days, while daily_tasks keeps the order of
    // the calls.
    store->complete_daily_task("2025-03-08");
    EXPECT_EQ(state().activity_days, (std::vector<std::string>{"2025-03-08", "2025-03-10"}));
    EXPECT_EQ(state().daily_tasks, (std::vector<std::string>{"2025-03-10", "2025-03-08"}));
    // 2025-03-09 is new to both lists, so the rollback has to take it out of both, in memory and
    // on disk.
    expect_rollback([&] { store->complete_daily_task("2025-03-09"); });
    // This only checks that the message names the rejected input.
    EXPECT_NE(validation_message([&] { store->complete_daily_task("tomorrow"); }).find("tomorrow"),
              std::string::npos);
}

TEST_F(ProgressOperations, QuizScoresKeepTheBestAndTheLatest) {
    // A best of 2 followed by a 1: quiz_scores keeps 2 while the latest score becomes 1.
    store->record_quiz_score("hello-python", 2, {});
    store->record_quiz_score("hello-python", 1, {1});
    EXPECT_EQ(*state().quiz_scores.find("hello-python"), 2);
    EXPECT_EQ(*state().latest_quiz_scores.find("hello-python"), 1);
    EXPECT_EQ(*state().latest_quiz_missed.find("hello-python"), std::vector<std::int64_t>{1});
    // Missed indexes {1, 0, 1} are stored sorted and without the repeat, as {0, 1}.
    store->record_quiz_score("variables", 0, {1, 0, 1});
    EXPECT_EQ(*state().latest_quiz_missed.find("variables"), (std::vector<std::int64_t>{0, 1}));
    // Changing an existing member keeps its place.
    EXPECT_EQ(state().quiz_scores.begin()->first, "hello-python");

    // For this lesson the score must lie in 0..2, and a missed index of 2 is rejected while 0 and
    // 1 were accepted above.
    EXPECT_EQ(validation_message([&] { store->record_quiz_score("hello-python", 3, {}); }),
              "Quiz score must be between 0 and 2.");
    EXPECT_EQ(validation_message([&] { store->record_quiz_score("hello-python", -1, {}); }),
              "Quiz score must be between 0 and 2.");
    EXPECT_EQ(validation_message([&] { store->record_quiz_score("hello-python", 1, {2}); }),
              "Missed question indexes are invalid.");
    EXPECT_EQ(validation_message([&] { store->record_quiz_score("nope", 1, {}); }), "Unknown lesson: nope");

    // A day not yet recorded, so each rollback must also undo the activity day; the second call
    // adds new map entries, which must disappear again.
    today = {2025, 3, 11};
    expect_rollback([&] { store->record_quiz_score("hello-python", 0, {0, 1}); });
    expect_rollback([&] { store->record_quiz_score("loops", 0, {0}); });  // new entries vanish again
}

TEST_F(ProgressOperations, ChallengesAndGamesAwardXpOnce) {
    // Returns the XP awarded; a repeat awards 0, leaves xp unchanged and writes nothing, as the
    // unchanged file text shows.
    EXPECT_EQ(store->complete_challenge("even-check"), 10);
    EXPECT_EQ(state().xp, 10u);
    const std::string saved = file_text();
    EXPECT_EQ(store->complete_challenge("even-check"), 0);
    EXPECT_EQ(state().xp, 10u);
    EXPECT_EQ(file_text(), saved);
    EXPECT_EQ(store->complete_game("robot-rescue"), 20);
    EXPECT_EQ(state().xp, 30u);
    // Two operations on the same day add only one activity day.
    EXPECT_EQ(state().activity_days, std::vector<std::string>{"2025-03-10"});

    today = {2025, 3, 11};
    expect_rollback([&] { store->complete_game("loop-expedition"); });
    expect_rollback([&] { store->complete_challenge("count-vowels"); });
    // An id from another category is rejected, so challenges, games and lessons are looked up
    // separately.
    EXPECT_EQ(validation_message([&] { store->complete_challenge("loops"); }), "Unknown challenge: loops");
    EXPECT_EQ(validation_message([&] { store->complete_game("even-check"); }), "Unknown game: even-check");
    // Reopening shows that the saved XP is 30 and that neither rolled-back award reached disk.
    reopen();
    EXPECT_EQ(state().xp, 30u);
}

TEST_F(ProgressOperations, HintsAreRevealedInOrderAndRolledBackExactly) {
    // Each reveal returns the next hint in the lesson's order; the loop expects exactly as many
    // reveals as there are hints.
    const Lesson& lesson = *find_lesson("hello-python");
    for (const auto& hint : lesson.hints) {
        EXPECT_EQ(store->reveal_lesson_hint("hello-python"), std::string(hint));
    }
    const std::string saved = file_text();
    // Once every hint is shown, a reveal returns nullopt, keeps the count at 3 and does not write
    // the file.
    EXPECT_EQ(store->reveal_lesson_hint("hello-python"), std::nullopt);
    EXPECT_EQ(*state().lesson_hints.find("hello-python"), 3);
    EXPECT_EQ(file_text(), saved);

    // A failed first hint removes the entry; a failed second sets it back to 1.
    today = {2025, 3, 12};
    expect_rollback([&] { store->reveal_challenge_hint("word-counter"); });
    EXPECT_FALSE(state().challenge_hints.contains("word-counter"));
    // After the failed first reveal, the next one returns hints[0] again, so the failure did not
    // advance the count.
    EXPECT_EQ(store->reveal_challenge_hint("word-counter"),
              std::string(find_challenge("word-counter")->hints[0]));
    // Another unused day, so this rollback also has to remove an activity day.
    today = {2025, 3, 13};
    expect_rollback([&] { store->reveal_challenge_hint("word-counter"); });
    EXPECT_EQ(*state().challenge_hints.find("word-counter"), 1);
    EXPECT_EQ(validation_message([&] { store->reveal_lesson_hint("even-check"); }),
              "Unknown lesson: even-check");
    EXPECT_EQ(validation_message([&] { store->reveal_challenge_hint("loops"); }), "Unknown challenge: loops");
}

TEST_F(ProgressOperations, ChallengeResultsMoveToTheEndOfBothMaps) {
    // Failed test names are kept as given, including repeats.
    store->record_challenge_result("even-check", false, {"Zero is even", "Zero is even"});
    store->record_challenge_result("word-counter", true, {});
    // Recording even-check again moves it behind word-counter, unlike quiz scores, whose entries
    // keep their place.
    store->record_challenge_result("even-check", true, {});
    const auto& results = state().challenge_last_results;
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results.begin()->first, "word-counter");
    EXPECT_EQ(std::prev(results.end())->first, "even-check");
    EXPECT_TRUE(*results.find("even-check"));
    // The failed-tests map is reordered the same way, even though this result passed with an empty
    // list.
    EXPECT_EQ(std::prev(state().challenge_failed_tests.end())->first, "even-check");
    store->record_challenge_result("word-counter", false, {"Handles empty text", "Handles empty text"});
    EXPECT_EQ(*state().challenge_failed_tests.find("word-counter"),
              (std::vector<std::string>{"Handles empty text", "Handles empty text"}));
    today = {2025, 3, 11};
    expect_rollback([&] { store->record_challenge_result("even-check", false, {"Positive odd number"}); });
    EXPECT_EQ(validation_message([&] { store->record_challenge_result("x", true, {}); }),
              "Unknown challenge: x");
}

TEST_F(ProgressOperations, ProjectsCompleteOnceAndUnlockStageByStage) {
    const Project& quiz_game = *find_project("quiz-game");
    const Project& mini_calculator = *find_project("mini-calculator");
    // The mini calculator unlocks only after the five listed lessons; the quiz game also needs
    // loops.
    EXPECT_FALSE(store->project_is_unlocked(mini_calculator));
    for (const char* id : {"hello-python", "variables", "input-output", "numbers-and-math", "conditions"}) {
        store->complete_lesson(id);
    }
    EXPECT_TRUE(store->project_is_unlocked(mini_calculator));
    EXPECT_FALSE(store->project_is_unlocked(quiz_game));
    store->complete_lesson("loops");
    EXPECT_TRUE(store->project_is_unlocked(quiz_game));
    EXPECT_FALSE(store->project_is_unlocked(*find_project("task-tracker")));

    today = {2025, 3, 11};
    // The rollback comes before the first real completion, so the list must return to empty.
    expect_rollback([&] { store->complete_project("quiz-game"); });
    store->complete_project("quiz-game");
    const std::string saved = file_text();
    // Completing the project a second time leaves the list and the file as they were.
    store->complete_project("quiz-game");
    EXPECT_EQ(file_text(), saved);
    EXPECT_EQ(state().completed_projects, std::vector<std::string>{"quiz-game"});
    EXPECT_EQ(validation_message([&] { store->complete_project("loops"); }), "Unknown project: loops");

    // With every lesson complete, every project must be unlocked.
    for (const Lesson& lesson : LESSONS) {
        store->complete_lesson(lesson.id);
    }
    for (const Project& project : PROJECTS) {
        EXPECT_TRUE(store->project_is_unlocked(project)) << project.id;
    }
}

TEST_F(ProgressOperations, OnboardingAndDemoPurchasesMarkNoActivity) {
    store->complete_onboarding();
    EXPECT_TRUE(state().onboarding_complete);
    // Packs are refused until "pro" has been recorded.
    EXPECT_EQ(validation_message([&] { store->record_demo_purchase("pack-files-folders"); }),
              "A demo Pro purchase is required before demo packs.");
    EXPECT_EQ(validation_message([&] { store->record_demo_purchase("gold"); }), "Unknown demo product: gold");
    EXPECT_TRUE(store->record_demo_purchase("pro"));
    // Returns true only when the purchase is new; a repeat returns false.
    EXPECT_FALSE(store->record_demo_purchase("pro"));
    expect_rollback([&] { store->record_demo_purchase("pack-data-stories"); });
    EXPECT_TRUE(store->record_demo_purchase("pack-data-stories"));
    EXPECT_EQ(state().demo_purchases, (std::vector<std::string>{"pro", "pack-data-stories"}));
    EXPECT_TRUE(state().activity_days.empty());
    // A failed clear must restore both purchases in their order.
    expect_rollback([&] { store->clear_demo_purchases(); });
    store->clear_demo_purchases();
    EXPECT_TRUE(state().demo_purchases.empty());

    // Nothing recorded: nothing is saved, so even a broken save cannot fail.
    break_saves();
    EXPECT_NO_THROW(store->clear_demo_purchases());
    EXPECT_NO_THROW(store->complete_onboarding());
    mend_saves();
}

// Values are, in order, full name, email, birthday, address, billing address and picture. The
// first row also holds the malformed email "bad", yet the address length error wins, so every
// length check runs before any format check. The birthday "2025-03-10 " is 11 characters, so
// lengths are checked before trimming.
TEST_F(ProgressOperations, ProfileDetailsAreCheckedInOrder) {
    struct Case {
        std::array<std::string, 6> values;
        const char* message;
    };
    // The birthday 2025-03-11 is one day after `today`, so it is in the future; 2023-02-29 is
    // refused because 2023 is not a leap year.
    const Case cases[] = {
        {{"", "bad", "", std::string(1001, 'a'), "", ""},
         "Profile address must be no more than 1000 characters."},
        {{std::string(101, 'a'), "", "", "", "", ""},
         "Profile full name must be no more than 100 characters."},
        {{"", std::string(255, 'a'), "", "", "", ""}, "Profile email must be no more than 254 characters."},
        {{"", "", "2025-03-10 ", "", "", ""}, "Profile birthday must be no more than 10 characters."},
        {{"", "", "", "", std::string(1001, 'b'), ""},
         "Profile billing address must be no more than 1000 characters."},
        {{"", "", "", "", "", std::string(1025, 'p')},
         "Profile picture must be no more than 1024 characters."},
        {{"", "ada@example", "", "", "", ""}, "Enter a valid email address or leave it blank."},
        {{"", "", "2025-03-11", "", "", ""}, "Birthday cannot be in the future."},
        {{"", "", "2023-02-29", "", "", ""}, "Birthday must use YYYY-MM-DD format."},
        {{"", "", "", "", "", "/pictures/me.jpeg"}, "Profile picture must be a PNG or GIF image."},
    };
    for (const Case& c : cases) {
        const auto& v = c.values;
        EXPECT_EQ(
            validation_message([&] { store->update_profile_details(v[0], v[1], v[2], v[3], v[4], v[5]); }),
            c.message);
    }
    // Leading and trailing spaces are trimmed, but the newline inside the address and the
    // non-ASCII letter are kept. A week-form date is accepted, and the ".GIF" extension is
    // accepted in capitals.
    store->update_profile_details("  Ada \u00e9 ", " ada@example.com", "2025-W10-1", "1 Main St\nTown ", "",
                                  "/pictures/Me.GIF");
    EXPECT_EQ(state().profile_full_name, "Ada \u00e9");
    EXPECT_EQ(state().profile_email, "ada@example.com");
    EXPECT_EQ(state().profile_birthday, "2025-W10-1");
    EXPECT_EQ(state().profile_address, "1 Main St\nTown");
    EXPECT_TRUE(state().activity_days.empty());

    // Unchanged values are still saved.
    std::filesystem::remove(file());
    // The file was deleted, so its return proves the update saves even when nothing changed.
    store->update_profile_details("Ada \u00e9", "ada@example.com", "2025-W10-1", "1 Main St\nTown", "",
                                  "/pictures/Me.GIF");
    EXPECT_TRUE(std::filesystem::exists(file()));
    expect_rollback([&] { store->update_profile_details("", "", "", "", "", ""); });
}

TEST_F(ProgressOperations, ProfileName) {
    // Whitespace only counts as empty after trimming, and 41 characters is one over the limit.
    EXPECT_EQ(validation_message([&] { store->update_profile_name(" \t "); }),
              "Profile name must contain 1 to 40 characters.");
    EXPECT_EQ(validation_message([&] { store->update_profile_name(std::string(41, 'x')); }),
              "Profile name must contain 1 to 40 characters.");
    store->update_profile_name(" Ada ");
    EXPECT_EQ(state().profile_name, "Ada");
    break_saves();
    EXPECT_NO_THROW(store->update_profile_name("Ada"));  // unchanged: nothing saved
    EXPECT_THROW(store->update_profile_name("Grace"), IoError);
    mend_saves();
    // The failed rename leaves the earlier name in memory.
    EXPECT_EQ(state().profile_name, "Ada");
}

TEST_F(ProgressOperations, ActivityDaysStaySortedWithoutRepeats) {
    // Days are reached out of order, 12, then 2, then 5, across four kinds of operation. The hint
    // reveal repeats the 12th without adding a second entry, and the list still comes out sorted.
    today = {2025, 3, 12};
    store->complete_challenge("even-check");
    store->reveal_lesson_hint("loops");
    today = {2025, 3, 2};
    store->record_quiz_score("loops", 2, {});
    today = {2025, 3, 5};
    store->complete_game("robot-rescue");
    EXPECT_EQ(state().activity_days, (std::vector<std::string>{"2025-03-02", "2025-03-05", "2025-03-12"}));
}

}  // namespace
}  // namespace kelvara
