// Offline practice, timed in the real application offscreen:
//  - a press of "Run" on print("hi") until "hi" shows in the card's output, against a bare
//    `python3 -I -c 'print("hi")'` started the same way (the runner's process launcher on a worker
//    thread, its end handed to the event loop), without the sandbox and with it;
//  - the event loop's worst lateness, measured by a repeating timer, while a 5 s busy loop runs.
// Prints a table of medians and ratios; exits non-zero when a target is missed.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "app/practice/code_editor.hpp"
#include "app/desktop.hpp"
#include "app/kelvara_app.hpp"
#include "app/practice/practice_card.hpp"
#include "progress/progress.hpp"
#include "runner/practice_runner.hpp"

namespace {

using namespace kelvara;

constexpr int WARM_UP = 3;
constexpr int RUNS = 25;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Runs the event loop until `done` holds.
template <class Done>
void spin_until(Done done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
    }
}

PracticeCard* card_of(KelvaraApp& app) {
    const auto cards = app.body->findChildren<QFrame*>(QStringLiteral("practice_card"));
    return cards.size() == 1 ? static_cast<PracticeCard*>(cards.front()) : nullptr;
}

// Milliseconds from pressing Run on print("hi") to "hi" in the output box, the median of RUNS.
double press_to_output(KelvaraApp& app, bool isolated) {
    RunnerSettings settings = RunnerSettings::defaults();
    if (!isolated) {
        settings.bwrap.reset();
    }
    app.practice_runner = std::make_shared<PracticeRunner>(settings);
    app.show_page(QStringLiteral("Lessons"));
    PracticeCard* card = card_of(app);
    card->editor()->set_code(QStringLiteral("print(\"hi\")"));
    std::vector<double> times;
    for (int i = 0; i < WARM_UP + RUNS; ++i) {
        if (card->output_box() != nullptr) {
            card->output_box()->clear();
        }
        QElapsedTimer clock;
        clock.start();
        card->run(false);
        spin_until([&] { return card->output_box() != nullptr && card->output_box()->toPlainText() == "hi\n"; });
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (i >= WARM_UP) {
            times.push_back(ms);
        }
        // Every run ended as it should: nothing isolated unless asked for.
        spin_until([&] { return !card->running(); });
    }
    return median(times);
}

// The same for a bare interpreter: the launcher on a worker thread, the end posted to the loop.
double bare_python(const PythonInstall& python) {
    QObject receiver;
    std::vector<double> times;
    for (int i = 0; i < WARM_UP + RUNS; ++i) {
        std::atomic<bool> shown = false;
        QElapsedTimer clock;
        clock.start();
        std::thread worker([&] {
            ProcessLaunch launch;
            launch.argv = {python.executable.string(), "-I", "-c", "print(\"hi\")"};
            launch.env = {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
            launch.result_channel = true;
            ProcessOutcome outcome = run_process(launch);
            QMetaObject::invokeMethod(
                &receiver, [&shown, out = std::move(outcome.out)] { shown = out == "hi\n"; }, Qt::QueuedConnection);
        });
        spin_until([&] { return shown.load(); });
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        worker.join();
        if (i >= WARM_UP) {
            times.push_back(ms);
        }
    }
    return median(times);
}

// The largest lateness of a 10 ms repeating timer while the card runs a 5 s busy loop (ms).
double worst_lateness(KelvaraApp& app) {
    app.practice_runner = std::make_shared<PracticeRunner>();
    app.show_page(QStringLiteral("Lessons"));
    PracticeCard* card = card_of(app);
    card->editor()->set_code(QStringLiteral("while True:\n    pass"));
    // The page just built is laid out and painted first: that is the page switch, timed with the
    // other pages. From here on the ticker sees the press of Run itself and the whole run.
    QElapsedTimer settle;
    settle.start();
    spin_until([&] { return settle.elapsed() >= 300; });
    QElapsedTimer clock;
    double worst = 0;
    double worst_at = 0;
    qint64 last = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const double late = static_cast<double>(now - last) / 1e6 - 10.0;
        if (late > worst) {
            worst = late;
            worst_at = static_cast<double>(now) / 1e6;
        }
        last = now;
    });
    clock.start();
    ticker.start();
    card->run(false);
    spin_until([&] { return !card->running(); });
    ticker.stop();
    std::printf("worst lateness %.1f ms, %.0f ms after the press; the run ended after %.0f ms\n", worst, worst_at,
                static_cast<double>(clock.nsecsElapsed()) / 1e6);
    return worst;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    std::string pattern = (std::filesystem::temp_directory_path() / "kelvara-bench-practice-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::filesystem::path data(pattern);
    int status = 0;
    {
        ProgressStore store(data / "Kelvara - Trelvan" / "progress.json");
        QtDesktop desktop;
        QWidget root;
        root.resize(1100, 800);
        KelvaraApp app(&root, store, desktop, local_today, PackManager(data / "Kelvara - Trelvan" / "Packs"));
        root.show();

        const std::optional<std::filesystem::path> python3 =
            find_program("python3", std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin");
        const std::optional<PythonInstall> python = python3 ? resolve_python(*python3) : std::nullopt;
        if (!python) {
            std::fprintf(stderr, "no python3 found\n");
            return 2;
        }
        const double bare = bare_python(*python);
        const double plain = press_to_output(app, false);
        const double sandboxed = press_to_output(app, true);
        const double lateness = worst_lateness(app);

        double load[3] = {};
        getloadavg(load, 3);
        std::printf("%-58s %10s\n", "practice run, median of 25", "ms");
        std::printf("%-58s %10.1f\n", "bare python3 -I -c 'print(\"hi\")', started the same way", bare);
        std::printf("%-58s %10.1f\n", "Run print(\"hi\") to output shown, without isolation", plain);
        std::printf("%-58s %10.1f\n", "Run print(\"hi\") to output shown, in the sandbox", sandboxed);
        std::printf("%-58s %10.1f\n", "worst event-loop lateness during a 5 s busy loop", lateness);
        std::printf("load average while measuring: %.1f (processors: %ld)\n", load[0], sysconf(_SC_NPROCESSORS_ONLN));

        struct Target {
            const char* what;
            double value;
            double limit;  // 0: reported only
        };
        const Target targets[] = {
            {"practice Run / bare python3 (without isolation)", plain / bare, 1.5},
            {"practice Run / bare python3 (in the sandbox)", sandboxed / bare, 2.0},
            {"sandbox's extra cost per run (ms)", sandboxed - plain, 0},
            {"event-loop lateness during a 5 s run (ms)", lateness, 16.7},
        };
        std::printf("\n%-58s %8s %8s  %s\n", "target", "value", "limit", "verdict");
        for (const Target& target : targets) {
            if (target.limit == 0) {
                std::printf("%-58s %8.2f %8s  %s\n", target.what, target.value, "-", "reported");
                continue;
            }
            const bool holds = target.value <= target.limit;
            status = holds ? status : 1;
            std::printf("%-58s %8.2f %8.2f  %s\n", target.what, target.value, target.limit, holds ? "holds" : "MISSED");
        }
    }
    std::filesystem::remove_all(data);
    return status;
}
