#pragma once

// The base theme's push button in our font, showing its text as written (an "&" is a character).

#include <QPushButton>
#include <QString>
#include <functional>

class QWidget;

namespace kelvara::ui {

// `text_alignment` Qt::AlignLeft anchors the text at the left padding (a list of steps in a card).
QPushButton* default_button(QWidget* parent, const QString& text, std::function<void()> on_click,
                            Qt::Alignment text_alignment = Qt::AlignHCenter);

}  // namespace kelvara::ui
