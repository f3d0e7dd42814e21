// The practice card on the Lessons, Challenges and My Packs pages, with the real python3 and
// bubblewrap: running code, checking solutions, recording the results, keeping the learner's code,
// and the card's fallbacks when Python or the sandbox is missing.

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include "app/pages/sandbox.hpp"
#include "app/practice/code_editor.hpp"
#include "app/practice/console_view.hpp"
#include "app/practice/practice_card.hpp"
#include "app/widgets/texts.hpp"
#include "content/challenges.hpp"
#include "content/practice_checks.hpp"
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
        app = std::make_unique<KelvaraApp>(
            root.get(), *store, desktop, [this] { return today; },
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

TEST_F(PracticePage, LessonCardRunsTheExampleAndTypesItsInputAtThePrompt) {
    start();
    app->lesson_index = 2;  // "input-output", which reads a name
    app->show_page("Lessons");
    ASSERT_NE(card(), nullptr);
    const Lesson& lesson = LESSONS[2];
    EXPECT_EQ(editor()->code(), ui::qs(lesson.example));
    EXPECT_EQ(output(), "");  // the console is there, empty, before the first run

    press_and_wait("Run with the example\u2019s input");
    // The typed line follows its prompt, as in a terminal.
    const QString first_line = ui::qs(*lesson.example_input).section('\n', 0, 0);
    EXPECT_TRUE(output().contains("? " + first_line + "\n") || output().contains(": " + first_line + "\n"))
        << output().toStdString();
    EXPECT_TRUE(output().contains("Maya")) << output().toStdString();
    EXPECT_TRUE(card_label("practice_status")->text().startsWith("Finished in"));
    EXPECT_EQ(explanation(), "");
    EXPECT_EQ(desktop.boxes.size(), 0u);

    // The example's input belongs to the example: changed code runs on what the learner types.
    editor()->set_code("print('mine')");
    EXPECT_FALSE(button("Run with the example\u2019s input")->isVisible());
}

TEST_F(PracticePage, TheConsoleTakesTypedLinesAndEchoesThemAfterTheirPrompts) {
    open("Lessons");
    root->show();
    editor()->set_code(
        "first = input('First name? ')\nprint('Hello, ' + first + '!')\n"
        "second = input('Second? ')\nprint('And', second)\n");
    // Run from the editor with the keyboard: the answer typed next goes to the program, not the code.
    QApplication::setActiveWindow(root.get());
    editor()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), editor());
    QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier);
    QLineEdit* field = card()->input_field();
    ASSERT_TRUE(QTest::qWaitFor([&] { return output().endsWith("First name? "); }, 20000))
        << output().toStdString();
    ASSERT_TRUE(field->isEnabled());
    // The field takes the keyboard once the program waits (which may come a frame after the prompt).
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == field; }, 5000));
    QTest::keyClicks(field, "Maya");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return output().endsWith("Second? "); }, 20000))
        << output().toStdString();
    QTest::keyClicks(field, "Lin");
    QTest::keyClick(field, Qt::Key_Return);
    wait_for_run();
    EXPECT_EQ(output(), "First name? Maya\nHello, Maya!\nSecond? Lin\nAnd Lin\n");
    // The program has ended: the field now belongs to the shell that holds its names.
    EXPECT_TRUE(field->isEnabled());
    EXPECT_EQ(card()->console()->prompt_mark()->text(), ">>>");

    // Ctrl+D ends the input: input() then meets the end of file.
    editor()->set_code("age = input(\"Age? \")");
    press("Run");
    ASSERT_TRUE(QTest::qWaitFor([&] { return output().endsWith("Age? ") && field->hasFocus(); }, 20000));
    QTest::keyClick(field, Qt::Key_D, Qt::ControlModifier);
    wait_for_run();
    // The keyboard goes back to the code, not on to the page's "Mark task done" after the console.
    EXPECT_EQ(QApplication::focusWidget(), editor());
    EXPECT_EQ(card_label("practice_status")->text(), "Ended with EOFError.");
    EXPECT_NE(explanation(), "");
    EXPECT_EQ(editor()->marked_line(), 1);
}

