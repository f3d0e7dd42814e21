/*
 * A project workspace card: a file panel and editor over the workspace folder, a step-through
 * replay, run controls, a status line, notes, a console, test results and optional milestone
 * checks. Edits are written to disk a short delay after the last keystroke, and before any run,
 * file switch, rename or reset. Runs go through the shared PracticeSession kept on the app: start
 * builds a RunRequest, sets the status and passes a callback that writes the outcome into the
 * session. state_changed and pieces_added then redraw the card from that session, so a card built
 * again shows the same run. purpose is PROGRAM, TESTS, STEPS or a milestone's index (0 or more).
 */
#include "app/practice/workspace_card.hpp"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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
#include "app/practice/file_panel.hpp"
#include "app/practice/milestones_view.hpp"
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
#include "progress/errors.hpp"

namespace kelvara {

using namespace ui;

namespace {

// The timer restarts on each edit, so the file is written 400 ms after the last keystroke.
constexpr int SAVE_DELAY_MS = 400;
// The editor's height follows its code between 14 and 28 lines.
constexpr int LEAST_EDITOR_LINES = 14;
constexpr int MOST_EDITOR_LINES = 28;
constexpr int CARD_WIDTH = QWIDGETSIZE_MAX;
// Beside the file list the editor keeps at least this width (about 50 columns of code); in a
// narrower card the list goes above it.
constexpr int EDITOR_LEAST_WIDTH = 440;
// Opened first, the fallback file to run, and the file milestone checks run from.
const QString MAIN_FILE = QStringLiteral("main.py");

QLabel* wrapped(QWidget* parent, const QString& text, const QColor& colour, const QFont& font) {
    return text_label(parent, text, colour, font, CARD_WIDTH);
}

// The suffix test is case-sensitive: "a.PY" does not count.
bool is_python(const QString& name) {
    return name.endsWith(QStringLiteral(".py"));
}

bool is_test_file(const QString& name) {
    // Only the part after the last '/' is tested: "pkg/test_sums.py" is a test file,
    // "tests/sums.py" is not.
    const QString leaf = name.section(QLatin1Char('/'), -1);
    return leaf.startsWith(QStringLiteral("test")) && is_python(leaf);
}

}  // namespace

WorkspaceCard::WorkspaceCard(KelvaraApp& app, QWidget* parent, ProjectWorkItem item)
    : QFrame(parent),
      app_(app),
      item_(std::move(item)),
      workspace_(Workspace::folder_for(CodeFiles::beside(app.progress.path()).folder(), item_.id)),
      code_files_(CodeFiles::beside(app.progress.path())) {
    setObjectName(QStringLiteral("workspace_card"));
    setAutoFillBackground(true);
    QFrame* inner = card(this, 12);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(inner);
    setPalette(inner->palette());
    content_ = inner;

    // The runner and the sessions are made by the first card that needs them and kept on the app,
    // so runs outlive any one card.
    if (!app_.practice_runner) {
        app_.practice_runner = std::make_shared<PracticeRunner>();
    }
    if (!app_.practice_sessions) {
        app_.practice_sessions = std::make_shared<PracticeSessions>();
    }
    sessions_ = app_.practice_sessions;
    card_caption(content_, QStringLiteral("YOUR WORKSPACE"));
    // Without Python the card shows only a note and returns before build, so none of its controls
    // and no session exist.
    if (!app_.practice_runner->python_found()) {
        place(content_,
              wrapped(content_,
                      QStringLiteral("Python 3 was not found on this computer, so the project cannot run "
                                     "here; build it on %1 instead.")
                          .arg(SANDBOX_SITE_NAME),
                      INK, ui::font(Face::Body, 9)),
              5, 0, Anchor::Fill);
        return;
    }
    // Keyed by project id, so a card built again for the same project finds the same session.
    session_ = &app_.practice_sessions->session("projects/" + item_.id);
    build();
    // Attached after build, because state_changed works on the widgets build makes.
    session_->attach(this);
    state_changed();
}

WorkspaceCard::~WorkspaceCard() {
    // Pending edits are written before the card goes.
    save_now();
    if (const std::shared_ptr<PracticeSessions> sessions = sessions_.lock();
        sessions && session_ != nullptr) {
        session_->detach(this);
        // stop_unseen runs on the next turn of the event loop, through the weak pointer, so
        // nothing is called if the sessions are gone by then.
        QTimer::singleShot(0, [weak = sessions_] {
            if (const std::shared_ptr<PracticeSessions> alive = weak.lock()) {
                alive->stop_unseen();
            }
        });
    }
}

void WorkspaceCard::build() {
    place(
        content_,
        wrapped(content_,
                QStringLiteral("Build the project here, offline. Its files stay in your workspace between "
                               "runs: what your program saves is there for the next run, and its modules "
                               "import each other. Run starts the file you pick; the console below is where "
                               "you type when it asks for input, and after the run its >>> prompt keeps your "
                               "program's names (\u2191/\u2193 bring back earlier lines, Ctrl+L clears the "
                               "console). A workspace holds at most %1 files and 20 MiB.")
                    .arg(Workspace::MAX_FILES),
                INK, ui::font(Face::Body, 9)),
        5, 0, Anchor::Fill);
    QWidget* where = wrapping_row(content_, SURFACE, 6);
    place(content_, where, 6, 0, Anchor::Fill);
    QLabel* folder = text_label(where, QString::fromStdString(workspace_.folder().string()), MUTED,
                                ui::font(Face::Code, 8));
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    folder->setAccessibleName(QStringLiteral("Workspace folder"));
    place(where, folder);
    place(where, default_button(where, QStringLiteral("Open folder"), [this] {
              save_now();
              // A folder no file manager could open gives a warning dialog.
              if (!app_.desktop.open_folder(QString::fromStdString(workspace_.folder().string()))) {
                  app_.desktop.show_warning(app_.root, QStringLiteral("Could not open the folder"),
                                            QStringLiteral("No file manager could show %1.")
                                                .arg(QString::fromStdString(workspace_.folder().string())));
              }
          }));
    // Warns when runs cannot be isolated.
    if (!app_.practice_runner->isolation_available()) {
        place(content_,
              wrapped(content_,
                      QStringLiteral("Runs without isolation: bubblewrap is not available here, so your "
                                     "program can reach your files and the network."),
                      WARNING_BROWN, ui::font(Face::Body, 9)),
              6, 0, Anchor::Fill);
    }

    QWidget* work = row(content_, SURFACE);
    place(content_, work, 8, 0, Anchor::Fill);
    auto* work_layout = static_cast<QBoxLayout*>(work->layout());
    work_layout->setSpacing(10);
    files_ = new FilePanel(work);
    files_->setPalette(content_->palette());
    work_layout->addWidget(files_, 0, Qt::AlignTop);
    // The code's lines are what the learner reads and writes: the file list gives way first.
    files_->give_way_in(work, EDITOR_LEAST_WIDTH);
    QWidget* editing = frame(work, SURFACE);
    work_layout->addWidget(editing, 1);
    open_label_ = text_label(editing, QString(), MUTED, ui::font(Face::Semibold, 8));
    place(editing, open_label_, 0, 4, Anchor::Fill);
    editor_ = new_code_editor(editing, {});
    editor_->grow_with_code(LEAST_EDITOR_LINES, MOST_EDITOR_LINES);
    // The editor's own run request starts the chosen file, like the Run button.
    editor_->on_run = [this] { run(); };
    place(editing, new FocusFrame(editing, editor_, SURFACE), 0, 0, Anchor::Fill);
    // The replay stands directly under the code it marks, beside the file list, and before the
    // buttons and the console in the keyboard's order.
    step_view_ = new StepView(editing, editor_);
    place(editing, step_view_, 0, 0, Anchor::Fill);
    box_of(editing)->addStretch(1);  // the editor keeps its own height when the file list is taller
    save_timer_ = new QTimer(this);
    save_timer_->setSingleShot(true);
    save_timer_->setInterval(SAVE_DELAY_MS);
    QObject::connect(save_timer_, &QTimer::timeout, this, [this] { save_now(); });
    // Each edit goes through editor_changed, which schedules the save.
    editor_->on_code_changed(this, [this] { editor_changed(); });

    // The file panel's requests come here. Each one reports its errors in the note slot.
    files_->on_open = [this](const QString& name) { open_file(name); };
    files_->on_new = [this](const QString& name) { new_file(name); };
    files_->on_rename = [this](const QString& from, const QString& to) { rename_file(from, to); };
    files_->on_delete = [this](const QString& name) { delete_file(name); };

    QWidget* actions = wrapping_row(content_, SURFACE, 8);
    place(content_, actions, 10, 0, Anchor::Fill);
    run_button_ = primary_button(actions, QStringLiteral("Run"), [this] { run(); });
    run_button_->setAccessibleDescription(QStringLiteral("Runs the file chosen beside it (Control+Enter)"));
    place(actions, run_button_);
    QLabel* entry_label = text_label(actions, QStringLiteral("File to run:"), INK, ui::font(Face::Body, 9));
    place(actions, entry_label);
    entry_box_ = new QComboBox(actions);
    entry_box_->setObjectName(QStringLiteral("workspace_entry"));
    entry_box_->setAccessibleName(QStringLiteral("File to run"));
    // The wheel scrolls the page past it; it neither takes the keyboard nor changes the file.
    entry_box_->setFocusPolicy(Qt::StrongFocus);
    entry_label->setBuddy(entry_box_);
    entry_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The label is as tall as the Run button, so the two line up in the wrapping row.
    entry_label->setMinimumHeight(run_button_->sizeHint().height());
    place(actions, entry_box_);
    tests_button_ = default_button(actions, QStringLiteral("Run tests"), [this] { run_tests(); });
    tests_button_->setAccessibleDescription(QStringLiteral("Runs the unittest tests of the workspace"));
    place(actions, tests_button_);
    step_button_ = default_button(actions, QStringLiteral("Step through"), [this] { step_through(); });
    step_button_->setAccessibleDescription(
        QStringLiteral("Runs the file once, recording each step, then replays it line by line"));
    place(actions, step_button_);
    stop_button_ = default_button(actions, QStringLiteral("Stop"), [this] { stop(); });
    place(actions, stop_button_);
    reset_button_ = default_button(actions, QStringLiteral("Reset project"), [this] { reset_project(); });
    reset_button_->setAccessibleDescription(
        QStringLiteral("Moves your files into a backup folder and starts again from the starter files"));
    keep_focus_off(reset_button_);
    place(actions, reset_button_);

    // Both Return and the keypad's Enter with Control run the program, from anywhere inside the
    // card.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | key), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, this, [this] { run(); });
    }

