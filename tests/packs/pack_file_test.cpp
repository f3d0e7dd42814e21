// Pack files: every validation rule in its order with its exact message, reading failures, and
// the shipped pack itself.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../core/test_support.hpp"
#include "packs/packs.hpp"

namespace kelvara {
namespace {

using Json = nlohmann::ordered_json;
using testing::read_text;
using testing::TempFolder;
using testing::write_text;

// The pack file under content_packs in the source folder. It is the reference that the copy beside
// the test executable must match byte for byte.
const std::filesystem::path SOURCE_PACK =
    std::filesystem::path(KELVARA_SOURCE_DIR) / "content_packs" / PACK_FILENAME;

// A lesson with every member the rules ask for, all as text, and two hints. The title is built
// from the id, so the two lessons differ.
Json lesson(const std::string& id) {
    return {{"id", id},
            {"title", "Title " + id},
            {"summary", "Summary"},
            {"concepts", "Concepts"},
            {"example", "print(1)"},
            {"task", "Task"},
            {"hints", {"First", "Second"}}};
}

// A challenge with one hint and one test, where the test is an object with a label and an
// expression.
Json challenge(const std::string& id) {
    return {{"id", id},           {"title", "Title " + id},
            {"level", "Starter"}, {"concepts", "Concepts"},
            {"prompt", "Prompt"}, {"starter_code", "def f():\n    pass"},
            {"hints", {"Hint"}},  {"tests", {{{"label", "Works"}, {"expression", "f() is None"}}}}};
}

// The smallest pack that passes every rule.
Json valid_pack() {
    // These ids, two lessons, three challenges and five milestones are what the cases below probe.
    // Another pack id, an unknown lesson id, another project id or a different count fails.
    return {{"id", "files-and-folders"},
            {"title", "Files & Folders"},
            {"summary", "Paths and text files."},
            {"version", 1},
            {"lessons", {lesson("paths-with-pathlib"), lesson("reading-and-writing-text")}},
            {"challenges",
             {challenge("pack-path-name"), challenge("pack-count-lines"), challenge("pack-safe-filename")}},
            {"project",
             {{"id", "pack-notes-organizer"},
              {"title", "Notes Organizer"},
              {"summary", "Organize notes."},
              {"skills", "pathlib"},
              {"starter_code", "pass"},
              {"milestones", {"One", "Two", "Three", "Four", "Five"}}}}};
}

// The ValidationError message of validating `pack`, or "" when it is valid.
std::string validation_error(const Json& pack) {
    // Only ValidationError is caught. Any other exception escapes and gtest reports it as a
    // failure of the test.
    try {
        _validate_pack(pack);
    } catch (const ValidationError& error) {
        return error.what();
    }
    return "";
}

// One row of the rule table: the name streamed when the row fails, an edit applied to a fresh
// valid pack, and the exact message expected, which is empty when the edited pack must still be
// valid.
struct BrokenPack {
    std::string name;
    std::function<void(Json&)> change;
    std::string message;
};

// One message covers every failure of the top-level id, including a top level that is not an
// object at all.
const std::string PACK_ID_MESSAGE = "Invalid learning pack: unexpected pack id.";
const std::string METADATA = "Invalid learning pack metadata.";
// Messages about a whole collection name the pack by its title. Messages about one item name that
// item's id instead, as the cases below show.
const std::string LESSONS = "Invalid Files & Folders lessons.";
const std::string CHALLENGES = "Invalid Files & Folders challenges.";
const std::string PROJECT = "Invalid Files & Folders project.";

// Both return references into the pack, so the case lambdas edit it in place.
Json& first_lesson(Json& pack) {
    return pack["lessons"][0];
}
Json& second_challenge(Json& pack) {
    return pack["challenges"][1];
}

TEST(PackValidation, EachRuleGivesItsMessage) {
    // Most cases break exactly one rule. The cases that break two rules pin the checking order:
    // metadata before lessons, lessons before challenges, each item checked whole before the next,
    // and within an item its content, then its hints, then its optional checks.
    const std::vector<BrokenPack> cases = {
        {"valid", [](Json&) {}, ""},
        {"top-level array", [](Json& p) { p = Json::array({p}); }, PACK_ID_MESSAGE},
        {"other id", [](Json& p) { p["id"] = "data-stories"; }, PACK_ID_MESSAGE},
        {"id missing", [](Json& p) { p.erase("id"); }, PACK_ID_MESSAGE},
        {"id as array", [](Json& p) { p["id"] = Json::array({"files-and-folders"}); }, PACK_ID_MESSAGE},
        {"version true", [](Json& p) { p["version"] = true; }, METADATA},
        {"version 1.0", [](Json& p) { p["version"] = Json::parse("1.0"); }, METADATA},
        {"version 1e0", [](Json& p) { p["version"] = Json::parse("1e0"); }, METADATA},
        {"version text", [](Json& p) { p["version"] = "1"; }, METADATA},
        {"version 2", [](Json& p) { p["version"] = 2; }, METADATA},
        {"version missing", [](Json& p) { p.erase("version"); }, METADATA},
        {"title missing", [](Json& p) { p.erase("title"); }, METADATA},
        {"summary number", [](Json& p) { p["summary"] = 3; }, METADATA},
        {"metadata checked before lessons",
         [](Json& p) {
             // Title and lessons are both broken, and the metadata message is the one reported.
             p["title"] = nullptr;
             p["lessons"] = Json::array();
         },
         METADATA},
        {"three lessons", [](Json& p) { p["lessons"].push_back(lesson("paths-with-pathlib")); }, LESSONS},
        {"one lesson", [](Json& p) { p["lessons"].erase(1); }, LESSONS},
        {"same lesson twice", [](Json& p) { p["lessons"][1]["id"] = "paths-with-pathlib"; }, LESSONS},
        {"lesson id number", [](Json& p) { p["lessons"][1]["id"] = 7; }, LESSONS},
        {"lesson id array",
         [](Json& p) { p["lessons"][1]["id"] = Json::array({"reading-and-writing-text"}); }, LESSONS},
        {"lesson that is not an object", [](Json& p) { p["lessons"][1] = "reading-and-writing-text"; },
         LESSONS},
        {"lessons not an array", [](Json& p) { p["lessons"] = Json::object(); }, LESSONS},
        {"unknown lesson id", [](Json& p) { p["lessons"][1]["id"] = "pack-path-name"; }, LESSONS},
        {"lesson example missing", [](Json& p) { first_lesson(p).erase("example"); },
         "Invalid lesson content: paths-with-pathlib."},
        {"lesson task number", [](Json& p) { p["lessons"][1]["task"] = 1; },
         "Invalid lesson content: reading-and-writing-text."},
        {"lesson hints hold a number", [](Json& p) { first_lesson(p)["hints"].push_back(3); },
         "Invalid lesson hints: paths-with-pathlib."},
        {"lesson hints missing", [](Json& p) { first_lesson(p).erase("hints"); },
         "Invalid lesson hints: paths-with-pathlib."},
        {"lesson hints a text", [](Json& p) { first_lesson(p)["hints"] = "Hint"; },
         "Invalid lesson hints: paths-with-pathlib."},
        {"empty lesson hints", [](Json& p) { first_lesson(p)["hints"] = Json::array(); }, ""},
        {"content tested before hints in one lesson",
         [](Json& p) {
             // Hints and title of the same lesson are both null, and the content message wins.
             first_lesson(p)["hints"] = nullptr;
             first_lesson(p)["title"] = nullptr;
         },
         "Invalid lesson content: paths-with-pathlib."},
        {"a lesson's hints before the next lesson's content",
         [](Json& p) {
             // The first lesson's hints fail before the second lesson's content is looked at.
             first_lesson(p)["hints"] = nullptr;
             p["lessons"][1]["title"] = nullptr;
         },
         "Invalid lesson hints: paths-with-pathlib."},
        {"both lessons broken: the first in file order",
         [](Json& p) {
             // After the swap, reading-and-writing-text comes first in the file, and its name is
             // in the message, so lessons are checked in file order.
             std::swap(p["lessons"][0], p["lessons"][1]);
             p["lessons"][0].erase("summary");
             p["lessons"][1].erase("summary");
         },
         "Invalid lesson content: reading-and-writing-text."},
        {"lessons in either order", [](Json& p) { std::swap(p["lessons"][0], p["lessons"][1]); }, ""},
        {"lessons checked before challenges",
         [](Json& p) {
             // The null challenges would fail too, but the earlier lesson error is the one
             // reported.
             first_lesson(p)["example"] = nullptr;
             p["challenges"] = nullptr;
         },
         "Invalid lesson content: paths-with-pathlib."},
        {"two challenges", [](Json& p) { p["challenges"].erase(2); }, CHALLENGES},
        {"same challenge twice", [](Json& p) { second_challenge(p)["id"] = "pack-path-name"; }, CHALLENGES},
        {"challenge id number", [](Json& p) { second_challenge(p)["id"] = 2; }, CHALLENGES},
        {"challenge not an object", [](Json& p) { second_challenge(p) = Json::array(); }, CHALLENGES},
        {"challenges missing", [](Json& p) { p.erase("challenges"); }, CHALLENGES},
        {"challenge level number", [](Json& p) { second_challenge(p)["level"] = 1; },
         "Invalid challenge content: pack-count-lines."},
        {"challenge starter code missing", [](Json& p) { second_challenge(p).erase("starter_code"); },
         "Invalid challenge content: pack-count-lines."},
        {"challenge tests empty", [](Json& p) { second_challenge(p)["tests"] = Json::array(); },
         "Invalid challenge checks: pack-count-lines."},
        {"challenge tests missing", [](Json& p) { second_challenge(p).erase("tests"); },
         "Invalid challenge checks: pack-count-lines."},
        {"challenge hints missing", [](Json& p) { second_challenge(p).erase("hints"); },
         "Invalid challenge checks: pack-count-lines."},
        {"challenge hints a text", [](Json& p) { second_challenge(p)["hints"] = "Hint"; },
         "Invalid challenge checks: pack-count-lines."},
        {"challenge hints hold a number", [](Json& p) { second_challenge(p)["hints"].push_back(1); },
         "Invalid challenge hints: pack-count-lines."},
        {"checks tested before hint elements",
         [](Json& p) {
             // A number among the hints would give the hints message, but the empty tests are
             // found first. A missing or non-array hints member counts as a checks error, not a
             // hints error.
             second_challenge(p)["hints"].push_back(1);
             second_challenge(p)["tests"] = Json::array();
         },
         "Invalid challenge checks: pack-count-lines."},
        {"test without expression", [](Json& p) { second_challenge(p)["tests"][0].erase("expression"); },
         "Invalid challenge tests: pack-count-lines."},
        {"test label number", [](Json& p) { second_challenge(p)["tests"][0]["label"] = 1; },
         "Invalid challenge tests: pack-count-lines."},
        {"test that is a text", [](Json& p) { second_challenge(p)["tests"].push_back("len(x) == 1"); },
         "Invalid challenge tests: pack-count-lines."},
        {"empty challenge hints", [](Json& p) { second_challenge(p)["hints"] = Json::array(); }, ""},
        {"a challenge's tests before the next challenge's content",
         [](Json& p) {
             // The first challenge's null test is reported before the second challenge's null
             // title.
             p["challenges"][0]["tests"][0] = nullptr;
             second_challenge(p)["title"] = nullptr;
         },
         "Invalid challenge tests: pack-path-name."},
        // The checks added beside the format's members are optional, but checked when present.
        {"lesson task_checks a text", [](Json& p) { first_lesson(p)["task_checks"] = "len(x) == 1"; },
         "Invalid lesson task_checks: paths-with-pathlib."},
        {"lesson task check without label",
         [](Json& p) {
             // task_checks may be absent, but each entry present needs a label as well as an
             // expression.
             p["lessons"][1]["task_checks"] = {{{"expression", "True"}}};
         },
         "Invalid lesson task_checks: reading-and-writing-text."},
        {"lesson task check that is a text", [](Json& p) { first_lesson(p)["task_checks"] = {"True"}; },
         "Invalid lesson task_checks: paths-with-pathlib."},
        {"empty lesson task_checks", [](Json& p) { first_lesson(p)["task_checks"] = Json::array(); }, ""},
        {"a lesson's hints before its task_checks",
         [](Json& p) {
             // In the same lesson, hints are checked before task_checks.
             first_lesson(p)["task_checks"] = 1;
             first_lesson(p)["hints"] = nullptr;
         },
         "Invalid lesson hints: paths-with-pathlib."},
        {"challenge extra_tests an object",
         [](Json& p) { second_challenge(p)["extra_tests"] = Json::object(); },
         "Invalid challenge extra_tests: pack-count-lines."},
        {"extra test expression number",
         [](Json& p) {
             // An expression that is a number fails just as a missing one does.
             second_challenge(p)["extra_tests"] = {{{"label", "Works"}, {"expression", 1}}};
         },
         "Invalid challenge extra_tests: pack-count-lines."},
        {"a challenge's tests before its extra_tests",
         [](Json& p) {
             // A challenge's own tests are checked before its extra_tests.
             second_challenge(p)["extra_tests"] = nullptr;
             second_challenge(p)["tests"][0].erase("label");
         },
         "Invalid challenge tests: pack-count-lines."},
        {"empty extra_tests", [](Json& p) { second_challenge(p)["extra_tests"] = Json::array(); }, ""},
        {"project missing", [](Json& p) { p.erase("project"); }, PROJECT},
        {"project an array", [](Json& p) { p["project"] = Json::array(); }, PROJECT},
        {"other project id", [](Json& p) { p["project"]["id"] = "notes"; }, PROJECT},
        {"project skills missing", [](Json& p) { p["project"].erase("skills"); }, PROJECT},
        {"four milestones", [](Json& p) { p["project"]["milestones"].erase(4); }, PROJECT},
        {"six milestones", [](Json& p) { p["project"]["milestones"].push_back("Six"); }, PROJECT},
        {"milestone number", [](Json& p) { p["project"]["milestones"][2] = 3; }, PROJECT},
        {"milestones missing", [](Json& p) { p["project"].erase("milestones"); }, PROJECT},
    };
    // Each case starts from a fresh valid_pack, so no edit carries over to the next case.
    for (const auto& [name, change, message] : cases) {
        Json pack = valid_pack();
        change(pack);
        EXPECT_EQ(validation_error(pack), message) << name;
    }
}

// Each test gets its own temporary folder, which is removed when the fixture goes. file() names
// the pack inside a pack subfolder that write_text creates when needed.
class PackReading : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "pack" / "files-and-folders.json"; }