TEST_F(PracticePage, ErrorsGetOneSentenceAndTheEditorMarksTheLine) {
    open("Lessons");
    editor()->set_code("name = \"Ada\"\nprint(\"Hi\", nam)\n");
    press_and_wait("Run");
    EXPECT_EQ(editor()->marked_line(), 2);
    EXPECT_TRUE(explanation().startsWith("Line 2 uses the name 'nam'")) << explanation().toStdString();
    EXPECT_TRUE(output().contains("File \"main.py\", line 2, in <module>")) << output().toStdString();
    EXPECT_FALSE(output().contains("kelvara_checks"));

    // A run that goes well clears the mark and the sentence.
    editor()->set_code("print(\"fine\")");
    press_and_wait("Run");
    EXPECT_EQ(editor()->marked_line(), 0);
    EXPECT_EQ(explanation(), "");
    EXPECT_EQ(output(), "fine\n");

    // A program that prints nothing says so.
    editor()->set_code("x = 1");
    press_and_wait("Run");
    EXPECT_TRUE(card_label("practice_status")->text().endsWith("Your program printed nothing."));
}

TEST_F(PracticePage, HugeOutputIsCutVisibly) {
    open("Lessons");
    editor()->set_code("print(\"x\" * 10_000_000)");
    press_and_wait("Run");
    EXPECT_TRUE(output().contains("[the rest of the output was not shown: only the first 64 KiB"));
    EXPECT_LT(output().size(), 70000);
}

TEST_F(PracticePage, CtrlEnterRunsAndStopKeepsWhatWasPrinted) {
    open("Lessons");
    editor()->set_code("print(\"from the keyboard\")");
    QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(card()->running());
    wait_for_run();
    EXPECT_EQ(output(), "from the keyboard\n");

    editor()->set_code("import time\nprint('tick')\nwhile True:\n    time.sleep(0.05)");
    press("Run");
    EXPECT_TRUE(card()->running());
    EXPECT_FALSE(button("Run")->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return output() == "tick\n"; }, 20000));
    press("Stop");
    wait_for_run();
    EXPECT_EQ(card_label("practice_status")->text(), "Stopped.");
    EXPECT_EQ(output(), "tick\n");
    EXPECT_TRUE(explanation().startsWith("You stopped the program"));
    EXPECT_TRUE(button("Run")->isEnabled());
}

TEST_F(PracticePage, ARebuiltPageKeepsTheRunningProgramAndItsConsole) {
    open("Lessons");
    editor()->set_code("name = input('Name? ')\nprint('Hi', name)\n");
    press("Run");
    ASSERT_TRUE(QTest::qWaitFor([&] { return output() == "Name? "; }, 20000));
    // Revealing a hint builds the page again.
    app->_reveal_lesson_hint();
    QApplication::processEvents();
    ASSERT_NE(card(), nullptr);
    EXPECT_TRUE(card()->running());
    EXPECT_EQ(output(), "Name? ");
    card()->input_field()->setText("Ada");
    QTest::keyClick(card()->input_field(), Qt::Key_Return);
    wait_for_run();
    EXPECT_EQ(output(), "Name? Ada\nHi Ada\n");

    // Leaving the item stops its program, and its output is still there on return.
    editor()->set_code("import time\nprint('tick')\nwhile True:\n    time.sleep(0.05)");
    press("Run");
    ASSERT_TRUE(QTest::qWaitFor([&] { return output() == "tick\n"; }, 20000));
    app->show_page("Home");
    QTest::qWait(50);
    app->show_page("Lessons");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !card()->running(); }, 20000));
    QApplication::processEvents();
    EXPECT_EQ(output(), "tick\n");
    EXPECT_TRUE(card_label("practice_status")->text().startsWith("Stopped when you left"))
        << card_label("practice_status")->text().toStdString();
}

