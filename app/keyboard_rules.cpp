#include "app/keyboard_rules.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>

#include "app/widgets/focus_place.hpp"

namespace kelvara {

KeyboardRules::KeyboardRules(QWidget* window) : window_(window) {
    qApp->installEventFilter(this);
    QObject::connect(qApp, &QApplication::focusChanged, this,
                     [this](QWidget* old, QWidget* now) { focus_changed(old, now); });
}

KeyboardRules::~KeyboardRules() {
    qApp->removeEventFilter(this);
}

bool KeyboardRules::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) {
        return QObject::eventFilter(watched, event);
    }
    // Only the button that has the keyboard, and not in a dialog (the quiz, a message box): there
    // Enter presses the dialog's default button.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr || button != QApplication::focusWidget() ||
        qobject_cast<QDialog*>(button->window()) != nullptr ||
        (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return QObject::eventFilter(watched, event);
    }
    // Held down, Enter presses once, as Space does.
    if (!key->isAutoRepeat() && button->isEnabled()) {
        button->click();
    }
    return true;
}

void KeyboardRules::focus_changed(QWidget* old, QWidget* now) {
    if (old == nullptr || now == nullptr || now->window() != window_ || old->window() != window_ ||
        !ui::focus_kept_off(now)) {
        return;
    }
    // A control the learner still sees and can use gave the keyboard away: they moved it themselves,
    // by Tab or a click.
    if (old->isEnabled() && old->isVisible()) {
        return;
    }
    for (QWidget* before = old->previousInFocusChain(); before != nullptr && before != old;
         before = before->previousInFocusChain()) {
        if (before->window() == window_ && before->isVisible() && ui::may_take_focus(before)) {
            before->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    now->clearFocus();
}

}  // namespace kelvara
