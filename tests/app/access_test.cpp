// Keyboard, pointer and screen-reader use across the pages: the scrollbar's look and the wheel
// around it, boxes that scroll themselves, the focus ring, what screen readers are told, long
// unbroken text, and the real message boxes.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>
#include <functional>

#include "app/desktop.hpp"
#include "app/practice/code_editor.hpp"
#include "app/startup.hpp"
#include "app/style/focus_ring.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/texts.hpp"
#include "app_fixture.hpp"

namespace kelvara::testing {
namespace {

// The WCAG contrast ratio of two colours.
double contrast(const QColor& a, const QColor& b) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](const QColor& colour) {
        return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) +
               0.0722 * channel(colour.blue());
    };
    const double first = luminance(a);
    const double second = luminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

void send_wheel(QWidget* target, QPoint global, int delta) {
    QWheelEvent event(target->mapFromGlobal(global), global, QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

class Access : public AppFixture {
protected:
    void open(const QString& page, const std::string& progress_json = R"({"onboarding_complete": true})") {
        start(progress_json);
        root->show();
        app->show_page(page);
        QApplication::processEvents();
    }
    QScrollBar* page_bar() const { return app->canvas->verticalScrollBar(); }
};

// The page's scrollbar sits on the page's own background, flat, with no line at its edge.
TEST_F(Access, PageScrollbarIsFlatOnTheBackground) {
    open("Lessons");
    QScrollBar* bar = page_bar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());  // the handle at the bottom, the trough free above it
    const QImage picture = bar->grab().toImage();
    const auto shown = [&](int x, int y) { return QColor(picture.pixel(x, y)).name(); };
    for (int y = 0; y < picture.height(); y += 7) {
        EXPECT_EQ(shown(0, y), ui::BACKGROUND.name()) << "left edge at " << y;
        EXPECT_EQ(shown(picture.width() - 1, y), ui::BACKGROUND.name()) << "right edge at " << y;
    }
    // The trough between the upper arrow and the handle.
    EXPECT_EQ(shown(picture.width() / 2, picture.width() + 3), ui::BACKGROUND.name());
}

// The wheel over the page's scrollbar is outside the page and scrolls nothing.
TEST_F(Access, WheelOverTheScrollbarScrollsNothing) {
    open("Lessons");
    QScrollBar* bar = page_bar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->singleStep());
    send_wheel(bar, bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() / 2)), -360);
    EXPECT_EQ(bar->value(), bar->singleStep());
    send_wheel(bar, bar->mapToGlobal(QPoint(bar->width() / 2, bar->height() / 2)), 120);
    EXPECT_EQ(bar->value(), bar->singleStep());
}

