/*
 * Shows a lesson's extra exercises as one card: a caption with the number done, the set's notes, a
 * row of numbered toggle buttons, and the exercise shown with its statement, hints and a practice
 * card. Building is lazy in three stages: notes, then the exercise's text, then its practice card.
 * Each stage waits as an empty slot until build_practice_when_seen finds it on screen. That check
 * runs on a zero-delay timer after construction and after each build, and on every scroll of the
 * app's canvas. passed_ starts from the check records saved beside the progress file and is
 * updated by the practice card's on_checked callback; refresh_marks redraws the count and the
 * buttons from it. The app remembers the exercise shown for each lesson and the hints revealed for
 * each exercise.
 */
#include "app/practice/exercise_set.hpp"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "app/kelvara_app.hpp"
#include "app/practice/checks_view.hpp"
#include "app/practice/code_editor.hpp"
#include "app/practice/practice_card.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/card.hpp"
#include "app/widgets/code_box.hpp"
#include "app/widgets/default_button.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"
#include "content/curriculum.hpp"
#include "content/exercise_index.hpp"
#include "runner/code_files.hpp"

namespace kelvara {

using namespace ui;

namespace {

// Any kind other than the four named here, an empty one included, reads as a write-it exercise.
QString kind_text(std::string_view kind) {
    if (kind == "fix") {
        return QStringLiteral(
            "Fix the bug: the program runs but gives a wrong answer. Step through it to "
            "see where it goes wrong.");
    }
    if (kind == "predict") {
        return QStringLiteral("Predict the output: write what the program prints, then run it to see.");
    }
    if (kind == "complete") {
        return QStringLiteral("Complete the code: fill in the gap marked \u201Cyour code here\u201D.");
    }
    if (kind == "tests") {
        return QStringLiteral(
            "Write the tests: they must pass on the given function and catch broken "
            "versions of it.");
    }
    return QStringLiteral("Write it: a function or a program, from the statement.");
}

// Fills the card's inner width and never wraps below 220, as the lesson's own texts do.
QLabel* prose(QWidget* parent, const QString& text, const QColor& colour, const QFont& font) {
    QLabel* label = text_label(parent, text, colour, font);
    label->setWordWrap(true);
    label->setMinimumWidth(220);
    return label;
}

// A note's or an example's code, wrapped at the card's width: practice code may hold a line longer
// than the narrowest window has room for.
void code_panel(QWidget* parent, const QString& code) {
    QLabel* panel = dark_code_panel(parent, code, 9);
    panel->setWordWrap(true);
    panel->setMinimumWidth(220);
}

// The room a note takes until it is built, so that the page's length hardly changes when it is.
constexpr int NOTE_HEIGHT = 260;
// The exercise slot's reserved height, kept until build_exercise sets the minimum back to zero.
constexpr int EXERCISE_HEIGHT = 400;

// The group under which this lesson's exercises keep their check records. The constructor reads
// passed_ from it and open_practice gives it to the card, so both must use the same group.
std::string group_of(std::string_view lesson_id) {
    return "exercises/" + std::string(lesson_id);
}

}  // namespace

// For example, "3 of 7 done".
QString exercises_done_text(int done, int total) {
    return QStringLiteral("%1 of %2 done").arg(done).arg(total);
}

ExerciseSet::ExerciseSet(KelvaraApp& app, QWidget* parent, const Lesson& lesson, const PracticeSet& set)
    : QFrame(parent), app_(app), lesson_id_(lesson.id), set_(set) {
    setObjectName(QStringLiteral("exercise_set"));
    setFrameShape(QFrame::NoFrame);
    QFrame* inner = card(this, 14);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(inner);

    const int total = static_cast<int>(set_.exercises.size());
    // An exercise counts as done only when its last saved check passed; with no record it does
    // not.
    const CodeFiles files = CodeFiles::beside(app_.progress.path());
    for (const ExerciseDef& exercise : set_.exercises) {
        const std::optional<CheckRecord> last = files.load_check(group_of(lesson_id_), exercise.folder);
        passed_.push_back(last && last->passed);
    }
    count_ = text_label(inner, QString(), MUTED, ui::font(Face::Semibold, 9));
    count_->setObjectName(QStringLiteral("exercise_set_count"));
    caption_with(inner, QStringLiteral("MORE PRACTICE"), count_);
    // The notes, like the practice card, are built once the learner scrolls to them: the page's first
    // frame shows the top of the lesson.
    if (!set_.notes.empty()) {
        notes_slot_ = frame(inner, SURFACE);
        // One NOTE_HEIGHT per note is reserved, so three notes hold 780 pixels until they are
        // built.
        notes_slot_->setMinimumHeight(NOTE_HEIGHT * static_cast<int>(set_.notes.size()));
        place(inner, notes_slot_, 0, 0, Anchor::Fill);
    }

    position_ = text_label(inner, QString(), INK, ui::font(Face::Semibold, 11));
    position_->setObjectName(QStringLiteral("exercise_set_position"));
    place(inner, position_, 14, 0, Anchor::Left);
    QWidget* numbers = wrapping_row(inner, SURFACE, 6);
    place(inner, numbers, 6, 0, Anchor::Fill);
    for (int index = 0; index < total; ++index) {
        // Checkable, so refresh_marks can show the current exercise as the checked button. The
        // index is captured by value, so each button always opens its own exercise.
        QPushButton* number = default_button(numbers, QString(), [this, index] { show_exercise(index); });
        number->setCheckable(true);
        numbers_.push_back(number);
        place(numbers, number);
    }
    place(inner,
          text_label(inner, QStringLiteral("Ctrl+PgDn next exercise \u00B7 Ctrl+PgUp previous"), MUTED,
                     ui::font(Face::Body, 8)),
          4, 0, Anchor::Left);
    exercise_slot_ = frame(inner, SURFACE);
    place(inner, exercise_slot_, 0, 0, Anchor::Fill);

    // Ctrl+PgDn and Ctrl+PgUp move by one exercise while the focus is anywhere inside the set.
    for (const auto& [keys, step] : {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | keys), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, this, [this, step = step] { move(step); });
    }

