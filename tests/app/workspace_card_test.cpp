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
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "app/practice/code_editor.hpp"
#include "app/practice/console_view.hpp"
#include "app/practice/file_panel.hpp"
#include "app/practice/step_view.hpp"
#include "app/practice/test_report.hpp"
#include "app/style/palette.hpp"
#include "learning_fixture.hpp"
#include "runner/code_files.hpp"
#include "runner/workspace.hpp"

namespace kelvara::testing {
namespace {

namespace fs = std::filesystem;

// Fixture for the workspace card tests: helpers open a project page, find the card, drive its
// files panel by name, wait for runs, and read the console and labels back so each test asserts on
// what the learner would see.
class WorkspacePage : public LearningPageFixture {
protected:
    // The progress handed to start decides what is unlocked: with the defaults it records no
    // completed projects and whatever first_lessons(15) writes as completed lessons; the first
    // test passes 3 and finds no card for project 1.
    void open_project(int index, std::size_t lessons_done = 15, const std::string& completed = "[]") {
        start(R"({"completed_projects": )" + completed + R"(, "completed_lessons": )" +
              first_lessons(lessons_done) + "}");
        // The index is set before show_page so that the page is built for that project.
        app->project_index = index;
        app->show_page("Projects");
    }
    // Counts only when exactly one frame is named workspace_card; none or several gives nullptr,
    // which tests use to tell that a project has no workspace.
    WorkspaceCard* card() const {
        const auto found = app->body->findChildren<QFrame*>("workspace_card");
        return found.size() == 1 ? static_cast<WorkspaceCard*>(found.front()) : nullptr;
    }
    // The workspace folder for a project id lies under the code-files folder beside the fixture's
    // progress file, so each test's files stay in its own storage.
    fs::path folder_of(const std::string& id) const {
        return Workspace::folder_for(CodeFiles::beside(progress_path()).folder(), id);
    }
    // Reads each row's UserRole data rather than its shown text, so the names compared are the
    // plain file names the panel keeps; expects the card to exist.
    QStringList listed() const {
        QStringList names;
        QListWidget* list = card()->files()->list();
        for (int row = 0; row < list->count(); ++row) {
            names << list->item(row)->data(Qt::UserRole).toString();
        }
        return names;
    }
    // Goes through the same field and button a learner would use; the panel reads the name from
    // the field when the button is pressed.
    void type_name_and_press(const QString& name, const QString& button_text) {
        card()->files()->name_field()->setText(name);
        press(button_text);
    }
    // Gives an empty string when the card has no note label, so callers can test isEmpty without a
    // null check.
    QString note() const {
        QLabel* label = card()->findChild<QLabel*>("workspace_note");
        return label != nullptr ? label->text() : QString();
    }
    // Plain text only: colours are dropped, so console_colour is used where they matter.
    QString output() const { return card()->console()->transcript()->toPlainText(); }
    // Waits up to 30 s for the run to end, then lets queued events run so updates posted at its
    // end reach the widgets before the test asserts.
    void wait_for_run() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !card()->running(); }, 30000));
        QApplication::processEvents();
    }
    // Puts the reference solution that the checks' quality gate judges into the workspace.
    void copy_solution(const std::string& id) {
        // Reference files sit in a pack folder for PACK_PROJECT_ID and in the projects folder for
        // every other id, each under right/reference.
        const fs::path solution = fs::path(KELVARA_TEST_DATA_DIR).parent_path() / "content" / "solutions" /
                                  (id == PACK_PROJECT_ID ? "pack" : "projects") / id / "right" / "reference";
        // Only the folder's top-level entries are copied, replacing any workspace file of the same
        // name such as main.py.
        for (const fs::directory_entry& file : fs::directory_iterator(solution)) {
            fs::copy_file(file.path(), folder_of(id) / file.path().filename(),
                          fs::copy_options::overwrite_existing);
        }
    }
    // Searched anew on each call because the card may rebuild its buttons; the accessible names
    // count from 1, so milestone 0 is "Check milestone 1". Gives nullptr when none matches.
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
    // Joins every label's text, one per line, so a test can look for a sentence anywhere on the
    // card with indexOf.
    QString card_text() const {
        QStringList lines;
        for (QLabel* label : card()->findChildren<QLabel*>()) {
            lines << label->text();
        }
        return lines.join('\n');
    }
    // Opens main.py first so the code lands in that file, and saves at once so a run that follows
    // reads it from disk.
    void set_main(const QString& code) {
        card()->open_file("main.py");
        card()->editor()->set_code(code);
        card()->save_now();
    }
    // Expects the card to have a practice_status label.
    QString status() const { return card()->findChild<QLabel*>("practice_status")->text(); }
    // The colour the console shows `text` in.
    QColor console_colour(const QString& text) const {
        // Takes the first place the text appears in the transcript.
        QTextDocument* document = card()->console()->transcript()->document();
        const QTextCursor found = document->find(text);
        if (found.isNull()) {
            ADD_FAILURE() << "not in the console: " << text.toStdString() << "\n" << output().toStdString();
            return {};
        }
        // A cursor's charFormat is that of the character before its position, so start + 1 reads
        // the first character of the match. Example: a match at 10 puts the cursor at 11 and reads
        // character 10.
        QTextCursor inside(document);
        inside.setPosition(found.selectionStart() + 1);
        return inside.charFormat().foreground().color();
    }
    // Shows the page in a window of this size, laid out.
    void show_at(int width, int height) {
        // Resized before showing so the first layout happens at this size; making the window
        // active lets focus checks see a focus widget.
        root->resize(width, height);
        root->show();
        QApplication::setActiveWindow(root.get());
        QApplication::processEvents();
    }
    // Maps the widget's rectangle into the card's coordinates so widgets under different parents
    // can be compared.
    QRect place_in_card(const QWidget* widget) const {
        return {widget->mapTo(card(), QPoint(0, 0)), widget->size()};
    }
};

