// The shell after a console run, with the real python3 and bubblewrap: the program's names are kept,
// expressions show their values as Python's own shell shows them, blocks go on until an empty line,
// errors read as in a run, and each statement has its own limits, so that one that never ends is
// stopped while the shell and its names live on.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../core/test_support.hpp"
#include "runner/friendly_errors.hpp"
#include "runner/practice_runner.hpp"
#include "runner_support.hpp"

namespace kelvara {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

using runner_support::runner_for;

// A console as a terminal shows the shell: the output, each prompt, and each line typed after its
// prompt; each statement that failed as "[TYPE]" or "[stopped: REASON]" after its traceback.
class ShellConsole {
public:
    // The callback captures this, so the console must outlive the run. Every test declares its
    // console before the run, so the run is destroyed first. Events are taken under the mutex, so
    // they may come from another thread than the test's.
    std::function<void(RunEvent)> events() {
        return [this](RunEvent event) {
            std::lock_guard lock(mutex_);
            // Both streams go into one text in the order they arrive, as a terminal mixes them.
            switch (event.kind) {
                case RunEvent::Kind::Out:
                case RunEvent::Kind::Err:
                    shown_ += event.text;
                    break;
                // No newline is added, so the next prompt follows the mark directly, as in
                // "[cut]>>> ".
                case RunEvent::Kind::OutCut:
                    shown_ += "[cut]";
                    break;
                // program_ stays null when no shell starts. A test checks exactly that for a
                // program that was stopped.
                case RunEvent::Kind::ShellStarted:
                    program_ = event.program;
                    shown_ += "[shell]\n";
                    break;
                // Prompts are shown without a newline, so the line that type() adds sits after its
                // prompt. The count is what type() and settle() wait on.
                case RunEvent::Kind::Prompt:
                    shown_ += event.text;
                    ++prompts_;
                    break;
                // A stop reason of wall time, processor time or cancelling wins. Otherwise the
                // error's type is shown, as "[ZeroDivisionError]" after "1 / 0".
                case RunEvent::Kind::LineFailed:
                    failures_.push_back(event);
                    shown_ += event.stopped == StopReason::WallTime    ? "[stopped: wall]\n"
                              : event.stopped == StopReason::CpuTime   ? "[stopped: cpu]\n"
                              : event.stopped == StopReason::Cancelled ? "[stopped: asked]\n"
                                                                       : "[" + event.error->type + "]\n";
                    break;
                default:
                    break;
            }
            // Wakes every waiter on each event, so each one checks its own condition again.
            changed_.notify_all();
        };
    }
    // Stores the run's final result. Every wait below also ends once it is set, so a run that
    // ended early does not hold a test for the full 30 s.
    std::function<void(RunResult)> done() {
        return [this](RunResult result) {
            std::lock_guard lock(mutex_);
            result_ = std::move(result);
            changed_.notify_all();
        };
    }
    // Waits for the next prompt, then types `line` after it.
    void type(PracticeRun& run, const std::string& line) {
        // Waits for prompt number typed_ + 1, so each line, including each "... " line of a block,
        // waits for its own prompt. Before the first line typed_ is 0 and the first ">>> " is
        // enough; the third line needs three prompts. A failed ASSERT here returns only from
        // type(), and the test goes on with the failure recorded.
        ASSERT_TRUE(wait_for_prompts(typed_ + 1)) << shown();
        {
            // The typed line is added to shown_ before it is sent. Any output it causes can only
            // arrive after send_input, so the echo always comes first.
            std::lock_guard lock(mutex_);
            shown_ += line + "\n";
            ++typed_;
        }
        run.send_input(line + "\n");
    }
    bool wait_for_prompts(int count) {
        std::unique_lock lock(mutex_);
        // A finished run also ends the wait. The second test then returns false, unless enough
        // prompts had already come.
        return changed_.wait_for(lock, 30s, [&] { return prompts_ >= count || result_; }) && prompts_ >= count;
    }
    // Waits until every line typed has been answered with a prompt.
    bool settle() { return wait_for_prompts(typed_ + 1); }
    // Used for text that is not a shell prompt, such as the question input() prints, which raises
    // no Prompt event.
    bool wait_for_text(const std::string& text) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 30s, [&] { return shown_.find(text) != std::string::npos || result_; }) &&
               shown_.find(text) != std::string::npos;
    }
    // After 30 s without a result this returns a default RunResult, so the test fails on its
    // expectations instead of hanging.
    RunResult wait_for_result() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, 30s, [&] { return result_.has_value(); });
        return result_.value_or(RunResult{});
    }
    // Each accessor copies under the lock, so the callers can read while events still arrive.
    std::string shown() {
        std::lock_guard lock(mutex_);
        return shown_;
    }
    std::shared_ptr<const RunResult> program() {
        std::lock_guard lock(mutex_);
        return program_;
    }
    std::vector<RunEvent> failures() {
        std::lock_guard lock(mutex_);
        return failures_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string shown_;
    // Counts "... " prompts as well as ">>> ".
    int prompts_ = 0;
    // Counts only lines sent through type(). An answer to input() that is sent with send_input is
    // not counted, because it gets no shell prompt of its own.
    int typed_ = 0;
    // Stays null until a ShellStarted event arrives.
    std::shared_ptr<const RunResult> program_;
    std::vector<RunEvent> failures_;
    // Set once, by the callback from done().
    std::optional<RunResult> result_;
};

