// Finding the practice card: "Try it here ↓" and Ctrl+E bring it into view with the cursor in its
// editor, the card sits where the item is practised (before marking it done), and the pages that
// speak of practice say that it happens on this computer.

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "app/pages/sandbox.hpp"
#include "app/practice/code_editor.hpp"
#include "app/practice/practice_card.hpp"
#include "app/widgets/texts.hpp"
#include "content/challenges.hpp"
#include "learning_fixture.hpp"

namespace kelvara::testing {
namespace {

const QString TRY_IT_HERE = QString::fromUtf8("Try it here \u2193");

// Each page with a practice card, opened on its first item.
struct ItemPage {
    std::string what;
    QString page;
    std::string pack_section;  // empty: not a pack page
};

const ItemPage ITEM_PAGES[] = {
    {"lesson", "Lessons", ""},
    {"challenge", "Challenges", ""},
    {"pack lesson", "My Packs", "lesson"},
    {"pack challenge", "My Packs", "challenge"},
};

class TryItHere : public LearningPageFixture {
protected:
    void open(const ItemPage& item) {
        start(R"({"onboarding_complete": true})");
        if (!item.pack_section.empty()) {
            app->pack_manager.install();
            app->pack_section = item.pack_section;
        }
        root->show();
        root->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(root.get()));
        app->show_page(item.page);
        QApplication::processEvents();
    }

    // The widget of the page shown with exactly this text: a label or a button.
    QWidget* shown(const QString& text) const {
        for (QWidget* widget : app->body->findChildren<QWidget*>()) {
            const auto* as_label = qobject_cast<QLabel*>(widget);
            const auto* as_button = qobject_cast<QAbstractButton*>(widget);
            if ((as_label != nullptr && as_label->text() == text) ||
                (as_button != nullptr && as_button->text() == text)) {
                return widget;
            }
        }
        return nullptr;
    }

    // Top and bottom of `widget` in the page's visible area (negative: above it).
    QRect in_view(const QWidget* widget) const {
        return QRect(widget->mapTo(app->canvas->viewport(), QPoint(0, 0)), widget->size());
    }

    // The card's top and its editor are in view, and the cursor is in the editor.
    void expect_at_the_card() const {
        PracticeCard* card = app->practice_card;
        ASSERT_NE(card, nullptr);
        const QRect view = app->canvas->viewport()->rect();
        const QRect card_place = in_view(card);
        EXPECT_GE(card_place.top(), 0);
        // As much of the card as fits: all of it, or from its top.
        EXPECT_TRUE(view.contains(card_place) || card_place.top() < view.height() / 4)
            << "card at " << card_place.top() << ".." << card_place.bottom() << " of " << view.height();
        const QRect editor_place = in_view(card->editor());
        EXPECT_TRUE(view.contains(editor_place))
            << "editor at " << editor_place.top() << ".." << editor_place.bottom() << " of " << view.height();
        EXPECT_TRUE(card->editor()->hasFocus());
    }

