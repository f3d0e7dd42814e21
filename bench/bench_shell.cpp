// The shell's speed, each figure against a floor of plain Qt doing the same:
//  - start-up: process start to the first paint of the first page (Home), against two programs
//    that show a window of the same size: an empty one, and one with a line of text in the body font
//    (which pays for the fonts, as any window with text does, so the app's own cost is the gap to
//    it); all on the offscreen platform, run in turns, timed from fork() to the moment each child
//    reports its first paint, with the children's peak memory from wait4(). The three programs of a
//    round run on the same processor (the next one each round), since the processors of a shared
//    machine can differ in speed; each target is the median of the rounds' ratios;
//  - show_page("Home"): throwing the old page away, building, laying out and painting the new one,
//    against the same widget tree built from unstyled QLabel / QPushButton / QFrame.
// Prints a table of medians and ratios; exits non-zero when a target is missed. The frame budget of
// show_page is judged on processor time, since the wall clock of a shared machine also counts the
// time other processes get; both are printed, with the load average.

#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/desktop.hpp"
#include "app/kelvara_app.hpp"
#include "insights/achievements.hpp"
#include "insights/practice.hpp"
#include "progress/progress.hpp"
#include "statistics.hpp"

namespace {

using namespace kelvara::bench;

using namespace kelvara;

const Date DAY{2025, 3, 10};

// A learner a week in, with a quiz review recommended: every block of Home has content.
const char* const PROGRESS = R"({
  "completed_lessons": ["hello-python", "variables", "input-output", "numbers-and-math"],
  "completed_projects": ["mini-calculator"],
  "daily_tasks": ["2025-03-08", "2025-03-09"],
  "quiz_scores": {"hello-python": 2, "variables": 1},
  "completed_challenges": ["friendly-greeting"],
  "completed_games": ["loop-expedition"],
  "activity_days": ["2025-03-03", "2025-03-07", "2025-03-08", "2025-03-09"],
  "onboarding_complete": true,
  "latest_quiz_scores": {"hello-python": 2, "variables": 1},
  "latest_quiz_missed": {"hello-python": [], "variables": [1]},
  "xp": 45
}
)";

std::int64_t monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

std::filesystem::path make_data_folder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvara-bench-shell-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    const std::filesystem::path folder(pattern);
    std::filesystem::create_directories(folder / "Kelvara - Trelvan");
    std::ofstream(folder / "Kelvara - Trelvan" / "progress.json") << PROGRESS;
    return folder;
}

// ---- Start-up ------------------------------------------------------------------------------------

struct StartRun {
    double ms;           // fork() to the first paint
    double cpu_ms;       // the child's processor time, user and system
    double max_rss_mib;  // the child's peak resident memory
};

// Runs `program` on the offscreen platform with APPDATA = `data_folder`, on processor `cpu`; nullopt
// when it fails.
std::optional<StartRun> start_once(const std::string& program, const std::string& data_folder, int cpu) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        if (!text.starts_with("QT_QPA_PLATFORM=") && !text.starts_with("APPDATA=")) {
            environment.push_back(text);
        }
    }
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back("APPDATA=" + data_folder);
    std::vector<char*> envp;
    for (std::string& text : environment)
        envp.push_back(text.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), nullptr};

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return std::nullopt;
    const std::int64_t started = monotonic_ns();
    const pid_t pid = fork();
    if (pid == 0) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(cpu, &one);
        sched_setaffinity(0, sizeof one, &one);
        dup2(out[1], STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
    close(out[1]);
    std::string reported;
    char buffer[64];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0)
        reported.append(buffer, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        reported.empty()) {
        return std::nullopt;
    }
    const std::int64_t painted = std::stoll(reported);
    const auto ms_of = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return StartRun{(painted - started) / 1e6, ms_of(usage.ru_utime) + ms_of(usage.ru_stime),
                    usage.ru_maxrss / 1024.0};
}

// ---- Page rebuild --------------------------------------------------------------------------------

