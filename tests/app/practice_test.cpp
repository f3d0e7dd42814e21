// The practice card on the Lessons, Challenges and My Packs pages, with the real python3 and
// bubblewrap: running code, checking solutions, recording the results, keeping the learner's code,
// and the card's fallbacks when Python or the sandbox is missing.

#include "app/practice_card.hpp"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

#include "app/code_editor.hpp"
#include "app/sandbox.hpp"
#include "app/widgets/texts.hpp"
#include "content/challenges.hpp"
#include "learning_fixture.hpp"
#include "runner/code_files.hpp"

namespace kelvara::testing {
namespace {

namespace fs = std::filesystem;

class PracticePage : public LearningPageFixture {
protected:
    void open(const QString& page, const std::string& progress_json = "") {
        start(progress_json);
        app->show_page(page);
    }
    // Starts the application again on the same data folder, as after a restart.
    void restart(const QString& page) {
        QApplication::processEvents();
        app.reset();
        root.reset();
        QApplication::processEvents();
        store = std::make_unique<ProgressStore>(progress_path(), [this] { return today; });
        root = std::make_unique<QWidget>();
        app = std::make_unique<KelvaraApp>(root.get(), *store, desktop, [this] { return today; },
                                           PackManager(folder.path() / "Kelvara - Trelvan" / "Packs"));
        app->show_page(page);
    }
    // The cards of the page shown (a replaced page waits for deletion without its parent).
    std::vector<PracticeCard*> cards() const {
        std::vector<PracticeCard*> found;
        for (QFrame* frame : app->body->findChildren<QFrame*>("practice_card")) {
            found.push_back(static_cast<PracticeCard*>(frame));
        }
        return found;
    }
    PracticeCard* card() const {
        const auto found = cards();
        return found.size() == 1 ? found.front() : nullptr;
    }
    ui::CodeEditor* editor() const { return card()->editor(); }
    // Presses a button of the card and waits until its run has ended.
    void press_and_wait(const QString& text) {
        press(text);
        wait_for_run();
    }
    void wait_for_run() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !card()->running(); }, 20000));
        QApplication::processEvents();
    }
    QString output() const { return card()->output_box()->toPlainText(); }
    QLabel* card_label(const QString& name) const { return card()->findChild<QLabel*>(name); }
    // The sentence above the output, empty when there is none.
    QString explanation() const {
        QLabel* sentence = card_label("practice_explanation");
        return sentence ? sentence->text() : QString();
    }
    fs::path code_file(const std::string& group, const std::string& id) const {
        return CodeFiles::beside(progress_path()).path_for(group, id);
    }
};

TEST_F(PracticePage, LessonCardRunsTheExampleOnItsInputAtTheEndOfThePanel) {
    start();
    app->lesson_index = 2;  // "input-output", which reads a name
    app->show_page("Lessons");
    ASSERT_NE(card(), nullptr);
    const Lesson& lesson = LESSONS[2];
    EXPECT_EQ(editor()->code(), ui::qs(lesson.example));
    EXPECT_EQ(card()->input_box()->toPlainText(), ui::qs(*lesson.example_input));
    // The last item of the detail panel, below the navigation row.
    QLayout* panel = card()->parentWidget()->layout();
    EXPECT_EQ(panel->itemAt(panel->count() - 1)->widget(), card());
    EXPECT_EQ(card()->output_box(), nullptr);  // until the first run

    press_and_wait("Run");
    EXPECT_TRUE(output().contains("Maya")) << output().toStdString();
    EXPECT_TRUE(card_label("practice_status")->text().startsWith("Finished in"));
    EXPECT_EQ(explanation(), "");
    EXPECT_EQ(desktop.boxes.size(), 0u);
}

TEST_F(PracticePage, ErrorsGetOneSentenceAndTheEditorMarksTheLine) {
    open("Lessons");
    editor()->set_code("name = \"Ada\"\nprint(\"Hi\", nam)\n");
    press_and_wait("Run");
    EXPECT_EQ(editor()->marked_line(), 2);
    EXPECT_TRUE(explanation().startsWith("Line 2 uses the name 'nam'")) << explanation().toStdString();
    EXPECT_TRUE(output().contains("File \"main.py\", line 2, in <module>")) << output().toStdString();
    EXPECT_FALSE(output().contains("kelvara_checks"));

    // input() with nothing typed.
    editor()->set_code("age = input(\"Age? \")");
    card()->input_box()->clear();
    press_and_wait("Run");
    EXPECT_TRUE(explanation().startsWith("input() found no more input"));
    EXPECT_EQ(editor()->marked_line(), 1);

    // A run that goes well clears the mark and the sentence.
    editor()->set_code("print(\"fine\")");
    press_and_wait("Run");
    EXPECT_EQ(editor()->marked_line(), 0);
    EXPECT_EQ(explanation(), "");
    EXPECT_EQ(output(), "fine\n");
}

