// The Start Here and Home pages: what a learner sees for a given progress, and where each button
// leads, including save failures.

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <nlohmann/json.hpp>

#include "app/pages/sandbox.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/texts.hpp"
#include "app_fixture.hpp"
#include "content/challenges.hpp"
#include "content/games.hpp"
#include "insights/achievements.hpp"
#include "progress/files.hpp"

namespace kelvara::testing {
namespace {

using nlohmann::ordered_json;

// Separator for joined captions: a middle dot with two spaces on each side. For example, "TODAY'S
// PRACTICE" + DOT + "Monday, March 10" must match the app's text exactly, spaces included.
const QString DOT = QString::fromUtf8("  \u00B7  ");

template <class Table>
std::vector<std::string> ids_of(const Table& table, std::size_t count) {
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < count && i < table.size(); ++i) {
        ids.emplace_back(table[i].id);
    }
    return ids;
}

// Tests reach these helpers through the fixture. They throw away the app, window, store and saved
// file between runs, so each loop pass starts from a clean progress.
class Home : public AppFixture {
protected:
    // Starts on Home with the given progress members (onboarding done).
    void start_home(ordered_json members = ordered_json::object()) {
        // Forced on, overwriting any caller value, so the app opens Home rather than Start Here.
        members["onboarding_complete"] = true;
        restart(members.dump());
        ASSERT_EQ(app->page, "Home");
    }
    void restart(const std::string& json) {
        // The app goes first, then the window, then the store. The file removal then means the
        // next start sees only the `json` text given here.
        app.reset();
        root.reset();
        store.reset();
        std::filesystem::remove(progress_path());
        start(json);
    }

    // The value shown by the stat card whose label is `name`.
    QString counter(const QString& name) const {
        // A missing label gives a marker string instead of a crash, so the failed EXPECT_EQ names
        // the counter that was not found.
        QLabel* caption = label(name);
        if (caption == nullptr)
            return "<no counter " + name + ">";
        // The search is recursive through the caption's parent card. A stat card must hold exactly
        // three labels, and the second is its shown value, e.g. "0 / 15".
        const auto texts = caption->parentWidget()->findChildren<QLabel*>();
        return texts.size() == 3 ? texts[1]->text() : QString("<odd stat card>");
    }
    // Texts of the labels in the card that holds the label `first`, in order.
    QStringList card_texts(const QString& first) const {
        QStringList texts;
        if (QLabel* start = label(first)) {
            // Only direct children, in child order. An absent `first` gives an empty list, which
            // then fails the comparison.
            for (QLabel* each : start->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
                texts << each->text();
            }
        }
        return texts;
    }
    // The badge rows' left labels, in order.
    std::vector<QLabel*> badge_names() const {
        std::vector<QLabel*> names;
        // The outer loop runs over BADGES, so the result is in BADGES order and names[i] pairs
        // with BADGES[i]. A badge matched by two labels would appear twice, which the size checks
        // of 7 catch.
        for (const Badge& badge : BADGES) {
            for (QLabel* each : root->findChildren<QLabel*>()) {
                if (each->text().startsWith(ui::qs(badge.emoji) + "  ") &&
                    each->text().endsWith(ui::qs(badge.title))) {
                    names.push_back(each);
                }
            }
        }
        return names;
    }
    void click(const QString& text) {
        QAbstractButton* found = button(text);
        // ASSERT here only ends this helper, not the calling test. The message names the button
        // text that was missing.
        ASSERT_NE(found, nullptr) << text.toStdString();
        found->click();
        // Lets queued work from the click, such as a page rebuild, finish before the test checks
        // the result.
        QApplication::processEvents();
    }
    // A folder where the save's temporary file must go makes every save fail.
    void block_saves() { std::filesystem::create_directories(temporary_sibling(progress_path()) / "x"); }
};

TEST_F(Home, NewLearnerSeesAFreshDashboard) {
    start_home();
    EXPECT_TRUE(has_label("YOUR LEARNING JOURNEY"));
    EXPECT_TRUE(has_label("A little Python, every day."));

    // The fixture's default day is 2025-03-10, as the saved "2025-03-10" below shows. The card
    // holds exactly the caption, the lesson title and that lesson's task.
    EXPECT_EQ(
        card_texts("TODAY'S PRACTICE" + DOT + "Monday, March 10"),
        QStringList({"TODAY'S PRACTICE" + DOT + "Monday, March 10", "Meet Python", ui::qs(LESSONS[0].task)}));
    QAbstractButton* daily = button("Mark today's task done");
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->isEnabled());

