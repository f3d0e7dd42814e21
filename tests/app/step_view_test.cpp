// Step through, offscreen: the replay widget on a recorded trace (line marks, the variables table, the
// console up to the step, the sentence read out at each step, the keys, an edit ending the replay),
// and the card's "Step through" with the real python3 and bubblewrap.

#include "app/practice/step_view.hpp"

#include <QAccessible>
#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <QTreeWidget>

#include "app/practice/code_editor.hpp"
#include "app/practice/console_view.hpp"
#include "app/practice/practice_card.hpp"
#include "learning_fixture.hpp"

namespace kelvara::testing {
namespace {

const char* const CODE =
    "def average(a, b, c):\n"
    "    total = a + b + c\n"
    "    return total / 3\n"
    "\n"
    "name = input('Name? ')\n"
    "result = average(2, 4, 6)\n"
    "print(name, result)\n";

// What the harness records for CODE when the learner types "Ada".
const char* const CHANNEL =
    "start\n"
    "t\tl\t1\t0\t0\t\t\n"
    "t\tl\t5\t0\t0\t\t\n"
    "wait\n"
    "go\n"
    "ti\tAda\\n\n"
    "t\tl\t6\t6\t4\t\t\tGname\t'Ada'\n"
    "t\tc\t1\t6\t4\taverage\t\tLa\t2\tLb\t4\tLc\t6\n"
    "t\tl\t2\t6\t4\t\t\n"
    "t\tl\t3\t6\t4\t\t\tLtotal\t12\n"
    "t\tr\t3\t6\t4\t4.0\t\n"
    "t\tl\t7\t6\t4\t\t\tGresult\t4.0\n"
    "t\te\t7\t14\t4\t\t\n"
    "done\n";
// This is the whole output of the recorded run, with the typed answer after the prompt. The replay
// shows only the part reached so far: "Name? Ada\n" up to step 7, and "Ada 4.0\n" added at step 8.
const char* const OUT = "Name? Ada 4.0\n";

// The editor, step view and console sit in one window, top to bottom. The step view is handed the
// editor and the console, so moving a step marks lines in the editor and rewrites the console.
class Replay : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(700, 900);
        editor = new ui::CodeEditor(&window, CODE);
        console = new ui::ConsoleView(&window);
        view = new ui::StepView(&window, editor, console);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(editor);
        layout->addWidget(view);
        layout->addWidget(console);
        // Counts each end of the replay; the edit test expects exactly one.
        view->on_ended = [this] { ++ended; };
        // The trace is parsed from CHANNEL and shared read-only with the view, which starts at
        // step 0.
        view->show_trace(std::make_shared<const Trace>(Trace::read(CHANNEL)), OUT, "");
        window.show();
    }
    QString console_text() const { return console->transcript()->toPlainText(); }
    // The table's rows as "name = value", a "*" after the changed ones; frame headings as they are.
    QStringList rows() const {
        QStringList shown;
        for (int i = 0; i < view->table()->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = view->table()->topLevelItem(i);
            shown << (item->text(1).isEmpty() ? item->text(0)
                                              : item->text(0).trimmed() + " = " + item->text(1) +
                                                    (item->text(2).isEmpty() ? "" : "*"));
        }
        return shown;
    }
    // Sends the key to whichever widget has focus, so each caller must set and confirm focus
    // first.
    void key(Qt::Key pressed) { QTest::keyClick(QApplication::focusWidget(), pressed); }

    QWidget window;
    ui::CodeEditor* editor = nullptr;
    ui::ConsoleView* console = nullptr;
    ui::StepView* view = nullptr;
    int ended = 0;
};

TEST_F(Replay, EachStepShowsItsLinesVariablesConsoleAndSentence) {
    struct Shown {
        std::size_t step;
        int line;
        int just_run;
        QString sentence;
        QString console;
        QStringList rows;
    };
    const Shown table[] = {
        {0, 1, 0, "Starts at line 1", "", {"Program"}},
        {2, 6, 5, "Line 5: name becomes 'Ada'", "Name? Ada\n", {"Program", "name = 'Ada'*"}},
        {3,
         1,
         6,
         "Calls average(2, 4, 6)",
         "Name? Ada\n",
         {"Program", "name = 'Ada'", "average (line 1)", "a = 2*", "b = 4*", "c = 6*"}},
        {5,
         3,
         2,
         "Line 2: total becomes 12",
         "Name? Ada\n",
         {"Program", "name = 'Ada'", "average (line 3)", "a = 2", "b = 4", "c = 6", "total = 12*"}},
        {6,
         3,
         0,
         "average returns 4.0",
         "Name? Ada\n",
         {"Program", "name = 'Ada'", "average (line 3)", "a = 2", "b = 4", "c = 6", "total = 12",
          "returns = 4.0*"}},
        {7, 7, 6, "Line 6: result becomes 4.0", "Name? Ada\n", {"Program", "name = 'Ada'", "result = 4.0*"}},
        {8,
         7,
         0,
         "Line 7 prints; the program ends",
         "Name? Ada\nAda 4.0\n",
         {"Program", "name = 'Ada'", "result = 4.0"}},
    };
    for (const Shown& shown : table) {
        view->go_to(shown.step);
        SCOPED_TRACE(shown.step);
        EXPECT_EQ(editor->step_line(), shown.line);
        EXPECT_EQ(editor->just_run_line(), shown.just_run);
        EXPECT_EQ(view->sentence()->text(), shown.sentence);
        EXPECT_EQ(console_text(), shown.console);
        EXPECT_EQ(rows(), shown.rows);
        // The slider follows go_to, so its position always equals the step.
        EXPECT_EQ(view->slider()->value(), static_cast<int>(shown.step));
    }
    // Backwards shows the earlier state again, not what came after.
    view->go_to(1);
    EXPECT_EQ(console_text(), "");
    EXPECT_EQ(rows(), QStringList{"Program"});
}

