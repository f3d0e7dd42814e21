/*
 * Builds container widgets that fill their background and have a layout with no spacing: vertical
 * for frame, horizontal for row, a WrapLayout for wrapping_row. place adds children to these
 * containers. A WrapLayout just takes the child; any other layout must be a box layout, which gets
 * spacing around the child and an alignment chosen for the layout's direction.
 */
#include "app/widgets/layout.hpp"

#include <QBoxLayout>
#include <QWidget>

#include "app/style/palette.hpp"
#include "app/widgets/wrap_layout.hpp"

namespace kelvara::ui {

QBoxLayout* box_of(QWidget* parent) {
    auto* layout = qobject_cast<QBoxLayout*>(parent->layout());
    Q_ASSERT_X(layout != nullptr, "place", "parent has no box layout");
    return layout;
}

QWidget* frame(QWidget* parent, const QColor& background, QMargins padding) {
    auto* widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    set_colours(widget, background, INK);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(padding);
    layout->setSpacing(0);
    return widget;
}

QWidget* row(QWidget* parent, const QColor& background) {
    auto* widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    set_colours(widget, background, INK);
    auto* layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return widget;
}

QWidget* wrapping_row(QWidget* parent, const QColor& background, int gap) {
    auto* widget = new QWidget(parent);
    widget->setAutoFillBackground(true);
    set_colours(widget, background, INK);
    new WrapLayout(widget, gap);
    return widget;
}

void place(QWidget* parent, QWidget* child, int above, int below, Anchor anchor) {
    // A WrapLayout sets its own gaps, so `above`, `below` and `anchor` are ignored for it.
    if (auto* wrapping = dynamic_cast<WrapLayout*>(parent->layout())) {
        wrapping->addWidget(child);
        return;
    }
    QBoxLayout* layout = box_of(parent);
    // Only TopToBottom counts as vertical; every other direction is treated as a row.
    const bool vertical = layout->direction() == QBoxLayout::TopToBottom;
    if (above > 0) {
        layout->addSpacing(above);
    }
    // Fill leaves the alignment empty, so the child stretches across; in a row, Left means top and
    // Right means bottom.
    Qt::Alignment alignment;
    if (anchor == Anchor::Left) {
        alignment = vertical ? Qt::AlignLeft : Qt::AlignTop;
    } else if (anchor == Anchor::Center) {
        alignment = vertical ? Qt::AlignHCenter : Qt::AlignVCenter;
    } else if (anchor == Anchor::Right) {
        alignment = vertical ? Qt::AlignRight : Qt::AlignBottom;
    }
    layout->addWidget(child, 0, alignment);
    if (below > 0) {
        layout->addSpacing(below);
    }
}

}  // namespace kelvara::ui