TEST_F(PracticePage, RunsLeaveTheCardAsTallAsBeforeAndTheKeyboardOnASafeButton) {
    open("Lessons");
    root->resize(1100, 760);
    root->show();
    editor()->set_code("print(1/0)");
    press_and_wait("Run");
    QApplication::processEvents();
    const int height = card()->sizeHint().height();
    for (int i = 0; i < 10; ++i) {
        press_and_wait("Run");
    }
    QApplication::processEvents();
    EXPECT_EQ(card()->sizeHint().height(), height);

    // Space on Run starts the run and leaves the focus on Stop; at the end it is back on Run.
    editor()->set_code("import time\ntime.sleep(0.5)\nprint('done')");
    button("Run")->setFocus();
    QTest::keyClick(button("Run"), Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), button("Stop"));
    wait_for_run();
    EXPECT_EQ(QApplication::focusWidget(), button("Run"));
    EXPECT_EQ(desktop.boxes.size(), 0u);
}

TEST_F(PracticePage, ARunClearsTheOldResultAtOnceAndBringsTheConsoleIntoView) {
    open("Lessons");
    root->resize(1100, 760);
    root->show();
    editor()->set_code("print(1/0)");
    press_and_wait("Run");
    ASSERT_NE(explanation(), "");
    app->canvas->verticalScrollBar()->setValue(0);
    QApplication::processEvents();

    editor()->set_code("import time\ntime.sleep(1)\nprint('late')");
    press("Run");
    // The previous output and sentence are gone before the new program prints anything.
    EXPECT_EQ(output(), "");
    EXPECT_EQ(explanation(), "");
    EXPECT_EQ(editor()->marked_line(), 0);
    QApplication::processEvents();
    const QWidget* console = card()->output_box();
    const QRect shown(console->mapTo(app->canvas->viewport(), QPoint(0, 0)), console->size());
    EXPECT_TRUE(app->canvas->viewport()->rect().intersects(shown));
    EXPECT_GE(shown.top(), 0);
    wait_for_run();

    // The card's sentences wrap at the card's width, not at a fixed one.
    QLabel* status = card_label("practice_status");
    EXPECT_TRUE(status->wordWrap());
    EXPECT_EQ(status->maximumWidth(), QWIDGETSIZE_MAX);
}

TEST_F(PracticePage, TheEditorAndTheConsoleDrawAFocusRing) {
    open("Lessons");
    root->show();
    for (QWidget* box : std::vector<QWidget*>{editor(), card()->output_box()}) {
        QWidget* ring_frame = box->parentWidget();
        QApplication::processEvents();
        const QImage without = ring_frame->grab().toImage();
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage with = ring_frame->grab().toImage();
        // The ring lies in the frame's margin, around the box.
        EXPECT_NE(with.pixel(1, with.height() / 2), without.pixel(1, without.height() / 2))
            << box->objectName().toStdString();
        box->clearFocus();
    }
}

TEST_F(PracticePage, TheEditorGrowsWithItsCodeAndScrollsSidewaysOnlyForLongLines) {
    open("Lessons");
    root->show();
    editor()->set_code("a = 1\nb = 2\n");
    QApplication::processEvents();
    const int short_height = editor()->height();
    EXPECT_EQ(editor()->horizontalScrollBar()->maximum(), 0);
    QString twelve;
    for (int i = 0; i < 12; ++i) {
        twelve += QStringLiteral("x%1 = %1\n").arg(i);
    }
    editor()->set_code(twelve);
    QApplication::processEvents();
    EXPECT_GT(editor()->height(), short_height);
    editor()->set_code(twelve.repeated(5));
    QApplication::processEvents();
    const int tallest = editor()->height();
    editor()->set_code(twelve.repeated(10));
    QApplication::processEvents();
    EXPECT_EQ(editor()->height(), tallest);
}