    // The ValidationError message of reading `text`, or "" when it reads.
    std::string read_error(const std::string& text) {
        // The text is written first, so the overload without arguments reads exactly this text.
        write_text(file(), text);
        return read_error();
    }
    // Reads whatever is at file() now, which may be missing, a folder or a file.
    std::string read_error() {
        try {
            _read_pack(file());
        } catch (const ValidationError& error) {
            return error.what();
        }
        return "";
    }

    TempFolder folder;
};

TEST_F(PackReading, FailuresOfTheFileAndItsTextBecomeOneValidationError) {
    const std::string prefix = "Could not read the Files & Folders pack: ";
    // Before anything is written the file is absent. The message keeps the system's reason and the
    // full path.
    EXPECT_EQ(read_error(), prefix + "No such file or directory: " + file().string());

    // Making folders along the file's own path puts a folder where the file should be.
    std::filesystem::create_directories(file());
    EXPECT_EQ(read_error(), prefix + "Is a directory: " + file().string());
    // The empty folder is removed so the later writes can create the file.
    std::filesystem::remove(file());

    const std::string valid = valid_pack().dump();
    EXPECT_EQ(read_error(valid), "");
    EXPECT_EQ(read_error("\xEF\xBB\xBF" + valid),
              prefix + "parse error at line 1, column 1: the text starts with a byte-order mark");

    // Each text is paired with the position its message must start with. In the trailing-comma
    // text, column 28 is the closing brace after the comma. The NUL case is built with an explicit
    // length so the zero byte is kept, and it is reported one column past the valid text.
    const std::pair<std::string, std::string> broken_texts[] = {
        {"", "line 1, column 1"},
        {"{\"id\": \"files-and-folders\",\n \"title\": \"\xC3\x28\"}", "line 2"},  // invalid UTF-8
        {"{\"id\": \"files-and-folders\",}", "line 1, column 28"},
        {valid + " {}", "line 1"},
        {"{\"id\": \"files-and-folders\",\n \"size\": 1e400}", "line 2, column 10: number out of range"},
        {"{\"version\": -1e999}", "line 1, column 13: number out of range"},
        {valid + std::string("\0garbage", 8), "line 1, column " + std::to_string(valid.size() + 1)},
        // The reason stays, the text read (which may be any bytes) does not.
        {"{\"id\": tru\xFF}", "line 1, column 11: syntax error while parsing value - invalid literal"},
    };
    for (const auto& [text, position] : broken_texts) {
        const std::string message = read_error(text);
        // Only the start of the message is compared, so any wording after the given position may
        // follow.
        EXPECT_TRUE(message.starts_with(prefix + "parse error at " + position)) << message << "\n"
                                                                                << position;
        // The library's exception tag and its excerpt of the text last read must both be stripped
        // from the message.
        EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;
        EXPECT_EQ(message.find("last read"), std::string::npos) << message;
    }
    // Read from memory, the same text gives the same message.
    try {
        (void)_parse_pack("{\"a\": 1e400}");
        // This line is reached only when _parse_pack returned without throwing.
        ADD_FAILURE() << "an out-of-range number was accepted";
    } catch (const ValidationError& error) {
        // The column is the number's first character: in {"a": 1e400} the 1 is character 7,
        // matching column 13 for -1e999 in the file case.
        EXPECT_STREQ(error.what(), (prefix + "parse error at line 1, column 7: number out of range").c_str());
    }
    // A valid JSON text that breaks a rule gives the rule's message, not the reading message.
    EXPECT_EQ(read_error("[]"), PACK_ID_MESSAGE);
}

