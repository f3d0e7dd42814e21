#pragma once

// The replay of a recorded run (Step through): a step bar (First, Back, Forward, Last and a slider;
// ← → Home End while the bar has the focus), a sentence that tells the step in words and is read out
// to screen readers, and a table of the variables of each frame with the values that changed at this
// step highlighted. The editor marks the current line and the line just run, the console shows what
// the program had printed (and been typed) up to the step. Works with any editor and console, so a
// practice card and a project workspace can both place it, directly under the editor: while it
// replays, the editor is kept short enough that code, marked line, sentence and variables fit on one
// screen together. Editing the code ends the replay with a note, so a trace is never shown against
// code it did not come from. With neither a replay nor a note it takes no room at all.

#include <QFrame>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "runner/trace.hpp"

class QLabel;
class QPushButton;
class QSlider;
class QTreeWidget;

namespace kelvara::ui {

class CodeEditor;
class ConsoleView;

class StepView : public QFrame {
public:
    // `console` may come later (set_console), so that the view can stand before the console in the
    // keyboard's order.
    StepView(QWidget* parent, CodeEditor* editor, ConsoleView* console = nullptr);
    void set_console(ConsoleView* console) { console_ = console; }

    // Replays `trace` from `step`; `out` and `err` are what the recorded run printed.
    void show_trace(std::shared_ptr<const Trace> trace, std::string out, std::string err,
                    std::size_t step = 0);
    // Ends the replay: the bar and the table go, the editor's marks too; `note` (if any) stays.
    void end_replay(const QString& note = {});
    bool replaying() const { return trace_ != nullptr; }
    // The replay shows its last step: the moment the recorded program ended.
    bool at_last() const { return trace_ != nullptr && step_ + 1 == trace_->size(); }

    void go_to(std::size_t step);
    // A recording has just been made for the card `owner`: the step bar takes the keyboard (when the
    // keyboard was in the card or nowhere), so that the arrows step at once, and the page scrolls so
    // that the editor and the replay under it show together, as far as they fit.
    void recording_made(const QWidget* owner);
    std::size_t step() const { return step_; }
    const StepState& state() const { return state_; }

    QWidget* bar() const { return bar_; }
    QSlider* slider() const { return slider_; }
    QLabel* sentence() const { return sentence_; }
    QLabel* note() const { return note_; }
    QTreeWidget* table() const { return table_; }
    QPushButton* first_button() const { return first_; }
    QPushButton* back_button() const { return back_; }
    QPushButton* forward_button() const { return forward_; }
    QPushButton* last_button() const { return last_; }

    // Told of every step shown (a card keeps it, so that a rebuilt page shows the same step).
    std::function<void(std::size_t)> on_step;
    // The code changed under the replay.
    std::function<void()> on_ended;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void show_console();
    void fill_table();
    void set_note(const QString& text);
    void show_if_needed();
    void scroll_into_view();

    CodeEditor* editor_;
    ConsoleView* console_;
    std::shared_ptr<const Trace> trace_;
    std::string out_;
    std::string err_;
    std::size_t step_ = 0;
    StepState state_;
    // What the console shows now: output length, inputs shown, and whether the errors are there.
    std::size_t shown_output_ = static_cast<std::size_t>(-1);
    std::size_t shown_inputs_ = 0;
    bool shown_errors_ = false;

    QWidget* bar_ = nullptr;
    QPushButton* first_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* last_ = nullptr;
    QSlider* slider_ = nullptr;
    QLabel* position_ = nullptr;
    QLabel* keys_ = nullptr;
    QLabel* sentence_ = nullptr;
    QLabel* stop_note_ = nullptr;
    QLabel* note_ = nullptr;
    QTreeWidget* table_ = nullptr;
};

}  // namespace kelvara::ui
