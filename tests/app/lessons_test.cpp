// The Lessons page: the sidebar grouped by stage, the detail panel, hints, marking a task done, the
// sandbox shortcut and what a failed save leaves behind.

#include <QApplication>
#include <QPointer>
#include <QTextEdit>
#include <algorithm>

#include "app/pages/sandbox.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/code_box.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/texts.hpp"
#include "app_fixture.hpp"
#include "progress/files.hpp"

namespace kelvara::testing {
namespace {

// Shown only while no hint of the lesson has been revealed, so its absence after a reveal shows
// that hints replaced it.
const QString PLACEHOLDER = "Reveal one hint at a time. Try solving it yourself before opening the next.";

class Lessons : public AppFixture {
protected:
    // Only sets the index and shows the page without running the event loop, so tests that need
    // real geometry call processEvents themselves. The index is a position in LESSONS: 0 is the
    // first lesson, 14 the fifteenth and last.
    void open(int index = 0) {
        app->lesson_index = index;
        app->show_page("Lessons");
    }
    // The sidebar entry of a lesson, looked up by its shown text.
    ui::FlatButton* entry(const Lesson& lesson, bool done) const {
        // The mark from done_mark is part of the shown text, so searching with each flag tells a
        // completed entry from an open one. Zero or several matches give nullptr, so a duplicated
        // title fails the test instead of silently picking one entry.
        const auto found = find_all<ui::FlatButton>(ui::done_mark(done, ui::qs(lesson.title)));
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The old page goes with the next pass of the event loop; flush it so that pointers to its
    // widgets tell whether the page was rebuilt.
    static void flush_deleted() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
    // Puts a folder, with an entry inside it, where the temporary sibling of the progress file
    // would be written, so each save fails. The failed-save test then expects the error to name
    // progress.tmp.
    void break_saving() { std::filesystem::create_directories(temporary_sibling(progress_path()) / "x"); }
};

TEST_F(Lessons, FirstStartShowsTheFirstLessonWithNothingDone) {
    // Nothing has changed yet, so no save file may exist and no message box may have been shown.
    // The counter is the index plus one, padded to two digits, over the 15 lessons.
    start();
    open();
    EXPECT_TRUE(has_label("THE LEARNING PATH"));
    EXPECT_TRUE(has_label("Build your Python skills."));
    EXPECT_TRUE(has_label(QString::fromUtf8("LESSON 01 OF 15  \u00B7  GETTING STARTED")));
    EXPECT_TRUE(has_label("Meet Python"));
    EXPECT_TRUE(has_label(ui::qs(LESSONS[0].summary)));
    for (const std::string_view stage : STAGES) {
        EXPECT_TRUE(has_label(ui::qs(stage).toUpper())) << stage;
    }
    for (const Lesson& lesson : LESSONS) {
        ASSERT_NE(entry(lesson, false), nullptr) << lesson.id;
        EXPECT_EQ(entry(lesson, true), nullptr) << lesson.id;
        EXPECT_EQ(entry(lesson, false)->accessibleName(), ui::qs(lesson.title) + ", not completed");
    }
    // Only the selected entry is drawn green; every other entry keeps the surface colour.
    EXPECT_EQ(entry(LESSONS[0], false)->shown_background(), ui::GREEN);
    EXPECT_EQ(entry(LESSONS[1], false)->shown_background(), ui::SURFACE);
    // At index 0 there is nothing before, so Previous is disabled while Next is enabled; index 14
    // reverses this.
    EXPECT_FALSE(button(QString::fromUtf8("\u2190 Previous"))->isEnabled());
    EXPECT_TRUE(button(QString::fromUtf8("Next lesson \u2192"))->isEnabled());
    EXPECT_TRUE(has_label(PLACEHOLDER));
    EXPECT_TRUE(button("Reveal hint 1 of 3")->isEnabled());
    EXPECT_TRUE(button("Mark task done")->isEnabled());
    EXPECT_NE(button("Take quiz"), nullptr);
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_FALSE(std::filesystem::exists(progress_path()));
}

TEST_F(Lessons, SidebarAndArrowsSelectByPositionInThePath) {
    start();
    open();
    // "Make Decisions" is the second lesson of its stage but the fifth of the path.
    entry(LESSONS[4], false)->click();
    // The path index 4 is shown as "LESSON 05", with the stage of that lesson rather than a count
    // within the stage.
    EXPECT_EQ(app->lesson_index, 4);
    EXPECT_TRUE(has_label(QString::fromUtf8("LESSON 05 OF 15  \u00B7  CORE FOUNDATIONS")));
    EXPECT_EQ(entry(LESSONS[4], false)->shown_background(), ui::GREEN);
    EXPECT_EQ(entry(LESSONS[0], false)->shown_background(), ui::SURFACE);

    // Back across the stage boundary, and forward again.
    button(QString::fromUtf8("\u2190 Previous"))->click();
    // Two steps back from 4 reach index 2, which belongs to GETTING STARTED while 3 belongs to
    // CORE FOUNDATIONS, so the stage name must follow the index.
    button(QString::fromUtf8("\u2190 Previous"))->click();
    EXPECT_EQ(app->lesson_index, 2);
    EXPECT_TRUE(has_label(QString::fromUtf8("LESSON 03 OF 15  \u00B7  GETTING STARTED")));
    button(QString::fromUtf8("Next lesson \u2192"))->click();
    EXPECT_EQ(app->lesson_index, 3);

    // The selection survives a visit to another page.
    app->show_page("Home");
    // Returning without setting lesson_index keeps 3, so the counter reads 04.
    app->show_page("Lessons");
    EXPECT_TRUE(has_label(QString::fromUtf8("LESSON 04 OF 15  \u00B7  CORE FOUNDATIONS")));

    open(14);
    EXPECT_TRUE(has_label(QString::fromUtf8("LESSON 15 OF 15  \u00B7  PROFESSIONAL PRACTICES")));
    EXPECT_FALSE(button(QString::fromUtf8("Next lesson \u2192"))->isEnabled());
    EXPECT_TRUE(button(QString::fromUtf8("\u2190 Previous"))->isEnabled());
}

TEST_F(Lessons, MarkingLessonThreeDoneAsksToContinue) {
    struct Case {
        bool continue_on;
        int selected_after;
        QString counter_after;
    };
    for (const Case& c : {Case{false, 2, QString::fromUtf8("LESSON 03 OF 15  \u00B7  GETTING STARTED")},
                          Case{true, 3, QString::fromUtf8("LESSON 04 OF 15  \u00B7  CORE FOUNDATIONS")}}) {
        SCOPED_TRACE(c.continue_on ? "yes" : "no");
        // Each case starts from scratch: the window, the fake desktop and the whole progress
        // folder are discarded, so the second case sees no completion left by the first.
        app.reset();
        root.reset();
        desktop = FakeDesktop();
        std::filesystem::remove_all(progress_path().parent_path());
        start();
        open(2);
        // The queued answer is what the fake desktop returns to the question box. Yes moves to
        // index 3 with a fresh task; no stays on 2, where the button becomes a disabled "Task
        // completed".
        desktop.answers.push_back(c.continue_on);
        button("Mark task done")->click();

        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.last_box().kind, "question");
        EXPECT_EQ(desktop.last_box().parent, root.get());
        EXPECT_EQ(desktop.last_box().title, "Lesson complete!");
        EXPECT_EQ(desktop.last_box().message,
                  "Nice work finishing Input and Output!\n\nWould you like to continue to the next lesson?");
        EXPECT_EQ(app->lesson_index, c.selected_after);
        EXPECT_TRUE(has_label(c.counter_after));
        ASSERT_NE(entry(LESSONS[2], true), nullptr);
        EXPECT_EQ(entry(LESSONS[2], true)->accessibleName(), "Input and Output, completed");
        EXPECT_EQ(store->state().completed_lessons, std::vector<std::string>{"input-output"});
        // Completing a task also records the fixture's current day as an activity day.
        EXPECT_EQ(store->state().activity_days, std::vector<std::string>{"2025-03-10"});
        // A fresh store reading the file must equal the in-memory state, proving the completion
        // reached disk.
        EXPECT_EQ(ProgressStore(progress_path()).state(), store->state());
        if (c.continue_on) {
            EXPECT_EQ(entry(LESSONS[3], false)->shown_background(), ui::GREEN);
            EXPECT_TRUE(button("Mark task done")->isEnabled());
        } else {
            EXPECT_EQ(button("Mark task done"), nullptr);
            EXPECT_FALSE(button("Task completed")->isEnabled());
        }
    }
}

TEST_F(Lessons, TheLastLessonAsksNothing) {
    start();
    // There is no next lesson after index 14, so completion asks nothing and the selection stays
    // put.
    open(14);
    button("Mark task done")->click();
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(app->lesson_index, 14);
    EXPECT_FALSE(button("Task completed")->isEnabled());
    EXPECT_NE(entry(LESSONS[14], true), nullptr);
}

TEST_F(Lessons, HintsAreRevealedOneAtATime) {
    start();
    open(1);
    const Lesson& lesson = LESSONS[1];
    QStringList hints;
    for (const std::string_view hint : lesson.hints) {
        hints << ui::qs(hint);
    }
    // Each press advances the label to "Reveal hint N of 3"; after N presses the label lists the
    // first N hints numbered and the stored count for the lesson is N.
    for (int seen = 1; seen <= 3; ++seen) {
        button(QString("Reveal hint %1 of 3").arg(seen))->click();
        EXPECT_FALSE(has_label(PLACEHOLDER));
        EXPECT_TRUE(has_label(ui::numbered_list_text(hints, seen))) << seen;
        EXPECT_EQ(*store->state().lesson_hints.find(lesson.id), seen);
    }
    EXPECT_TRUE(has_label("1. " + hints[0] + "\n2. " + hints[1] + "\n3. " + hints[2]));
    // After the third hint the button is replaced by a disabled one.
    QAbstractButton* done = button("All hints revealed");
    ASSERT_NE(done, nullptr);
    EXPECT_FALSE(done->isEnabled());
    EXPECT_EQ(ProgressStore(progress_path()).state(), store->state());

    // Hints are kept per lesson.
    open(0);
    // Reveal counts are keyed by lesson id, so lesson 0 still shows the placeholder.
    EXPECT_TRUE(has_label(PLACEHOLDER));
    EXPECT_NE(button("Reveal hint 1 of 3"), nullptr);
}

// Heights of read-only code boxes for examples of 1, 2, 3, 7, 10 and 12 lines.
TEST_F(Lessons, ExampleBoxShowsThreeToSevenLines) {
    start();
    const auto lines = [](int count) {
        QStringList text;
        for (int i = 1; i <= count; ++i) {
            text << QString("print(%1)").arg(i);
        }
        return text.join('\n');
    };
    std::map<int, int> heights;
    for (const int count : {1, 2, 3, 7, 10, 12}) {
        QTextEdit* box = ui::read_only_code_box(app->body, lines(count));
        // The line count is clamped to 3 through 7: 1 gives 3 and 10 gives 7. Heights are compared
        // to each other rather than to fixed pixel values.
        EXPECT_EQ(ui::code_box_lines(lines(count)), std::clamp(count, 3, 7));
        EXPECT_TRUE(box->isReadOnly());
        EXPECT_EQ(box->toPlainText(), lines(count));
        heights[count] = box->height();
    }
    // Empty text still gets the minimum of three lines.
    EXPECT_EQ(ui::code_box_lines(""), 3);
    EXPECT_EQ(ui::code_box_lines(lines(4) + "\n"), 4);  // a final line break adds no line
    EXPECT_EQ(heights[1], heights[3]);
    EXPECT_EQ(heights[2], heights[3]);
    EXPECT_EQ(heights[10], heights[7]);
    EXPECT_EQ(heights[12], heights[7]);
    EXPECT_GT(heights[7], heights[3]);

    // On the page, a seven-line example fits its box exactly, without being cut off.
    const auto seven_lines = std::find_if(LESSONS.begin(), LESSONS.end(), [](const Lesson& lesson) {
        // Six line breaks mean seven lines, the largest count the box shows in full.
        return std::count(lesson.example.begin(), lesson.example.end(), '\n') == 6;
    });
    ASSERT_NE(seven_lines, LESSONS.end());
    root->show();
    open(static_cast<int>(seven_lines - LESSONS.begin()));
    QApplication::processEvents();
    auto* box = root->findChild<QTextEdit*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->toPlainText(), ui::qs(seven_lines->example));
    EXPECT_EQ(box->height(), heights[7]);
    // The viewport equals the document height rounded up, so no line is cut and no empty space is
    // left.
    EXPECT_EQ(box->viewport()->height(), static_cast<int>(std::ceil(box->document()->size().height())));

