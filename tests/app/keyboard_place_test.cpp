// The learner keeps their place when a page is built again after an action: the keyboard goes back
// to the control they used (or the next of its kind, or the page's first control, never the header),
// Enter presses the focused button as Space does, the keyboard never lands by itself on a control
// that records, resets or removes something, the card they acted on stays where it stood, check
// results come into view, and every question before what cannot be undone defaults to No. Driven
// through the real window with the keyboard; the runs use the real python3.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include "app/practice/code_editor.hpp"
#include "app/practice/file_panel.hpp"
#include "app/practice/milestones_view.hpp"
#include "app/practice/practice_card.hpp"
#include "app/practice/workspace_card.hpp"
#include "app/widgets/focus_place.hpp"
#include "app/widgets/texts.hpp"
#include "content/challenges.hpp"
#include "content/games.hpp"
#include "learning_fixture.hpp"
#include "runner/code_files.hpp"
#include "runner/workspace.hpp"

namespace kelvara::testing {
namespace {

namespace fs = std::filesystem;

const std::string SOME_DONE = R"({"onboarding_complete": true, "completed_lessons": )";

class KeyboardPlace : public LearningPageFixture {
protected:
    // The window on screen and active, as the learner has it.
    void open(const QString& page, const std::string& progress_json = R"({"onboarding_complete": true})") {
        start(progress_json);
        app->show_page(page);
        root->show();
        root->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(root.get()));
    }
    static QWidget* focused() { return QApplication::focusWidget(); }
    // Gives the keyboard to `target` and presses `key` there, as the learner does after Tab.
    static void key_on(QWidget* target, Qt::Key key = Qt::Key_Space,
                       Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ASSERT_NE(target, nullptr);
        target->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focused(), target);
        QTest::keyClick(target, key, modifiers);
        QApplication::processEvents();
    }
    void key_on(const QString& text, Qt::Key key = Qt::Key_Space) {
        QAbstractButton* target = button(text);
        ASSERT_NE(target, nullptr) << text.toStdString();
        key_on(target, key);
    }
    QAbstractButton* nav(const QString& page) const {
        for (auto& [name, nav_button] : app->page_buttons) {
            if (name == page) {
                return nav_button;
            }
        }
        return nullptr;
    }
    // The sidebar row of a lesson, challenge or project, by its shown text.
    QAbstractButton* row(const QString& text) const { return button(text); }
    // The one button of the page (not the header) with this text.
    QAbstractButton* on_page(const QString& text) const {
        QAbstractButton* found = nullptr;
        for (QAbstractButton* candidate : app->body->findChildren<QAbstractButton*>()) {
            if (candidate->text() == text) {
                EXPECT_EQ(found, nullptr) << text.toStdString();
                found = candidate;
            }
        }
        return found;
    }
    // What a failure message says of the focused control.
    static std::string describe(QWidget* widget) {
        if (widget == nullptr) {
            return "nothing";
        }
        auto* shown = qobject_cast<QAbstractButton*>(widget);
        return std::string(widget->metaObject()->className()) + " '" +
               (shown != nullptr ? shown->text() : widget->accessibleName()).toStdString() + "'";
    }
    QScrollBar* page_bar() const { return app->canvas->verticalScrollBar(); }
    template <class Card>
    Card* card(const char* name) const {
        const auto found = app->body->findChildren<QFrame*>(name);
        return found.size() == 1 ? static_cast<Card*>(found.front()) : nullptr;
    }
    // Where `widget` stands from the top of the visible part of the page.
    int top_in_view(QWidget* widget) const {
        return widget->mapTo(app->canvas->viewport(), QPoint(0, 0)).y();
    }
    bool whole_in_view(QWidget* widget) const {
        const int top = top_in_view(widget);
        return top >= 0 && top + widget->height() <= app->canvas->viewport()->height();
    }
    void save_milestone_checks(const std::string& project, std::size_t count, bool passed) const {
        for (std::size_t index = 0; index < count; ++index) {
            CodeFiles::beside(progress_path())
                .save_check("projects", milestone_record(project, static_cast<int>(index)), {passed, {}});
        }
    }
};