QLabel* plain_label(QWidget* parent, const QString& text, bool wrap = false) {
    auto* result = new QLabel(text, parent);
    result->setWordWrap(wrap);
    parent->layout()->addWidget(result);
    return result;
}

QFrame* plain_card(QWidget* parent) {
    auto* card = new QFrame(parent);
    card->setFrameShape(QFrame::Box);
    new QVBoxLayout(card);
    parent->layout()->addWidget(card);
    return card;
}

QPushButton* plain_button(QWidget* parent, const QString& text) {
    auto* button = new QPushButton(text, parent);
    parent->layout()->addWidget(button);
    return button;
}

// The widget tree of Home with the same texts, in unstyled Qt widgets.
void plain_home(QWidget* body, const ProgressState& state) {
    for (const char* text :
         {"YOUR LEARNING JOURNEY", "A little Python, every day.",
          "Learn by doing: follow a lesson, try the task, take the quiz, and build something real."}) {
        plain_label(body, text);
    }
    const Lesson& daily = daily_lesson(DAY);
    QFrame* daily_card = plain_card(body);
    plain_label(daily_card, QString::fromUtf8("TODAY'S PRACTICE  \u00B7  Monday, March 10"));
    plain_label(daily_card,
                QString::fromUtf8(daily.title.data(), static_cast<qsizetype>(daily.title.size())));
    plain_label(daily_card, QString::fromUtf8(daily.task.data(), static_cast<qsizetype>(daily.task.size())),
                true);
    plain_button(daily_card, "Mark today's task done");

    auto* counters = new QWidget(body);
    new QHBoxLayout(counters);
    body->layout()->addWidget(counters);
    for (const char* name : {"LESSONS", "PROJECTS", "XP", "STREAK"}) {
        QFrame* stat = plain_card(counters);
        plain_label(stat, name);
        plain_label(stat, "4 / 15");
        plain_label(stat, "completed");
    }

    const Recommendation recommendation = recommend_practice(state);
    QFrame* practice = plain_card(body);
    plain_label(practice, "PRACTICE PICKED FOR YOU");
    plain_label(practice, QString::fromStdString(recommendation.title));
    plain_label(practice, QString::fromStdString(recommendation.reason), true);
    plain_button(practice, QString::fromStdString(recommendation.action));

    QFrame* badges = plain_card(body);
    plain_label(badges, QString::fromUtf8("BADGES  \u00B7  5 OF 7 EARNED"));
    for (const BadgeRecord& record : earned_badges(state, DAY)) {
        auto* line = new QWidget(badges);
        new QHBoxLayout(line);
        badges->layout()->addWidget(line);
        plain_label(line, QString::fromUtf8(record.badge.emoji.data(),
                                            static_cast<qsizetype>(record.badge.emoji.size())) +
                              QString::fromUtf8(record.earned ? "  \u2713  " : "  \u25CB  ") +
                              QString::fromUtf8(record.badge.title.data(),
                                                static_cast<qsizetype>(record.badge.title.size())));
        plain_label(line, QString::fromUtf8(record.badge.description.data(),
                                            static_cast<qsizetype>(record.badge.description.size())));
    }
    plain_label(badges, "You've practiced 3 days in a row. Missing a day never erases your learning.", true);

    const Lesson& next = LESSONS[4];
    QFrame* up_next = plain_card(body);
    plain_label(up_next, "UP NEXT");
    plain_label(up_next, QString::fromUtf8(next.title.data(), static_cast<qsizetype>(next.title.size())));
    plain_label(up_next, QString::fromUtf8(next.summary.data(), static_cast<qsizetype>(next.summary.size())),
                true);
    plain_button(up_next, "Open lesson");
    for (const char* link : {"Explore the learning path", "Try a quick challenge", "Play a themed game"}) {
        plain_button(body, link);
    }
    static_cast<QBoxLayout*>(body->layout())->addStretch(1);
}

