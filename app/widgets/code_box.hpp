#pragma once

// Code shown on a page: a dark panel in a card and the read-only box of a lesson example.

#include <QLabel>
#include <QString>

class QTextEdit;
class QWidget;

namespace kelvara::ui {

// A dark code panel in `card_parent` (already a card), "Consolas" `points`.
QLabel* dark_code_panel(QWidget* card_parent, const QString& code, int points);
// Height in lines of a read-only code box for `code`: its lines, at least 3 and at most 7.
int code_box_lines(const QString& code);
// The read-only code box of a lesson example, placed in `parent` 7 pixels below the previous item.
QTextEdit* read_only_code_box(QWidget* parent, const QString& code);

}  // namespace kelvara::ui
