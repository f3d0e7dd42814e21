// Rebuilding the Challenges, Games (mid-round) and Projects pages: build, lay out and paint one
// frame offscreen, as after every click on them. Prints Google Benchmark's table, then one line per
// page with its median against the frame budget of 16.7 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "app/kelvara_app.hpp"
#include "bench/silent_desktop.hpp"
#include "content/curriculum.hpp"
#include "progress/progress.hpp"

namespace {

using namespace kelvara;

const Date TODAY{2026, 12, 16};

using bench::SilentDesktop;

// A learner half-way: six lessons, two hints of a challenge, one game finished, one project done.
struct Session {
    Session() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvara-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder = pattern;
        const auto path = folder / "Kelvara - Trelvan" / "progress.json";
        std::filesystem::create_directories(path.parent_path());
        ProgressState state;
        for (std::size_t i = 0; i < 6; ++i)
            state.completed_lessons.emplace_back(LESSONS[i].id);
        state.completed_projects = {"mini-calculator"};
        state.completed_games = {"loop-expedition"};
        state.challenge_hints.set("count-vowels", 2);
        state.onboarding_complete = true;
        state.xp = 15;
        std::FILE* out = std::fopen(path.c_str(), "wb");
        std::fputs(progress_file_text(state).c_str(), out);
        std::fclose(out);
        store = std::make_unique<ProgressStore>(path, [] { return TODAY; });
        root = std::make_unique<QWidget>();
        app = std::make_unique<KelvaraApp>(
            root.get(), *store, desktop, [] { return TODAY; },
            PackManager(folder / "Kelvara - Trelvan" / "Packs"));
        root->show();
        app->challenge_index = 2;
        app->game_index = 1;
        app->project_index = 1;
        // The game in its second round, answered.
        app->show_page("Games");
        app->_start_game();
        app->_submit_game_round(1);
        app->_submit_game_round(-1);
        app->_submit_game_round(0);
        QApplication::processEvents();
    }
    ~Session() {
        app.reset();
        root.reset();
        QApplication::processEvents();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    SilentDesktop desktop;
    std::unique_ptr<ProgressStore> store;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<KelvaraApp> app;
};

Session* session = nullptr;

const char* const PAGES[] = {"Challenges", "Games", "Projects"};

void BM_RebuildPage(benchmark::State& state) {
    const QString page = QString::fromUtf8(PAGES[state.range(0)]);
    state.SetLabel(PAGES[state.range(0)]);
    for (auto _ : state) {
        session->app->show_page(page);
        QApplication::processEvents();  // lays the new page out and deletes the old one
        benchmark::DoNotOptimize(session->root->grab());
    }
}

BENCHMARK(BM_RebuildPage)
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                medians_ms[run.run_name.args] = run.GetAdjustedRealTime();
                cpu_medians_ms[run.run_name.args] = run.GetAdjustedCPUTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians_ms;
    std::map<std::string, double> cpu_medians_ms;
};

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    {
        Session shared;
        session = &shared;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        session = nullptr;
    }
    constexpr double BUDGET_MS = 16.7;
    // The verdict is on wall time; the user-interface thread's CPU time shows how much of it is
    // waiting for a busy machine.
    std::printf("\n%-28s %10s %10s %10s  %s\n", "rebuild + layout + paint", "median ms", "cpu ms", "limit ms",
                "verdict");
    bool all_hold = true;
    for (int i = 0; i < 3; ++i) {
        const double median = reporter.medians_ms[std::to_string(i)];
        const bool holds = median > 0 && median <= BUDGET_MS;
        all_hold = all_hold && holds;
        std::printf("%-28s %10.2f %10.2f %10.2f  %s\n", PAGES[i], median,
                    reporter.cpu_medians_ms[std::to_string(i)], BUDGET_MS, holds ? "holds" : "MISSED");
    }
    return all_hold ? 0 : 1;
}