TEST_F(Replay, KeysAndButtonsMoveWhileTheBarHasTheFocus) {
    // The window is made active so the slider can take focus offscreen; the wait confirms it did
    // before any key is sent.
    QApplication::setActiveWindow(&window);
    view->slider()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->slider()->hasFocus(); }, 2000));
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    EXPECT_EQ(view->step(), 2u);
    key(Qt::Key_End);
    EXPECT_EQ(view->step(), 8u);
    // Right on step 8, the last of nine, stays put, and the forward button goes disabled.
    key(Qt::Key_Right);  // no step past the last
    EXPECT_EQ(view->step(), 8u);
    EXPECT_FALSE(view->forward_button()->isEnabled());
    key(Qt::Key_Left);
    EXPECT_EQ(view->step(), 7u);
    key(Qt::Key_Home);
    EXPECT_EQ(view->step(), 0u);
    // At step 0 the back button is disabled, just as forward is at the end.
    EXPECT_FALSE(view->back_button()->isEnabled());

    // The buttons of the bar take the keys too.
    view->forward_button()->click();
    EXPECT_EQ(view->step(), 1u);
    view->back_button()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->back_button()->hasFocus(); }, 2000));
    // End still jumps to step 8 while the back button, not the slider, has focus.
    key(Qt::Key_End);
    EXPECT_EQ(view->step(), 8u);
    view->first_button()->click();
    EXPECT_EQ(view->step(), 0u);
    view->last_button()->click();
    EXPECT_EQ(view->step(), 8u);
    // Setting the slider directly drives the view. Step 4 is the first line inside average after
    // the call.
    view->slider()->setValue(4);
    EXPECT_EQ(view->sentence()->text(), "average starts at line 2");

    // The keys are the bar's: in the editor they move the caret, not the replay.
    editor->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, 2000));
    // Home in the editor only moves the caret; the step stays 4 and the replay goes on.
    QTest::keyClick(editor, Qt::Key_Home);
    EXPECT_EQ(view->step(), 4u);
    EXPECT_TRUE(view->replaying());
}

TEST_F(Replay, TheSentenceIsReadOutAtEachStepAndTheTableIsNamed) {
    // An alert whose name is the step's sentence: screen readers read it out as it changes.
    for (const std::size_t step : {3u, 6u}) {
        view->go_to(step);
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(view->sentence());
        ASSERT_NE(spoken, nullptr);
        // The alert role is what makes screen readers announce the sentence when it changes.
        EXPECT_EQ(spoken->role(), QAccessible::AlertMessage);
        EXPECT_FALSE(spoken->state().invisible);
        EXPECT_EQ(spoken->text(QAccessible::Name),
                  step == 3 ? "Calls average(2, 4, 6)" : "average returns 4.0");
        // The focused bar says it too.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(view->slider())->text(QAccessible::Description),
                  spoken->text(QAccessible::Name));
    }
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view->table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "Variables at this step");
    // The table must be reachable with Tab, not just by mouse.
    EXPECT_NE(view->table()->focusPolicy() & Qt::TabFocus, 0);
    EXPECT_TRUE(view->table()->isVisible());
}

TEST_F(Replay, EditingTheCodeEndsTheReplayWithANote) {
    view->go_to(5);
    ASSERT_EQ(editor->step_line(), 3);
    // Any change to the code ends the replay at once. The step and just-run marks clear to 0, the
    // note shows, and the bar and table hide.
    editor->insert("# a comment\n");
    EXPECT_FALSE(view->replaying());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(editor->step_line(), 0);
    EXPECT_EQ(editor->just_run_line(), 0);
    EXPECT_TRUE(view->note()->isVisible());
    EXPECT_TRUE(view->note()->text().contains("replay ended"));
    EXPECT_FALSE(view->bar()->isVisible());
    EXPECT_FALSE(view->table()->isVisible());
    // After the end, go_to does nothing, so no line is marked again.
    view->go_to(2);  // nothing to go to any more
    EXPECT_EQ(editor->step_line(), 0);
}

class StepThroughCard : public LearningPageFixture {
protected:
    PracticeCard* card() const {
        const auto found = app->body->findChildren<QFrame*>("practice_card");
        // Returns null unless exactly one card is found, so a rebuilt page that kept a stale card
        // fails the check.
        return found.size() == 1 ? static_cast<PracticeCard*>(found.front()) : nullptr;
    }
};

