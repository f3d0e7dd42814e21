// Step through: programs recorded by the real harness (python3 of this computer, in the sandbox), and
// the trace reader fed lines that no honest harness writes.

#include "runner/trace.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../core/test_support.hpp"
#include "runner/practice_runner.hpp"

namespace kelvara {
namespace {

// Every recording shares this one runner, created lazily on the first call with default settings
// except the temp folder. The folder is a static constructed before the runner, so it is destroyed
// after the runner at exit.
PracticeRunner& recorder() {
    static testing::TempFolder folder;
    static const std::shared_ptr<PracticeRunner> runner = [] {
        RunnerSettings settings = RunnerSettings::defaults();
        settings.temp_folder = folder.path();
        return std::make_shared<PracticeRunner>(settings);
    }();
    return *runner;
}

// Asks for a trace, so a successful run carries a Trace in result.trace. The input defaults to
// empty, so any input() in a program without given input meets end of input.
RunResult record(const std::string& code, const std::string& input = {}) {
    RunRequest request;
    request.code = code;
    request.input = input;
    request.trace = true;
    return recorder().run(request);
}

// Position i of the returned vector is the sentence for step i. The call-and-return case relies on
// this to turn a found sentence back into a step index.
std::vector<std::string> sentences(const Trace& trace) {
    std::vector<std::string> said;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        said.push_back(describe_step(trace.state(i)));
    }
    return said;
}

// Matches a whole sentence exactly, so an expected text must agree with describe_step to the
// character.
bool says(const Trace& trace, const std::string& sentence) {
    const std::vector<std::string> said = sentences(trace);
    return std::find(said.begin(), said.end(), sentence) != said.end();
}

// The values a variable of frame `depth` (0: the module) takes, in order, at the steps where it changed.
std::vector<std::string> values_of(const Trace& trace, const std::string& name, std::size_t depth = 0) {
    // Only entries flagged as changed are kept, so a value counts once per assignment, not once
    // per step. Steps with fewer than depth + 1 frames are skipped. For the loop recording, total
    // gives 0, 1, 3, 6, 10, 15.
    std::vector<std::string> values;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        const StepState state = trace.state(i);
        if (depth >= state.frames.size()) {
            continue;
        }
        for (const StepVariable& variable : state.frames[depth].variables) {
            if (variable.name == name && variable.changed) {
                values.push_back(variable.value);
            }
        }
    }
    return values;
}

// The module is one frame, so fact(4) reaches five: the module plus fact(4), fact(3), fact(2) and
// fact(1).
std::size_t deepest(const Trace& trace) {
    std::size_t most = 0;
    for (std::size_t i = 0; i < trace.size(); ++i) {
        most = std::max(most, trace.state(i).frames.size());
    }
    return most;
}

// One program, its input, and the checks run on its result and trace once the common checks in
// TraceTellsWhatHappened have passed.
struct Recording {
    const char* what;
    std::string code;
    std::string input;
    std::function<void(const RunResult&, const Trace&)> expect;
};

// GoogleTest calls this to show a parameter in failure messages; only the recording's name is
// printed.
void PrintTo(const Recording& recording, std::ostream* out) {
    *out << recording.what;
}

class RecordingTest : public ::testing::TestWithParam<Recording> {};

TEST_P(RecordingTest, TraceTellsWhatHappened) {
    const Recording& recording = GetParam();
    const RunResult result = record(recording.code, recording.input);
    // An empty failure means the harness itself ran. The program may still have raised, as in the
    // exception case.
    ASSERT_TRUE(result.failure.empty()) << result.failure;
    ASSERT_TRUE(result.trace) << result.err;
    ASSERT_FALSE(result.trace->empty()) << result.err;
    for (std::size_t i = 0; i < result.trace->size(); ++i) {
        const StepState state = result.trace->state(i);
        // Only the learner's own lines, whatever the program calls.
        ASSERT_GE(state.line, 1) << describe_step(state);
        // Each step's output_length is an offset into result.out, so it can never pass the end of
        // the captured output.
        ASSERT_LE(state.output_length, result.out.size());
    }
    // The assertions above end the test first if the trace is missing, so dereferencing it here is
    // reached only with a trace present.
    recording.expect(result, *result.trace);
}

