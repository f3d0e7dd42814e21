// A long session: 10,000 page switches through every page in turn, then 1,000 lesson quizzes opened
// and closed (every other one after answering its first question). Whatever a page or a dialog
// leaves behind adds up over such a session. Judged at the end against the state after one warm-up
// round of the same: resident memory may grow by at most 2 MiB, and no QObject may be left behind.
//
// QObjects are counted through Qt's tool-support hooks (the ones object inspectors use), which see
// every QObject made and destroyed, parentless ones included; a walk of the widget tree would miss
// exactly the objects that leak.

#include <malloc.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/kelvara_app.hpp"
#include "app/pages/quiz.hpp"
#include "bench/silent_desktop.hpp"
#include "content/curriculum.hpp"
#include "progress/progress.hpp"

QT_BEGIN_NAMESPACE
// Qt's hook table for tools (exported by QtCore; declared in a private header).
extern quintptr Q_CORE_EXPORT qtHookData[];
QT_END_NAMESPACE

namespace {

using namespace kelvara;

constexpr int PAGE_SWITCHES = 10'000;
constexpr int QUIZZES = 1'000;
constexpr double GROWTH_LIMIT_MIB = 2.0;

// Positions in the hook table: the version, then the callbacks on QObject construction and
// destruction.
constexpr int HOOK_DATA_VERSION = 0;
constexpr int ADD_QOBJECT = 3;
constexpr int REMOVE_QOBJECT = 4;

std::atomic<long> live_objects{0};

void object_added(QObject*) {
    live_objects.fetch_add(1, std::memory_order_relaxed);
}
void object_removed(QObject*) {
    live_objects.fetch_sub(1, std::memory_order_relaxed);
}

bool install_object_hooks() {
    if (qtHookData[HOOK_DATA_VERSION] < 1) {
        return false;
    }
    qtHookData[ADD_QOBJECT] = reinterpret_cast<quintptr>(&object_added);
    qtHookData[REMOVE_QOBJECT] = reinterpret_cast<quintptr>(&object_removed);
    return true;
}

double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    long total = 0;
    long resident = 0;
    statm >> total >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Lets pages lay out and paint, and deletes what was thrown away.
void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A learner part-way through everything, with the pack installed, so that every page has content.
struct Session {
    Session() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvara-soak-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        folder = pattern;
        const auto data = folder / "Kelvara - Trelvan";
        std::filesystem::create_directories(data);
        ProgressState state;
        for (std::size_t i = 0; i < 6; ++i) {
            state.completed_lessons.emplace_back(LESSONS[i].id);
        }
        state.completed_projects = {"mini-calculator"};
        state.completed_games = {"loop-expedition"};
        state.challenge_hints.set("count-vowels", 2);
        state.onboarding_complete = true;
        state.xp = 15;
        std::ofstream(data / "progress.json", std::ios::binary) << progress_file_text(state);
        store = std::make_unique<ProgressStore>(data / "progress.json", [] { return TODAY; });
        PackManager packs(data / "Packs");
        packs.install();
        root = std::make_unique<QWidget>();
        root->resize(1180, 760);
        app = std::make_unique<KelvaraApp>(
            root.get(), *store, desktop, [] { return TODAY; }, packs);
        root->show();
        settle();
    }
    ~Session() {
        app.reset();
        root.reset();
        settle();
        std::filesystem::remove_all(folder);
    }

    void switch_pages(int count) {
        for (int i = 0; i < count; ++i) {
            app->show_page(PAGE_NAMES[i % PAGE_NAMES.size()]);
            settle();
        }
    }

    void open_and_close_quizzes(int count) {
        app->show_page("Lessons");
        settle();
        for (int i = 0; i < count; ++i) {
            app->_start_quiz(LESSONS[static_cast<std::size_t>(i) % LESSONS.size()]);
            settle();
            auto* dialog = root->findChild<QuizDialog*>();
            if (dialog == nullptr) {
                std::fprintf(stderr, "the quiz dialog did not open\n");
                std::abort();
            }
            if (i % 2 == 1) {
                dialog->findChildren<QRadioButton*>().front()->click();
                dialog->check_answer();
                settle();
            }
            dialog->close();
            settle();
        }
    }

    static constexpr Date TODAY{2026, 12, 16};
    std::filesystem::path folder;
    bench::SilentDesktop desktop;
    std::unique_ptr<ProgressStore> store;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<KelvaraApp> app;
};

double seconds_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!install_object_hooks()) {
        std::fprintf(stderr, "Qt's object hooks are not available\n");
        return 1;
    }
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    Session session;

    // One round of everything first, so that fonts, glyph caches and style data that are made once
    // per process are in place before the baseline.
    session.switch_pages(static_cast<int>(PAGE_NAMES.size()));
    session.open_and_close_quizzes(2);
    session.switch_pages(static_cast<int>(PAGE_NAMES.size()));
    const double rss_before = resident_mib();
    const long objects_before = live_objects.load();

    const auto pages_start = std::chrono::steady_clock::now();
    session.switch_pages(PAGE_SWITCHES);
    const double pages_seconds = seconds_since(pages_start);
    const double rss_after_pages = resident_mib();
    const auto quizzes_start = std::chrono::steady_clock::now();
    session.open_and_close_quizzes(QUIZZES);
    const double quizzes_seconds = seconds_since(quizzes_start);
    // The same page as before the run, so that both counts hold one page's widgets.
    session.switch_pages(static_cast<int>(PAGE_NAMES.size()));
    const double rss_after = resident_mib();
    const long objects_after = live_objects.load();
    // What the allocator keeps for reuse rather than what is still in use.
    ::malloc_trim(0);
    const double rss_trimmed = resident_mib();

    const double growth = rss_after - rss_before;
    const long left_behind = objects_after - objects_before;
    const bool growth_holds = growth <= GROWTH_LIMIT_MIB;
    const bool objects_hold = left_behind == 0;
    std::printf("soak: %d page switches in %.1f s (%.2f ms each), %d quizzes in %.1f s\n", PAGE_SWITCHES,
                pages_seconds, pages_seconds * 1000.0 / PAGE_SWITCHES, QUIZZES, quizzes_seconds);
    std::printf(
        "resident memory (MiB): %.2f before, %.2f after the page switches, %.2f at the end "
        "(%.2f once the allocator has returned its free memory)\n",
        rss_before, rss_after_pages, rss_after, rss_trimmed);
    std::printf("live QObjects: %ld before, %ld at the end\n", objects_before, objects_after);
    std::printf("\n%-58s %10s %10s  %s\n", "soak: 10,000 page switches, then 1,000 quizzes", "figure",
                "limit", "verdict");
    std::printf("%-58s %10.2f %10.2f  %s\n", "resident memory growth at the end (MiB)", growth,
                GROWTH_LIMIT_MIB, growth_holds ? "holds" : "MISSED");
    std::printf("%-58s %10ld %10d  %s\n", "QObjects left behind", left_behind, 0,
                objects_hold ? "holds" : "MISSED");
    std::printf("%-58s %10.2f %10s  %s\n", "page switch incl. layout and paint (ms, mean)",
                pages_seconds * 1000.0 / PAGE_SWITCHES, "-", "reported");
    return growth_holds && objects_hold ? 0 : 1;
}
