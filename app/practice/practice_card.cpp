/*
 * Builds the practice card for one item: code editor, Run, Check, Step through and Stop buttons, a
 * status line, notes, a console and, when the item has checks, a checks panel. Runs belong to a
 * PracticeSession kept under the item's key in the app's shared PracticeSessions, not to the card:
 * the card attaches itself, starts runs through the session and redraws from its state in
 * state_changed() and pieces_added(), so a card built again picks up a run still going. The
 * learner's code is saved beside the progress file after a pause in typing, and removed again when
 * it equals the item's original. Without Python the card only points to the online sandbox.
 */
#include "app/practice/practice_card.hpp"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "app/kelvara_app.hpp"
#include "app/page_place.hpp"
#include "app/pages/sandbox.hpp"
#include "app/practice/checks_view.hpp"
#include "app/practice/code_editor.hpp"
#include "app/practice/console_view.hpp"
#include "app/practice/run_outcome.hpp"
#include "app/practice/step_view.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/focus_place.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"
#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "content/practice_checks.hpp"
#include "packs/packs.hpp"
#include "progress/errors.hpp"

namespace kelvara {

using namespace ui;

namespace {

// What the key hint says of the console's shell.
const QString SHELL_KEYS =
    QStringLiteral(" \u00B7 in the console, \u2191/\u2193 bring back earlier lines and Ctrl+L clears it");

// Typing saves the code this long after the last key, so that a burst of typing is one write.
constexpr int SAVE_DELAY_MS = 400;
// The editor grows with its code between these numbers of lines.
constexpr int LEAST_EDITOR_LINES = 8;
constexpr int MOST_EDITOR_LINES = 24;
// Labels wrap at the card's width, however wide the window.
constexpr int CARD_WIDTH = QWIDGETSIZE_MAX;

// The lines of an item's example input, as the learner would type them.
std::vector<QString> input_lines(const QString& text) {
    // A final newline gives no extra empty answer: "3\n4\n" and "3\n4" both give two lines, and an
    // empty text gives none.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    return {lines.begin(), lines.end()};
}

// What the card says once a run is over; kept in the session, so that it holds whether or not the
// card that started the run is still there.
void take_result(KelvaraApp& app, const PracticeItem& item, PracticeSession& session, const RunResult& result,
                 bool check) {
    // The text chosen here is what describe_result() is given for a program that printed nothing;
    // a challenge's text suggests calling the function with print().
    describe_result(session, result, check,
                    item.is_challenge()
                        ? QStringLiteral("Your program printed nothing: to try your function, call it with "
                                         "print(), or press Check solution.")
                        : QStringLiteral("Your program printed nothing."));
    // A run that failed to start or was cancelled records no check.
    if (!result.failure.empty() || result.stopped == StopReason::Cancelled) {
        return;
    }
    // A check goes to one of two stores: the code files for items that do not record results, the
    // progress file for those that do. on_checked is called only after the save has succeeded.
    if (check && !item.records_results) {
        // Lessons and pack items keep their last check beside the learner's code.
        try {
            CodeFiles::beside(app.progress.path())
                .save_check(item.group, item.id, {result.all_checks_pass(), result.failed_labels()});
            if (item.on_checked) {
                item.on_checked(result.all_checks_pass());
            }
        } catch (const IoError& error) {
            // A failed save is added to the status line, where the learner sees it with the run's
            // result, rather than shown as a dialog.
            session.status +=
                QStringLiteral(" The result could not be saved: %1").arg(QString::fromUtf8(error.what()));
        }
    }
    // Failing to record a challenge result, by an I/O or validation error, is shown as an error
    // dialog.
    if (check && item.records_results) {
        try {
            app.progress.record_challenge_result(item.id, result.all_checks_pass(), result.failed_labels());
        } catch (const IoError& error) {
            app.desktop.show_error(app.root, QStringLiteral("Could not save challenge progress"),
                                   QString::fromUtf8(error.what()));
        } catch (const ValidationError& error) {
            app.desktop.show_error(app.root, QStringLiteral("Could not save challenge progress"),
                                   QString::fromUtf8(error.what()));
        }
    }
}

}  // namespace

// files_ stands beside the progress file, the same place take_result() saves checks to.
PracticeCard::PracticeCard(KelvaraApp& app, QWidget* parent, PracticeItem item)
    : QFrame(parent), app_(app), item_(std::move(item)), files_(CodeFiles::beside(app.progress.path())) {
    setObjectName(QStringLiteral("practice_card"));
    setAutoFillBackground(true);
    setFrameShape(QFrame::NoFrame);
    // Looks like every other card: SURFACE with a LINE border, padding 12.
    QFrame* inner = card(this, 12);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(inner);
    // The outer frame takes the inner card's palette, so that its filled background matches the
    // card.
    setPalette(inner->palette());
    content_ = inner;

    // The first card that needs the runner or the sessions creates them; every later card shares
    // them through the app.
    if (!app_.practice_runner) {
        app_.practice_runner = std::make_shared<PracticeRunner>();
    }
    if (!app_.practice_sessions) {
        app_.practice_sessions = std::make_shared<PracticeSessions>();
    }
    // Only a weak pointer to the sessions is kept; the destructor locks it before using the
    // session.
    sessions_ = app_.practice_sessions;
    // session_ is set only when Python was found; after build_without_python() it stays null,
    // which running() treats as not running.
    if (app_.practice_runner->python_found()) {
        session_ = &app_.practice_sessions->session(item_.key());
        build();
        // build() comes first, so that every widget state_changed() touches exists; the call then
        // draws what the session already holds, a run in progress included.
        session_->attach(this);
        state_changed();
    } else {
        build_without_python();
    }
}

// Pending code and arguments are written before the card goes away.
PracticeCard::~PracticeCard() {
    save_now();
    if (const std::shared_ptr<PracticeSessions> sessions = sessions_.lock();
        sessions && session_ != nullptr) {
        session_->detach(this);
        // A rebuilt page shows the same item again at once; a run whose item is gone stops.
        QTimer::singleShot(0, [weak = sessions_] {
            if (const std::shared_ptr<PracticeSessions> alive = weak.lock()) {
                alive->stop_unseen();
            }
        });
    }
}

void PracticeCard::build_without_python() {
    card_caption(content_, QStringLiteral("PRACTICE"));
    place(content_,
          wrapped_label(content_,
                        QStringLiteral("Python 3 was not found on this computer, so code cannot run here; "
                                       "practise on %1 instead.")
                            .arg(SANDBOX_SITE_NAME),
                        INK, ui::font(Face::Body, 9)),
          5, 4, Anchor::Fill);
    // Items other than challenges get a button that opens the sandbox with their example; a
    // challenge uses the app's own sandbox action.
    if (!item_.is_challenge()) {
        const QString code = item_.original_code;
        place(content_,
              default_button(content_, QStringLiteral("Copy example & open %1").arg(SANDBOX_SITE_NAME),
                             [this, code] { app_._open_python_sandbox(code); }),
              6, 0, Anchor::Left);
    } else {
        app_._add_python_sandbox_action(content_, item_.original_code);
    }
}

void PracticeCard::build() {
    const bool challenge = item_.is_challenge();
    card_caption(content_, QStringLiteral("PRACTICE"));
    place(content_,
          wrapped_label(content_,
                        challenge
                            ? QStringLiteral("Write your solution here and check it offline, with the Python "
                                             "on this computer. What your program prints appears in the "
                                             "console below, and you type there when it asks for input. "
                                             "After a run, try your function at the console's >>> prompt.")
                            : QStringLiteral("Change the example and run it here, offline, with the Python "
                                             "on this computer. What it prints appears in the console "
                                             "below, and you type there when it asks for input. Each run "
                                             "starts in an empty folder that is cleared afterwards; a "
                                             "project's workspace keeps its files. After a run, the "
                                             "console's >>> prompt keeps your program's names: type one, "
                                             "or any expression, to see its value."),
                        INK, ui::font(Face::Body, 9)),
          5, 0, Anchor::Fill);
    place(content_,
          wrapped_label(content_,
                        (!item_.checks.empty()
                             ? QStringLiteral("Ctrl+Enter runs \u00B7 Ctrl+Shift+Enter checks \u00B7 "
                                              "Ctrl+E brings you back here")
                             : QStringLiteral("Ctrl+Enter runs \u00B7 Ctrl+E brings you back here")) +
                            SHELL_KEYS,
                        MUTED, ui::font(Face::Body, 8)),
          3, 0, Anchor::Fill);
    // Slots stand in the order they are made, so the isolation note stands above the editor; it is
    // filled now when isolation is already known to be missing, else by show_result() after a run.
    isolation_slot_ = make_slot();
    if (!app_.practice_runner->isolation_available()) {
        show_isolation_note();
    }

    // Saved code takes the place of the original; when reading fails, the original stays in the
    // editor and the message waits for save_slot_, made further down.
    QString code = item_.original_code;
    try {
        if (const std::optional<std::string> saved = files_.load(item_.group, item_.id)) {
            code = from_utf8(*saved);
        }
    } catch (const IoError& error) {
        save_note_text_ =
            QStringLiteral("Could not read your saved code: %1").arg(QString::fromUtf8(error.what()));
    }
    editor_ = new_code_editor(content_, code);
    editor_->grow_with_code(LEAST_EDITOR_LINES, MOST_EDITOR_LINES);
    editor_->on_run = [this] { run(false); };
    const bool checks = !item_.checks.empty();
    // The Check key of the editor, the Check button, the check shortcut and the checks panel all
    // exist only for an item with checks.
    if (checks) {
        editor_->on_check = [this] { run(true); };
    }
    place(content_, new FocusFrame(content_, editor_, SURFACE), 6, 0, Anchor::Fill);
    // The replay stands directly under the code it marks, and before the buttons and the console in
    // the keyboard's order.
    QWidget* step_slot = make_slot();
    step_view_ = new StepView(step_slot, editor_);
    place(step_slot, step_view_, 0, 0, Anchor::Fill);
    // Single-shot and restarted by every change, so the save comes SAVE_DELAY_MS after the last
    // key.
    save_timer_ = new QTimer(this);
    save_timer_->setSingleShot(true);
    save_timer_->setInterval(SAVE_DELAY_MS);
    QObject::connect(save_timer_, &QTimer::timeout, this, [this] { save_now(); });
    editor_->on_code_changed(this, [this] { code_changed(); });

    QWidget* actions = wrapping_row(content_, SURFACE, 8);
    place(content_, actions, 10, 0, Anchor::Fill);
    run_button_ = primary_button(actions, QStringLiteral("Run"), [this] { run(false); });
    run_button_->setAccessibleDescription(QStringLiteral("Runs the code in the editor (Control+Enter)"));
    place(actions, run_button_);
    // Only for an item that is not a challenge and has example input; code_changed() hides it
    // while the code differs from the original.
    if (!challenge && !item_.example_input.isEmpty()) {
        example_input_button_ = default_button(actions, QStringLiteral("Run with the example\u2019s input"),
                                               [this] { run_with_example_input(); });
        example_input_button_->setAccessibleDescription(
            QStringLiteral("Runs the example and types its input for you at each prompt"));
        place(actions, example_input_button_);
    }
    if (checks) {
        check_button_ = default_button(actions, check_label(), [this] { run(true); });
        check_button_->setAccessibleDescription(
            QStringLiteral("Runs the checks on your code (Control+Shift+Enter)"));
        place(actions, check_button_);
    }
    step_button_ = default_button(actions, QStringLiteral("Step through"), [this] { step_through(); });
    step_button_->setAccessibleDescription(
        QStringLiteral("Runs the code once, recording each step, then replays it line by line"));
    place(actions, step_button_);
    stop_button_ = default_button(actions, QStringLiteral("Stop"), [this] { stop(); });
    stop_button_->setEnabled(false);
    place(actions, stop_button_);
    QPushButton* reset = default_button(
        actions, challenge ? QStringLiteral("Reset to starter") : QStringLiteral("Reset to example"),
        [this] { reset_code(); });
    keep_focus_off(reset);
    place(actions, reset);

    status_ = wrapped_label(content_, QString(), MUTED, ui::font(Face::Body, 9));
    status_->setObjectName(QStringLiteral("practice_status"));
    // Its gap above belongs to it, so that an empty status line takes no room.
    status_->setContentsMargins(0, 6, 0, 0);
    status_->hide();
    place(content_, status_, 0, 0, Anchor::Fill);

    // Ctrl+Enter also from the console and the buttons of the card.
    auto shortcut = [this](const QKeySequence& keys, bool check) {
        auto* keys_shortcut = new QShortcut(keys, this);
        // WidgetWithChildrenShortcut keeps the keys to this card, so that with several cards on a
        // page each key press runs the code of the card that holds the focus.
        keys_shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(keys_shortcut, &QShortcut::activated, this, [this, check] { run(check); });
    };
    // Both the main Return key and the keypad's Enter.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        shortcut(QKeySequence(Qt::CTRL | key), false);
        if (checks) {
            shortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | key), true);
        }
    }

    save_slot_ = make_slot();
    set_note(save_slot_, save_note_text_);
    explanation_slot_ = make_slot();

    // Only items that take a command line get the arguments field; start() reads it for plain
    // runs.
    if (item_.command_line) {
        add_arguments_field();
    }
    place(content_, text_label(content_, QStringLiteral("CONSOLE"), MUTED, ui::font(Face::Semibold, 8)), 10,
          4, Anchor::Left);
    console_ = new ConsoleView(content_);
    console_->on_line = [this](const QString& line) { type_line(line); };
    // Ending the input and clearing the console go to the session, as the run's transcript is kept
    // there.
    console_->on_end = [this] { session_->end_input(); };
    console_->on_clear = [this] { session_->clear_console(); };
    place(content_, console_, 0, 0, Anchor::Fill);
    step_view_->set_console(console_);
    // Moving through the replay shows the console as it stood at that step.
    step_view_->on_step = [this](std::size_t step) {
        session_->trace_step = step;
        follow_session(*console_, *session_, shown_transcript_, shown_pieces_, run_button_, replay_console());
    };
    step_view_->on_ended = [this] {
        // Back to what the run printed, all of it.
        session_->trace.reset();
        console_->clear();
        shown_pieces_ = 0;
        // The whole transcript is appended again, counting from zero.
        pieces_added(session_->transcript());
        follow_session(*console_, *session_, shown_transcript_, shown_pieces_,
                       session_->running() ? static_cast<QWidget*>(editor_) : run_button_);
    };

    if (checks) {
        checks_panel_ = make_slot();
    }
}

