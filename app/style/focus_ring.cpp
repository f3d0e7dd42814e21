/*
 * Picks the focus ring colour by WCAG contrast against the background and paints the ring as four
 * filled two-pixel bars. The helpers turn 0..255 channels into relative luminance, and then into a
 * ratio from 1 to 21.
 */
#include "app/style/focus_ring.hpp"

#include <QPainter>
#include <QRect>
#include <algorithm>
#include <cmath>

#include "app/style/palette.hpp"

namespace kelvara::ui {

// WCAG relative luminance and contrast of two colours.
namespace {
// Maps 0 to 0.0 and 255 to 1.0, linear below the 0.04045 knee and a power curve above it.
double channel(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double luminance(const QColor& colour) {
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
           0.0722 * channel(colour.blue());
}
double contrast(const QColor& a, const QColor& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}
}  // namespace

QColor focus_ring_colour(const QColor& background) {
    for (const QColor& candidate : {GREEN, WHITE, INK}) {
        if (contrast(candidate, background) >= 3.0) {
            return candidate;
        }
    }
    // Used when no candidate reaches 3:1.
    return INK;
}

void draw_focus_ring(QPainter& painter, const QRect& rect, const QColor& background) {
    const QColor colour = focus_ring_colour(background);
    constexpr int WIDTH = 2;
    painter.save();
    // Off so that each bar covers whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), WIDTH), colour);
    // QRect's bottom is inclusive: with top 0 and height 10, bottom is 9, so this bar covers rows
    // 8 and 9.
    painter.fillRect(QRect(rect.left(), rect.bottom() - WIDTH + 1, rect.width(), WIDTH), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), WIDTH, rect.height()), colour);
    painter.fillRect(QRect(rect.right() - WIDTH + 1, rect.top(), WIDTH, rect.height()), colour);
    painter.restore();
}

}  // namespace kelvara::ui
