#pragma once

// What the learner keeps of their place when the page they are on is built again after an action:
// the keyboard goes back to the control they used (or the next of its kind, or the page's first
// control, never the header), and when they acted on a practice card or a workspace, that card stands
// where it stood in the window. Pages left for another start at their first control, from the top.

#include <QString>
#include <optional>

#include "app/widgets/focus_place.hpp"

class QScrollArea;
class QWidget;

namespace kelvara {

class PagePlace {
public:
    // Taken from `canvas`, the page about to go (null before the first page), before it goes: when
    // `same_page` the page is built again, otherwise left for another. Takes the keyboard off the
    // page, so that it does not fall on to the header while the page goes.
    static PagePlace take(QWidget* window, QScrollArea* canvas, bool same_page);
    // Gives the place back on `canvas`, the new page, once it shows.
    void give_back(QScrollArea* canvas) const;

private:
    std::optional<ui::FocusPlace> focus_;
    QString card_;      // the card that the learner acted on: its object name
    int card_top_ = 0;  // its top, from the top of the visible part of the page
};

// Lays the page out now, so that where its widgets stand is known before its first paint.
void lay_out_now(QScrollArea* canvas);
// Scrolls `canvas` so that `widget`, inside it, shows whole, or from its top when it is taller than
// the visible part; nothing moves when it shows whole already.
void bring_into_view(QScrollArea* canvas, QWidget* widget);

}  // namespace kelvara
