// The main window: start-up, navigation, the page body, the wheel rule and the sandbox launcher.

#include <QApplication>
#include <QBoxLayout>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "app/pages/sandbox.hpp"
#include "app/startup.hpp"
#include "app/style/fonts.hpp"
#include "app/style/palette.hpp"
#include "app/widgets/code_box.hpp"
#include "app/widgets/flat_button.hpp"
#include "app/widgets/layout.hpp"
#include "app/widgets/sidebar_list.hpp"
#include "app/widgets/text_label.hpp"
#include "app/widgets/texts.hpp"
#include "app_fixture.hpp"

namespace kelvara::testing {
namespace {

// Exercises the main window that AppFixture builds and the shared widgets it uses. Tests start the
// app, with optional progress JSON, then inspect or drive its fields such as page, page_buttons,
// canvas and body, or build standalone widgets to measure. They cover start-up and a bad progress
// file, nav highlighting and shortcuts, wheel scrolling on the canvas, page widths, wrapping rows,
// and labels and flat buttons compared against Qt's own sizes. The rest covers the semibold face,
// the sandbox launcher with the fake desktop's clipboard and browser failures, and closing with a
// checkout open.
class Shell : public AppFixture {};

// Without saved progress the app opens on Start Here and writes no progress file; with
// onboarding_complete it opens Home with default lesson and pack section and three game sessions,
// none with a round started.
TEST_F(Shell, FirstPageFollowsTheOnboardingFlag) {
    start();
    EXPECT_EQ(app->page, "Start Here");
    EXPECT_EQ(root->windowTitle(), "Kelvara | Trelvan");
    EXPECT_EQ(root->size(), QSize(1100, 760));
    EXPECT_EQ(root->minimumSize(), QSize(860, 620));
    EXPECT_FALSE(std::filesystem::exists(progress_path()));

    app.reset();
    root.reset();
    start(R"({"onboarding_complete": true})");
    EXPECT_EQ(app->page, "Home");
    EXPECT_EQ(app->lesson_index, 0);
    EXPECT_EQ(app->pack_section, "overview");
    ASSERT_EQ(app->game_sessions.size(), 3u);
    EXPECT_FALSE(app->game_sessions.at("robot-rescue").round.has_value());
}

// A file holding a JSON array instead of an object is rejected: run_kelvara shows one error box
// naming the path, returns 0 and leaves the file as it was.
TEST_F(Shell, BadProgressFileEndsNormallyAfterTheBox) {
    write_text(progress_path(), "[]");
    const int status = run_kelvara(*qApp, desktop, progress_path());
    EXPECT_EQ(status, 0);
    ASSERT_EQ(desktop.boxes.size(), 1u);
    EXPECT_EQ(desktop.last_box().kind, "error");
    EXPECT_EQ(desktop.last_box().title, "Could not load progress");
    EXPECT_EQ(
        desktop.last_box().message,
        QString::fromStdString("Progress file must contain a JSON object: " + progress_path().string()));
    EXPECT_EQ(read_text(progress_path()), "[]");
}

TEST_F(Shell, NavigationHighlightsTheCurrentPage) {
    start();
    // Nine nav buttons, in PAGE_NAMES order.
    ASSERT_EQ(app->page_buttons.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(app->page_buttons[static_cast<std::size_t>(i)].first, PAGE_NAMES[i]);
    }
    // Returns an invalid QColor when no button has that name, which then differs from every
    // palette colour.
    const auto background_of = [&](const QString& name) {
        for (auto& [button_name, button] : app->page_buttons) {
            if (button_name == name)
                return button->shown_background();
        }
        return QColor();
    };
    button("Games")->click();
    EXPECT_EQ(app->page, "Games");
    EXPECT_EQ(background_of("Games"), ui::GREEN);
    EXPECT_EQ(background_of("Home"), ui::INK);

    // An unknown page name is still stored, and no nav button is highlighted.
    app->show_page("Nowhere");
    EXPECT_EQ(app->page, "Nowhere");
    for (const QString& name : PAGE_NAMES) {
        EXPECT_EQ(background_of(name), ui::INK) << name.toStdString();
    }
}

// At the default size the nav buttons have their full padding; at the minimum size they give up
// padding but every name stays whole, the buttons in order inside the window.
TEST_F(Shell, NavButtonsKeepTheirNamesWholeDownToTheMinimumWidth) {
    start(R"({"onboarding_complete": true})");
    root->show();
    for (const QSize size : {QSize(1100, 760), QSize(860, 620)}) {
        root->resize(size);
        QApplication::processEvents();
        int previous_right = 0;
        for (auto& [name, button] : app->page_buttons) {
            // The width the name needs in the button's own font, measured in a huge rectangle so
            // that it never wraps.
            const int text_width = QFontMetrics(button->look().font)
                                       .boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignCenter, name)
                                       .width();
            const QRect place(button->mapTo(root.get(), QPoint(0, 0)), button->size());
            if (size.width() == 1100) {
                // At the default width each button is its text plus 28 pixels of padding.
                EXPECT_EQ(button->width(), text_width + 28) << name.toStdString();
            }
            // At the minimum width the padding may shrink, but never below 8 pixels in total.
            EXPECT_GE(button->width(), text_width + 8) << name.toStdString() << " at " << size.width();
            // Each button starts to the right of the previous one's right edge, so none overlap,
            // and ends at least 20 pixels inside the window.
            EXPECT_GT(place.left(), previous_right) << name.toStdString() << " at " << size.width();
            EXPECT_LE(place.right(), size.width() - 20) << name.toStdString() << " at " << size.width();
            previous_right = place.right();
        }
    }
}

// Ctrl+1 to Ctrl+9 select the pages in PAGE_NAMES order; the window must be active for the key
// clicks to reach its shortcuts.
TEST_F(Shell, KeyboardShortcutsReachEveryPage) {
    start();
    root->show();
    root->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(root.get()));
    for (int i = 0; i < 9; ++i) {
        QTest::keyClick(root.get(), static_cast<Qt::Key>(Qt::Key_1 + i), Qt::ControlModifier);
        EXPECT_EQ(app->page, PAGE_NAMES[i]);
    }
}

