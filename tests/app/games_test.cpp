// The Games page: playing a game round by round, feedback, XP for the first finish only, sessions
// that survive page and game switches, and a completion whose save fails.

#include "content/games.hpp"

#include <QProgressBar>
#include <QRadioButton>

#include "app/pages/sandbox.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/texts.hpp"
#include "learning_fixture.hpp"

namespace kelvara::testing {
namespace {

// Plays the Games page through the fixture's app and fake desktop. open starts the app with
// optional progress JSON and shows Games. entry builds the exact text of a game's list button from
// its title, theme and XP, marked ✓ when done and ○ when not. choose clicks a radio option and
// presses Choose. play_to_last_round starts a game and answers every round, right or wrong,
// pressing Next round between rounds and stopping with Finish game on screen. Tests then read
// app->game_sessions, which holds one session per game id, along with the desktop's recorded boxes
// and the saved state.
class GamesPage : public LearningPageFixture {
protected:
    void open(const std::string& progress_json = "") {
        start(progress_json);
        app->show_page("Games");
    }
    QList<QRadioButton*> options() const { return root->findChildren<QRadioButton*>(); }
    QLabel* feedback() const { return root->findChild<QLabel*>("game_feedback"); }
    // For the first game, not done, this gives "○  Loop Expedition\n    Jungle trail · 15 XP", the
    // same literal the first test checks.
    QString entry(const Game& game, bool done) const {
        return QString::fromUtf8(done ? "\u2713  " : "\u25CB  ") + ui::qs(game.title) + "\n    " +
               ui::qs(game.theme) + QString::fromUtf8(" \u00B7 ") + QString::number(game.xp) + " XP";
    }
    // Picks option `choice` of the round on screen and presses "Choose".
    void choose(int choice) {
        const auto shown = options();
        // On failure the ASSERT leaves only this helper, so the calling test goes on.
        ASSERT_GT(shown.size(), static_cast<std::size_t>(choice));
        shown[static_cast<std::size_t>(choice)]->click();
        press("Choose");
    }
    // Plays the selected game from "Start game" / "Play again" to its last answered round.
    void play_to_last_round(const Game& game, bool right, const QString& start_text) {
        press(start_text);
        for (std::size_t r = 0; r < game.rounds.size(); ++r) {
            const int answer = game.rounds[r].answer;
            // A wrong pick is (answer + 1) % 3, which always differs from the answer among three
            // options; for example, answer 2 gives 0.
            choose(right ? answer : (answer + 1) % 3);
            // Next round is pressed only between rounds, so the last round is left answered with
            // Finish game showing.
            if (r + 1 < game.rounds.size()) {
                press(QString::fromUtf8("Next round \u2192"));
            }
        }
    }
};

TEST_F(GamesPage, NotStartedThenAFreshRound) {
    open();
    EXPECT_TRUE(has_label("PLAY TO PRACTICE"));
    EXPECT_TRUE(has_label("Tiny games. Real Python skills."));
    EXPECT_TRUE(has_label("0 XP"));
    EXPECT_TRUE(has_label(QString::fromUtf8("  \u00B7  0 of 3 games completed")));
    EXPECT_NE(button(QString::fromUtf8("\u25CB  Loop Expedition\n    Jungle trail \u00B7 15 XP")), nullptr);
    for (const Game& game : GAMES) {
        EXPECT_NE(button(entry(game, false)), nullptr) << game.id;
    }
    EXPECT_TRUE(has_label(QString::fromUtf8("JUNGLE TRAIL  \u00B7  +15 XP")));
    EXPECT_TRUE(has_label("YOUR MISSION"));
    EXPECT_EQ(find_all<QLabel>(ui::qs(GAMES[0].intro)).size(), 2u);  // the intro, and again as the mission
    EXPECT_NE(button("Open " + SANDBOX_SITE_NAME), nullptr);
    EXPECT_FALSE(has_label("Game complete! Replays are always welcome."));
    EXPECT_TRUE(options().empty());

    // Starting shows round 1 of 3 with one progress bar at 1 of 3, three enabled and unchecked
    // options, and empty feedback. The mission heading is gone.
    press("Start game");
    EXPECT_TRUE(has_label(QString::fromUtf8("  ROUND 1 OF 3  \u00B7  0 correct")));
    const auto bars = root->findChildren<QProgressBar*>();
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->maximum(), 3);
    EXPECT_EQ(bars[0]->value(), 1);
    EXPECT_TRUE(has_label(ui::qs(GAMES[0].rounds[0].story)));
    const auto shown = options();
    ASSERT_EQ(shown.size(), 3u);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i]->text(), ui::qs(GAMES[0].rounds[0].options[static_cast<std::size_t>(i)]));
        EXPECT_TRUE(shown[i]->isEnabled());
        EXPECT_FALSE(shown[i]->isChecked());
    }
    ASSERT_NE(feedback(), nullptr);
    EXPECT_EQ(feedback()->text(), "");
    EXPECT_NE(button("Choose"), nullptr);
    EXPECT_FALSE(has_label("YOUR MISSION"));
}

