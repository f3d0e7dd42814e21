#pragma once

// Labels of plain text that wrap at a width and break a word too long for a line anywhere.

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

class QWidget;

namespace kelvara::ui {

// Default and Title sit on BACKGROUND; Surface, Muted and CardTitle fill their own SURFACE
// background, which shows as a white band on a BACKGROUND panel.
enum class LabelRole { Default, Surface, Muted, Title, CardTitle };
QLabel* label(QWidget* parent, const QString& text, LabelRole role = LabelRole::Default);
// A label in any colour and font; `wrap` > 0 wraps the text at that many pixels at most.
QLabel* text_label(QWidget* parent, const QString& text, const QColor& colour, const QFont& font,
                   int wrap = 0);
// Wraps `label` at most `wrap` pixels wide (narrower when the page is narrower).
void wrap_at(QLabel* label, int wrap);
// Whenever `container` changes size, wraps `label` at the container's width less `inset`, but never
// below `minimum`.
void rewrap_on_resize(QLabel* label, QWidget* container, int inset, int minimum);

}  // namespace kelvara::ui