    status_ = wrapped(content_, QString(), MUTED, ui::font(Face::Body, 9));
    status_->setObjectName(QStringLiteral("practice_status"));
    // Its gap above belongs to it, so that an empty status line takes no room.
    status_->setContentsMargins(0, 6, 0, 0);
    status_->hide();
    place(content_, status_, 0, 0, Anchor::Fill);
    // Each slot is its own frame, so its content can be cleared and replaced in place.
    note_slot_ = make_slot(content_);
    explanation_slot_ = make_slot(content_);
    place(content_, text_label(content_, QStringLiteral("CONSOLE"), MUTED, ui::font(Face::Semibold, 8)), 10,
          4, Anchor::Left);
    console_ = new ConsoleView(content_);
    // Lines typed in the console go to the running program or start a shell (see type_line).
    console_->on_line = [this](const QString& line) { type_line(line); };
    console_->on_end = [this] { session_->end_input(); };
    console_->on_clear = [this] { session_->clear_console(); };
    place(content_, console_, 0, 0, Anchor::Fill);
    step_view_->set_console(console_);
    step_view_->on_step = [this](std::size_t step) {
        // The step is kept in the session, so a card built again resumes the same step.
        session_->trace_step = step;
        follow_session(*console_, *session_, shown_transcript_, shown_pieces_, run_button_, replay_console());
    };
    step_view_->on_ended = [this] {
        // Back to what the run printed, all of it.
        session_->trace.reset();
        console_->clear();
        shown_pieces_ = 0;
        pieces_added(session_->transcript());
        follow_session(*console_, *session_, shown_transcript_, shown_pieces_,
                       session_->running() ? static_cast<QWidget*>(editor_) : run_button_);
    };
    tests_slot_ = make_slot(content_);
    // The milestones view is made only when at least one milestone has checks.
    if (std::any_of(item_.milestones.begin(), item_.milestones.end(),
                    [](const MilestoneItem& milestone) { return !milestone.checks.empty(); })) {
        milestones_ = new MilestonesView(content_, item_, code_files_);
        place(content_, milestones_, 0, 0, Anchor::Fill);
        milestones_->on_check = [this](int index) { check_milestone(index); };
    }

