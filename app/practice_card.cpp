/*
 * Shows an editor where the learner runs, and for challenges checks, Python code for one lesson or
 * challenge, or a pointer to an online sandbox when no Python is found. The code comes from the
 * learner's saved file or the item's original; each edit restarts a single-shot timer, and
 * save_now writes it, or removes the file once it matches the original again. run builds a
 * RunRequest and starts it on the runner the app shares between cards; the result is posted back
 * to the card's thread and dropped unless its serial is still current. finish then fills the
 * output, explanation, status and checks, and records core challenge results. Optional parts live
 * in slot frames that are cleared and refilled.
 */
#include "app/practice_card.hpp"

#include <QBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

#include "app/code_editor.hpp"
#include "app/kelvara_app.hpp"
#include "app/sandbox.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"
#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "packs/packs.hpp"
#include "progress/errors.hpp"
#include "runner/friendly_errors.hpp"

namespace kelvara {

using namespace ui;

namespace {

// Typing saves the code this long after the last key, so that a burst of typing is one write.
constexpr int SAVE_DELAY_MS = 400;
// Bounds for the editor's height in lines; build uses the code's newline count plus 3, so 2
// newlines give 5, raised to 8, and 30 give 33, cut to 18.
constexpr int MIN_EDITOR_LINES = 8;
constexpr int MAX_EDITOR_LINES = 18;

// Whole KiB, rounded down by the shift: 65536 bytes give "64" and 1500 give "1".
QString kib(std::size_t bytes) {
    return QString::number(static_cast<qulonglong>(bytes >> 10));
}

// Builds the string from pointer and size, so any NUL characters in the text are kept.
std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A plain text box of a fixed height, which it also reports as the least it needs (it scrolls).
class FixedTextBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;
    // Keeps Qt's width hint but reports the fixed height as the least height, so a layout never
    // squeezes the box below it.
    QSize minimumSizeHint() const override { return {QPlainTextEdit::minimumSizeHint().width(), minimumHeight()}; }
};

// A plain box of two lines for what the program reads.
QPlainTextEdit* make_input_box(QWidget* parent, const QString& text) {
    auto* box = new FixedTextBox(text, parent);
    box->setObjectName(QStringLiteral("practice_input"));
    box->setAccessibleName(QStringLiteral("Program input"));
    box->setFont(ui::font(Face::Code, 9));
    box->setFrameShape(QFrame::NoFrame);
    // Tab moves focus out of the box instead of typing a tab character.
    box->setTabChangesFocus(true);
    box->setPlaceholderText(QStringLiteral("Nothing to read"));
    QPalette palette = box->palette();
    // The same colours in every group, so the box looks the same in an inactive window or when
    // disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, LIGHT_FIELD);
        palette.setColor(group, QPalette::Text, INK);
    }
    box->setPalette(palette);
    const QFontMetrics metrics(box->font());
    // Room for two lines of text plus 14 pixels.
    box->setFixedHeight(2 * metrics.lineSpacing() + 14);
    return box;
}

QPlainTextEdit* make_output_box(QWidget* parent) {
    auto* box = new FixedTextBox(parent);
    box->setObjectName(QStringLiteral("practice_output"));
    box->setAccessibleName(QStringLiteral("Program output"));
    box->setReadOnly(true);
    // Read-only, yet its text can still be selected and copied with mouse or keyboard.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setFont(ui::font(Face::Code, 9));
    box->setFrameShape(QFrame::NoFrame);
    box->setTabChangesFocus(true);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A maximum block count of 0 means Qt keeps every line of the output.
    box->setMaximumBlockCount(0);
    QPalette palette = box->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, CODE_PANEL_BACKGROUND);
        palette.setColor(group, QPalette::Text, CODE_PANEL_TEXT);
    }
    box->setPalette(palette);
    const QFontMetrics metrics(box->font());
    // Room for nine lines plus 12 pixels; longer output scrolls.
    box->setFixedHeight(9 * metrics.lineSpacing() + 12);
    return box;
}

}  // namespace

