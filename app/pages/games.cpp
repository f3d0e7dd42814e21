// The Games page: three short stories told in multiple-choice rounds. The play state of each game
// is a GameSession kept in memory, so a game can be left and resumed while the application runs;
// finishing a game awards its XP the first time only.

#include "content/games.hpp"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QProgressBar>
#include <QRadioButton>
#include <algorithm>

#include "app/kelvara_app.hpp"
#include "app/pages/learning_lists.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/feedback_label.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/focus_place.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/option_radio_button.hpp"
#include "app/widgets/progress_bar.hpp"
#include "app/widgets/sidebar_list.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"

namespace kelvara {

using namespace ui;

namespace {

// Same clamping as the challenge list: a game_index past the end reads the last game, and a
// negative one reads the first.
const Game& selected_game(int index) {
    return GAMES.at(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(GAMES.size()) - 1)));
}

// True when the game's id is among those saved as completed; only then does the start screen offer
// Play again and the completion line.
bool is_completed(const ProgressState& state, std::string_view id) {
    return std::find(state.completed_games.begin(), state.completed_games.end(), id) !=
           state.completed_games.end();
}

}  // namespace

void KelvaraApp::_show_games() {
    const ProgressState& state = progress.state();
    _heading(QStringLiteral("Play to practice"), QStringLiteral("Tiny games. Real Python skills."),
             QStringLiteral("Explore a themed story, make choices, and get friendly feedback as you go."));
    xp_overview(*this, state.xp, static_cast<int>(state.completed_games.size()),
                static_cast<int>(GAMES.size()), QStringLiteral("games"));

    const SidebarList list = sidebar_list(body);
    for (int index = 0; index < static_cast<int>(GAMES.size()); ++index) {
        const Game& game = GAMES[static_cast<std::size_t>(index)];
        // Each entry captures its index by value and, when clicked, selects that game and rebuilds
        // the page.
        two_line_entry(list.sidebar, is_completed(state, game.id), qs(game.title), qs(game.theme), game.xp,
                       index == game_index, [this, index] { _select_game(index); });
    }
    _render_game_detail(list.detail);
}

// Switching games keeps every game's session, since sessions are stored per game id, so a
// half-played game resumes where it was left.
void KelvaraApp::_select_game(int index) {
    game_index = index;
    show_page(QStringLiteral("Games"));
}

void KelvaraApp::_render_game_detail(QWidget* parent) {
    const Game& game = selected_game(game_index);
    // Looked up by game id; a game not yet played has a default session, whose empty round leads
    // to the start screen.
    const GameSession& session = game_sessions[std::string(game.id)];
    const bool completed = is_completed(progress.state(), game.id);

    place(parent,
          text_label(parent, QStringLiteral("%1  \u00B7  +%2 XP").arg(qs(game.theme).toUpper()).arg(game.xp),
                     GREEN, font(Face::Semibold, 9)),
          0, 0, Anchor::Left);
    place(parent, text_label(parent, qs(game.title), INK, font(Face::Semibold, 23)), 0, 0, Anchor::Left);
    QLabel* intro = label(parent, qs(game.intro), LabelRole::Default);
    wrap_at(intro, 600);
    place(parent, intro, 0, 12, Anchor::Fill);
    _add_python_sandbox_action(parent);

    // Start screen: no round yet, or the last game was finished and its session reset. It returns
    // here, so nothing below runs without a round.
    if (!session.round) {
        static_cast<QBoxLayout*>(parent->layout())->addSpacing(12);  // clear of the sandbox note
        _detail_section(parent, QStringLiteral("YOUR MISSION"), qs(game.intro));
        FlatButton* start =
            primary_button(parent, completed ? QStringLiteral("Play again") : QStringLiteral("Start game"),
                           [this] { _start_game(); });
        // One button leads through the game: start, choose, next round, finish.
        set_focus_role(start, QStringLiteral("game action"));
        place(parent, start, 0, 0, Anchor::Left);
        if (completed) {
            place(parent,
                  text_label(parent, QStringLiteral("Game complete! Replays are always welcome."), GREEN,
                             font(Face::Semibold, 9)),
                  8, 0, Anchor::Left);
        }
        return;
    }

    const int total = static_cast<int>(game.rounds.size());
    // Clamped so that a saved round beyond the game still shows one: with 3 rounds, round 5 shows
    // the third.
    const int position = std::clamp(*session.round, 0, total - 1);
    const GameRound& round = game.rounds[static_cast<std::size_t>(position)];

    QWidget* progress_row = row(parent, BACKGROUND);
    place(parent, progress_row, 12, 12, Anchor::Fill);
    // Rounds count from 1 on screen: position 0 of 3 fills the bar to 1 of 3 and reads ROUND 1 OF
    // 3.
    QProgressBar* bar = progress_bar(progress_row, total, position + 1);
    bar->setAccessibleName(QStringLiteral("Round %1 of %2").arg(position + 1).arg(total));
    place(progress_row, bar, 0, 0, Anchor::Center);
    place(progress_row,
          text_label(progress_row,
                     QStringLiteral("  ROUND %1 OF %2  \u00B7  %3 correct")
                         .arg(position + 1)
                         .arg(total)
                         .arg(session.score),
                     MUTED, font(Face::Semibold, 8)),
          8, 0, Anchor::Center);

    QFrame* story = _card(parent, 16);
    place(parent, story, 0, 12, Anchor::Fill);
    place(story, text_label(story, qs(round.story), INK, font(Face::Semibold, 12), 560), 0, 0, Anchor::Fill);

    // Owned by parent, the group goes with the page. Each radio's id is its option index, so
    // checkedId() gives the chosen index, or -1 when nothing is checked.
    auto* choice = new QButtonGroup(parent);
    for (int option = 0; option < static_cast<int>(round.options.size()); ++option) {
        QRadioButton* button = option_radio_button(
            parent, choice, qs(round.options[static_cast<std::size_t>(option)]), option, 560, 4);
        // After an answer the page is rebuilt, so the stored choice is checked again and every
        // option locked, keeping one answer per round.
        if (session.answered) {
            button->setChecked(session.chosen == option);
            button->setEnabled(false);
        }
    }

    // Green only for an answered, right choice; a wrong one gets warning brown.
    const bool right = session.answered && session.chosen == round.answer;
    QLabel* feedback = feedback_label(parent, font(Face::Body, 9), 600);
    feedback->setObjectName(QStringLiteral("game_feedback"));
    set_feedback(feedback, qs(session.feedback), right ? GREEN : WARNING_BROWN);
    place(parent, feedback, 8, 12, Anchor::Fill);

    const bool last = position + 1 == total;
    // Three labels for one button, picked from the session: unanswered reads Choose; answered on
    // round 3 of 3 (position 2) reads Finish game; any earlier answered round reads Next round.
    const QString action = !session.answered ? QStringLiteral("Choose")
                           : last            ? QStringLiteral("Finish game")
                                             : QStringLiteral("Next round \u2192");
    // checkedId() is read at click time, not when the page is built, so it sees whichever option
    // was picked since.
    FlatButton* step =
        primary_button(parent, action, [this, choice] { _submit_game_round(choice->checkedId()); });
    set_focus_role(step, QStringLiteral("game action"));
    place(parent, step, 0, 0, Anchor::Left);
}