TEST_F(PracticePage, ChallengeCheckRecordsTheResultWhichTheNextStartShows) {
    open("Challenges");
    app->_select_challenge(1);  // "even-check"
    EXPECT_EQ(editor()->code(), ui::qs(CHALLENGES[1].starter_code));
    // The checks are listed before the first try.
    EXPECT_TRUE(has_label(QString::fromUtf8("\u25CB  Zero is even")));

    // Ctrl+Shift+Enter checks, Ctrl+Enter runs.
    editor()->set_code("def is_even(number):\n    return number == 0");
    QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier);
    wait_for_run();
    EXPECT_TRUE(card_label("practice_status")->text().contains("Check solution"));
    EXPECT_TRUE(has_label(QString::fromUtf8("\u25CB  Zero is even")));
    QTest::keyClick(editor(), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    wait_for_run();
    EXPECT_TRUE(has_label(QString::fromUtf8("\u2713  Zero is even")));
    EXPECT_TRUE(has_label(QString::fromUtf8("\u2713  Positive odd number")));
    EXPECT_TRUE(has_label(QString::fromUtf8("\u2717  Negative even number")));
    // The added checks run after the challenge's own, and this answer fails them all.
    std::vector<std::string> failed{"Negative even number"};
    for (const CheckFunctionDef& added : extra_challenge_checks("even-check")->checks) {
        failed.emplace_back(added.label);
        EXPECT_TRUE(has_label(QString::fromUtf8("\u2717  ") + ui::qs(added.label)));
    }
    const int total = 3 + static_cast<int>(extra_challenge_checks("even-check")->checks.size());
    EXPECT_EQ(card_label("practice_summary")->text(), QStringLiteral("2 of %1 checks pass.").arg(total));
    // The failure says what the code gave against what was expected.
    bool explained = false;
    for (QLabel* detail : card()->findChildren<QLabel*>("practice_check_detail")) {
        explained = explained || detail->text().contains("expected");
    }
    EXPECT_TRUE(explained);
    ProgressState saved = saved_state();
    ASSERT_NE(saved.challenge_last_results.find("even-check"), nullptr);
    EXPECT_FALSE(*saved.challenge_last_results.find("even-check"));
    EXPECT_EQ(*saved.challenge_failed_tests.find("even-check"), failed);
    EXPECT_EQ(saved.completed_challenges.size(), 0u);  // XP stays self-reported

    restart("Challenges");
    app->_select_challenge(1);
    EXPECT_EQ(editor()->code(), "def is_even(number):\n    return number == 0");  // the typed code is back
    EXPECT_TRUE(has_label("LAST CHECK"));
    EXPECT_TRUE(has_label(QString::fromUtf8("\u2717  Negative even number")));
    EXPECT_EQ(card_label("practice_summary")->text(),
              QStringLiteral("Last check: 2 of %1 checks passed.").arg(total));

    editor()->set_code("def is_even(number):\n    return number % 2 == 0");
    press_and_wait("Check solution");
    EXPECT_EQ(card_label("practice_summary")->text(),
              QString::fromUtf8("Every check passes! Press \u201CMark as practiced\u201D to record it as "
                                "practiced."));
    saved = saved_state();
    EXPECT_TRUE(*saved.challenge_last_results.find("even-check"));
    EXPECT_EQ(*saved.challenge_failed_tests.find("even-check"), std::vector<std::string>{});

    // The existing confirmation still awards the XP.
    desktop.answers.push_back(true);
    press("Mark as practiced");
    EXPECT_EQ(saved_state().xp, 10u);
    EXPECT_TRUE(has_label("Every check passes."));
}