// Saved code files are kept beside the progress file.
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
    // The outer frame takes the inner card's palette, so its own filled background matches the
    // card.
    setPalette(inner->palette());

    // The first card creates the runner; every later card reuses the same one from the app.
    if (!app_.practice_runner) {
        app_.practice_runner = std::make_shared<PracticeRunner>();
    }
    runner_ = app_.practice_runner;
    // The card's widgets live in the inner card frame.
    content_ = inner;
    // Whether Python was found decides between the full card and the sandbox fallback.
    if (runner_->python_found()) {
        build();
    } else {
        build_without_python();
    }
}

PracticeCard::~PracticeCard() {
    // No result may arrive once the card is going: stop the run and wait for its worker first.
    run_.reset();
    // Flushes an edit made within the save delay; without an editor, as in the fallback, this
    // returns at once.
    save_now();
}

// Lessons get a button that opens the sandbox with the example; challenges get the app's own
// sandbox action with the starter code.
void PracticeCard::build_without_python() {
    card_caption(content_, QStringLiteral("PRACTICE"));
    const bool lesson = !item_.is_challenge();
    place(content_,
          text_label(content_,
                     QStringLiteral("Python 3 was not found on this computer, so code cannot run here; "
                                    "practise on %1 instead.")
                         .arg(SANDBOX_SITE_NAME),
                     INK, ui::font(Face::Body, 9), 620),
          5, 4, Anchor::Fill);
    if (lesson) {
        const QString code = item_.original_code;
        place(content_,
              default_button(content_, QStringLiteral("Copy example & open %1").arg(SANDBOX_SITE_NAME),
                             [this, code] { app_._open_python_sandbox(code); }),
              6, 0, Anchor::Left);
    } else {
        app_._add_python_sandbox_action(content_, item_.original_code);
    }
}

// Slots are appended to the card in the order they are made, so the isolation note sits under the
// intro and the save note, explanation, output and checks follow the action row.
void PracticeCard::build() {
    const bool challenge = item_.is_challenge();
    card_caption(content_, QStringLiteral("PRACTICE"));
    place(content_,
          text_label(content_,
                     challenge ? QStringLiteral("Write your solution here and check it offline, with the Python "
                                                "on this computer. Ctrl+Enter runs it.")
                               : QStringLiteral("Change the example and run it here, offline, with the Python on "
                                                "this computer. Ctrl+Enter runs it."),
                     INK, ui::font(Face::Body, 9), 620),
          5, 0, Anchor::Fill);
    isolation_slot_ = make_slot();
    if (!runner_->isolation_available()) {
        show_isolation_note();
    }

    // A read failure keeps the original code and stores the message; it can only be shown once
    // save_slot_ exists below.
    QString code = item_.original_code;
    try {
        if (const std::optional<std::string> saved = files_.load(item_.group, item_.id)) {
            code = QString::fromUtf8(saved->data(), static_cast<qsizetype>(saved->size()));
        }
    } catch (const IoError& error) {
        save_note_text_ = QStringLiteral("Could not read your saved code: %1").arg(QString::fromUtf8(error.what()));
    }
    editor_ = new CodeEditor(content_, code);
    editor_->set_visible_lines(std::clamp(static_cast<int>(code.count('\n')) + 3, MIN_EDITOR_LINES,
                                          MAX_EDITOR_LINES));
    // From the editor, Ctrl+Enter checks a challenge and plainly runs a lesson.
    editor_->on_run = [this] { run(item_.is_challenge()); };
    place(content_, editor_, 8, 0, Anchor::Fill);
    // Single-shot and restarted by every change, so only a pause of SAVE_DELAY_MS fires it.
    save_timer_ = new QTimer(this);
    save_timer_->setSingleShot(true);
    save_timer_->setInterval(SAVE_DELAY_MS);
    QObject::connect(save_timer_, &QTimer::timeout, this, [this] { save_now(); });
    QObject::connect(editor_, &QsciScintilla::textChanged, this, [this] { code_changed(); });

    // Only lessons get an input box; with input_ left null, challenge runs send no input.
    if (!challenge) {
        place(content_, text_label(content_, QStringLiteral("INPUT"), MUTED, ui::font(Face::Semibold, 8)), 8, 0,
              Anchor::Left);
        place(content_,
              text_label(content_, QStringLiteral("What input() reads, one line for each call."), MUTED,
                         ui::font(Face::Body, 8)),
              2, 0, Anchor::Left);
        input_ = make_input_box(content_, item_.example_input);
        place(content_, input_, 4, 0, Anchor::Fill);
    }

    QWidget* actions = row(content_, SURFACE);
    place(content_, actions, 10, 0, Anchor::Fill);
    run_button_ = primary_button(actions, QStringLiteral("Run"), [this] { run(false); });
    run_button_->setAccessibleDescription(QStringLiteral("Runs the code in the editor (Control+Enter)"));
    place(actions, run_button_, 0, 0, Anchor::Fill);
    static_cast<QBoxLayout*>(actions->layout())->addSpacing(8);
    if (challenge) {
        check_button_ = default_button(actions, QStringLiteral("Check solution"), [this] { run(true); });
        place(actions, check_button_, 0, 0, Anchor::Fill);
        static_cast<QBoxLayout*>(actions->layout())->addSpacing(8);
    }
    stop_button_ = default_button(actions, QStringLiteral("Stop"), [this] { stop(); });
    // Enabled only while a run is going on; see set_running.
    stop_button_->setEnabled(false);
    place(actions, stop_button_, 0, 0, Anchor::Fill);
    static_cast<QBoxLayout*>(actions->layout())->addSpacing(8);
    place(actions,
          default_button(actions,
                         challenge ? QStringLiteral("Reset to starter") : QStringLiteral("Reset to example"),
                         [this] { reset_code(); }),
          0, 0, Anchor::Fill);
    static_cast<QBoxLayout*>(actions->layout())->addSpacing(10);
    status_ = text_label(actions, QString(), MUTED, ui::font(Face::Body, 9));
    status_->setObjectName(QStringLiteral("practice_status"));
    place(actions, status_, 0, 0, Anchor::Fill);
    static_cast<QBoxLayout*>(actions->layout())->addStretch(1);

    // Ctrl+Enter also from the input box and the buttons of the card.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, this, [this] { run(item_.is_challenge()); });
    }

    save_slot_ = make_slot();
    // Shows the read failure from loading, if there was one.
    set_note(save_slot_, save_note_text_);
    explanation_slot_ = make_slot();
    output_slot_ = make_slot();

    if (challenge) {
        checks_panel_ = make_slot();
        // Restores the last recorded check only when a result exists: each check whose label is in
        // last_failed shows as failed and every other as passed, so checks A and B with
        // last_failed {"B"} give A passed, B failed.
        if (item_.last_passed) {
            std::vector<CheckOutcome> last;
            for (const PracticeCheck& check : item_.checks) {
                const bool failed = std::find(item_.last_failed.begin(), item_.last_failed.end(), check.label) !=
                                    item_.last_failed.end();
                last.push_back({check.label, failed ? CheckStatus::Fail : CheckStatus::Pass, {}});
            }
            show_checks(last, false);
        }
    }
}