    // The box sits 7 pixels below its caption, also on a short lesson beside the taller sidebar.
    open(0);
    QApplication::processEvents();
    QLabel* caption = label("TRY THIS EXAMPLE");
    box = root->findChild<QTextEdit*>();
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(box, nullptr);
    // The box top must be exactly 7 pixels below the caption's bottom, measured at the caption's
    // size hint; lesson 0 is short, so a stretched caption would show here.
    EXPECT_EQ(box->mapTo(root.get(), QPoint(0, 0)).y(),
              caption->mapTo(root.get(), QPoint(0, caption->sizeHint().height())).y() + 7);
    EXPECT_EQ(caption->height(), caption->sizeHint().height());
}

TEST_F(Lessons, CopyExampleOpensTheSandboxWithTheExample) {
    start();
    open(3);
    QAbstractButton* copy = button("Copy example & open " + SANDBOX_SITE_NAME);
    ASSERT_NE(copy, nullptr);
    // The "&" is shown as a character, so the button is wide enough for all of the text.
    EXPECT_GE(copy->sizeHint().width(), copy->fontMetrics().horizontalAdvance(copy->text()) + 26);
    copy->click();
    // One click puts the example on the clipboard and opens the sandbox address once, with no
    // message box.
    EXPECT_EQ(desktop.clipboard, ui::qs(LESSONS[3].example));
    ASSERT_EQ(desktop.opened_urls.size(), 1u);
    EXPECT_EQ(desktop.opened_urls.back(), PYTHON_SANDBOX_URL);
    EXPECT_TRUE(desktop.boxes.empty());
}

TEST_F(Lessons, FailedSaveLeavesThePageAsItWas) {
    // One hint of input-output (index 2) is already stored, so the next reveal reads "Reveal hint
    // 2 of 3" and a file exists whose bytes can be compared afterwards.
    start(R"({"onboarding_complete": true, "lesson_hints": {"input-output": 1}})");
    open(2);
    const std::string before = read_text(progress_path());
    const ProgressState state_before = store->state();
    break_saving();
    // QPointer turns null when its widget is deleted; with flush_deleted run after each click, a
    // rebuilt page would null these and fail the check after the loop.
    QPointer<QAbstractButton> mark = button("Mark task done");
    QPointer<QAbstractButton> reveal = button("Reveal hint 2 of 3");
    ASSERT_TRUE(mark && reveal);

    // Each press must add exactly one error box, parented to the window, and change nothing in
    // memory or on disk.
    for (QAbstractButton* pressed : {mark.data(), reveal.data()}) {
        const std::size_t boxes = desktop.boxes.size();
        pressed->click();
        flush_deleted();
        ASSERT_EQ(desktop.boxes.size(), boxes + 1);
        EXPECT_EQ(desktop.last_box().kind, "error");
        EXPECT_EQ(desktop.last_box().title, "Could not save progress");
        EXPECT_TRUE(desktop.last_box().message.contains("progress.tmp"))
            << desktop.last_box().message.toStdString();
        EXPECT_EQ(desktop.last_box().parent, root.get());
    }
    // Not rebuilt: the same widgets, the same marks, the same selection.
    ASSERT_TRUE(mark && reveal);
    EXPECT_TRUE(mark->isEnabled());
    EXPECT_TRUE(reveal->isEnabled());
    EXPECT_NE(entry(LESSONS[2], false), nullptr);
    EXPECT_EQ(entry(LESSONS[2], true), nullptr);
    EXPECT_EQ(app->lesson_index, 2);
    EXPECT_TRUE(has_label("1. " + ui::qs(LESSONS[2].hints[0])));
    EXPECT_EQ(store->state(), state_before);
    EXPECT_EQ(read_text(progress_path()), before);
}

// Title and summary wrap at the detail panel's width less 18 pixels, whatever the window's width.
// This title fits on one line in a wide window and takes two in the narrowest.
TEST_F(Lessons, TitleAndSummaryFollowThePanelWidth) {
    start();
    root->show();
    open(10);
    // At 1100 pixels the title fits one line; at 860 it needs two. The line count is the label
    // height divided by its line spacing.
    for (const auto& [window_width, title_lines] : {std::pair{1100, 1}, std::pair{860, 2}}) {
        root->resize(window_width, 700);
        QApplication::processEvents();
        QLabel* title = label(ui::qs(LESSONS[10].title));
        QLabel* summary = label(ui::qs(LESSONS[10].summary));
        ASSERT_TRUE(title && summary);
        // A parent narrower than 268 pixels still wraps at 250, the lower bound.
        const int wrap = std::max(250, title->parentWidget()->width() - 18);
        EXPECT_EQ(title->maximumWidth(), wrap) << window_width;
        EXPECT_EQ(summary->maximumWidth(), wrap) << window_width;
        EXPECT_LE(title->width(), wrap);
        EXPECT_EQ(title->height() / title->fontMetrics().lineSpacing(), title_lines) << window_width;
    }
}

}  // namespace
}  // namespace kelvara::testing