// After an action that builds the same page again, the keyboard is back on the control used, else
// on the next one of its kind, else on the page's first control: never on the header, never on a
// control that records something.
TEST_F(KeyboardPlace, TheKeyboardComesBackToTheControlUsedAfterTheRebuild) {
    const auto lesson_row = [this](int index, bool done) {
        return [this, index, done] {
            return row(ui::done_mark(done, ui::qs(LESSONS[static_cast<std::size_t>(index)].title)));
        };
    };
    const auto named = [this](const QString& text) { return [this, text] { return button(text); }; };
    const auto selected_row = [this]() -> QAbstractButton* {
        for (QAbstractButton* found : app->body->findChildren<QAbstractButton*>()) {
            if (found->accessibleDescription().startsWith("Selected")) {
                return found;
            }
        }
        return nullptr;
    };
    struct Case {
        std::string what;
        QString page;
        std::string progress;
        std::function<void()> before;  // brings the page to where the case starts
        std::function<QAbstractButton*()> used;
        std::deque<bool> answers;
        std::function<QAbstractButton*()> expected;
        std::function<void()> then = {};  // finishes what the control opened
    };
    const std::vector<Case> cases{
        {"revealing a hint: the next hint's button",
         "Lessons",
         {},
         {},
         named("Reveal hint 1 of 3"),
         {},
         named("Reveal hint 2 of 3")},
        {"the last hint: the page's first control, the selected row",
         "Lessons",
         R"({"lesson_hints": {"hello-python": 2}})",
         {},
         named("Reveal hint 3 of 3"),
         {},
         lesson_row(0, false)},
        {"finishing a quiz: the quiz button",
         "Lessons",
         {},
         {},
         named("Take quiz"),
         {},
         [this]() -> QAbstractButton* {
             for (QAbstractButton* found : app->body->findChildren<QAbstractButton*>()) {
                 if (found->text().startsWith("Take quiz \u00B7 Best")) {
                     return found;
                 }
             }
             return nullptr;
         },
         [this] {
             auto* quiz = root->findChild<QDialog*>();
             ASSERT_NE(quiz, nullptr);
             for (int question = 0; question < 2; ++question) {
                 quiz->findChildren<QRadioButton*>().front()->click();
                 for (const char* text : {"Check answer", "Next question \u2192", "See results"}) {
                     for (QAbstractButton* action : quiz->findChildren<QAbstractButton*>()) {
                         if (action->text() == QString::fromUtf8(text) && action->isVisible()) {
                             action->click();
                         }
                     }
                 }
             }
             // The window manager gives the main window the keyboard again.
             root->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(root.get()));
         }},
        {"a sidebar row keeps the keyboard",
         "Lessons",
         {},
         {},
         lesson_row(2, false),
         {},
         lesson_row(2, false)},
        {"the next lesson's arrow",
         "Lessons",
         {},
         {},
         named("Next lesson \u2192"),
         {},
         named("Next lesson \u2192")},
        {"marking a task done and going on: the next lesson's row",
         "Lessons",
         {},
         {},
         named("Mark task done"),
         {true},
         lesson_row(1, false)},
        {"marking a task done and staying: its row",
         "Lessons",
         {},
         {},
         named("Mark task done"),
         {false},
         lesson_row(0, true)},
        {"a challenge's hint",
         "Challenges",
         {},
         {},
         named("Show hint 1 of 3"),
         {},
         named("Show hint 2 of 3")},
        {"marking a challenge practiced",
         "Challenges",
         {},
         {},
         named("Mark as practiced"),
         {true},
         selected_row},
        {"marking a project complete",
         "Projects",
         SOME_DONE + first_lessons(15) + "}",
         {},
         named("Mark project complete"),
         {},
         selected_row},
        {"starting a game: the button that leads on",
         "Games",
         {},
         {},
         named("Start game"),
         {},
         named("Choose")},
        {"installing the pack: the current section",
         "My Packs",
         {},
         {},
         named("Install free sample pack"),
         {},
         named("Pack home")},
        {"completing a pack lesson and going on: the next lesson's row",
         "My Packs",
         {},
         [this] {
             app->pack_manager.install();
             app->_select_pack_section("lesson");
         },
         named("Mark task complete"),
         {true},
         selected_row},
        {"a pack milestone: the project's section, not the next milestone",
         "My Packs",
         {},
         [this] {
             app->pack_manager.install();
             app->_select_pack_section("project");
         },
         [this]() -> QAbstractButton* {
             for (QAbstractButton* found : app->body->findChildren<QAbstractButton*>()) {
                 if (found->accessibleName().endsWith(", not completed")) {
                     return found;
                 }
             }
             return nullptr;
         },
         {},
         named("Project")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.reset();
        root.reset();
        std::string progress = c.progress.empty() ? R"({"onboarding_complete": true})" : c.progress;
        if (progress.find("onboarding_complete") == std::string::npos) {
            progress.insert(1, R"("onboarding_complete": true, )");
        }
        open(c.page, progress);
        if (c.before) {
            c.before();
        }
        desktop.answers = c.answers;
        QAbstractButton* used = c.used();
        ASSERT_NE(used, nullptr);
        key_on(used);
        if (c.then) {
            c.then();
        }
        EXPECT_TRUE(desktop.answers.empty());
        QWidget* expected = c.expected();
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(focused(), expected) << describe(focused()) << " instead of " << describe(expected);
        EXPECT_FALSE(focused() != nullptr && app->nav_frame->isAncestorOf(focused()));
    }
}

