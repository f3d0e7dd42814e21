// Progress file speed: load + validate and save, each against the floor of doing the same with
// the JSON library or the file system alone, and the study streak's growth with the day count.
// Prints Google Benchmark's table, then one line per target with its ratio and verdict.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "content/games.hpp"
#include "insights/achievements.hpp"
#include "progress/progress.hpp"

namespace {

using namespace kelvara;

// Fixed "today": every generated day list ends on it, and parsing and the streak receive it, so
// results never depend on the real clock.
const Date TODAY{2026, 12, 16};

// Returns `count` ISO dates ending on TODAY, oldest first; a count of zero or less yields an empty
// list.
std::vector<std::string> consecutive_days(int count) {
    std::vector<std::string> days;
    const std::int64_t last = day_number(TODAY);
    // Starting at last - count + 1 makes the inclusive range exactly `count` days; for count 3 it
    // covers last-2, last-1 and last.
    for (std::int64_t n = last - count + 1; n <= last; ++n) {
        days.push_back(to_iso_text(date_from_day_number(n)));
    }
    return days;
}

// Every lesson done, 400 activity days: a learner after a year or so.
ProgressState realistic_state() {
    ProgressState state;
    for (const Lesson& lesson : LESSONS) {
        state.completed_lessons.emplace_back(lesson.id);
        // Every per-lesson map gets an entry for each lesson, so the saved file carries one record
        // per lesson in each of them.
        state.lesson_hints.set(lesson.id, 2);
        state.quiz_scores.set(lesson.id, 2);
        state.latest_quiz_scores.set(lesson.id, 1);
        state.latest_quiz_missed.set(lesson.id, {1});
    }
    for (const Challenge& challenge : CHALLENGES)
        state.completed_challenges.emplace_back(challenge.id);
    // Activity spans 400 days and daily tasks 120, both ending on TODAY.
    state.activity_days = consecutive_days(400);
    state.daily_tasks = consecutive_days(120);
    state.onboarding_complete = true;
    state.profile_full_name = "Ada Lovelace";
    state.profile_email = "ada@example.com";
    state.xp = 50;
    return state;
}

// Ten years of activity and every map full.
ProgressState stress_state() {
    // Built on the realistic state, so the lesson maps stay filled while the day lists grow to
    // 3650 entries each.
    ProgressState state = realistic_state();
    state.activity_days = consecutive_days(3650);
    state.daily_tasks = consecutive_days(3650);
    for (const Project& project : PROJECTS)
        state.completed_projects.emplace_back(project.id);
    for (const Game& game : GAMES)
        state.completed_games.emplace_back(game.id);
    for (const Challenge& challenge : CHALLENGES) {
        state.challenge_hints.set(challenge.id, 3);
        state.challenge_last_results.set(challenge.id, false);
        std::vector<std::string> labels;
        for (const auto& test : challenge.tests)
            labels.emplace_back(test.label);
        state.challenge_failed_tests.set(challenge.id, labels);
    }
    state.demo_purchases = {"pro", "pack-files-folders", "pack-data-stories"};
    // Two 900-character strings make the profile part of the file large.
    state.profile_address = std::string(900, 'a');
    state.profile_billing_address = std::string(900, 'b');
    state.profile_picture = "/home/learner/Kelvara - Trelvan/profile-pictures/profile-0123456789abcdef.png";
    return state;
}

// Both function-local statics are initialised on the first call, whichever flag is passed, so
// serialising happens once and outside every timed loop.
const std::string& file_text(bool stress) {
    static const std::string realistic = progress_file_text(realistic_state());
    static const std::string heavy = progress_file_text(stress_state());
    return stress ? heavy : realistic;
}

void BM_LoadValidate(benchmark::State& state) {
    // Argument 0 selects the realistic file and 1 the stress file.
    const std::string& text = file_text(state.range(0) != 0);
    for (auto _ : state) {
        // DoNotOptimize keeps the parsed result alive so the call cannot be dropped as unused.
        benchmark::DoNotOptimize(parse_progress_file(text, "progress.json", TODAY));
    }
}

// Floor: only the JSON library's parse of the same text; main divides the load time by this one.
void BM_LoadFloorJsonParse(benchmark::State& state) {
    const std::string& text = file_text(state.range(0) != 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    }
}

// One temporary directory per process: mkdtemp replaces the XXXXXX in place, and failure aborts.
// main removes the folder once every benchmark has run.
std::filesystem::path bench_folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvara-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// One save through the store (without the fsync, as the floor has none) against writing and
// renaming the same bytes by hand, taken in turns within each iteration: the file system's
// writeback varies from moment to moment, and pairing the two lets that variation fall on both.
void BM_SaveAgainstWriteRename(benchmark::State& state) {
    const bool stress = state.range(0) != 0;
    const std::string& text = file_text(stress);
    // The store and the hand-written floor use separate folders, so neither overwrites the other's
    // file.
    const auto folder = bench_folder() / (stress ? "stress" : "realistic");
    const auto floor_folder = bench_folder() / (stress ? "stress-floor" : "realistic-floor");
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(floor_folder);
    const auto path = folder / "progress.json";
    // Seeds the store's file with the benchmark text, so both sides handle the same bytes.
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fputs(text.c_str(), out);
    std::fclose(out);
    ProgressStore store(path, [] { return TODAY; });
    store.set_sync_on_save(false);
    // The state's own fields are passed back to the update, so each save writes unchanged data.
    const ProgressState& s = store.state();
    const std::string target = (floor_folder / "progress.json").string();
    const std::string temporary = (floor_folder / "progress.tmp").string();

    const auto save = [&] {
        // Saves even when nothing changes: the cost of one save with its checks.
        store.update_profile_details(s.profile_full_name, s.profile_email, s.profile_birthday,
                                     s.profile_address, s.profile_billing_address, s.profile_picture);
    };
    const auto write_rename = [&] {
        // Writes the whole text to a temporary file, then renames it over the target; a short
        // write aborts the benchmark.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            std::abort();
        ::close(fd);
        ::rename(temporary.c_str(), target.c_str());
    };
    using Clock = std::chrono::steady_clock;
    // Totals kept apart from the framework's own timing, one per side, summed over all iterations.
    Clock::duration save_time{};
    Clock::duration floor_time{};
    bool save_first = true;
    for (auto _ : state) {
        // Alternating which goes first spares either side the writeback the other one started.
        const auto t0 = Clock::now();
        // On alternate iterations the floor runs first; t0 to t1 always times whichever ran first.
        save_first ? save() : write_rename();
        const auto t1 = Clock::now();
        save_first ? write_rename() : save();
        const auto t2 = Clock::now();
        // With save first, save owns t1 - t0 and the floor owns t2 - t1; otherwise the two
        // intervals swap.
        save_time += save_first ? t1 - t0 : t2 - t1;
        floor_time += save_first ? t2 - t1 : t1 - t0;
        save_first = !save_first;
    }
    // Mean microseconds per iteration: 2 s in total over 1000 iterations gives 2000 us.
    const auto per_iteration_us = [&](Clock::duration total) {
        return std::chrono::duration<double, std::micro>(total).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["save_us"] = per_iteration_us(save_time);
    state.counters["floor_us"] = per_iteration_us(floor_time);
    // The ratio of the two means; main reads its median across the seven repetitions.
    state.counters["ratio"] = per_iteration_us(save_time) / per_iteration_us(floor_time);
}

void BM_StudyStreak(benchmark::State& state) {
    // The day list is built before the loop, so only study_streak is timed; arguments 365 and 3650
    // give one and ten years.
    const auto days = consecutive_days(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(study_streak(days, TODAY));
    }
}

// Medians of several repetitions, run side by side, so a busy moment skews neither side alone.
BENCHMARK(BM_LoadValidate)->Arg(0)->Arg(1)->Repetitions(7)->ReportAggregatesOnly(true);
// ReportAggregatesOnly still passes the aggregate rows, median among them, to the reporter below.
BENCHMARK(BM_LoadFloorJsonParse)->Arg(0)->Arg(1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveAgainstWriteRename)->Arg(0)->Arg(1)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_StudyStreak)->Arg(365)->Arg(3650)->Repetitions(7)->ReportAggregatesOnly(true);

// Keeps each benchmark's median time per iteration (nanoseconds) and median counters by name,
// besides printing the usual table.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    // Records only median aggregate rows without an error, keyed "function/args" (for example
    // "BM_LoadValidate/0"), the form main looks up.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                const std::string name = run.run_name.function_name + "/" + run.run_name.args;
                // GetAdjustedRealTime gives the time in the run's time unit, nanoseconds by
                // default.
                times[name] = run.GetAdjustedRealTime();
                for (const auto& [counter, value] : run.counters)
                    counters[name + ":" + counter] = value;
            }
        }
        // Forwards to the console reporter after recording, so the usual table still prints.
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
    std::map<std::string, double> counters;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Runs after every benchmark, so the temporary folder outlives all save runs.
    std::filesystem::remove_all(bench_folder());

    auto& t = reporter.times;
    auto& c = reporter.counters;
    struct Target {
        const char* what;
        double ratio;
        double limit;
    };
    // Load targets compare median times; save targets take the save benchmark's own median ratio
    // counter; the streak target compares 3650 days with 365, ten times the days against a limit
    // of 12.
    const Target targets[] = {
        {"load+validate realistic / JSON parse", t["BM_LoadValidate/0"] / t["BM_LoadFloorJsonParse/0"], 2.0},
        {"load+validate stress / JSON parse", t["BM_LoadValidate/1"] / t["BM_LoadFloorJsonParse/1"], 2.0},
        {"save realistic (no fsync) / write+rename", c["BM_SaveAgainstWriteRename/0:ratio"], 1.5},
        {"save stress (no fsync) / write+rename", c["BM_SaveAgainstWriteRename/1:ratio"], 1.5},
        {"study_streak 3650 days / 365 days", t["BM_StudyStreak/3650"] / t["BM_StudyStreak/365"], 12.0},
    };
    std::printf("\n%-44s %8s %8s  %s\n", "target", "ratio", "limit", "verdict");
    bool all_hold = true;
    for (const Target& target : targets) {
        // A target holds when its ratio is at or below its limit.
        const bool holds = target.ratio <= target.limit;
        all_hold = all_hold && holds;
        std::printf("%-44s %8.2f %8.2f  %s\n", target.what, target.ratio, target.limit,
                    holds ? "holds" : "MISSED");
    }
    // Median times are in nanoseconds; dividing by 1000 prints microseconds.
    std::printf("study_streak over 3650 days: %.1f us\n", t["BM_StudyStreak/3650"] / 1000.0);
    for (const char* size : {"0", "1"}) {
        const std::string name = std::string("BM_SaveAgainstWriteRename/") + size;
        // Argument "0" is the realistic file and "1" the stress file.
        std::printf("save %s: %.1f us against write+rename %.1f us\n", *size == '0' ? "realistic" : "stress",
                    c[name + ":save_us"], c[name + ":floor_us"]);
    }
    // Exit status 1 when any target is missed, 0 when all hold.
    return all_hold ? 0 : 1;
}