TEST_F(PracticePage, HugeOutputIsCutVisibly) {
    open("Lessons");
    editor()->set_code("print(\"x\" * 10_000_000)");
    press_and_wait("Run");
    EXPECT_TRUE(output().contains("[output cut: only the first 64 KiB are shown]"));
    EXPECT_LT(output().size(), 70000);
}

TEST_F(PracticePage, CtrlEnterRunsAndStopEndsARunAtOnce) {
    open("Lessons");
    editor()->set_code("print(\"from the keyboard\")");
    QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(card()->running());
    wait_for_run();
    EXPECT_EQ(output(), "from the keyboard\n");

    editor()->set_code("while True:\n    pass");
    press("Run");
    EXPECT_TRUE(card()->running());
    EXPECT_FALSE(button("Run")->isEnabled());
    press("Stop");
    EXPECT_FALSE(card()->running());
    EXPECT_EQ(card_label("practice_status")->text(), "Stopped.");
    EXPECT_TRUE(button("Run")->isEnabled());

    // Leaving the page during a run drops the run with the card.
    press("Run");
    app->show_page("Home");
    QApplication::processEvents();
    EXPECT_EQ(root->findChildren<QFrame*>("practice_card").size(), 0u);
}

TEST_F(PracticePage, ChallengeCheckRecordsTheResultWhichTheNextStartShows) {
    open("Challenges");
    app->_select_challenge(1);  // "even-check"
    EXPECT_EQ(editor()->code(), ui::qs(CHALLENGES[1].starter_code));
    EXPECT_EQ(card()->input_box(), nullptr);

    editor()->set_code("def is_even(number):\n    return number == 0");
    press_and_wait("Check solution");
    EXPECT_TRUE(has_label(QString::fromUtf8("\u2713  Zero is even")));
    EXPECT_TRUE(has_label(QString::fromUtf8("\u2713  Positive odd number")));
    EXPECT_TRUE(has_label(QString::fromUtf8("\u2717  Negative even number")));
    EXPECT_EQ(card_label("practice_summary")->text(), "2 of 3 checks pass.");
    ProgressState saved = saved_state();
    ASSERT_NE(saved.challenge_last_results.find("even-check"), nullptr);
    EXPECT_FALSE(*saved.challenge_last_results.find("even-check"));
    EXPECT_EQ(*saved.challenge_failed_tests.find("even-check"), std::vector<std::string>{"Negative even number"});
    EXPECT_EQ(saved.completed_challenges.size(), 0u);  // XP stays self-reported

    restart("Challenges");
    app->_select_challenge(1);
    EXPECT_EQ(editor()->code(), "def is_even(number):\n    return number == 0");  // the typed code is back
    EXPECT_TRUE(has_label("LAST CHECK"));
    EXPECT_TRUE(has_label(QString::fromUtf8("\u2717  Negative even number")));
    EXPECT_EQ(card_label("practice_summary")->text(), "Last check: 2 of 3 checks passed.");

    editor()->set_code("def is_even(number):\n    return number % 2 == 0");
    press_and_wait("Check solution");
    EXPECT_EQ(card_label("practice_summary")->text(),
              QString::fromUtf8("Every check passes! Press \u201CMark as practiced\u201D above to record it as "
                                "practiced."));
    saved = saved_state();
    EXPECT_TRUE(*saved.challenge_last_results.find("even-check"));
    EXPECT_EQ(*saved.challenge_failed_tests.find("even-check"), std::vector<std::string>{});

    // The existing confirmation still awards the XP.
    desktop.answers.push_back(true);
    press("Mark as practiced");
    EXPECT_EQ(saved_state().xp, 10u);
    EXPECT_TRUE(has_label("Last check: every check passed."));
}

TEST_F(PracticePage, ACheckWhoseResultCannotBeSavedSaysSo) {
    open("Challenges");
    block_saves();
    press_and_wait("Check solution");
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "error");
    EXPECT_EQ(desktop.last_box().title, "Could not save challenge progress");
    EXPECT_EQ(store->state().challenge_last_results.find("friendly-greeting"), nullptr);
    // The verdicts are still shown.
    EXPECT_TRUE(has_label(QString::fromUtf8("\u2717  Greets Ada")));
}

TEST_F(PracticePage, TypedCodeIsSavedAsAPlainFileAndResetOnRequest) {
    open("Lessons");
    const fs::path file = code_file("lessons", "hello-python");
    editor()->set_code("print(\"my own\")");
    // Saved shortly after typing, without waiting for a run or a page change.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fs::exists(file); }, 3000));
    EXPECT_EQ(read_text(file), "print(\"my own\")");

    restart("Lessons");
    EXPECT_EQ(editor()->code(), "print(\"my own\")");

    desktop.answers.push_back(false);
    press("Reset to example");
    EXPECT_EQ(desktop.last_box().title, "Reset your code?");
    EXPECT_EQ(editor()->code(), "print(\"my own\")");
    desktop.answers.push_back(true);
    press("Reset to example");
    EXPECT_EQ(editor()->code(), ui::qs(LESSONS[0].example));
    EXPECT_FALSE(fs::exists(file));
    restart("Lessons");
    EXPECT_EQ(editor()->code(), ui::qs(LESSONS[0].example));
}