    try {
        // A failure to make the workspace becomes a note, and the card is still built.
        workspace_.create(item_.starter);
    } catch (const std::exception& error) {
        set_note(note_slot_,
                 QStringLiteral("Could not make your workspace: %1").arg(QString::fromUtf8(error.what())));
    }
    refresh_files();
    open_file(MAIN_FILE);
}

QWidget* WorkspaceCard::make_slot(QWidget* parent) {
    QWidget* slot = frame(parent, SURFACE);
    place(parent, slot, 0, 0, Anchor::Fill);
    return slot;
}

void WorkspaceCard::set_note(QWidget* slot, const QString& text) {
    clear_slot(slot);
    // Empty text leaves the slot cleared.
    if (!text.isEmpty()) {
        QLabel* note = wrapped(slot, text, WARNING_BROWN, ui::font(Face::Body, 9));
        note->setObjectName(QStringLiteral("workspace_note"));
        place(slot, note, 6, 0, Anchor::Fill);
    }
}

QString WorkspaceCard::entry() const {
    // Falls back to main.py when the box is missing or empty.
    return entry_box_ != nullptr && !entry_box_->currentText().isEmpty() ? entry_box_->currentText()
                                                                         : MAIN_FILE;
}

void WorkspaceCard::refresh_files() {
    std::vector<WorkspaceEntry> entries;
    try {
        // A failed listing leaves entries empty, so the panel and the box show no files.
        entries = workspace_.list();
    } catch (const std::exception& error) {
        set_note(note_slot_,
                 QStringLiteral("Could not list your files: %1").arg(QString::fromUtf8(error.what())));
    }
    files_->show_files(entries, open_name_);
    // The chosen file is kept across the rebuild. If it is gone, main.py is chosen. If that is
    // gone too, the first file is: findText gives -1 and max turns it into 0.
    const QString chosen = entry_box_->count() > 0 ? entry_box_->currentText() : MAIN_FILE;
    entry_box_->clear();
    bool tests = item_.has_tests;
    for (const WorkspaceEntry& entry : entries) {
        const QString name = from_utf8(entry.name);
        // Links are never offered as files to run, nor counted as tests.
        if (!entry.link && is_python(name)) {
            entry_box_->addItem(name);
        }
        tests = tests || (!entry.link && is_test_file(name));
    }
    const int index = entry_box_->findText(chosen);
    entry_box_->setCurrentIndex(index >= 0 ? index : std::max(0, entry_box_->findText(MAIN_FILE)));
    // Run tests shows when the project has tests or the workspace holds a test file.
    tests_button_->setVisible(tests);
}