QString PracticeCard::check_label() const {
    return item_.is_challenge() ? QStringLiteral("Check solution") : QStringLiteral("Check task");
}

bool PracticeCard::running() const {
    return session_ != nullptr && session_->running();
}

QPlainTextEdit* PracticeCard::output_box() const {
    return console_ != nullptr ? console_->transcript() : nullptr;
}

QLineEdit* PracticeCard::input_field() const {
    return console_ != nullptr ? console_->input_field() : nullptr;
}

// Every change restarts the save timer. The first change after a check marks its results out of
// date and redraws the checks panel once; later changes skip that until start() clears the flag
// with the next check.
void PracticeCard::code_changed() {
    save_pending_ = true;
    save_timer_->start();
    if (!session_->results_out_of_date) {
        session_->results_out_of_date = true;
        show_checks_panel();
    }
    if (example_input_button_ != nullptr) {
        // The example's input belongs to the example.
        example_input_button_->setVisible(editor_->code() == item_.original_code);
    }
}

void PracticeCard::save_now() {
    // Pending arguments are written even when the code has nothing pending; the code only when a
    // change is pending and an editor exists, which it does not without Python.
    if (arguments_pending_) {
        save_arguments();
    }
    if (!save_pending_ || editor_ == nullptr) {
        return;
    }
    save_pending_ = false;
    save_timer_->stop();
    const QString code = editor_->code();
    try {
        // The untouched original is not kept: the item then follows changes to its example.
        if (code == item_.original_code) {
            files_.remove(item_.group, item_.id);
        } else {
            files_.save(item_.group, item_.id, utf8(code));
        }
        // A save that succeeds clears the note of an earlier failure.
        set_note(save_slot_, QString());
    } catch (const IoError& error) {
        set_note(save_slot_,
                 QStringLiteral("Could not save your code: %1").arg(QString::fromUtf8(error.what())));
    }
}