TEST_F(PracticePage, CodeThatCannotBeSavedLeavesANoteAndKeepsTheEditor) {
    open("Lessons");
    // A folder where the code file's temporary sibling must go.
    fs::create_directories(code_file("lessons", "hello-python").replace_extension(".tmp") / "x");
    editor()->set_code("print(1)");
    card()->save_now();
    bool noted = false;
    for (QLabel* note : card()->findChildren<QLabel*>()) {
        noted = noted || note->text().startsWith("Could not save your code: ");
    }
    EXPECT_TRUE(noted);
    EXPECT_EQ(editor()->code(), "print(1)");
}

TEST_F(PracticePage, WithoutPythonTheCardSaysSoAndOffersTheSandboxSite) {
    start();
    RunnerSettings settings = RunnerSettings::defaults();
    settings.python = "/nonexistent/python3";
    app->practice_runner = std::make_shared<PracticeRunner>(settings);
    app->show_page("Challenges");
    const QString sentence = "Python 3 was not found on this computer, so code cannot run here; practise on " +
                             SANDBOX_SITE_NAME + " instead.";
    EXPECT_TRUE(has_label(sentence));
    EXPECT_EQ(card()->editor(), nullptr);
    EXPECT_EQ(button("Run"), nullptr);
    const auto sandbox_buttons = find_all<QAbstractButton>("Copy starter code & open " + SANDBOX_SITE_NAME);
    ASSERT_EQ(sandbox_buttons.size(), 2u);  // the starter card's and the practice card's
    sandbox_buttons.back()->click();
    EXPECT_EQ(desktop.clipboard, ui::qs(CHALLENGES[0].starter_code));
    // The rest of the page works as before.
    desktop.answers.push_back(true);
    press("Mark as practiced");
    EXPECT_EQ(saved_state().xp, 10u);

    app->show_page("Lessons");
    EXPECT_TRUE(has_label(sentence));
    const auto lesson_buttons = find_all<QAbstractButton>("Copy example & open " + SANDBOX_SITE_NAME);
    ASSERT_EQ(lesson_buttons.size(), 2u);
    lesson_buttons.back()->click();
    EXPECT_EQ(desktop.clipboard, ui::qs(LESSONS[0].example));
}

TEST_F(PracticePage, WithoutBubblewrapTheCardSaysItRunsWithoutIsolation) {
    start();
    RunnerSettings settings = RunnerSettings::defaults();
    settings.bwrap.reset();
    app->practice_runner = std::make_shared<PracticeRunner>(settings);
    app->show_page("Lessons");
    const QString note = "Runs without isolation: bubblewrap is not available here, so your code can reach your "
                         "files and the network. The time and memory limits still apply.";
    ASSERT_NE(label(note), nullptr);
    press_and_wait("Run");
    EXPECT_TRUE(output().startsWith("Hello"));

    // With the sandbox the note is not there.
    app->practice_runner.reset();
    app->show_page("Lessons");
    EXPECT_EQ(label(note), nullptr);
}

TEST_F(PracticePage, PackChallengeResultsAreShownButNotStored) {
    start();
    app->pack_manager.install();
    app->pack_section = "challenge";
    app->show_page("My Packs");
    ASSERT_NE(card(), nullptr);
    const Pack pack = *app->pack_manager.get_installed_pack();
    const PackChallenge& first = pack.challenges[0];
    EXPECT_EQ(editor()->code(), ui::qs(first.starter_code));
    press_and_wait("Check solution");
    EXPECT_TRUE(has_label(QString::fromUtf8("\u2717  ") + ui::qs(first.tests[0].label)));
    EXPECT_EQ(saved_state().challenge_last_results.size(), 0u);

    app->pack_section = "lesson";
    app->show_page("My Packs");
    ASSERT_NE(card(), nullptr);
    EXPECT_EQ(card()->input_box()->toPlainText(), "");
    press_and_wait("Run");
    EXPECT_EQ(explanation(), "") << output().toStdString();
    EXPECT_NE(output(), "");
}

TEST_F(PracticePage, EditorIsNamedAndReachableByKeyboard) {
    open("Lessons");
    ui::CodeEditor* code = editor();
    EXPECT_EQ(code->accessibleName(), "Code editor");
    EXPECT_TRUE(code->focusPolicy() & Qt::TabFocus);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(code);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Code editor");

    root->show();
    code->setFocus();
    QApplication::processEvents();
    // Tab indents by four spaces; Ctrl+Tab moves on to the input box.
    code->set_code("");
    QTest::keyClick(code, Qt::Key_Tab);
    EXPECT_EQ(code->code(), "    ");
    QTest::keyClick(code, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), card()->input_box())
        << QApplication::focusWidget()->metaObject()->className() << " "
        << QApplication::focusWidget()->objectName().toStdString() << " "
        << QApplication::focusWidget()->accessibleName().toStdString();
}

}  // namespace
}  // namespace kelvara::testing
