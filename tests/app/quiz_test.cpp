// The lesson quiz dialog: its shape and modality, the two phases of its action button, the result
// box, what is saved, and what closing early or a failed save leaves behind.

#include "app/pages/quiz.hpp"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QRadioButton>

#include "app/style/palette.hpp"
#include "app/widgets/texts.hpp"
#include "app_fixture.hpp"
#include "insights/practice.hpp"
#include "progress/files.hpp"

namespace kelvara::testing {
namespace {

// Drives the first lesson's quiz dialog through AppFixture's fake desktop and progress store.
// open_quiz() shows the Lessons page, presses its quiz button and keeps a guarded pointer to the
// dialog it creates. option() and action() find an answer radio and the single action button by
// their texts, so answer() and answer_both() play questions the way a user would. Tests check the
// dialog's layout and accessibility, the result messages, and what reaches the store and the
// progress file, including closing early and saves made to fail.
const Lesson& LESSON = LESSONS[0];  // "Meet Python"

// Index of the correct option as stored in the lesson's quiz data.
int right_option(int question) {
    return LESSON.quiz[static_cast<std::size_t>(question)].answer;
}
// The option after the right one, wrapping at 4: for a right answer of 3 it gives 0; this relies
// on each question having four options.
int wrong_option(int question) {
    return (right_option(question) + 1) % 4;
}
QString explanation(int question) {
    return ui::qs(LESSON.quiz[static_cast<std::size_t>(question)].explanation);
}

// The helpers search inside the dialog field, so they need open_quiz() to have run first.
class Quiz : public AppFixture {
protected:
    // Starts on the Lessons page of the first lesson and opens its quiz from the quiz button.
    QuizDialog* open_quiz(const QString& quiz_button = "Take quiz") {
        // A test that called start() itself, for example with saved progress, keeps that app;
        // otherwise a fresh one is made.
        if (!app) {
            start();
        }
        // A finished dialog is only scheduled for deletion; without this flush, findChild below
        // could return the old dialog instead of the new one.
        flush_deleted();  // a finished quiz's dialog
        // Lesson 0 is forced so the quiz button belongs to LESSON whatever page start() opened.
        app->lesson_index = 0;
        app->show_page("Lessons");
        // The text must match exactly: once a score is saved the label gains a best-score suffix,
        // so callers pass that text.
        button(quiz_button)->click();
        dialog = root->findChild<QuizDialog*>();
        return dialog;
    }
    // Matches the radio by its option text rather than by its place in the layout, and returns
    // null if none has that text.
    QRadioButton* option(int question, int position) const {
        const QString text = ui::qs(LESSON.quiz[static_cast<std::size_t>(question)].options[position]);
        for (QRadioButton* radio : dialog->findChildren<QRadioButton*>()) {
            if (radio->text() == text) {
                return radio;
            }
        }
        return nullptr;
    }
    QAbstractButton* action() const {
        // Only one of the three phase labels exists at a time, so the first match is the button;
        // null means the dialog offers none of them.
        for (const char* text : {"Check answer", "Next question \u2192", "See results"}) {
            if (QAbstractButton* found = button(QString::fromUtf8(text))) {
                return found;
            }
        }
        return nullptr;
    }
    QLabel* feedback_label() const { return dialog->findChild<QLabel*>("feedback"); }
    QString feedback() const { return feedback_label()->text(); }
    // Picks an option and then presses the action button, which at that point reads Check answer.
    void answer(int question, int position) {
        option(question, position)->click();
        action()->click();
    }
    // Answers both questions and presses "See results".
    void answer_both(int first, int second) {
        answer(0, first);
        // This press moves from the first question's feedback to question 2; the last press, on
        // See results, finishes the quiz.
        action()->click();
        answer(1, second);
        action()->click();
    }
    // Runs the pending deleteLater() calls now, so a closed dialog is really destroyed and the
    // QPointer turns null.
    static void flush_deleted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Puts a directory where the save's temporary file would go, so the write fails until that
    // path is removed.
    void break_saving() { std::filesystem::create_directories(temporary_sibling(progress_path()) / "x"); }