TEST_F(WorkspacePage, AnUnlockedProjectGetsAWorkspaceMadeFromItsStarterAndALockedOneNone) {
    // With three lessons done, project 1 shows no card and no folder is made for it.
    open_project(1, 3);  // Quiz Game: locked after the first stage
    EXPECT_EQ(card(), nullptr);
    EXPECT_FALSE(fs::exists(folder_of("quiz-game")));

    // Showing the page again with project 0 builds its card and creates the workspace from the
    // starter.
    app->project_index = 0;
    app->show_page("Projects");
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(fs::exists(folder_of("mini-calculator") / "main.py"));
    EXPECT_TRUE(listed().contains("main.py"));
    EXPECT_EQ(card()->open_name(), "main.py");
    EXPECT_EQ(card()->editor()->code().toStdString(),
              testing::read_text(folder_of("mini-calculator") / "main.py"));
    // Masked with perms::all, the folder's permissions must be exactly owner read, write and
    // execute, with nothing for group or others.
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
    // The note read here is the one for the last attempt, the absolute path.
    EXPECT_NE(note().indexOf("starts with /"), -1) << note().toStdString();

    // Rename acts on the selected row, so helpers.py is selected first; indexOf returns a
    // qsizetype, hence the cast.
    card()->files()->list()->setCurrentRow(static_cast<int>(listed().indexOf("helpers.py")));
    type_name_and_press("tools.py", "Rename");
    EXPECT_TRUE(listed().contains("tools.py"));
    EXPECT_FALSE(listed().contains("helpers.py"));
    EXPECT_EQ(card()->open_name(), "tools.py");

    // The fake desktop answers the confirmation box from this list; a no must leave the file in
    // place.
    desktop.answers = {false};
    press("Delete");
    EXPECT_TRUE(listed().contains("tools.py"));  // not without the learner's yes
    desktop.answers = {true};
    press("Delete");
    EXPECT_EQ(desktop.last_box().title, "Delete tools.py?");
    EXPECT_FALSE(listed().contains("tools.py"));
    EXPECT_FALSE(fs::exists(folder_of("mini-calculator") / "tools.py"));
    // Deleting the open file makes the editor fall back to main.py.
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
    // The program appends each name to names.txt and prints the whole file, so two runs leave
    // "ada\nlin\n" on disk and the second run prints "ADA LIN!".
    set_main(
        "import helpers\n"
        "name = input('Name? ')\n"
        "with open('names.txt', 'a') as f:\n"
        "    f.write(name + '\\n')\n"
        "print(helpers.shout(open('names.txt').read().replace('\\n', ' ').strip()))\n");
    for (const char* name : {"ada", "lin"}) {
        press("Run");
        QLineEdit* field = card()->console()->input_field();
        // The prompt must be shown before typing, or the keys would reach the field before the
        // program waits for input.
        ASSERT_TRUE(QTest::qWaitFor([&] { return output().endsWith("Name? "); }, 30000))
            << output().toStdString();
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
        wait_for_run();
    }
    // Only the second run's transcript is expected, with the typed name echoed after the prompt.
    EXPECT_EQ(output(), "Name? lin\nADA LIN!\n");
    EXPECT_TRUE(listed().contains("names.txt"));  // what the program wrote shows at once
    EXPECT_EQ(testing::read_text(folder_of("mini-calculator") / "names.txt"), "ada\nlin\n");

    // The file to run is the learner's choice.
    set_main("print('main')\n");
    type_name_and_press("other.py", "New file");
    card()->editor()->set_code("print('other')\n");
    QComboBox* entry = card()->findChild<QComboBox*>("workspace_entry");
    // Picking other.py as the file to run makes only its print appear, even though main.py was
    // just saved.
    entry->setCurrentText("other.py");
    press("Run");
    wait_for_run();
    EXPECT_EQ(output(), "other\n");
}