// Fields the format does not name are kept, and lessons and challenges keep the order they have in
// the file.
TEST_F(PackReading, KeepsFileOrderAndFieldsTheFormatDoesNotName) {
    Json pack = valid_pack();
    std::swap(pack["lessons"][0], pack["lessons"][1]);
    pack["author"] = "Kelvara";
    pack["lessons"][0]["difficulty"] = 2;
    pack["challenges"][2]["tests"][0]["timeout"] = 5;
    pack["project"]["cover"] = {{"color", "green"}};
    write_text(file(), pack.dump(4));

    const Pack read = _read_pack(file());
    // document holds the whole parsed text, including author, difficulty, timeout and cover.
    EXPECT_EQ(read.document, pack);
    // Lessons follow the swapped file order, not the order of the ids in valid_pack.
    EXPECT_EQ(read.lessons[0].id, "reading-and-writing-text");
    EXPECT_EQ(read.lessons[1].id, "paths-with-pathlib");
    EXPECT_EQ(read.challenges[1].id, "pack-count-lines");
    EXPECT_EQ(read.lessons[0].hints, (std::vector<std::string>{"First", "Second"}));
    // The extra timeout member does not change the test read, which stays only its label and
    // expression.
    EXPECT_EQ(read.challenges[2].tests, (std::vector<PackChallengeTest>{{"Works", "f() is None"}}));
    EXPECT_EQ(read.project.milestones.size(), 5u);
    // find_challenge returns a pointer into challenges, so the address is compared, not an equal
    // copy.
    EXPECT_EQ(read.find_challenge("pack-safe-filename"), &read.challenges[2]);
}

