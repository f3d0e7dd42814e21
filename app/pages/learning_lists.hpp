#pragma once

// Pieces that the learning pages share: the XP overview card above the list and the two-line sidebar
// entry of an item that awards XP (Challenges and Games), and a card of short notes with their
// examples (Lessons, Challenges).

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

#include "content/lesson_extras.hpp"

class QWidget;

namespace kelvara {

class KelvaraApp;

namespace ui {
class FlatButton;
}

// "{xp} XP" and beside it "  ·  {done} of {total} {items} completed", in a card across the page body.
void xp_overview(KelvaraApp& app, std::uint64_t xp, int done, int total, const QString& items);

// The first line of a two-line entry: "✓  {title}" or "○  {title}".
// The second line: "    {detail} · {xp} XP".
QString two_line_entry_text(bool done, const QString& title, const QString& detail, int xp);

// A sidebar list button showing two_line_entry_text(); `on_click` selects it.
ui::FlatButton* two_line_entry(QWidget* sidebar, bool done, const QString& title, const QString& detail,
                               int xp, bool selected, std::function<void()> on_click);

// A card headed `caption` holding each note's text, its example in a dark code panel and what the
// example prints; nothing when there are no notes.
void notes_card(QWidget* parent, const QString& caption, std::span<const LessonNote> notes);

}  // namespace kelvara