    // 15 is the lesson count; the later test with every lesson done shows "15 / 15".
    EXPECT_EQ(counter("LESSONS"), "0 / 15");
    EXPECT_EQ(counter("PROJECTS"), "0");
    EXPECT_EQ(counter("XP"), "0");
    EXPECT_EQ(counter("STREAK"), "0 days");
    EXPECT_TRUE(has_label("no pressure, just practice"));

    // The recommendation, then where practice happens.
    EXPECT_EQ(card_texts("PRACTICE PICKED FOR YOU"),
              QStringList({"PRACTICE PICKED FOR YOU", "Meet Python",
                           "Continue with the next lesson in your learning path.",
                           "Every lesson, challenge and project has a practice area that runs your Python "
                           "right here on this computer, offline; " +
                               SANDBOX_SITE_NAME + " is a second way."}));
    EXPECT_EQ(find_all<QAbstractButton>("Open lesson").size(), 2u);  // the recommendation's and up next's

    EXPECT_TRUE(has_label("BADGES" + DOT + "0 OF 7 EARNED"));
    const auto names = badge_names();
    ASSERT_EQ(names.size(), 7u);
    for (QLabel* name : names) {
        EXPECT_TRUE(name->text().contains(QString::fromUtf8("  \u25CB  "))) << name->text().toStdString();
        EXPECT_EQ(name->palette().color(QPalette::WindowText), ui::MUTED);
        EXPECT_TRUE(name->accessibleName().endsWith(", not completed"))
            << name->accessibleName().toStdString();
    }
    // The descriptions line up: every name column has the same width.
    EXPECT_EQ(names.front()->width(), names.back()->width());
    EXPECT_TRUE(has_label("No streak to protect. Come back whenever it suits you."));

    EXPECT_EQ(card_texts("UP NEXT"),
              QStringList({"UP NEXT", "Meet Python", "Getting Started" + DOT + ui::qs(LESSONS[0].summary)}));
    for (const char* link : {"Explore the learning path", "Try a quick challenge", "Play a themed game"}) {
        EXPECT_NE(button(link), nullptr) << link;
    }
}

TEST_F(Home, DateCaptionAndDailyLessonFollowToday) {
    struct Day {
        Date date;
        const char* caption;
        const char* lesson;
    };
    // Each date pins the lesson the app picks, a leap day included. The card and _daily_lesson()
    // must agree.
    for (const Day day : {Day{{2025, 3, 10}, "Monday, March 10", "Meet Python"},
                          Day{{2025, 3, 15}, "Saturday, March 15", "Repeat with Loops"},
                          Day{{2025, 1, 1}, "Wednesday, January 1", "Write Reusable Functions"},
                          Day{{2024, 2, 29}, "Thursday, February 29", "Meet Python"}}) {
        // Set before start_home so the freshly built app reads this date.
        today = day.date;
        start_home();
        const QStringList texts = card_texts("TODAY'S PRACTICE" + DOT + day.caption);
        ASSERT_EQ(texts.size(), 3) << day.caption;
        EXPECT_EQ(texts[1], day.lesson) << day.caption;
        EXPECT_EQ(app->_daily_lesson().title, day.lesson);
    }
}

TEST_F(Home, DailyTaskDoneCountsTodayAndDisablesTheButton) {
    start_home();
    click("Mark today's task done");
    QAbstractButton* done = button("Done for today");
    ASSERT_NE(done, nullptr);
    // After the click the button is rebuilt under a new text and disabled, and the old text is
    // gone.
    EXPECT_FALSE(done->isEnabled());
    EXPECT_EQ(button("Mark today's task done"), nullptr);
    EXPECT_EQ(counter("STREAK"), "1 day");
    EXPECT_TRUE(has_label("You practiced today. Your best streak is 1 day."));
    EXPECT_EQ(store->state().daily_tasks, std::vector<std::string>{"2025-03-10"});
    // No message box means the save succeeded.
    EXPECT_TRUE(desktop.boxes.empty());

    // Saved: a fresh start shows the same.
    restart(read_text(progress_path()));
    ASSERT_NE(button("Done for today"), nullptr);
    EXPECT_FALSE(button("Done for today")->isEnabled());
}

