// The Python shell in the practice console, through the real widgets offscreen with the real python3,
// in the sandbox and without it: after a run the shell holds the program's names; expressions,
// statements, blocks and errors read as in Python's own shell; ↑/↓, Ctrl+L and Ctrl+D; each statement
// has its own limits; Run starts afresh, checks leave no shell, and an unused shell or one whose card
// is left ends. In a project's workspace and at the last step of a replay too.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "app/practice/code_editor.hpp"
#include "app/practice/console_view.hpp"
#include "app/practice/file_panel.hpp"
#include "app/practice/practice_card.hpp"
#include "app/practice/step_view.hpp"
#include "app/practice/workspace_card.hpp"
#include "learning_fixture.hpp"

namespace kelvara::testing {
namespace {

using namespace std::chrono_literals;

const QString PROGRAM = QStringLiteral(
    "total = 0\n"
    "for n in [4, 5, 6]:\n"
    "    total += n\n"
    "def double(x):\n"
    "    return 2 * x\n"
    "print('ran')\n");

class PracticeShell : public LearningPageFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        start();
        RunnerSettings settings = RunnerSettings::defaults();
        if (!GetParam()) {
            settings.bwrap.reset();
        }
        app->practice_runner = std::make_shared<PracticeRunner>(settings);
    }
    void open_lesson() {
        app->show_page("Lessons");
        ASSERT_NE(card(), nullptr);
    }
    PracticeCard* card() const {
        const auto found = app->body->findChildren<QFrame*>("practice_card");
        return found.size() == 1 ? static_cast<PracticeCard*>(found.front()) : nullptr;
    }
    ui::ConsoleView* console() const { return card()->console(); }
    QLineEdit* field() const { return console()->input_field(); }
    QString output() const { return console()->transcript()->toPlainText(); }
    // The mark beside the field: "›" for a program's input, ">>>" or "..." for the shell.
    QString mark() const { return console()->prompt_mark()->text(); }
    PracticeSession& session() const { return app->practice_sessions->session("lessons/" + lesson_id()); }
    std::string lesson_id() const { return std::string(LESSONS[static_cast<std::size_t>(app->lesson_index)].id); }
    // Waits until the shell waits at its prompt (or the card runs nothing, when a line starts one).
    void wait_for_prompt() {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return !card()->running() && field()->isEnabled() && (mark() == ">>>" || mark() == "...");
            },
            30000))
            << output().toStdString();
        QApplication::processEvents();
    }
    void run(const QString& code) {
        card()->editor()->set_code(code);
        press("Run");
        wait_for_prompt();
    }
    // Types `line` into the console's field and presses Enter, then waits for the shell's next prompt.
    void type(const QString& line, bool wait = true) {
        QTest::keyClicks(field(), line);
        QTest::keyClick(field(), Qt::Key_Return);
        if (wait) {
            wait_for_prompt();
        }
    }
    QString status() const { return card()->findChild<QLabel*>("practice_status")->text(); }
};

TEST_P(PracticeShell, AfterARunTheShellHoldsTheProgramsNames) {
    open_lesson();
    run(PROGRAM);
    EXPECT_TRUE(status().startsWith("Finished in")) << status().toStdString();
    EXPECT_EQ(output(), "ran\n");
    EXPECT_EQ(mark(), ">>>");
    EXPECT_EQ(field()->accessibleName(), "Python shell");
    EXPECT_TRUE(session().shell_open());

    type("total");
    type("double(total)");
    type("word = 'abc'");
    type("word.upper()");
    type("None");
    type("for n in range(2):");
    EXPECT_EQ(mark(), "...");
    type("    print(n * 10)");
    type("");
    EXPECT_EQ(mark(), ">>>");
    EXPECT_EQ(output(),
              "ran\n"
              ">>> total\n15\n"
              ">>> double(total)\n30\n"
              ">>> word = 'abc'\n"
              ">>> word.upper()\n'ABC'\n"
              ">>> None\n"
              ">>> for n in range(2):\n...     print(n * 10)\n... \n0\n10\n");
    // The program's result is what the card says; the shell changes none of it.
    EXPECT_TRUE(status().startsWith("Finished in"));
    EXPECT_EQ(card()->editor()->marked_line(), 0);
}

TEST_P(PracticeShell, ErrorsGetTheirSentenceInTheConsoleAndMarkNoLine) {
    open_lesson();
    run(PROGRAM + "print(totl)\n");
    EXPECT_EQ(status(), "Ended with NameError.");
    EXPECT_EQ(card()->editor()->marked_line(), 7);
    QLabel* sentence = card()->findChild<QLabel*>("practice_explanation");
    ASSERT_NE(sentence, nullptr);
    const QString program_sentence = sentence->text();

    type("total / 0");
    const QString shown = output();
    EXPECT_TRUE(shown.endsWith(">>> total / 0\nTraceback (most recent call last):\n"
                               "  File \"<stdin>\", line 1, in <module>\nZeroDivisionError: division by zero\n"
                               "What you typed divides by zero, which has no answer: check the number you "
                               "divide by.\n"))
        << shown.toStdString();
    // The editor's mark and the sentence above the console stay the program's.
    EXPECT_EQ(card()->editor()->marked_line(), 7);
    EXPECT_EQ(card()->findChild<QLabel*>("practice_explanation")->text(), program_sentence);
    type("total");
    EXPECT_TRUE(output().endsWith("divide by.\n>>> total\n15\n")) << output().toStdString();
}

