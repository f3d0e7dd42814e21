#pragma once

// The practice console: what the program prints, as it prints it (errors in their own colour), the
// lines the learner typed echoed after their prompts, and under it a one-line field for typing while
// the program runs. Enter sends the line; Ctrl+D or "End input" ends the program's input. The
// console grows with its text up to a most number of lines, then scrolls, and follows the end.

#include <QFrame>
#include <functional>
#include <vector>

#include "app/practice/practice_session.hpp"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kelvara::ui {

// A frame around one text widget that draws the keyboard focus ring while the widget has focus.
class FocusFrame : public QFrame {
public:
    FocusFrame(QWidget* parent, QWidget* child, const QColor& background);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* child_;
    QColor background_;
};

class ConsoleView : public QFrame {
public:
    explicit ConsoleView(QWidget* parent);

    void clear();
    void append(const std::vector<ConsolePiece>& pieces);
    // `open`: the program can take typed lines now; `waiting`: it waits for one, so the field takes
    // the focus (unless the learner is typing code in the editor). When the field closes while it has
    // the keyboard, the keyboard goes to `keyboard_after` (if any) before the field is disabled, so
    // that it never falls on whatever control follows the console.
    void set_input_state(bool open, bool waiting, QWidget* keyboard_after = nullptr);

    QPlainTextEdit* transcript() const { return transcript_; }
    QLineEdit* input_field() const { return input_; }
    QPushButton* end_button() const { return end_button_; }

    std::function<void(const QString&)> on_line;
    std::function<void()> on_end;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit_height();

    QPlainTextEdit* transcript_ = nullptr;
    QWidget* input_row_ = nullptr;
    QLabel* prompt_mark_ = nullptr;
    QLineEdit* input_ = nullptr;
    QPushButton* end_button_ = nullptr;
    int shown_lines_ = 0;
};

// Sets a card's status line; an empty one takes no room.
void show_status(QLabel* status, const QString& text);

// What a view of `session` says on its status line: the session's status, or, while the program
// waits for a line, how to give it one.
QString status_text(const PracticeSession& session);

// Brings `console` up to `session`: the pieces it has not shown yet (all of them again when a new run
// began; `shown_serial` and `shown_pieces` say what it shows) and whether it takes input now. When the
// learner was typing in it and its input closes, the keyboard goes to `keyboard_after`.
void follow_session(ConsoleView& console, const PracticeSession& session, int& shown_serial,
                    std::size_t& shown_pieces, QWidget* keyboard_after);

}  // namespace kelvara::ui
