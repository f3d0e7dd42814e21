// The Lessons page: the learning path in a sidebar grouped by stage, and the selected lesson in
// full beside it. Every action saves through the store or moves the selection, then rebuilds the
// page.

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <span>

#include "app/kelvara_app.hpp"
#include "app/pages/learning_lists.hpp"
#include "app/pages/sandbox.hpp"
#include "app/practice/exercise_set.hpp"
#include "app/practice/practice_card.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/code_box.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/focus_place.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/sidebar_list.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"
#include "content/lesson_extras.hpp"

namespace kelvara {

using namespace ui;

namespace {

// The page name given to show_page. Every handler below rebuilds the Lessons page through it.
const QString PAGE = QStringLiteral("Lessons");
// The title of the error box shown when the progress store throws IoError while saving.
const QString SAVE_FAILED = QStringLiteral("Could not save progress");

// A linear search of the completed lesson ids. A lesson counts as done as soon as its id appears
// anywhere in that list.
bool is_done(const ProgressState& state, std::string_view lesson_id) {
    return std::find(state.completed_lessons.begin(), state.completed_lessons.end(), lesson_id) !=
           state.completed_lessons.end();
}

QString counter_text(int index, const Lesson& lesson) {
    // The index is zero-based, but the counter shows it one-based and padded to two digits. For
    // example, index 4 in a list of 30 lessons at stage "basics" reads "LESSON 05 OF 30  ·
    // BASICS".
    return QStringLiteral("LESSON %1 OF %2  \u00B7  %3")
        .arg(index + 1, 2, 10, QLatin1Char('0'))
        .arg(LESSONS.size())
        .arg(qs(lesson.stage).toUpper());
}

// Ends a horizontal row: what follows the stretch sits at the right.
void push_right(QWidget* row_widget) {
    static_cast<QBoxLayout*>(row_widget->layout())->addStretch(1);
}

}  // namespace

void KelvaraApp::_show_lessons() {
    _heading(QStringLiteral("The learning path"), QStringLiteral("Build your Python skills."),
             QStringLiteral("Go at your own pace. Finish a lesson's task to mark it complete."));
    const SidebarList list = sidebar_list(body);
    const ProgressState& state = progress.state();
    // The sidebar follows STAGES order, and within each stage it follows LESSONS order. A lesson
    // whose stage matches no entry of STAGES gets no button.
    for (const std::string_view stage : STAGES) {
        // Each stage caption is upper-cased, as the counter's stage is in the detail panel.
        sidebar_list_caption(list.sidebar, qs(stage).toUpper(), 14, 5);
        // The index is the lesson's position in all of LESSONS, not its position within the stage.
        // That lets it be compared with lesson_index and handed to _select_lesson as it is.
        for (int index = 0; index < static_cast<int>(LESSONS.size()); ++index) {
            const Lesson& lesson = LESSONS[static_cast<std::size_t>(index)];
            if (lesson.stage != stage) {
                continue;
            }
            const bool done = is_done(state, lesson.id);
            // The lambda captures index by value, so each button still selects its own lesson when
            // it is pressed after this loop has ended.
            FlatButton* button = sidebar_list_button(
                list.sidebar, done_mark(done, qs(lesson.title)), index == lesson_index,
                [this, index] { _select_lesson(index); },
                SidebarButtonOptions{.padding = QMargins(12, 7, 12, 7), .wrap = 205});
            button->setAccessibleName(marked_name(qs(lesson.title), done));
            // Only the current lesson gets the extra description, so a screen reader can tell
            // which entry is open.
            if (index == lesson_index) {
                button->setAccessibleDescription(QStringLiteral("Selected lesson"));
            }
        }
    }
    // The detail panel beside the sidebar is filled last, with the lesson at lesson_index.
    _render_lesson_detail(list.detail);
}

void KelvaraApp::_select_lesson(int index) {
    // Selecting only changes lesson_index. show_page then rebuilds everything, so the sidebar
    // highlight and the detail panel both follow the new value.
    lesson_index = index;
    show_page(PAGE);
}

void KelvaraApp::_render_lesson_detail(QWidget* parent) {
    // This relies on lesson_index being a position in LESSONS. The Previous and Next buttons below
    // are disabled at either end, so they never move it outside the list.
    const Lesson& lesson = LESSONS[static_cast<std::size_t>(lesson_index)];
    const bool done = is_done(progress.state(), lesson.id);

    place(parent, text_label(parent, counter_text(lesson_index, lesson), GREEN, font(Face::Semibold, 9)), 0,
          0, Anchor::Left);
    // Title and summary follow the panel's width, never narrower than 250 pixels.
    QLabel* title = text_label(parent, qs(lesson.title), INK, font(Face::Semibold, 24), 520);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    rewrap_on_resize(title, parent, 18, 250);
    place(parent, title, 0, 0, Anchor::Left);
    QLabel* summary = label(parent, qs(lesson.summary), LabelRole::Default);
    wrap_at(summary, 520);
    rewrap_on_resize(summary, parent, 18, 250);
    place(parent, summary, 0, 12, Anchor::Left);

    _detail_section(parent, QStringLiteral("THE IDEA"), qs(lesson.concepts));

    QFrame* example = _card(parent, 12);
    place(parent, example, 0, 10, Anchor::Fill);
    place(example, text_label(example, QStringLiteral("TRY THIS EXAMPLE"), MUTED, font(Face::Semibold, 8)), 0,
          0, Anchor::Left);
    read_only_code_box(example, qs(lesson.example));

    // Notes on what the lesson's example, or a later project, challenge or pack item, relies on.
    notes_card(parent, QStringLiteral("MORE TO KNOW"), lesson_notes(lesson.id));

    // The hints card is built here, so it comes after the notes and before the task card.
    _render_lesson_hints(parent, lesson);

    QFrame* task = _card(parent, 14);
    place(parent, task, 0, 10, Anchor::Fill);
    caption_with(task, QStringLiteral("YOUR TASK"), _try_it_here_button(task));
    // Fills the card's inner width (its width less padding and border) and never wraps below 220.
    QLabel* task_text = text_label(task, qs(lesson.task), INK, font(Face::Body, 10));
    task_text->setWordWrap(true);
    task_text->setMinimumWidth(220);
    place(task, task_text, 5, 0, Anchor::Fill);
    // The task is done in the practice card, before it is marked done or quizzed.
    practice_card = add_practice_card(*this, task, lesson);
    // Side by side, 8 pixels apart; where the card is too narrow for the three, they go on to a
    // second line rather than widen the page.
    QWidget* actions = wrapping_row(task, SURFACE, 8);
    place(task, actions, 12, 0, Anchor::Fill);
    FlatButton* mark =
        primary_button(actions, done ? QStringLiteral("Task completed") : QStringLiteral("Mark task done"),
                       [this] { _complete_lesson(); });
    // Once the lesson is done, the button stays visible with its new label but is disabled, so it
    // cannot complete the lesson a second time.
    mark->setEnabled(!done);
    keep_focus_off(mark);
    place(actions, mark);
    // This is null when no quiz score is stored for the lesson; the label shows a best score only
    // when one exists.
    const std::int64_t* best = progress.state().quiz_scores.find(lesson.id);
    const QString quiz_text =
        best ? QStringLiteral("Take quiz \u00B7 Best %1/2").arg(*best) : QStringLiteral("Take quiz");
    // lesson is a reference to an element of LESSONS, so the reference capture points at that
    // element and not at a local copy.
    QPushButton* quiz = default_button(actions, quiz_text, [this, &lesson] { _start_quiz(lesson); });
    set_focus_role(quiz, QStringLiteral("quiz"));
    place(actions, quiz);
    // The example is converted once here, and the lambda keeps its own QString by value for when
    // the button is pressed.
    const QString example_code = qs(lesson.example);
    place(actions, default_button(actions, QStringLiteral("Copy example & open %1").arg(SANDBOX_SITE_NAME),
                                  [this, example_code] { _open_python_sandbox(example_code); }));

    // More exercises on what the lesson teaches, after its own task.
    add_exercise_set(*this, parent, lesson);

    QWidget* navigation = row(parent, BACKGROUND);
    place(parent, navigation, 4, 0, Anchor::Fill);
    // The index is captured by value, so Previous and Next move relative to the lesson that was
    // shown when the page was built.
    const int index = lesson_index;
    FlatButton* previous = navigation_button(navigation, QStringLiteral("\u2190 Previous"),
                                             [this, index] { _select_lesson(index - 1); });
    previous->setAccessibleName(QStringLiteral("Previous lesson"));
    // The first lesson disables Previous, and the last lesson disables Next, so index - 1 and
    // index + 1 always stay inside LESSONS.
    previous->setEnabled(index > 0);
    place(navigation, previous);
    // The stretch between the two buttons pushes Next to the far right of the row.
    push_right(navigation);
    FlatButton* next = navigation_button(navigation, QStringLiteral("Next lesson \u2192"),
                                         [this, index] { _select_lesson(index + 1); });
    next->setAccessibleName(QStringLiteral("Next lesson"));
    next->setEnabled(index + 1 < static_cast<int>(LESSONS.size()));
    place(navigation, next);
}

void KelvaraApp::_render_lesson_hints(QWidget* parent, const Lesson& lesson) {
    const std::int64_t* revealed = progress.state().lesson_hints.find(lesson.id);
    // A missing entry means no hint has been revealed yet, so seen counts from 0.
    const int seen = revealed ? static_cast<int>(*revealed) : 0;
    const int total = static_cast<int>(lesson.hints.size());
    QStringList hints;
    for (const std::string_view hint : lesson.hints) {
        hints << qs(hint);
    }

    QFrame* hints_card = _card(parent, 12);
    place(parent, hints_card, 0, 10, Anchor::Fill);
    card_caption(hints_card, QStringLiteral("NEED A NUDGE?"));
    // Before the first reveal, the instructions take the place of the numbered list.
    const QString text =
        seen > 0
            ? numbered_list_text(hints, seen)
            : QStringLiteral("Reveal one hint at a time. Try solving it yourself before opening the next.");
    place(hints_card, text_label(hints_card, text, INK, font(Face::Body, 9), 520), 5, 0, Anchor::Left);
    QPushButton* reveal =
        default_button(hints_card,
                       seen < total ? QStringLiteral("Reveal hint %1 of %2").arg(seen + 1).arg(total)
                                    : QStringLiteral("All hints revealed"),
                       [this] { _reveal_lesson_hint(); });
    // The button is disabled once every hint has been shown, so pressing it never asks the store
    // for a hint that does not exist.
    reveal->setEnabled(seen < total);
    set_focus_role(reveal, QStringLiteral("hint"), seen + 1);
    place(hints_card, reveal, 10, 0, Anchor::Left);
}

void KelvaraApp::_reveal_lesson_hint() {
    const Lesson& lesson = LESSONS[static_cast<std::size_t>(lesson_index)];
    std::optional<std::string> hint;
    try {
        // The store records the reveal and saves it. If saving fails, the error box appears and
        // the page stays as it was.
        hint = progress.reveal_lesson_hint(lesson.id);
    } catch (const IoError& error) {
        desktop.show_error(root, SAVE_FAILED, QString::fromUtf8(error.what()));
        return;
    }
    // An empty result is taken to mean there is nothing new to show, so the page is not rebuilt.
    if (hint) {
        show_page(PAGE);
    }
}

void KelvaraApp::_complete_lesson() {
    const Lesson& lesson = LESSONS[static_cast<std::size_t>(lesson_index)];
    try {
        // Saving comes first. If it throws, no question is asked and the selection stays where it
        // is.
        progress.complete_lesson(lesson.id);
    } catch (const IoError& error) {
        desktop.show_error(root, SAVE_FAILED, QString::fromUtf8(error.what()));
        return;
    }
    // The question is asked only when a next lesson exists. On the last lesson the page simply
    // rebuilds.
    if (lesson_index + 1 < static_cast<int>(LESSONS.size())) {
        const QString message =
            QStringLiteral("Nice work finishing %1!\n\nWould you like to continue to the next lesson?")
                .arg(qs(lesson.title));
        // Yes is the default answer. Declining keeps the finished lesson selected, so its
        // completed state shows.
        if (desktop.ask_yes_no(root, QStringLiteral("Lesson complete!"), message, Desktop::Answer::Yes)) {
            lesson_index += 1;
        }
    }
    // The page is rebuilt either way, so the mark in the sidebar and the disabled task button
    // reflect the save.
    show_page(PAGE);
}

}  // namespace kelvara