    // Each scroll of the page may bring a slot on screen. Without a canvas, slots are built only
    // by the timers, show_exercise or a focus on the practice slot.
    if (app_.canvas != nullptr) {
        QObject::connect(app_.canvas->verticalScrollBar(), &QScrollBar::valueChanged, this,
                         [this] { build_practice_when_seen(); });
    }
    const auto remembered = app_.shown_exercise.find(lesson_id_);
    // The remembered index is clamped into range, so a set that now has fewer exercises shows its
    // last one. With nothing remembered, the first one is shown.
    shown_ = remembered != app_.shown_exercise.end() ? std::clamp(remembered->second, 0, total - 1) : 0;
    refresh_marks();
    // The exercise too waits until the learner gets there.
    exercise_slot_->setMinimumHeight(EXERCISE_HEIGHT);
    // Deferred by one turn of the event loop, so the layout has placed the slots before their
    // visible regions are checked.
    QTimer::singleShot(0, this, [this] { build_practice_when_seen(); });
}

int ExerciseSet::done_count() const {
    // Counts the true entries of passed_, which holds one entry per exercise in the set's order.
    return static_cast<int>(std::count(passed_.begin(), passed_.end(), true));
}

// The lesson id, a slash, then the exercise's folder; it keys the hint counts kept on the app.
std::string ExerciseSet::exercise_key(int index) const {
    return lesson_id_ + "/" + std::string(set_.exercises[static_cast<std::size_t>(index)].folder);
}

void ExerciseSet::add_notes(QWidget* card) {
    bool first = true;
    for (const PracticeNote& note : set_.notes) {
        place(card, prose(card, qs(note.title), INK, ui::font(Face::Semibold, 10)), first ? 6 : 14, 0,
              Anchor::Fill);
        first = false;
        place(card, prose(card, qs(note.text), INK, ui::font(Face::Body, 9)), 4, 0, Anchor::Fill);
        code_panel(card, qs(note.example));
        // Output on one line follows "Prints: " directly; output on several lines starts below
        // "Prints:".
        if (!note.prints.empty()) {
            const QString output = qs(note.prints);
            const QString shown = output.contains('\n') ? QStringLiteral("Prints:\n%1").arg(output)
                                                        : QStringLiteral("Prints: %1").arg(output);
            place(card, prose(card, shown, MUTED, ui::font(Face::Code, 9)), 0, 0, Anchor::Fill);
        }
    }
}