// AfterProgram runs the code first and then opens the shell. Alone opens the shell without running
// it.
RunRequest shell_request(std::string code, ShellMode mode = ShellMode::AfterProgram) {
    RunRequest request;
    request.code = std::move(code);
    request.console = true;
    request.shell = mode;
    return request;
}

const std::string PROGRAM =
    "total = 0\n"
    "for n in [4, 5, 6]:\n"
    "    total += n\n"
    "def half(x):\n"
    "    return x / 0 if x == 0 else x / 2\n"
    "print('ran')\n";

// The bool picks the runner. program->isolated equals the parameter, so every test runs both
// isolated and not.
class Shell : public ::testing::TestWithParam<bool> {
protected:
    std::shared_ptr<PracticeRunner> runner = runner_for(GetParam());
};

TEST_P(Shell, KeepsTheProgramsNamesAndShowsValuesAsPythonsShellDoes) {
    ShellConsole console;
    auto run = runner->start(shell_request(PROGRAM), console.done(), console.events());
    // "None" shows nothing, and "_" then still holds 'ABC'. The for block runs only after the
    // empty line. "x = (1," continues on a "... " prompt because its bracket is open.
    for (const char* line : {"total", "half(total)", "word = 'abc'", "word.upper()", "None", "_", "print(None)",
                             "type(total)", "for n in range(2):", "    print(n * 10)", "", "x = (1,", "2)", "x"}) {
        console.type(*run, line);
    }
    ASSERT_TRUE(console.settle()) << console.shown();
    // The block's empty line shows as "... ", and its output 0 and 10 comes after it.
    EXPECT_EQ(console.shown(),
              "ran\n[shell]\n"
              ">>> total\n15\n"
              ">>> half(total)\n7.5\n"
              ">>> word = 'abc'\n"
              ">>> word.upper()\n'ABC'\n"
              ">>> None\n"
              ">>> _\n'ABC'\n"
              ">>> print(None)\nNone\n"
              ">>> type(total)\n<class 'int'>\n"
              ">>> for n in range(2):\n...     print(n * 10)\n... \n0\n10\n"
              ">>> x = (1,\n... 2)\n"
              ">>> x\n(1, 2)\n"
              ">>> ");
    // The program's own result came when it ended, as a run without a shell reports it.
    const std::shared_ptr<const RunResult> program = console.program();
    ASSERT_NE(program, nullptr);
    EXPECT_EQ(program->out, "ran\n");
    EXPECT_EQ(program->exit_code, 0);
    EXPECT_FALSE(program->error);
    EXPECT_EQ(program->isolated, GetParam());

    // input() inside the shell reads from the console as in a run; the end of input ends the shell.
    console.type(*run, "name = input('Name? ')");
    // The question from input() is not a shell prompt, so the test waits for its text. The answer
    // is sent directly and is not echoed, which gives "Name? >>> name".
    ASSERT_TRUE(console.wait_for_text("Name? ")) << console.shown();
    run->send_input("Ada\n");
    console.type(*run, "name");
    ASSERT_TRUE(console.settle());
    // Ending input ends the shell, with exit code 0 and no stop reason.
    run->end_input();
    const RunResult ended = console.wait_for_result();
    EXPECT_EQ(ended.stopped, StopReason::None);
    EXPECT_EQ(ended.exit_code, 0);
    EXPECT_NE(console.shown().find("Name? >>> name\n'Ada'\n"), std::string::npos) << console.shown();
}

