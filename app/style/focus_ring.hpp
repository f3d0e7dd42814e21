#pragma once

// The keyboard focus ring every kind of widget draws, in a colour that stands out from its background.

#include <QColor>

class QPainter;
class QRect;

namespace kelvara::ui {

// The colour of the keyboard focus ring drawn on `background`: the first of GREEN, white and INK
// that stands out from it by at least 3:1.
QColor focus_ring_colour(const QColor& background);
// A two-pixel ring just inside `rect`.
void draw_focus_ring(QPainter& painter, const QRect& rect, const QColor& background);

}  // namespace kelvara::ui