void PracticeCard::reset_code() {
    // Nothing to ask when the code is already the original; the question's default answer is No.
    if (editor_ == nullptr || editor_->code() == item_.original_code) {
        return;
    }
    const bool challenge = item_.is_challenge();
    if (!app_.desktop.ask_yes_no(app_.root, QStringLiteral("Reset your code?"),
                                 item_.kind == PracticeItem::Kind::Exercise
                                     ? QStringLiteral("Your code for this exercise is replaced by the starter code.")
                                 : challenge ? QStringLiteral("Your code for this challenge is replaced by the "
                                                            "starter code.")
                                           : QStringLiteral("Your code for this lesson is replaced by the "
                                                            "example."),
                                 Desktop::Answer::No)) {
        return;
    }
    editor_->set_code(item_.original_code);
    // save_now() right after the reset writes or removes the file at once, when a change is
    // pending, instead of waiting for the timer.
    save_now();
}

void PracticeCard::run(bool check) {
    // Asked to check an item without checks, the card runs the code plainly.
    start(check && !item_.checks.empty(), {});
}

void PracticeCard::run_with_example_input() {
    start(false, input_lines(item_.example_input));
}

void PracticeCard::step_through() {
    start(false, {}, true);
}

void PracticeCard::type_line(const QString& line) {
    if (step_view_->replaying()) {
        // At the replay's last step, the shell holds the names of that moment: back to the console as
        // the run left it, and on from there.
        step_view_->end_replay();
        step_view_->on_ended();
    }
    // An open prompt takes the line as the program's input; with nothing running, the line starts
    // the shell with it; while a program runs without asking, the line goes nowhere.
    if (session_->input_open()) {
        session_->send_line(line);
    } else if (!session_->running()) {
        RunRequest request;
        request.console = true;
        request.limits = app_.practice_limits;
        session_->start_shell(*app_.practice_runner, std::move(request), line);
    }
}