TEST_F(WorkspacePage, StepThroughReplaysTheFileThatRunsWithItsInputAndItsOwnModules) {
    open_project(0);
    show_at(1100, 760);
    type_name_and_press("helpers.py", "New file");
    card()->editor()->set_code("def double(x):\n    return 2 * x\n");
    set_main("import helpers\nn = int(input('n? '))\ntotal = helpers.double(n)\nprint(total)\n");
    // helpers.py is open when stepping starts, so the card must switch to main.py to show the
    // replay.
    card()->open_file("helpers.py");
    press("Step through");
    ASSERT_TRUE(QTest::qWaitFor([&] { return output().endsWith("n? "); }, 30000)) << output().toStdString();
    // 21 doubled by helpers gives the 42 looked for below.
    QTest::keyClicks(card()->console()->input_field(), "21");
    QTest::keyClick(card()->console()->input_field(), Qt::Key_Return);
    wait_for_run();
    ui::StepView* view = card()->step_view();
    ASSERT_TRUE(view->replaying());
    EXPECT_EQ(card()->open_name(), "main.py");  // the replay is shown on the file that ran
    // The console let go of the keyboard; the step bar has it, so the arrows step at once.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(view->bar()->isAncestorOf(QApplication::focusWidget()));
    // Directly under the code, beside the file list.
    EXPECT_EQ(place_in_card(view).left(), place_in_card(card()->editor()).left() - 3);
    EXPECT_LT(place_in_card(view).top() - place_in_card(card()->editor()).bottom(), 16);
    // The last step's output must already hold the printed total.
    view->go_to(view->slider()->maximum());
    EXPECT_NE(output().indexOf("42"), -1) << output().toStdString();
    bool said_total = false;
    // Visits every step so the test does not depend on which step explains the assignment.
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
    // Project 4 is opened at its index; the test file is made there like any other file.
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
    // Each test is listed with a tick or a cross, two spaces and its name; the failed one also
    // shows its assertion message.
    EXPECT_NE(all.indexOf("\u2713  test_right"), -1) << all.toStdString();
    EXPECT_NE(all.indexOf("\u2717  test_wrong"), -1) << all.toStdString();
    EXPECT_NE(all.indexOf("2 != 3"), -1) << all.toStdString();
}