TEST_F(GamesPage, TextIsNeverCut) {
    open(R"({"completed_games": ["robot-rescue"]})");
    // Index 2 is the third game, already completed in the JSON, so its panel offers Play again.
    // Text is checked with 860 before playing, and with 860 and 1100 after an answer.
    app->_select_game(2);
    expect_no_text_cut(860);
    press("Play again");
    choose(1);
    expect_no_text_cut(860);
    expect_no_text_cut(1100);
}

TEST_F(GamesPage, ChoosingNothingAsksForAChoice) {
    open();
    press("Start game");
    // Pressing Choose with nothing picked shows one information box and leaves the session at
    // round 0, unanswered and with no choice.
    press("Choose");
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "information");
    EXPECT_EQ(desktop.last_box().title, "Choose a path");
    EXPECT_EQ(desktop.last_box().message, "Pick an option to continue.");
    const GameSession& session = app->game_sessions.at("loop-expedition");
    EXPECT_EQ(session.round, 0);
    EXPECT_FALSE(session.answered);
    EXPECT_FALSE(session.chosen.has_value());
    EXPECT_NE(button("Choose"), nullptr);
}

TEST_F(GamesPage, FeedbackForRightAndWrongAnswers) {
    const GameRound& first = GAMES[0].rounds[0];  // "3" (position 1) is right
    struct Case {
        int choice;
        QString opening;
        QColor colour;
        int score;
    };
    // Each case rebuilds the app and root, so the second answer starts a fresh session. Choice 1
    // is right, green, with a score of 1. Choice 2 is wrong, brown, with a score of 0.
    for (const Case& c :
         {Case{1, "Great choice! ", ui::GREEN, 1}, Case{2, "Not quite. ", ui::WARNING_BROWN, 0}}) {
        SCOPED_TRACE(c.choice);
        app.reset();
        root.reset();
        open();
        press("Start game");
        choose(c.choice);
        ASSERT_NE(feedback(), nullptr);
        EXPECT_EQ(feedback()->text(), c.opening + ui::qs(first.feedback));
        EXPECT_EQ(feedback()->palette().color(QPalette::WindowText), c.colour);
        const auto shown = options();
        ASSERT_EQ(shown.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            QRadioButton* option = shown[i];
            // After an answer, the pixel two from each option's right edge at mid-height must be
            // the page background. Every option is disabled and only the chosen one is checked.
            EXPECT_EQ(option->grab().toImage().pixelColor(option->width() - 2, option->height() / 2),
                      ui::BACKGROUND);
            EXPECT_FALSE(option->isEnabled());
            EXPECT_EQ(option->isChecked(), i == c.choice);
        }
        EXPECT_TRUE(has_label(QString::fromUtf8("  ROUND 1 OF 3  \u00B7  %1 correct").arg(c.score)));
        EXPECT_NE(button(QString::fromUtf8("Next round \u2192")), nullptr);
        EXPECT_EQ(button("Choose"), nullptr);
    }
}

TEST_F(GamesPage, FirstFinishAwardsTheGameXpEvenWithNoRightAnswer) {
    open();
    std::uint64_t xp = 0;
    // Every game is finished with all answers wrong, yet each first finish still adds its XP. The
    // running total reaches 50 over the three games, and that is the saved XP.
    for (int index = 0; index < static_cast<int>(GAMES.size()); ++index) {
        const Game& game = GAMES[static_cast<std::size_t>(index)];
        SCOPED_TRACE(std::string(game.id));
        QAbstractButton* item = button(entry(game, false));
        ASSERT_NE(item, nullptr);
        item->click();
        EXPECT_EQ(app->game_index, index);
        play_to_last_round(game, false, "Start game");
        EXPECT_TRUE(has_label(QString::fromUtf8("  ROUND 3 OF 3  \u00B7  0 correct")));
        EXPECT_EQ(root->findChildren<QProgressBar*>().at(0)->value(), 3);
        press("Finish game");
        EXPECT_EQ(desktop.last_box().kind, "information");
        EXPECT_EQ(desktop.last_box().title, "Game complete!");
        EXPECT_EQ(desktop.last_box().message,
                  QStringLiteral("You got 0 of 3 choices right.\n+%1 XP earned!").arg(game.xp));
        xp += static_cast<std::uint64_t>(game.xp);
        EXPECT_TRUE(has_label(QStringLiteral("%1 XP").arg(xp)));
        EXPECT_NE(button(entry(game, true)), nullptr);
        EXPECT_NE(button("Play again"), nullptr);
        EXPECT_TRUE(has_label("Game complete! Replays are always welcome."));
        // Finishing clears the session's round, so the panel offers Play again instead of a round
        // in progress.
        EXPECT_FALSE(app->game_sessions.at(std::string(game.id)).round.has_value());
    }
    EXPECT_EQ(xp, 50u);
    EXPECT_TRUE(has_label(QString::fromUtf8("  \u00B7  3 of 3 games completed")));
    EXPECT_EQ(saved_state().xp, 50u);
}

