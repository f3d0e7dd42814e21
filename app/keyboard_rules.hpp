#pragma once

// Keyboard rules of the main window that no single widget keeps by itself.
//
// - Enter, and the keypad's Enter, presses the button that has the keyboard, as Space does: the
//   navigation buttons, the rows of a list, the buttons of a card, the pack's section tabs and the
//   checkout window's button. The editor and the console's field keep their own Enter, as every
//   field does, and so do dialogs, where Enter presses the default button.
// - The keyboard never falls by itself on a control that records, resets or removes something
//   (ui::keep_focus_off). When the control that had it is disabled or hidden, the toolkit hands the
//   keyboard to the next control in Tab order; when that one is kept off, it goes instead to the
//   nearest control before the one that went away.

#include <QObject>

class QWidget;

namespace kelvara {

class KeyboardRules : public QObject {
public:
    // Watches the application; the keyboard's falls are watched in `window`, the main window.
    explicit KeyboardRules(QWidget* window);
    ~KeyboardRules() override;
    KeyboardRules(const KeyboardRules&) = delete;
    KeyboardRules& operator=(const KeyboardRules&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focus_changed(QWidget* old, QWidget* now);

    QWidget* window_;
};

}  // namespace kelvara