// Example with 5 exercises, exercise 2 passed and exercise 3 shown: the count reads "1 of 5 done",
// button 2 reads "✓ 2", and button 3 is checked and described as "Shown".
void ExerciseSet::refresh_marks() {
    const int total = static_cast<int>(set_.exercises.size());
    count_->setText(exercises_done_text(done_count(), total));
    position_->setText(QStringLiteral("Exercise %1 of %2").arg(shown_ + 1).arg(total));
    for (int index = 0; index < total; ++index) {
        QPushButton* number = numbers_[static_cast<std::size_t>(index)];
        const bool passed = passed_[static_cast<std::size_t>(index)];
        number->setText(passed ? QStringLiteral("\u2713 %1").arg(index + 1) : QString::number(index + 1));
        number->setChecked(index == shown_);
        const QString title = qs(set_.exercises[static_cast<std::size_t>(index)].title);
        // The accessible name carries the title through marked_name along with the passed flag, so
        // a screen reader hears each exercise's state as well as its number.
        number->setAccessibleName(QStringLiteral("Exercise %1 of %2: %3")
                                      .arg(index + 1)
                                      .arg(total)
                                      .arg(marked_name(title, passed)));
        number->setAccessibleDescription(index == shown_ ? QStringLiteral("Shown") : QString());
    }
}

void ExerciseSet::move(int step) {
    // A step outside the range is dropped, so Ctrl+PgDn on the last exercise does nothing.
    const int next = shown_ + step;
    if (next >= 0 && next < static_cast<int>(set_.exercises.size())) {
        show_exercise(next);
    }
}

void ExerciseSet::show_exercise(int index) {
    if (index < 0 || index >= static_cast<int>(set_.exercises.size())) {
        return;
    }
    // Choosing the exercise already shown keeps its built widgets. Only a new index rebuilds the
    // slot and is remembered on the app.
    if (index != shown_) {
        shown_ = index;
        app_.shown_exercise[lesson_id_] = index;
        build_exercise();
    }
    refresh_marks();
    // Choosing a number opens its practice card at once, without waiting for it to be scrolled
    // into view. The focus then returns to that number button.
    open_practice();
    numbers_[static_cast<std::size_t>(index)]->setFocus(Qt::OtherFocusReason);
}

void ExerciseSet::build_exercise() {
    // The old card saves its code before the slot holding it is cleared.
    if (practice_ != nullptr) {
        practice_->save_now();
    }
    clear_slot(exercise_slot_);
    // Marked built first, and the reserved height dropped so the slot takes its content's height.
    exercise_built_ = true;
    exercise_slot_->setMinimumHeight(0);
    const ExerciseDef& exercise = set_.exercises[static_cast<std::size_t>(shown_)];
    QWidget* slot = exercise_slot_;
    place(slot, prose(slot, qs(exercise.title), INK, ui::font(Face::Semibold, 14)), 10, 0, Anchor::Fill);
    place(slot, prose(slot, kind_text(exercise.kind), MUTED, ui::font(Face::Body, 9)), 2, 0, Anchor::Fill);
    place(slot, prose(slot, qs(exercise.statement), INK, ui::font(Face::Body, 10)), 8, 0, Anchor::Fill);
    if (!exercise.example.empty()) {
        place(slot, text_label(slot, QStringLiteral("EXAMPLE"), MUTED, ui::font(Face::Semibold, 8)), 8, 0,
              Anchor::Left);
        code_panel(slot, qs(exercise.example));
    }
    // Filled by show_hints, which rereads the revealed count each time a hint is added.
    hints_ = prose(slot, QString(), INK, ui::font(Face::Body, 9));
    place(slot, hints_, 8, 0, Anchor::Fill);
    reveal_ = default_button(slot, QString(), [this] { reveal_hint(); });
    place(slot, reveal_, 6, 0, Anchor::Left);
    show_hints();

    // The practice card waits below for the learner: the page's first frame has no room for a second
    // editor. Tab reaches its place, and so does the scroll.
    practice_slot_ = frame(slot, SURFACE);
    // With TabFocus, Tab can land on the empty slot. The event filter then builds the card and
    // hands the keyboard to its editor.
    practice_slot_->setFocusPolicy(Qt::TabFocus);
    practice_slot_->setAccessibleName(QStringLiteral("Practice card of the exercise"));
    practice_slot_->setMinimumHeight(120);
    practice_slot_->installEventFilter(this);
    place(slot, practice_slot_, 12, 0, Anchor::Fill);
    stitch_tab_order();
    // Checked again after layout, because the new practice slot may already be on screen.
    QTimer::singleShot(0, this, [this] { build_practice_when_seen(); });
}

