#pragma once

// Flat push buttons that paint themselves in a look of their own: primary, navigation and list items.

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QPushButton>
#include <QString>
#include <functional>

class QWidget;

namespace kelvara::ui {

struct ButtonLook {
    QColor background;
    QColor text;
    QColor hover_background;
    QColor hover_text;
    QColor disabled_background;
    QColor disabled_text;
    QMargins padding;
    QFont font;
    Qt::Alignment alignment = Qt::AlignCenter;
    int wrap = 0;  // wrap the text at this many pixels; 0 = one line per line of text
    bool border = false;
    // When its row is short of room, the button may give up horizontal padding down to this much a
    // side before its text is cut; -1 keeps the full padding.
    int least_horizontal_padding = -1;
};

// A flat push button that paints itself in its look: no relief, its own hover and disabled
// colours, a pointing-hand cursor, and a focus ring for keyboard users.
class FlatButton : public QPushButton {
public:
    FlatButton(const QString& text, QWidget* parent, ButtonLook look);
    const ButtonLook& look() const { return look_; }
    void set_look(ButtonLook look);
    // The colours this button shows right now, for its state and the pointer.
    QColor shown_background() const;
    QColor shown_text() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QSize text_size() const;
    ButtonLook look_;
    // The last text measured in the look and its size: layouts ask for both size hints, often twice,
    // and each measurement shapes the text again.
    mutable QString measured_text_;
    mutable QSize measured_size_;
};

ButtonLook primary_look();
ButtonLook navigation_look();
// Themed buttons. `on_click` runs when the button is pressed (by mouse or keyboard).
FlatButton* primary_button(QWidget* parent, const QString& text, std::function<void()> on_click);
FlatButton* navigation_button(QWidget* parent, const QString& text, std::function<void()> on_click);

}  // namespace kelvara::ui