TEST_F(WorkspacePage, RunTestsSaysHowTheTestsWentAndColoursOnlyTheFailures) {
    open_project(0);
    type_name_and_press("test_sums.py", "New file");
    struct Case {
        const char* tests;
        QString status;
    };
    const Case cases[] = {
        {"    def test_a(self):\n        self.assertEqual(1 + 1, 2)\n"
         "    def test_b(self):\n        self.assertTrue(True)\n"
         "    def test_c(self):\n        self.assertEqual(1 + 1, 3)\n",
         "3 tests: 2 passed, 1 failed"},
        {"    def test_a(self):\n        pass\n    def test_b(self):\n        pass\n", "2 tests: all passed"},
        {"    def test_a(self):\n        pass\n", "1 test: passed"},
        {"    def test_a(self):\n        self.fail('no')\n", "1 test: failed"},
        {"    def test_a(self):\n        pass\n    def test_b(self):\n        raise ValueError('bad')\n"
         "    @unittest.skip('later')\n    def test_c(self):\n        pass\n",
         "3 tests: 1 passed, 1 failed, 1 skipped"},
    };
    // Each case rewrites the same test_sums.py, which stays open in the editor after New file.
    for (const Case& test : cases) {
        card()->editor()->set_code(QStringLiteral("import unittest\nclass Sums(unittest.TestCase):\n") +
                                   test.tests);
        press("Run tests");
        wait_for_run();
        EXPECT_EQ(status(), test.status) << output().toStdString();
        // Colours are checked only for the first case, where passing, failing and summary lines
        // are all present.
        if (test.status == "3 tests: 2 passed, 1 failed") {
            // unittest writes it all on standard error: only the failure is in the error colour.
            EXPECT_EQ(console_colour("test_a (test_sums"), ui::CODE_PANEL_TEXT);
            EXPECT_EQ(console_colour("Ran 3 tests in"), ui::CODE_PANEL_TEXT);
            EXPECT_EQ(console_colour("FAILED (failures=1)"), ui::CODE_PANEL_TEXT);
            EXPECT_NE(console_colour("FAIL: test_c"), ui::CODE_PANEL_TEXT);
            EXPECT_EQ(console_colour("AssertionError: 2 != 3"), console_colour("FAIL: test_c"));
        }
    }
}

// unittest's report comes in pieces cut anywhere (often between a line and its line break): every
// cut gives each line the same colour as the whole report at once.
TEST(TestReportColours, EveryLineKeepsItsColourWhereverTheReportIsCut) {
    // The two rulers are 70 characters of = and of -.
    const QString ruler1(70, QLatin1Char('='));
    const QString ruler2(70, QLatin1Char('-'));
    struct Line {
        QString text;
        bool error;
    };
    // The error block runs from the = ruler through the blank line after the exception; the -
    // ruler before "Ran" and the lines after it are not errors.
    const std::vector<Line> report = {
        {"test_error (test_s.Sums.test_error) ... ERROR", false},
        {"test_right (test_s.Sums.test_right) ... ok", false},
        {"", false},
        {ruler1, true},
        {"ERROR: test_error (test_s.Sums.test_error)", true},
        {ruler2, true},
        {"Traceback (most recent call last):", true},
        {"  File \"/sandbox/test_s.py\", line 8, in test_error", true},
        {"ValueError: bad", true},
        {"", true},
        {ruler2, false},
        {"Ran 2 tests in 0.001s", false},
        {"", false},
        {"FAILED (errors=1)", false},
    };
    QString whole;
    QString expected;  // the colour of each character: 'e' error, 'o' the console's own
    for (const Line& line : report) {
        // Each line's newline takes the line's colour, hence size + 1 marks per line.
        whole += line.text + '\n';
        expected += QString(line.text.size() + 1, QLatin1Char(line.error ? 'e' : 'o'));
    }
    // Flattens all pieces into their text and one mark per character, so one comparison checks
    // both content and colour.
    const auto colours = [](const std::vector<std::vector<ConsolePiece>>& parts) {
        QString text;
        QString shown;
        for (const std::vector<ConsolePiece>& pieces : parts) {
            for (const ConsolePiece& piece : pieces) {
                text += piece.text;
                shown += QString(piece.text.size(),
                                 QLatin1Char(piece.kind == ConsolePiece::Kind::Err ? 'e' : 'o'));
            }
        }
        return std::make_pair(text, shown);
    };
    // Every cut from 0 to the full size is tried, including an empty first or second part.
    for (qsizetype cut = 0; cut <= whole.size(); ++cut) {
        // A fresh splitter per cut, so nothing held back from an earlier cut leaks into this one.
        TestReportColours split;
        std::vector<std::vector<ConsolePiece>> parts;
        parts.push_back(split.take(whole.left(cut)));
        parts.push_back(split.take(whole.mid(cut)));
        // flush returns whatever text the splitter still holds when the input ends.
        parts.push_back(split.flush());
        const auto [text, shown] = colours(parts);
        // Equal text proves no character was lost or repeated across the cut.
        ASSERT_EQ(text, whole) << cut;
        ASSERT_EQ(shown, expected) << "cut at " << cut;
    }
    // Feeding one character at a time is the finest cut of all.
    TestReportColours by_character;
    std::vector<std::vector<ConsolePiece>> parts;
    for (const QChar character : whole) {
        parts.push_back(by_character.take(QString(character)));
    }
    parts.push_back(by_character.flush());
    EXPECT_EQ(colours(parts).second, expected);
}