TEST_F(StepThroughCard, RecordsWithTypedInputAndReplaysAcrossAPageRebuild) {
    start();
    app->show_page("Lessons");
    root->show();
    ASSERT_NE(card(), nullptr);
    card()->editor()->set_code(CODE);
    press("Step through");
    QLineEdit* field = card()->input_field();
    // Typing waits until the program shows its prompt, with 20 seconds allowed for the real run to
    // start.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return card()->output_box()->toPlainText().endsWith("Name? "); }, 20000));
    QTest::keyClicks(field, "Ada");
    QTest::keyClick(field, Qt::Key_Return);
    // Recording is finished once the card stops running; the events that follow then set up the
    // replay.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !card()->running(); }, 20000));
    QApplication::processEvents();

    ui::StepView* view = card()->step_view();
    ASSERT_TRUE(view->replaying());
    EXPECT_EQ(view->step(), 0u);
    EXPECT_TRUE(card()->findChild<QLabel*>("practice_status")->text().contains("Recorded"));
    // At step 7 the output box holds only what was printed by then, not the final line.
    view->go_to(7);
    EXPECT_EQ(view->sentence()->text(), "Line 6: result becomes 4.0");
    EXPECT_EQ(card()->output_box()->toPlainText(), "Name? Ada\n");

    // A page rebuilt (a hint revealed, a task marked done) replays on from the same step.
    app->show_page("Lessons");
    QApplication::processEvents();
    ASSERT_NE(card(), nullptr);
    view = card()->step_view();
    ASSERT_TRUE(view->replaying());
    EXPECT_EQ(view->step(), 7u);
    EXPECT_EQ(card()->editor()->step_line(), 7);

    // Edited code is never shown against the old trace, also after the next rebuild.
    card()->editor()->insert("# changed\n");
    EXPECT_FALSE(view->replaying());
    EXPECT_EQ(card()->output_box()->toPlainText(), "Name? Ada\nAda 4.0\n");
    // A later rebuild must not bring back the replay of the old trace.
    app->show_page("Lessons");
    QApplication::processEvents();
    EXPECT_FALSE(card()->step_view()->replaying());
}

TEST_F(StepThroughCard, AtTheDefaultSizeTheMarkedLineTheSentenceAndTheVariablesShowTogether) {
    start();
    app->show_page("Lessons");
    // The program's default window size, at which all three parts must fit together.
    root->resize(1100, 760);
    root->show();
    QApplication::setActiveWindow(root.get());
    QApplication::processEvents();
    // A program longer than the editor's screenful.
    QString code = "total = 0\n";
    // Thirty assignment lines plus a print make 31 lines, more than the editor shows at once.
    for (int line = 2; line <= 30; ++line) {
        code += QStringLiteral("total = total + %1\n").arg(line);
    }
    card()->editor()->set_code(code + "print(total)\n");
    QAbstractButton* step = button("Step through");
    step->setFocus();
    // Space starts the step-through from the keyboard, so the check below sees where focus lands
    // afterwards.
    QTest::keyClick(step, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !card()->running(); }, 20000));
    QApplication::processEvents();
    ui::StepView* view = card()->step_view();
    ASSERT_TRUE(view->replaying());

    // The arrows step at once: the keyboard is on the step bar.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Focus ends up inside the step bar, so Right moves to step 1 at once.
    EXPECT_TRUE(view->bar()->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(view->step(), 1u);

    QScrollArea* page = app->canvas;
    // True only when the widget's whole rectangle lies inside the page's visible area.
    const auto on_screen = [page](const QWidget* widget) {
        const QRect place(widget->mapTo(page->viewport(), QPoint(0, 0)), widget->size());
        return page->viewport()->rect().contains(place);
    };
    ui::CodeEditor* editor = card()->editor();
    // End, then Home, then End jumps between the last and first steps, so the editor must scroll
    // both ways.
    for (const int key : {Qt::Key_End, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
        QApplication::processEvents();
        SCOPED_TRACE(view->step());
        // The marked line is among the lines the editor shows…
        const int first = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_GETFIRSTVISIBLELINE));
        const int shown = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
        ASSERT_GT(editor->step_line(), 0);
        EXPECT_GE(editor->step_line() - 1, first);
        EXPECT_LT(editor->step_line() - 1, first + shown);
        // …and the editor, the sentence and the variables are on the screen together.
        EXPECT_TRUE(on_screen(editor));
        EXPECT_TRUE(on_screen(view->sentence()));
        EXPECT_TRUE(on_screen(view->table()));
    }

    // Tab from the code reaches the replay before the console.
    editor->setFocus();
    // Ctrl+Tab is used to leave the editor; focus must land inside the step view before the
    // console.
    QTest::keyClick(editor, Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // On failure, prints the class and accessible name of the widget that got focus.
    EXPECT_TRUE(view->isAncestorOf(QApplication::focusWidget()))
        << QApplication::focusWidget()->metaObject()->className() << " "
        << QApplication::focusWidget()->accessibleName().toStdString();
}

}  // namespace
}  // namespace kelvara::testing
