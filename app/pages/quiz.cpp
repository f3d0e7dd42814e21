/*
 * Runs a lesson quiz in an application-modal dialog that deletes itself when it finishes. The
 * constructor builds a fixed layout and shows the first question: a header, the question text, an
 * options frame, a feedback line and an action row. One action button drives the rest.
 * check_answer scores the chosen option on its first press and advances on its second.
 * display_question swaps in a fresh set of options, and finish_quiz saves the score, reports it
 * and returns to the Lessons page. The current question, the correct count and the missed
 * positions live only on the dialog.
 */
#include "app/pages/quiz.hpp"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include "app/kelvara_app.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/feedback_label.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/option_radio_button.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"

namespace kelvara {

using namespace ui;

namespace {

// The header total and the last-question test both take the question count from the lesson's quiz
// list.
int question_count(const Lesson& lesson) {
    return static_cast<int>(lesson.quiz.size());
}

QString correct_so_far(int correct) {
    return QStringLiteral("%1 correct so far").arg(correct);
}

}  // namespace

QuizDialog::QuizDialog(KelvaraApp& app, const Lesson& lesson)
    : QDialog(app.root), app_(app), lesson_(lesson) {
    setObjectName(QStringLiteral("quiz"));
    setWindowTitle(QStringLiteral("Quiz \u00B7 ") + qs(lesson.title));
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, BACKGROUND);
    setPalette(colours);
    setFixedSize(510, 400);
    // The main window takes no input while the quiz is open; show() returns at once.
    setWindowModality(Qt::ApplicationModal);
    // Closing by any means (the window's close control, Escape, the end of the quiz) drops the
    // dialog and its state.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(21, 23, 25, 0);
    layout->setSpacing(0);

    // The text blocks stand 25 pixels from the left edge, the options 21.
    QWidget* top = frame(this, BACKGROUND, QMargins(4, 0, 0, 0));
    layout->addWidget(top);
    header_ = text_label(top, QString(), GREEN, ui::font(Face::Semibold, 10));
    place(top, header_, 0, 12, Anchor::Left);
    question_ = text_label(top, QString(), INK, ui::font(Face::Semibold, 15), 450);
    place(top, question_, 0, 15, Anchor::Left);

    // Options are rebuilt for each question inside this frame; display_question clears them by
    // finding its direct radio-button children.
    options_ = frame(this, BACKGROUND);
    layout->addWidget(options_);

    QWidget* bottom = frame(this, BACKGROUND, QMargins(4, 0, 0, 0));
    layout->addWidget(bottom, 1);
    feedback_ = feedback_label(bottom, ui::font(Face::Body, 9), 450);
    feedback_->setObjectName(QStringLiteral("feedback"));
    feedback_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    place(bottom, feedback_, 10, 0, Anchor::Left);
    // The button row stands at the foot of the dialog, at least 16 pixels below the feedback, so
    // the action button stays in one place from question to question and when feedback appears.
    static_cast<QBoxLayout*>(bottom->layout())->addStretch(1);
    QWidget* buttons = row(bottom, BACKGROUND);
    place(bottom, buttons, 16, 20, Anchor::Fill);
    action_ = primary_button(buttons, QStringLiteral("Check answer"), [this] { check_answer(); });
    place(buttons, action_);
    static_cast<QBoxLayout*>(buttons->layout())->addStretch(1);
    // The running count sits at the right end of the action row, pushed there by the stretch after
    // the button.
    progress_label_ = text_label(buttons, correct_so_far(0), MUTED, ui::font(Face::Body, 9));
    place(buttons, progress_label_, 0, 0, Anchor::Center);

    display_question();
}

// Also -1 before any option group exists.
int QuizDialog::choice() const {
    return choices_ != nullptr ? choices_->checkedId() : -1;
}