TEST_P(Shell, ErrorsReadAsInARunAndTheShellGoesOn) {
    ShellConsole console;
    auto run = runner->start(shell_request(PROGRAM), console.done(), console.events(), true);
    // Four of the five lines fail. "total" comes last to show that the names outlive each error.
    for (const char* line : {"1 / 0", "half(0)", "totl", "if total print(total)", "total"}) {
        console.type(*run, line);
    }
    ASSERT_TRUE(console.settle()) << console.shown();
    const std::string shown = console.shown();
    EXPECT_NE(shown.find(">>> 1 / 0\nTraceback (most recent call last):\n  File \"<stdin>\", line 1, in <module>\n"
                         "ZeroDivisionError: division by zero\n[ZeroDivisionError]\n"),
              std::string::npos)
        << shown;
    // A function of the program shows its own line, numbered as in the editor.
    EXPECT_NE(shown.find("  File \"main.py\", line 5, in half\n    return x / 0 if x == 0 else x / 2\n"),
              std::string::npos)
        << shown;
    EXPECT_NE(shown.find("NameError: name 'totl' is not defined. Did you mean: 'total'?\n"), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("SyntaxError: invalid syntax\n[SyntaxError]\n>>> total\n15\n>>> "), std::string::npos)
        << shown;
    // The text "kelvara_" never appears in anything shown to the learner.
    EXPECT_EQ(shown.find("kelvara_"), std::string::npos) << shown;

    const std::vector<RunEvent> failures = console.failures();
    // One failure per failing line, in the order they were typed, which is the order the sentences
    // below follow.
    ASSERT_EQ(failures.size(), 4u);
    // Default limits, as the explanations only read them.
    const RunLimits limits;
    const std::vector<std::string> sentences{
        "What you typed divides by zero, which has no answer: check the number you divide by.",
        "Line 5 of your program divides by zero, which has no answer: check the number you divide by.",
        "What you typed uses the name 'totl' that Python does not know yet: check its spelling, or give it a "
        "value before you use it.",
        "Python cannot read what you typed: look for a missing bracket, quote or colon, or a misspelt word."};
    for (std::size_t i = 0; i < failures.size(); ++i) {
        EXPECT_EQ(friendly_shell_explanation(failures[i].error, failures[i].stopped, limits), sentences[i]);
    }
    // Cancelling ends the whole run with a Cancelled result, not just the current statement.
    run->cancel();
    EXPECT_EQ(console.wait_for_result().stopped, StopReason::Cancelled);
}