TEST_F(GamesPage, ReplayEarnsNothingMore) {
    open();
    play_to_last_round(GAMES[0], true, "Start game");
    EXPECT_TRUE(has_label(QString::fromUtf8("  ROUND 3 OF 3  \u00B7  3 correct")));
    press("Finish game");
    EXPECT_EQ(desktop.last_box().message, "You got 3 of 3 choices right.\n+15 XP earned!");

    // A second perfect play reports the score but adds no XP. The saved XP stays 15, and the game
    // appears once in completed_games.
    play_to_last_round(GAMES[0], true, "Play again");
    press("Finish game");
    EXPECT_EQ(desktop.last_box().title, "Game complete!");
    EXPECT_EQ(desktop.last_box().message,
              "You got 3 of 3 choices right.\nYou've already earned XP for this game.");
    EXPECT_TRUE(has_label("15 XP"));
    EXPECT_EQ(saved_state().xp, 15u);
    EXPECT_EQ(saved_state().completed_games, std::vector<std::string>{"loop-expedition"});
}

TEST_F(GamesPage, SessionsSurvivePageAndGameSwitches) {
    open();
    press("Start game");
    // The first game is left at round 2 with one right answer and one locked wrong answer.
    choose(GAMES[0].rounds[0].answer);
    press(QString::fromUtf8("Next round \u2192"));
    const int wrong = (GAMES[0].rounds[1].answer + 1) % 3;
    choose(wrong);

    // Another game starts on its own and is left in its first round.
    button(entry(GAMES[2], false))->click();
    EXPECT_NE(button("Start game"), nullptr);
    press("Start game");
    // Going Home and back keeps the third game selected, still in its first round.
    navigate("Home");
    EXPECT_EQ(app->page, "Home");
    navigate("Games");
    EXPECT_TRUE(has_label(QString::fromUtf8("  ROUND 1 OF 3  \u00B7  0 correct")));  // still the third game

    // Back on the first game, its session restores round 2, the score of 1, the locked wrong
    // choice and its feedback.
    button(entry(GAMES[0], false))->click();
    EXPECT_TRUE(has_label(QString::fromUtf8("  ROUND 2 OF 3  \u00B7  1 correct")));
    ASSERT_NE(feedback(), nullptr);
    EXPECT_EQ(feedback()->text(), "Not quite. " + ui::qs(GAMES[0].rounds[1].feedback));
    const auto shown = options();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[static_cast<std::size_t>(wrong)]->isChecked());
    EXPECT_FALSE(shown[static_cast<std::size_t>(wrong)]->isEnabled());
    EXPECT_NE(button(QString::fromUtf8("Next round \u2192")), nullptr);
    // A game being played cannot be restarted from its panel.
    EXPECT_EQ(button("Start game"), nullptr);
    EXPECT_EQ(button("Play again"), nullptr);
}

TEST_F(GamesPage, FailedCompletionKeepsTheLastRoundForARetry) {
    open();
    button(entry(GAMES[1], false))->click();
    play_to_last_round(GAMES[1], false, "Start game");
    // With saves blocked, the error names progress.tmp. The session stays at round index 2,
    // answered, and the store gains neither XP nor a completed game.
    block_saves();
    press("Finish game");
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "error");
    EXPECT_EQ(desktop.last_box().title, "Could not save progress");
    EXPECT_TRUE(desktop.last_box().message.contains("progress.tmp"));
    EXPECT_NE(button("Finish game"), nullptr);
    const GameSession& session = app->game_sessions.at("space-station-debugger");
    EXPECT_EQ(session.round, 2);
    EXPECT_TRUE(session.answered);
    EXPECT_EQ(store->state().xp, 0u);
    EXPECT_TRUE(store->state().completed_games.empty());

    // Later, with saving possible again, the same button finishes the game.
    unblock_saves();
    // Showing Home and then Games rebuilds the panel, and Finish game is still offered there.
    // Pressing it now saves and awards that game's 15 XP.
    app->show_page("Home");
    app->show_page("Games");
    EXPECT_TRUE(has_label("0 XP"));
    press("Finish game");
    EXPECT_EQ(desktop.last_box().title, "Game complete!");
    EXPECT_EQ(desktop.last_box().message, "You got 0 of 3 choices right.\n+15 XP earned!");
    EXPECT_TRUE(has_label("15 XP"));
    EXPECT_EQ(saved_state().completed_games, std::vector<std::string>{"space-station-debugger"});
}

}  // namespace
}  // namespace kelvara::testing
