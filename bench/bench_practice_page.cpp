// Offline practice, timed in the real application offscreen:
//  - a press of "Run" on print("hi") until "hi" shows in the card's console, against a bare
//    `python3 -I -c 'print("hi")'` started the same way (the runner's process launcher on a worker
//    thread, its end handed to the event loop), without the sandbox and with it. The commands take
//    turns (bare, Run, bare, Run in the sandbox, …) so that a change in the machine's load falls on
//    both sides of each pair, and each pair gives one ratio; the table shows the median ratio with its
//    quartiles;
//  - the event loop's lateness added by a run: the worst lateness of a repeating timer during a 5 s
//    run, minus its worst lateness over an equal idle period just before, in the same process;
//  - a flood of 200,000 printed lines: the UI thread's processor time in each pass of the event loop
//    (each frame), the worst of them.
// To tell where a slow frame went, the slowest event of the lateness run and of the flood is shown
// with the page faults it took, beside a repaint of the whole window with and without a forked copy
// of the process alive.
//  - the console's shell: from the end of a run's program (the time it printed last) until the
//    shell's prompt shows beside the console's field, the interpreter being kept; and one expression's
//    round trip, from Enter in the field to its value in the console.
// Prints the figures and a table of targets; exits non-zero when a target is missed.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/desktop.hpp"
#include "app/kelvara_app.hpp"
#include "app/practice/code_editor.hpp"
#include "app/practice/console_view.hpp"
#include "app/practice/practice_card.hpp"
#include "progress/progress.hpp"
#include "runner/practice_runner.hpp"
#include "statistics.hpp"

namespace {

using namespace kelvara::bench;

using namespace kelvara;

constexpr int WARM_UP = 3;
constexpr int PAIRS = 45;
constexpr int LATENESS_ROUNDS = 3;
constexpr int TICK_MS = 10;
constexpr int FLOOD_ROUNDS = 3;
constexpr double FRAME_MS = 1000.0 / 60.0;
constexpr int SHELL_RUNS = 20;
constexpr int SHELL_ROUNDS = 40;

// Page faults the calling thread has taken (a fault that copies a page shared with a forked child
// also counts here).
long thread_faults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

double thread_cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the event loop, one pass at a time, until `done` holds. Each pass sleeps until an event comes,
// as the application's own loop does, so that the waiting costs the processors nothing.
template <class Done>
void spin_until(Done done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
}

// Runs the event loop for `ms` milliseconds.
void spin_for(int ms) {
    bool over = false;
    QTimer::singleShot(ms, Qt::PreciseTimer, [&over] { over = true; });
    spin_until([&] { return over; });
}

// The application, timing the UI thread's processor time of each event it delivers from the loop
// (not those sent from inside another), to tell which one a slow frame spent its time on.
class TimedApplication : public QApplication {
public:
    using QApplication::QApplication;

    struct Slowest {
        double ms = 0;
        QEvent::Type type = QEvent::None;
        QString receiver;
        long faults = 0;
    };
    Slowest slowest;

