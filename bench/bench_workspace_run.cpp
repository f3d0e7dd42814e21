// A run in a project's workspace against a run of the same program as a lesson card runs it (a fresh
// empty folder), through the real runner, without the sandbox and in it. The two take turns (lesson,
// workspace, lesson, workspace, …) so that a change in the machine's load falls on both sides of each
// pair, and each pair gives one ratio; the table shows the median ratio with its quartiles. A
// workspace that holds 100 files is timed as well: each file the program opens for writing makes the
// harness count the workspace's files.
// Prints the figures and a table of targets; exits non-zero when a target is missed.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "runner/practice_runner.hpp"
#include "statistics.hpp"

namespace {

using namespace kelvara::bench;

using namespace kelvara;
namespace fs = std::filesystem;

constexpr int WARM_UP = 3;
constexpr int PAIRS = 40;
constexpr double LIMIT = 1.2;

// What a project's first steps do: read and write a small data file, print it.
constexpr const char* PROGRAM =
    "import json\n"
    "notes = {'title': 'Shopping', 'items': ['milk', 'bread']}\n"
    "with open('notes.json', 'w') as out:\n"
    "    json.dump(notes, out)\n"
    "with open('notes.json') as saved:\n"
    "    print(json.load(saved)['title'])\n";

double timed_ms(PracticeRunner& runner, const RunRequest& request) {
    const auto start = std::chrono::steady_clock::now();
    const RunResult result = runner.run(request);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!result.failure.empty() || result.error || result.out != "Shopping\n") {
        std::fprintf(stderr, "a run went wrong: %s%s\n", result.failure.c_str(), result.err.c_str());
        std::exit(2);
    }
    return ms;
}

struct Series {
    std::vector<double> lesson;
    std::vector<double> workspace;
    std::vector<double> full_workspace;
    std::vector<double> ratios;
    std::vector<double> full_ratios;
};

Series time_runs(PracticeRunner& runner, const fs::path& workspace, const fs::path& full_workspace) {
    RunRequest lesson;
    lesson.code = PROGRAM;
    RunRequest in_workspace;
    in_workspace.workspace = WorkspaceRun{workspace, "main.py"};
    RunRequest in_full = in_workspace;
    in_full.workspace->folder = full_workspace;
    Series series;
    for (int i = 0; i < WARM_UP + PAIRS; ++i) {
        const double a = timed_ms(runner, lesson);
        const double b = timed_ms(runner, in_workspace);
        const double c = timed_ms(runner, lesson);
        const double d = timed_ms(runner, in_full);
        if (i >= WARM_UP) {
            series.lesson.insert(series.lesson.end(), {a, c});
            series.workspace.push_back(b);
            series.full_workspace.push_back(d);
            series.ratios.push_back(b / a);
            series.full_ratios.push_back(d / c);
        }
    }
    return series;
}

}  // namespace

int main() {
    std::string pattern = (fs::temp_directory_path() / "kelvara-bench-workspace-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        return 2;
    }
    const fs::path root(pattern);
    const fs::path workspace = root / "project";
    const fs::path full_workspace = root / "full";
    fs::create_directories(workspace);
    fs::create_directories(full_workspace / "data");
    std::ofstream(workspace / "main.py") << PROGRAM;
    std::ofstream(full_workspace / "main.py") << PROGRAM;
    // notes.json is written by the first run; 98 more files make 100.
    for (int i = 0; i < 98; ++i) {
        std::ofstream(full_workspace / "data" / ("entry" + std::to_string(i) + ".txt")) << "an entry\n";
    }

    int status = 0;
    std::vector<Target> targets;
    for (const bool isolated : {false, true}) {
        RunnerSettings settings = RunnerSettings::defaults();
        settings.temp_folder = root;
        if (!isolated) {
            settings.bwrap.reset();
        }
        const auto runner = std::make_shared<PracticeRunner>(settings);
        const Series series = time_runs(*runner, workspace, full_workspace);
        const char* mode = isolated ? "in the sandbox" : "without isolation";
        std::printf("runs %s, %d rounds in turns: median (quartiles)%*s\n", mode, PAIRS, isolated ? 17 : 14,
                    "ms");
        std::printf("%-62s %20s\n", "  the program as a lesson card runs it",
                    spread(series.lesson, 1).c_str());
        std::printf("%-62s %20s\n", "  in a workspace", spread(series.workspace, 1).c_str());
        std::printf("%-62s %20s\n", "  in a workspace of 100 files",
                    spread(series.full_workspace, 1).c_str());
        std::printf("%-62s %20s\n", "  ratio to the lesson run next to it", spread(series.ratios, 2).c_str());
        std::printf("%-62s %20s\n", "  ratio to it, 100 files", spread(series.full_ratios, 2).c_str());
        targets.push_back(
            {std::string("workspace run / lesson run (") + mode + "), median", median(series.ratios), LIMIT});
        targets.push_back({"  upper quartile", quantile(series.ratios, 0.75), 0});
        targets.push_back({"  in a workspace of 100 files, median", median(series.full_ratios), LIMIT});
    }
    fs::remove_all(root);

    double load[3] = {};
    getloadavg(load, 3);
    std::printf("load average while measuring: %.1f (processors: %ld)\n", load[0],
                sysconf(_SC_NPROCESSORS_ONLN));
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
