#pragma once

// What one practice item's card shows and runs, kept apart from the card's widgets: the run in
// progress, the console's transcript, the status line, the sentence about an error and the last
// checks. Pages are rebuilt often (a hint revealed, a task marked done); the card made for the same
// item again finds its session here and carries on, and a program that was running keeps running.
// A session whose item is no longer on screen stops its run, keeping the output.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "runner/practice_runner.hpp"

namespace kelvara {

class TestReportColours;

// One piece of the console, in the order it came: what the program printed, a line typed, a note of
// the app's own, or the shell's prompt.
struct ConsolePiece {
    enum class Kind { Out, Err, Input, Note, Prompt };
    Kind kind = Kind::Out;
    QString text;
};

// Whoever shows a session: told of every change as it happens.
class SessionView {
public:
    virtual ~SessionView() = default;
    // New pieces at the end of the transcript.
    virtual void pieces_added(const std::vector<ConsolePiece>& pieces) = 0;
    // Anything else changed: the transcript was cleared, the state, the status, the checks.
    virtual void state_changed() = 0;
};

class PracticeSession : public QObject {
public:
    enum class Mode { Run, Check };

    explicit PracticeSession(std::string key);
    ~PracticeSession() override;
    PracticeSession(const PracticeSession&) = delete;
    PracticeSession& operator=(const PracticeSession&) = delete;

    const std::string& key() const { return key_; }

    // Starts `request`, ending a shell that was left from the run before; `scripted_input` lines are
    // typed for the learner, one at each prompt, and with `end_after_script` the input ends when the
    // program asks for more than they hold (a check run's answers). `finished` runs on this thread with
    // the result once the program has ended (also after Stop); with a shell, when the shell starts.
    void start(PracticeRunner& runner, RunRequest request, Mode mode, std::vector<QString> scripted_input,
               std::function<void(const RunResult&)> finished, bool end_after_script = false);
    // Stops the run; what it printed stays, and `sentence` says why it stopped.
    void stop(const QString& sentence);
    // A program, or a statement typed in the shell, is running.
    bool running() const { return run_ != nullptr && (!in_shell() || line_running_); }
    Mode mode() const { return mode_; }

    // A console run's input: the line goes to the program (or the shell) and is echoed after its prompt.
    void send_line(const QString& line);
    void end_input();
    bool waiting_for_input() const { return waiting_; }
    bool input_open() const { return run_ != nullptr && console_ && !input_ended_; }

    // The shell that follows a console run (RunRequest::shell), or that a line typed while nothing runs
    // starts: it lives while `shell_open`, and waits for a line while `shell_prompt` is not empty
    // (">>> ", or "... " within a block).
    bool shell_open() const { return run_ != nullptr && in_shell(); }
    const QString& shell_prompt() const { return shell_prompt_; }
    // Starts a shell of its own (`request`, of ShellMode::Alone) with `line` as its first line.
    void start_shell(PracticeRunner& runner, RunRequest request, const QString& line);
    // Interrupts the shell's statement that runs (the shell lives on).
    void interrupt();
    // Ends the shell; `note`, when there is one, says so in the console.
    void end_shell(const QString& note);
    // The lines typed at the shell's prompt, oldest first, for ↑ and ↓.
    const std::vector<QString>& shell_history() const { return shell_history_; }
    // Empties the console (Ctrl+L).
    void clear_console();
    // Counts the statements the shell has finished, so that a view can look again at what they changed.
    int shell_serial() const { return shell_serial_; }

    const std::vector<ConsolePiece>& transcript() const { return transcript_; }
    bool printed_anything() const { return printed_; }

    // What the card shows besides the console; the card sets them and reads them back after a
    // rebuild.
    QString status;
    QString explanation;
    int marked_line = 0;
    // What the last run was for, when a view starts more than one kind of check (a workspace's
    // milestones); -1 when it does not say.
    int purpose = -1;
    std::optional<RunResult> last_result;
    // Step through: the recording being replayed (none when no replay is on), the step shown and the
    // code it was recorded from; here so that a rebuilt page replays on from the same step.
    std::shared_ptr<const Trace> trace;
    std::size_t trace_step = 0;
    QString traced_code;
    QString traced_file;  // in a workspace: the file that ran
    // The learner changed the code (or a workspace's files) since the results a view shows were made
    // (a check's marks, a tests run's list): they are out of date. The view sets it, and clears it
    // when it starts a run that makes such results anew.
    bool results_out_of_date = false;
    // Counts starts and ends of runs, so that a view redraws results only when they changed.
    int version() const { return version_; }
    // Changes whenever the transcript starts anew.
    int transcript_serial() const { return transcript_serial_; }

    void attach(SessionView* view);
    void detach(SessionView* view);
    SessionView* view() const { return view_; }
    void notify_state();

    // Events from the runner's thread wait here until the next frame takes them all at once.
    void take_events();

private:
    void add_pieces(std::vector<ConsolePiece> pieces);
    void add_note(const QString& sentence);
    void finish(RunResult result);
    void program_finished(RunResult result);
    void shell_finished(const RunResult& result);
    void shell_prompted(const QString& prompt);
    void launch(PracticeRunner& runner, RunRequest request);
    // Ends a run whose results no longer matter (a shell left behind), without waiting for it.
    void retire();
    bool in_shell() const { return shell_alone_ || shell_started_; }

    std::string key_;
    std::shared_ptr<PracticeRun> run_;
    // Runs ended by retire(), until their worker has gone, by the serial they ran under.
    std::map<int, std::shared_ptr<PracticeRun>> retired_;
    RunLimits limits_;
    bool workspace_ = false;
    bool shell_alone_ = false;
    bool shell_started_ = false;
    bool line_running_ = false;
    QString shell_prompt_;
    // A shell of its own: its first line, typed before the shell was there, and shown already.
    std::optional<QString> first_line_;
    QString shell_end_note_;
    std::vector<QString> shell_history_;
    int shell_serial_ = 0;
    int version_ = 0;
    int transcript_serial_ = 0;
    int serial_ = 0;
    Mode mode_ = Mode::Run;
    bool console_ = false;
    bool waiting_ = false;
    bool input_ended_ = false;
    bool printed_ = false;
    QString stop_sentence_;
    // A tests run: the colours of unittest's report, which comes on standard error.
    std::unique_ptr<TestReportColours> report_;
    std::deque<QString> scripted_;
    bool end_after_script_ = false;
    std::function<void(const RunResult&)> finished_;
    std::vector<ConsolePiece> transcript_;
    SessionView* view_ = nullptr;

    // Shared with the runner's thread.
    struct Inbox {
        std::mutex mutex;
        std::vector<RunEvent> events;
        bool posted = false;
    };
    std::shared_ptr<Inbox> inbox_ = std::make_shared<Inbox>();
    QTimer* frame_timer_ = nullptr;
    QElapsedTimer last_take_;
};

// Every item's session, for as long as the application runs.
class PracticeSessions {
public:
    PracticeSession& session(const std::string& key);
    // Stops the runs (and ends the shells) of sessions that no card shows, keeping their output.
    void stop_unseen();

private:
    std::map<std::string, std::unique_ptr<PracticeSession>> sessions_;
};

}  // namespace kelvara
