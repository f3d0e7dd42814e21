// Step through, timed offscreen with the real python3 (in the sandbox when one can be made here):
//  - recording a loop of about 10,000 steps against the same program's plain run by the same runner,
//    in turns (plain, recorded, plain, …) so that a change in the machine's load falls on both sides
//    of each pair; the table shows the median ratio with its quartiles;
//  - one step on that trace in the replay (editor marks, table, console, sentence, repaint): the UI
//    thread's processor time;
//  - dragging the slider end to end in 120 frames (two seconds of a drag): the UI thread's processor
//    time of each frame, the worst of them;
//  - the memory the trace holds, for the recorded loop and for a trace of 10,000 steps that each
//    change a value of 80 characters.
// Prints the figures and a table of targets; exits non-zero when a target is missed.

#include <QApplication>
#include <QBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/practice/code_editor.hpp"
#include "app/practice/console_view.hpp"
#include "app/practice/step_view.hpp"
#include "runner/practice_runner.hpp"
#include "runner/trace.hpp"
#include "statistics.hpp"

namespace {

using namespace kelvara::bench;

using namespace kelvara;

constexpr int PAIRS = 9;
constexpr int STEP_MOVES = 400;
constexpr int DRAG_FRAMES = 120;
constexpr double FRAME_MS = 1000.0 / 60.0;

// About 10,000 steps: three a turn, 3,330 turns, printing as it goes.
const char* const LOOP =
    "total = 0\n"
    "for i in range(3330):\n"
    "    total += i\n"
    "    print(total)\n";

double thread_cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

// A trace of 10,000 steps, each changing one of 20 variables to a new value of 80 characters.
Trace wide_trace() {
    std::string channel;
    for (int i = 0; i < static_cast<int>(Trace::MAX_STEPS); ++i) {
        std::string value = "'" + std::to_string(i) + std::string(70, 'x') + "'";
        channel += "t\tl\t" + std::to_string(1 + i % 40) + "\t0\t0\t\t\tGv" + std::to_string(i % 20) + "\t" +
                   value + "\n";
    }
    return Trace::read(channel);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    const auto runner = std::make_shared<PracticeRunner>();
    if (!runner->python_found()) {
        std::fprintf(stderr, "no python3 found\n");
        return 1;
    }

    RunRequest plain;
    plain.code = LOOP;
    RunRequest recorded = plain;
    recorded.trace = true;
    std::vector<double> plain_ms;
    std::vector<double> recorded_ms;
    std::vector<double> ratios;
    RunResult kept;
    runner->run(plain);  // finds the interpreter and tries the sandbox once
    for (int pair = 0; pair < PAIRS; ++pair) {
        const RunResult bare = runner->run(plain);
        RunResult traced = runner->run(recorded);
        if (!traced.trace || traced.trace->empty() || !bare.failure.empty()) {
            std::fprintf(stderr, "the recording failed: %s %s\n", traced.failure.c_str(), traced.err.c_str());
            return 1;
        }
        plain_ms.push_back(bare.seconds * 1000.0);
        recorded_ms.push_back(traced.seconds * 1000.0);
        ratios.push_back(traced.seconds / bare.seconds);
        kept = std::move(traced);
    }
    const Trace& trace = *kept.trace;

    QWidget window;
    window.resize(900, 1000);
    auto* editor = new ui::CodeEditor(&window, LOOP);
    auto* console = new ui::ConsoleView(&window);
    auto* view = new ui::StepView(&window, editor, console);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(editor);
    layout->addWidget(view);
    layout->addWidget(console);
    view->show_trace(kept.trace, kept.out, kept.err);
    window.show();
    QApplication::processEvents();

    std::vector<double> step_ms;
    std::srand(7);
    for (int move = 0; move < STEP_MOVES; ++move) {
        // One step on from a place anywhere in the trace, as Forward does.
        view->go_to(static_cast<std::size_t>(std::rand()) % (trace.size() - 1));
        window.repaint();
        QApplication::processEvents();
        const double before = thread_cpu_ms();
        view->forward_button()->click();
        window.repaint();
        QApplication::processEvents();
        step_ms.push_back(thread_cpu_ms() - before);
    }

    std::vector<double> frame_ms;
    view->go_to(0);
    QApplication::processEvents();
    for (int frame = 1; frame <= DRAG_FRAMES; ++frame) {
        const double before = thread_cpu_ms();
        view->slider()->setValue(
            static_cast<int>((trace.size() - 1) * static_cast<std::size_t>(frame) / DRAG_FRAMES));
        window.repaint();
        QApplication::processEvents();
        frame_ms.push_back(thread_cpu_ms() - before);
    }
    const bool reached_end = view->step() + 1 == trace.size();

    const Trace wide = wide_trace();
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);

    std::printf("Step through: %zu steps recorded%s, %zu bytes printed\n", trace.size(),
                kept.isolated ? " in the sandbox" : " without isolation", kept.out.size());
    std::printf("%-62s %20s\n", "plain run (ms), median (quartiles)",
                (std::to_string(median(plain_ms)).substr(0, 6) + " (" +
                 std::to_string(quantile(plain_ms, 0.25)).substr(0, 6) + "-" +
                 std::to_string(quantile(plain_ms, 0.75)).substr(0, 6) + ")")
                    .c_str());
    std::printf("%-62s %20s\n", "recorded run (ms), median (quartiles)",
                (std::to_string(median(recorded_ms)).substr(0, 6) + " (" +
                 std::to_string(quantile(recorded_ms, 0.25)).substr(0, 6) + "-" +
                 std::to_string(quantile(recorded_ms, 0.75)).substr(0, 6) + ")")
                    .c_str());
    std::printf("drag reached the last step: %s\n", reached_end ? "yes" : "no");
    std::printf("load average while measuring: %.1f\n", load[0]);

    const Target targets[] = {
        {"recording ~10,000 steps / the plain run, median", median(ratios), 4.0},
        {"  upper quartile", quantile(ratios, 0.75), 0},
        {"one step in the replay, UI thread CPU (ms), median", median(step_ms), 4.0},
        {"  the most of the steps (ms)", *std::max_element(step_ms.begin(), step_ms.end()), 0},
        {"slider dragged end to end: most UI thread CPU in a frame (ms)",
         *std::max_element(frame_ms.begin(), frame_ms.end()), FRAME_MS},
        {"the recorded loop's trace in memory (MiB)", static_cast<double>(trace.memory_bytes()) / (1 << 20),
         8.0},
        {"10,000 steps of 80-character values in memory (MiB)",
         static_cast<double>(wide.memory_bytes()) / (1 << 20), 8.0},
    };
    int status = reached_end ? 0 : 1;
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
    return status;
}