TEST_F(Home, DailyTaskSaveFailureKeepsThePage) {
    start_home();
    const std::string before = read_text(progress_path());
    block_saves();
    // QPointer turns null if the button is deleted. After the deferred deletes are flushed, a
    // rebuilt page would show up as a null pointer.
    QPointer<QAbstractButton> daily = button("Mark today's task done");
    ASSERT_FALSE(daily.isNull());
    daily->click();
    QApplication::processEvents();
    // Runs pending deleteLater calls so any rebuild's deletions have taken effect before the
    // checks.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "error");
    EXPECT_EQ(desktop.last_box().title, "Could not save progress");
    // The message names the temporary file that block_saves made unwritable.
    EXPECT_TRUE(desktop.last_box().message.contains("progress.tmp"))
        << desktop.last_box().message.toStdString();
    EXPECT_EQ(desktop.last_box().parent, root.get());
    // The page was not rebuilt and nothing changed.
    ASSERT_FALSE(daily.isNull());
    EXPECT_EQ(daily->window(), root.get());
    EXPECT_TRUE(daily->isEnabled());
    EXPECT_EQ(counter("STREAK"), "0 days");
    EXPECT_TRUE(store->state().daily_tasks.empty());
    EXPECT_TRUE(store->state().activity_days.empty());
    // The file is unchanged byte for byte; the failed save left no partial write.
    EXPECT_EQ(read_text(progress_path()), before);
}

TEST_F(Home, StreakCounterAndMessage) {
    struct Case {
        std::vector<std::string> days;
        const char* counter;
        const char* message;
    };
    // With today 2025-03-10: no days gives 0. A single day today or yesterday counts as 1.
    // 03-01..03-04 then 03-10 gives a current streak of 1 but a best of 4. 03-08..03-10 gives 3
    // and the consecutive-days message. "day" is singular only for 1.
    const Case cases[] = {
        {{}, "0 days", "No streak to protect. Come back whenever it suits you."},
        {{"2025-03-10"}, "1 day", "You practiced today. Your best streak is 1 day."},
        {{"2025-03-09"}, "1 day", "You practiced today. Your best streak is 1 day."},
        {{"2025-03-01", "2025-03-02", "2025-03-03", "2025-03-04", "2025-03-10"},
         "1 day",
         "You practiced today. Your best streak is 4 days."},
        {{"2025-03-08", "2025-03-09", "2025-03-10"},
         "3 days",
         "You've practiced 3 days in a row. Missing a day never erases your learning."},
    };
    for (const Case& each : cases) {
        start_home({{"activity_days", each.days}});
        EXPECT_EQ(counter("STREAK"), each.counter) << ::testing::PrintToString(each.days);
        EXPECT_TRUE(has_label(each.message)) << ::testing::PrintToString(each.days);
    }
}

TEST_F(Home, EarnedBadgesAndTheLastLessonUpNext) {
    // All 15 lessons and one project earn exactly three of the seven badges. With nothing left, Up
    // Next shows the last lesson.
    start_home({{"completed_lessons", ids_of(LESSONS, LESSONS.size())},
                {"completed_projects", std::vector<std::string>{"mini-calculator"}},
                {"xp", 35}});
    EXPECT_EQ(counter("LESSONS"), "15 / 15");
    EXPECT_EQ(counter("PROJECTS"), "1");
    EXPECT_EQ(counter("XP"), "35");
    EXPECT_EQ(card_texts("UP NEXT")[1], "Design a Complete Program");
    EXPECT_TRUE(has_label("BADGES" + DOT + "3 OF 7 EARNED"));
    const auto names = badge_names();
    ASSERT_EQ(names.size(), 7u);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string_view id = BADGES[i].id;
        // Exactly these three ids count as earned; every other badge must look unearned.
        const bool earned = id == "first-steps" || id == "five-lessons" || id == "python-pathfinder";
        EXPECT_EQ(names[i]->text().contains(QString::fromUtf8("  \u2713  ")), earned) << id;
        EXPECT_EQ(names[i]->palette().color(QPalette::WindowText), earned ? ui::INK : ui::MUTED) << id;
        EXPECT_EQ(names[i]->accessibleName().endsWith(", not completed"), !earned) << id;
    }
}

