// The Challenges page: four small functions to practise on the sandbox site, each marked practiced
// by the learner once (self-reported) for its XP, with hints revealed one at a time.

#include "content/challenges.hpp"

#include <QStringList>
#include <algorithm>

#include "app/kelvara_app.hpp"
#include "app/pages/learning_lists.hpp"
#include "app/pages/sandbox.hpp"
#include "app/practice/practice_card.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/code_box.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/focus_place.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/sidebar_list.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"
#include "content/challenge_primers.hpp"

namespace kelvara {

using namespace ui;

namespace {

// Shown under the sandbox note, below the practice card that is added just before both notes.
const QString OFFLINE_CHECK_NOTE =
    QStringLiteral("The practice card above checks your code offline, on this computer.");

// Clamps the index into the list before reading it, so a stale or negative challenge_index still
// names a challenge: with 4 challenges, 7 reads the last one and -1 the first.
const Challenge& selected_challenge(int index) {
    return CHALLENGES.at(
        static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(CHALLENGES.size()) - 1)));
}

// Linear search of the saved ids; an id saved twice still reads as done.
bool is_done(const ProgressState& state, std::string_view id) {
    return std::find(state.completed_challenges.begin(), state.completed_challenges.end(), id) !=
           state.completed_challenges.end();
}

// Hints revealed so far; no entry counts as none.
int hints_seen(const ProgressState& state, const Challenge& challenge) {
    // The saved count is clamped to the challenge's own hint count, so a stored 5 with 3 hints
    // reads 3, and a negative count reads 0.
    const std::int64_t* seen = state.challenge_hints.find(challenge.id);
    const auto total = static_cast<std::int64_t>(challenge.hints.size());
    return seen == nullptr ? 0 : static_cast<int>(std::clamp<std::int64_t>(*seen, 0, total));
}

}  // namespace

// Builds the whole page from saved progress: the heading, XP totals over all challenges, one
// sidebar entry per challenge, then the detail of the selected one.
void KelvaraApp::_show_challenges() {
    const ProgressState& state = progress.state();
    _heading(QStringLiteral("Quick practice"), QStringLiteral("Solve a challenge. Earn XP."),
             QStringLiteral("Practice a small function in %1, then mark it practiced here.")
                 .arg(SANDBOX_SITE_NAME));
    xp_overview(*this, state.xp, static_cast<int>(state.completed_challenges.size()),
                static_cast<int>(CHALLENGES.size()), QStringLiteral("challenges"));

    const SidebarList list = sidebar_list(body);
    for (int index = 0; index < static_cast<int>(CHALLENGES.size()); ++index) {
        const Challenge& challenge = CHALLENGES[static_cast<std::size_t>(index)];
        // Each entry captures its own index by value, so a click selects that entry even though
        // the loop has moved on.
        two_line_entry(list.sidebar, is_done(state, challenge.id), qs(challenge.title), qs(challenge.level),
                       challenge.xp, index == challenge_index, [this, index] { _select_challenge(index); });
    }
    _render_challenge_detail(list.detail);
}

// Only stores the index and rebuilds the page; no range check is needed here because every read
// goes through selected_challenge.
void KelvaraApp::_select_challenge(int index) {
    challenge_index = index;
    show_page(QStringLiteral("Challenges"));
}

