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

constexpr int LEAST_LINES = 4;
constexpr int MOST_LINES = 18;
const QColor ERROR_TEXT{0xF4, 0xB0, 0x9C};
const QColor TYPED_TEXT{0xA8, 0xE6, 0xBE};
const QColor NOTE_TEXT{0xB4, 0xC2, 0xB9};

// A text box whose height is set from outside, which it also reports as the least it needs.
class TranscriptBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    QSize minimumSizeHint() const override { return {QPlainTextEdit::minimumSizeHint().width(), height()}; }
    QSize sizeHint() const override { return {QPlainTextEdit::sizeHint().width(), height()}; }
};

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
    }
    return format;
}

}  // namespace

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
    if (watched == child_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        update();
    }
    return QFrame::eventFilter(watched, event);
}

void FocusFrame::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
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
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, CODE_PANEL_BACKGROUND);
        palette.setColor(group, QPalette::Text, CODE_PANEL_TEXT);
    }
    transcript_->setPalette(palette);
    layout->addWidget(new FocusFrame(this, transcript_, SURFACE));

    input_row_ = row(this, SURFACE);
    layout->addWidget(input_row_);
    auto* row_layout = static_cast<QBoxLayout*>(input_row_->layout());
    prompt_mark_ = text_label(input_row_, QStringLiteral("\u203A"), GREEN, ui::font(Face::Code, 11, true));
    row_layout->addWidget(prompt_mark_);
    row_layout->addSpacing(6);
    input_ = new QLineEdit(input_row_);
    input_->setObjectName(QStringLiteral("practice_console_input"));
    input_->setAccessibleName(QStringLiteral("Type input for your program"));
    input_->setAccessibleDescription(
        QStringLiteral("Enter sends the line to the program; Control+D ends its input."));
    input_->setFont(ui::font(Face::Code, 9));
    input_->setPlaceholderText(QStringLiteral("When your program asks, type here and press Enter"));
    row_layout->addWidget(input_, 1);
    row_layout->addSpacing(8);
    end_button_ = default_button(input_row_, QStringLiteral("End input"), [this] {
        if (on_end) {
            on_end();
        }
    });
    end_button_->setObjectName(QStringLiteral("practice_end_input"));
    end_button_->setAccessibleDescription(QStringLiteral("Ends the program's input, as Control+D does"));
    row_layout->addWidget(end_button_);

    QObject::connect(input_, &QLineEdit::returnPressed, this, [this] {
        const QString line = input_->text();
        input_->clear();
        if (on_line) {
            on_line(line);
        }
    });
    // Ctrl+D is the line edit's own "delete" key, so it is taken before the line edit sees it.
    input_->installEventFilter(this);
    set_input_state(false, false);
    fit_height();
}

bool ConsoleView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == input_ &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_D && key->modifiers() == Qt::ControlModifier) {
            if (event->type() == QEvent::KeyPress && on_end) {
                on_end();
            }
            event->accept();
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void ConsoleView::clear() {
    transcript_->clear();
    fit_height();
}

void ConsoleView::append(const std::vector<ConsolePiece>& pieces) {
    QScrollBar* bar = transcript_->verticalScrollBar();
    const bool at_end = bar->value() >= bar->maximum() - 2;
    QTextCursor cursor(transcript_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    for (const ConsolePiece& piece : pieces) {
        cursor.insertText(piece.text, format_for(piece.kind));
    }
    cursor.endEditBlock();
    fit_height();
    // Follow the end unless the learner scrolled up to read.
    if (at_end) {
        bar->setValue(bar->maximum());
    }
}

void ConsoleView::set_input_state(bool open, bool waiting, QWidget* keyboard_after) {
    if (!open && keyboard_after != nullptr && keyboard_after->isEnabled() &&
        (input_->hasFocus() || end_button_->hasFocus())) {
        keyboard_after->setFocus(Qt::OtherFocusReason);
    }
    input_->setEnabled(open);
    end_button_->setEnabled(open);
    prompt_mark_->setEnabled(open);
    if (!open) {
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
    for (QTextBlock block = transcript_->document()->begin(); block.isValid() && lines <= MOST_LINES;
         block = block.next()) {
        lines += std::max(1, block.layout() != nullptr ? block.layout()->lineCount() : 1);
    }
    const int wanted = std::clamp(lines, LEAST_LINES, MOST_LINES);
    if (wanted == shown_lines_) {
        return;
    }
    shown_lines_ = wanted;
    const QFontMetrics metrics(transcript_->font());
    transcript_->setFixedHeight(wanted * metrics.lineSpacing() + 12);
}

void show_status(QLabel* status, const QString& text) {
    status->setText(text);
    status->setVisible(!text.isEmpty());
}

QString status_text(const PracticeSession& session) {
    if (session.running() && session.waiting_for_input() && session.input_open()) {
        return QStringLiteral("Waiting for your input: type it in the console and press Enter.");
    }
    return session.status;
}

void follow_session(ConsoleView& console, const PracticeSession& session, int& shown_serial,
                    std::size_t& shown_pieces, QWidget* keyboard_after) {
    const std::vector<ConsolePiece>& transcript = session.transcript();
    if (shown_serial != session.transcript_serial()) {
        // A new run, or a view made for a session that already has a transcript.
        shown_serial = session.transcript_serial();
        console.clear();
        shown_pieces = 0;
    }
    if (shown_pieces < transcript.size()) {
        console.append({transcript.begin() + static_cast<std::ptrdiff_t>(shown_pieces), transcript.end()});
        shown_pieces = transcript.size();
    }
    console.set_input_state(session.input_open(), session.waiting_for_input(), keyboard_after);
}

}  // namespace kelvara::ui
