/*
 * Runs one practice item's program, or an interactive shell, on the runner's thread and turns what
 * it reports into the console's transcript on this thread. launch starts each run under a new
 * serial number: the runner's event callback puts events into an inbox shared with the worker
 * under a mutex and posts a queued call, which drains the inbox at most once a frame, or at once
 * for the shell's own events. The done callback posts finish. A call whose serial is no longer
 * current does nothing, so runs that were replaced or retired can never touch the transcript. A
 * console run can turn into a shell (ShellStarted); from then on running() means a typed statement
 * is executing, and finish says in a note how the shell ended.
 */
#include "app/practice/practice_session.hpp"

#include <QMetaObject>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <utility>

#include "runner/friendly_errors.hpp"
#include "runner/shell_run.hpp"

#include "app/practice/test_report.hpp"

namespace kelvara {

namespace {

// The console takes what the program printed at most once a frame, so that a flood of output
// costs the window one update per frame instead of one per line.
constexpr int FRAME_MS = 16;

std::string utf8(const QString& text) {
    // The size is passed explicitly, so text with embedded NUL characters survives whole.
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// "10 minutes", "1 minute", "90 seconds".
QString duration_text(std::chrono::milliseconds time) {
    // Milliseconds are cut down to whole seconds. For 600000 ms that is 600 seconds, which is "10
    // minutes"; for 90500 ms it is 90 seconds, which is not a whole number of minutes, so "90
    // seconds".
    const auto seconds = time.count() / 1000;
    if (seconds >= 60 && seconds % 60 == 0) {
        return seconds == 60 ? QStringLiteral("1 minute") : QStringLiteral("%1 minutes").arg(seconds / 60);
    }
    return seconds == 1 ? QStringLiteral("1 second") : QStringLiteral("%1 seconds").arg(seconds);
}

}  // namespace

// A single-shot timer, started for whatever is left of a frame when output arrives too soon after
// the last take. Being a child of the session, it goes with it.
PracticeSession::PracticeSession(std::string key) : key_(std::move(key)) {
    frame_timer_ = new QTimer(this);
    frame_timer_->setSingleShot(true);
    frame_timer_->setInterval(FRAME_MS);
    QObject::connect(frame_timer_, &QTimer::timeout, this, [this] { take_events(); });
}

PracticeSession::~PracticeSession() {
    // No event may arrive once the session is going: end the runs and wait for their workers first.
    ++serial_;
    run_.reset();
    retired_.clear();
}

void PracticeSession::start(PracticeRunner& runner, RunRequest request, Mode mode,
                            std::vector<QString> scripted_input,
                            std::function<void(const RunResult&)> finished, bool end_after_script) {
    // Stopping here only when a program or a shell statement is running. A shell idle at its
    // prompt does not count, so it is retired below.
    if (running()) {
        return;
    }
    // Running again starts afresh: the shell of the run before goes with its names.
    retire();
    mode_ = mode;
    // Each line is taken off the front at each wait for input, in take_events.
    scripted_.assign(scripted_input.begin(), scripted_input.end());
    end_after_script_ = end_after_script;
    finished_ = std::move(finished);
    transcript_.clear();
    // Tells the view the transcript begins anew, rather than having pieces added to it.
    ++transcript_serial_;
    // Only a tests run gets a report. Its standard error then passes through it in take_events and
    // finish.
    report_ = request.run_tests ? std::make_unique<TestReportColours>() : nullptr;
    last_result.reset();
    trace.reset();
    trace_step = 0;
    explanation.clear();
    marked_line = 0;
    ++version_;
    launch(runner, std::move(request));
}

void PracticeSession::start_shell(PracticeRunner& runner, RunRequest request, const QString& line) {
    // Stricter than running(): any run at all, even a shell idle at its prompt, blocks a new
    // shell.
    if (run_ != nullptr) {
        return;
    }
    // The transcript, the result and the checks of the run before stay.
    scripted_.clear();
    end_after_script_ = false;
    finished_ = {};
    request.shell = ShellMode::Alone;
    request.console = true;
    launch(runner, std::move(request));
    // These three are set after launch because launch resets them. No event can be taken before
    // this returns, since the posts are queued to this thread.
    shell_alone_ = true;
    line_running_ = true;
    // Shown at once, as typed after its prompt; it goes to the shell when the shell first asks.
    first_line_ = line;
    // A line equal to the last one in the history is not stored twice.
    if (shell_history_.empty() || shell_history_.back() != line) {
        shell_history_.push_back(line);
    }
    add_pieces({{ConsolePiece::Kind::Prompt, QStringLiteral(">>> ")}, {ConsolePiece::Kind::Input, line + '\n'}});
    notify_state();
}

void PracticeSession::launch(PracticeRunner& runner, RunRequest request) {
    console_ = request.console;
    limits_ = request.limits;
    // Kept for the explanation of a failed shell line.
    workspace_ = request.workspace.has_value();
    waiting_ = false;
    input_ended_ = false;
    printed_ = false;
    stop_sentence_.clear();
    shell_alone_ = false;
    shell_started_ = false;
    line_running_ = false;
    shell_prompt_.clear();
    first_line_.reset();
    shell_end_note_.clear();
    {
        std::lock_guard lock(inbox_->mutex);
        // Leftover events from the run before must not appear in the new one's console.
        inbox_->events.clear();
    }
    const int serial = ++serial_;
    const std::shared_ptr<Inbox> inbox = inbox_;
    // The posted flag lets the worker queue at most one call per batch; take_events clears it. An
    // urgent event queues another call even while one is pending.
    auto events = [this, inbox, serial](RunEvent event) {
        // On the runner's thread. The session waits for the run before it goes, so `this` is alive.
        std::lock_guard lock(inbox->mutex);
        // What the shell says (its prompt above all) shows at once: the learner waits for it, and it
        // never comes in a flood.
        const bool urgent = event.kind == RunEvent::Kind::ShellStarted || event.kind == RunEvent::Kind::Prompt ||
                            event.kind == RunEvent::Kind::LineFailed;
        inbox->events.push_back(std::move(event));
        if (!inbox->posted || urgent) {
            inbox->posted = true;
            QMetaObject::invokeMethod(
                this,
                [this, serial, urgent] {
                    // The run was retired or replaced since this call was queued.
                    if (serial != serial_) {
                        return;
                    }
                    if (urgent) {
                        frame_timer_->stop();
                        take_events();
                        return;
                    }
                    // The pending timer will take these events when the frame ends.
                    if (frame_timer_->isActive()) {
                        return;
                    }
                    // The first output after a quiet frame shows at once; more within the same frame
                    // waits for the frame's end.
                    const qint64 since = last_take_.isValid() ? last_take_.elapsed() : FRAME_MS;
                    if (since >= FRAME_MS) {
                        take_events();
                    } else {
                        frame_timer_->start(static_cast<int>(FRAME_MS - since));
                    }
                },
                Qt::QueuedConnection);
        }
    };
    // The result is moved into the queued call, so finish gets it on this thread.
    auto done = [this, serial](RunResult result) {
        QMetaObject::invokeMethod(
            this,
            [this, serial, result = std::move(result)]() mutable {
                if (serial == serial_) {
                    finish(std::move(result));
                } else {
                    retired_.erase(serial);  // its worker has done; nothing of it is shown
                }
            },
            Qt::QueuedConnection);
    };
    run_ = runner.start(std::move(request), std::move(done), std::move(events), true);
    notify_state();
}

void PracticeSession::retire() {
    // With no run there is nothing to retire.
    if (run_ == nullptr) {
        return;
    }
    run_->cancel();
    // Cancelled but not waited for. The run stays in retired_ under the serial it ran under, which
    // is the serial its done call carries, until that call erases it.
    retired_[serial_] = std::move(run_);
    // Its events already queued are now stale, and so is its done call, which only removes it from
    // retired_.
    ++serial_;
    frame_timer_->stop();
    {
        std::lock_guard lock(inbox_->mutex);
        inbox_->events.clear();
    }
    shell_alone_ = false;
    shell_started_ = false;
    line_running_ = false;
    shell_prompt_.clear();
    waiting_ = false;
}

void PracticeSession::stop(const QString& sentence) {
    if (!running()) {
        return;
    }
    // In a shell, Stop interrupts the running statement and leaves the shell open.
    if (in_shell()) {
        interrupt();
        return;
    }
    // Read by finish, which marks the result as cancelled and shows this sentence as the status.
    stop_sentence_ = sentence;
    run_->cancel();  // the result still arrives, with everything printed until now
}

void PracticeSession::interrupt() {
    if (in_shell() && line_running_ && run_ != nullptr) {
        run_->interrupt();
    }
}

void PracticeSession::end_shell(const QString& note) {
    if (!shell_open()) {
        return;
    }
    // Made non-empty even without a note, so shell_finished knows the end was on purpose. A lone
    // space trims to nothing, and add_note then adds no line.
    shell_end_note_ = note.isEmpty() ? QStringLiteral(" ") : note;
    run_->cancel();
}

void PracticeSession::send_line(const QString& line) {
    if (!input_open()) {
        return;
    }
    // The line goes to the program as UTF-8 with a newline.
    run_->send_input(utf8(line) + "\n");
    // At the shell's prompt, the line becomes the next statement, shown after the prompt the
    // console had beside its field.
    if (in_shell() && !line_running_) {
        // Shown after the shell's prompt, which the console shows beside its field while it waits.
        const QString prompt = shell_prompt_.isEmpty() ? QStringLiteral(">>> ") : shell_prompt_;
        add_pieces({{ConsolePiece::Kind::Prompt, prompt}, {ConsolePiece::Kind::Input, line + '\n'}});
        // Blank lines are not stored in the history, unlike the first line of start_shell.
        if (!line.trimmed().isEmpty() && (shell_history_.empty() || shell_history_.back() != line)) {
            shell_history_.push_back(line);
        }
        line_running_ = true;
        shell_prompt_.clear();
        notify_state();
        return;
    }
    // Echoed after its prompt, as a terminal shows what is typed.
    add_pieces({{ConsolePiece::Kind::Input, line + QLatin1Char('\n')}});
}

void PracticeSession::end_input() {
    if (!input_open()) {
        return;
    }
    // After this, input_open() is false, so no more lines can be sent.
    input_ended_ = true;
    run_->end_input();
    // The note is shown only when a program or a statement was reading. Ending input at the
    // shell's idle prompt adds none.
    if (!in_shell() || line_running_) {
        add_pieces({{ConsolePiece::Kind::Note, QStringLiteral("[end of input]\n")}});
    }
    notify_state();
}

void PracticeSession::clear_console() {
    // Only the console is emptied; the run and its results stay.
    transcript_.clear();
    ++transcript_serial_;
    notify_state();
}

void PracticeSession::take_events() {
    std::vector<RunEvent> events;
    {
        std::lock_guard lock(inbox_->mutex);
        // Swapped out under the lock so that the worker waits only for the swap. Clearing posted
        // lets its next event queue a new call.
        events.swap(inbox_->events);
        inbox_->posted = false;
    }
    std::vector<ConsolePiece> pieces;
    // Neighbouring pieces of one kind become one.
    const auto add = [&pieces](ConsolePiece::Kind kind, const QString& text) {
        if (!pieces.empty() && pieces.back().kind == kind) {
            pieces.back().text += text;
        } else {
            pieces.push_back({kind, text});
        }
    };
    bool state = false;
    // The shown limit comes from the default limits, in KiB: an output_bytes of 65536 would read
    // "64".
    const auto kib = QString::number(static_cast<qulonglong>(RunLimits{}.output_bytes >> 10));
    for (RunEvent& event : events) {
        switch (event.kind) {
            case RunEvent::Kind::Out:
            case RunEvent::Kind::Err: {
                // Output is what comes in floods: the next waits for the frame's end.
                last_take_.start();
                // Only standard output counts as printed.
                printed_ = printed_ || event.kind == RunEvent::Kind::Out;
                // In a tests run, standard error passes through the report, which may keep part of
                // it until more arrives.
                if (event.kind == RunEvent::Kind::Err && report_) {
                    for (ConsolePiece& piece : report_->take(from_utf8(event.text))) {
                        add(piece.kind, piece.text);
                    }
                } else {
                    add(event.kind == RunEvent::Kind::Out ? ConsolePiece::Kind::Out : ConsolePiece::Kind::Err,
                        from_utf8(event.text));
                }
                break;
            }
            case RunEvent::Kind::OutCut:
            case RunEvent::Kind::ErrCut:
                // Whatever the report still holds is flushed first, so it appears above the note.
                if (event.kind == RunEvent::Kind::ErrCut && report_) {
                    for (ConsolePiece& piece : report_->flush()) {
                        add(piece.kind, piece.text);
                    }
                }
                // Pushed directly rather than through add, so the note never merges into a
                // neighbouring note.
                pieces.push_back(
                    {ConsolePiece::Kind::Note,
                     QStringLiteral("\n[the rest of the output was not shown: only the first %1 KiB of "
                                    "what a program prints are kept]\n")
                         .arg(kib)});
                break;
            case RunEvent::Kind::WaitingForInput:
                waiting_ = true;
                state = true;
                break;
            case RunEvent::Kind::InputRead:
                waiting_ = false;
                state = true;
                break;
            case RunEvent::Kind::ShellStarted:
                // What came before belongs to the program, whose end is told now.
                add_pieces(std::exchange(pieces, {}));
                if (event.program && stop_sentence_.isEmpty()) {
                    program_finished(*event.program);
                }
                state = true;
                break;
            case RunEvent::Kind::Prompt:
                // Output taken so far goes into the transcript before the prompt changes the
                // state.
                add_pieces(std::exchange(pieces, {}));
                shell_prompted(from_utf8(event.text));
                state = true;
                break;
            case RunEvent::Kind::LineFailed:
                add_pieces(std::exchange(pieces, {}));
                add_note(from_utf8(
                    friendly_shell_explanation(event.error, event.stopped, limits_, workspace_)));
                break;
        }
    }
    add_pieces(std::move(pieces));
    // A scripted run answers each wait with its next line. Once the lines run out, input ends only
    // with end_after_script_; otherwise the learner types.
    if (waiting_ && input_open()) {
        if (!scripted_.empty()) {
            const QString line = scripted_.front();
            scripted_.pop_front();
            send_line(line);
        } else if (end_after_script_) {
            end_input();
        }
    }
    if (state) {
        notify_state();
    }
}

void PracticeSession::add_pieces(std::vector<ConsolePiece> pieces) {
    // Empty batches neither grow the transcript nor reach the view.
    if (pieces.empty()) {
        return;
    }
    transcript_.insert(transcript_.end(), pieces.begin(), pieces.end());
    if (view_ != nullptr) {
        // The view gets the same pieces just appended.
        view_->pieces_added(pieces);
    }
}

void PracticeSession::add_note(const QString& sentence) {
    if (sentence.isEmpty()) {
        return;
    }
    // On a line of its own, as a terminal would go on after a prompt.
    const bool fresh_line = transcript_.empty() || transcript_.back().text.endsWith(QLatin1Char('\n'));
    add_pieces({{ConsolePiece::Kind::Note, (fresh_line ? QString() : QStringLiteral("\n")) + sentence + '\n'}});
}

void PracticeSession::shell_prompted(const QString& prompt) {
    if (!in_shell()) {
        return;
    }
    // A prompt after a statement ran counts that statement. The first prompt of a shell of its own
    // is not counted, because its first line has not been sent yet.
    if (line_running_ && !first_line_) {
        ++shell_serial_;
    }
    waiting_ = false;
    // A shell of its own sends its first line at its first prompt and stays running, with no
    // prompt shown.
    if (first_line_) {
        // The first line of a shell of its own, shown already after its prompt.
        run_->send_input(utf8(*first_line_) + "\n");
        first_line_.reset();
        return;
    }
    line_running_ = false;
    shell_prompt_ = prompt;
}

// The console program has ended and its shell has begun, so the shell now decides running() and
// input.
void PracticeSession::program_finished(RunResult result) {
    scripted_.clear();
    shell_started_ = true;
    if (shell_alone_) {
        return;  // no program ran; its first line waits for the shell
    }
    line_running_ = false;
    last_result = std::move(result);
    ++version_;
    // Emptied before the call, so a run started from within the callback keeps the callback it is
    // given.
    const auto finished = std::move(finished_);
    finished_ = {};
    if (finished) {
        finished(*last_result);
    }
}

void PracticeSession::shell_finished(const RunResult& result) {
    // A copy is taken, so the note reads the limits of the run that ended.
    const RunLimits limits = limits_;
    QString note = shell_end_note_.trimmed();
    const QString again = QStringLiteral(" Type a line to start a new one.");
    // A deliberate end shows its note only; the checks below are skipped.
    if (!shell_end_note_.isEmpty()) {
        // Ended on purpose: the note says so, or nothing does.
    } else if (!result.failure.empty()) {
        note = from_utf8(result.failure);
    } else if (result.stopped == StopReason::InputWait) {
        note = QStringLiteral("The shell was closed after %1 without use.").arg(duration_text(limits.input_wait)) +
               again;
    } else if (result.stopped == StopReason::WallTime || result.stopped == StopReason::Cancelled) {
        note = QStringLiteral("What you typed did not stop when it was interrupted, so the shell was closed "
                              "and its names are gone.") +
               again;
    } else if (result.stopped == StopReason::CpuTime) {
        // The larger of the run's processor limit and the ceiling, or SHELL_PROCESSOR_SECONDS when
        // there is no ceiling, in whole minutes. With 60 seconds and a ceiling of 600, it reads
        // 10.
        note = QStringLiteral("The shell has used the %1 minutes of processor time it may use, so it was closed.")
                   .arg(std::max(limits.cpu_seconds, limits.cpu_ceiling_seconds > 0
                                                         ? limits.cpu_ceiling_seconds
                                                         : SHELL_PROCESSOR_SECONDS) /
                        60) +
               again;
    } else if (result.signal != 0) {
        const QString why = from_utf8(friendly_explanation(result, limits));
        note = (why.isEmpty() ? QStringLiteral("The shell was stopped by the system.") : why) +
               QStringLiteral(" The shell was closed.") + again;
    } else {
        note = QStringLiteral("The shell has ended.") + again;
    }
    add_note(note);
}

void PracticeSession::finish(RunResult result) {
    // Events still in the inbox are taken first, so everything printed comes before the result.
    frame_timer_->stop();
    take_events();
    if (report_) {
        add_pieces(report_->flush());
        report_.reset();
    }
    run_.reset();
    waiting_ = false;
    scripted_.clear();
    if (in_shell()) {
        const bool started = shell_started_;
        shell_alone_ = false;
        shell_started_ = false;
        line_running_ = false;
        shell_prompt_.clear();
        first_line_.reset();
        // A shell cancelled before it began and without a failure gets no note. This is the case
        // of a shell of its own ended before its first prompt.
        if (started || !result.failure.empty() || result.stopped != StopReason::Cancelled) {
            shell_finished(result);
        }
        shell_end_note_.clear();
        notify_state();
        return;
    }
    if (!stop_sentence_.isEmpty()) {
        // Stopped by the learner or by leaving the page: the program's own error is not the story.
        result.stopped = StopReason::Cancelled;
    }
    last_result = std::move(result);
    ++version_;
    const auto finished = std::move(finished_);
    finished_ = {};
    if (finished) {
        finished(*last_result);
    }
    // Set after the callback, so the stop sentence wins over any status the callback set.
    if (!stop_sentence_.isEmpty()) {
        status = stop_sentence_;
    }
    notify_state();
}

void PracticeSession::attach(SessionView* view) {
    view_ = view;
}

void PracticeSession::detach(SessionView* view) {
    // Only the attached view can detach. An old card going after a new card attached leaves the
    // new one in place.
    if (view_ == view) {
        view_ = nullptr;
    }
}

void PracticeSession::notify_state() {
    if (view_ != nullptr) {
        view_->state_changed();
    }
}

PracticeSession& PracticeSessions::session(const std::string& key) {
    // Created on first request and kept for good, so a rebuilt card finds the same session under
    // the same key.
    std::unique_ptr<PracticeSession>& slot = sessions_[key];
    if (!slot) {
        slot = std::make_unique<PracticeSession>(key);
    }
    return *slot;
}

void PracticeSessions::stop_unseen() {
    for (auto& [key, session] : sessions_) {
        if (session->view() != nullptr) {
            continue;
        }
        // The shell is checked first because running() is also true while a shell statement runs,
        // and stop would only interrupt that statement. Idle sessions are left alone.
        if (session->shell_open()) {
            session->end_shell(QStringLiteral("The shell ended when you left this practice card."));
        } else if (session->running()) {
            session->stop(
                QStringLiteral("Stopped when you left this practice card; the output so far is kept."));
        }
    }
}

}  // namespace kelvara