// A text box with more text than it shows scrolls itself while it can still move that way; then
// the wheel scrolls the page again.
TEST_F(Access, TextBoxWithLongContentScrollsItselfFirst) {
    QStringList lines;
    for (int i = 1; i <= 40; ++i) {
        lines << QStringLiteral("Line %1").arg(i);
    }
    // The address box on Profile, and the code editor of a lesson's practice card.
    struct Case {
        QString page;
        std::function<QAbstractScrollArea*()> box;
    };
    const Case cases[] = {
        {"Profile",
         [&] { return static_cast<QAbstractScrollArea*>(root->findChild<QTextEdit*>("address")); }},
        {"Lessons",
         [&]() -> QAbstractScrollArea* {
             auto* editor = dynamic_cast<ui::CodeEditor*>(root->findChild<QsciScintilla*>());
             if (editor != nullptr) {
                 editor->set_code(QStringLiteral("print(1)\n").repeated(40));
             }
             return editor;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        app.reset();
        root.reset();
        open(c.page, R"({"onboarding_complete": true, "profile_address": ")" +
                         lines.join("\\n").toStdString() + "\"}");
        QAbstractScrollArea* box = c.box();
        ASSERT_NE(box, nullptr);
        // The editor grows with the code just set: lay the page out, then bring the whole box into view
        // (ensureWidgetVisible would show only the editor's cursor).
        QTest::qWait(50);
        app->canvas->verticalScrollBar()->setValue(box->mapTo(app->canvas->widget(), QPoint(0, 0)).y() - 40);
        QTest::qWait(50);
        QScrollBar* page = page_bar();
        QScrollBar* own = box->verticalScrollBar();
        ASSERT_GT(own->maximum(), 0);
        const int page_at = page->value();
        const QPoint over_box = box->viewport()->mapToGlobal(box->viewport()->rect().center());

        send_wheel(box->viewport(), over_box, -120);
        EXPECT_GT(own->value(), 0);
        EXPECT_EQ(page->value(), page_at);

        own->setValue(own->maximum());
        send_wheel(box->viewport(), over_box, -120);
        EXPECT_EQ(own->value(), own->maximum());
        EXPECT_EQ(page->value(), std::min(page->maximum(), page_at + page->singleStep()));

        // Upwards the box scrolls back first, and the page only once the box is at its top.
        const int page_now = page->value();
        send_wheel(box->viewport(), box->viewport()->mapToGlobal(box->viewport()->rect().center()), 120);
        EXPECT_LT(own->value(), own->maximum());
        EXPECT_EQ(page->value(), page_now);
    }
}

// The focus ring stands out by at least 3:1 from the colour it is drawn on, wherever it appears:
// the dark header, green buttons, the light page, cards, sidebars and fields.
TEST_F(Access, FocusRingContrastsWithEveryBackground) {
    open("Home");
    root->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(root.get()));
    struct Case {
        std::string what;
        std::function<QWidget*()> find;
        QPoint ring;  // a pixel of the ring, from the widget's left (negative: from its right) edge
        QPoint fill;  // a pixel of what the ring is drawn on
    };
    const auto nav = [this](const QString& name) -> QWidget* {
        for (auto& [button_name, nav_button] : app->page_buttons) {
            if (button_name == name)
                return nav_button;
        }
        return nullptr;
    };
    const auto on_page = [this](const QString& page, const QString& text) {
        return [this, page, text]() -> QWidget* {
            if (app->page != page)
                app->show_page(page);
            QApplication::processEvents();
            return button(text);
        };
    };
    const auto radio = [this]() -> QWidget* {
        app->show_page("Games");
        app->_start_game();
        QApplication::processEvents();
        const auto options = app->body->findChildren<QRadioButton*>();
        return options.isEmpty() ? nullptr : options.front();
    };
    const auto field = [this](const char* key) {
        return [this, key]() -> QWidget* {
            if (app->page != "Profile")
                app->show_page("Profile");
            QApplication::processEvents();
            return root->findChild<QWidget*>(key);
        };
    };
    const std::vector<Case> cases{
        {"nav button on the dark header", [&] { return nav("Lessons"); }, {2, 0}, {0, 0}},
        {"current nav button (green)", [&] { return nav("Home"); }, {2, 0}, {0, 0}},
        {"primary button", on_page("Home", "Mark today's task done"), {2, 0}, {0, 0}},
        {"navigation button", on_page("Home", "Explore the learning path"), {2, 0}, {0, 0}},
        {"default button", on_page("Lessons", "Reveal hint 1 of 3"), {2, 0}, {5, 0}},
        {"selected sidebar item", on_page("Lessons", ui::done_mark(false, "Meet Python")), {2, 0}, {0, 0}},
        {"sidebar item", on_page("Lessons", ui::done_mark(false, "Variables and Values")), {2, 0}, {0, 0}},
        {"option radio button", radio, {0, 0}, {3, 0}},
        {"entry", field("full_name"), {-2, 0}, {-6, 0}},
        {"text box", field("address"), {0, 0}, {4, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* widget = c.find();
        ASSERT_NE(widget, nullptr);
        const auto at = [&](const QImage& picture, QPoint point) {
            const int x = point.x() >= 0 ? point.x() : picture.width() + point.x();
            return QColor(picture.pixel(x, picture.height() / 2));
        };
        widget->clearFocus();
        QApplication::processEvents();
        const QImage unfocused = widget->grab().toImage();
        widget->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(widget->hasFocus());
        const QImage focused = widget->grab().toImage();
        const QColor ring = at(focused, c.ring);
        const QColor fill = at(focused, c.fill);
        EXPECT_NE(ring, at(unfocused, c.ring)) << "no ring drawn";
        EXPECT_GE(contrast(ring, fill), 3.0)
            << ring.name().toStdString() << " on " << fill.name().toStdString();
        EXPECT_EQ(ring, ui::focus_ring_colour(fill));
    }
}

// Marked rows are read as words, and every button, option, entry, text box and tab has a name.
TEST_F(Access, ScreenReadersHearWordsAndNamesEverywhere) {
    open("Lessons", R"({"onboarding_complete": true, "completed_lessons": ["hello-python"]})");
    const auto name_of = [](QObject* object) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(object);
        return spoken != nullptr ? spoken->text(QAccessible::Name) : QString();
    };
    EXPECT_EQ(name_of(button(ui::done_mark(true, "Meet Python"))), "Meet Python, completed");
    EXPECT_EQ(name_of(button(ui::done_mark(false, "Variables and Values"))),
              "Variables and Values, not completed");
    app->show_page("Projects");
    EXPECT_EQ(name_of(button(QString::fromUtf8("\U0001F512  Mini Calculator"))), "Mini Calculator, locked");

    app->pack_manager.install();
    const auto check_every_control = [&](const std::string& where) {
        QApplication::processEvents();
        for (QWidget* widget : root->findChildren<QWidget*>()) {
            if (qobject_cast<QAbstractButton*>(widget) != nullptr ||
                qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QTextEdit*>(widget) != nullptr) {
                EXPECT_FALSE(name_of(widget).trimmed().isEmpty())
                    << where << ": " << widget->metaObject()->className();
            }
        }
    };
    for (const QString& page : PAGE_NAMES) {
        app->show_page(page);
        check_every_control(page.toStdString());
    }
    for (const char* section : {"overview", "lesson", "challenge", "project"}) {
        app->_select_pack_section(section);
        check_every_control(section);
    }

    // Game feedback is an alert, which screen readers read out when it appears.
    app->show_page("Games");
    app->_start_game();
    const auto feedback = [&] { return app->body->findChild<QLabel*>("game_feedback"); };
    ASSERT_NE(feedback(), nullptr);
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(feedback());
    EXPECT_EQ(before->role(), QAccessible::AlertMessage);
    EXPECT_TRUE(before->state().invisible);
    app->_submit_game_round(0);
    QApplication::processEvents();
    ASSERT_FALSE(feedback()->text().isEmpty());
    QAccessibleInterface* after = QAccessible::queryAccessibleInterface(feedback());
    EXPECT_EQ(after->role(), QAccessible::AlertMessage);
    EXPECT_FALSE(after->state().invisible);
    EXPECT_EQ(after->text(QAccessible::Name), feedback()->text());
}

// A long unbroken name wraps anywhere: the Profile page stays inside the window at its narrowest.
TEST_F(Access, LongUnbrokenNameWrapsInsideTheWindow) {
    const std::string name(100, 'W');
    open("Profile", R"({"onboarding_complete": true, "profile_full_name": ")" + name + "\"}");
    root->resize(860, 620);
    QApplication::processEvents();
    EXPECT_LE(app->canvas->widget()->width(), app->canvas->viewport()->width());
    EXPECT_EQ(app->canvas->horizontalScrollBar()->maximum(), 0);
    QLabel* title = label(QString::fromStdString("Welcome, " + name + "."));
    ASSERT_NE(title, nullptr);
    const int right = title->mapTo(app->canvas->viewport(), QPoint(title->width(), 0)).x();
    EXPECT_LE(right, app->canvas->viewport()->width());
    EXPECT_GT(title->height(), 2 * title->fontMetrics().height());  // wrapped over several lines
    for (QLineEdit* entry : root->findChildren<QLineEdit*>()) {
        const int entry_right = entry->mapTo(app->canvas->viewport(), QPoint(entry->width(), 0)).x();
        EXPECT_LE(entry_right, app->canvas->viewport()->width()) << entry->objectName().toStdString();
    }
}