    // A QPointer, so tests can see the dialog go null once its deferred deletion has run.
    QPointer<QuizDialog> dialog;
};

// The action button keeps its place from question to question and when feedback appears, and the
// feedback is announced to screen readers as it appears.
TEST_F(Quiz, ActionButtonStaysPutAndFeedbackIsAnnounced) {
    open_quiz();
    // processEvents lets the layout settle before the button's top is read relative to the dialog.
    const auto button_top = [&] {
        QApplication::processEvents();
        return action()->mapTo(dialog, QPoint(0, 0)).y();
    };
    const int first = button_top();
    EXPECT_GE(feedback_label()->height(), feedback_label()->fontMetrics().height());  // empty, one line
    // Screen readers know the feedback as an alert, which they read out when it appears.
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(feedback_label());
    ASSERT_NE(spoken, nullptr);
    EXPECT_EQ(spoken->role(), QAccessible::AlertMessage);
    // While the feedback is empty the alert counts as invisible, so nothing is read out before an
    // answer is checked.
    EXPECT_TRUE(spoken->state().invisible);
    answer(0, wrong_option(0));
    EXPECT_EQ(button_top(), first);
    EXPECT_FALSE(spoken->state().invisible);
    EXPECT_EQ(spoken->text(QAccessible::Name), "Not quite. " + explanation(0));

    // Moving on empties the feedback and hides the alert again.
    action()->click();
    EXPECT_EQ(button_top(), first);
    EXPECT_TRUE(spoken->state().invisible);
    answer(1, right_option(1));
    EXPECT_EQ(button_top(), first);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(feedback_label())->text(QAccessible::Name),
              "That's right! " + explanation(1));
    // The button row keeps at least its 16 pixels below the feedback and its 20 above the edge.
    const QRect feedback(feedback_label()->mapTo(dialog, QPoint(0, 0)), feedback_label()->size());
    // Free pixels between the feedback and the button: bottom() is inclusive, hence the minus one;
    // a feedback bottom of 300 and a button top of 317 give 16.
    EXPECT_GE(first - feedback.bottom() - 1, 16);
    // The bottom gap is exact: the dialog height minus the button's bottom edge.
    EXPECT_EQ(dialog->height() - (first + action()->height()), 20);
}

TEST_F(Quiz, OpensAsAFixedModalDialogOverTheMainWindow) {
    start();
    root->show();
    open_quiz();
    // Returning here at all shows that no nested event loop runs.
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("Quiz \u00B7 Meet Python"));
    EXPECT_EQ(dialog->parentWidget(), root.get());
    // ApplicationModal blocks the main window while the quiz is open, and activeModalWidget
    // confirms Qt treats this dialog as the modal one.
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), dialog.data());
    // Size, minimum and maximum are all equal, so the dialog cannot be resized.
    EXPECT_EQ(dialog->size(), QSize(510, 400));
    EXPECT_EQ(dialog->minimumSize(), QSize(510, 400));
    EXPECT_EQ(dialog->maximumSize(), QSize(510, 400));

    EXPECT_TRUE(has_label("QUESTION 1 OF 2"));
    EXPECT_TRUE(has_label(ui::qs(LESSON.quiz[0].question)));
    EXPECT_TRUE(has_label("0 correct so far"));
    EXPECT_EQ(dialog->findChildren<QRadioButton*>().size(), 4u);
    for (int position = 0; position < 4; ++position) {
        ASSERT_NE(option(0, position), nullptr);
        EXPECT_FALSE(option(0, position)->isChecked());
        EXPECT_EQ(option(0, position)->palette().color(option(0, position)->backgroundRole()),
                  ui::BACKGROUND);
    }
    // choice() is -1 while no option is selected.
    EXPECT_EQ(dialog->choice(), -1);
    EXPECT_NE(button("Check answer"), nullptr);
}

// Checking with no choice shows an information box parented to the dialog and leaves the question,
// the score and the button unchanged.
TEST_F(Quiz, CheckingWithNothingChosenAsksForAnAnswer) {
    open_quiz();
    action()->click();
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "information");
    EXPECT_EQ(desktop.last_box().title, "Choose an answer");
    EXPECT_EQ(desktop.last_box().message, "Select an answer before continuing.");
    EXPECT_EQ(desktop.last_box().parent, dialog.data());
    EXPECT_NE(button("Check answer"), nullptr);
    EXPECT_TRUE(has_label("QUESTION 1 OF 2"));
    EXPECT_TRUE(has_label("0 correct so far"));
}

