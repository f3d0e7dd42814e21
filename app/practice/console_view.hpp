#pragma once

// The practice console: what the program prints, as it prints it (errors in their own colour), the
// lines the learner typed echoed after their prompts, and under it a one-line field for typing while
// the program runs, and for the Python shell when none runs (">>>"; "..." within a block). Enter sends
// the line; Ctrl+D or "End input" ends the program's input (and the shell); ↑ and ↓ bring back the
// shell's earlier lines; Ctrl+L clears the console. The console grows with its text up to a most
// number of lines, then scrolls, and follows the end.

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
    // A shell's prompt (">>> ", "... ") while the field is for the shell, or empty while it is for a
    // program's input; `history` (the shell's lines, oldest first) is what ↑ and ↓ go through.
    void set_shell_prompt(const QString& prompt, const std::vector<QString>* history = nullptr);

    QPlainTextEdit* transcript() const { return transcript_; }
    QLineEdit* input_field() const { return input_; }
    QPushButton* end_button() const { return end_button_; }
    // Beside the field: "›" for a program's input, ">>>" or "..." for the shell.
    QLabel* prompt_mark() const { return prompt_mark_; }

    std::function<void(const QString&)> on_line;
    std::function<void()> on_end;
    std::function<void()> on_clear;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit_height();
    void browse_history(bool back);

    QPlainTextEdit* transcript_ = nullptr;
    QWidget* input_row_ = nullptr;
    QLabel* prompt_mark_ = nullptr;
    QLineEdit* input_ = nullptr;
    QPushButton* end_button_ = nullptr;
    int shown_lines_ = 0;
    QString shell_prompt_;
    const std::vector<QString>* history_ = nullptr;
    // The history line shown, and what was typed before going through the history.
    static constexpr std::size_t NOT_BROWSING = static_cast<std::size_t>(-1);
    std::size_t history_at_ = NOT_BROWSING;
    QString draft_;
};

// Sets a card's status line; an empty one takes no room.
void show_status(QLabel* status, const QString& text);

// What a view of `session` says on its status line: the session's status, or, while the program
// waits for a line, how to give it one.
QString status_text(const PracticeSession& session);

// What a replay (Step through) leaves of the console: nothing (no replay is on), the prompt of the
// shell that follows the recorded run (at the replay's last step), or neither (the other steps).
enum class ReplayConsole { None, AtLast, Elsewhere };

// Brings `console` up to `session`: the pieces it has not shown yet (all of them again when a new run
// began; `shown_serial` and `shown_pieces` say what it shows; none while a replay shows its own) and
// whether it takes input now: a program's, the shell's, or a first line that starts a shell. When the
// learner was typing in it and its input closes, the keyboard goes to `keyboard_after`.
void follow_session(ConsoleView& console, const PracticeSession& session, int& shown_serial,
                    std::size_t& shown_pieces, QWidget* keyboard_after,
                    ReplayConsole replay = ReplayConsole::None);

}  // namespace kelvara::ui
