/*
 * Provides a Python code editor built on QScintilla, with a themed lexer, line numbers and a
 * symbol margin. It has two sets of line markers. mark_line sets the arrow and tint of a failed
 * line. mark_step sets the current step's arrow and tint, plus a separate tint for the line just
 * run. Both take 1-based line numbers, and 0 or an out-of-range line clears the mark. Once
 * grow_with_code has been called, the widget's fixed height follows the line count on each
 * linesChanged, within the given bounds and any cap set by limit_lines. Control+Enter and
 * Control+Shift+Enter call on_run and on_check. Control+Tab moves the focus out of the editor.
 */
#include "app/practice/code_editor.hpp"

#include <Qsci/qscilexerpython.h>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <algorithm>

#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"

namespace kelvara::ui {

namespace {

// Each kind of marker has its own number, so markerDeleteAll can clear one kind without touching
// the others.
constexpr int ARROW_MARKER = 1;
constexpr int LINE_MARKER = 2;
constexpr int STEP_ARROW_MARKER = 3;
constexpr int STEP_LINE_MARKER = 4;
constexpr int JUST_RUN_MARKER = 5;
const QColor FAILED_LINE{0xF8, 0xE6, 0xD8};
const QColor STEP_LINE{0xD4, 0xEC, 0xDD};
const QColor JUST_RUN_LINE{0xE8, 0xEA, 0xF4};

// The Python lexer in the theme's colours on the light field colour.
QsciLexerPython* themed_lexer(QObject* parent) {
    // The lexer is parented to the editor, so it is deleted along with it.
    auto* lexer = new QsciLexerPython(parent);
    const QFont code_font = font(Face::Code, 10);
    lexer->setDefaultFont(code_font);
    // Style -1 applies to every style. The calls below then override particular styles.
    lexer->setFont(code_font, -1);
    lexer->setDefaultPaper(LIGHT_FIELD);
    lexer->setPaper(LIGHT_FIELD, -1);
    lexer->setDefaultColor(INK);
    lexer->setColor(INK, -1);
    // Lines whose indentation mixes tabs and spaces inconsistently are flagged.
    lexer->setIndentationWarning(QsciLexerPython::Inconsistent);
    for (const int style : {QsciLexerPython::Comment, QsciLexerPython::CommentBlock}) {
        lexer->setColor(MUTED, style);
    }
    for (const int style : {QsciLexerPython::Keyword, QsciLexerPython::Decorator}) {
        lexer->setColor(GREEN, style);
    }
    for (const int style : {QsciLexerPython::ClassName, QsciLexerPython::FunctionMethodName,
                            QsciLexerPython::Number, QsciLexerPython::HighlightedIdentifier}) {
        lexer->setColor(GREEN_DARK, style);
    }
    for (const int style : {QsciLexerPython::DoubleQuotedString, QsciLexerPython::SingleQuotedString,
                            QsciLexerPython::TripleSingleQuotedString,
                            QsciLexerPython::TripleDoubleQuotedString, QsciLexerPython::DoubleQuotedFString,
                            QsciLexerPython::SingleQuotedFString, QsciLexerPython::TripleSingleQuotedFString,
                            QsciLexerPython::TripleDoubleQuotedFString, QsciLexerPython::UnclosedString}) {
        lexer->setColor(WARNING_BROWN, style);
    }
    QFont keyword_font = code_font;
    keyword_font.setBold(true);
    // Only keywords are bold; all other styles keep the regular code font.
    lexer->setFont(keyword_font, QsciLexerPython::Keyword);
    return lexer;
}

}  // namespace

CodeEditor::CodeEditor(QWidget* parent, const QString& code) : QsciScintilla(parent) {
    setObjectName(QStringLiteral("practice_editor"));
    setAccessibleName(QStringLiteral("Code editor"));
    setAccessibleDescription(
        QStringLiteral("Python code. Control+Enter runs it; Control+Tab moves on to the next control."));
    setUtf8(true);
    setLexer(themed_lexer(this));
    setFrameShape(QFrame::NoFrame);

    // Line numbers, then a narrow margin for the mark of the failed line.
    setMarginType(0, QsciScintilla::NumberMargin);
    setMarginLineNumbers(0, true);
    // The margin is sized to the width of four digits.
    setMarginWidth(0, QStringLiteral("0000"));
    setMarginsFont(ui::font(Face::Code, 9));
    setMarginsForegroundColor(MUTED);
    setMarginsBackgroundColor(LINE);
    setMarginType(1, QsciScintilla::SymbolMargin);
    setMarginWidth(1, 14);
    markerDefine(QsciScintilla::RightArrow, ARROW_MARKER);
    setMarkerBackgroundColor(WARNING_BROWN, ARROW_MARKER);
    setMarkerForegroundColor(WARNING_BROWN, ARROW_MARKER);
    // Background markers tint the whole line instead of drawing a symbol in the margin.
    markerDefine(QsciScintilla::Background, LINE_MARKER);
    setMarkerBackgroundColor(FAILED_LINE, LINE_MARKER);
    markerDefine(QsciScintilla::RightArrow, STEP_ARROW_MARKER);
    setMarkerBackgroundColor(GREEN, STEP_ARROW_MARKER);
    setMarkerForegroundColor(GREEN, STEP_ARROW_MARKER);
    markerDefine(QsciScintilla::Background, STEP_LINE_MARKER);
    setMarkerBackgroundColor(STEP_LINE, STEP_LINE_MARKER);
    markerDefine(QsciScintilla::Background, JUST_RUN_MARKER);
    setMarkerBackgroundColor(JUST_RUN_LINE, JUST_RUN_MARKER);

    setAutoIndent(true);
    setIndentationsUseTabs(false);
    setTabWidth(4);
    setIndentationWidth(4);
    setTabIndents(true);
    setBackspaceUnindents(true);
    setIndentationGuides(true);
    setBraceMatching(QsciScintilla::SloppyBraceMatch);
    setMatchedBraceBackgroundColor(LIST_HOVER);
    setMatchedBraceForegroundColor(GREEN_DARK);
    setCaretForegroundColor(INK);
    setCaretLineVisible(false);
    setSelectionBackgroundColor(QColor(0xCF, 0xE3, 0xD6));
    setWrapMode(QsciScintilla::WrapNone);
    setEolMode(QsciScintilla::EolUnix);
    // The sideways scroll range follows the longest line instead of a fixed 2000 pixels.
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A marked line brought into view keeps a few lines around it, so that it is seen in its place.
    SendScintilla(SCI_SETVISIBLEPOLICY, VISIBLE_SLOP, 2);
    // set_code also clears any failed-line mark.
    set_code(code);
    // This does nothing until grow_with_code has set a positive maximum.
    QObject::connect(this, &QsciScintilla::linesChanged, this, [this] { fit_height(); });
}

void CodeEditor::grow_with_code(int least, int most) {
    least_lines_ = least;
    most_lines_ = most;
    // Resetting shown_lines_ to 0 forces fit_height to apply the height, even if the line count
    // has not changed.
    shown_lines_ = 0;
    fit_height();
}

void CodeEditor::limit_lines(int most) {
    // Resizes only when the cap actually changes. A value of 0 or less removes the cap.
    if (most != limit_lines_) {
        limit_lines_ = most;
        shown_lines_ = 0;
        fit_height();
    }
}

void CodeEditor::fit_height() {
    if (most_lines_ <= 0) {
        return;
    }
    // One extra line leaves room below the code. For example, 7 lines with bounds 5 and 20 give 8,
    // and a cap of 6 then gives 6.
    int wanted = std::clamp(lines() + 1, least_lines_, most_lines_);
    if (limit_lines_ > 0) {
        wanted = std::min(wanted, limit_lines_);
    }
    if (wanted != shown_lines_) {
        shown_lines_ = wanted;
        set_visible_lines(wanted);
    }
}

QString CodeEditor::code() const {
    return text();
}

void CodeEditor::on_code_changed(QObject* context, std::function<void()> changed) {
    // The connection lasts only as long as context, which is disconnected when it is destroyed.
    QObject::connect(this, &QsciScintilla::textChanged, context, std::move(changed));
}

void CodeEditor::set_code(const QString& code) {
    setText(code);
    mark_line(0);
}

void CodeEditor::mark_line(int line) {
    markerDeleteAll(ARROW_MARKER);
    markerDeleteAll(LINE_MARKER);
    // The 1-based line is kept only if it is inside the text; otherwise it becomes 0, which means
    // no mark. Scintilla counts lines from 0, hence the minus one.
    marked_line_ = line > 0 && line <= lines() ? line : 0;
    if (marked_line_ > 0) {
        markerAdd(marked_line_ - 1, ARROW_MARKER);
        markerAdd(marked_line_ - 1, LINE_MARKER);
        ensureLineVisible(marked_line_ - 1);
    }
}

void CodeEditor::mark_step(int current, int just_run) {
    const int last = lines();
    current = current > 0 && current <= last ? current : 0;
    just_run = just_run > 0 && just_run <= last ? just_run : 0;
    // Calling again with the same lines leaves the markers and the scroll position as they are.
    if (current == step_line_ && just_run == just_run_line_) {
        return;
    }
    markerDeleteAll(STEP_ARROW_MARKER);
    markerDeleteAll(STEP_LINE_MARKER);
    markerDeleteAll(JUST_RUN_MARKER);
    step_line_ = current;
    just_run_line_ = just_run;
    if (just_run > 0) {
        markerAdd(just_run - 1, JUST_RUN_MARKER);
    }
    if (current > 0) {
        markerAdd(current - 1, STEP_ARROW_MARKER);
        markerAdd(current - 1, STEP_LINE_MARKER);
        // Scrolls using the visible policy set in the constructor, which keeps 2 lines of context
        // around the line.
        SendScintilla(SCI_ENSUREVISIBLEENFORCEPOLICY, current - 1);
    }
}

void CodeEditor::set_visible_lines(int lines) {
    const QFontMetrics metrics(ui::font(Face::Code, 10));
    // The lines, the horizontal scrollbar that long lines bring, and a little air.
    setFixedHeight(lines * metrics.lineSpacing() + horizontalScrollBar()->sizeHint().height() + 8);
}

void CodeEditor::resizeEvent(QResizeEvent* event) {
    QsciScintilla::resizeEvent(event);
    // Made shorter for a replay: the step's line stays in view.
    if (step_line_ > 0) {
        SendScintilla(SCI_ENSUREVISIBLEENFORCEPOLICY, step_line_ - 1);
    }
}

void CodeEditor::keyPressEvent(QKeyEvent* event) {
    const bool control = event->modifiers().testFlag(Qt::ControlModifier);
    // Both the main Return key and keypad Enter count. The key is consumed even when the matching
    // callback is empty.
    if (control && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        const bool check = event->modifiers().testFlag(Qt::ShiftModifier);
        if (check && on_check) {
            on_check();
        } else if (!check && on_run) {
            on_run();
        }
        return;
    }
    if (control && (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)) {
        // QScintilla keeps the focus for Tab; the plain widget rule moves it on.
        QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab &&
                                    !event->modifiers().testFlag(Qt::ShiftModifier));
        return;
    }
    QsciScintilla::keyPressEvent(event);
}

}  // namespace kelvara::ui

// Creates the editor under parent, which owns it through Qt's parent-child deletion.
kelvara::ui::CodeEditor* kelvara_new_code_editor(QWidget* parent, const QString& code) {
    return new kelvara::ui::CodeEditor(parent, code);
}