void WorkspaceCard::open_file(const QString& name) {
    // The file already open and readable is not reloaded.
    if (name == open_name_ && readable_) {
        return;
    }
    // Saves before open_name_ changes, so pending edits go to the file they belong to.
    save_now();
    // A replay belongs to the traced file only.
    if (step_view_ != nullptr && step_view_->replaying() && name != session_->traced_file) {
        step_view_->end_replay(QStringLiteral("The replay ended: another file is open."));
    }
    open_name_ = name;
    QString text;
    readable_ = false;
    try {
        const std::string bytes = workspace_.read(utf8(name));
        text = from_utf8(bytes);
        // Text that does not come back as the same bytes is not UTF-8 text the editor can keep.
        readable_ = utf8(text) == bytes && bytes.find('\0') == std::string::npos;
        if (!readable_) {
            set_note(note_slot_, QStringLiteral("%1 is not a text file, so it is not shown here.").arg(name));
        } else {
            set_note(note_slot_, QString());
        }
    } catch (const WorkspaceError& error) {
        set_note(note_slot_, QString::fromUtf8(error.what()));
    } catch (const IoError& error) {
        set_note(note_slot_,
                 QStringLiteral("Could not open %1: %2").arg(name, QString::fromUtf8(error.what())));
    }
    // An unreadable file opens as an empty, read-only editor. editor_changed also ignores it, so
    // nothing is written over that file.
    opened_text_ = readable_ ? text : QString();
    // Loading the text with the editor's signals blocked keeps it from counting as an edit.
    const QSignalBlocker quiet(editor_);
    editor_->set_code(opened_text_);
    editor_->setReadOnly(!readable_);
    editor_->grow_with_code(LEAST_EDITOR_LINES, MOST_EDITOR_LINES);  // set quietly: fit it to the new text
    // Clears any error mark left from the previous file.
    editor_->mark_line(0);
    // Nothing from the new text waits to be saved.
    save_pending_ = false;
    open_label_->setText(readable_ ? name : QString());
    files_->select(open_name_);
}

