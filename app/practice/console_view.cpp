/*
 * Builds the practice console: a read-only transcript box above a row holding a prompt mark, a
 * one-line field and an "End input" button. The transcript grows with its wrapped lines between 4
 * and 18 and keeps following its end. Key presses on the field and the transcript reach the view's
 * event filter first, which turns Ctrl+D, Ctrl+L and the arrow keys into on_end, on_clear and
 * history browsing; Enter hands the line to on_line. follow_session drives the view from a
 * PracticeSession: it appends only the pieces not yet shown, clearing when the session's serial
 * changes, then sets the field's prompt, then whether the field is open. FocusFrame draws the
 * focus ring around the transcript while it holds the keyboard.
 */
#include "app/practice/console_view.hpp"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>

#include "app/style/focus_ring.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"

namespace kelvara::ui {

namespace {

// Bounds of the transcript's height in shown lines. fit_height clamps to them, so an empty console
// still shows 4 lines and a long one scrolls past 18.
constexpr int LEAST_LINES = 4;
constexpr int MOST_LINES = 18;
const QColor ERROR_TEXT{0xF4, 0xB0, 0x9C};
const QColor TYPED_TEXT{0xA8, 0xE6, 0xBE};
const QColor NOTE_TEXT{0xB4, 0xC2, 0xB9};

// A text box whose height is set from outside, which it also reports as the least it needs.
class TranscriptBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    // Reporting the current height as both the least and the preferred size stops the layout from
    // shrinking or stretching the box away from the height that fit_height fixed.
    QSize minimumSizeHint() const override { return {QPlainTextEdit::minimumSizeHint().width(), height()}; }
    QSize sizeHint() const override { return {QPlainTextEdit::sizeHint().width(), height()}; }
};

// Colour and style for each kind of piece: typed input is bold, notes are italic, and prompts
// share the notes' colour without the italics.
QTextCharFormat format_for(ConsolePiece::Kind kind) {
    QTextCharFormat format;
    switch (kind) {
        case ConsolePiece::Kind::Out:
            format.setForeground(CODE_PANEL_TEXT);
            break;
        case ConsolePiece::Kind::Err:
            format.setForeground(ERROR_TEXT);
            break;
        case ConsolePiece::Kind::Input:
            format.setForeground(TYPED_TEXT);
            format.setFontWeight(QFont::Bold);
            break;
        case ConsolePiece::Kind::Note:
            format.setForeground(NOTE_TEXT);
            format.setFontItalic(true);
            break;
        case ConsolePiece::Kind::Prompt:
            format.setForeground(NOTE_TEXT);
            break;
    }
    return format;
}

// The mark beside the field while it takes a program's input; set_shell_prompt swaps it for the
// trimmed shell prompt and back.
const QString PROGRAM_MARK = QStringLiteral("\u203A");
// Accessible name, description and placeholder for each of the field's two uses. set_shell_prompt
// changes all three together, but only when the field switches between program input and the
// shell.
const QString PROGRAM_FIELD_NAME = QStringLiteral("Type input for your program");
const QString PROGRAM_FIELD_HELP =
    QStringLiteral("Enter sends the line to the program; Control+D ends its input.");
const QString PROGRAM_PLACEHOLDER = QStringLiteral("When your program asks, type here and press Enter");
const QString SHELL_FIELD_NAME = QStringLiteral("Python shell");
const QString SHELL_FIELD_HELP =
    QStringLiteral("Enter runs the line in the shell, with the names your program left; Up and Down bring "
                   "back earlier lines; Control+L clears the console; Control+D ends the shell.");
const QString SHELL_PLACEHOLDER =
    QStringLiteral("Type Python here and press Enter: a name or an expression shows its value");

// True only for that key with Control alone, so Ctrl+Shift+D or Ctrl+Alt+L do not match.
bool control_key(const QKeyEvent* key, int code) {
    return key->key() == code && key->modifiers() == Qt::ControlModifier;
}

}  // namespace

// The child is moved into the frame and its focus events are watched, because the frame draws the
// ring around the child.
FocusFrame::FocusFrame(QWidget* parent, QWidget* child, const QColor& background)
    : QFrame(parent), child_(child), background_(background) {
    auto* layout = new QVBoxLayout(this);
    // Room for the two-pixel ring around the child.
    layout->setContentsMargins(3, 3, 3, 3);
    layout->setSpacing(0);
    child->setParent(this);
    layout->addWidget(child);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, background);
    setPalette(palette);
    child->installEventFilter(this);
}

