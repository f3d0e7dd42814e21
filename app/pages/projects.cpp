// The Projects page: one larger project per stage, unlocked once every lesson of its stage and the
// stages before it is done, and marked complete by the learner (self-reported, no XP). An unlocked
// project is built in its workspace below its description.

#include <QBoxLayout>
#include <QStringList>
#include <algorithm>

#include "app/kelvara_app.hpp"
#include "app/practice/workspace_card.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/focus_place.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/sidebar_list.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"
#include "content/curriculum.hpp"

namespace kelvara {

using namespace ui;

namespace {

// Clamps the stored index into the project list, so a stale or out-of-range selection still shows
// a project: with three projects, 5 gives the last and -1 the first.
const Project& selected_project(int index) {
    return PROJECTS.at(static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(PROJECTS.size()) - 1)));
}

// Completion is a plain membership test on the saved list of completed project ids, so the order
// of that list does not matter.
bool is_completed(const ProgressState& state, std::string_view id) {
    return std::find(state.completed_projects.begin(), state.completed_projects.end(), id) !=
           state.completed_projects.end();
}

// Lessons of the project's stage and the stages before it: the first n lessons of the path.
int unlock_count(const Project& project) {
    // A project whose stage has no index counts no lessons, and a lesson whose own stage has no
    // index is never counted. For example, lessons at stages 0, 0, 1, 1 and 2 give 4 for a stage-1
    // project.
    const std::optional<int> stage = stage_index(project.stage);
    return static_cast<int>(std::count_if(LESSONS.begin(), LESSONS.end(), [&](const Lesson& lesson) {
        const std::optional<int> lesson_stage = stage_index(lesson.stage);
        return stage && lesson_stage && *lesson_stage <= *stage;
    }));
}

}  // namespace

// Builds the whole page from current progress each time it is shown: the heading, then one sidebar
// entry per project in list order, then the detail of the selected project. Selecting or
// completing a project rebuilds the page through show_page rather than changing widgets in place.
void KelvaraApp::_show_projects() {
    const ProgressState& state = progress.state();
    _heading(QStringLiteral("Learn by building"), QStringLiteral("Projects that grow with you."),
             QStringLiteral(
                 "Each project practices skills from your lessons. Finish a stage's lessons to unlock its "
                 "project."));

    const SidebarList list = sidebar_list(body);
    for (int index = 0; index < static_cast<int>(PROJECTS.size()); ++index) {
        const Project& project = PROJECTS[static_cast<std::size_t>(index)];
        const bool completed = is_completed(state, project.id);
        const bool unlocked = progress.project_is_unlocked(project);
        // Completion shows first, whatever the lock.
        const QString mark = completed  ? QStringLiteral("\u2713")
                             : unlocked ? QStringLiteral("\u25CB")
                                        : QStringLiteral("\U0001F512");
        SidebarButtonOptions options;
        options.padding = QMargins(12, 10, 12, 10);
        options.wrap = 210;
        options.above = 2;
        options.below = 2;
        options.locked = !unlocked;
        // The highlight follows the stored project_index as it is. An index past the list
        // therefore highlights no entry, while the detail still shows the clamped project.
        const bool selected = index == project_index;
        // Each entry's handler captures its own index; clicking it stores that index and rebuilds
        // the page.
        FlatButton* entry = sidebar_list_button(
            list.sidebar, mark + QStringLiteral("  ") + qs(project.title), selected,
            [this, index] { _select_project(index); }, options);
        // Said as the mark shows it: completion first, whatever the lock.
        entry->setAccessibleName(marked_name(qs(project.title), completed  ? Mark::Completed
                                                                : unlocked ? Mark::NotCompleted
                                                                           : Mark::Locked));
        if (selected) {
            entry->setAccessibleDescription(QStringLiteral("Selected"));
        }
    }
    _render_project_detail(list.detail);
}

// show_page rebuilds the page, so both the sidebar highlight and the detail pick up the new index.
void KelvaraApp::_select_project(int index) {
    project_index = index;
    show_page(QStringLiteral("Projects"));
}

// Fills the detail pane top to bottom in placement order. First come the size and stage line, the
// title, and the sandbox button with its note. Then the brief, the skills and the numbered
// milestones, the lock note when locked, and the completion button. The workspace comes last, and
// only when the project is unlocked.
void KelvaraApp::_render_project_detail(QWidget* parent) {
    const Project& project = selected_project(project_index);
    const bool completed = is_completed(progress.state(), project.id);
    const bool unlocked = progress.project_is_unlocked(project);

    place(parent,
          text_label(
              parent,
              QStringLiteral("%1  \u00B7  %2").arg(qs(project.size).toUpper(), qs(project.stage).toUpper()),
              GREEN, font(Face::Semibold, 9)),
          0, 0, Anchor::Left);
    QLabel* title = text_label(parent, qs(project.title), INK, font(Face::Semibold, 23), 650);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);  // a wrapped title's lines centred on each other
    place(parent, title, 0, 8, Anchor::Left);
    // Called without starter code, so the button only opens the site.
    _add_python_sandbox_action(parent);
    static_cast<QBoxLayout*>(parent->layout())->addSpacing(12);  // clear of the sandbox note

    _detail_section(parent, QStringLiteral("THE BRIEF"), qs(project.description));
    _detail_section(parent, QStringLiteral("SKILLS YOU'LL USE"), qs(project.skills));
    QStringList milestones;
    for (const std::string_view milestone : project.milestones) {
        milestones << qs(milestone);
    }
    _detail_section(parent, QStringLiteral("PROJECT MILESTONES"), numbered_list_text(milestones));

    if (!unlocked) {
        muted_note(parent,
                   QStringLiteral("Complete the first %1 lessons to unlock this project.")
                       .arg(unlock_count(project)),
                   620, 0, 10);
    }
    FlatButton* complete = primary_button(
        parent, completed ? QStringLiteral("Project completed") : QStringLiteral("Mark project complete"),
        [this] { _complete_project(); });
    // Enabled only while the project is unlocked and not yet completed, so this page cannot record
    // completion twice or for a locked project.
    complete->setEnabled(unlocked && !completed);
    keep_focus_off(complete);
    place(parent, complete, 0, 0, Anchor::Left);
    if (unlocked) {
        // Where the project is built: its own files, kept between runs, and checked milestones.
        add_workspace_card(*this, parent, project, completed);
    }
}

// Records the selected project's completion. A save failure shows its message and leaves the page
// as it was; otherwise the page is rebuilt to show the new state.
void KelvaraApp::_complete_project() {
    const Project& project = selected_project(project_index);
    try {
        progress.complete_project(project.id);
    } catch (const IoError& error) {
        desktop.show_error(root, QStringLiteral("Could not save progress"), QString::fromUtf8(error.what()));
        return;
    }
    show_page(QStringLiteral("Projects"));
}

}  // namespace kelvara