void PracticeCard::code_changed() {
    // The flag lets save_now tell whether there is anything to write.
    save_pending_ = true;
    save_timer_->start();
}

void PracticeCard::save_now() {
    // Nothing to do when no edit is waiting or the card was built without Python.
    if (!save_pending_ || editor_ == nullptr) {
        return;
    }
    // The flag is cleared before the write, so a failed write is not tried again until the next
    // edit.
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
        // A successful write clears any earlier save or load message.
        set_note(save_slot_, QString());
    } catch (const IoError& error) {
        set_note(save_slot_, QStringLiteral("Could not save your code: %1").arg(QString::fromUtf8(error.what())));
    }
}

void PracticeCard::reset_code() {
    // No question is asked when the code already equals the original.
    if (editor_ == nullptr || editor_->code() == item_.original_code) {
        return;
    }
    const bool challenge = item_.is_challenge();
    if (!app_.desktop.ask_yes_no(app_.root, QStringLiteral("Reset your code?"),
                                 challenge ? QStringLiteral("Your code for this challenge is replaced by the "
                                                            "starter code.")
                                           : QStringLiteral("Your code for this lesson is replaced by the "
                                                            "example."))) {
        return;
    }
    editor_->set_code(item_.original_code);
    // Writes at once any change that is waiting, instead of leaving it to the timer.
    save_now();
}

void PracticeCard::set_running(bool running) {
    run_button_->setEnabled(!running);
    // Only challenge cards have a check button.
    if (check_button_ != nullptr) {
        check_button_->setEnabled(!running);
    }
    stop_button_->setEnabled(running);
}