TEST_F(PackReading, ReadsTaskChecksAndExtraTestsAndLeavesThemEmptyWhenAbsent) {
    Json pack = valid_pack();
    // Only the second lesson and the first challenge get optional checks, so the other items show
    // the empty defaults.
    pack["lessons"][1]["task_checks"] = {{{"label", "Prints"}, {"expression", "printed != \"\""}}};
    pack["challenges"][0]["extra_tests"] = {{{"label", "Again"}, {"expression", "f() is None"}, {"note", 1}},
                                            {{"label", "Twice"}, {"expression", "True"}}};
    write_text(file(), pack.dump());

    const Pack read = _read_pack(file());
    EXPECT_EQ(read.lessons[1].task_checks, (std::vector<PackChallengeTest>{{"Prints", "printed != \"\""}}));
    // The note member of an extra test is dropped, and the entries keep their file order.
    EXPECT_EQ(read.challenges[0].extra_tests,
              (std::vector<PackChallengeTest>{{"Again", "f() is None"}, {"Twice", "True"}}));
    EXPECT_TRUE(read.lessons[0].task_checks.empty());
    EXPECT_TRUE(read.challenges[1].extra_tests.empty());
    // extra_tests are read apart from tests and never merged into them.
    EXPECT_EQ(read.challenges[0].tests, (std::vector<PackChallengeTest>{{"Works", "f() is None"}}));
    // A challenge id given to find_lesson finds nothing, because lessons and challenges are looked
    // up separately.
    EXPECT_EQ(read.find_lesson("pack-path-name"), nullptr);
}

