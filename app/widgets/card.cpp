/*
 * Builds cards and the caption and note labels that go in them. `card` returns a CardFrame, which
 * paints its own SURFACE fill and LINE border, with a vertical layout of no spacing whose margins
 * are the padding plus the border pixel. `card_caption` and `muted_note` each make a themed
 * `text_label` and place it in `parent` at once, so callers get a label already laid out.
 */
#include "app/widgets/card.hpp"

#include <QBoxLayout>
#include <QPainter>

#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"

namespace kelvara::ui {

void CardFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), SURFACE);
    painter.setPen(LINE);
    // The rectangle is cut by one pixel at right and bottom because a one-pixel pen draws the
    // right and bottom edges one pixel outside the given rectangle; without it those two edges
    // would fall outside the widget and not show.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

QFrame* card(QWidget* parent, int padding) {
    auto* result = new CardFrame(parent);
    result->setAutoFillBackground(true);
    set_colours(result, SURFACE, INK);
    auto* layout = new QVBoxLayout(result);
    // The border is drawn inside the padding's outer pixel row.
    layout->setContentsMargins(padding + 1, padding + 1, padding + 1, padding + 1);
    layout->setSpacing(0);
    return result;
}

QLabel* card_caption(QWidget* parent, const QString& text, bool warning, int above, int below) {
    QLabel* caption = text_label(parent, text, warning ? WARNING_BROWN : GREEN, font(Face::Semibold, 9));
    place(parent, caption, above, below, Anchor::Left);
    return caption;
}

QLabel* muted_note(QWidget* parent, const QString& text, int wrap, int above, int below) {
    QLabel* note = text_label(parent, text, MUTED, font(Face::Body, 9), wrap);
    place(parent, note, above, below, Anchor::Fill);
    return note;
}

}  // namespace kelvara::ui
