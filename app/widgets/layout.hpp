#pragma once

// Containers pages are built from: plain frames, rows and wrapping rows, and `place` to add to them.
//
// Layout convention: every container made here has a vertical box layout with no spacing; `place`
// adds a child with its margins above and below, stretched across or anchored left. Rows are made
// with `row`, which has a horizontal layout.

#include <QColor>
#include <QMargins>

class QBoxLayout;
class QWidget;

namespace kelvara::ui {

enum class Anchor { Fill, Left, Center, Right };

// A plain frame with a vertical layout; `background` fills it.
QWidget* frame(QWidget* parent, const QColor& background, QMargins padding = {});
// A horizontal row in `parent` with the given background.
QWidget* row(QWidget* parent, const QColor& background);
// A row of buttons that goes on to a further line, `gap` pixels below, when the row is narrower
// than its buttons side by side; `gap` pixels also separate the buttons. `place` adds to it (its
// spacing and anchor are then unused).
QWidget* wrapping_row(QWidget* parent, const QColor& background, int gap);
// Adds `child` to `parent`'s layout with `above` and `below` pixels of space around it.
void place(QWidget* parent, QWidget* child, int above = 0, int below = 0, Anchor anchor = Anchor::Fill);
// The box layout of a container made here.
QBoxLayout* box_of(QWidget* parent);

}  // namespace kelvara::ui
