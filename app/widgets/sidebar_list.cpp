#include "app/widgets/sidebar_list.hpp"

#include <QAbstractButton>
#include <QBoxLayout>

#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/focus_place.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"

namespace kelvara::ui {

SidebarList sidebar_list(QWidget* parent) {
    QWidget* layout = row(parent, BACKGROUND);
    auto* sidebar = new CardFrame(layout);
    sidebar->setAutoFillBackground(true);
    set_colours(sidebar, SURFACE, INK);
    auto* sidebar_layout = new QVBoxLayout(sidebar);
    sidebar_layout->setContentsMargins(1, 1, 1, 1);
    sidebar_layout->setSpacing(0);
    sidebar_layout->addStretch(1);
    QWidget* detail = frame(layout, BACKGROUND);
    auto* row_layout = static_cast<QHBoxLayout*>(layout->layout());
    row_layout->addWidget(sidebar, 0);
    row_layout->addSpacing(18);
    // Top-aligned: when the sidebar is the taller of the two, the detail keeps its own height
    // instead of handing the difference to whichever of its cards can grow.
    row_layout->addWidget(detail, 1, Qt::AlignTop);
    place(parent, layout, 0, 0, Anchor::Fill);
    return SidebarList{layout, sidebar, detail};
}

FlatButton* sidebar_list_button(QWidget* sidebar, const QString& text, bool selected,
                                std::function<void()> on_click, SidebarButtonOptions options) {
    // A locked item is disabled, so its disabled colours are the ones it shows.
    ButtonLook look{selected ? GREEN : SURFACE,
                    selected ? WHITE : INK,
                    LIST_HOVER,
                    INK,
                    selected ? GREEN : SURFACE,
                    selected ? LOCKED_ON_GREEN : MUTED,
                    options.padding,
                    font(Face::Body, 9),
                    Qt::AlignLeft,
                    options.wrap};
    auto* button = new FlatButton(text, sidebar, look);
    if (options.locked) {
        button->setEnabled(false);
        button->setCursor(Qt::ArrowCursor);
    }
    QObject::connect(button, &QPushButton::clicked, button, [on_click = std::move(on_click)] { on_click(); });
    place_in_sidebar(sidebar, button, QMargins(5, options.above, 5, options.below));
    if (selected) {
        set_first_control(button);
    }
    return button;
}

void place_in_sidebar(QWidget* sidebar, QWidget* item, QMargins margins) {
    // A row is known by its position in the list, whatever its text and marks say after an action.
    if (qobject_cast<QAbstractButton*>(item) != nullptr) {
        const int rows = sidebar->property("kelvara_rows").toInt();
        set_focus_role(item, QStringLiteral("list row"), rows);
        sidebar->setProperty("kelvara_rows", rows + 1);
    }
    // Items go above the stretch that keeps them at the top of the sidebar.
    auto* layout = box_of(sidebar);
    if (margins.top() > 0) {
        layout->insertSpacing(layout->count() - 1, margins.top());
    }
    auto* holder = new QHBoxLayout;
    holder->setContentsMargins(margins.left(), 0, margins.right(), 0);
    holder->addWidget(item);
    layout->insertLayout(layout->count() - 1, holder);
    if (margins.bottom() > 0) {
        layout->insertSpacing(layout->count() - 1, margins.bottom());
    }
}

QLabel* sidebar_list_caption(QWidget* sidebar, const QString& text, int above, int below) {
    QLabel* caption = text_label(sidebar, text, GREEN, font(Face::Semibold, 8));
    place_in_sidebar(sidebar, caption, QMargins(12, above, 5, below));
    return caption;
}

}  // namespace kelvara::ui
