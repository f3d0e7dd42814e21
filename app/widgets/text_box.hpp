#pragma once

// Text the learner types: a one-line entry and a padded multi-line box.

#include <QFont>
#include <QMargins>
#include <QString>

class QLineEdit;
class QTextEdit;
class QWidget;

namespace kelvara::ui {

// A single-line entry holding `text`, in the base theme's look; not yet placed.
QLineEdit* entry(QWidget* parent, const QString& text);
// An editable multi-line text box `lines` high: INK text in `font` on the light field colour, flat
// with no border, `padding` around the text, wrapped at word boundaries; longer text scrolls inside
// the box. Tab moves on to the next widget. Not yet placed.
QTextEdit* text_box(QWidget* parent, const QString& text, int lines, const QFont& font, QMargins padding);

}  // namespace kelvara::ui