TEST_F(PracticePage, VerifiedWorkIsRecordedRightOnTheCardWithoutTheSiteQuestion) {
    // A lesson's task: checked, then marked done through the lesson's own operation.
    open("Lessons");
    editor()->set_code(
        "print(\"My name is Ada.\")\nprint(\"I want to learn Python because I like puzzles.\")\n");
    press_and_wait("Check task");
    // Not recorded yet: the card points to the page's own button right below it, and offers no
    // second one.
    EXPECT_EQ(card_label("practice_summary")->text(),
              QString::fromUtf8("Every check passes: press \u201CMark task done\u201D below to record the "
                                "task as done."));
    EXPECT_EQ(button("Mark task done \u2713"), nullptr);
    desktop.answers.push_back(false);  // the question about the next lesson
    press("Mark task done");
    EXPECT_EQ(saved_state().completed_lessons, std::vector<std::string>{"hello-python"});
    EXPECT_EQ(card_label("practice_summary")->text(), QString::fromUtf8("Task done \u2713"));
    EXPECT_TRUE(has_label(QString::fromUtf8("Task done \u2713")));
    EXPECT_NE(button("Task completed"), nullptr);

    // The example itself does not do the task.
    desktop.answers.push_back(true);
    press("Reset to example");
    press_and_wait("Check task");
    EXPECT_NE(card_label("practice_summary")->text(), QString::fromUtf8("Task done \u2713"));

    // A challenge whose checks all pass: no confirmation that the app cannot verify code.
    app->show_page("Challenges");
    app->_select_challenge(1);
    editor()->set_code("def is_even(number):\n    return number % 2 == 0\n");
    press_and_wait("Check solution");
    const std::size_t boxes = desktop.boxes.size();
    press("Mark as practiced \u2713");
    EXPECT_EQ(desktop.boxes.size(), boxes);
    EXPECT_EQ(saved_state().xp, 10u);
    EXPECT_EQ(saved_state().completed_challenges, std::vector<std::string>{"even-check"});

    // A program that crashes after defining the right function is never "all pass".
    app->_select_challenge(1);
    editor()->set_code("def is_even(number):\n    return number % 2 == 0\n\nanswer = input()\n");
    press_and_wait("Check solution");
    EXPECT_TRUE(card_label("practice_summary")->text().contains("it ended with EOFError"))
        << card_label("practice_summary")->text().toStdString();
    EXPECT_FALSE(*saved_state().challenge_last_results.find("even-check"));
    EXPECT_EQ(*saved_state().challenge_failed_tests.find("even-check"), std::vector<std::string>{});

    // After a restart the marks are all green, but the saved verdict decides what the summary says.
    restart("Challenges");
    app->_select_challenge(1);
    const int total = 3 + static_cast<int>(extra_challenge_checks("even-check")->checks.size());
    EXPECT_EQ(
        card_label("practice_summary")->text(),
        QStringLiteral("Last check: %1 of %1 checks passed, but your program did not finish.").arg(total));
    EXPECT_FALSE(has_label("Last check: every check passed."));
}