void PracticeCard::run(bool check) {
    // A second run is ignored while one is going on.
    if (editor_ == nullptr || running()) {
        return;
    }
    RunRequest request;
    request.code = utf8(editor_->code());
    if (input_ != nullptr) {
        request.input = utf8(input_->toPlainText());
        // The input gets a final newline so the last line reads as a complete line: "3" becomes
        // "3\n"; empty input stays empty.
        if (!request.input.empty() && request.input.back() != '\n') {
            request.input += '\n';
        }
    }
    // A plain run sends no checks, even on a challenge.
    if (check) {
        request.checks = item_.checks;
    }
    request.limits = limits_;
    editor_->mark_line(0);
    status_->setText(check ? QStringLiteral("Checking\u2026") : QStringLiteral("Running\u2026"));
    set_running(true);
    // Each run takes a new serial, and the queued result is used only if it is still the newest: a
    // run with serial 3 that is stopped, raising it to 4, has its late result dropped.
    const int serial = ++run_serial_;
    // running() is true for as long as this handle is held.
    run_ = runner_->start(std::move(request), [this, serial, check](RunResult result) {
        // On the runner's thread: hand the result to the card's own thread. The card stops and waits
        // for the run before it goes, so `this` is alive here.
        QMetaObject::invokeMethod(
            this,
            [this, serial, check, result = std::move(result)] {
                if (serial == run_serial_) {
                    finish(result, check);
                }
            },
            Qt::QueuedConnection);
    });
}

void PracticeCard::stop() {
    if (!running()) {
        return;
    }
    ++run_serial_;  // a result already on its way is dropped
    // Releases the run handle, the same step the destructor uses to stop a run.
    run_.reset();
    set_running(false);
    status_->setText(QStringLiteral("Stopped."));
}

void PracticeCard::finish(const RunResult& result, bool check) {
    // Releasing the handle first makes running() false again before anything is shown.
    run_.reset();
    set_running(false);
    // A failure means the run produced no program result: its message becomes the explanation and
    // the output box is left as it was.
    if (!result.failure.empty()) {
        status_->setText(QString());
        set_explanation(QString::fromStdString(result.failure));
        return;
    }
    // The note appears even when the runner reported isolation as available, whenever this run was
    // not isolated.
    if (!result.isolated) {
        show_isolation_note();
    }

    QString shown = QString::fromUtf8(result.out.data(), static_cast<qsizetype>(result.out.size()));
    // Both streams report the same byte limit, limits_.output_bytes, in whole KiB.
    if (result.out_cut) {
        shown += QStringLiteral("\n[output cut: only the first %1 KiB are shown]\n").arg(kib(limits_.output_bytes));
    }
    if (!result.err.empty()) {
        // Error output starts on its own line when the normal output did not end with a newline.
        if (!shown.isEmpty() && !shown.endsWith('\n')) {
            shown += '\n';
        }
        shown += QString::fromUtf8(result.err.data(), static_cast<qsizetype>(result.err.size()));
        if (result.err_cut) {
            shown += QStringLiteral("\n[output cut: only the first %1 KiB are shown]\n").arg(kib(limits_.output_bytes));
        }
    }
    // The output box is made on the first finished run and reused after that.
    if (output_ == nullptr) {
        place(output_slot_, text_label(output_slot_, QStringLiteral("OUTPUT"), MUTED, ui::font(Face::Semibold, 8)),
              10, 0, Anchor::Left);
        output_ = make_output_box(output_slot_);
        place(output_slot_, output_, 4, 0, Anchor::Fill);
    }
    output_->setPlainText(shown);

    const std::string sentence = friendly_explanation(result, limits_);
    set_explanation(QString::fromStdString(sentence));
    // Only a positive line number is marked in the editor.
    if (result.error && result.error->line > 0) {
        editor_->mark_line(result.error->line);
    }

    // Status precedence: a time limit, then a Python error's type, then a non-zero exit status,
    // then a signal; otherwise the run time with two decimals, so 0.5 s shows "Finished in 0.50
    // s.".
    if (result.stopped == StopReason::WallTime || result.stopped == StopReason::CpuTime) {
        status_->setText(QStringLiteral("Stopped at the limit."));
    } else if (result.error) {
        status_->setText(QStringLiteral("Ended with %1.").arg(QString::fromStdString(result.error->type)));
    } else if (result.exit_code && *result.exit_code != 0) {
        status_->setText(QStringLiteral("Ended with exit status %1.").arg(*result.exit_code));
    } else if (result.signal != 0) {
        status_->setText(QStringLiteral("Stopped by the system."));
    } else {
        status_->setText(QStringLiteral("Finished in %1 s.").arg(result.seconds, 0, 'f', 2));
    }

    // Checks are shown, and recorded, only for a check run.
    if (!check) {
        return;
    }
    show_checks(result.checks, true);
    // Only core challenges record results; a save failure is shown in a dialog and the shown
    // checks stay.
    if (item_.records_results) {
        try {
            app_.progress.record_challenge_result(item_.id, result.all_checks_pass(), result.failed_labels());
        } catch (const IoError& error) {
            app_.desktop.show_error(app_.root, QStringLiteral("Could not save challenge progress"),
                                    QString::fromUtf8(error.what()));
        } catch (const ValidationError& error) {
            app_.desktop.show_error(app_.root, QStringLiteral("Could not save challenge progress"),
                                    QString::fromUtf8(error.what()));
        }
    }
}