TEST_F(WorkspacePage, TheKeyboardComesBackToTheCardWhenARunOrTheConsoleLetsGoOfIt) {
    open_project(0);
    show_at(1100, 760);
    type_name_and_press("test_one.py", "New file");
    card()->editor()->set_code(
        "import unittest\nclass T(unittest.TestCase):\n    def test_a(self):\n        pass\n");
    // Run tests from the keyboard: Stop takes over, then Run; never Reset project, which follows Stop.
    QAbstractButton* tests = button("Run tests");
    tests->setFocus();
    QTest::keyClick(tests, Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), button("Stop"));
    wait_for_run();
    EXPECT_EQ(QApplication::focusWidget(), button("Run"));

    // Ctrl+D in the console: back to the code, not on to the milestones' Check buttons after the
    // console.
    set_main("name = input('Name? ')\n");
    press("Run");
    QLineEdit* field = card()->console()->input_field();
    // Waits until the prompt is shown and the input field holds the focus before sending Ctrl+D.
    ASSERT_TRUE(QTest::qWaitFor([&] { return output().endsWith("Name? ") && field->hasFocus(); }, 30000))
        << output().toStdString();
    QTest::keyClick(field, Qt::Key_D, Qt::ControlModifier);
    wait_for_run();
    // After the run ends, focus goes to the editor.
    EXPECT_EQ(QApplication::focusWidget(), card()->editor());
}

TEST_F(WorkspacePage, ResultsFromBeforeAnEditAreShownAsOutOfDate) {
    start();
    // A pack installed and its project section shown gives a card for the pack's project.
    app->pack_manager.install();
    app->pack_section = "project";
    app->show_page("My Packs");
    ASSERT_NE(card(), nullptr);
    copy_solution("pack-notes-organizer");
    check_and_wait(0);
    // A passing check offers to mark the milestone done.
    ASSERT_NE(button("Mark milestone done \u2713"), nullptr);
    // The check was of the files as they were: its offer goes with the first change.
    card()->open_file("main.py");
    // Any edit after the check withdraws the offer and labels the result as out of date.
    card()->editor()->insert("# one more line\n");
    EXPECT_EQ(button("Mark milestone done \u2713"), nullptr);
    EXPECT_NE(card_text().indexOf("Out of date: you changed your files after this check."), -1)
        << card_text().toStdString();

    // The tests' list too, also on the page built again, until the next run of the tests.
    type_name_and_press("test_notes.py", "New file");
    card()->editor()->set_code(
        "import unittest\nclass T(unittest.TestCase):\n    def test_a(self):\n        self.assertEqual(1, "
        "2)\n");
    press("Run tests");
    wait_for_run();
    EXPECT_NE(card_text().indexOf("1 != 2"), -1);
    // The edit comes after the failing test run, and the page is then built again.
    card()->editor()->insert("# changed\n");
    app->show_page("My Packs");
    QApplication::processEvents();
    QLabel* summary = card()->findChild<QLabel*>("workspace_tests_summary");
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(summary->text().startsWith("Out of date")) << summary->text().toStdString();
    // The failure's message is dropped along with the result it belonged to.
    EXPECT_EQ(card_text().indexOf("1 != 2"), -1);  // no detail of a failure that may be gone
    press("Run tests");
    wait_for_run();
    summary = card()->findChild<QLabel*>("workspace_tests_summary");
    ASSERT_NE(summary, nullptr);
    // A new run replaces the out-of-date summary with a fresh count.
    EXPECT_EQ(summary->text(), "0 of 1 tests pass.");
}

