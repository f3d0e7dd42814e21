#pragma once

// The "MILESTONE CHECKS" of a project's workspace: each milestone with the mark of its last check
// (✓, ✗, or ○ when never checked) and a Check button; under the milestone just checked, its checks;
// once every milestone passes, the way to record the project as done. The results are kept beside
// the learner's code, so the marks are there in the next session.

#include <QFrame>
#include <functional>
#include <string>
#include <vector>

#include "app/practice/project_work_item.hpp"
#include "runner/code_files.hpp"

class QPushButton;

namespace kelvara {

class PracticeSession;

// The name under which the last check of milestone `index` (0, 1, …) of `project` is kept.
std::string milestone_record(const std::string& project, int index);

namespace ui {

class MilestonesView : public QFrame {
public:
    // `item` must outlive the view (the card that holds both).
    MilestonesView(QWidget* parent, const ProjectWorkItem& item, CodeFiles code_files);

    // Shows every milestone as recorded, and the checks of `session`'s run when it is a milestone's
    // check that has just ended (its purpose is the milestone's position).
    void show_session(const PracticeSession& session);
    void set_checks_enabled(bool enabled);
    // Gives the keyboard to milestone `index`'s Check button.
    void focus_check(int index);
    // The checks of the milestone just checked, under it; null when none are shown.
    QWidget* results() const { return results_; }

    std::function<void(int)> on_check;

private:
    const ProjectWorkItem& item_;
    CodeFiles code_files_;
    QWidget* list_ = nullptr;
    std::vector<QPushButton*> check_buttons_;  // by milestone; null for one not checked here
    QWidget* results_ = nullptr;
};

}  // namespace ui
}  // namespace kelvara