ReplayConsole PracticeCard::replay_console() const {
    if (!step_view_->replaying()) {
        return ReplayConsole::None;
    }
    return step_view_->at_last() ? ReplayConsole::AtLast : ReplayConsole::Elsewhere;
}

void PracticeCard::start(bool check, std::vector<QString> scripted_input, bool trace) {
    // Nothing starts without an editor or while a run goes on, so a second press of Run does
    // nothing.
    if (editor_ == nullptr || running()) {
        return;
    }
    step_view_->end_replay();
    RunRequest request;
    request.code = utf8(editor_->code());
    request.trace = trace;
    request.console = true;
    if (arguments_field_ != nullptr && !check) {
        // The checks give the program their own arguments.
        request.arguments = split_arguments(arguments_field_->text());
    }
    // The shell follows a run (a recorded one too, with the names of its last step); never checks.
    request.shell = check ? ShellMode::None : ShellMode::AfterProgram;
    if (check) {
        // Checks run the program as it stands, typing the item's own answers at its questions, as
        // the learner would: the console shows each answer after its prompt.
        request.checks = item_.checks;
        request.check_file = item_.check_file;
        // For a check, the item's check input replaces any scripted input passed in.
        scripted_input = input_lines(QString::fromStdString(item_.check_input));
    }
    request.limits = app_.practice_limits;
    if (check) {
        // A check makes its results current before it runs; an edit during the run sets the flag
        // again through code_changed().
        session_->results_out_of_date = false;
    }
    // Keep the keyboard on a safe control: Stop takes over from the button that started the run.
    QWidget* focused = QApplication::focusWidget();
    // The focus is read before the run starts, as it stood when the learner pressed.
    const bool from_button = focused == run_button_ || focused == check_button_ ||
                             focused == example_input_button_ || focused == step_button_;
    session_->status = check   ? QStringLiteral("Checking\u2026")
                       : trace ? QStringLiteral("Recording each step\u2026")
                               : QStringLiteral("Running\u2026");
    // The callback holds no pointer to the card: it captures a copy of the item and of the code as
    // run, with the session and the app, so it also works once the card is gone.
    PracticeSession* session = session_;
    KelvaraApp* app = &app_;
    PracticeItem item = item_;
    session_->start(
        *app_.practice_runner, std::move(request),
        check ? PracticeSession::Mode::Check : PracticeSession::Mode::Run, std::move(scripted_input),
        [app, item = std::move(item), session, check, code = editor_->code()](const RunResult& result) {
            take_result(*app, item, *session, result, check);
            // A recording is kept only when it has steps and was not cancelled; traced_code ties
            // it to the code that was run, and show_replay() offers it only while the editor holds
            // that code.
            if (result.trace && !result.trace->empty() && result.stopped != StopReason::Cancelled) {
                session->trace = result.trace;
                session->trace_step = 0;
                session->traced_code = code;
                session->status += QStringLiteral(
                                       " Recorded %1 steps: go through them with the "
                                       "step bar.")
                                       .arg(result.trace->size());
            }
        },
        check);
    if (from_button) {
        stop_button_->setFocus(Qt::OtherFocusReason);
    }
    // Bring the console into view: what the program prints is what the learner wants to see now.
    if (app_.canvas != nullptr && app_.canvas->isAncestorOf(console_)) {
        app_.canvas->ensureWidgetVisible(console_, 0, 24);
    }
}