TEST_F(WorkspacePage, InANarrowWindowTheFileListGivesWayToTheEditor) {
    open_project(0);
    show_at(900, 620);
    const QRect files = place_in_card(card()->files());
    const QRect editor = place_in_card(card()->editor());
    // At 900 by 620 the editor keeps at least 440 px of width and the file list sits above it.
    EXPECT_GE(editor.width(), 440);
    EXPECT_LE(files.bottom(), editor.top());  // above it, not beside it
    // With room, the list stands beside the editor again.
    show_at(1100, 760);
    // At 1100 by 760 the list ends left of the editor's left edge.
    EXPECT_LT(place_in_card(card()->files()).right(), place_in_card(card()->editor()).left());
    EXPECT_GE(card()->editor()->width(), 440);
}

TEST_F(WorkspacePage, NothingEmptyStandsBetweenTheButtonsAndTheConsole) {
    open_project(0);
    show_at(1100, 760);
    const auto gap = [this] {
        QApplication::processEvents();
        const QRect buttons = place_in_card(button("Run")->parentWidget());
        const QRect console = place_in_card(label("CONSOLE"));
        // QRect::bottom is top + height − 1, so one is taken off to get the empty rows between
        // them.
        return console.top() - buttons.bottom() - 1;
    };
    EXPECT_EQ(gap(), 10);  // the card's usual spacing
    set_main("print('hello')\n");
    press("Run");
    wait_for_run();
    QLabel* status_line = card()->findChild<QLabel*>("practice_status");
    // After a run the status line stands between buttons and console, so the gap grows by exactly
    // its height.
    EXPECT_EQ(gap(), 10 + status_line->height());
}

TEST_F(WorkspacePage, ResetMovesTheLearnersFilesIntoABackupBesideTheWorkspace) {
    open_project(0);
    set_main("print('my work')\n");
    desktop.answers = {true};
    press("Reset project");
    EXPECT_EQ(desktop.last_box().title, "Reset the project?");
    int backups = 0;
    // Backups are found by name prefix in the folder holding the workspace; exactly one must hold
    // the learner's main.py.
    for (const fs::directory_entry& entry :
         fs::directory_iterator(folder_of("mini-calculator").parent_path())) {
        if (entry.path().filename().string().starts_with("mini-calculator backup ")) {
            ++backups;
            EXPECT_EQ(testing::read_text(entry.path() / "main.py"), "print('my work')\n");
        }
    }
    EXPECT_EQ(backups, 1);
    // After the reset the editor no longer shows the learner's code.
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
    // The check is started from the keyboard; after the result the focused widget must again be a
    // button for milestone 1.
    QTest::keyClick(check_button(0), Qt::Key_Space);
    wait_for_run();
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), "Check milestone 1");
    // The starter does not ask for anything yet.
    EXPECT_NE(card_text().indexOf("\u2717  1. Ask the user for two numbers."), -1)
        << card_text().toStdString();
    EXPECT_EQ(button("Mark project done"), nullptr);

    copy_solution("mini-calculator");
    // Milestones 0 to 3 are checked in turn, each reported with its number counted from 1.
    for (int milestone = 0; milestone < 4; ++milestone) {
        check_and_wait(milestone);
        EXPECT_NE(card_text().indexOf(QStringLiteral("Milestone %1 passes").arg(milestone + 1)), -1)
            << card_text().toStdString();
    }
    // The checks ran on a copy: the learner's files are as they were.
    EXPECT_EQ(Workspace(folder_of("mini-calculator")).list().size(), 1u);
    EXPECT_NE(card_text().indexOf("Every milestone passes!"), -1);
    press("Mark project done");
    // The saved progress must list exactly this project as completed.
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
    // The dialog names milestone 1, while the recorded milestone index counts from 0.
    EXPECT_EQ(app->pack_manager.get_progress()->completed_milestones, std::vector<std::int64_t>{0});
}

}  // namespace
}  // namespace kelvara::testing