TEST_F(PracticePage, ChecksFromBeforeAnEditAreOutOfDateUntilTheNextCheck) {
    open("Challenges");
    app->_select_challenge(1);  // "even-check"
    editor()->set_code("def is_even(number):\n    return number % 2 == 0\n");
    press_and_wait("Check solution");
    ASSERT_NE(button("Mark as practiced \u2713"), nullptr);
    // The marks were of the code before the change: no offer stands beside the changed code.
    editor()->insert("# thinking\n");
    EXPECT_EQ(button("Mark as practiced \u2713"), nullptr);
    EXPECT_EQ(card_label("practice_summary")->text(),
              "Out of date: you changed the code after this check. Press Check solution to check it again.");
    QLabel* mark = label(QString::fromUtf8("\u2713  Zero is even"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->accessibleName(), "Passed before your change: Zero is even");
    // Still out of date on the page built again, and after a plain run: only a check makes it current.
    app->_reveal_challenge_hint();
    QApplication::processEvents();
    press_and_wait("Run");
    EXPECT_TRUE(card_label("practice_summary")->text().startsWith("Out of date"))
        << card_label("practice_summary")->text().toStdString();
    press_and_wait("Check solution");
    EXPECT_NE(button("Mark as practiced \u2713"), nullptr);

    // The last check saved from an earlier session goes out of date in the same way.
    restart("Challenges");
    app->_select_challenge(1);
    ASSERT_TRUE(has_label("LAST CHECK"));
    editor()->insert("# again\n");
    EXPECT_TRUE(card_label("practice_summary")->text().startsWith("Out of date"));
}

TEST_F(PracticePage, NothingEmptyStandsBetweenTheButtonsAndTheConsole) {
    open("Lessons");
    root->resize(1100, 760);
    root->show();
    const auto gap = [this] {
        QApplication::processEvents();
        const QWidget* buttons = button("Run")->parentWidget();
        const QWidget* console = label("CONSOLE");
        return console->mapTo(card(), QPoint(0, 0)).y() -
               (buttons->mapTo(card(), QPoint(0, 0)).y() + buttons->height());
    };
    EXPECT_EQ(gap(), 10);  // the card's usual spacing
    editor()->set_code("print('hello')\n");
    press_and_wait("Run");
    EXPECT_EQ(gap(), 10 + card_label("practice_status")->height());
}

TEST_F(PracticePage, ACheckTypesTheTasksOwnAnswersAfterTheirPromptsInTheConsole) {
    start();
    app->lesson_index = 2;  // "input-output": a favourite colour
    app->show_page("Lessons");
    const CheckFileDef* checks = lesson_task_checks("input-output");
    ASSERT_NE(checks, nullptr);
    const QString answer = ui::qs(checks->input).section('\n', 0, 0);
    ASSERT_FALSE(answer.isEmpty());
    editor()->set_code("color = input('Favorite color? ')\nprint('I like ' + color + ' too!')\n");
    press_and_wait("Check task");
    EXPECT_TRUE(output().startsWith("Favorite color? " + answer + "\nI like " + answer + " too!"))
        << output().toStdString();

    // A program that asks more than the check answers meets the end of its input, as the console says.
    editor()->set_code("color = input('Favorite color? ')\nagain = input('Sure? ')\n");
    press_and_wait("Check task");
    EXPECT_TRUE(output().contains("Favorite color? " + answer + "\nSure? [end of input]"))
        << output().toStdString();
    EXPECT_TRUE(card_label("practice_summary")->text().contains("it ended with EOFError"));
}

TEST_F(PracticePage, ATaskCheckIsKeptBesideTheCodeAndLeavesTheProgressFileAlone) {
    open("Lessons");
    const std::string progress_before = read_text(progress_path());
    press_and_wait("Check task");  // the example does not do the task
    const QString summary = card_label("practice_summary")->text();
    EXPECT_TRUE(summary.contains(" checks pass")) << summary.toStdString();
    EXPECT_EQ(read_text(progress_path()), progress_before);
    const fs::path record = CodeFiles::beside(progress_path()).check_path_for("lessons", "hello-python");
    ASSERT_TRUE(fs::exists(record));
    EXPECT_EQ((fs::status(record).permissions() & fs::perms::all),
              fs::perms::owner_read | fs::perms::owner_write);

    restart("Lessons");
    EXPECT_TRUE(has_label("LAST CHECK"));
    EXPECT_TRUE(card_label("practice_summary")->text().startsWith("Last check: "))
        << card_label("practice_summary")->text().toStdString();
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
    const QString sentence =
        "Python 3 was not found on this computer, so code cannot run here; practise on " + SANDBOX_SITE_NAME +
        " instead.";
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
    const QString note =
        "Runs without isolation: bubblewrap is not available here, so your code can reach your "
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
    // Tab indents by four spaces; Ctrl+Tab moves on to the Run button.
    code->set_code("");
    QTest::keyClick(code, Qt::Key_Tab);
    EXPECT_EQ(code->code(), "    ");
    QTest::keyClick(code, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), button("Run"))
        << QApplication::focusWidget()->metaObject()->className() << " "
        << QApplication::focusWidget()->objectName().toStdString() << " "
        << QApplication::focusWidget()->accessibleName().toStdString();
}

}  // namespace
}  // namespace kelvara::testing