// Moves every tab-focusable widget inside the exercise slot to follow the last number button,
// keeping their current order. Tab then goes from the numbers into the exercise shown, not to
// wherever its widgets were created in the chain. The walk stops when it reaches the starting
// button again, since the chain is circular. Widgets are collected first because setTabOrder
// changes the chain being walked.
void ExerciseSet::stitch_tab_order() {
    if (numbers_.empty() || exercise_slot_ == nullptr) {
        return;
    }
    QWidget* before = numbers_.back();
    std::vector<QWidget*> late;
    for (QWidget* widget = before->nextInFocusChain(); widget != nullptr && widget != before;
         widget = widget->nextInFocusChain()) {
        if (exercise_slot_->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            late.push_back(widget);
        }
    }
    for (QWidget* widget : late) {
        QWidget::setTabOrder(before, widget);
        before = widget;
    }
}

bool ExerciseSet::open_notes() {
    // Returns whether the notes are built. Without notes it builds nothing and returns false.
    if (notes_slot_ == nullptr || notes_built_) {
        return notes_built_;
    }
    notes_built_ = true;
    add_notes(notes_slot_);
    notes_slot_->setMinimumHeight(0);
    return true;
}

void ExerciseSet::build_practice_when_seen() {
    // A stage is built only when its slot is visible and some part of it is on screen.
    if (notes_slot_ != nullptr && !notes_built_ && notes_slot_->isVisible() &&
        !notes_slot_->visibleRegion().isEmpty()) {
        open_notes();
    }
    // Right after the exercise is built, its practice slot has no geometry yet, so checking it
    // waits for another turn of the event loop.
    if (!exercise_built_ && exercise_slot_->isVisible() && !exercise_slot_->visibleRegion().isEmpty()) {
        build_exercise();
        QTimer::singleShot(0, this, [this] { build_practice_when_seen(); });
        return;
    }
    if (practice_ == nullptr && practice_slot_ != nullptr && practice_slot_->isVisible() &&
        !practice_slot_->visibleRegion().isEmpty()) {
        open_practice();
    }
}

bool ExerciseSet::eventFilter(QObject* watched, QEvent* event) {
    // When Tab lands on the empty practice slot, the card is built a turn later, outside this
    // focus event, and the keyboard moves to its editor.
    if (watched == practice_slot_ && event->type() == QEvent::FocusIn && practice_ == nullptr) {
        QTimer::singleShot(0, this, [this] {
            if (PracticeCard* card = open_practice()) {
                card->editor()->setFocus(Qt::TabFocusReason);
            }
        });
    }
    return QFrame::eventFilter(watched, event);
}

