#include "app/widgets/default_button.hpp"

#include <QKeySequence>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "app/style/fonts.hpp"

namespace kelvara::ui {

namespace {

// The base theme's push button with our font and inner padding. Its text is shown as written: an
// "&" is a character, never a keyboard mnemonic ("Copy example & open ..."). The text may be anchored
// left.
class DefaultButton : public QPushButton {
public:
    DefaultButton(const QString& text, QWidget* parent, Qt::Alignment text_alignment)
        : QPushButton(text, parent), text_alignment_(text_alignment & Qt::AlignHorizontal_Mask) {
        // setText took "& o" as the mnemonic Alt+Space; no button text here is meant as one.
        setShortcut(QKeySequence());
        if (text.contains('&')) {
            setAccessibleName(text);  // the default name drops every "&"
        }
    }
    QSize sizeHint() const override {
        const QSize text = fontMetrics().size(0, this->text());
        const QSize padded(text.width() + 26 + 4, text.height() + 18 + 4);
        return padded.expandedTo(QPushButton::sizeHint());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // The bevel and focus ring of the base theme, then the text as written.
        QPainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString label = option.text;
        option.text.clear();
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        QRect inner = rect().adjusted(13 + 2, 0, -(13 + 2), 0);
        if (isDown()) {
            inner.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                            style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        }
        style()->drawItemText(&painter, inner, static_cast<int>(text_alignment_ | Qt::AlignVCenter),
                              option.palette, isEnabled(), label, QPalette::ButtonText);
    }

private:
    Qt::Alignment text_alignment_;
};

}  // namespace

QPushButton* default_button(QWidget* parent, const QString& text, std::function<void()> on_click,
                            Qt::Alignment text_alignment) {
    auto* button = new DefaultButton(text, parent, text_alignment);
    button->setFont(font(Face::Semibold, 10));
    button->setCursor(Qt::PointingHandCursor);
    QObject::connect(button, &QPushButton::clicked, button, [on_click = std::move(on_click)] { on_click(); });
    return button;
}

}  // namespace kelvara::ui