// python -i goes on after an error and after sys.exit(): so does the shell, with the names made until
// then; a program that is stopped leaves no shell.
TEST_P(Shell, FollowsAProgramThatEndedWithAnErrorOrAnExitButNotOneThatWasStopped) {
    for (const auto& [code, type, exit_code] :
         std::vector<std::tuple<std::string, std::string, int>>{{"score = 7\nprint(score / 0)\n", "ZeroDivisionError", 1},
                                                                {"import sys\nscore = 7\nsys.exit(3)\n", "", 3}}) {
        ShellConsole console;
        auto run = runner->start(shell_request(code), console.done(), console.events());
        console.type(*run, "score * 6");
        ASSERT_TRUE(console.settle()) << console.shown();
        // score is 7 in both programs, so 7 * 6 gives 42.
        EXPECT_NE(console.shown().find(">>> score * 6\n42\n>>> "), std::string::npos) << console.shown();
        const std::shared_ptr<const RunResult> program = console.program();
        ASSERT_NE(program, nullptr);
        EXPECT_EQ(program->error ? program->error->type : "", type);
        EXPECT_EQ(program->error ? program->error->line : 0, type.empty() ? 0 : 2);
        EXPECT_EQ(program->exit_code, exit_code);
        // exit() ends the shell with exit code 0, even after a program that exited with 3.
        console.type(*run, "exit()");
        const RunResult ended = console.wait_for_result();
        EXPECT_EQ(ended.stopped, StopReason::None);
        EXPECT_EQ(ended.exit_code, 0);
    }

    ShellConsole stopped;
    // The loop never ends, so the 1 s wall time stops the program. No shell follows, and nothing
    // at all is shown.
    RunRequest request = shell_request("score = 7\nwhile True:\n    pass\n");
    request.limits.wall_time = 1000ms;
    auto run = runner->start(request, stopped.done(), stopped.events());
    const RunResult result = stopped.wait_for_result();
    EXPECT_NE(result.stopped, StopReason::None);
    EXPECT_EQ(stopped.program(), nullptr);
    EXPECT_EQ(stopped.shown(), "");
}

TEST_P(Shell, AStatementThatNeverEndsIsStoppedAtItsLimitWhileTheShellLivesOn) {
    ShellConsole console;
    RunRequest request = shell_request(PROGRAM);
    // At 1.5 s, three statements of 1 s each fit only if each has its own limit. Together they
    // take 3 s.
    request.limits.wall_time = 1500ms;
    auto run = runner->start(request, console.done(), console.events());
    // Each statement has the wall time of its own: three of a second each under 1.5 s, and the time
    // the shell waits at its prompt counts for none.
    console.type(*run, "import time");
    for (int i = 0; i < 3; ++i) {
        console.type(*run, "time.sleep(1)");
    }
    ASSERT_TRUE(console.settle()) << console.shown();
    // Sitting at the prompt for longer than the limit must not use up the time of the next
    // statement.
    std::this_thread::sleep_for(2s);
    // A one-line while still opens a block, so the empty line that follows is needed to run it.
    console.type(*run, "while True: pass");
    console.type(*run, "");
    // This sleep is also stopped at 1.5 s, and total then still gives 15.
    console.type(*run, "time.sleep(60)");
    console.type(*run, "total");
    ASSERT_TRUE(console.settle()) << console.shown();
    EXPECT_NE(console.shown().find(">>> while True: pass\n... \nTraceback (most recent call last):\n"
                                   "  File \"<stdin>\", line 1, in <module>\nKeyboardInterrupt\n[stopped: wall]\n"
                                   ">>> time.sleep(60)\n"),
              std::string::npos)
        << console.shown();
    EXPECT_NE(console.shown().find("KeyboardInterrupt\n[stopped: wall]\n>>> total\n15\n>>> "), std::string::npos)
        << console.shown();

    // Stopped as asked (the card's Stop), the same.
    console.type(*run, "time.sleep(60)");
    // The pause lets the sleep start before the interrupt comes.
    std::this_thread::sleep_for(300ms);
    // The interrupt stops only the running statement, which is shown as "[stopped: asked]". total
    // + 1 then gives 16.
    run->interrupt();
    console.type(*run, "total + 1");
    ASSERT_TRUE(console.settle()) << console.shown();
    EXPECT_NE(console.shown().find("KeyboardInterrupt\n[stopped: asked]\n>>> total + 1\n16\n>>> "),
              std::string::npos)
        << console.shown();
    // At the prompt, there is nothing to interrupt.
    run->interrupt();
    // The interrupt sent at the prompt changed nothing, so total + 2 gives 17.
    console.type(*run, "total + 2");
    ASSERT_TRUE(console.settle()) << console.shown();
    EXPECT_NE(console.shown().find(">>> total + 2\n17\n>>> "), std::string::npos) << console.shown();

    // A statement that swallows its interruption ends the run a moment later.
    console.type(*run, "while True:");
    console.type(*run, "    try:");
    console.type(*run, "        time.sleep(60)");
    console.type(*run, "    except KeyboardInterrupt:");
    console.type(*run, "        pass");
    console.type(*run, "");
    const RunResult result = console.wait_for_result();
    EXPECT_EQ(result.stopped, StopReason::WallTime);
}

