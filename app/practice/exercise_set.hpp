#pragma once

// The "MORE PRACTICE" card of a lesson's page: the lesson's practice notes, then its exercises one at
// a time, from the warm-up to the stretch. A row of numbers selects the exercise ("✓" on each one
// whose last check passed), Ctrl+PgDn / Ctrl+PgUp move to the next or previous one, and the card says
// how many are done. Only the exercise shown is built, with its statement, example, hints revealed one
// at a time and a practice card holding its starter. Each exercise's code, arguments and last check
// are kept beside the learner's other code (Code/exercises/{lesson id}/{NN-slug}.*); the progress file
// never changes for them.

#include <QFrame>
#include <QPointer>
#include <string>
#include <vector>

class QLabel;
class QPushButton;

namespace kelvara {

class KelvaraApp;
class PracticeCard;
struct Lesson;
struct PracticeSet;

class ExerciseSet : public QFrame {
public:
    ExerciseSet(KelvaraApp& app, QWidget* parent, const Lesson& lesson, const PracticeSet& set);

    // Shows the exercise at `index` (from 0) in place of the one shown, and keeps the keyboard in the
    // card.
    void show_exercise(int index);
    // The next (1) or previous (-1) exercise; nothing past either end.
    void move(int step);
    int shown() const { return shown_; }
    int done_count() const;
    // The practice card of the exercise shown; null until it is built. It is built when it scrolls
    // into view, when the learner picks an exercise or moves the keyboard to it, or by open_practice().
    PracticeCard* practice() const { return practice_; }
    PracticeCard* open_practice();
    // Puts the controls built late inside the exercise's slot in the keyboard's order where they stand
    // on the page, after the exercise numbers, rather than at the end of the window's order.
    void stitch_tab_order();
    // Builds the practice notes now (they are built when they scroll into view); false without notes.
    bool open_notes();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void add_notes(QWidget* card);
    void build_exercise();
    // Builds the practice card once its place is on screen.
    void build_practice_when_seen();
    void refresh_marks();
    void reveal_hint();
    void show_hints();
    std::string exercise_key(int index) const;

    KelvaraApp& app_;
    std::string lesson_id_;
    const PracticeSet& set_;
    int shown_ = 0;
    std::vector<bool> passed_;
    QLabel* count_ = nullptr;
    QLabel* position_ = nullptr;
    std::vector<QPushButton*> numbers_;
    QWidget* exercise_slot_ = nullptr;
    QLabel* hints_ = nullptr;
    QPushButton* reveal_ = nullptr;
    QPointer<PracticeCard> practice_;
    QPointer<QWidget> practice_slot_;
    QWidget* notes_slot_ = nullptr;
    bool notes_built_ = false;
    bool exercise_built_ = false;
};

// The lesson's practice set at the end of `parent`; null when the lesson has none.
ExerciseSet* add_exercise_set(KelvaraApp& app, QWidget* parent, const Lesson& lesson);

// "3 of 6 done".
QString exercises_done_text(int done, int total);

}  // namespace kelvara
