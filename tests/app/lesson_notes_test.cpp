// The "MORE TO KNOW" card of the Lessons page: shown, with every note, its example and what it
// prints, between the example and the task of a lesson that has notes, and absent from one without.

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <span>

#include "app/widgets/texts.hpp"
#include "app_fixture.hpp"
#include "content/lesson_extras.hpp"

namespace kelvara::testing {
namespace {

const QString CAPTION = QStringLiteral("MORE TO KNOW");

class LessonNotes : public AppFixture {
protected:
    void open(int index) {
        app->lesson_index = index;
        app->show_page("Lessons");
        QApplication::processEvents();
    }
    // Top edge of a label in the window.
    int top_of(const QString& text) const {
        QLabel* found = label(text);
        return found ? found->mapTo(root.get(), QPoint(0, 0)).y() : -1;
    }
};

TEST_F(LessonNotes, ShownWithEveryNoteExactlyOnLessonsThatHaveNotes) {
    start();
    root->show();
    for (int index = 0; index < static_cast<int>(LESSONS.size()); ++index) {
        const Lesson& lesson = LESSONS[static_cast<std::size_t>(index)];
        SCOPED_TRACE(lesson.id);
        open(index);
        const std::span<const LessonNote> notes = lesson_notes(lesson.id);
        EXPECT_EQ(find_all<QLabel>(CAPTION).size(), notes.empty() ? 0u : 1u);
        for (const LessonNote& note : notes) {
            EXPECT_TRUE(has_label(ui::qs(note.text))) << note.text;
            EXPECT_TRUE(has_label(ui::qs(note.example))) << note.example;
            const QString output = ui::qs(note.output);
            EXPECT_TRUE(output.isEmpty() || has_label("Prints: " + output) || has_label("Prints:\n" + output))
                << note.output;
        }
    }
}

TEST_F(LessonNotes, SitBetweenTheExampleAndTheTask) {
    start();
    root->show();
    const auto with_notes = std::find_if(LESSONS.begin(), LESSONS.end(), [](const Lesson& lesson) {
        return !lesson_notes(lesson.id).empty();
    });
    ASSERT_NE(with_notes, LESSONS.end());
    open(static_cast<int>(with_notes - LESSONS.begin()));
    const int example = top_of("TRY THIS EXAMPLE");
    const int notes = top_of(CAPTION);
    const int hints = top_of("NEED A NUDGE?");
    const int task = top_of("YOUR TASK");
    ASSERT_GE(example, 0);
    EXPECT_LT(example, notes);
    EXPECT_LT(notes, hints);
    EXPECT_LT(hints, task);
    // The last note's example ends above the next card.
    const LessonNote& last = lesson_notes(with_notes->id).back();
    QLabel* code = label(ui::qs(last.example));
    ASSERT_NE(code, nullptr);
    EXPECT_LT(code->mapTo(root.get(), QPoint(0, code->height())).y(), hints);
}

}  // namespace
}  // namespace kelvara::testing
