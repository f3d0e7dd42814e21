/*
 * Implements FlatButton, a push button that paints its own background, optional border, text and
 * focus ring from a ButtonLook, plus the primary and navigation looks and the factories that build
 * those buttons. Colours are picked per state: disabled first, then hovered or pressed, else
 * normal. The text size is measured once per text and cached in measured_text_ and measured_size_.
 * set_look, font changes and screen changes clear that cache, so sizeHint, minimumSizeHint and
 * paintEvent measure again. With least_horizontal_padding set, a layout may make the button
 * narrower than its hint, and paintEvent then splits the remaining room evenly around the text.
 */
#include "app/widgets/flat_button.hpp"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"

namespace kelvara::ui {

FlatButton::FlatButton(const QString& text, QWidget* parent, ButtonLook look) : QPushButton(text, parent) {
    setCursor(Qt::PointingHandCursor);
    // Without the hover attribute no HoverEnter or HoverLeave events arrive, and event() relies on
    // them to repaint in the hover colours.
    setAttribute(Qt::WA_Hover);
    setFlat(true);
    // A button that may give up padding must let its layout shrink it below its size hint.
    if (look.least_horizontal_padding >= 0) {
        // A Preferred horizontal policy lets the layout go down to minimumSizeHint, which then
        // counts only the least padding.
        setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    }
    set_look(std::move(look));
}

void FlatButton::set_look(ButtonLook look) {
    look_ = std::move(look);
    // The cache is cleared because a new look may bring another font, wrap or alignment, each of
    // which changes the size of the same text.
    measured_size_ = QSize();
    setFont(look_.font);
    updateGeometry();
    update();
}

QColor FlatButton::shown_background() const {
    if (!isEnabled()) {
        return look_.disabled_background;
    }
    // A button held down counts as hovered, so pressing it with the keyboard also shows the hover
    // colours.
    return (testAttribute(Qt::WA_UnderMouse) || isDown()) ? look_.hover_background : look_.background;
}

QColor FlatButton::shown_text() const {
    if (!isEnabled()) {
        return look_.disabled_text;
    }
    return (testAttribute(Qt::WA_UnderMouse) || isDown()) ? look_.hover_text : look_.text;
}

QSize FlatButton::text_size() const {
    const QString shown = text();
    // setText does not clear the cache, so the text is compared as well before the cached size is
    // reused.
    if (measured_size_.isValid() && shown == measured_text_) {
        return measured_size_;
    }
    const QFontMetrics metrics(look_.font);
    // Without wrap, a very wide box keeps each line whole, so the measured width is that of the
    // longest line.
    const int width = look_.wrap > 0 ? look_.wrap : 100000;
    const int flags = static_cast<int>(look_.alignment) | (look_.wrap > 0 ? Qt::TextWordWrap : 0);
    measured_text_ = shown;
    measured_size_ = metrics.boundingRect(QRect(0, 0, width, 100000), flags, shown).size();
    return measured_size_;
}

QSize FlatButton::sizeHint() const {
    const QSize text = text_size();
    return QSize(text.width() + look_.padding.left() + look_.padding.right(),
                 text.height() + look_.padding.top() + look_.padding.bottom());
}

QSize FlatButton::minimumSizeHint() const {
    const QSize hint = sizeHint();
    // -1 means the button never gives up padding, so its minimum size is its full size hint.
    if (look_.least_horizontal_padding < 0) {
        return hint;
    }
    return QSize(text_size().width() + 2 * look_.least_horizontal_padding, hint.height());
}

bool FlatButton::event(QEvent* event) {
    // A font or screen change can change the metrics of the same text, so the cached size is
    // dropped.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ScreenChangeInternal) {
        measured_size_ = QSize();
    }
    // The colours depend on WA_UnderMouse, which these events change, so the button repaints on
    // each of them.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave ||
        event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave) {
        update();
    }
    return QPushButton::event(event);
}

void FlatButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), shown_background());
    if (look_.border) {
        painter.setPen(LINE);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.setPen(shown_text());
    painter.setFont(look_.font);
    QMargins padding = look_.padding;
    // With width 100 and text 80, spare is 20, giving 10 on each side; with spare 21 it is 10 left
    // and 11 right. If the text is wider than the button, both sides fall to 0.
    if (look_.least_horizontal_padding >= 0 && width() < sizeHint().width()) {
        // Squeezed below its full padding: the text keeps what room there is, evenly on both sides.
        const int spare = width() - text_size().width();
        padding.setLeft(std::max(0, spare / 2));
        padding.setRight(std::max(0, spare - spare / 2));
    }
    const QRect inner = rect().marginsRemoved(padding);
    const int flags =
        static_cast<int>(look_.alignment | Qt::AlignVCenter) | (look_.wrap > 0 ? Qt::TextWordWrap : 0);
    painter.drawText(inner, flags, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The ring sits 2 pixels inside the edge, and it is given the shown background so the
        // style can draw it in contrast to that colour.
        focus.rect = rect().adjusted(2, 2, -2, -2);
        focus.backgroundColor = shown_background();
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

ButtonLook primary_look() {
    // Green with white text, a darker green on hover; the fields left out keep their defaults
    // (centred, one line, no border, full padding).
    return ButtonLook{GREEN,
                      WHITE,
                      GREEN_DARK,
                      WHITE,
                      DISABLED_PRIMARY,
                      WHITE,
                      QMargins(13, 9, 13, 9),
                      font(Face::Semibold, 10)};
}

ButtonLook navigation_look() {
    return ButtonLook{BACKGROUND,
                      INK,
                      LIST_HOVER,
                      INK,
                      BACKGROUND,
                      MUTED,
                      QMargins(13, 9, 13, 9),
                      font(Face::Semibold, 10)};
}

FlatButton* primary_button(QWidget* parent, const QString& text, std::function<void()> on_click) {
    auto* button = new FlatButton(text, parent, primary_look());
    // With the button as the connection's context, the connection ends when the button is
    // destroyed; the lambda owns on_click and ignores the checked argument of clicked.
    QObject::connect(button, &QPushButton::clicked, button, [on_click = std::move(on_click)] { on_click(); });
    return button;
}

FlatButton* navigation_button(QWidget* parent, const QString& text, std::function<void()> on_click) {
    auto* button = new FlatButton(text, parent, navigation_look());
    QObject::connect(button, &QPushButton::clicked, button, [on_click = std::move(on_click)] { on_click(); });
    return button;
}

}  // namespace kelvara::ui