// Rebuilds the panel from scratch; `fresh` tells a result just produced from one restored from
// progress.
void PracticeCard::show_checks(const std::vector<CheckOutcome>& checks, bool fresh) {
    clear_slot(checks_panel_);
    const auto passed = static_cast<int>(
        std::count_if(checks.begin(), checks.end(), [](const CheckOutcome& c) { return c.status == CheckStatus::Pass; }));
    const int total = static_cast<int>(checks.size());
    card_caption(checks_panel_, fresh ? QStringLiteral("CHECKS") : QStringLiteral("LAST CHECK"), false, 10, 4);
    for (const CheckOutcome& outcome : checks) {
        // Only a passed check gets a tick; failed, errored and not-reached checks all get a cross.
        const bool ok = outcome.status == CheckStatus::Pass;
        QString text = (ok ? QStringLiteral("\u2713  ") : QStringLiteral("\u2717  ")) + QString::fromStdString(outcome.label);
        if (outcome.status == CheckStatus::Error && !outcome.detail.empty()) {
            text += QStringLiteral("  \u2014  ") + QString::fromStdString(outcome.detail);
        } else if (outcome.status == CheckStatus::NotRun && fresh) {
            text += QStringLiteral("  \u2014  not reached");
        }
        QLabel* line = text_label(checks_panel_, text, ok ? GREEN : WARNING_BROWN, ui::font(Face::Body, 10), 620);
        line->setAccessibleName((ok ? QStringLiteral("Passed: ") : QStringLiteral("Failed: ")) +
                                QString::fromStdString(outcome.label));
        place(checks_panel_, line, 2, 0, Anchor::Fill);
    }
    QString summary;
    // With no checks at all, the summary reads "0 of 0 checks pass." but is still coloured green,
    // since passed equals total.
    if (passed == total && total > 0) {
        // The hint to mark the challenge as practiced is shown only on a fresh, all-passing result
        // for an item not yet practiced.
        summary = !fresh ? QStringLiteral("Last check: every check passed.")
                  : item_.practiced
                      ? QStringLiteral("Every check passes.")
                      : QStringLiteral("Every check passes! Press \u201CMark as practiced\u201D above to record "
                                       "it as practiced.");
    } else {
        // For example, 2 passed out of 3 gives "2 of 3 checks pass.", or "Last check: 2 of 3
        // checks passed." for restored results.
        summary = (fresh ? QStringLiteral("%1 of %2 checks pass.") : QStringLiteral("Last check: %1 of %2 checks passed."))
                      .arg(passed)
                      .arg(total);
    }
    QLabel* summary_label = text_label(checks_panel_, summary, passed == total ? GREEN : INK, ui::font(Face::Semibold, 10), 620);
    summary_label->setObjectName(QStringLiteral("practice_summary"));
    place(checks_panel_, summary_label, 6, 0, Anchor::Fill);
}

// Each slot is appended to the card with no spacing, so the order of calls fixes where it sits.
QWidget* PracticeCard::make_slot() {
    QWidget* slot = frame(content_, SURFACE);
    place(content_, slot, 0, 0, Anchor::Fill);
    return slot;
}