// Shows the question at current_, which must index the lesson's quiz. It resets answered_ and the
// feedback, so the next button press checks the answer rather than moving on.
void QuizDialog::display_question() {
    const QuizQuestion& question = lesson_.quiz[static_cast<std::size_t>(current_)];
    header_->setText(QStringLiteral("QUESTION %1 OF %2").arg(current_ + 1).arg(question_count(lesson_)));
    question_->setText(qs(question.question));
    answered_ = false;
    set_feedback(feedback_, QString(), INK);

    // A fresh group per question: nothing is chosen until the learner picks an option.
    for (QRadioButton* old : options_->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) {
        delete old;
    }
    // The old group goes after its buttons, so no checked state carries into the new question.
    delete choices_;
    choices_ = new QButtonGroup(this);
    QRadioButton* first = nullptr;
    for (int position = 0; position < static_cast<int>(question.options.size()); ++position) {
        QRadioButton* option = option_radio_button(
            options_, choices_, qs(question.options[static_cast<std::size_t>(position)]), position, 440, 3);
        if (first == nullptr) {
            first = option;
        }
    }

    progress_label_->setText(correct_so_far(correct_));
    action_->setText(QStringLiteral("Check answer"));
    action_->setEnabled(true);
    // Focus goes to the first option, so the keyboard can pick an answer at once; a question with
    // no options leaves focus where it was.
    if (first != nullptr) {
        first->setFocus();
    }
}

// Two presses per question. The first, with answered_ false, scores the choice and shows its
// explanation. The second moves to the next question or, after the last, to finish_quiz. With
// three questions, the button reads Next question after the first and second answers and See
// results after the third.
void QuizDialog::check_answer() {
    if (answered_) {
        // The last question stays on screen until its results are saved, so a failed save can be
        // retried with the same button.
        if (current_ + 1 >= question_count(lesson_)) {
            finish_quiz();
        } else {
            current_ += 1;
            display_question();
        }
        return;
    }
    const int chosen = choice();
    // With nothing chosen, a notice is shown and answered_ stays false, so the same press can
    // simply be made again.
    if (chosen == -1) {
        app_.desktop.show_information(this, QStringLiteral("Choose an answer"),
                                      QStringLiteral("Select an answer before continuing."));
        return;
    }
    const QuizQuestion& question = lesson_.quiz[static_cast<std::size_t>(current_)];
    if (chosen == question.answer) {
        correct_ += 1;
        set_feedback(feedback_, QStringLiteral("That's right! ") + qs(question.explanation), GREEN);
    } else {
        // Missed questions are kept by position, in the order they were answered.
        missed_.push_back(current_);
        set_feedback(feedback_, QStringLiteral("Not quite. ") + qs(question.explanation), WARNING_BROWN);
    }
    answered_ = true;
    const bool last = current_ + 1 >= question_count(lesson_);
    action_->setText(last ? QStringLiteral("See results") : QStringLiteral("Next question \u2192"));
    progress_label_->setText(correct_so_far(correct_));
}

// Saves before showing anything, so a failed save reports its error and returns with the dialog
// still open.
void QuizDialog::finish_quiz() {
    const int score = correct_;
    try {
        app_.progress.record_quiz_score(lesson_.id, score, missed_);
    } catch (const IoError& error) {
        app_.desktop.show_error(this, QStringLiteral("Could not save progress"),
                                QString::fromUtf8(error.what()));
        return;
    }
    QStringList lines;
    lines << QStringLiteral("You got %1 out of %2 correct.").arg(score).arg(question_count(lesson_));
    lines << (score >= 1 ? QStringLiteral("Quiz passed \u2014 well done!")
                         : QStringLiteral("Review the lesson and try again."));
    lines << QString();
    if (!missed_.empty()) {
        // Only the first missed question's explanation is offered as the focus for next time.
        const QuizQuestion& first_missed = lesson_.quiz[static_cast<std::size_t>(missed_.front())];
        lines << QStringLiteral("Focus for next time: ") + qs(first_missed.explanation);
    } else {
        lines << QStringLiteral("Perfect score \u2014 great work!");
    }
    app_.desktop.show_information(this, QStringLiteral("Quiz complete"), lines.join('\n'));
    // The app reference is taken before accept(), which emits finished and so schedules this
    // dialog's deletion.
    KelvaraApp& app = app_;
    accept();
    app.show_page(QStringLiteral("Lessons"));
}

// The dialog is parented to the main window and deletes itself when finished, so nothing here
// keeps the pointer.
void KelvaraApp::_start_quiz(const Lesson& lesson) {
    auto* dialog = new QuizDialog(*this, lesson);
    dialog->show();
}

}  // namespace kelvara