// Unlike task_checks and extra_tests, a malformed milestone_checks never makes validation fail.
TEST_F(PackReading, ReadsMilestoneChecksAndIgnoresThemWhenMalformed) {
    const Json check = {{"label", "Saves"}, {"expression", "saved"}};
    Json pack = valid_pack();
    pack["project"]["milestone_checks"] = Json::array();
    // Five entries, one per milestone, with inputs "0\n" through "4\n".
    for (int index = 0; index < 5; ++index) {
        pack["project"]["milestone_checks"].push_back(
            {{"checks", {check}}, {"input", std::to_string(index) + "\n"}});
    }
    // An entry without input reads with an empty input, as index 4 shows.
    pack["project"]["milestone_checks"][4].erase("input");
    write_text(file(), pack.dump());
    const Pack read = _read_pack(file());
    ASSERT_EQ(read.project.milestone_checks.size(), 5u);
    EXPECT_EQ(read.project.milestone_checks[1],
              (PackMilestoneCheck{.checks = {{"Saves", "saved"}}, .input = "1\n"}));
    EXPECT_EQ(read.project.milestone_checks[4].input, "");

    // A broken field is no validation error: the pack still reads, with its milestones unchecked.
    const std::pair<std::string, std::function<void(Json&)>> broken[] = {
        {"four entries", [](Json& checks) { checks.erase(checks.begin()); }},
        {"not an array", [](Json& checks) { checks = "checks"; }},
        {"an entry without checks", [](Json& checks) { checks[2].erase("checks"); }},
        {"a check without a label", [](Json& checks) { checks[0]["checks"][0].erase("label"); }},
        {"an input that is a number", [](Json& checks) { checks[3]["input"] = 4; }},
        {"an entry that is a text", [](Json& checks) { checks[1] = "True"; }},
    };
    // Validation still passes for every edit, and the whole milestone_checks comes back empty
    // rather than keeping the good entries.
    for (const auto& [name, change] : broken) {
        // Each edit works on a copy of the five good entries.
        Json changed = pack;
        change(changed["project"]["milestone_checks"]);
        EXPECT_EQ(validation_error(changed), "") << name;
        write_text(file(), changed.dump());
        EXPECT_TRUE(_read_pack(file()).project.milestone_checks.empty()) << name;
    }
}