TEST_F(Home, RecommendationOpensItsPageAndSelection) {
    const auto all_lessons = ids_of(LESSONS, LESSONS.size());
    struct Case {
        ordered_json members;
        const char* action;
        const char* page;
        int lesson_index, challenge_index, game_index;
    };
    // Each case expects the index its action should set. Index 1 means the action left that index
    // untouched.
    const Case cases[] = {
        // A weak latest quiz score asks for a review of that lesson.
        {{{"completed_lessons", all_lessons}, {"latest_quiz_scores", {{"conditions", 0}}}},
         "Review lesson",
         "Lessons",
         4,
         1,
         1},
        {{{"completed_lessons", all_lessons}, {"completed_challenges", ids_of(CHALLENGES, 2)}},
         "Try challenge",
         "Challenges",
         1,
         2,
         1},
        {{{"completed_lessons", all_lessons},
          {"completed_challenges", ids_of(CHALLENGES, 4)},
          {"completed_games", ids_of(GAMES, 2)}},
         "Play game",
         "Games",
         1,
         1,
         2},
        // Everything done: the Games page with whatever game was selected.
        {{{"completed_lessons", all_lessons},
          {"completed_challenges", ids_of(CHALLENGES, 4)},
          {"completed_games", ids_of(GAMES, 3)}},
         "Browse games",
         "Games",
         1,
         1,
         1},
    };
    for (const Case& each : cases) {
        start_home(each.members);
        // Set after start_home so any index the app chose at startup is overwritten, and the
        // expected values isolate what the click changed.
        app->lesson_index = app->challenge_index = app->game_index = 1;
        click(each.action);
        EXPECT_EQ(app->page, each.page) << each.action;
        EXPECT_EQ(app->lesson_index, each.lesson_index) << each.action;
        EXPECT_EQ(app->challenge_index, each.challenge_index) << each.action;
        EXPECT_EQ(app->game_index, each.game_index) << each.action;
    }
    // Pins the content order the second case relies on.
    EXPECT_EQ(CHALLENGES[2].id, "count-vowels");
}

TEST_F(Home, LessonAndPageLinks) {
    // Two lessons done, so the next lesson is index 2.
    start_home({{"completed_lessons", ids_of(LESSONS, 2)}});
    // Both "Open lesson" buttons lead to the next lesson, the third.
    for (std::size_t which : {0u, 1u}) {
        // The click left Home, so the page is rebuilt each pass and its buttons are found anew.
        app->show_page("Home");
        const auto buttons = find_all<QAbstractButton>("Open lesson");
        ASSERT_EQ(buttons.size(), 2u);
        // Reset to 0 so reading 2 proves the click set it.
        app->lesson_index = 0;
        buttons[which]->click();
        EXPECT_EQ(app->page, "Lessons");
        EXPECT_EQ(app->lesson_index, 2);
    }
    for (const auto& [link, target] :
         {std::pair{"Explore the learning path", "Lessons"}, std::pair{"Try a quick challenge", "Challenges"},
          std::pair{"Play a themed game", "Games"}}) {
        app->show_page("Home");
        click(link);
        EXPECT_EQ(app->page, target);
    }
    // No navigation may raise a message box.
    EXPECT_TRUE(desktop.boxes.empty());
}

// Every label of a page gets at least the height its text needs, already when show_page returns,
// so that the first paint shows the page in full: wrapped text is measured at its wrap width.
TEST_F(Home, PagesAreLaidOutInFullBeforeTheirFirstPaint) {
    start_home({{"latest_quiz_scores", {{"variables", 1}}}, {"latest_quiz_missed", {{"variables", {1}}}}});
    // Labels get real widths only once the window is shown; without this, the height checks would
    // measure unlaid-out widgets.
    root->show();
    QApplication::processEvents();
    for (const QString page : {"Home", "Start Here"}) {
        app->show_page(page);
        int checked = 0;
        for (QLabel* text : app->body->findChildren<QLabel*>()) {
            ASSERT_TRUE(text->isVisible()) << text->text().toStdString();
            // Word-wrapped labels report height-for-width and are measured at their actual width;
            // others use their minimum size hint.
            const int needed = text->hasHeightForWidth() ? text->heightForWidth(text->width())
                                                         : text->minimumSizeHint().height();
            EXPECT_GE(text->height(), needed) << page.toStdString() << ": " << text->text().toStdString();
            checked++;
        }
        // More than ten labels per page, so an empty or half-built body cannot pass.
        EXPECT_GT(checked, 10);
    }
}

