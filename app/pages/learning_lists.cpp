/*
 * Builds three pieces that the learning pages share, from the helper widgets: an XP summary card
 * placed across the app body, a two-line sidebar button, and a card of lesson notes with their
 * examples and printed output. The sidebar button's visible text carries done marks, while its
 * accessible name and description give the same facts in words. Each function creates its widgets
 * and places them into the given parent straight away, so the order of calls is the order on
 * screen.
 */
#include "app/pages/learning_lists.hpp"

#include <QBoxLayout>
#include <QLabel>

#include "app/kelvara_app.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/code_box.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/sidebar_list.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"

namespace kelvara {

using namespace ui;

void xp_overview(KelvaraApp& app, std::uint64_t xp, int done, int total, const QString& items) {
    QFrame* overview = app._card(app.body, 14);
    place(app.body, overview, 0, 14, Anchor::Fill);
    QWidget* line = row(overview, SURFACE);
    place(overview, line);
    const QString xp_text = QStringLiteral("%1 XP").arg(xp);
    // The three chained arg calls fill %1, %2 and %3 in turn. For example, done 3, total 10 and
    // items "challenges" give "  ·  3 of 10 challenges completed".
    const QString count_text =
        QStringLiteral("  \u00B7  %1 of %2 %3 completed").arg(done).arg(total).arg(items);
    place(line, text_label(line, xp_text, GREEN, font(Face::Semibold, 18)), 0, 0, Anchor::Center);
    QLabel* count = text_label(line, count_text, MUTED, font(Face::Body, 10));
    count->setContentsMargins(0, 5, 0, 0);  // sits nearer the baseline of the large figure
    place(line, count, 0, 0, Anchor::Center);
    // The trailing stretch takes the row's spare width, so the figure and its count stay together
    // at the start of the row and do not spread apart.
    static_cast<QBoxLayout*>(line->layout())->addStretch(1);
}

QString two_line_entry_text(bool done, const QString& title, const QString& detail, int xp) {
    // The second line is indented four spaces so it sits under the title. For example, detail
    // "Easy" and xp 20 add "\n    Easy · 20 XP" after the marked title.
    return done_mark(done, title) + QStringLiteral("\n    %1 \u00B7 %2 XP").arg(detail).arg(xp);
}

FlatButton* two_line_entry(QWidget* sidebar, bool done, const QString& title, const QString& detail, int xp,
                           bool selected, std::function<void()> on_click) {
    SidebarButtonOptions options;
    options.padding = QMargins(12, 9, 12, 9);
    options.wrap = 205;
    options.above = 2;
    options.below = 2;
    FlatButton* button = sidebar_list_button(sidebar, two_line_entry_text(done, title, detail, xp), selected,
                                             std::move(on_click), options);
    // The marks mean nothing to a screen reader; say it in words.
    button->setAccessibleName(marked_name(title, done));
    const QString about = QStringLiteral("%1, %2 XP").arg(detail).arg(xp);
    // Only the selected entry has "Selected. " in front of its description, as in "Selected. Easy,
    // 20 XP".
    button->setAccessibleDescription(selected ? QStringLiteral("Selected. ") + about : about);
    return button;
}

void notes_card(QWidget* parent, const QString& caption, std::span<const LessonNote> notes) {
    // An empty span creates no card at all, so callers can pass a lesson's notes whether or not it
    // has any.
    if (notes.empty()) {
        return;
    }
    QFrame* more = card(parent, 12);
    place(parent, more, 0, 10, Anchor::Fill);
    card_caption(more, caption);
    for (const LessonNote& note : notes) {
        // Fills the card's inner width, as the task does, and never wraps below 220.
        QLabel* text = text_label(more, qs(note.text), INK, font(Face::Body, 9));
        text->setWordWrap(true);
        text->setMinimumWidth(220);
        // Comparing the note's address with data() finds the first element. That note sits 5
        // pixels under the caption, and each later note gets 12 to set it apart from the previous
        // note's example.
        place(more, text, &note == notes.data() ? 5 : 12, 0, Anchor::Fill);
        dark_code_panel(more, qs(note.example), 9);
        // The "Prints" line appears only for notes with output. Output of several lines starts on
        // its own line after "Prints:" so that its lines stay aligned with each other.
        if (!note.output.empty()) {
            const QString output = qs(note.output);
            const QString shown = output.contains('\n') ? QStringLiteral("Prints:\n%1").arg(output)
                                                        : QStringLiteral("Prints: %1").arg(output);
            place(more, text_label(more, shown, MUTED, font(Face::Code, 9)), 0, 0, Anchor::Left);
        }
    }
}

}  // namespace kelvara