void PracticeCard::stop() {
    if (running()) {
        session_->stop(QStringLiteral("Stopped."));
    }
}

void PracticeCard::pieces_added(const std::vector<ConsolePiece>& pieces) {
    if (step_view_->replaying()) {
        return;  // the replay shows the console of its step; the rest comes when it ends
    }
    console_->append(pieces);
    // shown_pieces_ counts what the console holds, so that follow_session() can go on from there.
    shown_pieces_ += pieces.size();
    // The console grows with what the shell answers: the field the learner types in stays in view.
    if (console_->input_field()->hasFocus()) {
        // Once the console's new height is laid out.
        QTimer::singleShot(0, this, [this] {
            if (app_.canvas != nullptr && app_.canvas->isAncestorOf(console_)) {
                app_.canvas->ensureWidgetVisible(console_->input_field(), 0, 24);
            }
        });
    }
}

void PracticeCard::state_changed() {
    const bool is_running = session_->running();
    // just_ended is true only on the first call after a running session has stopped, so the step
    // view hears once of each run that ends.
    const bool just_ended = saw_running_ && !is_running;
    saw_running_ = is_running;
    // Stop is ready before Run goes, so that the keyboard focus never falls on Reset.
    if (is_running) {
        stop_button_->setEnabled(true);
    } else {
        run_button_->setEnabled(true);
        if (stop_button_->hasFocus()) {
            run_button_->setFocus(Qt::OtherFocusReason);
        }
    }
    // With Run already enabled and holding the focus, every button now takes the state that fits a
    // run going on or ended.
    run_button_->setEnabled(!is_running);
    if (check_button_ != nullptr) {
        check_button_->setEnabled(!is_running);
    }
    if (example_input_button_ != nullptr) {
        example_input_button_->setEnabled(!is_running);
    }
    step_button_->setEnabled(!is_running);
    stop_button_->setEnabled(is_running);

    show_status(status_, status_text(*session_));
    // The result is redrawn only when the session's version changes. A shown_version_ below zero
    // marks a card that has shown no version yet, so its first redraw does not scroll.
    if (shown_version_ != session_->version()) {
        // Check results that arrive while the card shows come into view; a card built again around
        // results it showed before leaves the page where it stands.
        const bool arrived = shown_version_ >= 0 && !is_running;
        shown_version_ = session_->version();
        show_result();
        if (arrived && checks_panel_ != nullptr && session_->mode() == PracticeSession::Mode::Check &&
            session_->last_result && session_->last_result->failure.empty()) {
            bring_into_view(app_.canvas, checks_panel_);
        }
    }
    // A console that lets go of the keyboard gives it back to the card: to the code while the program
    // runs on, to Run once it has ended.
    follow_session(*console_, *session_, shown_transcript_, shown_pieces_,
                   is_running ? static_cast<QWidget*>(editor_) : run_button_, replay_console());
    if (just_ended) {
        step_view_->recording_made(this);
    }
}

