// The one call each page makes for its practice card: what a lesson, a challenge or a pack item
// practises, checks and records.

#include <algorithm>

#include "app/kelvara_app.hpp"
#include "app/practice/practice_card.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/texts.hpp"
#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "packs/packs.hpp"
#include "runner/item_checks.hpp"

namespace kelvara {

using namespace ui;

namespace {

// Moves all three parts of the bundle into the item. The bundle is taken by value, so the caller's
// temporary is left emptied.
void take_checks(PracticeItem& item, ItemChecks checks) {
    item.checks = std::move(checks.checks);
    item.check_file = std::move(checks.check_file);
    item.check_input = std::move(checks.input);
}

// Items that do not record their own results (lessons and pack items) get their last pass and
// failures from the check record saved beside the progress file, looked up by group and id. This
// is skipped when the item has no checks, and skipped for challenges, which set their last results
// themselves.
PracticeCard* place_card(KelvaraApp& app, QWidget* parent, PracticeItem item) {
    if (!item.records_results && !item.checks.empty()) {
        if (const std::optional<CheckRecord> last =
                CodeFiles::beside(app.progress.path()).load_check(item.group, item.id)) {
            item.last_passed = last->passed;
            item.last_failed = last->failed;
        }
    }
    // The card gets the finished item, with any loaded results, and is then placed to fill the
    // parent.
    auto* practice = new PracticeCard(app, parent, std::move(item));
    place(parent, practice, 12, 0, Anchor::Fill);
    return practice;
}

}  // namespace

// Builds a lesson's item. Its checks come from the lesson's id, and done means that id appears in
// the progress state's completed lessons.
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const Lesson& lesson) {
    PracticeItem item;
    item.kind = PracticeItem::Kind::Lesson;
    item.group = "lessons";
    item.id = std::string(lesson.id);
    item.original_code = qs(lesson.example);
    item.example_input = lesson.example_input ? qs(*lesson.example_input) : QString();
    take_checks(item, lesson_item_checks(lesson.id));
    const auto& done = app.progress.state().completed_lessons;
    item.done = std::find(done.begin(), done.end(), lesson.id) != done.end();
    // The lesson page's own "Mark task done", for the lesson it shows, stands right below the card.
    item.mark_done = [&app] { app._complete_lesson(); };
    item.mark_below = QStringLiteral("Mark task done");
    return place_card(app, parent, std::move(item));
}

// Builds a challenge's item. Its done state and last results come from the progress state, not
// from the check file.
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const Challenge& challenge) {
    PracticeItem item;
    item.kind = PracticeItem::Kind::Challenge;
    item.group = "challenges";
    item.id = std::string(challenge.id);
    item.original_code = qs(challenge.starter_code);
    // The challenge's own tests first, then the added ones.
    take_checks(item, challenge_item_checks(challenge));
    // With this set, place_card leaves last_passed and last_failed as set here.
    item.records_results = true;
    const ProgressState& state = app.progress.state();
    item.done = std::find(state.completed_challenges.begin(), state.completed_challenges.end(),
                          challenge.id) != state.completed_challenges.end();
    // The failed tests are read only when a pass or fail was recorded. A challenge with a recorded
    // result but no failure list keeps an empty last_failed.
    if (const bool* passed = state.challenge_last_results.find(challenge.id)) {
        item.last_passed = *passed;
        if (const std::vector<std::string>* failed = state.challenge_failed_tests.find(challenge.id)) {
            item.last_failed = *failed;
        }
    }
    // A copy of its own for the lambda, so marking the challenge later does not depend on the
    // challenge object still being there.
    const std::string id(challenge.id);
    item.mark_done = [&app, id] { app._mark_challenge_practiced(id, true); };
    return place_card(app, parent, std::move(item));
}

// A pack lesson's done state is given by the caller rather than read from the progress state.
// Every pack item shares the pack's id as its group.
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const PackLesson& lesson, bool done) {
    PracticeItem item;
    item.kind = PracticeItem::Kind::PackLesson;
    item.group = std::string(PACK_ID);
    item.id = lesson.id;
    item.original_code = qs(lesson.example);
    take_checks(item, pack_item_checks(lesson.task_checks));
    item.done = done;
    const std::string id = lesson.id;
    item.mark_done = [&app, id] { app._complete_pack_lesson(id); };
    // The page's own button right below the card.
    item.mark_below = QStringLiteral("Mark task complete");
    return place_card(app, parent, std::move(item));
}

PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const PackChallenge& challenge,
                                bool practiced) {
    PracticeItem item;
    item.kind = PracticeItem::Kind::PackChallenge;
    item.group = std::string(PACK_ID);
    item.id = challenge.id;
    item.original_code = qs(challenge.starter_code);
    // The challenge's tests are copied and its extra tests appended to the copy. Three tests and
    // two extras give five checks, with the extras at positions 3 and 4.
    std::vector<PackChallengeTest> tests = challenge.tests;
    tests.insert(tests.end(), challenge.extra_tests.begin(), challenge.extra_tests.end());
    take_checks(item, pack_item_checks(tests));
    item.done = practiced;
    // Copied for the lambda, as for a built-in challenge.
    const std::string id = challenge.id;
    item.mark_done = [&app, id] { app._mark_pack_challenge_practiced(id, true); };
    return place_card(app, parent, std::move(item));
}

}  // namespace kelvara