// The real message boxes: their text can be selected and copied, and "Could not load progress",
// which has no window on screen behind it, opens in the middle of the screen.
TEST_F(Access, MessageBoxTextIsSelectableAndALoneBoxIsCentred) {
    write_text(progress_path(), "[]");
    QtDesktop real;
    struct Seen {
        QString title;
        Qt::TextInteractionFlags flags;
        QPoint centre;
        QPoint screen_centre;
    };
    std::optional<Seen> seen;
    std::function<void()> look;
    look = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            QTimer::singleShot(10, look);
            return;
        }
        QApplication::processEvents();
        auto* text = box->findChild<QLabel*>("qt_msgbox_label");
        seen =
            Seen{box->windowTitle(), text != nullptr ? text->textInteractionFlags() : Qt::NoTextInteraction,
                 box->frameGeometry().center(), box->screen()->availableGeometry().center()};
        box->done(0);
    };
    QTimer::singleShot(0, look);
    EXPECT_EQ(run_kelvara(*qApp, real, progress_path()), 0);
    ASSERT_TRUE(seen.has_value());
    EXPECT_EQ(seen->title, "Could not load progress");
    EXPECT_TRUE(seen->flags.testFlag(Qt::TextSelectableByMouse));
    EXPECT_TRUE(seen->flags.testFlag(Qt::TextSelectableByKeyboard));
    EXPECT_LE((seen->centre - seen->screen_centre).manhattanLength(), 2)
        << seen->centre.x() << "," << seen->centre.y() << " against " << seen->screen_centre.x() << ","
        << seen->screen_centre.y();
}

}  // namespace
}  // namespace kelvara::testing
