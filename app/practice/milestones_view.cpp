/*
 * Shows a project's milestones, each with the mark of its saved check and a Check button, and
 * rebuilds the whole list on every show_session(). A milestone's last check is read from the code
 * files in the "projects" group under the name milestone_record() gives. The session's purpose
 * says which milestone its latest run checked, and only a finished check run without failure shows
 * details under that milestone. Check reports the milestone's position through on_check, and
 * check_buttons_ holds one entry per milestone, so that positions agree with focus_check() and
 * set_checks_enabled().
 */
#include "app/practice/milestones_view.hpp"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "app/practice/checks_view.hpp"
#include "app/practice/practice_session.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"

namespace kelvara {

// Positions count from 0 but names from 1: milestone 0 of project "p" is kept as "p-milestone-1".
std::string milestone_record(const std::string& project, int index) {
    return project + "-milestone-" + std::to_string(index + 1);
}

namespace ui {

namespace {

// Labels that wrap at whatever width their parent gives them.
QLabel* wrapped(QWidget* parent, const QString& text, const QColor& colour, const QFont& font) {
    return text_label(parent, text, colour, font, QWIDGETSIZE_MAX);
}

}  // namespace

// code_files_ is kept by value; item_ is only a reference, so the item has to outlive the view.
MilestonesView::MilestonesView(QWidget* parent, const ProjectWorkItem& item, CodeFiles code_files)
    : QFrame(parent), item_(item), code_files_(std::move(code_files)) {
    setAutoFillBackground(true);
    set_colours(this, SURFACE, INK);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    card_caption(this, QStringLiteral("MILESTONE CHECKS"), false, 14, 2);
    place(this,
          wrapped(this,
                  QStringLiteral("Each check runs your main.py on a copy of the workspace, so your files "
                                 "stay as they are."),
                  MUTED, ui::font(Face::Body, 8)),
          0, 2, Anchor::Fill);
    // list_ holds everything that show_session() builds and is emptied at each call; the caption
    // and the note above it stay as they are.
    list_ = frame(this, SURFACE);
    place(this, list_, 0, 0, Anchor::Fill);
}

void MilestonesView::show_session(const PracticeSession& session) {
    // check_buttons_ starts over with the rows, so that it holds one entry per milestone built in
    // this call.
    clear_slot(list_);
    check_buttons_.clear();
    // A result counts as fresh only when the session holds one, is not running, ended without
    // failure and came from a check; the result of a plain run never shows details here.
    const RunResult* result = session.last_result ? &*session.last_result : nullptr;
    const bool fresh_result = result != nullptr && !session.running() && result->failure.empty() &&
                              session.mode() == PracticeSession::Mode::Check;
    int passing = 0;
    int checked = 0;
    for (int index = 0; index < static_cast<int>(item_.milestones.size()); ++index) {
        const MilestoneItem& milestone = item_.milestones[static_cast<std::size_t>(index)];
        // A milestone without checks gets no row and does not count toward checked, but still
        // takes a null entry, so that entry i stays milestone i.
        if (milestone.checks.empty()) {
            check_buttons_.push_back(nullptr);
            continue;
        }
        ++checked;
        const std::optional<CheckRecord> last =
            code_files_.load_check("projects", milestone_record(item_.id, index));
        const bool passed = last && last->passed;
        passing += passed ? 1 : 0;
        // A saved passing check or a milestone already marked done gives ✓; a saved failing check
        // gives ✗; no saved check gives ○. Only a passing check counts toward passing.
        const QString mark = passed || milestone.done ? QStringLiteral("\u2713")
                             : last                   ? QStringLiteral("\u2717")
                                                      : QStringLiteral("\u25CB");
        QWidget* line = row(list_, SURFACE);
        place(list_, line, 6, 0, Anchor::Fill);
        auto* line_layout = static_cast<QBoxLayout*>(line->layout());
        line_layout->setSpacing(8);
        QLabel* title =
            wrapped(line, QStringLiteral("%1  %2. %3").arg(mark).arg(index + 1).arg(milestone.text),
                    passed ? GREEN : INK, ui::font(Face::Body, 10));
        // The spoken state goes by the saved check alone, so a milestone marked done without a
        // passing check is read as "not yet" or "not checked yet".
        title->setAccessibleName(QStringLiteral("Milestone %1, %2: %3")
                                     .arg(index + 1)
                                     .arg(passed ? QStringLiteral("passes")
                                          : last ? QStringLiteral("not yet")
                                                 : QStringLiteral("not checked yet"))
                                     .arg(milestone.text));
        line_layout->addWidget(title, 1);
        QPushButton* check = default_button(line, QStringLiteral("Check"), [this, index] {
            if (on_check) {
                on_check(index);
            }
        });
        check->setAccessibleName(QStringLiteral("Check milestone %1").arg(index + 1));
        // While a run goes on the buttons start disabled; set_checks_enabled() changes them later
        // without a rebuild.
        check->setEnabled(!session.running());
        line_layout->addWidget(check, 0, Qt::AlignTop);
        check_buttons_.push_back(check);

        // Details go only under the milestone that the session's run was for; once the files have
        // changed after that check, a note stands there in place of its checks.
        if (fresh_result && session.purpose == index && session.results_out_of_date) {
            // Checked before the learner's latest change: nothing from it is offered any more.
            QLabel* stale = wrapped(list_,
                                    QStringLiteral("Out of date: you changed your files after this check. "
                                                   "Press Check to check milestone %1 again.")
                                        .arg(index + 1),
                                    INK, ui::font(Face::Semibold, 10));
            stale->setObjectName(QStringLiteral("workspace_milestone_out_of_date"));
            stale->setContentsMargins(22, 0, 0, 0);
            place(list_, stale, 4, 0, Anchor::Fill);
        } else if (fresh_result && session.purpose == index) {
            QWidget* details = frame(list_, SURFACE);
            place(list_, details, 0, 0, Anchor::Fill);
            details->setContentsMargins(22, 0, 0, 0);
            ChecksShown shown;
            shown.checks = result->checks;
            shown.when = ChecksShown::When::Fresh;
            shown.result = result;
            shown.challenge = true;
            shown.done = milestone.done;
            shown.check_label = QStringLiteral("Check");
            shown.all_pass_summary = QStringLiteral("Milestone %1 passes \u2713").arg(index + 1);
            // Marking is offered only when the item can mark milestones and this one is not yet
            // done.
            if (item_.mark_milestone && !milestone.done) {
                shown.mark_label = QStringLiteral("Mark milestone done \u2713");
                shown.mark_done = [this, index] { item_.mark_milestone(index); };
            }
            show_checks(details, shown);
        }
    }
    // Counts only milestones with checks: with 3 of them and 3 passing, the closing note appears;
    // a project none of whose milestones have checks (checked 0) never shows it.
    if (checked > 0 && passing == checked) {
        QLabel* all = wrapped(list_,
                              item_.done ? QStringLiteral("Every milestone passes, and the project is done.")
                                         : QStringLiteral("Every milestone passes!"),
                              GREEN, ui::font(Face::Semibold, 10));
        all->setObjectName(QStringLiteral("workspace_all_milestones"));
        place(list_, all, 10, 0, Anchor::Fill);
        // The project button appears only while the project is not done and the item gives a way
        // to mark it.
        if (!item_.done && item_.mark_done) {
            FlatButton* mark = primary_button(list_, QStringLiteral("Mark project done"), item_.mark_done);
            mark->setObjectName(QStringLiteral("workspace_mark_done"));
            place(list_, mark, 8, 0, Anchor::Left);
        }
    }
}

// Skips the null entries of milestones without checks.
void MilestonesView::set_checks_enabled(bool enabled) {
    for (QPushButton* button : check_buttons_) {
        if (button != nullptr) {
            button->setEnabled(enabled);
        }
    }
}

// An index out of range, or a milestone without checks, leaves the keyboard focus where it is.
void MilestonesView::focus_check(int index) {
    if (index >= 0 && index < static_cast<int>(check_buttons_.size()) &&
        check_buttons_[static_cast<std::size_t>(index)] != nullptr) {
        check_buttons_[static_cast<std::size_t>(index)]->setFocus(Qt::OtherFocusReason);
    }
}

}  // namespace ui
}  // namespace kelvara
