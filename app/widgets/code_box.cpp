/*
 * Builds the two ways a lesson shows code: a dark label panel and a read-only text box. Each
 * function places its widget in `parent` itself, so the order of calls decides where it lands.
 * `read_only_code_box` takes its height from `code_box_lines`, builds the box with `text_box`, and
 * only then turns it read-only.
 */
#include "app/widgets/code_box.hpp"

#include <QTextEdit>
#include <algorithm>

#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_box.hpp"

namespace kelvara::ui {

QLabel* dark_code_panel(QWidget* card_parent, const QString& code, int points) {
    auto* panel = new QLabel(code, card_parent);
    // Plain text, so code holding "<" or "&" is shown as written and never read as rich text.
    panel->setTextFormat(Qt::PlainText);
    panel->setFont(font(Face::Code, points));
    panel->setAutoFillBackground(true);
    set_colours(panel, CODE_PANEL_BACKGROUND, CODE_PANEL_TEXT);
    panel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    panel->setContentsMargins(12, 10, 12, 10);
    panel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    panel->setAccessibleName(QStringLiteral("Code"));
    place(card_parent, panel, 6, 8, Anchor::Fill);
    return panel;
}

int code_box_lines(const QString& code) {
    QString text = code;
    if (text.endsWith('\n')) {
        text.chop(1);  // a final line break adds no line
    }
    // Counts line breaks plus one, then clamps: "a\nb\n" chops to "a\nb", one break, 2 lines,
    // shown as 3; empty code gives 1, also 3; ten lines give 7.
    const int lines = static_cast<int>(text.count('\n')) + 1;
    return std::clamp(lines, 3, 7);
}

QTextEdit* read_only_code_box(QWidget* parent, const QString& code) {
    QTextEdit* box =
        text_box(parent, code, code_box_lines(code), font(Face::Code, 10), QMargins(10, 8, 10, 8));
    // Read-only after the text is in; still selectable, so the learner can copy a line.
    box->setReadOnly(true);
    // Keyboard selection as well as mouse, so a learner without a mouse can still select and copy.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setAccessibleName(QStringLiteral("Example code"));
    place(parent, box, 7, 0, Anchor::Fill);
    return box;
}

}  // namespace kelvara::ui