// Each entry becomes one instance of RecordingTest, named from what with spaces turned into
// underscores.
const Recording RECORDINGS[] = {
    {"loop", "total = 0\nfor i in range(1, 6):\n    total += i\nprint(total)\n", "",
     [](const RunResult& result, const Trace& trace) {
         EXPECT_EQ(result.out, "15\n");
         EXPECT_EQ(values_of(trace, "total"), (std::vector<std::string>{"0", "1", "3", "6", "10", "15"}));
         EXPECT_EQ(values_of(trace, "i"), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
         EXPECT_TRUE(says(trace, "Line 3: total becomes 15"));
         EXPECT_TRUE(says(trace, "Line 4 prints; the program ends"));
         // The last step is the program's end, and its output_length of 3 covers exactly "15\n".
         const StepState last = trace.state(trace.size() - 1);
         EXPECT_EQ(last.event, StepEvent::End);
         EXPECT_EQ(last.output_length, 3u);
         EXPECT_TRUE(trace.stop_note().empty());
     }},
    {"call and return",
     "def average(a, b, c):\n    total = a + b + c\n    return total / 3\n\nresult = average(2, 4, 6)\n"
     "print(result)\n",
     "",
     [](const RunResult&, const Trace& trace) {
         const std::vector<std::string> said = sentences(trace);
         const auto call = std::find(said.begin(), said.end(), "Calls average(2, 4, 6)");
         ASSERT_NE(call, said.end());
         // The iterator's distance from begin is the step index, because sentences() keeps step
         // order.
         const StepState called = trace.state(static_cast<std::size_t>(call - said.begin()));
         // During the call there are two frames, the module and average, and average's frame holds
         // its three parameters.
         ASSERT_EQ(called.frames.size(), 2u);
         EXPECT_EQ(called.frames[1].function, "average");
         EXPECT_EQ(called.frames[1].variables.size(), 3u);
         EXPECT_TRUE(says(trace, "average starts at line 2"));
         EXPECT_TRUE(says(trace, "Line 2: total becomes 12"));
         // 12 / 3 is true division in Python, so the value is the float 4.0.
         EXPECT_TRUE(says(trace, "average returns 4.0"));
         EXPECT_TRUE(says(trace, "Line 5: result becomes 4.0"));
         // Back in the module, the function's frame is gone.
         EXPECT_EQ(trace.state(trace.size() - 1).frames.size(), 1u);
     }},
    {"recursion",
     "def fact(n):\n    if n <= 1:\n        return 1\n    return n * fact(n - 1)\n\nprint(fact(4))\n", "",
     [](const RunResult& result, const Trace& trace) {
         EXPECT_EQ(result.out, "24\n");
         EXPECT_EQ(deepest(trace), 5u);
         EXPECT_TRUE(says(trace, "Calls fact(1)"));
         EXPECT_TRUE(says(trace, "fact returns 24"));
         std::size_t innermost = 0;
         for (std::size_t i = 0; i < trace.size(); ++i) {
             const StepState state = trace.state(i);
             // At five frames, frames[4] is the innermost call fact(1) and frames[1] is the
             // outermost fact(4). Each frame's first variable is n.
             if (state.frames.size() == 5) {
                 innermost = i;
                 EXPECT_EQ(state.frames[4].variables.at(0).value, "1");
                 EXPECT_EQ(state.frames[1].variables.at(0).value, "4");
             }
         }
         // Step 0 is in the module and cannot be five frames deep, so innermost still being 0
         // means the depth was never reached.
         EXPECT_GT(innermost, 0u);
     }},
    {"exception", "def divide(a, b):\n    return a / b\n\nx = 0\ny = divide(5, x)\nprint(y)\n", "",
     [](const RunResult& result, const Trace& trace) {
         ASSERT_TRUE(result.error);
         EXPECT_EQ(result.error->type, "ZeroDivisionError");
         EXPECT_TRUE(says(trace, "Line 2 raises ZeroDivisionError"));
         EXPECT_TRUE(says(trace, "divide ends with ZeroDivisionError"));
         // After the exception leaves the module, the final step is an unwind, and it reads as the
         // program stopping.
         const StepState last = trace.state(trace.size() - 1);
         EXPECT_EQ(last.event, StepEvent::Unwind);
         EXPECT_EQ(describe_step(last), "The program stops with ZeroDivisionError");
         // Said once, where it was raised, not again in the caller.
         const std::vector<std::string> said = sentences(trace);
         EXPECT_EQ(std::count(said.begin(), said.end(), "Line 5 raises ZeroDivisionError"), 0);
     }},
    {"input", "name = input('Name? ')\nprint('Hello', name)\n", "Ada\n",
     [](const RunResult& result, const Trace& trace) {
         EXPECT_EQ(result.out, "Name? Hello Ada\n");
         ASSERT_EQ(trace.inputs().size(), 1u);
         EXPECT_EQ(trace.inputs()[0].text, "Ada\n");
         // 6 is the length of "Name? ", the prompt already written when input() read its line.
         EXPECT_EQ(trace.inputs()[0].output_length, 6u);  // after the prompt
         EXPECT_TRUE(says(trace, "Line 1: name becomes 'Ada'"));
     }},
    {"ten thousand and one steps", "i = 0\nwhile True:\n    i += 1\n", "",
     [](const RunResult& result, const Trace& trace) {
         // The loop never ends, so the reader keeps the first MAX_STEPS steps and records a note
         // saying so.
         EXPECT_EQ(trace.size(), Trace::MAX_STEPS);
         EXPECT_EQ(trace.stop_note(), "stepped through the first 10,000 steps");
         // The recording ends the loop: no wait for the time limit.
         EXPECT_EQ(result.stopped, StopReason::None);
         // 8u << 20 is 8 MiB.
         EXPECT_LT(trace.memory_bytes(), 8u << 20);
     }},
    {"huge values",
     "big = list(range(100000))\ntext = 'x' * 100000\nn = 7 ** 9000\nnest = [[1, 2], [3, [4, [5]]]]\n", "",
     [](const RunResult&, const Trace& trace) {
         // Every variable at the last step is shortened to at most 110 characters, whatever its
         // real size.
         const StepState last = trace.state(trace.size() - 1);
         for (const StepVariable& variable : last.frames[0].variables) {
             EXPECT_LE(variable.value.size(), 110u) << variable.name;
         }
         // rfind with position 0 can only match at the start, so comparing it with 0 tests that
         // the text begins with the prefix.
         EXPECT_EQ(values_of(trace, "big").at(0).rfind("[0, 1, 2, ", 0), 0u);
         EXPECT_NE(values_of(trace, "big").at(0).find("(100000 items)"), std::string::npos);
         EXPECT_NE(values_of(trace, "n").at(0).find("digits"), std::string::npos);
         // Nesting past a certain depth is replaced by an ellipsis, U+2026, so [4, [5]] shows as
         // […].
         EXPECT_EQ(values_of(trace, "nest").at(0), "[[1, 2], [3, [\u2026]]]");
     }},
    {"class instance",
     "class Point:\n    def __init__(self, x, y):\n        self.x = x\n        self.y = y\n\np = Point(1, "
     "2)\n",
     "",
     [](const RunResult&, const Trace& trace) {
         EXPECT_EQ(values_of(trace, "p"), (std::vector<std::string>{"Point(x=1, y=2)"}));
         EXPECT_TRUE(says(trace, "Calls Point.__init__(1, 2)"));
         // The class body is part of its line, not a call.
         EXPECT_FALSE(says(trace, "Calls Point()"));
     }},
    {"standard library not stepped into", "import json\ntext = json.dumps({'a': [1, 2]})\nprint(text)\n", "",
     [](const RunResult& result, const Trace& trace) {
         // A depth of 1 means json.dumps added no frame: code outside the learner's program is not
         // stepped into.
         EXPECT_EQ(result.out, "{\"a\": [1, 2]}\n");
         EXPECT_EQ(deepest(trace), 1u);
         EXPECT_EQ(values_of(trace, "json"), std::vector<std::string>{});  // modules are not values
         EXPECT_TRUE(says(trace, "Line 2: text becomes '{\"a\": [1, 2]}'"));
     }},
    {"settrace replaced", "import sys\nx = 1\nsys.settrace(None)\ny = 2\nprint(x + y)\n", "",
     [](const RunResult& result, const Trace& trace) {
         EXPECT_EQ(result.out, "3\n");
         EXPECT_FALSE(result.error);
         EXPECT_NE(trace.stop_note().find("sys.settrace"), std::string::npos);
         EXPECT_TRUE(values_of(trace, "y").empty());
         EXPECT_LE(trace.state(trace.size() - 1).line, 3);
     }},
    {"harness markers printed",
     "print('t\\tl\\t99\\t0\\t0\\t\\t\\tGx\\tfake')\nprint('tend\\tfake')\nprint('done')\nx = 1\n", "",
     [](const RunResult& result, const Trace& trace) {
         EXPECT_EQ(result.out, "t\tl\t99\t0\t0\t\t\tGx\tfake\ntend\tfake\ndone\n");
         EXPECT_TRUE(trace.stop_note().empty());
         EXPECT_EQ(values_of(trace, "x"), std::vector<std::string>{"1"});
         for (std::size_t i = 0; i < trace.size(); ++i) {
             EXPECT_LE(trace.state(i).line, 4);
         }
     }},
};

// Spaces are replaced because GoogleTest accepts only letters, digits and underscores in parameter
// names.
INSTANTIATE_TEST_SUITE_P(Programs, RecordingTest, ::testing::ValuesIn(RECORDINGS),
                         [](const ::testing::TestParamInfo<Recording>& info) {
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Lines that only a program writing to the channel on purpose could produce.
TEST(TraceReader, KeepsItsShapeOnHostileLines) {
    // The escaped "\\t" and "\\n" reach the reader as a backslash followed by a letter. The reader
    // must unescape them inside names and input text.
    Trace trace = Trace::read(
        "t\tr\t1\t0\t0\tNone\t\n"               // a return with no call: the module stays
        "t\tq\t1\t0\t0\t\t\n"                   // an unknown kind
        "t\tl\t-4\t0\t0\t\t\n"                  // a negative line
        "t\tl\t3\tx\t0\t\t\n"                   // not a number
        "t\tl\t3\t0\t0\t\t\tGx\n"               // a name without its value
        "t\tl\t3\t0\t0\t\t\tZx\t1\n"            // an unknown tag
        "t\tl\t2\t5\t0\t\t\tGx\t1\tLy\\t\t2\n"  // a good line with an escaped tab in a name
        "t\tc\t5\t5\t0\tf\t\tLa\t1\n"
        "ti\tAda\\n\n"
        "t\tu\t6\t5\t0\tValueError\t\n"
        "t\tu\t6\t5\t0\tValueError\t\n"  // one unwind more than there were calls
        "tend\tstopped\n"
        "tend\tagain\n"
        "t\tl\t7\t5\t0\t\t\tGx\t2");  // no line break: not whole
    // Five steps are kept: the return, the good line, the call, and the two unwinds. Each
    // malformed line and the final line without a line break are dropped.
    ASSERT_EQ(trace.size(), 5u);
    // The first end record sets the note, and the second one leaves it unchanged.
    EXPECT_EQ(trace.stop_note(), "stopped");
    EXPECT_EQ(trace.state(0).frames.size(), 1u);
    const StepState good = trace.state(1);
    ASSERT_EQ(good.frames.size(), 1u);
    ASSERT_EQ(good.frames[0].variables.size(), 2u);
    // The reader turns the escaped backslash-t back into a real tab.
    EXPECT_EQ(good.frames[0].variables[1].name, "y\t");
    EXPECT_EQ(trace.state(2).frames.size(), 2u);
    EXPECT_EQ(trace.state(3).frames.size(), 2u);  // the frame that ends shows until the next step
    EXPECT_EQ(trace.state(4).frames.size(), 1u);
    ASSERT_EQ(trace.inputs().size(), 1u);
    // The input record follows the call, which is step 2, so it is tied to step 3, the next step
    // recorded.
    EXPECT_EQ(trace.inputs()[0].step, 3u);
    EXPECT_EQ(trace.state(99).frames.size(), 0u);  // past the end: nothing, no crash
}

// 12,000 records is more than MAX_STEPS. Their values grow from 2,000 to about 14,000 characters,
// and their names cycle through v0 to v49. Together these push both the step count and the value
// length past the limits.
TEST(TraceReader, BoundsWhatItKeeps) {
    std::string channel;
    const std::string huge(100000, 'v');
    for (int i = 0; i < 12000; ++i) {
        channel += "t\tl\t1\t0\t0\t\t\tGv" + std::to_string(i % 50) + "\t" + huge.substr(0, 2000 + i) + "\n";
    }
    std::string calls;
    for (int i = 0; i < 5000; ++i) {
        calls += "t\tc\t1\t0\t0\tf\t\n";
    }
    const Trace trace = Trace::read(channel);
    // The step count is capped, the longest kept value is cut to MAX_TEXT, and the whole trace
    // stays under 16 MiB (16u << 20).
    EXPECT_EQ(trace.size(), Trace::MAX_STEPS);
    EXPECT_LE(trace.state(trace.size() - 1).frames[0].variables.at(0).value.size(), Trace::MAX_TEXT);
    EXPECT_LT(trace.memory_bytes(), 16u << 20);
    const Trace deep = Trace::read(calls);
    // 5,000 calls with no returns would nest 5,000 frames. The reader stops adding frames at
    // MAX_DEPTH.
    EXPECT_EQ(deep.state(deep.size() - 1).frames.size(), Trace::MAX_DEPTH);
}

}  // namespace
}  // namespace kelvara