// The replay shows only for a finished run whose code is still in the editor; otherwise a replay
// in progress ends.
void PracticeCard::show_replay() {
    if (session_->trace && !session_->running() && session_->last_result &&
        session_->traced_code == editor_->code()) {
        step_view_->show_trace(session_->trace, session_->last_result->out, session_->last_result->err,
                               session_->trace_step);
    } else if (step_view_->replaying()) {
        step_view_->end_replay();
    }
}

void PracticeCard::show_result() {
    set_explanation(session_->explanation);
    editor_->mark_line(session_->marked_line);
    show_replay();
    // Known once a run has tried the sandbox: the first run finds out whether it can be made here.
    if (!app_.practice_runner->isolation_available()) {
        show_isolation_note();
    }
    show_checks_panel();
}

// Chooses what the panel holds: a fresh check's results; nothing while a check runs; the last
// recorded outcome, rebuilt from the labels that failed; or, for an empty panel, every check as
// not run. Otherwise the panel keeps what it shows. Example: checks A, B and C with last_failed
// {B} show A pass, B fail, C pass.
void PracticeCard::show_checks_panel() {
    if (checks_panel_ == nullptr) {
        return;
    }
    const RunResult* result = session_->last_result ? &*session_->last_result : nullptr;
    if (result != nullptr && session_->mode() == PracticeSession::Mode::Check && result->failure.empty()) {
        show_checks(result->checks, true, result);
        if (result->stopped != StopReason::Cancelled) {
            // What a later plain run shows as the last check.
            item_.last_passed = result->all_checks_pass();
            item_.last_failed = result->failed_labels();
        }
    } else if (session_->running() && session_->mode() == PracticeSession::Mode::Check) {
        clear_slot(checks_panel_);
    } else if (item_.last_passed) {
        std::vector<CheckOutcome> last;
        for (const PracticeCheck& check : item_.checks) {
            const bool failed = std::find(item_.last_failed.begin(), item_.last_failed.end(), check.label) !=
                                item_.last_failed.end();
            last.push_back({check.label, failed ? CheckStatus::Fail : CheckStatus::Pass, {}});
        }
        show_checks(last, false, nullptr);
    } else if (checks_panel_->layout()->count() == 0) {
        // The checks are known before the first try.
        std::vector<CheckOutcome> waiting;
        for (const PracticeCheck& check : item_.checks) {
            waiting.push_back({check.label, CheckStatus::NotRun, {}});
        }
        show_checks(waiting, false, nullptr);
    }
}