// A fresh session at round 0, with its other fields at their defaults, replaces any earlier one,
// so Play again restarts from the first round.
void KelvaraApp::_start_game() {
    const Game& game = selected_game(game_index);
    GameSession fresh;
    fresh.round = 0;
    game_sessions[std::string(game.id)] = fresh;
    show_page(QStringLiteral("Games"));
}

// One handler for the button's three steps, chosen by session state: record an answer, move to the
// next round, or finish and save.
void KelvaraApp::_submit_game_round(int choice) {
    const Game& game = selected_game(game_index);
    GameSession& session = game_sessions[std::string(game.id)];
    // No round running, so there is nothing to answer and the click is dropped.
    if (!session.round) {
        return;
    }
    const int total = static_cast<int>(game.rounds.size());
    const GameRound& round = game.rounds[static_cast<std::size_t>(std::clamp(*session.round, 0, total - 1))];

    if (!session.answered) {
        // -1 from checkedId() means no option was picked; the round stays unanswered.
        if (choice < 0) {
            desktop.show_information(root, QStringLiteral("Choose a path"),
                                     QStringLiteral("Pick an option to continue."));
            return;
        }
        session.chosen = choice;
        session.answered = true;
        // This branch runs only while answered is false, so the score grows at most once per
        // round.
        if (choice == round.answer) {
            session.score += 1;
            session.feedback = "Great choice! " + std::string(round.feedback);
        } else {
            session.feedback = "Not quite. " + std::string(round.feedback);
        }
        show_page(QStringLiteral("Games"));
        return;
    }

    if (*session.round + 1 < total) {
        // The next round keeps only round and score; the chosen option, answered flag and feedback
        // return to their defaults. Round 0 of 3, once answered, becomes round 1.
        GameSession next;
        next.round = *session.round + 1;
        next.score = session.score;
        session = next;
        show_page(QStringLiteral("Games"));
        return;
    }

    // The last round: the session stays on it until the completion is saved, so a failed save can
    // be retried with the same button.
    int earned = 0;
    // complete_game returns the XP awarded this time; 0 means it was earned before, which selects
    // the second award message.
    try {
        earned = progress.complete_game(game.id);
    } catch (const IoError& error) {
        desktop.show_error(root, QStringLiteral("Could not save progress"), QString::fromUtf8(error.what()));
        return;
    }
    // For example, score 2 with 3 rounds reads You got 2 of 3 choices right.
    const QString result = QStringLiteral("You got %1 of %2 choices right.").arg(session.score).arg(total);
    const QString award = earned > 0 ? QStringLiteral("+%1 XP earned!").arg(earned)
                                     : QStringLiteral("You've already earned XP for this game.");
    desktop.show_information(root, QStringLiteral("Game complete!"), result + '\n' + award);
    // Reset only after the save, so the page goes back to its start screen, now offering Play
    // again.
    session = GameSession{};
    show_page(QStringLiteral("Games"));
}

}  // namespace kelvara