// Fills the detail column top to bottom in the order of the place calls: header lines, mission,
// primer notes, hints, starter code, practice card, notes, and last the mark button.
void KelvaraApp::_render_challenge_detail(QWidget* parent) {
    const ProgressState& state = progress.state();
    const Challenge& challenge = selected_challenge(challenge_index);
    const bool done = is_done(state, challenge.id);

    place(parent,
          text_label(parent,
                     QStringLiteral("%1 CHALLENGE  \u00B7  +%2 XP")
                         .arg(qs(challenge.level).toUpper())
                         .arg(challenge.xp),
                     GREEN, font(Face::Semibold, 9)),
          0, 0, Anchor::Left);
    place(parent, text_label(parent, qs(challenge.title), INK, font(Face::Semibold, 23)), 0, 0, Anchor::Left);
    place(parent, label(parent, qs(challenge.concepts), LabelRole::Muted), 0, 10, Anchor::Left);
    _detail_section(parent, QStringLiteral("YOUR MISSION"), qs(challenge.prompt),
                    _try_it_here_button(parent));
    // Challenges are open from the first day: what each needs that no lesson has taught yet.
    notes_card(parent, QStringLiteral("BEFORE YOU START"), challenge_primer(challenge.id));

    QFrame* hints_card = _card(parent, 12);
    place(parent, hints_card, 0, 10, Anchor::Fill);
    card_caption(hints_card, QStringLiteral("HINTS"));
    QStringList hints;
    for (const std::string_view hint : challenge.hints) {
        hints << qs(hint);
    }
    // For example, 3 hints with 1 revealed give seen 1 and total 3, so the list gets a count of 1
    // and the button reads Show hint 2 of 3.
    const int seen = hints_seen(state, challenge);
    const int total = static_cast<int>(hints.size());
    const QString hint_text =
        seen > 0 ? numbered_list_text(hints, seen)
                 : QStringLiteral("Try the challenge first. You can reveal hints one at a time.");
    place(hints_card, text_label(hints_card, hint_text, INK, font(Face::Body, 9), 520), 5, 8, Anchor::Fill);
    if (seen < total) {
        QPushButton* reveal =
            default_button(hints_card, QStringLiteral("Show hint %1 of %2").arg(seen + 1).arg(total),
                           [this] { _reveal_challenge_hint(); });
        // The number tied to the focus role moves with each reveal, from 1 up to the hint count.
        set_focus_role(reveal, QStringLiteral("hint"), seen + 1);
        place(hints_card, reveal, 0, 0, Anchor::Left);
    } else {
        // Also reached by a challenge with no hints: seen and total are both 0, so the prompt text
        // shows above a disabled button.
        QPushButton* all_revealed = default_button(hints_card, QStringLiteral("All hints revealed"), [] {});
        all_revealed->setEnabled(false);
        place(hints_card, all_revealed, 0, 0, Anchor::Left);
    }

    QFrame* code_card = _card(parent, 12);
    place(parent, code_card, 0, 10, Anchor::Fill);
    card_caption(code_card, QStringLiteral("STARTER CODE"));
    dark_code_panel(code_card, qs(challenge.starter_code), 9);
    _add_python_sandbox_action(code_card, qs(challenge.starter_code));

    // Practise first, then mark.
    practice_card = add_practice_card(*this, parent, challenge);

    muted_note(
        parent,
        QStringLiteral("Code entered on %1 is not checked by this app. After practicing, mark completion "
                       "here; it is self-reported.")
            .arg(SANDBOX_SITE_NAME),
        620, 10, 0);
    muted_note(parent, OFFLINE_CHECK_NOTE, 620, 0, 10);
    // challenge.id is copied into a std::string so the lambda owns its id after this call returns
    // and the page is rebuilt.
    const std::string id(challenge.id);
    FlatButton* mark = primary_button(
        parent, done ? QStringLiteral("Challenge practiced") : QStringLiteral("Mark as practiced"),
        [this, id] { _mark_challenge_practiced(id); });
    // Once practiced, the button stays disabled under its new label; keep_focus_off stops the
    // keyboard from landing on it by itself when the focused control goes away.
    mark->setEnabled(!done);
    keep_focus_off(mark);
    place(parent, mark, 0, 0, Anchor::Left);
}

// Asks progress for the next hint of the selected challenge. A save failure shows an error and
// leaves the page as it is; the page is rebuilt only when a hint comes back, so an empty result
// changes nothing on screen.
void KelvaraApp::_reveal_challenge_hint() {
    const Challenge& challenge = selected_challenge(challenge_index);
    std::optional<std::string> hint;
    try {
        hint = progress.reveal_challenge_hint(challenge.id);
    } catch (const IoError& error) {
        desktop.show_error(root, QStringLiteral("Could not save progress"), QString::fromUtf8(error.what()));
        return;
    }
    if (hint) {
        show_page(QStringLiteral("Challenges"));
    }
}

// verified skips the confirmation; otherwise the learner must answer Yes, the dialog's preselected
// answer, before anything is saved.
void KelvaraApp::_mark_challenge_practiced(const std::string& challenge_id, bool verified) {
    if (!verified &&
        !desktop.ask_yes_no(
            root, QStringLiteral("Mark challenge as practiced?"),
            QStringLiteral("This saves your self-reported progress and awards challenge XP. Kelvara "
                           "cannot verify code entered on %1.")
                .arg(SANDBOX_SITE_NAME),
            Desktop::Answer::Yes)) {
        return;
    }
    // Both failure kinds show the same title with the error text, then return before the rebuild,
    // so the mark button still reflects what was saved.
    try {
        progress.complete_challenge(challenge_id);
    } catch (const IoError& error) {
        desktop.show_error(root, QStringLiteral("Could not save challenge progress"),
                           QString::fromUtf8(error.what()));
        return;
    } catch (const ValidationError& error) {
        desktop.show_error(root, QStringLiteral("Could not save challenge progress"),
                           QString::fromUtf8(error.what()));
        return;
    }
    // Rebuilt after a successful save, the page shows the entry as done and the button disabled.
    show_page(QStringLiteral("Challenges"));
}

}  // namespace kelvara
