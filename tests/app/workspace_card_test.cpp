// A project's workspace on the Projects and My Packs pages, with the real python3 and bubblewrap:
// the files panel, runs that keep their files, typed input, the learner's tests, milestone checks and
// recording the project as done from there.

#include "app/practice/workspace_card.hpp"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTest>

#include "app/practice/code_editor.hpp"
#include "app/practice/console_view.hpp"
#include "app/practice/file_panel.hpp"
#include "app/practice/step_view.hpp"
#include "learning_fixture.hpp"
#include "runner/code_files.hpp"
#include "runner/workspace.hpp"

namespace kelvara::testing {
namespace {

namespace fs = std::filesystem;

class WorkspacePage : public LearningPageFixture {
protected:
    void open_project(int index, std::size_t lessons_done = 15, const std::string& completed = "[]") {
        start(R"({"completed_projects": )" + completed + R"(, "completed_lessons": )" +
              first_lessons(lessons_done) + "}");
        app->project_index = index;
        app->show_page("Projects");
    }
    WorkspaceCard* card() const {
        const auto found = app->body->findChildren<QFrame*>("workspace_card");
        return found.size() == 1 ? static_cast<WorkspaceCard*>(found.front()) : nullptr;
    }
    fs::path folder_of(const std::string& id) const {
        return Workspace::folder_for(CodeFiles::beside(progress_path()).folder(), id);
    }
    QStringList listed() const {
        QStringList names;
        QListWidget* list = card()->files()->list();
        for (int row = 0; row < list->count(); ++row) {
            names << list->item(row)->data(Qt::UserRole).toString();
        }
        return names;
    }
    void type_name_and_press(const QString& name, const QString& button_text) {
        card()->files()->name_field()->setText(name);
        press(button_text);
    }
    QString note() const {
        QLabel* label = card()->findChild<QLabel*>("workspace_note");
        return label != nullptr ? label->text() : QString();
    }
    QString output() const { return card()->console()->transcript()->toPlainText(); }
    void wait_for_run() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !card()->running(); }, 30000));
        QApplication::processEvents();
    }
    // Puts the reference solution that the checks' quality gate judges into the workspace.
    void copy_solution(const std::string& id) {
        const fs::path solution = fs::path(KELVARA_TEST_DATA_DIR).parent_path() / "content" / "solutions" /
                                  (id == PACK_PROJECT_ID ? "pack" : "projects") / id / "right" / "reference";
        for (const fs::directory_entry& file : fs::directory_iterator(solution)) {
            fs::copy_file(file.path(), folder_of(id) / file.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    QAbstractButton* check_button(int milestone) const {
        for (QAbstractButton* found : card()->findChildren<QAbstractButton*>()) {
            if (found->accessibleName() == QStringLiteral("Check milestone %1").arg(milestone + 1)) {
                return found;
            }
        }
        return nullptr;
    }
    void check_and_wait(int milestone) {
        QAbstractButton* check = check_button(milestone);
        ASSERT_NE(check, nullptr);
        check->click();
        wait_for_run();
    }
    QString card_text() const {
        QStringList lines;
        for (QLabel* label : card()->findChildren<QLabel*>()) {
            lines << label->text();
        }
        return lines.join('\n');
    }
    void set_main(const QString& code) {
        card()->open_file("main.py");
        card()->editor()->set_code(code);
        card()->save_now();
    }
};

TEST_F(WorkspacePage, AnUnlockedProjectGetsAWorkspaceMadeFromItsStarterAndALockedOneNone) {
    open_project(1, 3);  // Quiz Game: locked after the first stage
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(fs::exists(folder_of("quiz-game")));

    app->project_index = 0;
    app->show_page("Projects");
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(fs::exists(folder_of("mini-calculator") / "main.py"));
    EXPECT_TRUE(listed().contains("main.py"));
    EXPECT_EQ(card()->open_name(), "main.py");
    EXPECT_EQ(card()->editor()->code().toStdString(),
              testing::read_text(folder_of("mini-calculator") / "main.py"));
    EXPECT_EQ(fs::status(folder_of("mini-calculator")).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(WorkspacePage, TheFilesPanelMakesRenamesAndDeletesFilesByPlainNamesOnly) {
    open_project(0);
    ASSERT_NE(card(), nullptr);
    type_name_and_press("helpers.py", "New file");
    EXPECT_TRUE(listed().contains("helpers.py"));
    EXPECT_EQ(card()->open_name(), "helpers.py");
    card()->editor()->set_code("def twice(x):\n    return 2 * x\n");
    card()->save_now();
    EXPECT_EQ(testing::read_text(folder_of("mini-calculator") / "helpers.py"),
              "def twice(x):\n    return 2 * x\n");

    // Names that would leave the workspace are refused with a sentence; nothing is written outside.
    for (const QString& bad : {QStringLiteral("../outside.py"), QStringLiteral("/tmp/outside.py")}) {
        type_name_and_press(bad, "New file");
        EXPECT_FALSE(note().isEmpty()) << bad.toStdString();
    }
    EXPECT_FALSE(fs::exists(folder_of("mini-calculator").parent_path() / "outside.py"));
    EXPECT_NE(note().indexOf("starts with /"), -1) << note().toStdString();

    card()->files()->list()->setCurrentRow(static_cast<int>(listed().indexOf("helpers.py")));
    type_name_and_press("tools.py", "Rename");
    EXPECT_TRUE(listed().contains("tools.py"));
    EXPECT_FALSE(listed().contains("helpers.py"));
    EXPECT_EQ(card()->open_name(), "tools.py");

    desktop.answers = {false};
    press("Delete");
    EXPECT_TRUE(listed().contains("tools.py"));  // not without the learner's yes
    desktop.answers = {true};
    press("Delete");
    EXPECT_EQ(desktop.last_box().title, "Delete tools.py?");
    EXPECT_FALSE(listed().contains("tools.py"));
    EXPECT_FALSE(fs::exists(folder_of("mini-calculator") / "tools.py"));
    EXPECT_EQ(card()->open_name(), "main.py");

    press("Open folder");
    EXPECT_EQ(desktop.opened_folders,
              std::vector<QString>{QString::fromStdString(folder_of("mini-calculator").string())});
}

TEST_F(WorkspacePage, RunsKeepTheirFilesImportTheWorkspacesModulesAndTakeTypedInput) {
    open_project(0);
    root->show();
    type_name_and_press("helpers.py", "New file");
    card()->editor()->set_code("def shout(text):\n    return text.upper() + '!'\n");
    set_main(
        "import helpers\n"
        "name = input('Name? ')\n"
        "with open('names.txt', 'a') as f:\n"
        "    f.write(name + '\\n')\n"
        "print(helpers.shout(open('names.txt').read().replace('\\n', ' ').strip()))\n");
    for (const char* name : {"ada", "lin"}) {
        press("Run");
        QLineEdit* field = card()->console()->input_field();
        ASSERT_TRUE(QTest::qWaitFor([&] { return output().endsWith("Name? "); }, 30000))
            << output().toStdString();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        wait_for_run();
    }
    EXPECT_EQ(output(), "Name? lin\nADA LIN!\n");
    EXPECT_TRUE(listed().contains("names.txt"));  // what the program wrote shows at once
    EXPECT_EQ(testing::read_text(folder_of("mini-calculator") / "names.txt"), "ada\nlin\n");

    // The file to run is the learner's choice.
    set_main("print('main')\n");
    type_name_and_press("other.py", "New file");
    card()->editor()->set_code("print('other')\n");
    QComboBox* entry = card()->findChild<QComboBox*>("workspace_entry");
    entry->setCurrentText("other.py");
    press("Run");
    wait_for_run();
    EXPECT_EQ(output(), "other\n");
}

TEST_F(WorkspacePage, StepThroughReplaysTheFileThatRunsWithItsInputAndItsOwnModules) {
    open_project(0);
    type_name_and_press("helpers.py", "New file");
    card()->editor()->set_code("def double(x):\n    return 2 * x\n");
    set_main("import helpers\nn = int(input('n? '))\ntotal = helpers.double(n)\nprint(total)\n");
    card()->open_file("helpers.py");
    press("Step through");
    ASSERT_TRUE(QTest::qWaitFor([&] { return output().endsWith("n? "); }, 30000)) << output().toStdString();
    QTest::keyClicks(card()->console()->input_field(), "21");
    QTest::keyClick(card()->console()->input_field(), Qt::Key_Return);
    wait_for_run();
    ui::StepView* view = card()->step_view();
    ASSERT_TRUE(view->replaying());
    EXPECT_EQ(card()->open_name(), "main.py");  // the replay is shown on the file that ran
    view->go_to(view->slider()->maximum());
    EXPECT_NE(output().indexOf("42"), -1) << output().toStdString();
    bool said_total = false;
    for (int step = 0; step <= view->slider()->maximum(); ++step) {
        view->go_to(static_cast<std::size_t>(step));
        said_total = said_total || view->sentence()->text().contains("total becomes 42");
    }
    EXPECT_TRUE(said_total);
    // Another file in the editor ends the replay: its marks belong to main.py.
    card()->open_file("helpers.py");
    EXPECT_FALSE(view->replaying());
}

TEST_F(WorkspacePage, RunTestsListsEachTestWithItsOutcomeAndMessage) {
    open_project(4);  // the capstone has tests
    ASSERT_NE(card(), nullptr);
    type_name_and_press("test_sums.py", "New file");
    card()->editor()->set_code(
        "import unittest\n"
        "class Sums(unittest.TestCase):\n"
        "    def test_right(self):\n"
        "        self.assertEqual(1 + 1, 2)\n"
        "    def test_wrong(self):\n"
        "        self.assertEqual(1 + 1, 3)\n");
    press("Run tests");
    wait_for_run();
    QLabel* summary = card()->findChild<QLabel*>("workspace_tests_summary");
    ASSERT_NE(summary, nullptr);
    QStringList lines;
    for (QLabel* label : card()->findChildren<QLabel*>()) {
        lines << label->text();
    }
    const QString all = lines.join('\n');
    EXPECT_NE(all.indexOf("\u2713  test_right"), -1) << all.toStdString();
    EXPECT_NE(all.indexOf("\u2717  test_wrong"), -1) << all.toStdString();
    EXPECT_NE(all.indexOf("2 != 3"), -1) << all.toStdString();
}

TEST_F(WorkspacePage, ResetMovesTheLearnersFilesIntoABackupBesideTheWorkspace) {
    open_project(0);
    set_main("print('my work')\n");
    desktop.answers = {true};
    press("Reset project");
    EXPECT_EQ(desktop.last_box().title, "Reset the project?");
    int backups = 0;
    for (const fs::directory_entry& entry :
         fs::directory_iterator(folder_of("mini-calculator").parent_path())) {
        if (entry.path().filename().string().starts_with("mini-calculator backup ")) {
            ++backups;
            EXPECT_EQ(testing::read_text(entry.path() / "main.py"), "print('my work')\n");
        }
    }
    EXPECT_EQ(backups, 1);
    EXPECT_NE(card()->editor()->code(), "print('my work')\n");
    EXPECT_NE(note().indexOf("backup"), -1) << note().toStdString();
}

TEST_F(WorkspacePage, MilestonesAreCheckedAndAllPassingOffersMarkingTheProjectDone) {
    open_project(0);
    ASSERT_NE(card(), nullptr);
    // From the keyboard: the Check button is made anew with the result and has the keyboard again.
    root->show();
    QApplication::setActiveWindow(root.get());
    check_button(0)->setFocus();
    QTest::keyClick(check_button(0), Qt::Key_Space);
    wait_for_run();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Check milestone 1");
    // The starter does not ask for anything yet.
    EXPECT_NE(card_text().indexOf("\u2717  1. Ask the user for two numbers."), -1)
        << card_text().toStdString();
    EXPECT_EQ(button("Mark project done"), nullptr);

    copy_solution("mini-calculator");
    for (int milestone = 0; milestone < 4; ++milestone) {
        check_and_wait(milestone);
        EXPECT_NE(card_text().indexOf(QStringLiteral("Milestone %1 passes").arg(milestone + 1)), -1)
            << card_text().toStdString();
    }
    // The checks ran on a copy: the learner's files are as they were.
    EXPECT_EQ(Workspace(folder_of("mini-calculator")).list().size(), 1u);
    EXPECT_NE(card_text().indexOf("Every milestone passes!"), -1);
    press("Mark project done");
    EXPECT_EQ(saved_state().completed_projects, std::vector<std::string>{"mini-calculator"});
    ASSERT_NE(card(), nullptr);  // the page again, with the project done
    EXPECT_EQ(button("Mark project done"), nullptr);
    EXPECT_NE(card_text().indexOf("Every milestone passes, and the project is done."), -1);
}

TEST_F(WorkspacePage, APackMilestoneThatPassesIsRecordedOnceTheLearnerAgrees) {
    start();
    app->pack_manager.install();
    app->pack_section = "project";
    app->show_page("My Packs");
    ASSERT_NE(card(), nullptr);
    copy_solution("pack-notes-organizer");
    check_and_wait(0);
    EXPECT_NE(card_text().indexOf("Milestone 1 passes"), -1) << card_text().toStdString();
    desktop.answers = {true};
    press("Mark milestone done \u2713");
    EXPECT_EQ(desktop.last_box().title, "Mark milestone 1 done?");
    EXPECT_EQ(app->pack_manager.get_progress()->completed_milestones, std::vector<std::int64_t>{0});
}

}  // namespace
}  // namespace kelvara::testing