    bool notify(QObject* receiver, QEvent* event) override {
        if (depth_ > 0) {
            return QApplication::notify(receiver, event);
        }
        const QEvent::Type type = event->type();
        const QString name = QString::fromLatin1(receiver->metaObject()->className()) + QLatin1Char(' ') +
                             receiver->objectName();
        ++depth_;
        const long faults = thread_faults();
        const double before = thread_cpu_ms();
        const bool taken = QApplication::notify(receiver, event);
        const double ms = thread_cpu_ms() - before;
        --depth_;
        if (ms > slowest.ms) {
            slowest = {ms, type, name.trimmed(), thread_faults() - faults};
        }
        return taken;
    }

private:
    int depth_ = 0;
};

PracticeCard* card_of(KelvaraApp& app) {
    const auto cards = app.body->findChildren<QFrame*>(QStringLiteral("practice_card"));
    return cards.size() == 1 ? static_cast<PracticeCard*>(cards.front()) : nullptr;
}

// The lessons page with one practice card holding `code`.
PracticeCard* card_with(KelvaraApp& app, const QString& code) {
    app.show_page(QStringLiteral("Lessons"));
    PracticeCard* card = card_of(app);
    if (card == nullptr) {
        std::fprintf(stderr, "the lessons page shows no practice card\n");
        std::exit(2);
    }
    card->editor()->set_code(code);
    return card;
}

// Milliseconds from pressing Run to "hi" in the console; the run is then let end.
double press_to_output(PracticeCard& card, KelvaraApp& app, const std::shared_ptr<PracticeRunner>& runner) {
    app.practice_runner = runner;
    QElapsedTimer clock;
    clock.start();
    card.run(false);
    spin_until([&] { return card.output_box()->toPlainText().startsWith(QStringLiteral("hi\n")); });
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    spin_until([&] { return !card.running(); });
    return ms;
}

// The same for a bare interpreter: the launcher on a worker thread, the end posted to the loop.
// `limits`: under the run limits, as a learner's program is started (with the reaper process and,
// where the system offers them, the run's cgroups).
double bare_python(const PythonInstall& python, bool limits) {
    QObject receiver;
    std::atomic<bool> shown = false;
    QElapsedTimer clock;
    clock.start();
    std::thread worker([&] {
        ProcessLaunch launch;
        launch.argv = {python.executable.string(), "-I", "-c", "print(\"hi\")"};
        launch.env = {"PATH=/usr/bin:/bin", "LANG=C.UTF-8"};
        launch.result_channel = true;
        launch.apply_limits = limits;
        ProcessOutcome outcome = run_process(launch);
        QMetaObject::invokeMethod(
            &receiver, [&shown, out = std::move(outcome.out)] { shown = out == "hi\n"; },
            Qt::QueuedConnection);
    });
    spin_until([&] { return shown.load(); });
    const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    worker.join();
    return ms;
}

struct RunTimes {
    std::vector<double> bare;       // before each Run without the sandbox
    std::vector<double> plain;      // Run without the sandbox
    std::vector<double> bare_2;     // before each Run in the sandbox
    std::vector<double> sandboxed;  // Run in the sandbox
    std::vector<double> unlimited;  // bare python3 without the run limits
};

RunTimes time_runs(KelvaraApp& app, const PythonInstall& python) {
    RunnerSettings without = RunnerSettings::defaults();
    without.bwrap.reset();
    const auto plain_runner = std::make_shared<PracticeRunner>(without);
    const auto sandbox_runner = std::make_shared<PracticeRunner>(RunnerSettings::defaults());
    PracticeCard* card = card_with(app, QStringLiteral("print(\"hi\")"));
    RunTimes times;
    for (int i = 0; i < WARM_UP + PAIRS; ++i) {
        const double bare = bare_python(python, true);
        const double plain = press_to_output(*card, app, plain_runner);
        const double bare_2 = bare_python(python, true);
        const double sandboxed = press_to_output(*card, app, sandbox_runner);
        const double unlimited = bare_python(python, false);
        if (i >= WARM_UP) {
            times.bare.push_back(bare);
            times.plain.push_back(plain);
            times.bare_2.push_back(bare_2);
            times.sandboxed.push_back(sandboxed);
            times.unlimited.push_back(unlimited);
        }
    }
    if (!sandbox_runner->isolation_available()) {
        std::printf("note: bubblewrap could not make a sandbox here; the sandboxed runs ran without one\n");
    }
    return times;
}

struct Late {
    double ms = 0;
    double at_ms = 0;  // when the late tick came, after the start
};

// The worst lateness of a repeating timer while `during` runs the event loop.
Late worst_lateness(const std::function<void()>& during) {
    QElapsedTimer clock;
    Late worst;
    qint64 last = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(TICK_MS);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const double late = static_cast<double>(now - last) / 1e6 - TICK_MS;
        if (late > worst.ms) {
            worst = {late, static_cast<double>(now) / 1e6};
        }
        last = now;
    });
    clock.start();
    ticker.start();
    during();
    ticker.stop();
    return worst;
}

struct Lateness {
    std::vector<double> idle;
    std::vector<double> run;
    std::vector<double> added;
    std::vector<double> run_ms;
    std::vector<double> run_at_ms;
    std::vector<TimedApplication::Slowest> slowest_event;
};

// A 5 s run that keeps a processor busy and prints ten lines a second, until the wall limit stops
// it; before it, an idle period as long as the run, timed the same way.
Lateness time_lateness(KelvaraApp& app, TimedApplication& application) {
    app.practice_runner = std::make_shared<PracticeRunner>();
    PracticeCard* card = card_with(app, QStringLiteral("import time\n"
                                                       "while True:\n"
                                                       "    start = time.time()\n"
                                                       "    while time.time() - start < 0.1:\n"
                                                       "        pass\n"
                                                       "    print(\"tick\", start)\n"));
    // The page just built is laid out and painted first: that is the page switch, timed with the
    // other pages.
    spin_for(300);
    Lateness lateness;
    int idle_ms = static_cast<int>(RunLimits{}.wall_time.count()) + 100;
    for (int round = 0; round < LATENESS_ROUNDS; ++round) {
        const Late idle = worst_lateness([&] { spin_for(idle_ms); });
        QElapsedTimer clock;
        clock.start();
        application.slowest = {};
        const Late run = worst_lateness([&] {
            card->run(false);
            spin_until([&] { return !card->running(); });
        });
        const double run_ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        lateness.idle.push_back(idle.ms);
        lateness.run.push_back(run.ms);
        lateness.added.push_back(run.ms - idle.ms);
        lateness.run_ms.push_back(run_ms);
        lateness.run_at_ms.push_back(run.at_ms);
        lateness.slowest_event.push_back(application.slowest);
        // The next idle period as long as this run was.
        idle_ms = static_cast<int>(run_ms);
    }
    return lateness;
}

