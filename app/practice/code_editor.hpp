#pragma once

// The practice editor: QScintilla with the Python lexer in the theme's colours, line numbers,
// auto-indent, four spaces for Tab, brace matching, and a mark on the line where the program failed.
// Ctrl+Enter asks to run, Ctrl+Shift+Enter to check; Ctrl+Tab and Ctrl+Shift+Tab leave the editor
// (Tab itself indents). The editor grows with its code between a least and a most number of lines,
// then scrolls; it scrolls sideways only when a line is wider than it.
//
// It lives in a library of its own with QScintilla, loaded when the first practice card is built
// (new_code_editor), so that starting the application does not load QScintilla. What the application
// calls on it is therefore virtual, and the library's other symbols stay hidden.

#include <Qsci/qsciscintilla.h>

#include <functional>

namespace kelvara::ui {

class __attribute__((visibility("default"))) CodeEditor : public QsciScintilla {
public:
    explicit CodeEditor(QWidget* parent, const QString& code = {});

    virtual QString code() const;
    virtual void set_code(const QString& code);
    // Marks line `line` (1-based) as the one that failed; 0 clears the mark.
    virtual void mark_line(int line);
    int marked_line() const { return marked_line_; }
    // Step through: `current` is the line about to run, `just_run` the one that ran before it, each
    // in a colour of its own (0: no mark).
    virtual void mark_step(int current, int just_run);
    int step_line() const { return step_line_; }
    int just_run_line() const { return just_run_line_; }
    // Tall enough for `lines` lines of code.
    virtual void set_visible_lines(int lines);
    // Keeps the height at the code's lines (and one more to type on), between `least` and `most`.
    virtual void grow_with_code(int least, int most);
    // Shows at most `most` lines for now, even below the least of grow_with_code (a replay keeps the
    // editor short); 0 lifts the limit.
    virtual void limit_lines(int most);
    // Calls `changed` whenever the code changes, for as long as `context` lives.
    virtual void on_code_changed(QObject* context, std::function<void()> changed);

    std::function<void()> on_run;
    std::function<void()> on_check;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit_height();

    int marked_line_ = 0;
    int step_line_ = 0;
    int just_run_line_ = 0;
    int least_lines_ = 0;
    int most_lines_ = 0;
    int limit_lines_ = 0;
    int shown_lines_ = 0;
};

// A new editor in `parent`, from the editor library (loaded on the first call; a program linked with
// the library uses it directly). Ends the program when the library cannot be loaded.
CodeEditor* new_code_editor(QWidget* parent, const QString& code);

}  // namespace kelvara::ui

// The editor library's one entry point, found by name.
extern "C" __attribute__((visibility("default"))) kelvara::ui::CodeEditor* kelvara_new_code_editor(
    QWidget* parent, const QString& code);