TEST_P(Shell, EachStatementHasItsOwnProcessorTime) {
    ShellConsole console;
    // An empty program, and a wall time of 20 s so that only the processor limit of 1 s can stop
    // each loop.
    RunRequest request = shell_request("");
    request.limits.cpu_seconds = 1;
    request.limits.wall_time = 20s;
    auto run = runner->start(request, console.done(), console.events());
    for (int i = 0; i < 2; ++i) {
        console.type(*run, "while True: pass");
        console.type(*run, "");
    }
    console.type(*run, "'alive'");
    ASSERT_TRUE(console.settle()) << console.shown();
    // The first "[stopped: cpu]" is followed by the second loop, and the second one by 'alive'. So
    // the second loop got its own second, and the shell lived after both.
    EXPECT_NE(console.shown().find("[stopped: cpu]\n>>> while True: pass\n... \nTraceback"), std::string::npos)
        << console.shown();
    EXPECT_NE(console.shown().find("[stopped: cpu]\n>>> 'alive'\n'alive'\n>>> "), std::string::npos)
        << console.shown();
    run->cancel();
    console.wait_for_result();
}

TEST_P(Shell, EachStatementHasItsOwnOutputLimit) {
    ShellConsole console;
    // The program's 5000 characters are cut at 1000. The shell's statement then gets its own 1000
    // bytes, and the "ok" after it is shown whole.
    RunRequest request = shell_request("print('x' * 5000)\n");
    request.limits.output_bytes = 1000;
    auto run = runner->start(request, console.done(), console.events());
    console.type(*run, "print('y' * 5000)");
    console.type(*run, "print('ok')");
    ASSERT_TRUE(console.settle()) << console.shown();
    const std::string shown = console.shown();
    EXPECT_EQ(console.program()->out, std::string(1000, 'x'));
    EXPECT_TRUE(console.program()->out_cut);
    EXPECT_NE(shown.find(std::string(1000, 'y') + "[cut]>>> print('ok')\nok\n>>> "), std::string::npos) << shown;
    run->end_input();
    console.wait_for_result();
}

TEST_P(Shell, AnUnusedShellEndsAtTheInputWaitLimit) {
    ShellConsole console;
    RunRequest request = shell_request("print('ran')\n");
    // The input wait of 1.5 s is longer than the wall time of 1 s. The idle shell still ends by
    // InputWait, because time at the prompt does not count as wall time.
    request.limits.input_wait = 1500ms;
    request.limits.wall_time = 1000ms;
    auto run = runner->start(request, console.done(), console.events());
    const RunResult result = console.wait_for_result();
    EXPECT_EQ(result.stopped, StopReason::InputWait);
    EXPECT_EQ(console.shown(), "ran\n[shell]\n>>> ");
}

