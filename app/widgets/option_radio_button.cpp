/*
 * Implements option_radio_button through WrappingRadioButton, a radio button that draws the
 * theme's indicator itself and wraps its text beside it. Every size comes from size_for, which
 * lays the text out for a given width through text_rect. heightForWidth lets a layout make the
 * button taller when it gets narrower. The factory sets the font and colours, adds the button to
 * the group with `value` as its id, and places it across the parent's width.
 */
#include "app/widgets/option_radio_button.hpp"

#include <QButtonGroup>
#include <QPainter>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/layout.hpp"

namespace kelvara::ui {

namespace {

// A radio button whose text wraps; the indicator is the base theme's.
class WrappingRadioButton : public QRadioButton {
public:
    WrappingRadioButton(const QString& text, QWidget* parent, int wrap, QMargins padding)
        : QRadioButton(text, parent), wrap_(wrap), padding_(padding) {
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // With height-for-width set in the policy, box layouts ask heightForWidth, so wrapped
        // lines get their height.
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return size_for(width).height(); }
    QSize sizeHint() const override {
        // The full width at which the text wraps at exactly wrap_ pixels.
        return size_for(wrap_ + indicator_width() + padding_.left() + padding_.right());
    }
    // Width: the indicator plus the 40-pixel floor that text_rect sets for the text; height: the
    // text wrapped for a total width of 400.
    QSize minimumSizeHint() const override { return QSize(indicator_width() + 40, size_for(400).height()); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect indicator = style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        // The indicator is centred on the first line of text: a 16-pixel line and a 13-pixel
        // indicator put it 1 pixel below the top padding.
        option.rect = QRect(padding_.left(), padding_.top() + (line_height() - indicator.height()) / 2,
                            indicator.width(), indicator.height());
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, this);
        painter.setPen(
            palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.drawText(text_rect(width()), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text());
        if (hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect();  // in the padding around indicator and text
            focus.backgroundColor = palette().color(QPalette::Window);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }
    // The whole widget is clickable, padding and wrapped text included, not only the part the
    // style would count.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    int indicator_width() const {
        // The 6 extra pixels are the gap between the indicator and the text.
        return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this) + 6;
    }
    int line_height() const { return fontMetrics().height(); }
    QRect text_rect(int width) const {
        const int left = padding_.left() + indicator_width();
        // With wrap 300, padding 5 on each side and an indicator of 13 plus 6, the text starts at
        // 24; width 200 gives min(300, 171) = 171, and width 50 gives 21, raised to 40.
        const int text_width = std::max(40, std::min(wrap_, width - left - padding_.right()));
        const QRect bounds = fontMetrics().boundingRect(QRect(0, 0, text_width, 100000),
                                                        Qt::AlignLeft | Qt::TextWordWrap, text());
        return QRect(left, padding_.top(), text_width, bounds.height());
    }
    QSize size_for(int width) const {
        const QRect text = text_rect(width);
        // QRect's right() and bottom() are inclusive, hence the +1.
        return QSize(text.right() + 1 + padding_.right(), text.bottom() + 1 + padding_.bottom());
    }

    int wrap_;
    QMargins padding_;
};

}  // namespace

QRadioButton* option_radio_button(QWidget* parent, QButtonGroup* group, const QString& text, int value,
                                  int wrap, int vertical_padding) {
    auto* button =
        new WrappingRadioButton(text, parent, wrap, QMargins(5, vertical_padding, 5, vertical_padding));
    button->setFont(font(Face::Body, 10));
    set_colours(button, BACKGROUND, INK);
    button->setBackgroundRole(QPalette::Window);  // a button fills with its Button colour otherwise
    button->setAutoFillBackground(true);
    // The option's `value` becomes its id, so the group's checked id tells which option was
    // chosen.
    group->addButton(button, value);
    place(parent, button, 0, 0, Anchor::Fill);
    return button;
}

}  // namespace kelvara::ui