void WorkspaceCard::editor_changed() {
    if (!readable_) {
        return;
    }
    save_pending_ = true;
    save_timer_->start();
    // An edit clears the error mark, since the line may no longer match.
    editor_->mark_line(0);
    files_changed();
}

void WorkspaceCard::save_now() {
    // Nothing to write, or no editor on a card without Python.
    if (!save_pending_ || editor_ == nullptr) {
        return;
    }
    // Cleared before the write. After a failed write, the edits are written again only after the
    // next change or an explicit save with new edits.
    save_pending_ = false;
    save_timer_->stop();
    const QString text = editor_->code();
    try {
        workspace_.write(utf8(open_name_), utf8(text));
        // opened_text_ now matches the disk, which show_result relies on to notice files a run
        // changed.
        opened_text_ = text;
        set_note(note_slot_, QString());
    } catch (const std::exception& error) {
        set_note(note_slot_,
                 QStringLiteral("Could not save %1: %2").arg(open_name_, QString::fromUtf8(error.what())));
    }
}

void WorkspaceCard::new_file(const QString& name) {
    try {
        workspace_.add(utf8(name));
    } catch (const std::exception& error) {
        set_note(note_slot_, QString::fromUtf8(error.what()));
        return;
    }
    // The panel's name field is emptied only after the file was made.
    files_->name_field()->clear();
    refresh_files();
    // The new file opens and takes the keyboard.
    open_file(name);
    editor_->setFocus(Qt::OtherFocusReason);
    files_changed();
}

void WorkspaceCard::rename_file(const QString& from, const QString& to) {
    // Saves first, so the renamed file holds the current text.
    save_now();
    try {
        workspace_.rename(utf8(from), utf8(to));
    } catch (const std::exception& error) {
        set_note(note_slot_, QString::fromUtf8(error.what()));
        return;
    }
    files_->name_field()->clear();
    // Later saves of the open file go to its new name.
    if (open_name_ == from) {
        open_name_ = to;
        open_label_->setText(to);
    }
    set_note(note_slot_, QString());
    refresh_files();
    files_changed();
}

void WorkspaceCard::delete_file(const QString& name) {
    const QString shown = QString::fromStdString(Workspace::shown_name(utf8(name)));
    // The dialog's default answer is No.
    if (!app_.desktop.ask_yes_no(
            app_.root, QStringLiteral("Delete %1?").arg(shown),
            QStringLiteral("%1 is removed from your workspace. This cannot be undone.").arg(shown),
            Desktop::Answer::No)) {
        return;
    }
    // Drops the pending save of the file being deleted. Without this, save_now in open_file would
    // write it back.
    if (name == open_name_) {
        save_pending_ = false;
        save_timer_->stop();
    }
    try {
        workspace_.remove(utf8(name));
    } catch (const std::exception& error) {
        set_note(note_slot_, QString::fromUtf8(error.what()));
        return;
    }
    refresh_files();
    if (name == open_name_) {
        // Forces open_file to load again even when main.py itself was deleted and is the open
        // name.
        readable_ = false;
        open_file(MAIN_FILE);
    }
    files_changed();
}