// Going to another page puts the keyboard on that page's first control (the selected row where it
// has a list, never a control that records something), with the page at its top.
TEST_F(KeyboardPlace, AnotherPageStartsAtItsFirstControl) {
    open("Home", SOME_DONE + first_lessons(3) + "}");
    key_on(nav("Lessons"));
    EXPECT_EQ(app->page, "Lessons");
    EXPECT_EQ(focused(), row(ui::done_mark(true, ui::qs(LESSONS[0].title)))) << describe(focused());

    app->challenge_index = 2;
    QTest::keyClick(root.get(), Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(app->page, "Challenges");
    ASSERT_NE(focused(), nullptr);
    EXPECT_EQ(focused()->accessibleName(), ui::marked_name(ui::qs(CHALLENGES[2].title), false));

    // Home's first button marks today's task done: the keyboard goes past it.
    key_on(nav("Home"));
    ASSERT_NE(focused(), nullptr);
    EXPECT_TRUE(app->body->isAncestorOf(focused())) << describe(focused());
    EXPECT_NE(focused(), button("Mark today's task done"));
    EXPECT_EQ(page_bar()->value(), 0);
}

// Enter and the keypad's Enter press the focused button, as Space does: navigation, list rows, card
// buttons, the pack's section tabs, game options, the checkout window's button. The editor keeps its
// own Enter.
TEST_F(KeyboardPlace, EnterPressesTheFocusedButton) {
    open("Home");
    key_on(nav("Lessons"), Qt::Key_Return);
    EXPECT_EQ(app->page, "Lessons");

    key_on(row(ui::done_mark(false, ui::qs(LESSONS[2].title))), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(app->lesson_index, 2);

    key_on("Reveal hint 1 of 3", Qt::Key_Return);
    const std::int64_t* revealed = store->state().lesson_hints.find(LESSONS[2].id);
    ASSERT_NE(revealed, nullptr);
    EXPECT_EQ(*revealed, 1);

    // A card's button: Reset asks first.
    auto* practice = card<PracticeCard>("practice_card");
    ASSERT_NE(practice, nullptr);
    practice->editor()->set_code("print('mine')\n");
    desktop.answers = {false};
    key_on("Reset to example", Qt::Key_Return);
    ASSERT_FALSE(desktop.boxes.empty());
    EXPECT_EQ(desktop.last_box().title, "Reset your code?");

    // In the editor Enter starts a new line and presses nothing.
    const std::size_t boxes = desktop.boxes.size();
    practice->editor()->setFocus();
    QTest::keyClick(practice->editor(), Qt::Key_Return);
    EXPECT_EQ(practice->editor()->code().count('\n'), 2);
    EXPECT_EQ(desktop.boxes.size(), boxes);
    EXPECT_EQ(app->page, "Lessons");

    app->pack_manager.install();
    app->show_page("My Packs");
    key_on(on_page("Lessons"), Qt::Key_Return);  // the section tab, not the header's Lessons
    EXPECT_EQ(app->pack_section, "lesson");
    EXPECT_EQ(app->page, "My Packs");

    app->show_page("Games");
    key_on("Start game", Qt::Key_Return);
    const auto options = app->body->findChildren<QRadioButton*>();
    ASSERT_FALSE(options.isEmpty());
    key_on(options.back(), Qt::Key_Return);
    EXPECT_TRUE(options.back()->isChecked());

    // The checkout window's button, in a window of its own.
    app->show_page("Shop");
    for (QAbstractButton* checkout : app->body->findChildren<QAbstractButton*>()) {
        if (checkout->text() == "Try demo checkout in browser") {
            checkout->click();
            break;
        }
    }
    QPointer<QWidget> window = app->mock_checkout_window;
    ASSERT_FALSE(window.isNull());
    QApplication::setActiveWindow(window.data());
    const auto cancel = window->findChildren<QAbstractButton*>();
    ASSERT_EQ(cancel.size(), 1u);
    key_on(cancel.front(), Qt::Key_Return);
    EXPECT_TRUE(app->mock_checkout_window.isNull());
    EXPECT_EQ(app->mock_checkout_session, nullptr);
}

// When the control that had the keyboard goes away (Stop when the tests end, the console's field
// when the program's input ends), the keyboard never falls on Reset, Delete or a Mark button.
TEST_F(KeyboardPlace, TheKeyboardNeverFallsOnAControlThatRecordsResetsOrRemoves) {
    open("Lessons");
    auto* practice = card<PracticeCard>("practice_card");
    ASSERT_NE(practice, nullptr);
    practice->editor()->set_code("name = input('Name? ')\nprint(name)\n");
    key_on("Run");
    ASSERT_TRUE(QTest::qWaitFor([&] { return practice->input_field()->isEnabled(); }, 20000));
    key_on(practice->input_field(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !practice->running(); }, 20000));
    QApplication::processEvents();
    ASSERT_NE(focused(), nullptr);
    EXPECT_FALSE(ui::focus_kept_off(focused())) << describe(focused());
    EXPECT_NE(focused(), button("Mark task done"));

    app.reset();
    root.reset();
    open("Projects", SOME_DONE + first_lessons(15) + "}");
    auto* workspace = card<WorkspaceCard>("workspace_card");
    ASSERT_NE(workspace, nullptr);
    write_text(Workspace::folder_for(CodeFiles::beside(progress_path()).folder(), "mini-calculator") /
                   "test_sums.py",
               "import unittest\n\nclass Sums(unittest.TestCase):\n    def test_sum(self):\n"
               "        self.assertEqual(1 + 1, 2)\n");
    app->show_page("Projects");  // Run tests shows once the workspace holds tests
    workspace = card<WorkspaceCard>("workspace_card");
    key_on("Run tests");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !workspace->running(); }, 30000));
    QApplication::processEvents();
    ASSERT_NE(focused(), nullptr);
    EXPECT_FALSE(ui::focus_kept_off(focused())) << describe(focused());
    EXPECT_NE(focused(), button("Reset project"));
}

