#pragma once

// The list-and-detail layout of the lesson, challenge and project pages: a sidebar of items beside a detail
// panel.

#include <QMargins>
#include <QString>
#include <functional>

#include "app/widgets/flat_button.hpp"

class QLabel;
class QWidget;

namespace kelvara::ui {

// The list-and-detail layout: a SURFACE sidebar at the left, a BACKGROUND detail panel beside it.
struct SidebarList {
    QWidget* layout;   // the BACKGROUND frame holding both
    QWidget* sidebar;  // add sidebar_list_button()s here
    QWidget* detail;   // the detail panel
};
SidebarList sidebar_list(QWidget* parent);

// Adds `item` to a sidebar of `sidebar_list` below the items already there, stretched across it
// with `margins` around it. Pages that put themed buttons in a sidebar use this.
void place_in_sidebar(QWidget* sidebar, QWidget* item, QMargins margins);

struct SidebarButtonOptions {
    QMargins padding{12, 8, 12, 8};
    int wrap = 205;
    int above = 0;
    int below = 0;
    // A locked item: disabled with the arrow cursor and MUTED text; the selected one stays GREEN.
    bool locked = false;
};
// One sidebar item; the selected one is GREEN with white text. `on_click` runs when pressed.
FlatButton* sidebar_list_button(QWidget* sidebar, const QString& text, bool selected,
                                std::function<void()> on_click, SidebarButtonOptions options = {});

// A group caption inside a sidebar list (a stage name above its lessons): `text` in GREEN,
// "Segoe UI Semibold" 8, 12 pixels from the sidebar's left edge.
QLabel* sidebar_list_caption(QWidget* sidebar, const QString& text, int above = 0, int below = 0);

}  // namespace kelvara::ui
