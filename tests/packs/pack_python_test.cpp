// Runs the shipped pack's Python with a real interpreter (python3 from PATH), each time in a fresh
// folder: lesson examples print what their lessons say, and all starter code compiles. (The pack's
// checks are judged by the checks' quality gate, tests/content/check_gate.py, with the real harness.)

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "../content/python_support.hpp"
#include "packs/packs.hpp"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using python::describe;
using python::RunResult;

// The pack is read on the first call only and kept in a function-local static, so every test in
// this file shares one parsed copy of the file under KELVARA_SOURCE_DIR/content_packs named by
// PACK_FILENAME.
const Pack& shipped_pack() {
    static const Pack pack =
        _read_pack(fs::path(KELVARA_SOURCE_DIR) / "content_packs" / std::string(PACK_FILENAME));
    return pack;
}

// What each lesson example prints (python::printed_pattern explains ⟨…⟩).
const std::vector<std::pair<std::string_view, std::string_view>> EXAMPLE_OUTPUTS{
    {"paths-with-pathlib",
     "The folder lives in ⟨*⟩/notes\nnotes/ideas.txt\nideas.txt ideas .txt notes\nDoes it exist yet? False\n"
     "chores.txt\nideas.txt\n"},
    {"reading-and-writing-text",
     "Day 1: I learned pathlib.\nDay 2: I added a line.\n\nmissing.txt exists: False\n"},
};

// Each lesson in the shipped pack is looked up by id in EXAMPLE_OUTPUTS, and its example is run as
// a program whose printed text must match the stated output.
TEST(PackPython, LessonExamplesPrintWhatTheLessonsSay) {
    // The count check, together with finding every lesson's id below, means that a lesson added to
    // the pack without an expected output fails the test, and so does a stale entry left in the
    // table.
    ASSERT_EQ(shipped_pack().lessons.size(), EXAMPLE_OUTPUTS.size());
    for (const PackLesson& lesson : shipped_pack().lessons) {
        const auto expected = std::find_if(EXAMPLE_OUTPUTS.begin(), EXAMPLE_OUTPUTS.end(),
                                           [&](const auto& entry) { return entry.first == lesson.id; });
        ASSERT_NE(expected, EXAMPLE_OUTPUTS.end()) << lesson.id;
        const RunResult result = python::run_program(lesson.example);
        EXPECT_EQ(result.exit_code, 0) << lesson.id << ": " << describe(result);
        // prints_as_stated matches by pattern rather than exact text, so the ⟨*⟩ part of the
        // pathlib entry accepts whatever absolute folder the fresh run directory has.
        EXPECT_TRUE(python::prints_as_stated(result.out, expected->second)) << lesson.id << " should print:\n"
                                                                            << expected->second << "\n"
                                                                            << describe(result);
    }
}

// The lesson text claims what print(note_file) shows, so both that claim and the bare print line
// must stay in the pack for the claim to remain checked by the example test above.
TEST(PackPython, PathsLessonSaysWhatItsExamplePrintsForAPath) {
    const PackLesson* lesson = shipped_pack().find_lesson("paths-with-pathlib");
    ASSERT_NE(lesson, nullptr);
    EXPECT_NE(lesson->concepts.find("print(note_file) shows notes/ideas.txt"), std::string::npos)
        << lesson->concepts;
    EXPECT_NE(lesson->example.find("print(note_file)\n"), std::string::npos) << lesson->example;
}

TEST(PackPython, StarterCodeCompiles) {
    // The project's starter code is checked along with each challenge's starter, and each one is
    // tagged by its id for the failure message.
    std::vector<std::pair<std::string, std::string>> starters{
        {shipped_pack().project.id, shipped_pack().project.starter_code}};
    for (const PackChallenge& challenge : shipped_pack().challenges) {
        starters.emplace_back(challenge.id, challenge.starter_code);
    }
    for (const auto& [id, code] : starters) {
        // py_compile only compiles main.py and does not run it, so this catches syntax errors
        // while starter code that fails at run time still passes.
        const RunResult result = python::run(
            python::Run{.files = {{"main.py", code}}, .arguments = {"-m", "py_compile", "main.py"}});
        EXPECT_EQ(result.exit_code, 0) << id << ": " << describe(result);
    }
}

}  // namespace
}  // namespace kelvara