class StartHere : public Home {};

TEST_F(StartHere, ShowsTheWelcomeSteps) {
    // Started without onboarding, the app opens Start Here.
    start();
    ASSERT_EQ(app->page, "Start Here");
    const QString site = SANDBOX_SITE_NAME;
    EXPECT_TRUE(has_label("WELCOME TO KELVARA"));
    EXPECT_TRUE(has_label("Learn by making things."));
    EXPECT_TRUE(has_label("YOUR FIRST STEPS"));
    EXPECT_TRUE(has_label("Use " + site + " for coding activities, then play the themed Games."));
    EXPECT_TRUE(has_label("PRACTICE WITH " + site.toUpper()));
    // The third-party site's heading uses the warning colour.
    EXPECT_EQ(label("PRACTICE WITH " + site.toUpper())->palette().color(QPalette::WindowText),
              ui::WARNING_BROWN);
    EXPECT_TRUE(has_label(site +
                          " is a separate third-party website. Example and starter code is copied to your "
                          "clipboard when you choose a copy-and-open action; it is never sent automatically. "
                          "Paste it on the site yourself, and review its current privacy and security "
                          "practices before entering private or sensitive code."));
}

TEST_F(StartHere, ButtonsSaveTheFlagAndOpenTheirPage) {
    for (const auto& [text, target] :
         {std::pair{"Start learning", "Home"}, std::pair{"Open lessons", "Lessons"}}) {
        // An empty progress text gives a learner without onboarding, so Start Here opens.
        restart("");
        ASSERT_EQ(app->page, "Start Here");
        click(text);
        EXPECT_EQ(app->page, target);
        EXPECT_TRUE(store->state().onboarding_complete);
        EXPECT_TRUE(desktop.boxes.empty());
        // The next start opens Home.
        restart(read_text(progress_path()));
        EXPECT_EQ(app->page, "Home") << text;
    }
}

TEST_F(StartHere, SaveFailureStaysOnStartHere) {
    for (const char* text : {"Start learning", "Open lessons"}) {
        restart("");
        block_saves();
        // Drops boxes from the previous pass, so exactly one box comes from this click.
        desktop.boxes.clear();
        click(text);
        EXPECT_EQ(app->page, "Start Here") << text;
        ASSERT_EQ(desktop.boxes.size(), 1u);
        EXPECT_EQ(desktop.last_box().kind, "error");
        EXPECT_EQ(desktop.last_box().title, "Could not save your preference");
        EXPECT_TRUE(desktop.last_box().message.contains("progress.tmp"))
            << desktop.last_box().message.toStdString();
        EXPECT_FALSE(store->state().onboarding_complete);
        // The failed save left no progress file behind.
        EXPECT_FALSE(std::filesystem::exists(progress_path()));
        // Removes the blocking folder so the next restart and pass start unblocked.
        std::filesystem::remove_all(temporary_sibling(progress_path()));
        // The next start opens Start Here again.
        restart("");
        EXPECT_EQ(app->page, "Start Here");
    }
}

TEST_F(StartHere, AlreadyOnboardedOnlyNavigates) {
    start_home();
    const std::string saved = read_text(progress_path());
    // Saves are blocked, so an empty box list and an unchanged file together prove the button only
    // navigated and never saved.
    block_saves();  // any save attempt would show a box
    app->show_page("Start Here");
    click("Start learning");
    EXPECT_EQ(app->page, "Home");
    EXPECT_TRUE(desktop.boxes.empty());
    EXPECT_EQ(read_text(progress_path()), saved);
}

}  // namespace
}  // namespace kelvara::testing