bool FocusFrame::eventFilter(QObject* watched, QEvent* event) {
    // A focus change only schedules a repaint, and paintEvent decides from hasFocus whether to
    // draw the ring. The event itself still goes on to the child.
    if (watched == child_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        update();
    }
    return QFrame::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    // The frame's own background is painted first, so the ring is drawn over it, across the
    // frame's whole rectangle.
    if (child_->hasFocus()) {
        QPainter painter(this);
        draw_focus_ring(painter, rect(), background_);
    }
}

ConsoleView::ConsoleView(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("practice_console"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    // The transcript is read-only but selectable by mouse and keyboard, so output can be copied.
    // Tab moves the focus on instead of typing a tab. Lines wrap at the box's width with no
    // sideways scrolling, which lets fit_height count wrapped lines as the height.
    transcript_ = new TranscriptBox(this);
    transcript_->setObjectName(QStringLiteral("practice_output"));
    transcript_->setAccessibleName(QStringLiteral("Program output"));
    transcript_->setReadOnly(true);
    transcript_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    transcript_->setFont(ui::font(Face::Code, 9));
    transcript_->setFrameShape(QFrame::NoFrame);
    transcript_->setTabChangesFocus(true);
    transcript_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    transcript_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    transcript_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = transcript_->palette();
    // Every palette group gets the same colours, so the transcript keeps its look when the window
    // loses focus or the box is disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, CODE_PANEL_BACKGROUND);
        palette.setColor(group, QPalette::Text, CODE_PANEL_TEXT);
    }
    transcript_->setPalette(palette);
    layout->addWidget(new FocusFrame(this, transcript_, SURFACE));

    input_row_ = row(this, SURFACE);
    layout->addWidget(input_row_);
    auto* row_layout = static_cast<QBoxLayout*>(input_row_->layout());
    prompt_mark_ = text_label(input_row_, PROGRAM_MARK, GREEN, ui::font(Face::Code, 11, true));
    row_layout->addWidget(prompt_mark_);
    row_layout->addSpacing(6);
    input_ = new QLineEdit(input_row_);
    input_->setObjectName(QStringLiteral("practice_console_input"));
    input_->setAccessibleName(PROGRAM_FIELD_NAME);
    input_->setAccessibleDescription(PROGRAM_FIELD_HELP);
    input_->setFont(ui::font(Face::Code, 9));
    input_->setPlaceholderText(PROGRAM_PLACEHOLDER);
    row_layout->addWidget(input_, 1);
    row_layout->addSpacing(8);
    // The button calls on_end only when a handler is set, just as Ctrl+D in the field does.
    end_button_ = default_button(input_row_, QStringLiteral("End input"), [this] {
        if (on_end) {
            on_end();
        }
    });
    end_button_->setObjectName(QStringLiteral("practice_end_input"));
    end_button_->setAccessibleDescription(QStringLiteral("Ends the program's input, as Control+D does"));
    row_layout->addWidget(end_button_);

    // Enter takes the text, empties the field and ends any history browsing before on_line runs. A
    // handler that changes the prompt or history therefore starts from a fresh state, and no stale
    // draft comes back on the next Down.
    QObject::connect(input_, &QLineEdit::returnPressed, this, [this] {
        const QString line = input_->text();
        input_->clear();
        history_at_ = NOT_BROWSING;
        draft_.clear();
        if (on_line) {
            on_line(line);
        }
    });
    // Ctrl+D is the line edit's own "delete" key, so it is taken before the line edit sees it; Ctrl+L
    // clears from the field and from the output.
    input_->installEventFilter(this);
    // Ctrl+L is caught on the transcript as well, so the console can be cleared while reading the
    // output.
    transcript_->installEventFilter(this);
    // The field starts closed with no focus moved, and the transcript starts at its least height.
    set_input_state(false, false);
    fit_height();
}