void PracticeCard::clear_slot(QWidget* slot) {
    // Deletes only the slot's direct child widgets; the slot itself stays in its place in the
    // card.
    for (QWidget* old : slot->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        delete old;
    }
}

void PracticeCard::set_note(QWidget* slot, const QString& text) {
    clear_slot(slot);
    // Empty text just clears the slot.
    if (!text.isEmpty()) {
        place(slot, text_label(slot, text, WARNING_BROWN, ui::font(Face::Body, 9), 620), 6, 0, Anchor::Fill);
    }
}

void PracticeCard::set_explanation(const QString& text) {
    clear_slot(explanation_slot_);
    if (!text.isEmpty()) {
        QLabel* sentence = text_label(explanation_slot_, text, WARNING_BROWN, ui::font(Face::Semibold, 10), 620);
        sentence->setObjectName(QStringLiteral("practice_explanation"));
        place(explanation_slot_, sentence, 10, 0, Anchor::Fill);
    }
}

void PracticeCard::show_isolation_note() {
    // Adds the note only once, so repeated runs without isolation do not rebuild it.
    if (isolation_slot_->findChild<QLabel*>() == nullptr) {
        set_note(isolation_slot_, QStringLiteral("Runs without isolation: bubblewrap is not available here, so your "
                                                 "code can reach your files and the network. The time and memory "
                                                 "limits still apply."));
    }
}

// ---- The one call of each page ------------------------------------------------------------------

namespace {

PracticeCard* place_card(KelvaraApp& app, QWidget* parent, PracticeItem item) {
    auto* practice = new PracticeCard(app, parent, std::move(item));
    place(parent, practice, 12, 0, Anchor::Fill);
    return practice;
}

}  // namespace

// Lessons keep their code under "lessons"; the example's input fills the input box, or it is left
// empty.
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const Lesson& lesson) {
    PracticeItem item;
    item.kind = PracticeItem::Kind::Lesson;
    item.group = "lessons";
    item.id = std::string(lesson.id);
    item.original_code = qs(lesson.example);
    item.example_input = lesson.example_input ? qs(*lesson.example_input) : QString();
    return place_card(app, parent, std::move(item));
}

// Core challenges keep their code under "challenges" and record check results; practiced means the
// id is in the completed list.
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const Challenge& challenge) {
    PracticeItem item;
    item.kind = PracticeItem::Kind::Challenge;
    item.group = "challenges";
    item.id = std::string(challenge.id);
    item.original_code = qs(challenge.starter_code);
    for (const ChallengeTest& test : challenge.tests) {
        item.checks.push_back({std::string(test.label), std::string(test.expression)});
    }
    item.records_results = true;
    const ProgressState& state = app.progress.state();
    item.practiced = std::find(state.completed_challenges.begin(), state.completed_challenges.end(), challenge.id) !=
                     state.completed_challenges.end();
    // A failed-label list is restored only together with a recorded last result.
    if (const bool* passed = state.challenge_last_results.find(challenge.id)) {
        item.last_passed = *passed;
        if (const std::vector<std::string>* failed = state.challenge_failed_tests.find(challenge.id)) {
            item.last_failed = *failed;
        }
    }
    return place_card(app, parent, std::move(item));
}

// Pack lessons keep their code under the pack id and start with no example input.
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const PackLesson& lesson) {
    PracticeItem item;
    item.kind = PracticeItem::Kind::PackLesson;
    item.group = std::string(PACK_ID);
    item.id = lesson.id;
    item.original_code = qs(lesson.example);
    return place_card(app, parent, std::move(item));
}

// Pack challenges only show their check results; whether they are practiced is passed in by the
// caller, and no last result is restored.
PracticeCard* add_practice_card(KelvaraApp& app, QWidget* parent, const PackChallenge& challenge, bool practiced) {
    PracticeItem item;
    item.kind = PracticeItem::Kind::PackChallenge;
    item.group = std::string(PACK_ID);
    item.id = challenge.id;
    item.original_code = qs(challenge.starter_code);
    for (const PackChallengeTest& test : challenge.tests) {
        item.checks.push_back({test.label, test.expression});
    }
    item.practiced = practiced;
    return place_card(app, parent, std::move(item));
}

}  // namespace kelvara