// A shell of its own runs no program, in a lesson's fresh folder or in a project's workspace.
TEST_P(Shell, AShellOfItsOwnRunsNoProgram) {
    ShellConsole console;
    // In Alone mode the given code is never run, so "never" is not printed and the text starts at
    // "[shell]".
    auto run = runner->start(shell_request("print('never')\n", ShellMode::Alone), console.done(), console.events());
    console.type(*run, "3 * 7");
    ASSERT_TRUE(console.settle()) << console.shown();
    EXPECT_EQ(console.shown(), "[shell]\n>>> 3 * 7\n21\n>>> ");
    run->end_input();
    console.wait_for_result();

    // The shell works in the workspace: helpers imports from it, and open('notes.txt') reads
    // "kept", which upper() makes 'KEPT'. main.py is never written.
    testing::TempFolder workspace;
    testing::write_text(workspace.path() / "notes.txt", "kept");
    testing::write_text(workspace.path() / "helpers.py", "def shout(text):\n    return text.upper()\n");
    ShellConsole project;
    RunRequest request = shell_request("", ShellMode::Alone);
    // Its entry is not run, and need not be there.
    request.workspace = WorkspaceRun{workspace.path(), "main.py"};
    auto in_workspace = runner->start(request, project.done(), project.events());
    project.type(*in_workspace, "import helpers");
    project.type(*in_workspace, "helpers.shout(open('notes.txt').read())");
    ASSERT_TRUE(project.settle()) << project.shown();
    EXPECT_EQ(project.shown(), "[shell]\n>>> import helpers\n>>> helpers.shout(open('notes.txt').read())\n'KEPT'\n>>> ");
    in_workspace->end_input();
    EXPECT_EQ(project.wait_for_result().failure, "");
}

// A learner's files named as the modules the shell loads never stand in for them; and should the
// shell's module be missing from the installation, the run says so in a sentence.
TEST_P(Shell, ItsModulesAreTheHarnesssOwn) {
    testing::TempFolder workspace;
    for (const char* name : {"kelvara_shell", "codeop", "resource", "signal", "traceback"}) {
        testing::write_text(workspace.path() / (std::string(name) + ".py"),
                            std::string("print('TAKEN ") + name + "')\nraise SystemExit(99)\n");
    }
    ShellConsole console;
    RunRequest request = shell_request("", ShellMode::Alone);
    request.workspace = WorkspaceRun{workspace.path(), "main.py"};
    auto run = runner->start(request, console.done(), console.events());
    console.type(*run, "6 * 7");
    console.type(*run, "1 / 0");
    ASSERT_TRUE(console.settle()) << console.shown();
    EXPECT_EQ(console.shown().find("TAKEN"), std::string::npos) << console.shown();
    EXPECT_NE(console.shown().find(">>> 6 * 7\n42\n>>> 1 / 0\nTraceback"), std::string::npos) << console.shown();
    run->end_input();
    console.wait_for_result();

    testing::TempFolder installation;
    // The folder of the shipped harness. Every .py file in it except kelvara_shell.py is copied
    // into the new installation.
    const fs::path shipped = RunnerSettings::defaults().harness.parent_path();
    for (const fs::directory_entry& file : fs::directory_iterator(shipped)) {
        if (file.path().extension() == ".py" && file.path().filename() != "kelvara_shell.py") {
            fs::copy_file(file.path(), installation.path() / file.path().filename());
        }
    }
    RunnerSettings settings = runner->settings();
    // The runner built from these settings finds its harness without kelvara_shell.py. The run
    // fails with a message that names that file.
    settings.harness = installation.path() / "kelvara_checks.py";
    ShellConsole missing;
    auto broken = std::make_shared<PracticeRunner>(settings)->start(shell_request("print('hi')\n"), missing.done(),
                                                                    missing.events());
    const RunResult result = missing.wait_for_result();
    EXPECT_NE(result.failure.find("kelvara_shell.py"), std::string::npos) << result.failure;
}

// Checks never leave a shell behind, whatever the request asked.
TEST_P(Shell, ChecksRunNoShell) {
    ShellConsole console;
    RunRequest request = shell_request("total = 15\n");
    // With checks set, no shell starts even though the request asks for one. The program prints
    // nothing, so nothing is shown.
    request.checks = std::vector<PracticeCheck>{{"Adds up", "total == 15"}};
    auto run = runner->start(request, console.done(), console.events());
    const RunResult result = console.wait_for_result();
    EXPECT_TRUE(result.all_checks_pass()) << result.err;
    EXPECT_EQ(console.shown(), "");
}

// Each test runs once per mode, named by mode_name.
INSTANTIATE_TEST_SUITE_P(BothModes, Shell, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return runner_support::mode_name(info.param);
});

}  // namespace
}  // namespace kelvara
