#pragma once

// A one-line label for text with colour emoji, painted from a picture kept across page rebuilds.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

class QWidget;

namespace kelvara::ui {

// A one-line label for a text with colour emoji (a badge's "🌱  ✓  First Steps"); looks like
// text_label without wrapping, and is much cheaper to lay out and paint again. Given a `width`, the
// label has that fixed width and its text is not measured: the emoji font (large, slow to load) is
// then loaded only when the label is first painted, not for a label below the fold.
QLabel* emoji_text_label(QWidget* parent, const QString& text, const QColor& colour, const QFont& font,
                         int width = -1);

}  // namespace kelvara::ui