// A window like the application's (a header with nine buttons over a scrollable page) made of
// unstyled widgets; `rebuild` replaces its page the way show_page does.
class PlainWindow {
public:
    explicit PlainWindow(const ProgressState& state) : state_(state) {
        auto* outer = new QVBoxLayout(&root);
        auto* header = new QWidget(&root);
        auto* header_layout = new QHBoxLayout(header);
        header_layout->addWidget(new QLabel("KELVARA", header));
        header_layout->addWidget(new QLabel("TRELVAN", header));
        header_layout->addStretch(1);
        for (const QString& name : PAGE_NAMES)
            header_layout->addWidget(new QPushButton(name, header));
        outer->addWidget(header);
        viewport = new QWidget(&root);
        new QVBoxLayout(viewport);
        outer->addWidget(viewport, 1);
        root.resize(1100, 760);
        root.show();
    }
    void rebuild() {
        if (canvas != nullptr) {
            canvas->hide();
            canvas->setParent(nullptr);
            canvas->deleteLater();
        }
        canvas = new QScrollArea(viewport);
        canvas->setWidgetResizable(true);
        auto* body = new QWidget;
        new QVBoxLayout(body);
        canvas->setWidget(body);
        viewport->layout()->addWidget(canvas);
        plain_home(body, state_);
        canvas->show();
    }

    QWidget root;

private:
    const ProgressState& state_;
    QWidget* viewport = nullptr;
    QScrollArea* canvas = nullptr;
};

std::int64_t cpu_ns() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct RebuildTime {
    double wall_ms;
    double cpu_ms;
};