TEST(ShippedPack, IsFoundBesideTheExecutableAndIsValid) {
    // The path found must lie in a content_packs folder other than the source one and hold the
    // same bytes as the source pack.
    const std::filesystem::path shipped = _shipped_pack_path();
    // The build copies content_packs beside the test executable.
    EXPECT_EQ(shipped.parent_path().filename(), "content_packs");
    // The parents of the two content_packs folders are compared, so the copy must not be the
    // source file itself.
    EXPECT_NE(shipped.parent_path().parent_path(), SOURCE_PACK.parent_path().parent_path());
    EXPECT_EQ(read_text(shipped), read_text(SOURCE_PACK));

    const Pack pack = _read_pack(shipped);
    EXPECT_EQ(pack.title, "Files & Folders");
    for (const PackLesson& lesson : pack.lessons) {
        // Every shipped lesson and challenge has at most three hints and a non-empty task_checks
        // or extra_tests, and there is one milestone check entry per milestone.
        EXPECT_LE(lesson.hints.size(), 3u) << lesson.id;
        EXPECT_FALSE(lesson.task_checks.empty()) << lesson.id;
    }
    for (const PackChallenge& challenge : pack.challenges) {
        EXPECT_LE(challenge.hints.size(), 3u) << challenge.id;
        EXPECT_FALSE(challenge.extra_tests.empty()) << challenge.id;
    }
    EXPECT_EQ(pack.project.milestone_checks.size(), pack.project.milestones.size());
}

// _shipped_pack_path_in looks beside the executable first, then in the source folder, and returns
// the path beside the executable when neither file exists.
TEST(ShippedPack, DevelopmentBuildsFallBackToTheSourceFolder) {
    TempFolder folder;
    const auto executable_folder = folder.path() / "bin";
    const auto source_folder = folder.path() / "source" / "content_packs";
    const auto beside = executable_folder / "content_packs" / "files-and-folders.json";
    const auto in_source = source_folder / "files-and-folders.json";

    // Neither exists: the place where the file belongs, so that the failure names it.
    EXPECT_EQ(_shipped_pack_path_in(executable_folder, source_folder), beside);
    // Only the source copy exists, so it is chosen.
    write_text(in_source, "{}");
    EXPECT_EQ(_shipped_pack_path_in(executable_folder, source_folder), in_source);
    // An empty source folder turns the fallback off, so the path beside the executable is returned
    // even though the source copy exists.
    EXPECT_EQ(_shipped_pack_path_in(executable_folder, {}), beside);
    // Once both copies exist, the one beside the executable wins.
    write_text(beside, "{}");
    EXPECT_EQ(_shipped_pack_path_in(executable_folder, source_folder), beside);
}

}  // namespace
}  // namespace kelvara
