// The "MORE PRACTICE" card of the Lessons page, with the real python3: its notes, one exercise at a
// time with a selector, ✓ and the count, Ctrl+PgDn / Ctrl+PgUp, a check that passes kept in the Code
// folder across a restart (the progress file untouched), and "Run with arguments".

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "app/practice/code_editor.hpp"
#include "app/practice/exercise_set.hpp"
#include "app/practice/practice_card.hpp"
#include "app/widgets/texts.hpp"
#include "content/exercise_index.hpp"
#include "learning_fixture.hpp"
#include "progress/files.hpp"
#include "runner/code_files.hpp"

namespace kelvara::testing {
namespace {

namespace fs = std::filesystem;

// Drives the Lessons page's exercise set in a real app built by the learning fixture, with real
// python3 runs. The set is found as the only "exercise_set" frame in the page body, and its
// practice card through open_practice. Tests open a lesson by pointing lesson_index at it and
// showing the page, then act through the card's editor, its buttons and the keyboard. Because runs
// are real processes, wait_for_run polls until the card stops running. restart destroys the app
// and root, then builds the store, root and app again over the same progress path and folder, so
// anything that survives it came from disk.
class ExerciseSetCard : public LearningPageFixture {
protected:
    // Scans every lesson and keeps the last index whose id matches. If none matches, lesson_index
    // keeps its old value and that lesson is shown instead. processEvents lets the page finish
    // building before the test looks at it.
    void open_lesson(std::string_view id) {
        for (std::size_t i = 0; i < LESSONS.size(); ++i) {
            if (LESSONS[i].id == id) {
                app->lesson_index = static_cast<int>(i);
            }
        }
        app->show_page("Lessons");
        QApplication::processEvents();
    }
    void restart() {
        QApplication::processEvents();
        // The app goes before root, and events are processed on both sides of the teardown, so
        // work queued by the old app runs before the new one exists.
        app.reset();
        root.reset();
        QApplication::processEvents();
        // The new store reads the same progress path with the same clock, so the rebuilt app sees
        // exactly what the previous one left on disk.
        store = std::make_unique<ProgressStore>(progress_path(), [this] { return today; });
        root = std::make_unique<QWidget>();
        app = std::make_unique<KelvaraApp>(
            root.get(), *store, desktop, [this] { return today; },
            PackManager(folder.path() / "Kelvara - Trelvan" / "Packs"));
    }
    ExerciseSet* set() const {
        // Gives null unless there is exactly one set frame. A page that built the set twice then
        // fails the null checks instead of quietly picking one.
        const auto found = app->body->findChildren<QFrame*>("exercise_set");
        return found.size() == 1 ? static_cast<ExerciseSet*>(found.front()) : nullptr;
    }
    QString text_of(const char* name) const { return set()->findChild<QLabel*>(name)->text(); }
    // Matches the whole button text exactly, so callers can check that a label such as "✓ 1"
    // exists and is the only one.
    std::vector<QPushButton*> set_buttons(const QString& text) const {
        std::vector<QPushButton*> found;
        for (QPushButton* shown : set()->findChildren<QPushButton*>()) {
            if (shown->text() == text) {
                found.push_back(shown);
            }
        }
        return found;
    }
    // Returns the practice card of the exercise shown. The tests also use it to get that card
    // built without scrolling to it.
    PracticeCard* exercise_card() const { return set()->open_practice(); }
    void wait_for_run() {
        // Waits up to 30 seconds for the python3 process to end, and fails the test on timeout.
        // The extra processEvents lets updates queued as the run ended reach the widgets.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !exercise_card()->running(); }, 30000));
        QApplication::processEvents();
    }
    // The code folder sits beside the progress file. Check records are looked for there, and they
    // outlive a restart.
    fs::path code_folder() const { return CodeFiles::beside(progress_path()).folder(); }
};

TEST_F(ExerciseSetCard, ShowsNotesAndOneExerciseAtATimeMovedByTheSelectorAndTheKeyboard) {
    start();
    root->show();
    open_lesson("project-architecture");
    const PracticeSet& practice = *practice_set("project-architecture");
    const int total = static_cast<int>(practice.exercises.size());
    ASSERT_NE(set(), nullptr);
    // The lesson's own task card is still the page's practice card, and the only one Ctrl+E finds.
    EXPECT_EQ(app->body->findChildren<QFrame*>("practice_card").size(), 1u);
    EXPECT_EQ(app->practice_card.data(), app->body->findChildren<QFrame*>("practice_card").front());
    // The notes come once the set is scrolled to.
    QApplication::processEvents();
    // Before the set is scrolled to, the first note's title is not yet found, because the notes
    // are built only when the set comes into view.
    EXPECT_TRUE(find_all<QLabel>(ui::qs(practice.notes[0].title), true).empty());
    // Scrolling the count label into view, with a 200 pixel margin, brings the set on screen, and
    // that builds its notes.
    app->canvas->ensureWidgetVisible(set()->findChild<QLabel*>("exercise_set_count"), 0, 200);
    QApplication::processEvents();
    for (const PracticeNote& note : practice.notes) {
        EXPECT_FALSE(find_all<QLabel>(ui::qs(note.title), true).empty()) << note.title;
        EXPECT_FALSE(find_all<QLabel>(ui::qs(note.example), true).empty()) << note.example;
    }
    EXPECT_EQ(text_of("exercise_set_position"), QStringLiteral("Exercise 1 of %1").arg(total));
    EXPECT_EQ(text_of("exercise_set_count"), QStringLiteral("0 of %1 done").arg(total));
    // Only the exercise shown is built, and its practice card once the learner gets there: not with
    // the page, whose first frame shows the top of the lesson.
    QApplication::processEvents();
    EXPECT_EQ(set()->practice(), nullptr);
    EXPECT_EQ(app->body->findChildren<QFrame*>("exercise_practice_card").size(), 0u);
    // The scroll to the bottom is repeated inside the wait because the page grows as its parts are
    // built, which moves the maximum. The wait ends once the practice card exists.
    app->canvas->verticalScrollBar()->setValue(app->canvas->verticalScrollBar()->maximum());
    ASSERT_TRUE(QTest::qWaitFor([this] {
        app->canvas->verticalScrollBar()->setValue(app->canvas->verticalScrollBar()->maximum());
        return set()->practice() != nullptr;
    }, 5000));
    EXPECT_EQ(app->body->findChildren<QFrame*>("exercise_practice_card").size(), 1u);
    EXPECT_EQ(exercise_card()->editor()->code(), ui::qs(practice.exercises[0].starter));
    EXPECT_FALSE(find_all<QLabel>(ui::qs(practice.exercises[0].statement), true).empty());

    // Ctrl+PgDn from the editor, Ctrl+PgUp from the selector; nothing before the first.
    QApplication::setActiveWindow(root.get());
    exercise_card()->editor()->setFocus();
    // Ctrl+PgDn moves to the second exercise. Its card replaces the old one, so there is still
    // exactly one exercise_practice_card. Focus stays inside the set, so the next key presses
    // still reach it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(set()->shown(), 1);
    EXPECT_EQ(text_of("exercise_set_position"), QStringLiteral("Exercise 2 of %1").arg(total));
    EXPECT_EQ(exercise_card()->editor()->code(), ui::qs(practice.exercises[1].starter));
    EXPECT_EQ(app->body->findChildren<QFrame*>("exercise_practice_card").size(), 1u);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(set()->isAncestorOf(QApplication::focusWidget()));
    // Two presses from index 1: the first reaches index 0 and the second does nothing, because
    // there is no exercise before the first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(set()->shown(), 0);

    // The numbers select; the choice holds when the page is built again.
    ASSERT_EQ(set_buttons(QString::number(total)).size(), 1u);
    // The last selector button is labelled with the total count, so it jumps to index total - 1.
    // Ctrl+PgDn there does not move past the last exercise, and rebuilding the page keeps that
    // index.
    set_buttons(QString::number(total)).front()->click();
    EXPECT_EQ(exercise_card()->editor()->code(), ui::qs(practice.exercises[total - 1].starter));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(set()->shown(), total - 1);
    app->show_page("Lessons");
    EXPECT_EQ(set()->shown(), total - 1);
    set()->open_practice();  // as when the learner scrolls back to it

    // Hints one at a time.
    ASSERT_EQ(set_buttons("Show hint 1 of 3").size(), 1u);
    // This exercise has three hints. Each click reveals the next one, prefixed "1. " and so on,
    // until the button reads "All hints shown" and is disabled.
    set_buttons("Show hint 1 of 3").front()->click();
    EXPECT_FALSE(find_all<QLabel>("1. " + ui::qs(practice.exercises[total - 1].hints[0]), true).empty());
    set_buttons("Show hint 2 of 3").front()->click();
    set_buttons("Show hint 3 of 3").front()->click();
    ASSERT_EQ(set_buttons("All hints shown").size(), 1u);
    EXPECT_FALSE(set_buttons("All hints shown").front()->isEnabled());
}

TEST_F(ExerciseSetCard, APassingCheckIsKeptInTheCodeFolderAcrossARestartAndTheProgressFileStays) {
    // The progress file starts with hello-python completed and two lesson hints. Its bytes are
    // kept so the test can show the set never writes to it.
    start(R"({"onboarding_complete": true, "completed_lessons": ["hello-python"], "lesson_hints": {"hello-python": 2}})");
    open_lesson("hello-python");
    const std::string before = read_file(progress_path());
    const int total = static_cast<int>(practice_set("hello-python")->exercises.size());
    const QString solution = "print(\"HELLO\")\nprint(\"my name is\")\nprint(\"Kel\")\n";
    // A wrong program run as a check, run(true), leaves the count at 0 and the selector button as
    // a plain "1".
    exercise_card()->editor()->set_code("print('hello')\n");
    exercise_card()->run(true);
    wait_for_run();
    EXPECT_EQ(text_of("exercise_set_count"), QStringLiteral("0 of %1 done").arg(total));
    EXPECT_EQ(set_buttons("1").size(), 1u);

    // This solution prints the three expected lines. Passing turns the button into "✓ 1" and
    // writes a check record for exercise 01 under exercises/hello-python.
    exercise_card()->editor()->set_code(solution);
    exercise_card()->run(true);
    wait_for_run();
    EXPECT_EQ(text_of("exercise_set_count"), QStringLiteral("1 of %1 done").arg(total));
    EXPECT_EQ(set_buttons(QString::fromUtf8("\u2713 1")).size(), 1u);
    const fs::path record = code_folder() / "exercises" / "hello-python" / "01-name-badge.check.json";
    ASSERT_TRUE(fs::exists(record));
    // Of all the permission bits, only owner read and owner write may be set on the record.
    EXPECT_EQ(fs::status(record).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(read_file(progress_path()), before);

    // After the restart, the count, the tick, the solution code and the last-check summary all
    // come back from the code folder. The progress file is unchanged byte for byte, and no box was
    // shown.
    restart();
    open_lesson("hello-python");
    EXPECT_EQ(text_of("exercise_set_count"), QStringLiteral("1 of %1 done").arg(total));
    EXPECT_EQ(set_buttons(QString::fromUtf8("\u2713 1")).size(), 1u);
    EXPECT_EQ(exercise_card()->editor()->code(), solution);
    EXPECT_EQ(exercise_card()->findChild<QLabel*>("practice_summary")->text(),
              "Last check: every check passed.");
    EXPECT_EQ(read_file(progress_path()), before);
    EXPECT_EQ(desktop.boxes.size(), 0u);
}

TEST_F(ExerciseSetCard, ACommandLineExerciseRunsWithTheArgumentsTypedAndKeepsThem) {
    start();
    open_lesson("project-architecture");
    const PracticeSet& practice = *practice_set("project-architecture");
    // An exercise without arguments has no field.
    int plain = -1, command_line = -1;
    // Keeps the last plain exercise index and the last command-line one. The asserts that follow
    // need the lesson to have at least one of each.
    for (int i = 0; i < static_cast<int>(practice.exercises.size()); ++i) {
        (practice.exercises[static_cast<std::size_t>(i)].command_line ? command_line : plain) = i;
    }
    ASSERT_GE(plain, 0);
    ASSERT_GE(command_line, 0);
    set()->show_exercise(plain);
    // A plain exercise has no arguments field, so arguments_field is null.
    EXPECT_EQ(exercise_card()->arguments_field(), nullptr);
    set()->show_exercise(command_line);
    QLineEdit* field = exercise_card()->arguments_field();
    ASSERT_NE(field, nullptr);
    const ExerciseDef& exercise = practice.exercises[static_cast<std::size_t>(command_line)];
    // The field starts with the exercise's default arguments. They are compared after splitting,
    // so quoting in the text does not matter.
    EXPECT_EQ(split_arguments(field->text()),
              std::vector<std::string>(exercise.arguments.begin(), exercise.arguments.end()));

    exercise_card()->editor()->set_code("import sys\nprint(sys.argv)\n");
    field->clear();
    // The typed text is split like a shell line: "two words" stays one argument, and main.py comes
    // first as argv[0].
    QTest::keyClicks(field, "notes.txt \"two words\" --top 2");
    exercise_card()->run();
    wait_for_run();
    EXPECT_TRUE(exercise_card()->output_box()->toPlainText().contains(
        "['main.py', 'notes.txt', 'two words', '--top', '2']"))
        << exercise_card()->output_box()->toPlainText().toStdString();

    app->show_page("Lessons");
    restart();
    open_lesson("project-architecture");
    // After the restart the set opens at the first exercise. Showing the command-line exercise
    // then fills its field with the arguments last typed, not its defaults.
    ASSERT_EQ(set()->shown(), 0);
    set()->show_exercise(command_line);
    ASSERT_NE(exercise_card()->arguments_field(), nullptr);
    EXPECT_EQ(exercise_card()->arguments_field()->text(), "notes.txt \"two words\" --top 2");
}

}  // namespace
}  // namespace kelvara::testing