// Time of one rebuild: the old page deleted, the new one built, laid out and painted.
template <class Rebuild>
RebuildTime time_rebuild(QWidget& root, Rebuild rebuild) {
    const auto started = std::chrono::steady_clock::now();
    const std::int64_t cpu_started = cpu_ns();
    rebuild();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::sendPostedEvents();
    const QPixmap painted = root.grab();
    const std::int64_t cpu_finished = cpu_ns();
    const auto finished = std::chrono::steady_clock::now();
    if (painted.isNull())
        std::abort();
    return RebuildTime{std::chrono::duration<double, std::milli>(finished - started).count(),
                       (cpu_finished - cpu_started) / 1e6};
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path data = make_data_folder();

    // Start-up, the three programs in turns so that a busy moment does not skew one side alone.
    struct Series {
        std::vector<double> ms, cpu, rss;
        void add(const StartRun& run) {
            ms.push_back(run.ms);
            cpu.push_back(run.cpu_ms);
            rss.push_back(run.max_rss_mib);
        }
    };
    const int start_runs = 21;
    std::vector<int> cpus;
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
            if (CPU_ISSET(cpu, &allowed)) {
                cpus.push_back(cpu);
            }
        }
    }
    if (cpus.empty()) {
        cpus.push_back(0);
    }
    Series app_start, text_start, empty_start;
    for (int i = 0; i < start_runs + 1; ++i) {
        const int cpu = cpus[static_cast<std::size_t>(i) % cpus.size()];
        const auto app = start_once(KELVARA_STARTUP_APP, data.string(), cpu);
        const auto empty = start_once(KELVARA_STARTUP_FLOOR, data.string(), cpu);
        const auto text = start_once(KELVARA_STARTUP_TEXT, data.string(), cpu);
        if (!app || !empty || !text) {
            std::fprintf(stderr, "a start-up program failed\n");
            return 2;
        }
        if (i == 0)
            continue;  // warms the file cache
        app_start.add(*app);
        empty_start.add(*empty);
        text_start.add(*text);
    }

    // Rebuilding Home, in this process.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("APPDATA", data.c_str(), 1);
    QApplication application(argc, argv);
    QtDesktop desktop;
    QWidget root;
    ProgressStore store(std::nullopt, [] { return DAY; });
    KelvaraApp app(&root, store, desktop, [] { return DAY; });
    root.show();
    QCoreApplication::processEvents();
    PlainWindow plain(store.state());
    QCoreApplication::processEvents();

    const int warm_up = 5;
    const int rebuilds = 60;
    std::vector<double> home_ms, plain_ms, home_cpu, plain_cpu;
    for (int i = 0; i < warm_up + rebuilds; ++i) {
        const RebuildTime styled = time_rebuild(root, [&] { app.show_page(QStringLiteral("Home")); });
        const RebuildTime unstyled = time_rebuild(plain.root, [&] { plain.rebuild(); });
        if (i >= warm_up) {
            home_ms.push_back(styled.wall_ms);
            plain_ms.push_back(unstyled.wall_ms);
            home_cpu.push_back(styled.cpu_ms);
            plain_cpu.push_back(unstyled.cpu_ms);
        }
    }
    std::filesystem::remove_all(data);

    double load[3] = {};
    getloadavg(load, 3);
    std::printf("start-up, %d runs of each in turns: median (quartiles)\n", start_runs);
    std::printf("%-30s %20s %20s %20s\n", "", "kelvara", "one-line text window", "empty window");
    const auto start_line = [](const char* what, const Series& a, const Series& t, const Series& e,
                               std::vector<double> Series::*field) {
        std::printf("%-30s %20s %20s %20s\n", what, spread(a.*field, 1).c_str(), spread(t.*field, 1).c_str(),
                    spread(e.*field, 1).c_str());
    };
    start_line("to first paint, wall (ms)", app_start, text_start, empty_start, &Series::ms);
    start_line("to first paint, CPU (ms)", app_start, text_start, empty_start, &Series::cpu);
    start_line("peak memory (MiB)", app_start, text_start, empty_start, &Series::rss);
    std::printf("%-30s %20s %20s\n", "kelvara / that window, rounds", "", "");
    std::printf("%-30s %20s %20s\n", "  wall", spread(round_ratios(app_start.ms, text_start.ms), 2).c_str(),
                spread(round_ratios(app_start.ms, empty_start.ms), 2).c_str());
    std::printf("%-30s %20s %20s\n", "  peak memory",
                spread(round_ratios(app_start.rss, text_start.rss), 2).c_str(),
                spread(round_ratios(app_start.rss, empty_start.rss), 2).c_str());
    std::printf("\n%-46s %10s %10s\n", "median of", "kelvara", "floor");
    std::printf("%-46s %10.2f %10.2f\n", "show_page(\"Home\"), wall (ms)", median(home_ms), median(plain_ms));
    std::printf("%-46s %10.2f %10.2f\n", "show_page(\"Home\"), CPU (ms)", median(home_cpu),
                median(plain_cpu));
    // On a busy machine the wall clock also counts time given to other processes; the frame budget
    // is judged on the processor time the page takes.
    std::printf("load average while measuring: %.1f (processors: %ld)\n", load[0],
                sysconf(_SC_NPROCESSORS_ONLN));

    // Each round's own ratio: the programs of a round ran side by side on one processor.
    const Target targets[] = {
        {"start to first paint / empty window (wall)", median(round_ratios(app_start.ms, empty_start.ms)),
         2.0},
        {"peak memory / empty window", median(round_ratios(app_start.rss, empty_start.rss)), 1.6},
        {"start to first paint / one-line text window (wall)",
         median(round_ratios(app_start.ms, text_start.ms)), 1.15},
        {"peak memory / one-line text window", median(round_ratios(app_start.rss, text_start.rss)), 1.10},
        {"show_page(\"Home\") CPU ms (a 60 Hz frame)", median(home_cpu), 16.7},
        {"show_page(\"Home\") / unstyled widgets (CPU)", median(home_cpu) / median(plain_cpu), 1.3},
    };
    std::printf("\n%-52s %8s %8s  %s\n", "target", "value", "limit", "verdict");
    bool all_hold = true;
    for (const Target& target : targets) {
        const bool holds = target.value <= target.limit;
        all_hold = all_hold && holds;
        std::printf("%-52s %8.2f %8.2f  %s\n", target.what.c_str(), target.value, target.limit,
                    holds ? "holds" : "MISSED");
    }
    return all_hold ? 0 : 1;
}
