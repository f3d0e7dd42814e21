// Every page within one frame: rebuilding each learning page (Start Here, Lessons with all hints and with
// a practice set's notes and command-line exercise,
// Challenges, Games mid-round, Projects with a workspace and with one of 100 files, My Packs in each state
// and section, Shop, Profile with a picture) and opening the quiz dialog, for a learner who has done most of
// the path. Each is built, laid out and painted offscreen, as after a click. Prints Google Benchmark's table,
// then one line per page with its median against the frame budget of 16.7 ms.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/kelvara_app.hpp"
#include "app/pages/quiz.hpp"
#include "bench/silent_desktop.hpp"
#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "content/exercise_index.hpp"
#include "progress/progress.hpp"
#include "runner/code_files.hpp"
#include "runner/workspace.hpp"

namespace {

using namespace kelvara;

const Date TODAY{2026, 12, 16};

using bench::SilentDesktop;

// A learner who has done most of the path: thirteen lessons with all their hints and quizzes,
// three challenges, two games, three projects, a saved picture, two demo purchases and most of the
// pack. Three pack folders give My Packs its three states.
struct Session {
    Session() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvara-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder = pattern;
        const auto data = folder / "Kelvara - Trelvan";
        const auto path = data / "progress.json";
        std::filesystem::create_directories(data / "profile-pictures");
        QImage picture(128, 128, QImage::Format_RGB32);
        picture.fill(QColor(0x17, 0x69, 0x4A));
        const auto picture_path = data / "profile-pictures" / "profile-00112233445566ff.png";
        if (!picture.save(QString::fromStdString(picture_path.string()), "PNG"))
            std::abort();

        ProgressState state;
        for (std::size_t i = 0; i + 2 < LESSONS.size(); ++i) {
            state.completed_lessons.emplace_back(LESSONS[i].id);
            state.lesson_hints.set(std::string(LESSONS[i].id), 3);
            state.quiz_scores.set(std::string(LESSONS[i].id), 2);
            state.latest_quiz_scores.set(std::string(LESSONS[i].id), 2);
        }
        state.lesson_hints.set(std::string(LESSONS[LESSONS.size() - 2].id), 3);
        for (std::size_t i = 0; i + 1 < CHALLENGES.size(); ++i) {
            state.completed_challenges.emplace_back(CHALLENGES[i].id);
            state.challenge_hints.set(std::string(CHALLENGES[i].id), 2);
        }
        state.completed_games = {"loop-expedition", "robot-rescue"};
        state.completed_projects = {"mini-calculator", "quiz-game", "task-tracker"};
        state.daily_tasks = {"2026-12-14", "2026-12-15"};
        state.activity_days = {"2026-12-13", "2026-12-14", "2026-12-15", "2026-12-16"};
        state.demo_purchases = {"pro", "pack-data-stories"};
        state.onboarding_complete = true;
        state.profile_full_name = "Ada Lovelace";
        state.profile_email = "ada@example.org";
        state.profile_birthday = "1815-12-10";
        state.profile_address = "12 St James's Square\nLondon";
        state.profile_picture = picture_path.string();
        state.xp = 125;
        std::FILE* out = std::fopen(path.c_str(), "wb");
        std::fputs(progress_file_text(state).c_str(), out);
        std::fclose(out);

        // The pack: installed with most of its progress; not installed; and a damaged pack file.
        const std::filesystem::path shipped = KELVARA_SOURCE_DIR "/content_packs/files-and-folders.json";
        installed = std::make_unique<PackManager>(data / "Packs", shipped);
        installed->install();
        const Pack pack = *installed->get_installed_pack();
        installed->complete_lesson(pack.lessons[0].id);
        installed->reveal_hint(pack.lessons[0].id, "lesson_hints");
        installed->complete_challenge(pack.challenges[0].id);
        installed->complete_milestone(0);
        installed->complete_milestone(1);
        missing = std::make_unique<PackManager>(folder / "empty" / "Packs", shipped);
        damaged = std::make_unique<PackManager>(folder / "damaged" / "Packs", shipped);
        damaged->install();
        std::FILE* broken = std::fopen(damaged->installed_path().c_str(), "wb");
        std::fputs("{\"id\": \"files-and-folders\", \"title\": ", broken);
        std::fclose(broken);