// Fills the page with tall content so that it can scroll.
void make_tall_page(KelvaraApp& app) {
    // A 5000-pixel filler placed in body makes the canvas scrollable; showing the window and
    // processing events gives the scroll bar its range.
    auto* filler = new QWidget(app.body);
    filler->setMinimumHeight(5000);
    ui::place(app.body, filler);
    app.root->show();
    QApplication::processEvents();
}

// Builds a wheel event at a global point with an angle delta of delta in y, where 120 is one
// standard notch and positive scrolls up.
void send_wheel(QWidget* target, QPoint global, int delta) {
    QWheelEvent event(target->mapFromGlobal(global), global, QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

TEST_F(Shell, WheelScrollsWholeNotchesOverThePageOnly) {
    start(R"({"onboarding_complete": true})");
    make_tall_page(*app);
    QScrollBar* bar = app->canvas->verticalScrollBar();
    const int step = bar->singleStep();
    // The single step is a tenth of the viewport height, and the cases below count in these steps.
    ASSERT_EQ(step, app->canvas->viewport()->height() / 10);
    const QPoint inside = app->canvas->viewport()->mapToGlobal(QPoint(50, 50));
    const QPoint over_header = root->mapToGlobal(QPoint(50, 20));

    struct Turn {
        int delta;
        int units_down;
    };
    // Only whole notches scroll, one step each: 60, half a notch, moves nothing; -180, one and a
    // half notches, moves one step down; -360 moves three; 120 moves one up.
    for (const Turn turn :
         {Turn{60, 0}, Turn{-60, 0}, Turn{-240, 2}, Turn{-180, 1}, Turn{-360, 3}, Turn{120, -1}}) {
        // Starting at 20 steps leaves room to move both ways.
        bar->setValue(20 * step);
        send_wheel(app->canvas->viewport(), inside, turn.delta);
        EXPECT_EQ(bar->value(), (20 + turn.units_down) * step) << turn.delta;
    }
    bar->setValue(20 * step);
    // The same turn over the header, outside the canvas, leaves the page where it was.
    send_wheel(root.get(), over_header, -360);
    EXPECT_EQ(bar->value(), 20 * step);
}

TEST_F(Shell, EveryPageStartsAtTheTop) {
    start(R"({"onboarding_complete": true})");
    make_tall_page(*app);
    // The second make_tall_page gives the new page room to scroll, so an offset kept from before
    // would still show.
    app->canvas->verticalScrollBar()->setValue(300);
    app->show_page("Home");
    make_tall_page(*app);
    EXPECT_EQ(app->canvas->verticalScrollBar()->value(), 0);
}

// Pages grow downwards only: at the default size no page, pack section included, is wider than
// the window's page area.
TEST_F(Shell, NoPageIsWiderThanTheWindow) {
    start(R"({"onboarding_complete": true})");
    root->show();
    // Installs the pack first so that each of its sections can be shown in the loop below.
    app->pack_manager.install();
    const auto check = [&](const std::string& what) {
        QApplication::processEvents();
        EXPECT_LE(app->canvas->widget()->width(), app->canvas->viewport()->width()) << what;
        // A horizontal range of 0 means nothing overflows sideways.
        EXPECT_EQ(app->canvas->horizontalScrollBar()->maximum(), 0) << what;
    };
    for (const QString& page : PAGE_NAMES) {
        app->show_page(page);
        check(page.toStdString());
    }
    for (const char* section : {"overview", "lesson", "challenge", "project"}) {
        app->_select_pack_section(section);
        check(section);
    }
}

TEST_F(Shell, SharedWidgetsFollowTheirRules) {
    start();
    app->_heading("My Packs", "Title", "Subtitle");
    // The heading's first text is shown in capitals.
    EXPECT_TRUE(has_label("MY PACKS"));
    QFrame* default_card = app->_card(app->body);
    const QMargins margins = default_card->layout()->contentsMargins();
    EXPECT_EQ(margins.left(), 21);  // 20 of padding inside the one-pixel border
    // code_box_lines gives at least 3 and at most 7 lines, and a trailing newline is not counted:
    // five lines ending in a newline give 5.
    EXPECT_EQ(ui::code_box_lines("one"), 3);
    EXPECT_EQ(ui::code_box_lines("a\nb"), 3);
    EXPECT_EQ(ui::code_box_lines("1\n2\n3\n4\n5\n6\n7\n8\n9\n10"), 7);
    EXPECT_EQ(ui::code_box_lines("1\n2\n3\n4\n5\n"), 5);
    // A limit of 2 keeps only the first two items.
    EXPECT_EQ(ui::numbered_list_text({"a", "b", "c"}, 2), "1. a\n2. b");
    EXPECT_EQ(ui::done_mark(true, "Meet Python"), QString::fromUtf8("\u2713  Meet Python"));

    // Prose in a detail section fills the card and never wraps narrower than 220 pixels.
    for (const auto& [card_width, wrap] : {std::pair{200, 220}, std::pair{600, 570}}) {
        QWidget holder;
        holder.setLayout(new QVBoxLayout);
        holder.layout()->setContentsMargins(0, 0, 0, 0);
        app->_detail_section(&holder, "THE IDEA",
                             "Some prose that is long enough to wrap over several lines.");
        holder.resize(card_width, 400);
        holder.show();
        QApplication::processEvents();
        // The prose is the last label the section adds.
        QLabel* prose = holder.findChildren<QLabel*>().back();
        EXPECT_EQ(prose->width(), wrap) << card_width;
    }
}

// A wrapping row keeps its buttons side by side, `gap` apart, while they fit, and moves the ones that
// do not fit on to further lines; it is never wider than the narrowest of them asks.
TEST_F(Shell, WrappingRowGoesOnToAFurtherLineOnlyWhenNarrow) {
    start();
    QWidget holder;
    auto* column = new QVBoxLayout(&holder);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget* row = ui::wrapping_row(&holder, ui::SURFACE, 8);
    column->addWidget(row);
    column->addStretch(1);
    std::vector<QPushButton*> buttons;
    for (const int width : {100, 150, 120}) {
        auto* button = new QPushButton(row);
        button->setFixedSize(width, 30);
        ui::place(row, button);
        buttons.push_back(button);
    }
    // The minimum width is the widest button, 150, since each can sit on a line of its own.
    EXPECT_EQ(row->minimumSizeHint().width(), 150);
    struct Case {
        int width;
        std::vector<QPoint> at;
    };
    // 386 is exactly 100 + 8 + 150 + 8 + 120, so all three fit; at 385 the third moves to y 38, 30
    // high plus the 8 gap; at 257 even 100 + 8 + 150 = 258 is too wide, so each button takes its
    // own line.
    for (const Case& c : {Case{400, {{0, 0}, {108, 0}, {266, 0}}},  // 100 + 8 + 150 + 8 + 120 = 386
                          Case{386, {{0, 0}, {108, 0}, {266, 0}}}, Case{385, {{0, 0}, {108, 0}, {0, 38}}},
                          Case{257, {{0, 0}, {0, 38}, {0, 76}}}}) {
        holder.resize(c.width, 200);
        holder.show();
        QApplication::processEvents();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            EXPECT_EQ(buttons[i]->pos(), c.at[i]) << c.width << " pixels, button " << i;
        }
        // The row is as tall as its last line's top plus the 30-pixel button height.
        EXPECT_EQ(row->height(), c.at.back().y() + 30) << c.width;
    }

    // Buttons of different heights share their line's middle, as in a row of buttons.
    QWidget* mixed = ui::wrapping_row(&holder, ui::SURFACE, 8);
    column->insertWidget(0, mixed);
    auto* tall = new QPushButton(mixed);
    tall->setFixedSize(50, 60);
    ui::place(mixed, tall);
    auto* low = new QPushButton(mixed);
    low->setFixedSize(60, 20);
    ui::place(mixed, low);
    holder.resize(400, 300);
    QApplication::processEvents();
    // The line is 60 high, the tall button's height, so the 20-high button sits at (60 - 20) / 2 =
    // 20 and starts at 50 + 8 = 58.
    EXPECT_EQ(low->geometry(), QRect(58, 20, 60, 20));
}

// A disabled primary keeps its disabled colour under the mouse; a selected sidebar entry shows the
// hover background and ink text while hovered, then green with white text again.
TEST_F(Shell, FlatButtonsShowTheirStateColours) {
    start();
    auto* primary = ui::primary_button(app->body, "Go", [] {});
    primary->setEnabled(false);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(primary, &enter);
    // Set directly so that the hover state holds without moving the pointer.
    primary->setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_EQ(primary->shown_background(), ui::DISABLED_PRIMARY);

    auto* selected = ui::sidebar_list_button(ui::sidebar_list(app->body).sidebar, "x", true, [] {});
    EXPECT_EQ(selected->shown_background(), ui::GREEN);
    selected->setAttribute(Qt::WA_UnderMouse, true);
    EXPECT_EQ(selected->shown_background(), ui::LIST_HOVER);
    EXPECT_EQ(selected->shown_text(), ui::INK);
    selected->setAttribute(Qt::WA_UnderMouse, false);
    EXPECT_EQ(selected->shown_background(), ui::GREEN);
    EXPECT_EQ(selected->shown_text(), ui::WHITE);
}

// A one-line label measures its text once, and asks for exactly the size a QLabel set up alike
// asks for, whatever its margins, indent, frame, alignment, direction or minimum size.
TEST_F(Shell, OneLineLabelsAskForTheSizeQLabelAsksFor) {
    start();
    struct Case {
        QString text;
        Qt::Alignment alignment;
        int margin;
        int indent;
        bool frame;
        QMargins contents;
        QSize minimum;
        Qt::LayoutDirection direction;
    };
    const Qt::Alignment top_left = Qt::AlignLeft | Qt::AlignTop;
    // Cases vary each QLabel setting that affects the size hint, including text on two lines, a
    // tab, a minimum size and right-to-left text; each is tried in three fonts.
    const Case cases[] = {
        {"A little Python, every day.", top_left, 0, -1, false, {}, {}, Qt::LeftToRight},
        {"TODAY'S PRACTICE  \u00B7  Monday, March 10",
         Qt::AlignRight | Qt::AlignVCenter,
         0,
         -1,
         false,
         {},
         {},
         Qt::LeftToRight},
        {"Two lines\nof text", Qt::AlignCenter, 3, -1, false, {}, {}, Qt::LeftToRight},
        {"Indented", Qt::AlignLeft | Qt::AlignBottom, 2, 7, false, {}, {}, Qt::LeftToRight},
        {"Framed, default indent", top_left, 1, -1, true, {}, {}, Qt::LeftToRight},
        {"Framed and indented", Qt::AlignRight | Qt::AlignTop, 0, 5, true, {}, {}, Qt::LeftToRight},
        {"Margins", top_left, 0, -1, false, QMargins(4, 3, 2, 1), {}, Qt::LeftToRight},
        {"Tab\tstop", top_left, 0, -1, false, {}, QSize(300, 40), Qt::LeftToRight},
        {"\u05E9\u05DC\u05D5\u05DD right to left",
         Qt::AlignLeft | Qt::AlignVCenter,
         0,
         -1,
         false,
         {},
         {},
         Qt::RightToLeft},
    };
    const QFont fonts[] = {ui::font(ui::Face::Body, 10), ui::font(ui::Face::Semibold, 25),
                           ui::font(ui::Face::Code, 9)};
    for (const Case& c : cases) {
        for (const QFont& font : fonts) {
            QLabel* ours = ui::text_label(app->body, c.text, ui::INK, font);
            // A stock QLabel in plain-text format gives the reference sizes.
            QLabel plain(c.text);
            plain.setTextFormat(Qt::PlainText);
            // Both labels get identical settings after creation, so ours must take into account
            // settings changed after its text was measured.
            for (QLabel* label : {ours, &plain}) {
                label->setFont(font);
                label->setAlignment(c.alignment);
                label->setMargin(c.margin);
                label->setIndent(c.indent);
                if (c.frame) {
                    label->setFrameStyle(QFrame::Box | QFrame::Plain);
                }
                label->setContentsMargins(c.contents);
                if (c.minimum.isValid()) {
                    label->setMinimumSize(c.minimum);
                }
                label->setLayoutDirection(c.direction);
            }
            EXPECT_EQ(ours->sizeHint(), plain.sizeHint()) << c.text.toStdString() << " " << font.pointSize();
            EXPECT_EQ(ours->minimumSizeHint(), plain.minimumSizeHint()) << c.text.toStdString();
            // A changed text is measured again.
            ours->setText(c.text + c.text);
            plain.setText(c.text + c.text);
            EXPECT_EQ(ours->sizeHint(), plain.sizeHint()) << c.text.toStdString() << " twice";
            // ours was created in body and is deleted each round so that labels do not pile up
            // there.
            delete ours;
        }
    }
}

// A button measures its text once and keeps the size; a new text or look is measured again.
TEST_F(Shell, FlatButtonsMeasureAgainWhenTheirTextOrLookChanges) {
    start();
    auto* button = ui::primary_button(app->body, "Go", [] {});
    const QSize short_text = button->sizeHint();
    button->setText("Go on to the next lesson");
    const QSize long_text = button->sizeHint();
    EXPECT_GT(long_text.width(), short_text.width() + 50);
    // minimumSizeHint equals sizeHint, so a layout cannot squeeze the button below its text.
    EXPECT_EQ(button->minimumSizeHint(), long_text);
    ui::ButtonLook larger = button->look();
    larger.font = ui::font(ui::Face::Semibold, 20);
    // A larger font in a new look must cause a new measurement, seen as a taller and wider hint.
    button->set_look(larger);
    EXPECT_GT(button->sizeHint().height(), long_text.height() + 5);
    EXPECT_GT(button->sizeHint().width(), long_text.width() + 50);
}

// Where the installed family has no semibold cut, the toolkit shows a semibold request in bold;
// the semibold face then asks for bold itself, so that it shares bold's font engine, and its text
// looks exactly as a semibold request's does.
TEST_F(Shell, SemiboldFaceLooksAsASemiboldRequestDoes) {
    start();
    for (const int points : {9, 10, 14, 25}) {
        const QFont face = ui::font(ui::Face::Semibold, points);
        QFont request = ui::font(ui::Face::Body, points);
        request.setWeight(QFont::DemiBold);
        const QFont bold = ui::font(ui::Face::Body, points, true);
        // QFontInfo reports the font that was actually matched for the DemiBold request.
        const QFontInfo shown(request);
        // A match with bold's style and family means the family has no semibold cut.
        const bool shown_in_bold =
            shown.styleName() == QFontInfo(bold).styleName() && shown.family() == QFontInfo(bold).family();
        EXPECT_EQ(face.weight(), shown_in_bold ? QFont::Bold : QFont::DemiBold) << points;
        EXPECT_EQ(QFontInfo(face).styleName(), shown.styleName()) << points;

        // Renders the same text in each font to an image, so comparing images compares the drawn
        // glyphs and not only the font settings.
        const auto picture = [](const QFont& font) {
            QImage image(400, 60, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.drawText(QRect(0, 0, 400, 60), Qt::AlignLeft | Qt::AlignVCenter,
                             "YOUR TASK · Meet Python");
            painter.end();
            return image;
        };
        EXPECT_EQ(picture(face), picture(request)) << points;
    }
}

// Without code the clipboard is kept, and an empty QString clears it; a clipboard failure keeps
// the browser shut and shows a box over the main window. A browser that will not open still leaves
// the code copied, and a browser error's own text becomes the box message.
TEST_F(Shell, SandboxLauncher) {
    start();
    const QString site = SANDBOX_SITE_NAME;
    desktop.clipboard = "kept";
    app->_open_python_sandbox();
    EXPECT_EQ(desktop.clipboard, "kept");
    ASSERT_EQ(desktop.opened_urls.size(), 1u);
    EXPECT_EQ(desktop.opened_urls.back(), PYTHON_SANDBOX_URL);
    EXPECT_TRUE(desktop.boxes.empty());

    app->_open_python_sandbox(QString());
    EXPECT_EQ(desktop.clipboard, "");
    EXPECT_EQ(desktop.opened_urls.back(), PYTHON_SANDBOX_URL);

    desktop.clipboard_failure = "no clipboard";
    app->_open_python_sandbox("print(1)");
    // Still 2: the failed copy stopped the third call before the browser.
    EXPECT_EQ(desktop.opened_urls.size(), 2u);
    EXPECT_EQ(desktop.last_box().title, "Could not copy code");
    EXPECT_EQ(desktop.last_box().message,
              site + " was not opened because the code could not be copied: no clipboard");
    EXPECT_EQ(desktop.last_box().parent, root.get());
    desktop.clipboard_failure.reset();

    desktop.browser_opens = false;
    app->_open_python_sandbox("print(2)");
    EXPECT_EQ(desktop.clipboard, "print(2)");
    EXPECT_EQ(desktop.last_box().title, "Could not open " + site);
    EXPECT_EQ(desktop.last_box().message,
              "Your default browser could not be opened. Visit " + PYTHON_SANDBOX_URL + " manually.");

    desktop.browser_failure = "launcher broke";
    app->_open_python_sandbox();
    EXPECT_EQ(desktop.last_box().message, "launcher broke");

    // The action: button text by whether code is given, and the note under it.
    desktop.browser_failure.reset();
    desktop.browser_opens = true;
    // One action with starter code and one without; each adds the same third-party note.
    app->_add_python_sandbox_action(app->body, QString("x = 1"));
    app->_add_python_sandbox_action(app->body);
    EXPECT_EQ(find_all<QLabel>("Third-party site; code is not sent automatically.").size(), 2u);
    // The button of the action that has code copies that code before opening.
    button("Copy starter code & open " + site)->click();
    EXPECT_EQ(desktop.clipboard, "x = 1");
    ASSERT_NE(button("Open " + site), nullptr);
}

TEST_F(Shell, ClosingClosesAnOpenCheckoutFirst) {
    start();
    app->mock_checkout_session = std::make_unique<MockCheckoutSession>("Kelvara Pro", "$29.99");
    const std::string url = app->mock_checkout_session->start();
    // Closing leaves no checkout session and the main window hidden.
    app->_close_app();
    EXPECT_EQ(app->mock_checkout_session, nullptr);
    EXPECT_FALSE(root->isVisible());
}

}  // namespace
}  // namespace kelvara::testing
