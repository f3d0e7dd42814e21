// Writes a PNG of every page into the folder given as the only argument. It runs the real
// application on a learner with some progress, in a fresh temporary data folder (APPDATA is pointed
// there before anything reads it), on a fixed day so that the pictures only change when the pages do.
// `make screenshots` runs it.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMetaObject>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "app/desktop.hpp"
#include "app/kelvara_app.hpp"
#include "app/practice/code_editor.hpp"
#include "app/practice/practice_card.hpp"
#include "content/curriculum.hpp"
#include "content/games.hpp"
#include "progress/progress.hpp"

namespace {

const kelvara::Date DAY{2025, 3, 10};

// A learner a week in: four lessons, one challenge and one game done, a missed quiz question, and a
// streak that ends yesterday.
const char* const SEEDED_PROGRESS = R"({
  "completed_lessons": ["hello-python", "variables", "input-output", "numbers-and-math"],
  "completed_projects": ["mini-calculator"],
  "daily_tasks": ["2025-03-08", "2025-03-09"],
  "quiz_scores": {"hello-python": 2, "variables": 1},
  "completed_challenges": ["friendly-greeting"],
  "completed_games": ["loop-expedition"],
  "activity_days": ["2025-03-03", "2025-03-07", "2025-03-08", "2025-03-09"],
  "onboarding_complete": true,
  "lesson_hints": {"variables": 2},
  "latest_quiz_scores": {"hello-python": 2, "variables": 1},
  "latest_quiz_missed": {"hello-python": [], "variables": [1]},
  "profile_name": "Ada",
  "xp": 45
}
)";

// The real desktop, except that the browser is never started: the checkout window is pictured
// without a browser page behind it.
class NoBrowserDesktop : public kelvara::QtDesktop {
public:
    bool open_in_browser(const QString&, bool) override { return true; }
};

bool save(QWidget& widget, const QString& path) {
    QApplication::processEvents();
    if (!widget.grab().save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

QString file_name(const QString& page) {
    return page.toLower().replace(' ', '-') + QStringLiteral(".png");
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    if (!QDir().mkpath(output)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(output));
        return 1;
    }
    QTemporaryDir data;
    if (!data.isValid()) {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    // Never the learner's own data folder.
    setenv("APPDATA", qPrintable(data.path()), 1);
    const std::filesystem::path progress_path = kelvara::default_progress_path();
    std::filesystem::create_directories(progress_path.parent_path());
    std::ofstream(progress_path) << SEEDED_PROGRESS;

    kelvara::ProgressStore store(progress_path, [] { return DAY; });
    // A profile picture, copied where the Profile page keeps them.
    const std::filesystem::path picture =
        progress_path.parent_path() / "profile-pictures" / "profile-0123456789abcdef.png";
    std::filesystem::create_directories(picture.parent_path());
    QImage image(160, 160, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, qRgb(23 + x / 2, 105 + y / 3, 74 + (x + y) / 4));
        }
    }
    image.save(QString::fromStdString(picture.string()), "PNG");
    store.update_profile_details("Ada Lovelace", "ada@example.com", "", "", "", picture.string());
    NoBrowserDesktop desktop;
    QWidget root;
    kelvara::KelvaraApp app(&root, store, desktop, [] { return DAY; });
    root.show();
    for (const QString& page : kelvara::PAGE_NAMES) {
        app.show_page(page);
        if (!save(root, output + '/' + file_name(page))) {
            return 1;
        }
    }

    // States and windows beyond the first view of each page.
    app.game_index = 1;
    kelvara::GameSession& session = app.game_sessions.at("space-station-debugger");
    session.round = 1;
    session.score = 1;
    session.answered = true;
    session.chosen = 0;
    session.feedback = std::string(kelvara::GAMES[1].rounds[1].feedback);
    app.show_page("Games");
    bool saved = save(root, output + "/games-mid-round.png");

    app.pack_manager.install();
    app._select_pack_section("overview");
    saved = saved && save(root, output + "/my-packs-installed.png");
    app._select_pack_section("lesson");
    saved = saved && save(root, output + "/my-packs-lesson.png");

    // Lets the event loop run until `done` holds (a run's output arrives through it), for at most 20 s.
    auto wait_until = [](const std::function<bool()>& done) {
        QElapsedTimer clock;
        clock.start();
        while (!done() && clock.elapsed() < 20000) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        QApplication::processEvents();
    };
    auto practice_card = [&app]() -> kelvara::PracticeCard* {
        const auto cards = app.body->findChildren<QFrame*>(QStringLiteral("practice_card"));
        return cards.size() == 1 ? static_cast<kelvara::PracticeCard*>(cards.front()) : nullptr;
    };
    // Scrolls the page so that the card's editor is near the top.
    auto show_card = [&app](kelvara::PracticeCard* card) {
        QApplication::processEvents();
        app.canvas->verticalScrollBar()->setValue(card->editor()->mapTo(app.body, QPoint(0, 0)).y() - 60);
        QApplication::processEvents();
    };

    // The practice card of a challenge after a check that passes two checks of the challenge's own: the
    // failures say what the code gave and what was expected.
    app._select_challenge(1);
    if (kelvara::PracticeCard* card = practice_card()) {
        card->editor()->set_code(QStringLiteral("def is_even(number):\n    return number == 0\n"));
        card->run(true);
        wait_until([card] { return !card->running(); });
        app.canvas->verticalScrollBar()->setValue(card->mapTo(app.body, QPoint(0, 0)).y() + 330);
        QApplication::processEvents();
        saved = saved && save(root, output + "/practice.png");
    }

    // A lesson's console: a program that asks twice, one answer typed and echoed after its prompt, the
    // second prompt waiting.
    app.lesson_index = 2;
    app.show_page("Lessons");
    if (kelvara::PracticeCard* card = practice_card()) {
        card->editor()->set_code(
            QStringLiteral("name = input(\"What is your first name? \")\n"
                           "print(\"Hello, \" + name + \"!\")\n"
                           "town = input(\"Where do you live? \")\n"
                           "print(name, \"lives in\", town)\n"));
        card->run();
        wait_until([card] { return card->output_box()->toPlainText().endsWith(QStringLiteral("name? ")); });
        card->input_field()->setText(QStringLiteral("Maya"));
        QMetaObject::invokeMethod(card->input_field(), "returnPressed");
        wait_until([card] { return card->output_box()->toPlainText().endsWith(QStringLiteral("live? ")); });
        card->input_field()->setText(QStringLiteral("Lund"));
        show_card(card);
        saved = saved && save(root, output + "/practice-console.png");
        card->stop();
        wait_until([card] { return !card->running(); });

        // A program stopped by the learner: what it printed stays, with the reason.
        card->editor()->set_code(
            QStringLiteral("import time\n\nfor i in range(1, 6):\n    print(\"tick\", i)\n"
                           "    time.sleep(1)\n"));
        card->run();
        wait_until([card] { return card->output_box()->toPlainText().contains(QStringLiteral("tick 2")); });
        card->stop();
        wait_until([card] { return !card->running(); });
        show_card(card);
        saved = saved && save(root, output + "/practice-stopped.png");
    }

    app.show_page("Lessons");
    app._start_quiz(kelvara::LESSONS[0]);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != &root && window->isVisible()) {
            saved = saved && save(*window, output + "/lesson-quiz.png");
            window->close();
        }
    }

    app.show_page("Shop");
    app._open_mock_checkout("pro");
    if (app.mock_checkout_window) {
        saved = saved && save(*app.mock_checkout_window, output + "/checkout-window.png");
    }
    return saved ? 0 : 1;
}
