#pragma once

// The practice editor: QScintilla with the Python lexer in the theme's colours, line numbers,
// auto-indent, four spaces for Tab, brace matching, and a mark on the line where the program failed.
// Ctrl+Enter asks to run, Ctrl+Shift+Enter to check; Ctrl+Tab and Ctrl+Shift+Tab leave the editor
// (Tab itself indents). The editor grows with its code between a least and a most number of lines,
// then scrolls; it scrolls sideways only when a line is wider than it.

#include <Qsci/qsciscintilla.h>

#include <functional>

namespace kelvara::ui {

class CodeEditor : public QsciScintilla {
public:
    explicit CodeEditor(QWidget* parent, const QString& code = {});

    QString code() const { return text(); }
    void set_code(const QString& code);
    // Marks line `line` (1-based) as the one that failed; 0 clears the mark.
    void mark_line(int line);
    int marked_line() const { return marked_line_; }
    // Step through: `current` is the line about to run, `just_run` the one that ran before it, each
    // in a colour of its own (0: no mark).
    void mark_step(int current, int just_run);
    int step_line() const { return step_line_; }
    int just_run_line() const { return just_run_line_; }
    // Tall enough for `lines` lines of code.
    void set_visible_lines(int lines);
    // Keeps the height at the code's lines (and one more to type on), between `least` and `most`.
    void grow_with_code(int least, int most);

    std::function<void()> on_run;
    std::function<void()> on_check;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fit_height();

    int marked_line_ = 0;
    int step_line_ = 0;
    int just_run_line_ = 0;
    int least_lines_ = 0;
    int most_lines_ = 0;
    int shown_lines_ = 0;
};

}  // namespace kelvara::ui
