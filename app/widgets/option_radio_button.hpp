#pragma once

// One option of a multiple-choice question: a radio button whose text wraps.

#include <QString>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace kelvara::ui {

// One option of a multiple-choice question: a radio button whose text wraps at `wrap`. All options
// of a question share `group`; the option's position is its id in the group.
QRadioButton* option_radio_button(QWidget* parent, QButtonGroup* group, const QString& text, int value,
                                  int wrap, int vertical_padding = 3);

}  // namespace kelvara::ui
