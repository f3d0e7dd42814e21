#pragma once

// Where the keyboard stands on a page, said so that the same place can be found on the page built
// again after an action: a control is known by its role (what it does) and its item (which one of
// its kind: a hint's number, a row's position), and by the named containers around it (a practice
// card, its console). Controls that record, reset or remove something are never handed the keyboard
// by the application: only the learner's own Tab or click puts it there.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QWidget;

namespace kelvara::ui {

// Names the role and item of `control`. Without a role of its own a control is known by its object
// name, else its accessible name, else its text.
void set_focus_role(QWidget* control, const QString& role, int item = 0);
// `control` records, resets or removes something ("Mark task done", "Reset project", "Delete",
// "Uninstall pack"): the keyboard goes there only when the learner takes it there.
void keep_focus_off(QWidget* control);
bool focus_kept_off(const QWidget* control);
// The control that a page offers the keyboard first: the selected row of its list.
void set_first_control(QWidget* control);

// Whether the application may give `control` the keyboard of its own accord: it takes the keyboard
// by Tab, is enabled and shown (or will be, once its page shows), and is not kept off.
bool may_take_focus(const QWidget* control);

struct FocusPlace {
    struct Control {
        QString role;
        int item = 0;
        int occurrence = 0;  // among the page's controls of the same role and item, in Tab order
    };
    Control control;
    // The nearest control before it in Tab order that may take the keyboard, when both lie in the
    // same region (a card): where the keyboard goes when the control itself is gone.
    std::optional<Control> before;
    QStringList regions;  // the object names of the containers around it, innermost first
};
// Where `control` stands in `page`; nothing when it lies outside the page.
std::optional<FocusPlace> focus_place(const QWidget* control, const QWidget* page);
// The control of `page` that takes the place: the same control, else the next one of its kind; in a
// region, else the control that came before it there, else the region's first control. Null when
// none is left.
QWidget* find_again(const FocusPlace& place, QWidget* page);
// The first control of `container`: its marked first control (the selected row), else the first
// one in Tab order that may take the keyboard; null when none may.
QWidget* first_control(QWidget* container);

// Every widget inside `container` in Tab order.
std::vector<QWidget*> in_tab_order(QWidget* container);

}  // namespace kelvara::ui