bool ConsoleView::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == input_ || watched == transcript_) &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool press = event->type() == QEvent::KeyPress;
        // Ctrl+D ends input only from the field; on the transcript it passes through.
        if (watched == input_ && control_key(key, Qt::Key_D)) {
            if (press && on_end) {
                on_end();
            }
            event->accept();
            return true;
        }
        if (control_key(key, Qt::Key_L)) {
            if (press && on_clear) {
                on_clear();
            }
            event->accept();
            return true;
        }
        const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        // History is browsed only in the field, only with plain Up or Down, and only while the
        // field belongs to the shell (the shell prompt is not empty). Otherwise the arrows reach
        // the line edit as usual.
        if (watched == input_ && press && arrow && key->modifiers() == Qt::NoModifier &&
            !shell_prompt_.isEmpty()) {
            browse_history(key->key() == Qt::Key_Up);
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Walks the history from newest to oldest. Example with 3 lines: the first Up saves the typed
// draft, sets the index to 3 and then 2, and shows the newest line; further Ups go to 1, then 0,
// and stay at 0. Down from 2 goes to 3, which equals the count, so browsing ends and the draft
// comes back.
void ConsoleView::browse_history(bool back) {
    const std::size_t count = history_ != nullptr ? history_->size() : 0;
    // The history may have shrunk since the last step, so an index past its end restarts browsing
    // instead of reading out of range.
    if (history_at_ != NOT_BROWSING && history_at_ >= count) {
        history_at_ = NOT_BROWSING;
    }
    if (back && count > 0) {
        if (history_at_ == NOT_BROWSING) {
            draft_ = input_->text();
            history_at_ = count;
        }
        history_at_ = history_at_ > 0 ? history_at_ - 1 : 0;
        input_->setText((*history_)[history_at_]);
    } else if (!back && history_at_ != NOT_BROWSING) {
        ++history_at_;
        if (history_at_ < count) {
            input_->setText((*history_)[history_at_]);
        } else {
            history_at_ = NOT_BROWSING;
            input_->setText(draft_);
        }
    }
}

// A different history vector resets browsing even when the prompt stays the same, so an index into
// the old history is never used on the new one.
void ConsoleView::set_shell_prompt(const QString& prompt, const std::vector<QString>* history) {
    if (history != history_) {
        history_at_ = NOT_BROWSING;
        draft_.clear();
    }
    history_ = history;
    // The field's texts change only when it moves between shell and program input, not when the
    // prompt alternates between ">>> " and "... ".
    if (prompt == shell_prompt_) {
        return;
    }
    const bool shell = !prompt.isEmpty();
    if (shell != !shell_prompt_.isEmpty()) {
        input_->setAccessibleName(shell ? SHELL_FIELD_NAME : PROGRAM_FIELD_NAME);
        input_->setAccessibleDescription(shell ? SHELL_FIELD_HELP : PROGRAM_FIELD_HELP);
        input_->setPlaceholderText(shell ? SHELL_PLACEHOLDER : PROGRAM_PLACEHOLDER);
    }
    shell_prompt_ = prompt;
    // The mark shows the prompt trimmed, so ">>> " appears as ">>>".
    prompt_mark_->setText(shell ? prompt.trimmed() : PROGRAM_MARK);
}

void ConsoleView::clear() {
    transcript_->clear();
    fit_height();
}

void ConsoleView::append(const std::vector<ConsolePiece>& pieces) {
    QScrollBar* bar = transcript_->verticalScrollBar();
    // Measured before inserting. Being within two steps of the bottom counts as following the end.
    const bool at_end = bar->value() >= bar->maximum() - 2;
    QTextCursor cursor(transcript_->document());
    cursor.movePosition(QTextCursor::End);
    // All pieces go in as one edit block, each in its own kind's format, at the document's end.
    cursor.beginEditBlock();
    for (const ConsolePiece& piece : pieces) {
        cursor.insertText(piece.text, format_for(piece.kind));
    }
    cursor.endEditBlock();
    // The height is fitted before scrolling, because resizing changes the scroll bar's maximum.
    fit_height();
    // Follow the end unless the learner scrolled up to read.
    if (at_end) {
        bar->setValue(bar->maximum());
    }
}

void ConsoleView::set_input_state(bool open, bool waiting, QWidget* keyboard_after) {
    // The keyboard moves only when the field or the button holds it, and only to an enabled
    // widget. Disabling a focused widget would otherwise send focus to the next control in the
    // chain.
    if (!open && keyboard_after != nullptr && keyboard_after->isEnabled() &&
        (input_->hasFocus() || end_button_->hasFocus())) {
        keyboard_after->setFocus(Qt::OtherFocusReason);
    }
    input_->setEnabled(open);
    end_button_->setEnabled(open);
    prompt_mark_->setEnabled(open);
    if (!open) {
        // A closed field keeps no half-typed line.
        input_->clear();
    }
    if (open && waiting) {
        // As in a terminal, what the learner types next is the answer, also right after Ctrl+Enter in
        // the editor: otherwise the answer would land in the code.
        input_->setFocus(Qt::OtherFocusReason);
    }
}

void ConsoleView::fit_height() {
    // Lines as shown, wrapped at the box's width; an empty console keeps its least height.
    int lines = 0;
    // Counting stops once it passes MOST_LINES, since the result is clamped anyway. A block not
    // yet laid out counts as one line. Example: an empty document is one block, so 1 line, clamped
    // to 4; blocks that wrap to 1, 3 and 2 lines give 6.
    for (QTextBlock block = transcript_->document()->begin(); block.isValid() && lines <= MOST_LINES;
         block = block.next()) {
        lines += std::max(1, block.layout() != nullptr ? block.layout()->lineCount() : 1);
    }
    const int wanted = std::clamp(lines, LEAST_LINES, MOST_LINES);
    // With an unchanged count no new fixed height is set, so appending within the same size causes
    // no relayout.
    if (wanted == shown_lines_) {
        return;
    }
    shown_lines_ = wanted;
    const QFontMetrics metrics(transcript_->font());
    // The height is the line count times the font's line spacing, plus 12 pixels; for example, 4
    // lines at a spacing of 15 give 72.
    transcript_->setFixedHeight(wanted * metrics.lineSpacing() + 12);
}

void show_status(QLabel* status, const QString& text) {
    status->setText(text);
    // A hidden label takes no room in the layout.
    status->setVisible(!text.isEmpty());
}

QString status_text(const PracticeSession& session) {
    // The waiting message wins only while the program runs, waits for a line and still has its
    // input open; otherwise the session's own status is shown.
    if (session.running() && session.waiting_for_input() && session.input_open()) {
        return QStringLiteral("Waiting for your input: type it in the console and press Enter.");
    }
    return session.status;
}

void follow_session(ConsoleView& console, const PracticeSession& session, int& shown_serial,
                    std::size_t& shown_pieces, QWidget* keyboard_after, ReplayConsole replay) {
    const std::vector<ConsolePiece>& transcript = session.transcript();
    // During a replay the console shows the replay's own text, so the transcript is left alone and
    // shown_serial and shown_pieces keep their values.
    if (replay == ReplayConsole::None) {
        if (shown_serial != session.transcript_serial()) {
            // A new run, or a view made for a session that already has a transcript.
            shown_serial = session.transcript_serial();
            console.clear();
            shown_pieces = 0;
        }
        if (shown_pieces < transcript.size()) {
            // Only the tail not yet shown is appended. Example: with 5 pieces shown and a
            // transcript of 8, pieces 5 to 7 are appended and shown_pieces becomes 8.
            console.append({transcript.begin() + static_cast<std::ptrdiff_t>(shown_pieces), transcript.end()});
            shown_pieces = transcript.size();
        }
    }
    // The shell takes a line only while it is open and nothing runs.
    const bool at_prompt = session.shell_open() && !session.running();
    // Until the shell's first prompt has come, the prompt it is about to show.
    const QString shell_prompt =
        session.shell_prompt().isEmpty() ? QStringLiteral(">>> ") : session.shell_prompt();
    // The field stays closed with no prompt unless a case below opens it. That covers any replay
    // step but the last, and a running program whose input is closed.
    bool open = false;
    QString prompt;
    if (replay == ReplayConsole::AtLast) {
        // The shell that followed the recorded run holds the names of its last step.
        open = at_prompt && session.input_open();
        prompt = shell_prompt;
    } else if (replay == ReplayConsole::None && session.input_open()) {
        open = true;
        prompt = at_prompt ? shell_prompt : QString();
    } else if (replay == ReplayConsole::None && !session.running()) {
        // Nothing runs: a line typed starts a shell of its own.
        open = true;
        prompt = QStringLiteral(">>> ");
    }
    // The history is passed even when the field is closed, so set_shell_prompt resets browsing
    // whenever the session's history vector differs.
    console.set_shell_prompt(open ? prompt : QString(), &session.shell_history());
    // The field takes the focus only when a running program waits for a line.
    console.set_input_state(open, open && session.running() && session.waiting_for_input(), keyboard_after);
    // Only what runs has an input to end.
    console.end_button()->setEnabled(open && session.input_open());
}

}  // namespace kelvara::ui
