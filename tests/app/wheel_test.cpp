// The wheel as a window system delivers it: to the top-level window first, which hands it on to the
// widget under the pointer. Boxes that can still scroll take it; otherwise the page scrolls.

#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <functional>

#include "app/practice/code_editor.hpp"
#include "app/practice/practice_card.hpp"
#include "app/widgets/texts.hpp"
#include "learning_fixture.hpp"

namespace kelvara::testing {
namespace {

class Wheel : public LearningPageFixture {
protected:
    void open_lesson() {
        start(R"({"onboarding_complete": true})");
        root->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(root.get()));
        app->show_page("Lessons");
        QApplication::processEvents();
        ASSERT_NE(app->practice_card, nullptr);
    }

    // One turn of the wheel over `global`, delivered to the main window.
    void turn(QPoint global, int delta) {
        QWindow* window = root->windowHandle();
        ASSERT_NE(window, nullptr);
        QWindowSystemInterface::handleWheelEvent(window, QPointF(root->mapFromGlobal(global)),
                                                 QPointF(global), QPoint(), QPoint(0, delta));
        QCoreApplication::processEvents();
    }

    QScrollBar* page_bar() const { return app->canvas->verticalScrollBar(); }

    // Scrolls the page so that `box` starts a little below the page's top, and returns the middle of
    // its text area.
    QPoint over(QAbstractScrollArea* box) {
        QApplication::processEvents();
        page_bar()->setValue(box->mapTo(app->canvas->widget(), QPoint(0, 0)).y() - 40);
        // Until the page is laid out and still: the console grows with what it shows.
        QTest::qWait(50);
        QApplication::processEvents();
        const QPoint middle = box->viewport()->mapToGlobal(box->viewport()->rect().center());
        EXPECT_TRUE(app->canvas->viewport()->rect().contains(app->canvas->viewport()->mapFromGlobal(middle)));
        return middle;
    }
};

QString numbered_lines(int count) {
    QString text;
    for (int i = 1; i <= count; ++i) {
        text += QStringLiteral("print(%1)\n").arg(i);
    }
    return text;
}

TEST_F(Wheel, BoxesThatCanScrollTakeTheWheelAndThePageTakesTheRest) {
    open_lesson();
    PracticeCard* card = app->practice_card;
    card->editor()->set_code(numbered_lines(60));
    // Output longer than its box.
    card->run();
    ASSERT_TRUE(QTest::qWaitFor([card] { return !card->running(); }, 20000));
    QApplication::processEvents();
    ASSERT_NE(card->output_box(), nullptr);

    struct Row {
        std::string what;
        std::function<QAbstractScrollArea*()> box;  // null: a plain part of the page
        bool box_at_end;                            // the box cannot move further in the wheel's direction
        int delta;
    };
    const std::vector<Row> rows = {
        {"editor down", [card] { return card->editor(); }, false, -120},
        {"output down", [card] { return card->output_box(); }, false, -120},
        {"editor at its top, wheel up", [card] { return card->editor(); }, true, 120},
        {"output at its top, wheel up", [card] { return card->output_box(); }, true, 120},
        {"plain page down", nullptr, false, -240},
        {"plain page up", nullptr, false, 120},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QPoint pointer;
        QScrollBar* own = nullptr;
        if (row.box) {
            QAbstractScrollArea* box = row.box();
            own = box->verticalScrollBar();
            ASSERT_GT(own->maximum(), 0);
            own->setValue(own->minimum());
            pointer = over(box);
        } else {
            // The page's heading, well away from any box.
            page_bar()->setValue(page_bar()->singleStep() * 2);
            QApplication::processEvents();
            pointer = app->canvas->viewport()->mapToGlobal(QPoint(40, 20));
            ASSERT_EQ(qobject_cast<QAbstractScrollArea*>(QApplication::widgetAt(pointer)), nullptr);
        }
        const int page_before = page_bar()->value();
        const int own_before = own != nullptr ? own->value() : 0;
        const bool page_scrolls = !row.box || row.box_at_end;
        if (page_scrolls) {
            ASSERT_TRUE(row.delta < 0 ? page_before < page_bar()->maximum() : page_before > 0);
        }

        turn(pointer, row.delta);

        const int notches = -row.delta / 120;
        if (!page_scrolls) {
            EXPECT_GT(own->value(), own_before);
            EXPECT_EQ(page_bar()->value(), page_before);
        } else {
            if (own != nullptr) {
                EXPECT_EQ(own->value(), own_before);
            }
            EXPECT_EQ(page_bar()->value(), page_before + notches * page_bar()->singleStep());
        }
    }
}

// Outside the page's canvas the wheel scrolls nothing: not over the header, not over the page's own
// scrollbar.
TEST_F(Wheel, OutsideThePageNothingScrolls) {
    open_lesson();
    QScrollBar* bar = page_bar();
    ASSERT_GT(bar->maximum(), 0);
    const QPoint over_header = root->mapToGlobal(QPoint(40, 20));
    const QPoint over_bar = bar->mapToGlobal(bar->rect().center());
    for (const QPoint pointer : {over_header, over_bar}) {
        bar->setValue(bar->singleStep());
        turn(pointer, -360);
        EXPECT_EQ(bar->value(), bar->singleStep());
        turn(pointer, 120);
        EXPECT_EQ(bar->value(), bar->singleStep());
    }
}

}  // namespace
}  // namespace kelvara::testing