// A practice card's or workspace's own action that builds the page again leaves the card where it
// stood in the window; the page's own actions start the page from its top, as before.
TEST_F(KeyboardPlace, TheCardActedOnStaysWhereItStood) {
    open("Projects", SOME_DONE + first_lessons(15) + "}");
    save_milestone_checks("mini-calculator", PROJECTS[0].milestones.size(), true);
    app->show_page("Projects");
    auto* workspace = card<WorkspaceCard>("workspace_card");
    ASSERT_NE(workspace, nullptr);
    QApplication::processEvents();
    QAbstractButton* mark = button("Mark project done");
    ASSERT_NE(mark, nullptr);
    // The learner has scrolled down to the milestones, the workspace's top out of sight above.
    page_bar()->setValue(mark->mapTo(app->body, QPoint(0, 0)).y() - 300);
    QApplication::processEvents();
    const int card_top = top_in_view(workspace);
    ASSERT_LT(card_top, 0);

    key_on(mark);
    EXPECT_EQ(saved_state().completed_projects, std::vector<std::string>{"mini-calculator"});
    workspace = card<WorkspaceCard>("workspace_card");
    ASSERT_NE(workspace, nullptr);
    QApplication::processEvents();
    // Where it stood, unless the page, shorter now by the button that went, ends before that.
    EXPECT_GT(page_bar()->value(), 0);
    EXPECT_TRUE(top_in_view(workspace) == card_top || page_bar()->value() == page_bar()->maximum())
        << top_in_view(workspace) << " against " << card_top;
    EXPECT_LE(std::abs(top_in_view(workspace) - card_top), 60);
    // The keyboard stays near: on the control before the one that went, in sight.
    ASSERT_NE(focused(), nullptr);
    EXPECT_TRUE(workspace->isAncestorOf(focused())) << describe(focused());
    EXPECT_TRUE(whole_in_view(focused())) << describe(focused()) << " at " << top_in_view(focused());

    // The page's own button: the page starts from its top.
    app->project_index = 1;
    app->show_page("Projects");
    QApplication::processEvents();
    page_bar()->setValue(page_bar()->maximum());
    key_on("Mark project complete");
    QApplication::processEvents();
    EXPECT_EQ(page_bar()->value(), 0);
}