PracticeCard* ExerciseSet::open_practice() {
    // The card needs the exercise's practice slot, so an unbuilt exercise is built first. A card
    // that already exists is returned as it is.
    if (!exercise_built_) {
        build_exercise();
    }
    if (practice_ != nullptr || practice_slot_ == nullptr) {
        return practice_;
    }
    const ExerciseDef& exercise = set_.exercises[static_cast<std::size_t>(shown_)];
    QWidget* slot = practice_slot_;
    slot->setMinimumHeight(0);
    // Once the card fills the slot, the slot stops taking Tab, so Tab goes to the card's own
    // widgets.
    slot->setFocusPolicy(Qt::NoFocus);
    PracticeItem item;
    item.kind = PracticeItem::Kind::Exercise;
    item.group = group_of(lesson_id_);
    item.id = std::string(exercise.folder);
    item.original_code = qs(exercise.starter);
    for (const CheckFunctionDef& check : exercise.checks) {
        // Each check becomes its label paired with its name prefixed by "@".
        item.checks.push_back({std::string(check.label), "@" + std::string(check.name)});
    }
    item.check_file = std::string(exercise.check_file);
    item.check_input = std::string(exercise.input);
    // Nothing to mark: a check that passes is the exercise done.
    item.done = true;
    // The last saved result, when there is one, appears on the card from the start.
    if (const std::optional<CheckRecord> last =
            CodeFiles::beside(app_.progress.path()).load_check(item.group, item.id)) {
        item.last_passed = last->passed;
        item.last_failed = last->failed;
    }
    if (exercise.command_line) {
        item.command_line = true;
        item.arguments = join_arguments({exercise.arguments.begin(), exercise.arguments.end()});
    }
    const int index = shown_;
    // The index is captured by value, so the result is recorded for the exercise this card was
    // built for, whatever is shown when the check ends. The QPointer skips the update once the set
    // has been destroyed.
    item.on_checked = [self = QPointer<ExerciseSet>(this), index](bool passed) {
        if (self != nullptr) {
            self->passed_[static_cast<std::size_t>(index)] = passed;
            self->refresh_marks();
        }
    };
    practice_ = new PracticeCard(app_, slot, std::move(item));
    // Told apart from the page's own practice card, which "Try it here" and Ctrl+E go to.
    practice_->setObjectName(QStringLiteral("exercise_practice_card"));
    place(slot, practice_, 0, 0, Anchor::Fill);
    stitch_tab_order();
    // The editor may come a moment later.
    QTimer::singleShot(0, this, [self = QPointer<ExerciseSet>(this)] {
        if (self != nullptr) {
            self->stitch_tab_order();
        }
    });
    return practice_;
}

void ExerciseSet::show_hints() {
    const ExerciseDef& exercise = set_.exercises[static_cast<std::size_t>(shown_)];
    // The number of hints revealed so far for this exercise, kept on the app under exercise_key
    // rather than on this view.
    const int seen = app_.exercise_hints_shown[exercise_key(shown_)];
    const int total = static_cast<int>(exercise.hints.size());
    QStringList hints;
    for (const std::string_view hint : exercise.hints) {
        hints << qs(hint);
    }
    // With none revealed, the invitation is shown; otherwise the first `seen` hints appear as a
    // numbered list.
    hints_->setText(seen > 0 ? numbered_list_text(hints, seen)
                             : QStringLiteral("Stuck? Show one hint at a time, from a nudge to nearly the "
                                              "answer."));
    // For example, with 1 of 3 seen the button reads "Show hint 2 of 3"; at 3 it reads "All hints
    // shown" and is disabled.
    reveal_->setText(seen < total ? QStringLiteral("Show hint %1 of %2").arg(seen + 1).arg(total)
                                  : QStringLiteral("All hints shown"));
    reveal_->setEnabled(seen < total);
}

void ExerciseSet::reveal_hint() {
    int& seen = app_.exercise_hints_shown[exercise_key(shown_)];
    // Capped at the number of hints, so further calls never count past the last one.
    seen =
        std::min(seen + 1, static_cast<int>(set_.exercises[static_cast<std::size_t>(shown_)].hints.size()));
    show_hints();
}

ExerciseSet* add_exercise_set(KelvaraApp& app, QWidget* parent, const Lesson& lesson) {
    const PracticeSet* set = practice_set(lesson.id);
    // A lesson with no practice set, or with a set that has no exercises, adds nothing and returns
    // null.
    if (set == nullptr || set->exercises.empty()) {
        return nullptr;
    }
    auto* exercises = new ExerciseSet(app, parent, lesson, *set);
    place(parent, exercises, 0, 10, Anchor::Fill);
    return exercises;
}

}  // namespace kelvara
