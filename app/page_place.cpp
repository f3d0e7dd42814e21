#include "app/page_place.hpp"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <array>

namespace kelvara {

namespace {

// The cards whose actions rebuild the page around them.
constexpr std::array<const char*, 2> CARDS{"practice_card", "workspace_card"};

QWidget* card_around(QWidget* control, QWidget* page) {
    for (QWidget* around = control; around != nullptr && around != page; around = around->parentWidget()) {
        for (const char* card : CARDS) {
            if (around->objectName() == QLatin1String(card)) {
                return around;
            }
        }
    }
    return nullptr;
}

// A little of what comes before a widget brought into view shows above it.
constexpr int MARGIN = 12;

}  // namespace

PagePlace PagePlace::take(QWidget* window, QScrollArea* canvas, bool same_page) {
    PagePlace place;
    QWidget* page = canvas != nullptr ? canvas->widget() : nullptr;
    // The window's keyboard control, also while a dialog over it (the quiz) has the keyboard.
    QWidget* used = window->focusWidget();
    if (page == nullptr || used == nullptr || !page->isAncestorOf(used)) {
        return place;
    }
    if (same_page) {
        place.focus_ = ui::focus_place(used, page);
        if (QWidget* card = card_around(used, page)) {
            place.card_ = card->objectName();
            place.card_top_ = card->mapTo(canvas->viewport(), QPoint(0, 0)).y();
        }
    }
    used->clearFocus();
    return place;
}

void PagePlace::give_back(QScrollArea* canvas) const {
    QWidget* page = canvas->widget();
    if (!card_.isEmpty()) {
        if (auto* card = page->findChild<QWidget*>(card_)) {
            lay_out_now(canvas);
            QScrollBar* bar = canvas->verticalScrollBar();
            const int top_on_page = card->mapTo(page, QPoint(0, 0)).y();
            bar->setValue(std::clamp(top_on_page - card_top_, bar->minimum(), bar->maximum()));
        }
    }
    QWidget* control = focus_ ? ui::find_again(*focus_, page) : nullptr;
    if (control == nullptr) {
        control = ui::first_control(page);
    }
    if (control != nullptr) {
        control->setFocus(Qt::OtherFocusReason);
    }
}

void lay_out_now(QScrollArea* canvas) {
    QWidget* page = canvas->widget();
    if (page == nullptr) {
        return;
    }
    // Widgets just added to a shown page wait for a queued call to show them, and until then take
    // no room: show them now, as that call would.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isWindow() && widget->isHidden() &&
            !widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->parentWidget()->isVisible()) {
            widget->show();
        }
    }
    // Each pass lays out one level of the page and asks the one around it to follow.
    for (int pass = 0; pass < 4; ++pass) {
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

void bring_into_view(QScrollArea* canvas, QWidget* widget) {
    if (canvas == nullptr || widget == nullptr || canvas->widget() == nullptr ||
        !canvas->widget()->isAncestorOf(widget)) {
        return;
    }
    lay_out_now(canvas);
    QScrollBar* bar = canvas->verticalScrollBar();
    const int top = widget->mapTo(canvas->widget(), QPoint(0, 0)).y();
    const int bottom = top + widget->height();
    const int shown_top = bar->value();
    const int shown_height = canvas->viewport()->height();
    int value = shown_top;
    if (bottom - top + 2 * MARGIN > shown_height || top - MARGIN < shown_top) {
        value = top - MARGIN;
    } else if (bottom + MARGIN > shown_top + shown_height) {
        value = bottom + MARGIN - shown_height;
    }
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

}  // namespace kelvara
