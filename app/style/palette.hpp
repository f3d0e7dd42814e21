#pragma once

// The colours of the look, and setting them on a widget.

#include <QColor>

class QWidget;

namespace kelvara::ui {

// The palette.
inline const QColor BACKGROUND{0xF5, 0xF3, 0xEE};
inline const QColor SURFACE{0xFF, 0xFF, 0xFF};
inline const QColor INK{0x20, 0x31, 0x28};
inline const QColor MUTED{0x68, 0x74, 0x6C};
inline const QColor GREEN{0x17, 0x69, 0x4A};
inline const QColor GREEN_DARK{0x11, 0x53, 0x3A};
inline const QColor LINE{0xE4, 0xE7, 0xE1};
// Shared one-off colours.
inline const QColor WARNING_BROWN{0x98, 0x5B, 0x29};
inline const QColor LIGHT_FIELD{0xF4, 0xF6, 0xF2};
inline const QColor LIST_HOVER{0xE6, 0xEB, 0xE5};
inline const QColor CODE_PANEL_BACKGROUND{0x19, 0x25, 0x1F};
inline const QColor CODE_PANEL_TEXT{0xE9, 0xF0, 0xEA};
inline const QColor DISABLED_PRIMARY{0xA9, 0xB6, 0xAD};
inline const QColor PROGRESS_TROUGH{0xE7, 0xEB, 0xE6};
// Text of a locked sidebar item while it is the selected (GREEN) one.
inline const QColor LOCKED_ON_GREEN{0xB7, 0xD4, 0xC0};
inline const QColor WHITE{Qt::white};

// Fills `widget` with `background` (when it fills itself) and writes on it in `text`.
void set_colours(QWidget* widget, const QColor& background, const QColor& text);
// Changes the text colour of a label made here (feedback that turns green or brown).
void set_text_colour(QWidget* widget, const QColor& colour);
// The background a child of `parent` shows (its own fill colour).
QColor background_of(const QWidget* parent);

}  // namespace kelvara::ui
