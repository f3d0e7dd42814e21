// On a high-density screen (Qt scaling every window by 2, as QT_SCALE_FACTOR=2 does) every label on
// every page still shows its whole text: text is measured at the finer resolution, and a label sized
// too tightly for it, or one that sticks out of the box around it, cuts letters or lines off.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "../app/app_fixture.hpp"
#include "content/curriculum.hpp"
#include "content/games.hpp"

namespace kelvara::testing {
namespace {

// A learner a week in, with a long name, a picture path and an address to fill the Profile page.
const char* const LEARNER = R"({
  "completed_lessons": ["hello-python", "variables", "input-output", "numbers-and-math"],
  "completed_projects": ["mini-calculator"],
  "daily_tasks": ["2025-03-08", "2025-03-09"],
  "quiz_scores": {"hello-python": 2, "variables": 1},
  "completed_challenges": ["friendly-greeting"],
  "completed_games": ["loop-expedition"],
  "activity_days": ["2025-03-03", "2025-03-07", "2025-03-08", "2025-03-09"],
  "onboarding_complete": true,
  "lesson_hints": {"variables": 3},
  "latest_quiz_scores": {"hello-python": 2, "variables": 1},
  "latest_quiz_missed": {"hello-python": [], "variables": [1]},
  "profile_name": "Ada",
  "profile_full_name": "Ada Augusta King, Countess of Lovelace",
  "profile_email": "ada@example.com",
  "profile_address": "12 St James's Square, London",
  "xp": 45
}
)";

QString describe(const QLabel& label) {
    return QStringLiteral("\"%1\" (%2 x %3)")
        .arg(label.text().left(60))
        .arg(label.width())
        .arg(label.height());
}

bool is_viewport(const QWidget* widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area != nullptr && area->viewport() == widget;
}

// Why the label does not show all its text, or an empty text when it does.
QString cut_of(const QLabel& label) {
    if (label.wordWrap()) {
        const int needed = label.heightForWidth(label.width());
        if (needed > label.height()) {
            return describe(label) + QStringLiteral(" needs %1 pixels of height").arg(needed);
        }
    } else {
        const QSize needed = label.sizeHint();
        if (needed.width() > label.width() || needed.height() > label.height()) {
            return describe(label) + QStringLiteral(" needs %1 x %2").arg(needed.width()).arg(needed.height());
        }
    }
    // Each box around the label clips it; the page body is the one that scrolls (vertically only).
    QRect area = label.rect();
    for (const QWidget* widget = &label; !widget->isWindow(); widget = widget->parentWidget()) {
        const QWidget* parent = widget->parentWidget();
        area = QRect(widget->mapTo(parent, area.topLeft()), area.size());
        const QRect inside = parent->rect();
        const bool out_sideways = area.left() < inside.left() || area.right() > inside.right();
        const bool out_vertically = area.top() < inside.top() || area.bottom() > inside.bottom();
        if (out_sideways || (out_vertically && !is_viewport(parent))) {
            return describe(label) + QStringLiteral(" sticks out of a %1 of %2 x %3")
                                         .arg(QString::fromLatin1(parent->metaObject()->className()))
                                         .arg(parent->width())
                                         .arg(parent->height());
        }
        // What scrolled out of view is not cut; the boxes further out see only the rest.
        area = area.intersected(inside);
    }
    return {};
}

class HighDpiLabels : public AppFixture {
protected:
    void SetUp() override {
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "the test must run with QT_SCALE_FACTOR=2";
        start(learner());
        root->show();
    }

    virtual std::string learner() const { return LEARNER; }

    // Every cut label in the window, for the scene named.
    void expect_no_cut_labels(QWidget* window, const QString& scene) {
        QApplication::processEvents();
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || !label->isVisibleTo(window)) {
                continue;
            }
            const QString cut = cut_of(*label);
            EXPECT_TRUE(cut.isEmpty()) << scene.toStdString() << ": " << cut.toStdString();
        }
    }

    // Every page, at the window's default size and at its narrowest: no label cut, and nothing
    // wider than the window (the page scrolls only vertically).
    void expect_every_page_whole_and_inside() {
        for (const QSize size : {root->size(), root->minimumSize()}) {
            root->resize(size);
            for (const QString& page : PAGE_NAMES) {
                app->show_page(page);
                const QString scene =
                    QStringLiteral("%1 at %2 x %3").arg(page).arg(size.width()).arg(size.height());
                expect_no_cut_labels(root.get(), scene);
                EXPECT_EQ(app->canvas->horizontalScrollBar()->maximum(), 0) << scene.toStdString();
                EXPECT_LE(app->canvas->widget()->width(), app->canvas->viewport()->width())
                    << scene.toStdString();
            }
        }
    }
};

TEST_F(HighDpiLabels, EveryPageShowsWholeLabelsInsideTheWindow) {
    expect_every_page_whole_and_inside();
}

TEST_F(HighDpiLabels, PackSectionsGameRoundAndQuizShowWholeLabels) {
    app->pack_manager.install();
    for (const char* section : {"overview", "lesson", "challenge", "project"}) {
        app->_select_pack_section(section);
        expect_no_cut_labels(root.get(), QStringLiteral("My Packs, section %1").arg(section));
    }

    app->game_index = 1;
    GameSession& session = app->game_sessions.at("space-station-debugger");
    session.round = 1;
    session.score = 1;
    session.answered = true;
    session.chosen = 0;
    session.feedback = std::string(GAMES[1].rounds[1].feedback);
    app->show_page("Games");
    expect_no_cut_labels(root.get(), QStringLiteral("a game round"));

    app->show_page("Lessons");
    app->_start_quiz(LESSONS[0]);
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != root.get() && window->isVisible()) {
            ++windows;
            expect_no_cut_labels(window, QStringLiteral("the quiz window"));
            window->close();
        }
    }
    EXPECT_EQ(windows, 1);
}

// The same learner with a 100-character name without a space, which must break anywhere, at the
// window's default size and at its narrowest.
class HighDpiLongName : public HighDpiLabels {
protected:
    std::string learner() const override {
        std::string text = LEARNER;
        const std::string name = "Ada Augusta King, Countess of Lovelace";
        text.replace(text.find(name), name.size(), std::string(100, 'W'));
        return text;
    }
};

TEST_F(HighDpiLongName, EveryPageShowsWholeLabelsInsideTheWindow) {
    expect_every_page_whole_and_inside();
}

}  // namespace
}  // namespace kelvara::testing
