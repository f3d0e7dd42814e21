#pragma once

// The list of an item's checks on the practice card: each with ✓, ✗ or ○ (not checked yet), under a
// failed one what the code gave against what was expected (or the error it met), a summary that
// never calls a program that failed "all pass", and, once everything passed, the button that records
// the item as done right there.

#include <QString>
#include <functional>
#include <vector>

#include "runner/practice_runner.hpp"

class QWidget;

namespace kelvara::ui {

struct ChecksShown {
    enum class When { NotYet, Last, Fresh };
    std::vector<CheckOutcome> checks;
    When when = When::NotYet;
    const RunResult* result = nullptr;  // the run of a fresh check
    bool challenge = false;
    bool done = false;  // the item is recorded as done already
    // The saved verdict of the last check (When::Last): a program that ended with an error or was
    // stopped was not passed, whatever its checks' marks say.
    bool last_passed = false;
    QString check_label;  // "Check solution" or "Check task"
    std::function<void()> mark_done;
    // The page's own button right below that records the item as mark_done would: pointed to, not
    // repeated.
    QString mark_below;
    // The learner changed the code since these results were made: they are shown as out of date,
    // without their details and without an offer to record anything.
    bool out_of_date = false;
    // For other kinds of work (a project's milestone): the summary of a fresh pass and the label of
    // the button that records it; empty for the practice card's own.
    QString all_pass_summary;
    QString mark_label;
};

// Fills `panel` (a slot of the card) with `shown`, replacing what it held.
void show_checks(QWidget* panel, const ChecksShown& shown);

// Fills `slot` with the tests of a "Run tests" run, each with ✓, ✗ or ○ (skipped) and its message,
// and how many pass; empty when the run failed to start or was stopped. `out_of_date`: the learner
// changed the files since, so the list is shown as out of date.
void show_tests(QWidget* slot, const RunResult& result, bool out_of_date = false);

// Empties a slot of the card: its widgets and the spacing around them.
void clear_slot(QWidget* slot);

}  // namespace kelvara::ui