// The results of a check come into view when they arrive: a practice card's checks below its
// console, a milestone's checks under it.
TEST_F(KeyboardPlace, CheckResultsComeIntoViewWhenTheyArrive) {
    open("Lessons");
    root->resize(1100, 620);
    QApplication::processEvents();
    auto* practice = card<PracticeCard>("practice_card");
    ASSERT_NE(practice, nullptr);
    practice->editor()->set_code("pass\n");  // every check fails and says why: a tall list
    key_on("Check task");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !practice->running(); }, 20000));
    QTest::qWait(100);  // the results laid out
    QLabel* summary = practice->findChild<QLabel*>("practice_summary");
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(whole_in_view(summary)) << top_in_view(summary);

    app.reset();
    root.reset();
    open("Projects", SOME_DONE + first_lessons(15) + "}");
    root->resize(1100, 620);
    QApplication::processEvents();
    auto* workspace = card<WorkspaceCard>("workspace_card");
    ASSERT_NE(workspace, nullptr);
    QAbstractButton* check = nullptr;
    for (QAbstractButton* found : workspace->findChildren<QAbstractButton*>()) {
        if (found->accessibleName() == "Check milestone 1") {
            check = found;
        }
    }
    ASSERT_NE(check, nullptr);
    page_bar()->setValue(0);
    key_on(check);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !workspace->running(); }, 30000));
    QTest::qWait(100);
    summary = workspace->findChild<QLabel*>("practice_summary");
    ASSERT_NE(summary, nullptr);
    EXPECT_TRUE(whole_in_view(summary)) << top_in_view(summary);
}

// Questions before what cannot be undone default to No; those that record progress keep Yes.
TEST_F(KeyboardPlace, QuestionsBeforeWhatCannotBeUndoneDefaultToNo) {
    using Answer = Desktop::Answer;
    struct Case {
        QString title;
        std::function<void()> ask;
        Answer preset;
    };
    const std::vector<Case> cases{
        {"Reset your code?",
         [this] {
             app->show_page("Lessons");
             card<PracticeCard>("practice_card")->editor()->set_code("print('mine')\n");
             press("Reset to example");
         },
         Answer::No},
        {"Reset the project?",
         [this] {
             app->show_page("Projects");
             press("Reset project");
         },
         Answer::No},
        {"Delete main.py?",
         [this] {
             app->show_page("Projects");
             card<WorkspaceCard>("workspace_card")->files()->select("main.py");
             press("Delete");
         },
         Answer::No},
        {"Uninstall Files & Folders?",
         [this] {
             app->pack_manager.install();
             app->_select_pack_section("overview");
             press("Uninstall pack");
         },
         Answer::No},
        {"Reset demo purchases?",
         [this] {
             app->show_page("Shop");
             app->_reset_demo_purchases();
         },
         Answer::No},
        {"Lesson complete!",
         [this] {
             app->lesson_index = 3;
             app->show_page("Lessons");
             press("Mark task done");
         },
         Answer::Yes},
        {"Mark challenge as practiced?",
         [this] {
             app->show_page("Challenges");
             press("Mark as practiced");
         },
         Answer::Yes},
    };
    start(SOME_DONE + first_lessons(3) + "}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        desktop.answers = {false};
        c.ask();
        ASSERT_FALSE(desktop.boxes.empty());
        EXPECT_EQ(desktop.last_box().title, c.title);
        EXPECT_EQ(desktop.last_box().preset, c.preset);
    }

    // The real box: Enter gives its preset answer.
    QtDesktop real;
    QWidget parent;
    for (const Answer preset : {Answer::No, Answer::Yes}) {
        std::function<void()> press_enter;
        press_enter = [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                QTimer::singleShot(10, press_enter);
                return;
            }
            QTest::keyClick(box, Qt::Key_Return);
        };
        QTimer::singleShot(0, press_enter);
        EXPECT_EQ(real.ask_yes_no(&parent, "Reset the project?", "Your files are moved.", preset),
                  preset == Answer::Yes);
    }
}

}  // namespace
}  // namespace kelvara::testing