void PracticeCard::show_checks(const std::vector<CheckOutcome>& checks, bool fresh, const RunResult* result) {
    ChecksShown shown;
    shown.checks = checks;
    // The panel's heading goes by fresh first, then by whether a last check is known.
    shown.when = fresh               ? ChecksShown::When::Fresh
                 : item_.last_passed ? ChecksShown::When::Last
                                     : ChecksShown::When::NotYet;
    shown.result = result;
    shown.challenge = item_.is_challenge();
    shown.done = item_.done;
    shown.last_passed = item_.last_passed.value_or(false);
    shown.check_label = check_label();
    shown.mark_done = item_.mark_done;
    shown.mark_below = item_.mark_below;
    // A check of code the learner has changed since says nothing about the code as it is now.
    shown.out_of_date = session_->results_out_of_date;
    ui::show_checks(checks_panel_, shown);
}

// Each slot is placed at the card's end as soon as it is made, so its place is fixed by when it is
// made, even while it stays empty.
QWidget* PracticeCard::make_slot() {
    QWidget* slot = frame(content_, SURFACE);
    place(content_, slot, 0, 0, Anchor::Fill);
    return slot;
}

QLabel* PracticeCard::wrapped_label(QWidget* parent, const QString& text, const QColor& colour,
                                    const QFont& font) {
    return text_label(parent, text, colour, font, CARD_WIDTH);
}

void PracticeCard::set_note(QWidget* slot, const QString& text) {
    // An empty text leaves the slot empty.
    clear_slot(slot);
    if (!text.isEmpty()) {
        place(slot, wrapped_label(slot, text, WARNING_BROWN, ui::font(Face::Body, 9)), 6, 0, Anchor::Fill);
    }
}

void PracticeCard::set_explanation(const QString& text) {
    clear_slot(explanation_slot_);
    if (!text.isEmpty()) {
        QLabel* sentence =
            wrapped_label(explanation_slot_, text, WARNING_BROWN, ui::font(Face::Semibold, 10));
        sentence->setObjectName(QStringLiteral("practice_explanation"));
        place(explanation_slot_, sentence, 10, 0, Anchor::Fill);
    }
}

void PracticeCard::show_isolation_note() {
    // Filled only once: a label already in the slot means the note is there.
    if (isolation_slot_->findChild<QLabel*>() == nullptr) {
        set_note(isolation_slot_,
                 QStringLiteral("Runs without isolation: bubblewrap is not available here, so your "
                                "code can reach your files and the network. The time and memory "
                                "limits still apply."));
    }
}

}  // namespace kelvara