TEST_P(PracticeShell, HistoryClearAndTheEndOfTheShell) {
    open_lesson();
    root->show();
    QApplication::setActiveWindow(root.get());
    run(PROGRAM);
    field()->setFocus();
    type("total");
    type("total + 1");
    QTest::keyClicks(field(), "draft");
    QTest::keyClick(field(), Qt::Key_Up);
    EXPECT_EQ(field()->text(), "total + 1");
    QTest::keyClick(field(), Qt::Key_Up);
    EXPECT_EQ(field()->text(), "total");
    QTest::keyClick(field(), Qt::Key_Up);
    EXPECT_EQ(field()->text(), "total");
    QTest::keyClick(field(), Qt::Key_Down);
    EXPECT_EQ(field()->text(), "total + 1");
    QTest::keyClick(field(), Qt::Key_Down);
    EXPECT_EQ(field()->text(), "draft");
    field()->clear();
    // The history belongs to the card: a rebuilt page keeps it, and the shell.
    app->show_page("Lessons");
    QApplication::processEvents();
    ASSERT_TRUE(session().shell_open());
    field()->setFocus();
    QTest::keyClick(field(), Qt::Key_Up);
    EXPECT_EQ(field()->text(), "total + 1");
    QTest::keyClick(field(), Qt::Key_Return);
    wait_for_prompt();
    EXPECT_TRUE(output().endsWith(">>> total + 1\n16\n")) << output().toStdString();

    QTest::keyClick(field(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(output(), "");
    type("total");
    EXPECT_EQ(output(), ">>> total\n15\n");

    // Ctrl+D ends the shell; a line typed then starts a new one, without the names.
    QTest::keyClick(field(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !session().shell_open(); }, 20000));
    QApplication::processEvents();
    EXPECT_EQ(output(), ">>> total\n15\nThe shell has ended. Type a line to start a new one.\n");
    EXPECT_TRUE(field()->isEnabled());
    EXPECT_EQ(mark(), ">>>");
    type("total");
    EXPECT_TRUE(output().contains("NameError: name 'total' is not defined\n")) << output().toStdString();
}

TEST_P(PracticeShell, RunAgainStartsAfreshAndChecksLeaveNoShell) {
    open_lesson();
    run(PROGRAM);
    type("extra = 1");
    run("print('again')\n");
    EXPECT_EQ(output(), "again\n");
    type("extra");
    EXPECT_TRUE(output().contains("NameError: name 'extra' is not defined")) << output().toStdString();

    // A check runs the program alone and leaves no shell; the next line typed starts one of its own.
    ASSERT_NE(button("Check task"), nullptr);
    press("Check task");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !card()->running(); }, 30000));
    QApplication::processEvents();
    EXPECT_FALSE(session().shell_open());
    EXPECT_EQ(mark(), ">>>");
    const QString checked = output();
    type("6 * 7");
    EXPECT_EQ(output(), checked + ">>> 6 * 7\n42\n");
    EXPECT_TRUE(session().shell_open());
}

TEST_P(PracticeShell, AShellOfItsOwnBeforeAnyRunRunsNoProgram) {
    open_lesson();
    card()->editor()->set_code("print('not run')\n");
    EXPECT_TRUE(field()->isEnabled());
    EXPECT_EQ(mark(), ">>>");
    EXPECT_FALSE(button("End input")->isEnabled());
    type("3 * 7");
    EXPECT_EQ(output(), ">>> 3 * 7\n21\n");
    EXPECT_EQ(status(), "");
}

TEST_P(PracticeShell, AStatementThatNeverEndsIsStoppedAtItsLimitWhileTheShellLivesOn) {
    app->practice_limits.wall_time = 2000ms;
    open_lesson();
    run(PROGRAM);
    type("while True: pass");
    type("", false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return card()->running(); }, 5000));
    EXPECT_TRUE(button("Stop")->isEnabled());
    EXPECT_FALSE(button("Run")->isEnabled());
    wait_for_prompt();
    EXPECT_TRUE(output().endsWith("KeyboardInterrupt\nWhat you typed was stopped after 2 seconds: it may be "
                                  "stuck in a loop that never ends, or waiting for something. The shell and "
                                  "its names are still there.\n"))
        << output().toStdString();

    // Stop interrupts the statement, not the shell.
    type("import time");
    type("time.sleep(30)", false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return button("Stop")->isEnabled(); }, 5000));
    QTest::qWait(200);
    press("Stop");
    wait_for_prompt();
    EXPECT_TRUE(output().endsWith("You stopped what you typed. The shell and its names are still there.\n"))
        << output().toStdString();
    type("total");
    EXPECT_TRUE(output().endsWith(">>> total\n15\n")) << output().toStdString();
}

