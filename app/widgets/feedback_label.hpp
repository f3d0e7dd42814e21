#pragma once

// The answer to a quiz or game choice, which screen readers announce as an alert when it shows.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

class QWidget;

namespace kelvara::ui {

// A feedback label: the answer to a quiz or game choice, wrapped at `wrap`, in `font`. Screen
// readers know it as an alert: it is hidden (keeping its place) while empty, and announced when it
// shows a text. Not yet placed.
QLabel* feedback_label(QWidget* parent, const QFont& font, int wrap);
// Shows `text` in `colour` in a feedback label, or hides it when `text` is empty; a text that
// appears is announced to screen readers.
void set_feedback(QLabel* label, const QString& text, const QColor& colour);

}  // namespace kelvara::ui