    void back_to_the_top() {
        app->canvas->verticalScrollBar()->setValue(0);
        QApplication::processEvents();
        ASSERT_FALSE(app->canvas->viewport()->rect().contains(in_view(app->practice_card)))
            << "the card shows whole from the start; nothing to find";
    }
};

TEST_F(TryItHere, ButtonAndCtrlEBringTheCardIntoViewWithTheCursorInTheEditor) {
    for (const ItemPage& item : ITEM_PAGES) {
        SCOPED_TRACE(item.what);
        open(item);
        ASSERT_NE(app->practice_card, nullptr);
        auto* button = qobject_cast<QAbstractButton*>(shown(TRY_IT_HERE));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(button->accessibleName(), "Try it here");

        back_to_the_top();
        // By keyboard: the button takes focus and Space presses it.
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        QApplication::processEvents();
        expect_at_the_card();

        back_to_the_top();
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        expect_at_the_card();

        // Ctrl+E from elsewhere on the page, and from the header.
        for (QWidget* from :
             {static_cast<QWidget*>(button), static_cast<QWidget*>(app->page_buttons[0].second)}) {
            back_to_the_top();
            from->setFocus(Qt::TabFocusReason);
            QTest::keyClick(from, Qt::Key_E, Qt::ControlModifier);
            QApplication::processEvents();
            expect_at_the_card();
        }
        app.reset();
        root.reset();
    }
}

// A card scrolled past is brought back too, and Ctrl+E on a page without a card does nothing.
TEST_F(TryItHere, CtrlEScrollsUpToTheCardAndIsHarmlessWithoutOne) {
    open(ITEM_PAGES[1]);
    QScrollBar* bar = app->canvas->verticalScrollBar();
    bar->setValue(bar->maximum());
    QApplication::processEvents();
    QTest::keyClick(root.get(), Qt::Key_E, Qt::ControlModifier);
    expect_at_the_card();

    app->show_page("Home");
    QApplication::processEvents();
    EXPECT_EQ(app->practice_card, nullptr);
    QTest::keyClick(root.get(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(app->canvas->verticalScrollBar()->value(), 0);
    EXPECT_EQ(app->page, "Home");
}

// Practice comes before marking: the card follows the task (or starter code) and comes before the
// quiz, the self-reporting note and the mark button; everything else keeps its order.
TEST_F(TryItHere, CardSitsBetweenTheTaskAndMarkingItDone) {
    const Lesson& lesson = LESSONS[0];
    const Challenge& challenge = CHALLENGES[0];
    const QString CARD;  // stands for the practice card in the lists below
    struct Case {
        ItemPage item;
        std::function<QStringList()> order;  // texts top to bottom, the card among them
    };
    const auto pack = [this] { return *app->pack_manager.get_installed_pack(); };
    const Case cases[] = {
        {ITEM_PAGES[0],
         [&] {
             return QStringList{"NEED A NUDGE?",  "YOUR TASK", ui::qs(lesson.task), CARD,
                                "Mark task done", "Take quiz", "Next lesson \u2192"};
         }},
        {ITEM_PAGES[1],
         [&] {
             return QStringList{
                 "YOUR MISSION",
                 ui::qs(challenge.prompt),
                 "HINTS",
                 "STARTER CODE",
                 CARD,
                 "Code entered on " + SANDBOX_SITE_NAME +
                     " is not checked by this app. After practicing, mark completion here; it is "
                     "self-reported.",
                 "Mark as practiced"};
         }},
        {ITEM_PAGES[2],
         [&] {
             return QStringList{"YOUR TASK", ui::qs(pack().lessons[0].task), "NEED A NUDGE?", CARD,
                                "Mark task complete"};
         }},
        {ITEM_PAGES[3],
         [&] {
             return QStringList{
                 "YOUR MISSION", "STARTER CODE", CARD,
                 "The app cannot automatically check code entered on the external site. After you "
                 "try the challenge there, you can mark it as practiced here.",
                 "Mark as practiced"};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item.what);
        open(c.item);
        ASSERT_NE(app->practice_card, nullptr);
        // Reading order: below the one before, or on its line and to its right.
        QRect previous_place(0, -1, 0, 1);
        QString previous = "(top)";
        for (const QString& text : c.order()) {
            QWidget* widget = text.isNull() ? app->practice_card.data() : shown(text);
            const QString name = text.isNull() ? QStringLiteral("the practice card") : text;
            ASSERT_NE(widget, nullptr) << name.toStdString();
            const QRect place(widget->mapTo(app->body, QPoint(0, 0)), widget->size());
            const bool same_line =
                place.top() < previous_place.bottom() && previous_place.top() < place.bottom();
            EXPECT_TRUE(same_line ? place.left() > previous_place.right()
                                  : place.top() > previous_place.top())
                << name.toStdString() << " does not follow " << previous.toStdString();
            previous_place = place;
            previous = name;
        }
        // "Try it here" is on the line of the task's or mission's caption.
        QWidget* caption =
            shown(c.item.what.find("lesson") != std::string::npos ? "YOUR TASK" : "YOUR MISSION");
        QWidget* button = shown(TRY_IT_HERE);
        const QRect button_place(button->mapTo(app->body, QPoint(0, 0)), button->size());
        const int caption_middle = caption->mapTo(app->body, QPoint(0, caption->height() / 2)).y();
        EXPECT_TRUE(button_place.top() <= caption_middle && caption_middle <= button_place.bottom());
        app.reset();
        root.reset();
    }
}

// Where the pages speak of practice, one more sentence says that it happens on this computer, under
// the text that was there, in the same card.
TEST_F(TryItHere, PagesThatSpeakOfPracticeSayItHappensHere) {
    const QString here =
        "Every lesson, challenge and project has a practice area that runs your Python right here "
        "on this computer, offline; " +
        SANDBOX_SITE_NAME + " is a second way.";
    struct Case {
        std::string what;
        std::string progress;
        QString page;
        bool pack;
        QString existing;
        QString added;
    };
    const Case cases[] = {
        {"Start Here", "{}", "Start Here", false,
         "Use " + SANDBOX_SITE_NAME + " for coding activities, then play the themed Games.", here},
        {"Home", R"({"onboarding_complete": true})", "Home", false,
         "Continue with the next lesson in your learning path.", here},
        {"Challenges", R"({"onboarding_complete": true})", "Challenges", false,
         "Code entered on " + SANDBOX_SITE_NAME +
             " is not checked by this app. After practicing, mark completion here; it is self-reported.",
         "The practice card above checks your code offline, on this computer."},
        {"pack home", R"({"onboarding_complete": true})", "My Packs", true,
         "Practice with " + SANDBOX_SITE_NAME + " and self-report completion.",
         "Each challenge also has a practice card, under its starter code, that checks your code offline on "
         "this computer."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.progress);
        if (c.pack) {
            app->pack_manager.install();
        }
        root->show();
        app->show_page(c.page);
        QApplication::processEvents();
        QWidget* existing = shown(c.existing);
        QWidget* added = shown(c.added);
        ASSERT_NE(existing, nullptr);
        ASSERT_NE(added, nullptr);
        EXPECT_TRUE(added->isVisible());
        EXPECT_GT(added->mapTo(app->body, QPoint(0, 0)).y(), existing->mapTo(app->body, QPoint(0, 0)).y());
        // Side by side in the same card or panel.
        EXPECT_EQ(added->parentWidget(), existing->parentWidget());
        app.reset();
        root.reset();
    }
}

}  // namespace
}  // namespace kelvara::testing