void WorkspaceCard::reset_project() {
    // A workspace in use by a run is never reset.
    if (running()) {
        return;
    }
    if (!app_.desktop.ask_yes_no(app_.root, QStringLiteral("Reset the project?"),
                                 QStringLiteral("Your files are moved into a backup folder beside the "
                                                "workspace, and the workspace starts again from the "
                                                "starter files."),
                                 Desktop::Answer::No)) {
        return;
    }
    // Edits are saved before the files move to the backup.
    save_now();
    // The shell works in the folder that goes.
    session_->end_shell(QString());
    std::filesystem::path backup;
    try {
        // The backup takes its name from the current local time.
        backup = workspace_.reset(
            item_.starter,
            utf8(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss"))));
    } catch (const std::exception& error) {
        set_note(note_slot_,
                 QStringLiteral("Could not reset the project: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    // Forces main.py to load afresh from the new starter files.
    readable_ = false;
    refresh_files();
    open_file(MAIN_FILE);
    set_note(note_slot_,
             QStringLiteral("Your old files are kept in %1.").arg(QString::fromStdString(backup.string())));
    files_changed();
}

bool WorkspaceCard::running() const {
    return session_ != nullptr && session_->running();
}

void WorkspaceCard::run() {
    // A plain run gets a console and keeps a shell on its names once the program ends.
    RunRequest request;
    request.console = true;
    request.shell = ShellMode::AfterProgram;
    start(std::move(request), PROGRAM);
}

void WorkspaceCard::type_line(const QString& line) {
    if (step_view_->replaying()) {
        // At the replay's last step, the shell holds the names of that moment: back to the console as
        // the run left it, and on from there.
        step_view_->end_replay();
        step_view_->on_ended();
    }
    // An open input takes the line. With no run, the line starts a shell in the workspace. A line
    // typed while a run has no input open is dropped.
    if (session_->input_open()) {
        session_->send_line(line);
    } else if (!session_->running()) {
        // A shell of its own works in the workspace, where the project's modules import.
        save_now();
        RunRequest request;
        request.console = true;
        request.limits = app_.practice_limits;
        request.workspace = WorkspaceRun{workspace_.folder(), utf8(entry())};
        session_->start_shell(*app_.practice_runner, std::move(request), line);
    }
}

ReplayConsole WorkspaceCard::replay_console() const {
    if (!step_view_->replaying()) {
        return ReplayConsole::None;
    }
    return step_view_->at_last() ? ReplayConsole::AtLast : ReplayConsole::Elsewhere;
}

void WorkspaceCard::run_tests() {
    // Tests run without a console, with the TESTS purpose.
    RunRequest request;
    request.run_tests = true;
    start(std::move(request), TESTS);
}

void WorkspaceCard::step_through() {
    if (running()) {
        return;
    }
    // The recording is replayed on the file that runs, so that file is the one to show.
    open_file(entry());
    RunRequest request;
    request.console = true;
    request.trace = true;
    request.shell = ShellMode::AfterProgram;
    start(std::move(request), STEPS);
}

void WorkspaceCard::check_milestone(int index) {
    // Out-of-range indexes and milestones without checks are ignored.
    if (index < 0 || index >= static_cast<int>(item_.milestones.size()) ||
        item_.milestones[static_cast<std::size_t>(index)].checks.empty()) {
        return;
    }
    const MilestoneItem& milestone = item_.milestones[static_cast<std::size_t>(index)];
    RunRequest request;
    request.checks = milestone.checks;
    request.check_file = milestone.check_file;
    // The milestone's answers are typed at the program's questions, as the learner would type them.
    request.console = true;
    QStringList answers = QString::fromStdString(milestone.input).split(QLatin1Char('\n'));
    // A trailing newline leaves an empty last item, which is dropped: "3\n4\n" gives the answers
    // "3" and "4".
    if (!answers.isEmpty() && answers.back().isEmpty()) {
        answers.removeLast();
    }
    start(std::move(request), index, {answers.begin(), answers.end()});
}

void WorkspaceCard::start(RunRequest request, int purpose, std::vector<QString> scripted_input) {
    // No editor (no Python) or a run already going: nothing starts.
    if (editor_ == nullptr || running()) {
        return;
    }
    // The run sees the files as they stand in the editor.
    save_now();
    request.limits = app_.practice_limits;
    // Milestones are checked on the project as the learner runs it: from main.py.
    request.workspace = WorkspaceRun{workspace_.folder(), utf8(purpose >= 0 ? MAIN_FILE : entry())};
    // Fresh results are current until the next edit (see files_changed).
    session_->results_out_of_date = false;
    const bool check = purpose >= 0;
    // Milestone 0 reads "Checking milestone 1…", and a recording reads "Recording each step of
    // main.py…".
    session_->status = check              ? QStringLiteral("Checking milestone %1\u2026").arg(purpose + 1)
                       : purpose == TESTS ? QStringLiteral("Running the tests\u2026")
                       : purpose == STEPS ? QStringLiteral("Recording each step of %1\u2026").arg(entry())
                                          : QStringLiteral("Running %1\u2026").arg(entry());
    session_->purpose = purpose;
    // Keep the keyboard on a safe control: Stop takes over from the button that started the run
    // (a milestone's Check button is made anew when the results come).
    QWidget* focused = QApplication::focusWidget();
    const bool from_check =
        focused != nullptr && milestones_ != nullptr && milestones_->isAncestorOf(focused);
    const bool keep_keyboard =
        focused == run_button_ || focused == tests_button_ || focused == step_button_ || from_check;
    // The callback keeps the session pointer and copies of what it needs, not the card, which may
    // be gone when the run ends.
    PracticeSession* session = session_;
    const CodeFiles files = code_files_;
    const std::string id = item_.id;
    // The file and code at the start of the run; show_replay later requires both to match before
    // replaying.
    const QString traced_file = entry();
    const QString traced_code = editor_->code();
    // Any replay ends before the run starts.
    step_view_->end_replay();
    session_->start(
        *app_.practice_runner, std::move(request),
        check ? PracticeSession::Mode::Check : PracticeSession::Mode::Run, std::move(scripted_input),
        [session, files, id, purpose, check, traced_file, traced_code](const RunResult& result) {
            if (purpose == TESTS) {
                describe_tests(*session, result);
            } else {
                describe_result(*session, result, check, QStringLiteral("Your program printed nothing."));
            }
            // A recording is kept only for a step-through that recorded steps and was not
            // cancelled; the replay starts at step 0.
            if (purpose == STEPS && result.trace && !result.trace->empty() &&
                result.stopped != StopReason::Cancelled) {
                session->trace = result.trace;
                session->trace_step = 0;
                session->traced_code = traced_code;
                session->traced_file = traced_file;
                session->status += QStringLiteral(" Recorded %1 steps: go through them with the step bar.")
                                       .arg(result.trace->size());
            }
            // A milestone's result is saved unless the runner failed or the learner cancelled. A
            // save error is added to the status.
            if (check && result.failure.empty() && result.stopped != StopReason::Cancelled) {
                try {
                    files.save_check("projects", milestone_record(id, purpose),
                                     {result.all_checks_pass(), result.failed_labels()});
                } catch (const IoError& error) {
                    session->status += QStringLiteral(" The result could not be saved: %1")
                                           .arg(QString::fromUtf8(error.what()));
                }
            }
        },
        check);
    if (keep_keyboard) {
        stop_button_->setFocus(Qt::OtherFocusReason);
    }
    // Remembers which milestone's Check had the keyboard, so state_changed can return it there.
    return_focus_ = from_check ? purpose : -1;
    // Plain runs bring the console into view. Checks show their results elsewhere.
    if (app_.canvas != nullptr && app_.canvas->isAncestorOf(console_) && !check) {
        app_.canvas->ensureWidgetVisible(console_, 0, 24);
    }
}

void WorkspaceCard::stop() {
    if (running()) {
        session_->stop(QStringLiteral("Stopped."));
    }
}

void WorkspaceCard::pieces_added(const std::vector<ConsolePiece>& pieces) {
    // During a replay the console shows the replay's step. on_ended adds the missing pieces once
    // it ends.
    if (step_view_->replaying()) {
        return;  // the replay shows the console of its step; the rest comes when it ends
    }
    console_->append(pieces);
    // Counts pieces shown, so follow_session and on_ended know what the console already holds.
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

void WorkspaceCard::state_changed() {
    const bool is_running = session_->running();
    // True only on the first redraw after a run ends.
    const bool just_ended = saw_running_ && !is_running;
    saw_running_ = is_running;
    if (is_running) {
        stop_button_->setEnabled(true);
    }
    run_button_->setEnabled(!is_running);
    tests_button_->setEnabled(!is_running);
    step_button_->setEnabled(!is_running);
    // Stop hands the keyboard to Run before it is disabled: else it would fall on to Reset project.
    if (!is_running && stop_button_->hasFocus()) {
        run_button_->setFocus(Qt::OtherFocusReason);
    }
    reset_button_->setEnabled(!is_running);
    if (milestones_ != nullptr) {
        milestones_->set_checks_enabled(!is_running);
    }
    stop_button_->setEnabled(is_running);
    show_status(status_, status_text(*session_));
    // Redraws results only when the session has a new version.
    if (shown_version_ != session_->version()) {
        // The results of tests or of a milestone's check that arrive while the card shows come into
        // view; a card built again around results it showed before leaves the page where it stands.
        const bool arrived = shown_version_ >= 0 && !is_running;
        shown_version_ = session_->version();
        show_result();
        if (arrived && session_->purpose == TESTS) {
            bring_into_view(app_.canvas, tests_slot_);
        } else if (arrived && session_->purpose >= 0 && milestones_ != nullptr) {
            bring_into_view(app_.canvas, milestones_->results());
        }
    }
    // A new shell serial means statements ran, which may have changed files.
    if (shown_statements_ != session_->shell_serial()) {
        // What the shell's statements wrote shows in the files panel.
        shown_statements_ = session_->shell_serial();
        refresh_files();
    }
    // A console that lets go of the keyboard gives it back to the card: to the code while the program
    // runs on, to Run once it has ended.
    follow_session(*console_, *session_, shown_transcript_, shown_pieces_,
                   is_running ? static_cast<QWidget*>(editor_) : run_button_, replay_console());
    // Gives the keyboard back to the milestone Check button that started the finished run.
    if (!is_running && return_focus_ >= 0 && milestones_ != nullptr) {
        milestones_->focus_check(return_focus_);
        return_focus_ = -1;
    }
    if (just_ended) {
        // After any run ends, the step view may take the keyboard and scroll. It does so only if a
        // replay is shown.
        step_view_->recording_made(this);
    }
}

void WorkspaceCard::show_result() {
    clear_slot(explanation_slot_);
    if (!session_->explanation.isEmpty()) {
        QLabel* sentence =
            wrapped(explanation_slot_, session_->explanation, WARNING_BROWN, ui::font(Face::Semibold, 10));
        sentence->setObjectName(QStringLiteral("practice_explanation"));
        place(explanation_slot_, sentence, 10, 0, Anchor::Fill);
    }
    const RunResult* result = session_->last_result ? &*session_->last_result : nullptr;
    if (result != nullptr && !session_->running()) {
        // The program may have written, added or removed files: show the workspace as it is now, and
        // the open file's new text unless the learner has changes of their own not saved yet.
        refresh_files();
        // The open file is reloaded only if there are no unsaved edits and the disk differs from
        // what was opened. readable_ false keeps open_file from returning early.
        if (readable_ && !save_pending_) {
            try {
                const QString now = from_utf8(workspace_.read(utf8(open_name_)));
                if (now != opened_text_) {
                    readable_ = false;
                    open_file(open_name_);
                }
            } catch (const std::exception&) {
                // A file that can no longer be read, such as one the program removed, gives way to
                // main.py.
                readable_ = false;
                open_file(MAIN_FILE);
            }
        }
    }
    const bool error_in_open_file =
        session_->purpose != TESTS && open_name_ == (session_->purpose >= 0 ? MAIN_FILE : entry());
    editor_->mark_line(error_in_open_file ? session_->marked_line : 0);
    show_replay();
    show_run_results();
}

void WorkspaceCard::show_run_results() {
    const RunResult* result = session_->last_result ? &*session_->last_result : nullptr;
    // Test results show only for a finished tests run; otherwise the slot is emptied.
    if (result != nullptr && session_->purpose == TESTS && !session_->running()) {
        show_tests(tests_slot_, *result, session_->results_out_of_date);
    } else {
        clear_slot(tests_slot_);
    }
    if (milestones_ != nullptr) {
        milestones_->show_session(*session_);
    }
}

void WorkspaceCard::files_changed() {
    // Only the first change after a run redraws the results as out of date.
    if (!session_->results_out_of_date) {
        session_->results_out_of_date = true;
        show_run_results();
    }
}

void WorkspaceCard::show_replay() {
    // A replay shows only for a finished step-through of the open file whose code is unchanged
    // since the recording. Any mismatch ends a replay that is showing.
    if (session_->trace && !session_->running() && session_->last_result && session_->purpose == STEPS &&
        open_name_ == session_->traced_file && session_->traced_code == editor_->code()) {
        step_view_->show_trace(session_->trace, session_->last_result->out, session_->last_result->err,
                               session_->trace_step);
    } else if (step_view_->replaying()) {
        step_view_->end_replay();
    }
}

}  // namespace kelvara
