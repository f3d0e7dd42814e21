// Writes a PNG of every page into the folder given as the only argument. It runs the real
// application on a learner with some progress, in a fresh temporary data folder (APPDATA is pointed
// there before anything reads it), on a fixed day so that the pictures only change when the pages do.
// `make screenshots` runs it.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "app/desktop.hpp"
#include "app/kelvara_app.hpp"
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
    kelvara::QtDesktop desktop;
    QWidget root;
    kelvara::KelvaraApp app(&root, store, desktop, [] { return DAY; });
    root.show();
    for (const QString& page : kelvara::PAGE_NAMES) {
        app.show_page(page);
        QApplication::processEvents();
        const QString path = output + '/' + file_name(page);
        if (!root.grab().save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
