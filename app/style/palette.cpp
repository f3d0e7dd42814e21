/*
 * Sets colours by copying a widget's palette, changing only the named roles and setting it back,
 * so the roles not named keep their values.
 */
#include "app/style/palette.hpp"

#include <QPalette>
#include <QWidget>

namespace kelvara::ui {

void set_colours(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}

// Reads the Window role, the colour a widget fills with.
QColor background_of(const QWidget* parent) {
    return parent->palette().color(QPalette::Window);
}

void set_text_colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace kelvara::ui
