#pragma once

// A project's workspace on its page: the files panel, the editor of the open file (saved as the
// learner types), Run for the file they pick with the console of a practice card, "Run tests" for
// their unittest tests, and the project's milestones, each checked on demand. The files stay in the
// workspace folder between runs and between sessions; the run in progress lives in a
// PracticeSession, so a page rebuilt around it carries on.

#include <QFrame>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/practice/practice_session.hpp"
#include "app/practice/project_work_item.hpp"
#include "runner/code_files.hpp"
#include "runner/practice_runner.hpp"
#include "runner/workspace.hpp"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace kelvara {

class KelvaraApp;
struct Project;
struct PackProject;

namespace ui {
enum class ReplayConsole;
class CodeEditor;
class ConsoleView;
class FilePanel;
class FlatButton;
class MilestonesView;
class StepView;
}  // namespace ui

class WorkspaceCard : public QFrame, private SessionView {
public:
    // A run's purpose (PracticeSession::purpose): the program, its tests, or milestone i (0, 1, …).
    static constexpr int PROGRAM = -1;
    static constexpr int TESTS = -2;
    static constexpr int STEPS = -3;

    WorkspaceCard(KelvaraApp& app, QWidget* parent, ProjectWorkItem item);
    ~WorkspaceCard() override;
    WorkspaceCard(const WorkspaceCard&) = delete;
    WorkspaceCard& operator=(const WorkspaceCard&) = delete;

    void run();
    void run_tests();
    // Runs the file to run once, recording each step, then replays it beside the editor.
    void step_through();
    void check_milestone(int index);
    void stop();
    bool running() const;
    void save_now();
    // Opens `name` in the editor (saving the file open before).
    void open_file(const QString& name);
    void reset_project();

    const Workspace& workspace() const { return workspace_; }
    QString open_name() const { return open_name_; }
    QString entry() const;
    ui::CodeEditor* editor() const { return editor_; }
    ui::ConsoleView* console() const { return console_; }
    ui::StepView* step_view() const { return step_view_; }
    ui::FilePanel* files() const { return files_; }

private:
    void build();
    // `scripted_input`: a check's answers, typed at the program's questions; its input ends after them.
    void start(RunRequest request, int purpose, std::vector<QString> scripted_input = {});
    void refresh_files();
    void editor_changed();
    void new_file(const QString& name);
    void rename_file(const QString& from, const QString& to);
    void delete_file(const QString& name);
    // A line typed in the console: to the program or the shell that runs, else to a new shell.
    void type_line(const QString& line);
    ui::ReplayConsole replay_console() const;
    void pieces_added(const std::vector<ConsolePiece>& pieces) override;
    void state_changed() override;
    void show_result();
    // The tests' list and the milestones as the session has them, in date or out of date.
    void show_run_results();
    // The learner changed the workspace's files: results from before are out of date.
    void files_changed();
    void show_replay();
    void set_note(QWidget* slot, const QString& text);
    QWidget* make_slot(QWidget* parent);

    KelvaraApp& app_;
    QFrame* content_ = nullptr;
    ProjectWorkItem item_;
    Workspace workspace_;
    CodeFiles code_files_;
    std::weak_ptr<PracticeSessions> sessions_;
    PracticeSession* session_ = nullptr;
    std::size_t shown_pieces_ = 0;
    int shown_transcript_ = -1;
    int shown_version_ = -1;
    int shown_statements_ = 0;
    bool saw_running_ = false;
    QString open_name_;
    QString opened_text_;  // the open file as last read or written, to see a program's change
    bool readable_ = false;

    ui::FilePanel* files_ = nullptr;
    QLabel* open_label_ = nullptr;
    ui::CodeEditor* editor_ = nullptr;
    ui::ConsoleView* console_ = nullptr;
    ui::FlatButton* run_button_ = nullptr;
    QComboBox* entry_box_ = nullptr;
    QPushButton* tests_button_ = nullptr;
    QPushButton* step_button_ = nullptr;
    ui::StepView* step_view_ = nullptr;
    QPushButton* stop_button_ = nullptr;
    QPushButton* reset_button_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* note_slot_ = nullptr;
    QWidget* explanation_slot_ = nullptr;
    QWidget* tests_slot_ = nullptr;
    ui::MilestonesView* milestones_ = nullptr;
    // The milestone whose Check button had the keyboard when its check started: the focus goes back
    // to it (made anew) when the check ends.
    int return_focus_ = -1;
    QTimer* save_timer_ = nullptr;
    bool save_pending_ = false;
};

// The workspace of a core project (unlocked), at the end of `parent`.
WorkspaceCard* add_workspace_card(KelvaraApp& app, QWidget* parent, const Project& project, bool done);
// The workspace of the pack's project; `completed` holds the positions of its completed milestones.
WorkspaceCard* add_workspace_card(KelvaraApp& app, QWidget* parent, const PackProject& project,
                                  const std::vector<std::int64_t>& completed);

}  // namespace kelvara