TEST_P(PracticeShell, AnUnusedShellEndsAtTheIdleLimitAndLeavingTheCardEndsIt) {
    app->practice_limits.input_wait = 1500ms;
    open_lesson();
    run(PROGRAM);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !session().shell_open(); }, 20000));
    QApplication::processEvents();
    EXPECT_EQ(output(), "ran\nThe shell was closed after 1 second without use. Type a line to start a new one.\n");

    app->practice_limits.input_wait = 10min;
    run(PROGRAM);
    navigate("Home");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !session().shell_open(); }, 20000));
    app->show_page("Lessons");
    EXPECT_EQ(output(), "ran\nThe shell ended when you left this practice card.\n");
}

TEST_P(PracticeShell, AtTheLastStepOfAReplayTheShellHoldsThatMomentsNames) {
    open_lesson();
    card()->editor()->set_code("x = 1\nx = x + 41\n");
    press("Step through");
    ASSERT_TRUE(QTest::qWaitFor([this] { return card()->step_view()->replaying(); }, 30000));
    QApplication::processEvents();
    EXPECT_FALSE(field()->isEnabled());
    card()->step_view()->last_button()->click();
    EXPECT_TRUE(field()->isEnabled());
    EXPECT_EQ(mark(), ">>>");
    type("x");
    EXPECT_FALSE(card()->step_view()->replaying());
    EXPECT_EQ(output(), ">>> x\n42\n");
}

TEST_P(PracticeShell, TheShellIsReachedByTheKeyboardAndItsResultsAreAnnounced) {
    open_lesson();
    root->show();
    QApplication::setActiveWindow(root.get());
    QLabel* hint = nullptr;
    for (QLabel* shown : card()->findChildren<QLabel*>()) {
        if (shown->text().startsWith("Ctrl+Enter runs")) {
            hint = shown;
        }
    }
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->text().contains("\u2191/\u2193")) << hint->text().toStdString();
    EXPECT_TRUE(hint->text().contains("Ctrl+L")) << hint->text().toStdString();
    run(PROGRAM);

    // Ctrl+E to the editor, Ctrl+Tab out of it, then Tab on to the shell's field.
    QTest::keyClick(root.get(), Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), card()->editor());
    QTest::keyClick(card()->editor(), Qt::Key_Tab, Qt::ControlModifier);
    for (int presses = 0; presses < 20 && QApplication::focusWidget() != field(); ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), field());

    // A result reaches screen readers as the program's output does: in the console's output, which
    // they follow as it grows.
    type("total * 2");
    QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(console()->transcript());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text(QAccessible::Name), "Program output");
    ASSERT_NE(shown->textInterface(), nullptr);
    EXPECT_TRUE(shown->textInterface()->text(0, shown->textInterface()->characterCount()).endsWith(
        ">>> total * 2\n30\n"));
    QAccessibleInterface* typed = QAccessible::queryAccessibleInterface(field());
    EXPECT_EQ(typed->text(QAccessible::Name), "Python shell");
    EXPECT_TRUE(typed->text(QAccessible::Description).contains("Up and Down"));
}

INSTANTIATE_TEST_SUITE_P(BothModes, PracticeShell, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("Isolated") : std::string("LimitsOnly");
});

// A project's workspace: the shell follows the file that ran, and one of its own works in the workspace.
class WorkspacePageShell : public LearningPageFixture {
protected:
    WorkspaceCard* card() const {
        const auto found = app->body->findChildren<QFrame*>("workspace_card");
        return found.size() == 1 ? static_cast<WorkspaceCard*>(found.front()) : nullptr;
    }
    QString output() const { return card()->console()->transcript()->toPlainText(); }
    void type(const QString& line) {
        QLineEdit* field = card()->console()->input_field();
        QTest::keyClicks(field, line);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !card()->running() && field->isEnabled(); }, 30000))
            << output().toStdString();
        QApplication::processEvents();
    }
};

TEST_F(WorkspacePageShell, TheShellFollowsTheProgramAndWorksInTheWorkspace) {
    start(R"({"completed_lessons": )" + first_lessons(15) + "}");
    app->project_index = 0;
    app->show_page("Projects");
    ASSERT_NE(card(), nullptr);
    // Before any run: a shell of its own, in the workspace.
    type("import os");
    type("'main.py' in os.listdir()");
    EXPECT_TRUE(output().endsWith(">>> 'main.py' in os.listdir()\nTrue\n")) << output().toStdString();

    card()->open_file("main.py");
    card()->editor()->set_code("price = 4\nopen('saved.txt', 'w').write('x')\n");
    card()->save_now();
    press("Run");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !card()->running(); }, 30000));
    QApplication::processEvents();
    type("price * 10");
    EXPECT_TRUE(output().endsWith(">>> price * 10\n40\n")) << output().toStdString();
    // What a statement writes shows in the files panel.
    type("open('from_shell.txt', 'w').write('y')");
    QListWidget* files = card()->files()->list();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            for (int row = 0; row < files->count(); ++row) {
                if (files->item(row)->data(Qt::UserRole).toString() == "from_shell.txt") {
                    return true;
                }
            }
            return false;
        },
        5000));
}

}  // namespace
}  // namespace kelvara::testing
