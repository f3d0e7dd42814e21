// The Challenges page: the XP overview, the sidebar, hints, and marking a challenge practiced
// after the confirmation, including saves that fail.

#include "content/challenges.hpp"

#include <QPointer>

#include "app/pages/sandbox.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/texts.hpp"
#include "learning_fixture.hpp"

namespace kelvara::testing {
namespace {

// Each test starts the app on the given progress and opens Challenges; the sidebar buttons are
// found by their exact two-line text, so a change to that layout must be matched in entry().
class ChallengesPage : public LearningPageFixture {
protected:
    // With the default empty string, start() writes no progress file, which lets later tests check
    // that nothing was saved by the file's absence.
    void open(const std::string& progress_json = "") {
        start(progress_json);
        app->show_page("Challenges");
    }
    QString entry(const Challenge& challenge, bool done) const {
        return QString::fromUtf8(done ? "\u2713  " : "\u25CB  ") + ui::qs(challenge.title) + "\n    " +
               ui::qs(challenge.level) + QString::fromUtf8(" \u00B7 ") + QString::number(challenge.xp) +
               " XP";
    }
    // button() returns null unless exactly one button outside the exercise set has this text, and
    // the cast is null for any other button type, so ASSERT_NE catches a missing entry, a
    // duplicate or a wrong type.
    ui::FlatButton* entry_button(const Challenge& challenge, bool done) const {
        return dynamic_cast<ui::FlatButton*>(button(entry(challenge, done)));
    }
};

// No progress file, so the first challenge is selected, no XP is earned and no hints are shown.
TEST_F(ChallengesPage, FirstStart) {
    open();
    EXPECT_TRUE(has_label("QUICK PRACTICE"));
    EXPECT_TRUE(has_label("Solve a challenge. Earn XP."));
    EXPECT_TRUE(
        has_label("Practice a small function in " + SANDBOX_SITE_NAME + ", then mark it practiced here."));
    EXPECT_TRUE(has_label("0 XP"));
    EXPECT_TRUE(has_label(QString::fromUtf8("  \u00B7  0 of 4 challenges completed")));

    EXPECT_TRUE(button(QString::fromUtf8("\u25CB  Friendly Greeting\n    Starter \u00B7 10 XP")) != nullptr);
    // Only index 0 should show the selected colours, green with white text; every other entry is
    // plain surface with ink text.
    for (std::size_t i = 0; i < CHALLENGES.size(); ++i) {
        ui::FlatButton* item = entry_button(CHALLENGES[i], false);
        ASSERT_NE(item, nullptr) << CHALLENGES[i].id;
        EXPECT_EQ(item->shown_background(), i == 0 ? ui::GREEN : ui::SURFACE);
        EXPECT_EQ(item->shown_text(), i == 0 ? ui::WHITE : ui::INK);
    }
    EXPECT_EQ(entry_button(CHALLENGES[0], false)->accessibleName(), "Friendly Greeting, not completed");

    EXPECT_TRUE(has_label(QString::fromUtf8("STARTER CHALLENGE  \u00B7  +10 XP")));
    EXPECT_TRUE(has_label("Friendly Greeting"));
    QLabel* concepts = label("Functions, parameters, and f-strings");
    ASSERT_NE(concepts, nullptr);
    // Without autoFillBackground the label would not paint its Window colour, so the SURFACE band
    // would not appear.
    EXPECT_TRUE(concepts->autoFillBackground());  // a white band on the panel
    EXPECT_EQ(concepts->palette().color(QPalette::Window), ui::SURFACE);
    EXPECT_EQ(concepts->palette().color(QPalette::WindowText), ui::MUTED);
    EXPECT_TRUE(has_label("YOUR MISSION"));
    EXPECT_TRUE(has_label("Write greet(name) so it returns a greeting like 'Hello, Ada!'."));
    EXPECT_TRUE(has_label("Try the challenge first. You can reveal hints one at a time."));
    EXPECT_TRUE(has_label("def greet(name):\n    return \"\""));
    EXPECT_TRUE(has_label("Code entered on " + SANDBOX_SITE_NAME +
                          " is not checked by this app. After practicing, mark completion here; it is "
                          "self-reported."));
    ASSERT_NE(button("Show hint 1 of 3"), nullptr);
    ASSERT_NE(button("Mark as practiced"), nullptr);
    EXPECT_TRUE(button("Mark as practiced")->isEnabled());

    // The sandbox action copies this challenge's starter code.
    press("Copy starter code & open " + SANDBOX_SITE_NAME);
    EXPECT_EQ(desktop.clipboard, "def greet(name):\n    return \"\"");
    EXPECT_EQ(desktop.opened_urls, std::vector<QString>{PYTHON_SANDBOX_URL});
}

TEST_F(ChallengesPage, SidebarSelectsAChallenge) {
    open();
    ASSERT_NE(entry_button(CHALLENGES[2], false), nullptr);
    entry_button(CHALLENGES[2], false)->click();
    // The selection is kept in challenge_index on the app, which is why leaving for Home and
    // coming back still shows the same challenge.
    EXPECT_EQ(app->challenge_index, 2);
    EXPECT_EQ(app->page, "Challenges");
    EXPECT_TRUE(has_label(QString::fromUtf8("BUILDER CHALLENGE  \u00B7  +15 XP")));
    EXPECT_TRUE(has_label("Count the Vowels"));
    EXPECT_EQ(entry_button(CHALLENGES[2], false)->shown_background(), ui::GREEN);
    EXPECT_EQ(entry_button(CHALLENGES[0], false)->shown_background(), ui::SURFACE);

    app->show_page("Home");
    app->show_page("Challenges");
    EXPECT_TRUE(has_label("Count the Vowels"));
}

// The scripted answer "no" to the confirmation must leave both the stored state and the disk
// untouched.
TEST_F(ChallengesPage, AnsweringNoSavesNothing) {
    open();
    desktop.answers = {false};
    press("Mark as practiced");
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "question");
    EXPECT_EQ(desktop.last_box().parent, root.get());
    EXPECT_EQ(desktop.last_box().title, "Mark challenge as practiced?");
    EXPECT_EQ(desktop.last_box().message,
              "This saves your self-reported progress and awards challenge XP. Kelvara "
              "cannot verify code entered on " +
                  SANDBOX_SITE_NAME + ".");
    EXPECT_FALSE(std::filesystem::exists(progress_path()));
    EXPECT_TRUE(store->state().completed_challenges.empty());
    EXPECT_TRUE(has_label("0 XP"));
    EXPECT_NE(entry_button(CHALLENGES[0], false), nullptr);
}

// The XP figure is one total across games and challenges: 15 from the game plus 10 for Friendly
// Greeting gives 25.
TEST_F(ChallengesPage, MarkingAwardsTheChallengeXpOnce) {
    // 15 XP earned in a game count in the same figure.
    open(R"({"completed_games": ["loop-expedition"], "xp": 15})");
    EXPECT_TRUE(has_label("15 XP"));
    desktop.answers = {true};
    press("Mark as practiced");
    // Exactly one box means the award itself raises no further message.
    EXPECT_EQ(desktop.boxes.size(), 1u);  // the question only: no message about the award
    EXPECT_TRUE(has_label("25 XP"));
    EXPECT_TRUE(has_label(QString::fromUtf8("  \u00B7  1 of 4 challenges completed")));
    EXPECT_NE(entry_button(CHALLENGES[0], true), nullptr);
    ASSERT_NE(button("Challenge practiced"), nullptr);
    EXPECT_FALSE(button("Challenge practiced")->isEnabled());
    EXPECT_EQ(button("Mark as practiced"), nullptr);

    // The saved file must agree with the page: 25 XP, one completed id, and the fixture's fixed
    // today as the only activity day.
    const ProgressState saved = saved_state();
    EXPECT_EQ(saved.xp, 25u);
    EXPECT_EQ(saved.completed_challenges, std::vector<std::string>{"friendly-greeting"});
    EXPECT_EQ(saved.activity_days, std::vector<std::string>{"2025-03-10"});

    // Marking it again (the button is disabled; the handler itself) awards nothing.
    desktop.answers = {true};
    // Calling the handler directly gets past the disabled button; a second award would lift XP to
    // 35, so 25 proves the award is given once.
    app->_mark_challenge_practiced("friendly-greeting");
    EXPECT_TRUE(has_label("25 XP"));
    EXPECT_EQ(saved_state().xp, 25u);
}

// Each press reveals one more hint, and the revealed hints share one label, numbered and joined by
// newlines. The count is saved per challenge id.
TEST_F(ChallengesPage, HintsOneAtATime) {
    open();
    press("Show hint 1 of 3");
    EXPECT_TRUE(has_label("1. The function should return a string rather than print it."));
    press("Show hint 2 of 3");
    press("Show hint 3 of 3");
    EXPECT_TRUE(
        has_label("1. The function should return a string rather than print it.\n"
                  "2. Put the name inside the greeting using an f-string.\n"
                  "3. Try: return f\"Hello, {name}!\""));
    ASSERT_NE(button("All hints revealed"), nullptr);
    EXPECT_FALSE(button("All hints revealed")->isEnabled());
    const ProgressState saved = saved_state();
    ASSERT_NE(saved.challenge_hints.find("friendly-greeting"), nullptr);
    EXPECT_EQ(*saved.challenge_hints.find("friendly-greeting"), 3);

    // Another challenge keeps its own count.
    app->_select_challenge(1);
    EXPECT_NE(button("Show hint 1 of 3"), nullptr);
    EXPECT_TRUE(has_label("Try the challenge first. You can reveal hints one at a time."));
}

// Saves are blocked after the page is built, so the initial progress loads and only the later
// writes fail.
TEST_F(ChallengesPage, FailedSavesLeaveThePageAsItWas) {
    open(R"({"challenge_hints": {"friendly-greeting": 1}})");
    block_saves();

    // A QPointer becomes null once its button is deleted, so it staying set shows that the page
    // was not rebuilt after the failure.
    QPointer<QAbstractButton> hint = button("Show hint 2 of 3");
    press("Show hint 2 of 3");
    QApplication::processEvents();
    EXPECT_TRUE(hint);  // not rendered again
    EXPECT_EQ(desktop.last_box().kind, "error");
    EXPECT_EQ(desktop.last_box().title, "Could not save progress");
    EXPECT_TRUE(desktop.last_box().message.contains("progress.tmp"))
        << desktop.last_box().message.toStdString();
    // The stored hint count is rolled back to 1 when the write fails, so memory and disk stay in
    // step.
    EXPECT_EQ(*store->state().challenge_hints.find("friendly-greeting"), 1);

    QPointer<QAbstractButton> mark = button("Mark as practiced");
    desktop.answers = {true};
    press("Mark as practiced");
    QApplication::processEvents();
    EXPECT_TRUE(mark);
    EXPECT_EQ(desktop.last_box().kind, "error");
    // A failed mark uses its own title, unlike the hint failure, and leaves both the XP and the
    // completed list unchanged.
    EXPECT_EQ(desktop.last_box().title, "Could not save challenge progress");
    EXPECT_TRUE(desktop.last_box().message.contains("progress.tmp"));
    EXPECT_TRUE(store->state().completed_challenges.empty());
    EXPECT_EQ(store->state().xp, 0u);

    // Once saving works again, the page is rebuilt from the restored state.
    unblock_saves();
    app->show_page("Challenges");
    EXPECT_TRUE(has_label("0 XP"));
    EXPECT_NE(entry_button(CHALLENGES[0], false), nullptr);
    desktop.answers = {true};
    press("Mark as practiced");
    EXPECT_TRUE(has_label("10 XP"));
}

// Challenge 3 with all three hints revealed fills the panel most, and the check is done at a
// narrow and a wider width.
TEST_F(ChallengesPage, TextIsNeverCut) {
    open(R"({"challenge_hints": {"word-counter": 3}})");
    app->_select_challenge(3);
    expect_no_text_cut(860);
    expect_no_text_cut(1100);
}

// An unknown id is reported with the id in the message, and no progress file is written.
TEST_F(ChallengesPage, UnknownChallengeIsReported) {
    open();
    desktop.answers = {true};
    app->_mark_challenge_practiced("no-such-challenge");
    EXPECT_EQ(desktop.last_box().kind, "error");
    EXPECT_EQ(desktop.last_box().title, "Could not save challenge progress");
    EXPECT_EQ(desktop.last_box().message, "Unknown challenge: no-such-challenge");
    EXPECT_FALSE(std::filesystem::exists(progress_path()));
}

}  // namespace
}  // namespace kelvara::testing
