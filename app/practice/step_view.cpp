/*
 * Replays a recorded Trace under an editor. show_trace takes the trace and what the run printed,
 * then sets up the step bar. go_to moves to a step: it pulls that step's StepState from the trace
 * and updates the buttons, slider, position, sentence, editor marks, variable table and console.
 * The buttons, the slider and the arrow keys (through eventFilter) all lead to go_to, which does
 * nothing for the step already shown. end_replay drops the trace and hides every replay widget,
 * and editing the code calls it. The frame is visible only while a trace is replayed or a note is
 * set.
 */
#include "app/practice/step_view.hpp"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>

#include "app/practice/code_editor.hpp"
#include "app/practice/console_view.hpp"
#include "app/practice/practice_session.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/feedback_label.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"

namespace kelvara::ui {

namespace {

// Background for every column of a row whose value changed at this step.
const QColor CHANGED_VALUE{0xFF, 0xF1, 0xC2};
// While replaying, the editor shows at most this many lines (and follows the marked line), so that
// the code, the step bar, the sentence and the variables fit on one screen of the default window.
constexpr int REPLAY_LINES = 12;
// A deep recursion shows the program's frame and this many innermost calls.
constexpr std::size_t SHOWN_CALLS = 24;

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString frame_title(const StepFrame& frame, bool program) {
    if (program) {
        return QStringLiteral("Program");
    }
    return QStringLiteral("%1 (line %2)").arg(from_utf8(frame.function)).arg(frame.line);
}

}  // namespace

StepView::StepView(QWidget* parent, CodeEditor* editor, ConsoleView* console)
    : QFrame(parent), editor_(editor), console_(console) {
    setObjectName(QStringLiteral("step_view"));
    setFrameShape(QFrame::NoFrame);
    setAutoFillBackground(true);
    set_colours(this, SURFACE, INK);
    auto* layout = new QVBoxLayout(this);
    // The gap to the editor above, only when the view shows anything.
    layout->setContentsMargins(0, 6, 0, 0);
    layout->setSpacing(0);

    note_ = text_label(this, QString(), WARNING_BROWN, ui::font(Face::Body, 9), QWIDGETSIZE_MAX);
    note_->setObjectName(QStringLiteral("step_note"));
    note_->hide();
    layout->addWidget(note_);

    bar_ = new QWidget(this);
    bar_->setObjectName(QStringLiteral("step_bar"));
    bar_->setAccessibleName(QStringLiteral("Step through"));
    auto* bar_layout = new QHBoxLayout(bar_);
    bar_layout->setContentsMargins(0, 8, 0, 4);
    bar_layout->setSpacing(6);
    // Each button gets this view as event filter, so the arrow, Home and End keys step while that
    // button has the focus.
    auto button = [this, bar_layout](const QString& text, const QString& description, auto action) {
        QPushButton* made = default_button(bar_, text, action);
        made->setAccessibleDescription(description);
        made->installEventFilter(this);
        bar_layout->addWidget(made);
        return made;
    };
    first_ = button(QStringLiteral("First"), QStringLiteral("The first step (Home)"), [this] { go_to(0); });
    // Stays at 0 rather than wrapping the unsigned step below zero.
    back_ = button(QStringLiteral("Back"), QStringLiteral("One step back (Left arrow)"),
                   [this] { go_to(step_ > 0 ? step_ - 1 : 0); });
    forward_ = button(QStringLiteral("Forward"), QStringLiteral("One step on (Right arrow)"),
                      [this] { go_to(step_ + 1); });
    // With no trace, 0 is passed, and go_to returns at once anyway.
    last_ = button(QStringLiteral("Last"), QStringLiteral("The last step (End)"),
                   [this] { go_to(trace_ ? trace_->size() - 1 : 0); });
    slider_ = new QSlider(Qt::Horizontal, bar_);
    slider_->setObjectName(QStringLiteral("step_slider"));
    slider_->setAccessibleName(QStringLiteral("Step"));
    slider_->setMinimum(0);
    // PageUp and PageDown on the slider move ten steps at a time.
    slider_->setPageStep(10);
    slider_->installEventFilter(this);
    // Slider moves go through go_to. go_to sets the slider's value with its signals blocked, so
    // the two never call each other in a loop.
    QObject::connect(slider_, &QSlider::valueChanged, this,
                     [this](int value) { go_to(static_cast<std::size_t>(std::max(value, 0))); });
    bar_layout->addWidget(slider_, 1);
    position_ = text_label(bar_, QString(), MUTED, ui::font(Face::Body, 9));
    position_->setObjectName(QStringLiteral("step_position"));
    bar_layout->addWidget(position_);
    layout->addWidget(bar_);

    keys_ = text_label(this,
                       QStringLiteral("\u2190 \u2192 move one step \u00B7 Home End the first and last step "
                                      "\u00B7 while the step bar has the focus"),
                       MUTED, ui::font(Face::Body, 8), QWIDGETSIZE_MAX);
    layout->addWidget(keys_);

    sentence_ = feedback_label(this, ui::font(Face::Semibold, 10), QWIDGETSIZE_MAX);
    sentence_->setObjectName(QStringLiteral("step_sentence"));
    layout->addSpacing(6);
    layout->addWidget(sentence_);
    stop_note_ = text_label(this, QString(), WARNING_BROWN, ui::font(Face::Body, 9), QWIDGETSIZE_MAX);
    stop_note_->setObjectName(QStringLiteral("step_stop_note"));
    layout->addWidget(stop_note_);

    table_ = new QTreeWidget(this);
    table_->setObjectName(QStringLiteral("step_variables"));
    table_->setAccessibleName(QStringLiteral("Variables at this step"));
    table_->setAccessibleDescription(
        QStringLiteral("Each frame of the program with its variables; changed values are marked"));
    table_->setColumnCount(3);
    table_->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value"), QStringLiteral("")});
    table_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    table_->header()->setStretchLastSection(false);
    table_->setRootIsDecorated(false);
    table_->setUniformRowHeights(true);
    table_->setFont(ui::font(Face::Code, 9));
    table_->setMinimumHeight(160);
    // The table takes the focus by Tab and by click, so the keyboard can reach its rows.
    table_->setFocusPolicy(Qt::StrongFocus);
    layout->addSpacing(6);
    layout->addWidget(table_);

    // A code edit during a replay ends it with a note and tells the owner through on_ended.
    // Without a replay, edits are ignored here.
    editor_->on_code_changed(this, [this] {
        if (replaying()) {
            end_replay(
                QStringLiteral("You changed the code, so the replay ended: press Step through to "
                               "record the new code."));
            if (on_ended) {
                on_ended();
            }
        }
    });
    // Starts with every replay part hidden and no note, so the view takes no room.
    end_replay();
}

void StepView::show_trace(std::shared_ptr<const Trace> trace, std::string out, std::string err,
                          std::size_t step) {
    // A missing or empty trace becomes a note instead of a replay.
    if (!trace || trace->empty()) {
        end_replay(QStringLiteral("Nothing of your code ran, so there is no step to show."));
        return;
    }
    trace_ = std::move(trace);
    out_ = std::move(out);
    err_ = std::move(err);
    // A length no output reaches, so the first show_console always rebuilds the console.
    shown_output_ = static_cast<std::size_t>(-1);
    set_note(QString());
    // The stop note is read from the trace and is shown only when the trace gives one.
    stop_note_->setText(trace_->stop_note().empty()
                            ? QString()
                            : QStringLiteral("The recording %1.").arg(from_utf8(trace_->stop_note())));
    stop_note_->setVisible(!trace_->stop_note().empty());
    for (QWidget* part : {bar_, static_cast<QWidget*>(keys_), static_cast<QWidget*>(table_),
                          static_cast<QWidget*>(sentence_)}) {
        part->show();
    }
    if (console_ != nullptr) {
        console_->set_input_state(false, false);
    }
    editor_->limit_lines(REPLAY_LINES);
    // Called after trace_ is set, so replaying() holds and the view shows.
    show_if_needed();
    {
        // Setting the maximum may clamp the slider's value. The blocker keeps that from calling
        // go_to before step_ is reset below.
        const QSignalBlocker quiet(slider_);
        slider_->setMaximum(static_cast<int>(trace_->size() - 1));
    }
    // Matches no real step, so the go_to below never returns early as "already there".
    step_ = static_cast<std::size_t>(-1);
    // A stored step beyond the trace is clamped: step 40 on a 30-step trace shows step 29.
    go_to(std::min(step, trace_->size() - 1));
}

void StepView::end_replay(const QString& note) {
    trace_.reset();
    // Nothing of the replay takes room on the card while there is none.
    for (QWidget* part : {bar_, static_cast<QWidget*>(keys_), static_cast<QWidget*>(table_),
                          static_cast<QWidget*>(stop_note_), static_cast<QWidget*>(sentence_)}) {
        part->hide();
    }
    // Clears the sentence while it is hidden, so no stale text stays in it.
    set_feedback(sentence_, QString(), INK);
    table_->clear();
    // Marks 0 and 0 take away the current-line and just-run marks. The line limit set by
    // show_trace is changed back to 0.
    editor_->mark_step(0, 0);
    editor_->limit_lines(0);
    // set_note also recomputes the view's visibility now that replaying() is false.
    set_note(note);
}

void StepView::set_note(const QString& text) {
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
    show_if_needed();
}

void StepView::show_if_needed() {
    setVisible(replaying() || !note_->text().isEmpty());
}

void StepView::recording_made(const QWidget* owner) {
    if (!replaying()) {
        return;
    }
    const QWidget* focused = QApplication::focusWidget();
    // Focus is taken only when nothing has it or it lies inside the owner's card, so a control
    // elsewhere keeps the keyboard.
    if (focused == nullptr || owner->isAncestorOf(focused)) {
        slider_->setFocus(Qt::OtherFocusReason);
    }
    // Once the page has laid out the replay's widgets.
    QTimer::singleShot(0, this, [this] { scroll_into_view(); });
}

void StepView::scroll_into_view() {
    QScrollArea* area = nullptr;
    // The nearest QScrollArea above this view, if any.
    for (QWidget* up = parentWidget(); up != nullptr && area == nullptr; up = up->parentWidget()) {
        area = qobject_cast<QScrollArea*>(up);
    }
    if (area == nullptr || area->widget() == nullptr || !replaying()) {
        return;
    }
    QWidget* page = area->widget();
    // The editor's top and this view's bottom in page coordinates, each with an 8 pixel margin.
    const int top = editor_->mapTo(page, QPoint(0, 0)).y() - 8;
    const int bottom = mapTo(page, QPoint(0, height())).y() + 8;
    QScrollBar* bar = area->verticalScrollBar();
    const int shown = area->viewport()->height();
    int value = bar->value();
    // Scrolls down just enough to show the bottom. With a 500 pixel viewport at 0, top 300 and
    // bottom 1000, this gives 500. The line below then takes 300, so the code's top stays in view.
    if (bottom > value + shown) {
        value = bottom - shown;
    }
    // The top of the code wins when not all of it fits.
    value = std::min(value, top);
    bar->setValue(std::clamp(value, bar->minimum(), bar->maximum()));
}

void StepView::go_to(std::size_t step) {
    if (!trace_) {
        return;
    }
    // Clamps past-the-end steps to the last. A repeat of the current step returns without
    // redrawing.
    step = std::min(step, trace_->size() - 1);
    if (step == step_) {
        return;
    }
    step_ = step;
    state_ = trace_->state(step);
    // The state's sentence is replaced by describe_step's words for it.
    state_.sentence = describe_step(state_);
    {
        // Blocked so the slider's valueChanged does not call go_to again.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(static_cast<int>(step));
    }
    first_->setEnabled(step > 0);
    back_->setEnabled(step > 0);
    forward_->setEnabled(step + 1 < trace_->size());
    last_->setEnabled(step + 1 < trace_->size());
    // One-based for the reader: index 2 of 30 reads "Step 3 of 30".
    position_->setText(QStringLiteral("Step %1 of %2").arg(step + 1).arg(trace_->size()));
    const QString sentence = from_utf8(state_.sentence);
    slider_->setAccessibleDescription(sentence);
    // Read out at each step, wherever the focus is.
    set_feedback(sentence_, sentence, INK);
    // The previous line is marked only when it differs from the current one, so a line that runs
    // again shows a single mark.
    const int just_run = state_.previous_line != state_.line ? state_.previous_line : 0;
    editor_->mark_step(state_.line, just_run);
    fill_table();
    if (console_ != nullptr) {
        // The console is optional until set_console. show_console needs it.
        show_console();
    }
    if (on_step) {
        on_step(step);
    }
}

void StepView::fill_table() {
    // Updates are held off while the table is rebuilt, so it is redrawn once.
    table_->setUpdatesEnabled(false);
    table_->clear();
    const std::size_t frames = state_.frames.size();
    for (std::size_t depth = 0; depth < frames; ++depth) {
        // Depth 0 always shows, and so do the innermost SHOWN_CALLS frames. With 30 frames, depths
        // 1 to 5 are skipped under one row "… 5 calls not shown" (30 − 1 − 24), and depths 6 to 29
        // show.
        if (depth > 0 && frames - depth > SHOWN_CALLS) {
            // The summary row is added once, when the first skipped depth is met.
            if (depth == 1) {
                auto* skipped = new QTreeWidgetItem(table_);
                skipped->setText(0,
                                 QStringLiteral("\u2026 %1 calls not shown").arg(frames - 1 - SHOWN_CALLS));
            }
            continue;
        }
        const StepFrame& frame = state_.frames[depth];
        auto* heading = new QTreeWidgetItem(table_);
        heading->setText(0, frame_title(frame, depth == 0));
        heading->setFirstColumnSpanned(true);
        QFont bold = table_->font();
        bold.setBold(true);
        heading->setFont(0, bold);
        heading->setForeground(0, GREEN_DARK);
        // Adds a row. A changed value gets the "changed" word, the highlight on all three columns
        // and a bold value.
        auto add = [&](const QString& name, const QString& value, bool changed) {
            auto* item = new QTreeWidgetItem(table_);
            item->setText(0, QStringLiteral("  ") + name);
            item->setText(1, value);
            if (changed) {
                item->setText(2, QStringLiteral("changed"));
                for (int column = 0; column < 3; ++column) {
                    item->setBackground(column, CHANGED_VALUE);
                }
                item->setFont(1, bold);
            }
        };
        for (const StepVariable& variable : frame.variables) {
            add(from_utf8(variable.name), from_utf8(variable.value), variable.changed);
        }
        // Only the innermost frame shows what this step returned or raised, always as a changed
        // row.
        if (depth + 1 == frames) {
            if (state_.event == StepEvent::Return) {
                add(QStringLiteral("returns"), from_utf8(state_.detail), true);
            } else if (state_.event == StepEvent::Exception) {
                add(QStringLiteral("raises"),
                    from_utf8(state_.detail) + (state_.message.empty()
                                                    ? QString()
                                                    : QStringLiteral(": ") + from_utf8(state_.message)),
                    true);
            }
        }
    }
    table_->setUpdatesEnabled(true);
}

void StepView::show_console() {
    // Printed output is capped at what the recorded run wrote.
    const std::size_t printed = std::min(state_.output_length, out_.size());
    std::size_t inputs = 0;
    for (const TraceInput& input : trace_->inputs()) {
        // Counts inputs typed at or before this step.
        inputs += input.step <= step_ ? 1 : 0;
    }
    // Standard error is shown only at the last step, the moment the program ended.
    const bool errors = step_ + 1 == trace_->size() && !err_.empty();
    // Nothing changed since the last rebuild, so the console is left as it is.
    if (printed == shown_output_ && inputs == shown_inputs_ && errors == shown_errors_) {
        return;
    }
    shown_output_ = printed;
    shown_inputs_ = inputs;
    shown_errors_ = errors;
    std::vector<ConsolePiece> pieces;
    std::size_t from = 0;
    // Interleaves output and input. With one input recorded after 6 bytes of output and 20 bytes
    // printed, the result is bytes 0 to 6, the input, then bytes 6 to 20. Empty stretches between
    // inputs give no piece.
    for (std::size_t i = 0; i < inputs; ++i) {
        const TraceInput& input = trace_->inputs()[i];
        const std::size_t until = std::min(input.output_length, printed);
        if (until > from) {
            pieces.push_back({ConsolePiece::Kind::Out, from_utf8(out_.substr(from, until - from))});
            from = until;
        }
        pieces.push_back({ConsolePiece::Kind::Input, from_utf8(input.text)});
    }
    if (printed > from) {
        pieces.push_back({ConsolePiece::Kind::Out, from_utf8(out_.substr(from, printed - from))});
    }
    if (errors) {
        pieces.push_back({ConsolePiece::Kind::Err, from_utf8(err_)});
    }
    // The console is rebuilt whole for each change, not appended to.
    console_->clear();
    console_->append(pieces);
}

bool StepView::eventFilter(QObject* watched, QEvent* event) {
    // Only while a trace is replayed, and only for keys without modifiers other than the keypad.
    if (event->type() == QEvent::KeyPress && trace_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            switch (key->key()) {
                case Qt::Key_Left:
                    go_to(step_ > 0 ? step_ - 1 : 0);
                    // Returning true keeps the slider or button from also handling the key, which
                    // would move two steps.
                    return true;
                case Qt::Key_Right:
                    go_to(step_ + 1);
                    return true;
                case Qt::Key_Home:
                    go_to(0);
                    return true;
                case Qt::Key_End:
                    go_to(trace_->size() - 1);
                    return true;
                default:
                    break;
            }
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace kelvara::ui
