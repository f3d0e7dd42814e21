#pragma once

// The practice card at the end of a lesson's or challenge's detail panel: an editor holding the
// learner's code (saved as they type, restored when the item opens again), an input box for
// lessons, "Run", and for challenges "Check solution" with each check's verdict. Code runs offline
// through the PracticeRunner, on its worker thread, so the window never waits for it. A page places
// the card with one call to add_practice_card.

#include <QFrame>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runner/code_files.hpp"
#include "runner/practice_runner.hpp"

class QLabel;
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
class CodeEditor;
class FlatButton;
}  // namespace ui

// What one card practises.
struct PracticeItem {
    enum class Kind { Lesson, Challenge, PackLesson, PackChallenge };
    Kind kind = Kind::Lesson;
    std::string group;  // the folder of its code file: "lessons", "challenges" or the pack id
    std::string id;
    QString original_code;  // the example or the starter code
    QString example_input;
    std::vector<PracticeCheck> checks;
    // Core challenges record each check's outcome in the progress file; pack ones only show it.
    bool records_results = false;
    bool practiced = false;
    std::optional<bool> last_passed;
    std::vector<std::string> last_failed;

    bool is_challenge() const { return kind == Kind::Challenge || kind == Kind::PackChallenge; }
};

class PracticeCard : public QFrame {
public:
    PracticeCard(KelvaraApp& app, QWidget* parent, PracticeItem item);
    ~PracticeCard() override;
    PracticeCard(const PracticeCard&) = delete;
    PracticeCard& operator=(const PracticeCard&) = delete;

    // Starts a run of the editor's code; with `check`, the challenge's checks too. Does nothing while
    // a run is going on.
    void run(bool check = false);
    void stop();
    void reset_code();
    bool running() const { return run_ != nullptr; }
    // Writes the code now if a save is pending.
    void save_now();

    ui::CodeEditor* editor() const { return editor_; }
    QPlainTextEdit* input_box() const { return input_; }
    QPlainTextEdit* output_box() const { return output_; }

private:
    void build_without_python();
    void build();
    void finish(const RunResult& result, bool check);
    void show_checks(const std::vector<CheckOutcome>& checks, bool fresh);
    void set_running(bool running);
    void show_isolation_note();
    void code_changed();
    QWidget* make_slot();
    static void clear_slot(QWidget* slot);
    static void set_note(QWidget* slot, const QString& text);
    void set_explanation(const QString& text);

    KelvaraApp& app_;
    QFrame* content_ = nullptr;  // the card frame that holds the widgets
    PracticeItem item_;
    CodeFiles files_;
    std::shared_ptr<PracticeRunner> runner_;
    std::shared_ptr<PracticeRun> run_;
    int run_serial_ = 0;
    RunLimits limits_;

    ui::CodeEditor* editor_ = nullptr;
    QPlainTextEdit* input_ = nullptr;
    QPlainTextEdit* output_ = nullptr;
    ui::FlatButton* run_button_ = nullptr;
    QPushButton* check_button_ = nullptr;
    QPushButton* stop_button_ = nullptr;
    QLabel* status_ = nullptr;
    // Places in the card for what is shown only sometimes: filled when needed, empty (and of no
    // height) otherwise.
    QWidget* isolation_slot_ = nullptr;
    QWidget* save_slot_ = nullptr;
    QWidget* explanation_slot_ = nullptr;
    QWidget* output_slot_ = nullptr;
    QWidget* checks_panel_ = nullptr;
    QString save_note_text_;
    QTimer* save_timer_ = nullptr;
    bool save_pending_ = false;
};

// The one call each page makes: a practice card for this item at the end of `parent`.
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const Lesson& lesson);
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const Challenge& challenge);
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const PackLesson& lesson);
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const PackChallenge& challenge, bool practiced);

}  // namespace kelvara