struct Flood {
    std::vector<double> worst_ms;  // per round: the UI thread's most processor time in one pass
    std::vector<double> p99_ms;
    std::vector<double> press_ms;  // the press of Run itself
    std::vector<int> passes;
    std::vector<int> over;  // passes over one frame
    std::vector<double> run_ms;
    std::vector<double> worst_at_ms;  // when the worst pass began, after the press
    std::vector<int> worst_chars;     // what it added to the console (characters)
    std::vector<TimedApplication::Slowest> slowest_event;
};

// Presses Run on a program printing 200,000 lines and times the UI thread's processor time in every
// pass of the event loop until the run's result is shown.
Flood time_flood(KelvaraApp& app, TimedApplication& application) {
    app.practice_runner = std::make_shared<PracticeRunner>();
    PracticeCard* card = card_with(app, QStringLiteral("for i in range(200000):\n    print(i)\n"));
    spin_for(300);
    Flood flood;
    for (int round = 0; round < FLOOD_ROUNDS; ++round) {
        QElapsedTimer clock;
        clock.start();
        application.slowest = {};
        double before = thread_cpu_ms();
        card->run(false);
        double after = thread_cpu_ms();
        std::vector<double> slices{after - before};
        flood.press_ms.push_back(after - before);
        double worst_at = 0;
        int worst_chars = 0;
        QTextDocument* document = card->output_box()->document();
        auto pass = [&](QEventLoop::ProcessEventsFlags flags) {
            const double began = static_cast<double>(clock.nsecsElapsed()) / 1e6;
            const int chars = document->characterCount();
            before = thread_cpu_ms();
            QCoreApplication::processEvents(flags);
            after = thread_cpu_ms();
            if (after - before > *std::max_element(slices.begin(), slices.end())) {
                worst_at = began;
                worst_chars = document->characterCount() - chars;
            }
            slices.push_back(after - before);
        };
        while (card->running()) {
            pass(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
        }
        flood.run_ms.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        // The passes that show the end: the last output, the result, the repaint.
        for (int i = 0; i < 10; ++i) {
            pass(QEventLoop::AllEvents);
        }
        flood.worst_at_ms.push_back(worst_at);
        flood.worst_chars.push_back(worst_chars);
        flood.slowest_event.push_back(application.slowest);
        if (!card->output_box()->toPlainText().contains(QStringLiteral("199999")) &&
            !card->output_box()->toPlainText().contains(QStringLiteral("was not shown"))) {
            std::fprintf(stderr, "the flood's output did not reach the console\n");
            std::exit(2);
        }
        flood.worst_ms.push_back(*std::max_element(slices.begin(), slices.end()));
        flood.p99_ms.push_back(quantile(slices, 0.99));
        flood.passes.push_back(static_cast<int>(slices.size()));
        flood.over.push_back(static_cast<int>(
            std::count_if(slices.begin(), slices.end(), [](double ms) { return ms > FRAME_MS; })));
        spin_for(200);
    }
    return flood;
}

// The UI thread's processor time of repainting the whole window at once (ms), ten times. With
// `forked_copy`, while a forked copy of this process lives that has not called exec (as a run's
// reaper is): each page the UI thread then writes first is copied, a fault each.
std::vector<double> time_repaints(QWidget& root, bool forked_copy) {
    int hold[2] = {-1, -1};
    pid_t copy = -1;
    if (forked_copy) {
        if (pipe2(hold, O_CLOEXEC) != 0) {
            return {};
        }
        copy = fork();
        if (copy == 0) {
            close(hold[1]);
            char byte = 0;
            // Until the parent closes its end.
            [[maybe_unused]] const ssize_t got = read(hold[0], &byte, 1);
            _exit(0);
        }
        close(hold[0]);
    }
    std::vector<double> times;
    for (int i = 0; i < 10; ++i) {
        // Each widget's own area: update() on the window alone leaves out what its children cover.
        for (QWidget* widget : root.findChildren<QWidget*>()) {
            widget->update();
        }
        const double before = thread_cpu_ms();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        times.push_back(thread_cpu_ms() - before);
    }
    if (copy > 0) {
        close(hold[1]);
        int status = 0;
        waitpid(copy, &status, 0);
    }
    return times;
}

double wall_clock_ms() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The card's shell waits at its first prompt, shown beside the field.
bool shell_waits(PracticeCard& card) {
    return !card.running() && card.input_field()->isEnabled() &&
           card.console()->prompt_mark()->text() == QStringLiteral(">>>");
}

struct ShellTimes {
    std::vector<double> first_prompt;  // the program's end to the prompt shown (ms)
    std::vector<double> round_trip;    // Enter to the value shown (ms)
};

// Runs a program that prints the time as its last act, SHELL_RUNS times, until the shell's prompt
// shows; then, in the last shell, an expression SHELL_ROUNDS times.
ShellTimes time_shell(KelvaraApp& app, const std::shared_ptr<PracticeRunner>& runner) {
    app.practice_runner = runner;
    PracticeCard* card = card_with(app, QStringLiteral("x = 21\nimport time\nprint(repr(time.time()))\n"));
    ShellTimes times;
    for (int i = 0; i < WARM_UP + SHELL_RUNS; ++i) {
        card->run(false);
        spin_until([&] { return shell_waits(*card); });
        const double shown = wall_clock_ms();
        const double ended = card->output_box()->toPlainText().trimmed().toDouble() * 1e3;
        if (i >= WARM_UP) {
            times.first_prompt.push_back(shown - ended);
        }
    }
    QLineEdit* field = card->input_field();
    QTextDocument* document = card->output_box()->document();
    for (int i = 0; i < WARM_UP + SHELL_ROUNDS; ++i) {
        field->setText(QStringLiteral("x * 2"));
        const int before = document->characterCount();
        QElapsedTimer clock;
        clock.start();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        spin_until([&] {
            return document->characterCount() >= before + 9 &&
                   card->output_box()->toPlainText().endsWith(QStringLiteral(">>> x * 2\n42\n"));
        });
        const double ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        spin_until([&] { return shell_waits(*card); });
        if (i >= WARM_UP) {
            times.round_trip.push_back(ms);
        }
    }
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TimedApplication application(argc, argv);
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
        const RunTimes runs = time_runs(app, *python);
        const Lateness lateness = time_lateness(app, application);
        const Flood flood = time_flood(app, application);
        RunnerSettings without = RunnerSettings::defaults();
        without.bwrap.reset();
        const ShellTimes shell = time_shell(app, std::make_shared<PracticeRunner>());
        const ShellTimes shell_plain = time_shell(app, std::make_shared<PracticeRunner>(without));
        // Only the first repaint after the fork pays for the copies; the rest show the floor.
        const std::vector<double> repaints = time_repaints(root, false);
        const std::vector<double> forked_repaints = time_repaints(root, true);

        double load[3] = {};
        getloadavg(load, 3);
        const std::vector<double> plain_ratios = round_ratios(runs.plain, runs.bare);
        const std::vector<double> sandbox_ratios = round_ratios(runs.sandboxed, runs.bare_2);
        const std::vector<double> limits_ratios = round_ratios(runs.bare, runs.unlimited);
        std::printf("practice run, %d rounds in turns: median (quartiles)%24s\n", PAIRS, "ms");
        std::printf("%-62s %20s\n", "bare python3 -I -c 'print(\"hi\")', started the same way",
                    spread(runs.bare, 1).c_str());
        std::printf("%-62s %20s\n", "  the same without the run limits (no reaper, no cgroup)",
                    spread(runs.unlimited, 1).c_str());
        std::printf("%-62s %20s\n", "Run print(\"hi\") to output shown, without isolation",
                    spread(runs.plain, 1).c_str());
        std::printf("%-62s %20s\n", "Run print(\"hi\") to output shown, in the sandbox",
                    spread(runs.sandboxed, 1).c_str());
        std::printf("%-62s %20s\n", "ratio to the bare run next to it, without isolation",
                    spread(plain_ratios, 2).c_str());
        std::printf("%-62s %20s\n", "ratio to the bare run next to it, in the sandbox",
                    spread(sandbox_ratios, 2).c_str());
        std::printf("\nevent-loop lateness (ms), %d ms timer: idle, then a 5 s run\n", TICK_MS);
        for (std::size_t i = 0; i < lateness.run.size(); ++i) {
            std::printf("  round %zu: idle %6.1f   run %6.1f   added %6.1f   (the run took %.0f ms)\n", i + 1,
                        lateness.idle[i], lateness.run[i], lateness.added[i], lateness.run_ms[i]);
            std::printf(
                "           the latest tick came %.0f ms after the press; the slowest event: type %d to "
                "%s, %.2f ms CPU, %ld page faults\n",
                lateness.run_at_ms[i], static_cast<int>(lateness.slowest_event[i].type),
                qPrintable(lateness.slowest_event[i].receiver), lateness.slowest_event[i].ms,
                lateness.slowest_event[i].faults);
        }
        std::printf("\nflood of 200,000 lines: UI thread CPU per event-loop pass (ms)\n");
        for (std::size_t i = 0; i < flood.worst_ms.size(); ++i) {
            std::printf(
                "  round %zu: worst %6.2f   99th %6.2f   press %6.2f   %d passes, %d over a frame; "
                "run %.0f ms\n",
                i + 1, flood.worst_ms[i], flood.p99_ms[i], flood.press_ms[i], flood.passes[i], flood.over[i],
                flood.run_ms[i]);
            std::printf(
                "           the worst pass began %.0f ms after the press and added %d characters;"
                " the slowest event: type %d to %s, %.2f ms\n",
                flood.worst_at_ms[i], flood.worst_chars[i], static_cast<int>(flood.slowest_event[i].type),
                qPrintable(flood.slowest_event[i].receiver), flood.slowest_event[i].ms);
        }
        std::printf(
            "a repaint of the whole window, UI thread CPU (ms): %s; the first one after a fork of this "
            "process (its copy alive): %.2f\n",
            spread(repaints, 2).c_str(), forked_repaints.empty() ? 0.0 : forked_repaints.front());
        std::printf("\nthe console's shell: median (quartiles)%38s\n", "ms");
        std::printf("%-62s %20s\n", "a run's end to the shell's first prompt, in the sandbox",
                    spread(shell.first_prompt, 1).c_str());
        std::printf("%-62s %20s\n", "  without isolation", spread(shell_plain.first_prompt, 1).c_str());
        std::printf("%-62s %20s\n", "an expression, Enter to its value, in the sandbox",
                    spread(shell.round_trip, 1).c_str());
        std::printf("%-62s %20s\n", "  without isolation", spread(shell_plain.round_trip, 1).c_str());
        std::printf("load average while measuring: %.1f (processors: %ld)\n", load[0],
                    sysconf(_SC_NPROCESSORS_ONLN));

        const Target targets[] = {
            {"practice Run / bare python3 (without isolation), median", median(plain_ratios), 1.3},
            {"practice Run / bare python3 (in the sandbox), median", median(sandbox_ratios), 1.6},
            {"  upper quartile, without isolation", quantile(plain_ratios, 0.75), 0},
            {"  upper quartile, in the sandbox", quantile(sandbox_ratios, 0.75), 0},
            {"sandbox's extra cost per run (ms), median", median(runs.sandboxed) - median(runs.plain), 0},
            {"run limits' cost per bare start (ratio), median", median(limits_ratios), 0},
            {"event-loop lateness added by a run (ms), median of rounds", median(lateness.added), 8.0},
            {"  the most of the rounds (ms)", *std::max_element(lateness.added.begin(), lateness.added.end()),
             0},
            {"a repaint of the whole window, UI thread CPU (ms), median", median(repaints), 0},
            {"  the first after a fork, its copy alive (ms)",
             forked_repaints.empty() ? 0.0 : forked_repaints.front(), 0},
            {"flood: most UI thread CPU in one frame (ms)",
             *std::max_element(flood.worst_ms.begin(), flood.worst_ms.end()), FRAME_MS},
            {"shell: a run's end to its first prompt (ms), median", median(shell.first_prompt), 50.0},
            {"shell: an expression, Enter to its value (ms), median of 40", median(shell.round_trip), 30.0},
            {"  the same without isolation: first prompt (ms)", median(shell_plain.first_prompt), 0},
            {"  the same without isolation: round trip (ms)", median(shell_plain.round_trip), 0},
        };
        std::printf("\n%-62s %8s %8s  %s\n", "target", "value", "limit", "verdict");
        for (const Target& target : targets) {
            if (target.limit == 0) {
                std::printf("%-62s %8.2f %8s  %s\n", target.what.c_str(), target.value, "-", "reported");
                continue;
            }
            const bool holds = target.value <= target.limit;
            status = holds ? status : 1;
            std::printf("%-62s %8.2f %8.2f  %s\n", target.what.c_str(), target.value, target.limit,
                        holds ? "holds" : "MISSED");
        }
    }
    std::filesystem::remove_all(data);
    return status;
}
