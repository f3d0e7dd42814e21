// The one call a project page makes for its workspace: the project's starter files, its milestones
// with their checks, and how it is recorded as done.

#include <algorithm>

#include "app/kelvara_app.hpp"
#include "app/practice/workspace_card.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/texts.hpp"
#include "content/curriculum.hpp"
#include "content/project_work.hpp"
#include "packs/packs.hpp"
#include "runner/item_checks.hpp"

namespace kelvara {

using namespace ui;

namespace {

// Makes the card with `parent` as its Qt parent and places it in `parent` with a spacing argument
// of 12, filling the width.
WorkspaceCard* place_card(KelvaraApp& app, QWidget* parent, ProjectWorkItem item) {
    auto* card = new WorkspaceCard(app, parent, std::move(item));
    place(parent, card, 12, 0, Anchor::Fill);
    return card;
}

// Moves the check list, check file and input out of the lookup result into the milestone; `checks`
// is taken by value so its members can be moved rather than copied.
void take_checks(MilestoneItem& milestone, ItemChecks checks) {
    milestone.checks = std::move(checks.checks);
    milestone.check_file = std::move(checks.check_file);
    milestone.input = std::move(checks.input);
}

}  // namespace

// For a core project, the starter files come from project_work when the project has an entry
// there; otherwise a single main.py holds the title as a Python comment, so a title "Quiz" gives
// "# Quiz\n".
WorkspaceCard* add_workspace_card(KelvaraApp& app, QWidget* parent, const Project& project, bool done) {
    ProjectWorkItem item;
    item.id = std::string(project.id);
    const ProjectWork* work = project_work(project.id);
    if (work != nullptr) {
        for (const WorkFile& file : work->starter) {
            item.starter.push_back({std::string(file.name), std::string(file.text)});
        }
        item.has_tests = work->has_tests;
    } else {
        item.starter.push_back({"main.py", "# " + std::string(project.title) + "\n"});
    }
    for (std::size_t index = 0; index < project.milestones.size(); ++index) {
        MilestoneItem milestone;
        milestone.text = qs(project.milestones[index]);
        // Checks are looked up by project id and the milestone's zero-based position.
        take_checks(milestone, milestone_item_checks(project.id, index));
        item.milestones.push_back(std::move(milestone));
    }
    item.done = done;
    // The page's own "Mark project complete", for the project it shows.
    item.mark_done = [&app] { app._complete_project(); };
    return place_card(app, parent, std::move(item));
}

// For a pack project, the starter is always a single main.py, and a milestone counts as done when
// its zero-based index is in `completed`; {0, 2} marks the first and third.
WorkspaceCard* add_workspace_card(KelvaraApp& app, QWidget* parent, const PackProject& project,
                                  const std::vector<std::int64_t>& completed) {
    ProjectWorkItem item;
    item.id = project.id;
    item.starter.push_back({"main.py", project.starter_code});
    for (std::size_t index = 0; index < project.milestones.size(); ++index) {
        MilestoneItem milestone;
        milestone.text = QString::fromStdString(project.milestones[index]);
        milestone.done = std::find(completed.begin(), completed.end(), static_cast<std::int64_t>(index)) !=
                         completed.end();
        // Milestones past the end of milestone_checks get no checks.
        if (index < project.milestone_checks.size()) {
            take_checks(milestone, pack_item_checks(project.milestone_checks[index].checks,
                                                    project.milestone_checks[index].input));
        }
        item.milestones.push_back(std::move(milestone));
    }
    // The index is zero-based and shown plus one, so index 1 asks "Mark milestone 2 done?"; the
    // milestone is recorded only if the learner says yes, which is the preselected answer.
    item.mark_milestone = [&app](int index) {
        if (app.desktop.ask_yes_no(
                app.root, QStringLiteral("Mark milestone %1 done?").arg(index + 1),
                QStringLiteral("Its checks pass. The milestone is recorded as done in your "
                               "pack progress."),
                Desktop::Answer::Yes)) {
            app._complete_pack_milestone(index);
        }
    };
    return place_card(app, parent, std::move(item));
}

}  // namespace kelvara
