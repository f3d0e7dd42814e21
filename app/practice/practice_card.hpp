#pragma once

// The practice card of a lesson, challenge or pack item: an editor holding the learner's code
// (saved as they type, restored when the item opens again), "Run", for challenges "Check solution",
// and a console where the program's output appears as it is printed and where the learner types
// what input() reads. Code runs offline through the PracticeRunner on its worker thread, so the
// window never waits for it. What the card shows lives in the item's PracticeSession, so a page
// rebuilt around a running program shows it still running. A page places the card with one call to
// add_practice_card.

#include <QFrame>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/practice/practice_session.hpp"
#include "runner/code_files.hpp"
#include "runner/practice_runner.hpp"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace kelvara {

class KelvaraApp;
struct Lesson;
struct Challenge;
struct PackLesson;
struct PackChallenge;

namespace ui {
enum class ReplayConsole;
class CodeEditor;
class ConsoleView;
class FlatButton;
class StepView;
}  // namespace ui

// What one card practises.
struct PracticeItem {
    enum class Kind { Lesson, Challenge, PackLesson, PackChallenge, Exercise };
    Kind kind = Kind::Lesson;
    std::string group;  // the folder of its code file: "lessons", "challenges" or the pack id
    std::string id;
    QString original_code;  // the example or the starter code
    QString example_input;
    // A challenge's checks, or a lesson's task checks (empty: the card has no check button), and what
    // the program reads when they run.
    std::vector<PracticeCheck> checks;
    std::string check_file;  // the check file of the checks that are functions
    std::string check_input;
    // Done already: the lesson's task marked done, the challenge marked practiced.
    bool done = false;
    // Records the item as done once every check passed; empty when the card offers nothing.
    std::function<void()> mark_done;
    // The text of the page's own button right below the card that records the item in the same way
    // (a lesson's "Mark task done"): the card then points to it instead of offering a second one.
    QString mark_below;
    // Core challenges record each check's outcome in the progress file; pack ones only show it.
    bool records_results = false;
    std::optional<bool> last_passed;
    std::vector<std::string> last_failed;
    // A command-line exercise: "Run with arguments" above the console, starting with these.
    bool command_line = false;
    QString arguments;
    // Told whether a check passed once its verdict is kept beside the code.
    std::function<void(bool passed)> on_checked;

    // Written from a starter, as a challenge is (a practice set's exercise too).
    bool is_challenge() const {
        return kind == Kind::Challenge || kind == Kind::PackChallenge || kind == Kind::Exercise;
    }
    std::string key() const { return group + "/" + id; }
};

class PracticeCard : public QFrame, private SessionView {
public:
    PracticeCard(KelvaraApp& app, QWidget* parent, PracticeItem item);
    ~PracticeCard() override;
    PracticeCard(const PracticeCard&) = delete;
    PracticeCard& operator=(const PracticeCard&) = delete;

    // Starts a run of the editor's code in the console; with `check`, a run with the checks instead.
    // Does nothing while a run is going on.
    void run(bool check = false);
    // Runs the example and types the lesson's example input at its prompts.
    void run_with_example_input();
    // Runs the code once recording each step, then replays it on the card.
    void step_through();
    void stop();
    void reset_code();
    bool running() const;
    // Writes the code now if a save is pending.
    void save_now();

    ui::CodeEditor* editor() const { return editor_; }
    ui::ConsoleView* console() const { return console_; }
    ui::StepView* step_view() const { return step_view_; }
    QPlainTextEdit* output_box() const;
    QLineEdit* input_field() const;
    // "Run with arguments" of a command-line exercise; null otherwise.
    QLineEdit* arguments_field() const { return arguments_field_; }

private:
    void build_without_python();
    // "Run with arguments" above the console (arguments_field.cpp), and its keeping beside the code.
    void add_arguments_field();
    void save_arguments();
    void build();
    void start(bool check, std::vector<QString> scripted_input, bool trace = false);
    void show_replay();
    void code_changed();
    void show_isolation_note();
    // A line typed in the console: to the program or the shell that runs, else to a new shell.
    void type_line(const QString& line);
    ui::ReplayConsole replay_console() const;
    void pieces_added(const std::vector<ConsolePiece>& pieces) override;
    void state_changed() override;
    void show_result();
    void show_checks_panel();
    QString check_label() const;
    void show_checks(const std::vector<CheckOutcome>& checks, bool fresh, const RunResult* result);
    QWidget* make_slot();
    QLabel* wrapped_label(QWidget* parent, const QString& text, const QColor& colour, const QFont& font);
    void set_note(QWidget* slot, const QString& text);
    void set_explanation(const QString& text);

    KelvaraApp& app_;
    QFrame* content_ = nullptr;  // the card frame that holds the widgets
    PracticeItem item_;
    CodeFiles files_;
    // The sessions outlive the application object's pages; the card may outlive the application
    // object itself while the window closes, so it holds them weakly.
    std::weak_ptr<PracticeSessions> sessions_;
    PracticeSession* session_ = nullptr;
    std::size_t shown_pieces_ = 0;
    int shown_transcript_ = -1;
    int shown_version_ = -1;
    bool saw_running_ = false;

    ui::CodeEditor* editor_ = nullptr;
    ui::ConsoleView* console_ = nullptr;
    ui::FlatButton* run_button_ = nullptr;
    QPushButton* example_input_button_ = nullptr;
    QPushButton* check_button_ = nullptr;
    QPushButton* step_button_ = nullptr;
    ui::StepView* step_view_ = nullptr;
    QPushButton* stop_button_ = nullptr;
    QLabel* status_ = nullptr;
    // Places in the card for what is shown only sometimes: filled when needed, empty (and of no
    // height) otherwise.
    QWidget* isolation_slot_ = nullptr;
    QWidget* save_slot_ = nullptr;
    QWidget* explanation_slot_ = nullptr;
    QWidget* checks_panel_ = nullptr;
    QString save_note_text_;
    QTimer* save_timer_ = nullptr;
    bool save_pending_ = false;
    QLineEdit* arguments_field_ = nullptr;
    bool arguments_pending_ = false;
};

// The arguments typed into "Run with arguments", split as a shell would ("two words" in quotes is one),
// and back to such a line.
std::vector<std::string> split_arguments(const QString& line);
QString join_arguments(const std::vector<std::string>& arguments);

// The one call each page makes: a practice card for this item at the end of `parent`.
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const Lesson& lesson);
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const Challenge& challenge);
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const PackLesson& lesson, bool done);
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const PackChallenge& challenge,
                                bool practiced);

}  // namespace kelvara
