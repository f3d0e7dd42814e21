/*
 * Fills slots of the practice card with the results of checks and of a "Run tests" run.
 * show_checks and show_tests both empty their slot through clear_slot first, so each call replaces
 * what was shown instead of adding to it. Each result line gets a mark, a colour and an accessible
 * name chosen from its status and from whether the results are fresh, from the last check, not yet
 * made, or out of date. Details appear only under fresh, current results. A summary follows the
 * lines, and a fully passed fresh check can add the button that records the item as done.
 */
#include "app/practice/checks_view.hpp"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <algorithm>

#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"

namespace kelvara::ui {

namespace {

// Decodes using the string's explicit length, so the conversion does not depend on a terminating
// null.
QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Wrapped at the card's width, however wide the window.
QLabel* wrapped(QWidget* parent, const QString& text, const QColor& colour, const QFont& font) {
    return text_label(parent, text, colour, font, QWIDGETSIZE_MAX);
}

}  // namespace

// The slot must already have a layout. takeAt(0) is repeated until it returns null. A spacer item
// has no widget, and deleting its null widget pointer does nothing.
void clear_slot(QWidget* slot) {
    // The spacing around each widget is an item of the layout too: both go, or empty space grows.
    QLayout* layout = slot->layout();
    while (QLayoutItem* item = layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

void show_checks(QWidget* panel, const ChecksShown& shown) {
    clear_slot(panel);
    const std::vector<CheckOutcome>& checks = shown.checks;
    // A fresh check is one just run. NotYet means no check has been made, so every mark below is ○
    // and no out-of-date state applies.
    const bool fresh = shown.when == ChecksShown::When::Fresh;
    const RunResult* result = shown.result;
    const auto passed = static_cast<int>(std::count_if(
        checks.begin(), checks.end(), [](const CheckOutcome& c) { return c.status == CheckStatus::Pass; }));
    const int total = static_cast<int>(checks.size());
    const bool never_checked = shown.when == ChecksShown::When::NotYet;
    const bool out_of_date = shown.out_of_date && !never_checked;
    // "LAST CHECK" covers both a saved earlier result and a fresh one that the learner has since
    // edited past.
    card_caption(panel,
                 fresh && !out_of_date ? QStringLiteral("CHECKS")
                 : never_checked       ? QStringLiteral("CHECKS")
                                       : QStringLiteral("LAST CHECK"),
                 false, 10, 4);
    for (const CheckOutcome& outcome : checks) {
        const bool ok = outcome.status == CheckStatus::Pass;
        const bool pending = never_checked;
        QString text = (pending ? QStringLiteral("\u25CB  ")
                        : ok    ? QStringLiteral("\u2713  ")
                                : QStringLiteral("\u2717  ")) +
                       from_utf8(outcome.label);
        // These notes are added only to current fresh results. A Timeout or NotRun check from an
        // older run gets just its ✗.
        if (outcome.status == CheckStatus::Timeout && fresh && !out_of_date) {
            text += QStringLiteral("  \u2014  the checks ran out of time here");
        } else if (outcome.status == CheckStatus::NotRun && fresh && !out_of_date) {
            text += QStringLiteral("  \u2014  not reached");
        }
        // Colour priority: grey for out of date comes first, then ink for not checked, then green
        // or brown by the pass state.
        QLabel* line = wrapped(panel, text,
                               out_of_date ? MUTED
                               : pending   ? INK
                               : ok        ? GREEN
                                           : WARNING_BROWN,
                               ui::font(Face::Body, 10));
        line->setAccessibleName((pending       ? QStringLiteral("Not checked yet: ")
                                 : out_of_date ? (ok ? QStringLiteral("Passed before your change: ")
                                                     : QStringLiteral("Failed before your change: "))
                                 : ok          ? QStringLiteral("Passed: ")
                                               : QStringLiteral("Failed: ")) +
                                from_utf8(outcome.label));
        place(panel, line, 2, 0, Anchor::Fill);
        // What the learner's code gave against what was expected, or the error it met, in Python's
        // own notation under the check.
        QString more;
        // A failed check shows its feedback, or its detail when there is no feedback. An errored
        // check shows its traceback, or its detail, trimmed of surrounding blank lines. Pass,
        // Timeout and NotRun checks get no detail line.
        if (outcome.status == CheckStatus::Fail) {
            more = from_utf8(!outcome.feedback.empty() ? outcome.feedback : outcome.detail);
        } else if (outcome.status == CheckStatus::Error) {
            more = from_utf8(!outcome.traceback.empty() ? outcome.traceback : outcome.detail).trimmed();
        }
        if (fresh && !out_of_date && !more.isEmpty()) {
            QLabel* detail = wrapped(panel, more, INK, ui::font(Face::Code, 9));
            detail->setObjectName(QStringLiteral("practice_check_detail"));
            detail->setTextInteractionFlags(Qt::TextSelectableByMouse);
            place(panel, detail, 1, 2, Anchor::Fill);
            // The 22-pixel left margin sets the detail under the label text, past its mark.
            detail->setContentsMargins(22, 0, 0, 0);
        }
    }
    QString summary;
    // result is set only for a fresh check, so this counts only for one. It is true when the run
    // ended with an error or was stopped for any reason.
    const bool program_failed = result != nullptr && (result->error || result->stopped != StopReason::None);
    // Marks alone cannot tell a program that crashed after its checks passed: the saved verdict can.
    const bool last_unfinished =
        shown.when == ChecksShown::When::Last && !shown.last_passed && passed == total;
    // With no checks at all, the fresh summary reads "0 of 0 checks pass." instead of a pass.
    const bool all_pass = passed == total && total > 0;
    // The branches run in priority order: never checked, out of date, failed program, unfinished
    // last run, all passed, then a count. An earlier state hides every later one.
    if (never_checked) {
        summary = QStringLiteral("Press %1 to run these checks on your code.").arg(shown.check_label);
    } else if (out_of_date) {
        summary = QStringLiteral(
                      "Out of date: you changed the code after this check. Press %1 to check it "
                      "again.")
                      .arg(shown.check_label);
    } else if (program_failed) {
        summary =
            QStringLiteral("%1 of %2 checks pass, but your program did not finish: %3 Mend that first.")
                .arg(passed)
                .arg(total)
                .arg(result->error ? QStringLiteral("it ended with %1.").arg(from_utf8(result->error->type))
                                   : QStringLiteral("it was stopped."));
    } else if (last_unfinished) {
        summary = QStringLiteral("Last check: %1 of %2 checks passed, but your program did not finish.")
                      .arg(passed)
                      .arg(total);
    } else if (all_pass) {
        // Other kinds of work supply their own wording for a fresh pass, and it takes precedence
        // over the practice card's texts.
        if (fresh && !shown.all_pass_summary.isEmpty()) {
            summary = shown.all_pass_summary;
        } else if (!shown.challenge && shown.done) {
            summary =
                fresh ? QStringLiteral("Task done \u2713") : QStringLiteral("Last check: task done \u2713");
        } else if (!shown.challenge && fresh && !shown.mark_below.isEmpty()) {
            // Not recorded yet, and the page's own button for it is right below: one offer, not two.
            summary = QStringLiteral(
                          "Every check passes: press \u201C%1\u201D below to record the task as "
                          "done.")
                          .arg(shown.mark_below);
        } else if (!shown.challenge && fresh) {
            summary = QStringLiteral("Every check passes.");
        } else {
            // This is reached for challenges, and for last results of tasks not yet recorded as
            // done.
            summary = !fresh ? QStringLiteral("Last check: every check passed.")
                      : shown.done
                          ? QStringLiteral("Every check passes.")
                          : QStringLiteral(
                                "Every check passes! Press \u201CMark as practiced\u201D to record it as "
                                "practiced.");
        }
    } else {
        summary = (fresh ? QStringLiteral("%1 of %2 checks pass.")
                         : QStringLiteral("Last check: %1 of %2 checks passed."))
                      .arg(passed)
                      .arg(total);
    }
    // Green and the mark-done button both require a pass that is complete, current and made by a
    // program that finished.
    const bool all = all_pass && !program_failed && !never_checked && !last_unfinished && !out_of_date;
    QLabel* summary_label = wrapped(panel, summary, all ? GREEN : INK, ui::font(Face::Semibold, 10));
    summary_label->setObjectName(QStringLiteral("practice_summary"));
    place(panel, summary_label, 6, 0, Anchor::Fill);
    // Verified here, so the item can be recorded as done right here, through the same operation.
    if (fresh && all && !shown.done && shown.mark_done && shown.mark_below.isEmpty()) {
        // A label given by the caller wins; otherwise the label depends on whether the item is a
        // challenge.
        QPushButton* mark = primary_button(panel,
                                           !shown.mark_label.isEmpty() ? shown.mark_label
                                           : shown.challenge ? QStringLiteral("Mark as practiced \u2713")
                                                             : QStringLiteral("Mark task done \u2713"),
                                           shown.mark_done);
        mark->setObjectName(QStringLiteral("practice_mark_done"));
        place(panel, mark, 8, 0, Anchor::Left);
    }
}

void show_tests(QWidget* slot, const RunResult& result, bool out_of_date) {
    clear_slot(slot);
    // The slot stays empty after clear_slot when the run could not start or was cancelled.
    if (!result.failure.empty() || result.stopped == StopReason::Cancelled) {
        return;
    }
    card_caption(slot, out_of_date ? QStringLiteral("LAST TESTS") : QStringLiteral("TESTS"), false, 10, 4);
    int passed = 0;
    for (const TestOutcome& test : result.tests) {
        const bool ok = test.status == TestOutcome::Status::Pass;
        const bool skipped = test.status == TestOutcome::Status::Skip;
        passed += ok ? 1 : 0;
        // Skipped tests are shown green but are not counted in passed.
        const QString mark = ok        ? QStringLiteral("\u2713  ")
                             : skipped ? QStringLiteral("\u25CB  ")
                                       : QStringLiteral("\u2717  ");
        QLabel* line = wrapped(slot, mark + from_utf8(test.name),
                               out_of_date     ? MUTED
                               : ok || skipped ? GREEN
                                               : WARNING_BROWN,
                               ui::font(Face::Body, 10));
        line->setAccessibleName(
            (ok        ? QStringLiteral("Passed")
             : skipped ? QStringLiteral("Skipped")
                       : QStringLiteral("Failed")) +
            (out_of_date ? QStringLiteral(" before your change: ") : QStringLiteral(": ")) +
            from_utf8(test.name));
        place(slot, line, 2, 0, Anchor::Fill);
        if (!test.message.empty() && !out_of_date) {
            QLabel* message = wrapped(slot, from_utf8(test.message), INK, ui::font(Face::Code, 9));
            message->setTextInteractionFlags(Qt::TextSelectableByMouse);
            message->setContentsMargins(22, 0, 0, 0);
            place(slot, message, 1, 2, Anchor::Fill);
        }
    }
    // tests_stopped_in names the test during which the whole process ended.
    const bool cut_short = !result.tests_stopped_in.empty();
    // Takes the larger of the results received and the number of tests discovered. For example, 5
    // tests found and 2 run gives "2 of the 5 tests ran". Without a discovered count, the number
    // of results is used.
    const std::size_t found = std::max(result.tests.size(), result.tests_found.value_or(0));
    // A test that ended the whole process (os._exit, a kill) took the rest with it: never "all pass".
    const QString summary =
        out_of_date ? QStringLiteral(
                          "Out of date: you changed your files after these tests ran. Press Run "
                          "tests to run them again.")
        : cut_short ? QStringLiteral(
                          "The tests stopped during %1: it ended the program, so %2 of the %3 tests "
                          "ran (%4 passed).")
                          .arg(from_utf8(result.tests_stopped_in))
                          .arg(result.tests.size())
                          .arg(found)
                          .arg(passed)
        : result.tests.empty() ? QStringLiteral(
                                     "No tests were found: a test file's name starts with test, "
                                     "such as test_library.py, and holds unittest.TestCase classes.")
                               : QStringLiteral("%1 of %2 tests pass.").arg(passed).arg(found);
    // Brown marks only a current run that was cut short. An out-of-date summary stays in ink.
    QLabel* summary_label =
        wrapped(slot, summary, cut_short && !out_of_date ? WARNING_BROWN : INK, ui::font(Face::Semibold, 10));
    summary_label->setObjectName(QStringLiteral("workspace_tests_summary"));
    place(slot, summary_label, 6, 0, Anchor::Fill);
}

}  // namespace kelvara::ui