// One right answer of two still passes, while none asks for a review; the focus line uses the
// first missed question's explanation, so with both missed it shows question 0's.
TEST_F(Quiz, ResultsAreReportedSavedAndShownOnTheLessonsPage) {
    struct Case {
        int first;
        int second;
        int score;
        std::vector<std::int64_t> missed;
        QString message;
    };
    const QString passed = QString::fromUtf8("Quiz passed \u2014 well done!");
    const std::vector<Case> cases{
        {right_option(0),
         right_option(1),
         2,
         {},
         "You got 2 out of 2 correct.\n" + passed + "\n\n" +
             QString::fromUtf8("Perfect score \u2014 great work!")},
        {wrong_option(0),
         right_option(1),
         1,
         {0},
         "You got 1 out of 2 correct.\n" + passed + "\n\nFocus for next time: " + explanation(0)},
        {right_option(0),
         wrong_option(1),
         1,
         {1},
         "You got 1 out of 2 correct.\n" + passed + "\n\nFocus for next time: " + explanation(1)},
        {wrong_option(0),
         wrong_option(1),
         0,
         {0, 1},
         "You got 0 out of 2 correct.\nReview the lesson and try again.\n\nFocus for next time: " +
             explanation(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // Each case gets a new app, an empty fake desktop and no progress folder, so an earlier
        // case's score cannot count as a best.
        app.reset();
        root.reset();
        desktop = FakeDesktop();
        std::filesystem::remove_all(progress_path().parent_path());
        open_quiz();

        answer(0, c.first);
        const bool first_right = c.first == right_option(0);
        EXPECT_EQ(feedback(), (first_right ? "That's right! " : "Not quite. ") + explanation(0));
        EXPECT_EQ(feedback_label()->palette().color(QPalette::WindowText),
                  first_right ? ui::GREEN : ui::WARNING_BROWN);
        EXPECT_TRUE(has_label(QString("%1 correct so far").arg(first_right ? 1 : 0)));
        ASSERT_NE(button(QString::fromUtf8("Next question \u2192")), nullptr);
        // Nothing is stored while only the first question has been answered.
        EXPECT_TRUE(store->state().quiz_scores.empty());

        action()->click();
        EXPECT_TRUE(has_label("QUESTION 2 OF 2"));
        EXPECT_TRUE(has_label(ui::qs(LESSON.quiz[1].question)));
        EXPECT_EQ(feedback(), "");
        EXPECT_EQ(dialog->choice(), -1);
        EXPECT_NE(button("Check answer"), nullptr);

        answer(1, c.second);
        EXPECT_TRUE(has_label(QString("%1 correct so far").arg(c.score)));
        ASSERT_NE(button("See results"), nullptr);
        EXPECT_TRUE(desktop.boxes.empty());

        action()->click();
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.last_box().kind, "information");
        EXPECT_EQ(desktop.last_box().title, "Quiz complete");
        EXPECT_EQ(desktop.last_box().message, c.message);
        EXPECT_EQ(desktop.last_box().parent, dialog.data());
        // After the box the dialog is hidden but still alive; it is destroyed only once deferred
        // deletes run, which the QPointer shows by going null.
        ASSERT_TRUE(dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        flush_deleted();
        EXPECT_EQ(dialog, nullptr);

        // quiz_scores keeps the best score, while latest_quiz_scores and latest_quiz_missed record
        // this attempt; missed holds zero-based question indices.
        EXPECT_EQ(*store->state().quiz_scores.find(LESSON.id), c.score);
        EXPECT_EQ(*store->state().latest_quiz_scores.find(LESSON.id), c.score);
        EXPECT_EQ(*store->state().latest_quiz_missed.find(LESSON.id), c.missed);
        EXPECT_EQ(store->state().activity_days, std::vector<std::string>{"2025-03-10"});
        // Loading the file again gives the same state, so the result reached disk.
        EXPECT_EQ(ProgressStore(progress_path()).state(), store->state());
        EXPECT_EQ(app->page, "Lessons");
        // The Lessons page was rebuilt, and its quiz button now carries the best score, for
        // example Best 1/2.
        EXPECT_NE(button(QString::fromUtf8("Take quiz \u00B7 Best %1/2").arg(c.score)), nullptr);
        if (c.score == 0) {
            // The missed questions drive the practice recommendation, starting with the first.
            EXPECT_EQ(recommend_practice(store->state()).reason,
                      "Revisit: " + std::string(LESSON.quiz[0].question) +
                          " Remember: " + std::string(LESSON.quiz[0].explanation));
        }
    }
}

// A 2/2 run followed by a 1/2 retake: the best stays 2, while the latest score and the missed list
// follow the retake.
TEST_F(Quiz, ALowerRetakeKeepsTheBest) {
    open_quiz();
    answer_both(right_option(0), right_option(1));
    open_quiz(QString::fromUtf8("Take quiz \u00B7 Best 2/2"));
    answer_both(wrong_option(0), right_option(1));
    EXPECT_EQ(*store->state().quiz_scores.find(LESSON.id), 2);
    EXPECT_EQ(*store->state().latest_quiz_scores.find(LESSON.id), 1);
    EXPECT_EQ(*store->state().latest_quiz_missed.find(LESSON.id), std::vector<std::int64_t>{0});
    EXPECT_NE(button(QString::fromUtf8("Take quiz \u00B7 Best 2/2")), nullptr);
}

// Once checked, an answer is final: picking another option changes choice() but not the feedback,
// the score or what is saved.
TEST_F(Quiz, ChangingTheOptionAfterACheckChangesNothing) {
    open_quiz();
    answer(0, wrong_option(0));
    const QString shown = feedback();
    option(0, right_option(0))->click();
    EXPECT_TRUE(option(0, right_option(0))->isEnabled());
    EXPECT_EQ(dialog->choice(), right_option(0));
    EXPECT_EQ(feedback(), shown);
    EXPECT_TRUE(has_label("0 correct so far"));
    ASSERT_NE(button(QString::fromUtf8("Next question \u2192")), nullptr);

    action()->click();
    answer(1, right_option(1));
    // Switching to a wrong option after question 2 was checked right leaves the score at 1.
    option(1, wrong_option(1))->click();
    EXPECT_TRUE(has_label("1 correct so far"));
    action()->click();
    EXPECT_EQ(*store->state().quiz_scores.find(LESSON.id), 1);
    EXPECT_EQ(*store->state().latest_quiz_missed.find(LESSON.id), std::vector<std::int64_t>{0});
}

// Closing before See results drops the attempt: no box, nothing in the store, no activity day and
// no progress file.
TEST_F(Quiz, ClosingMidwaySavesNothing) {
    start();
    root->show();
    open_quiz();
    // Taken before answering, so the check at the end can show that the same widget survived.
    QPointer<QAbstractButton> quiz_button = button("Take quiz");
    answer(0, right_option(0));
    action()->click();
    answer(1, right_option(1));
    dialog->close();
    flush_deleted();
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_TRUE(store->state().quiz_scores.empty());
    EXPECT_TRUE(store->state().activity_days.empty());
    EXPECT_FALSE(std::filesystem::exists(progress_path()));
    // The page was not rebuilt: the same quiz button, with its old label.
    ASSERT_TRUE(quiz_button);
    EXPECT_EQ(quiz_button->text(), "Take quiz");
}

TEST_F(Quiz, AFailedSaveKeepsTheLastQuestionAndCanBeRetried) {
    // A saved best of 1 lets the test compare the store and the file against exactly what was
    // loaded.
    start(R"({"quiz_scores": {"hello-python": 1}, "latest_quiz_scores": {"hello-python": 1}})");
    const ProgressState before = store->state();
    const std::string file_before = read_text(progress_path());
    open_quiz(QString::fromUtf8("Take quiz \u00B7 Best 1/2"));
    answer(0, right_option(0));
    action()->click();
    answer(1, wrong_option(1));
    const QString shown = feedback();
    break_saving();

    // Pressing again while saving still fails never moves past the last question.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        action()->click();
        // Each press adds one more error box, while the dialog stays on question 2 with its
        // feedback, score and See results button.
        ASSERT_EQ(desktop.boxes.size(), static_cast<std::size_t>(attempt));
        EXPECT_EQ(desktop.last_box().kind, "error");
        EXPECT_EQ(desktop.last_box().title, "Could not save progress");
        EXPECT_TRUE(desktop.last_box().message.contains("progress.tmp"))
            << desktop.last_box().message.toStdString();
        EXPECT_EQ(desktop.last_box().parent, dialog.data());
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(has_label("QUESTION 2 OF 2"));
        EXPECT_EQ(feedback(), shown);
        EXPECT_TRUE(has_label("1 correct so far"));
        EXPECT_NE(button("See results"), nullptr);
        EXPECT_EQ(store->state(), before);
        EXPECT_EQ(read_text(progress_path()), file_before);
    }

    // Removing the blocking path lets the next press save and finish normally.
    std::filesystem::remove_all(temporary_sibling(progress_path()));
    action()->click();
    EXPECT_EQ(desktop.last_box().title, "Quiz complete");
    EXPECT_EQ(desktop.last_box().message,
              QString::fromUtf8("You got 1 out of 2 correct.\nQuiz passed \u2014 well "
                                "done!\n\nFocus for next time: ") +
                  explanation(1));
    // Only question 1 was missed in this attempt.
    EXPECT_EQ(*store->state().latest_quiz_missed.find(LESSON.id), std::vector<std::int64_t>{1});
    EXPECT_EQ(ProgressStore(progress_path()).state(), store->state());
    flush_deleted();
    EXPECT_EQ(dialog, nullptr);
}

}  // namespace
}  // namespace kelvara::testing
