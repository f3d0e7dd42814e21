// A project's workspace on the Projects and My Packs pages, with the real python3 and bubblewrap:
// the files panel, runs that keep their files, typed input, the learner's tests, milestone checks and
// recording the project as done from there.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "app/practice/code_editor.hpp"
#include "app/practice/console_view.hpp"
#include "app/practice/file_panel.hpp"
#include "app/practice/workspace_card.hpp"
#include "learning_fixture.hpp"
#include "runner/code_files.hpp"
#include "runner/workspace.hpp"

namespace kelvara::testing {
namespace {

namespace fs = std::filesystem;

class WorkspacePage : public LearningPageFixture {
protected:
    void open_project(int index, std::size_t lessons_done = 15, const std::string& completed = "[]") {
        start(R"({"completed_projects": )" + completed + R"(, "completed_lessons": )" + first_lessons(lessons_done) +
              "}");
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
    EXPECT_EQ(card()->editor()->code().toStdString(), testing::read_text(folder_of("mini-calculator") / "main.py"));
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
    EXPECT_EQ(testing::read_text(folder_of("mini-calculator") / "helpers.py"), "def twice(x):\n    return 2 * x\n");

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
    EXPECT_EQ(desktop.opened_folders, std::vector<QString>{QString::fromStdString(folder_of("mini-calculator").string())});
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return output().endsWith("Name? "); }, 30000)) << output().toStdString();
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
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_of("mini-calculator").parent_path())) {
        if (entry.path().filename().string().starts_with("mini-calculator backup ")) {
            ++backups;
            EXPECT_EQ(testing::read_text(entry.path() / "main.py"), "print('my work')\n");
        }
    }
    EXPECT_EQ(backups, 1);
    EXPECT_NE(card()->editor()->code(), "print('my work')\n");
    EXPECT_NE(note().indexOf("backup"), -1) << note().toStdString();
}

}  // namespace
}  // namespace kelvara::testing