        store = std::make_unique<ProgressStore>(path, [] { return TODAY; });
        root = std::make_unique<QWidget>();
        app = std::make_unique<KelvaraApp>(
            root.get(), *store, desktop, [] { return TODAY; }, *installed);
        root->show();
        app->challenge_index = 3;
        app->game_index = 2;
        app->project_index = 3;
        app->lesson_index = static_cast<int>(LESSONS.size()) - 2;  // all hints shown, task not done
        // The last game in its second round, answered.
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
    std::unique_ptr<PackManager> installed;
    std::unique_ptr<PackManager> missing;
    std::unique_ptr<PackManager> damaged;
    std::unique_ptr<ProgressStore> store;
    std::unique_ptr<QWidget> root;
    std::unique_ptr<KelvaraApp> app;
};

Session* session = nullptr;

// One page as the learner sees it after a click: the page name and the state it is shown in.
struct Page {
    const char* name;
    const char* page;
    std::function<void(Session&)> prepare;
};

const std::vector<Page>& pages() {
    static const std::vector<Page> all{
        {"Start Here", "Start Here", [](Session&) {}},
        {"Lessons, all hints shown", "Lessons", [](Session&) {}},
        // The last stage's practice set: its notes, and a command-line exercise with its hints shown
        // and the arguments field.
        {"Lessons, practice set, arguments", "Lessons",
         [](Session& s) {
             const Lesson* lesson = find_lesson("project-architecture");
             const PracticeSet& set = *practice_set(lesson->id);
             for (std::size_t i = 0; i < set.exercises.size(); ++i) {
                 if (set.exercises[i].command_line) {
                     s.app->shown_exercise[std::string(set.lesson_id)] = static_cast<int>(i);
                     s.app->exercise_hints_shown[std::string(set.lesson_id) + "/" +
                                                 std::string(set.exercises[i].folder)] = 3;
                 }
             }
             s.app->lesson_index = static_cast<int>(lesson - LESSONS.data());
         }},
        // Back to the lesson of the other pages.
        {"Lessons, all hints shown again", "Lessons",
         [](Session& s) { s.app->lesson_index = static_cast<int>(LESSONS.size()) - 2; }},
        {"Challenges", "Challenges", [](Session&) {}},
        {"Games, mid-round", "Games", [](Session&) {}},
        {"Projects", "Projects", [](Session&) {}},
        // The selected project's workspace full: 100 files for its files panel to list.
        {"Projects, workspace of 100 files", "Projects",
         [](Session& s) {
             const Workspace workspace(
                 Workspace::folder_for(CodeFiles::beside(s.store->path()).folder(),
                                       PROJECTS[static_cast<std::size_t>(s.app->project_index)].id));
             workspace.create({{"main.py", "print('hi')\n"}});
             for (std::size_t index = workspace.list().size(); index < WORKSPACE_MAX_FILES; ++index) {
                 workspace.write("data/notes-" + std::to_string(index) + ".txt", "a note\n");
             }
         }},
        {"My Packs, load failure", "My Packs", [](Session& s) { s.app->pack_manager = *s.damaged; }},
        {"My Packs, not installed", "My Packs", [](Session& s) { s.app->pack_manager = *s.missing; }},
        {"My Packs, pack home", "My Packs",
         [](Session& s) {
             s.app->pack_manager = *s.installed;
             s.app->pack_section = "overview";
         }},
        {"My Packs, lessons", "My Packs",
         [](Session& s) {
             s.app->pack_manager = *s.installed;
             s.app->pack_section = "lesson";
         }},
        {"My Packs, challenges", "My Packs",
         [](Session& s) {
             s.app->pack_manager = *s.installed;
             s.app->pack_section = "challenge";
         }},
        {"My Packs, project", "My Packs",
         [](Session& s) {
             s.app->pack_manager = *s.installed;
             s.app->pack_section = "project";
         }},
        {"Shop", "Shop", [](Session&) {}},
        {"Profile with a picture", "Profile", [](Session&) {}},
    };
    return all;
}

void BM_RebuildPage(benchmark::State& state) {
    const Page& shown = pages()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(shown.name);
    shown.prepare(*session);
    const QString page = QString::fromUtf8(shown.page);
    for (auto _ : state) {
        session->app->show_page(page);
        QApplication::processEvents();  // lays the new page out and deletes the old one
        benchmark::DoNotOptimize(session->root->grab());
    }
}

BENCHMARK(BM_RebuildPage)
    ->DenseRange(0, 13)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Opening the quiz of the selected lesson: the dialog built, laid out and painted.
void BM_OpenQuiz(benchmark::State& state) {
    state.SetLabel("Quiz dialog opening");
    session->app->show_page("Lessons");
    QApplication::processEvents();
    const Lesson& lesson = LESSONS[static_cast<std::size_t>(session->app->lesson_index)];
    for (auto _ : state) {
        session->app->_start_quiz(lesson);
        auto* dialog = session->root->findChild<QuizDialog*>();
        QApplication::processEvents();
        benchmark::DoNotOptimize(dialog->grab());
        state.PauseTiming();
        dialog->done(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_OpenQuiz)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" && !run.error_occurred) {
                medians_ms[run.report_label] = run.GetAdjustedRealTime();
                cpu_medians_ms[run.report_label] = run.GetAdjustedCPUTime();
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
    // The verdict is on the user-interface thread's processor time: on a busy machine the wall clock
    // also counts time given to other processes.
    std::printf("\n%-40s %10s %10s %10s  %s\n", "rebuild + layout + paint", "wall ms", "cpu ms", "limit ms",
                "verdict");
    bool all_hold = true;
    std::vector<std::string> names;
    for (const Page& page : pages()) {
        names.emplace_back(page.name);
    }
    names.emplace_back("Quiz dialog opening");
    for (const std::string& name : names) {
        const double cpu = reporter.cpu_medians_ms[name];
        const bool holds = cpu > 0 && cpu <= BUDGET_MS;
        all_hold = all_hold && holds;
        std::printf("%-40s %10.2f %10.2f %10.2f  %s\n", name.c_str(), reporter.medians_ms[name], cpu,
                    BUDGET_MS, holds ? "holds" : "MISSED");
    }
    return all_hold ? 0 : 1;
}
