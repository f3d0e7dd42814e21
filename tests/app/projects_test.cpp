// The Projects page: locks that follow the lessons done, the sidebar marks, and marking a project
// complete, including a save that fails.

#include "app/pages/sandbox.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/texts.hpp"
#include "learning_fixture.hpp"

namespace kelvara::testing {
namespace {

// Drives the Projects page through LearningPageFixture and checks that each sidebar entry's mark,
// enabled state, cursor and colours follow how many lessons are done and which projects are saved
// as completed. open() starts the app from optional progress JSON and switches to Projects.
// entry() finds a sidebar button by its exact text. marks() reads every entry's mark in project
// order by trying DONE, OPEN and LOCKED in turn. The completion tests press the complete button
// and read back the saved state, including a save that is blocked.
const QString DONE = QString::fromUtf8("\u2713");
const QString OPEN = QString::fromUtf8("\u25CB");
const QString LOCKED = QString::fromUtf8("\U0001F512");

// Every helper goes through the fixture's exact-text button() search, so each returns null when no
// button carries that text.
class ProjectsPage : public LearningPageFixture {
protected:
    // The empty default is handed to start() unchanged, which the first-start test uses for fresh
    // progress; show_page then makes the helpers below see the Projects widgets.
    void open(const std::string& progress_json = "") {
        start(progress_json);
        app->show_page("Projects");
    }
    // Builds the exact sidebar text, for example LOCKED + "  " + "Mini Calculator"; the
    // dynamic_cast gives null both for no match and for a match that is not a FlatButton, so a
    // wrong mark reads as absent.
    ui::FlatButton* entry(std::size_t index, const QString& mark) const {
        return dynamic_cast<ui::FlatButton*>(button(mark + "  " + ui::qs(PROJECTS[index].title)));
    }
    // The mark each sidebar entry shows, in order.
    std::vector<QString> marks() const {
        // A healthy sidebar matches one mark per project; a missing entry shortens the vector and
        // a double match lengthens it, and either way the comparison with an expected list fails.
        std::vector<QString> found;
        for (std::size_t i = 0; i < PROJECTS.size(); ++i) {
            for (const QString& mark : {DONE, OPEN, LOCKED}) {
                if (entry(i, mark) != nullptr) {
                    found.push_back(mark);
                }
            }
        }
        return found;
    }
};

TEST_F(ProjectsPage, FirstStartShowsEveryProjectLocked) {
    open();
    EXPECT_TRUE(has_label("LEARN BY BUILDING"));
    EXPECT_TRUE(has_label("Projects that grow with you."));
    EXPECT_FALSE(has_label("0 XP"));  // no XP overview here
    // Five LOCKED marks, one for each of the five projects in PROJECTS.
    EXPECT_EQ(marks(), std::vector<QString>(5, LOCKED));
    for (std::size_t i = 0; i < PROJECTS.size(); ++i) {
        ui::FlatButton* item = entry(i, LOCKED);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->isEnabled());
        EXPECT_EQ(item->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(item->shown_background(),
                  i == 0 ? ui::GREEN : ui::SURFACE);  // the selected one, locked or not
        // Entry 0 is the selected one, so only the unselected entries are checked for the muted
        // text colour.
        if (i > 0) {
            EXPECT_EQ(item->shown_text(), ui::MUTED);
        }
    }
    EXPECT_EQ(entry(0, LOCKED)->accessibleName(), "Mini Calculator, locked");
    // A locked entry is disabled, so clicking it leaves the selection on project 0.
    entry(1, LOCKED)->click();
    EXPECT_EQ(app->project_index, 0);

    EXPECT_TRUE(has_label(QString::fromUtf8("FIRST MINI-PROJECT  \u00B7  GETTING STARTED")));
    EXPECT_TRUE(has_label("Mini Calculator"));
    EXPECT_NE(button("Open " + SANDBOX_SITE_NAME), nullptr);
    EXPECT_TRUE(has_label("THE BRIEF"));
    EXPECT_TRUE(has_label("SKILLS YOU'LL USE"));
    EXPECT_TRUE(has_label("PROJECT MILESTONES"));
    // Rebuilds the milestone label text as "1. first", "2. second" and so on, joined by newlines.
    QStringList numbered;
    for (std::size_t i = 0; i < PROJECTS[0].milestones.size(); ++i) {
        numbered << QStringLiteral("%1. %2").arg(i + 1).arg(ui::qs(PROJECTS[0].milestones[i]));
    }
    EXPECT_TRUE(has_label(numbered.join('\n')));
    EXPECT_TRUE(has_label("Complete the first 3 lessons to unlock this project."));
    ASSERT_NE(button("Mark project complete"), nullptr);
    EXPECT_FALSE(button("Mark project complete")->isEnabled());
}

// Each case restarts with the first N lessons done: 3 unlock project 0, 6 unlock project 1, and 15
// unlock all five, while 5 is still short of the second stage.
TEST_F(ProjectsPage, LessonsDoneUnlockStageByStage) {
    struct Case {
        std::size_t lessons;
        std::vector<QString> marks;
    };
    for (const Case& c :
         {Case{2, {LOCKED, LOCKED, LOCKED, LOCKED, LOCKED}}, Case{3, {OPEN, LOCKED, LOCKED, LOCKED, LOCKED}},
          Case{5, {OPEN, LOCKED, LOCKED, LOCKED, LOCKED}}, Case{6, {OPEN, OPEN, LOCKED, LOCKED, LOCKED}},
          Case{15, {OPEN, OPEN, OPEN, OPEN, OPEN}}}) {
        SCOPED_TRACE(c.lessons);
        // Both are dropped so that open() builds a new app from this case's progress instead of
        // reusing the previous one.
        app.reset();
        root.reset();
        open(R"({"completed_lessons": )" + first_lessons(c.lessons) + "}");
        EXPECT_EQ(marks(), c.marks);
        // Project 0 stays selected in every case, so the unlock hint and the complete button
        // follow whether its mark is OPEN.
        const bool first_open = c.marks[0] == OPEN;
        EXPECT_EQ(has_label("Complete the first 3 lessons to unlock this project."), !first_open);
        ASSERT_NE(button("Mark project complete"), nullptr);
        EXPECT_EQ(button("Mark project complete")->isEnabled(), first_open);
        for (std::size_t i = 0; i < PROJECTS.size(); ++i) {
            ui::FlatButton* item = entry(i, c.marks[i]);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->isEnabled(), c.marks[i] == OPEN);
            EXPECT_EQ(item->cursor().shape(), c.marks[i] == OPEN ? Qt::PointingHandCursor : Qt::ArrowCursor);
        }
    }
    // An unlocked entry selects its project.
    entry(3, OPEN)->click();
    // The click ran on the last case's app, with all 15 lessons done, so entry 3 was enabled and
    // became the selection.
    EXPECT_EQ(app->project_index, 3);
    EXPECT_TRUE(has_label(QString::fromUtf8("LARGE PROJECT  \u00B7  BUILDING REAL PROGRAMS")));
    EXPECT_EQ(entry(3, OPEN)->shown_background(), ui::GREEN);
    // Entry 0 is no longer selected and shows the plain ink text.
    EXPECT_EQ(entry(0, OPEN)->shown_text(), ui::INK);
}

TEST_F(ProjectsPage, TextIsNeverCut) {
    // Fifteen lessons unlock every project so that both can be selected; 860 and 1100 are the
    // window's minimum and default widths.
    open(R"({"completed_lessons": )" + first_lessons(15) + "}");
    for (const int project : {0, 4}) {  // the shortest title and the longest
        app->_select_project(project);
        expect_no_text_cut(860);
        expect_no_text_cut(1100);
    }
}

// Completing shows no box, saves the project's id, and leaves XP at 0.
TEST_F(ProjectsPage, MarkingCompleteSavesWithoutAMessage) {
    open(R"({"completed_lessons": )" + first_lessons(3) + "}");
    press("Mark project complete");
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(marks()[0], DONE);
    ASSERT_NE(button("Project completed"), nullptr);
    EXPECT_FALSE(button("Project completed")->isEnabled());
    EXPECT_EQ(entry(0, DONE)->accessibleName(), "Mini Calculator, completed");
    const ProgressState saved = saved_state();
    EXPECT_EQ(saved.completed_projects, std::vector<std::string>{"mini-calculator"});
    EXPECT_EQ(saved.xp, 0u);
}

// A saved completion does not unlock a project: quiz-game needs six lessons, so with three done it
// shows DONE but stays disabled and muted.
TEST_F(ProjectsPage, CompletedProjectWithLessonsMissingStaysLocked) {
    open(R"({"completed_projects": ["quiz-game"], "completed_lessons": )" + first_lessons(3) + "}");
    EXPECT_EQ(marks(), (std::vector<QString>{OPEN, DONE, LOCKED, LOCKED, LOCKED}));
    EXPECT_FALSE(entry(1, DONE)->isEnabled());
    EXPECT_EQ(entry(1, DONE)->shown_text(), ui::MUTED);

    app->project_index = 1;  // as if it had been selected before
    // The page is rebuilt from project_index, which reaches a project that the sidebar will not
    // let the user pick.
    app->show_page("Projects");
    ASSERT_NE(button("Project completed"), nullptr);
    EXPECT_FALSE(button("Project completed")->isEnabled());
    EXPECT_TRUE(has_label("Complete the first 6 lessons to unlock this project."));
}

// With saving blocked the press shows one error box naming the temporary file, and the store keeps
// no completed project.
TEST_F(ProjectsPage, FailedSaveKeepsTheProjectOpen) {
    open(R"({"completed_lessons": )" + first_lessons(3) + "}");
    block_saves();
    press("Mark project complete");
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "error");
    EXPECT_EQ(desktop.last_box().title, "Could not save progress");
    EXPECT_TRUE(desktop.last_box().message.contains("progress.tmp"));
    EXPECT_TRUE(store->state().completed_projects.empty());

    // Rebuilding the page shows the project still OPEN, with the complete button enabled for
    // another try.
    app->show_page("Projects");
    EXPECT_EQ(marks()[0], OPEN);
    ASSERT_NE(button("Mark project complete"), nullptr);
    EXPECT_TRUE(button("Mark project complete")->isEnabled());
}

}  // namespace
}  // namespace kelvara::testing
