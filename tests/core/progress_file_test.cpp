// Loading and saving progress.json: every rule of the load, the exact file layout, atomic saves.

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>

#include "progress/files.hpp"
#include "progress/progress.hpp"
#include "test_support.hpp"

namespace kelvara {
namespace {

using testing::read_text;
using testing::TempFolder;
using testing::TEST_TODAY;
using testing::write_text;

// Each test gets a fresh temporary folder; the data subfolder does not exist until something
// writes into it.
class ProgressFile : public ::testing::Test {
protected:
    std::filesystem::path file() const { return folder.path() / "data" / "progress.json"; }

    // Writes the text as the file and loads it with a clock fixed at TEST_TODAY, so date checks
    // such as the birthday rule do not depend on the real date.
    ProgressStore load(const std::string& text) {
        write_text(file(), text);
        return ProgressStore(file(), [] { return TEST_TODAY; });
    }

    // The ValidationError message of loading `text`, or "" when it loads.
    std::string load_error(const std::string& text) {
        try {
            load(text);
        } catch (const ValidationError& error) {
            EXPECT_EQ(read_text(file()), text) << "a rejected file must stay untouched";
            return error.what();
        }
        return "";
    }

    // Builds the exact message a member that breaks its rule is reported with.
    std::string invalid(const std::string& key) const {
        return "Invalid " + key + " in progress file: " + file().string();
    }

    TempFolder folder;
};

// A missing file loads as the defaults, and loading creates neither the file nor its folder.
TEST_F(ProgressFile, MissingFileGivesDefaultsAndWritesNothing) {
    const ProgressStore store(file(), [] { return TEST_TODAY; });
    EXPECT_EQ(store.state(), ProgressState{});
    EXPECT_EQ(store.state().profile_name, "Learner");
    EXPECT_EQ(store.state().xp, 0u);
    EXPECT_FALSE(store.state().onboarding_complete);
    EXPECT_FALSE(std::filesystem::exists(file().parent_path()));
}

// APPDATA and HOME are saved first and put back at the end, since the cases change the process
// environment.
TEST_F(ProgressFile, DefaultLocationFollowsAppdataThenHomeThenTheAccount) {
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> saved_appdata = saved("APPDATA");
    const std::optional<std::string> saved_home = saved("HOME");
    const auto set = [](const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    };
    // The home folder the password database lists for the current account, which the last cases
    // fall back to.
    const std::filesystem::path account_home = ::getpwuid(::getuid())->pw_dir;
    ASSERT_TRUE(account_home.is_absolute());
    const std::filesystem::path file_name = std::filesystem::path("Kelvara - Trelvan") / "progress.json";

    struct Case {
        std::optional<std::string> appdata, home;
        std::filesystem::path base;
    };
    // APPDATA is used only when it is set, non-empty and absolute; otherwise HOME under the same
    // test; otherwise the account's home. An empty or relative value is passed over, never
    // resolved against the current folder.
    const Case cases[] = {
        {"/srv/appdata", "/home/learner", "/srv/appdata"},
        {"", "/home/learner", "/home/learner"},          // never a folder relative to where it starts
        {"appdata", "/home/learner", "/home/learner"},
        {std::nullopt, "/home/learner", "/home/learner"},
        {std::nullopt, std::nullopt, account_home},      // the account's home from the password database
        {std::nullopt, "", account_home},
        {"", "learner", account_home},
    };
    for (const Case& c : cases) {
        set("APPDATA", c.appdata);
        set("HOME", c.home);
        EXPECT_EQ(default_progress_path(), c.base / file_name)
            << c.appdata.value_or("(unset)") << " " << c.home.value_or("(unset)");
        EXPECT_TRUE(default_progress_path().is_absolute());
    }
    set("APPDATA", saved_appdata);
    set("HOME", saved_home);
}

// Also refused: a leading byte-order mark, broken UTF-8 or a lone surrogate escape, a trailing
// comma, a second document, a number too large for a double even inside an unknown member, and any
// NUL byte. Trailing whitespace, including CRLF, is accepted.
TEST_F(ProgressFile, UnreadableDocumentsAreRejected) {
    const std::string not_json = "Progress file is not valid JSON: " + file().string();
    const std::string not_object = "Progress file must contain a JSON object: " + file().string();
    const std::pair<std::string, std::string> cases[] = {
        {"", not_json},
        {"   \n\t", not_json},
        {"\xEF\xBB\xBF{}", not_json},
        {"{\"profile_name\": \"\xC3\x28\"}", not_json},  // invalid UTF-8
        {"{\"profile_name\": \"\\ud800\"}", not_json},   // lone surrogate
        {"{\"xp\": 1,}", not_json},
        {"{} {}", not_json},
        {"{\"xp\": 1e400}", not_json},  // outside the range of a double
        {"{\"xp\": 5, \"extra\": -1e999}", not_json},
        {std::string("{\"xp\": 5}\0garbage", 16), not_json},  // nothing after a NUL is ignored
        {std::string("{\"xp\": 5}\0", 10), not_json},
        {"[]", not_object},
        {"\"text\"", not_object},
        {"null", not_object},
        {"{}", ""},
        {"{}\r\n", ""},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_EQ(load_error(text), message) << text;
    }
}

// Each text breaks one member's rule and the message names that member. The hello-python cases fit
// a quiz of two questions: score 2 and missed index 1 are accepted elsewhere, score 3 and index 2
// are not. Counts must be whole numbers, so 1.0 and 1e2 are refused; ids must come from their own
// list, so a lesson id is refused as a challenge; the birthday may not be after TEST_TODAY.
TEST_F(ProgressFile, MemberRules) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"completed_lessons": "hello-python"})", "completed_lessons"},
        {R"({"completed_lessons": ["hello-python", 1]})", "completed_lessons"},
        {R"({"completed_projects": [null]})", "completed_projects"},
        {R"({"daily_tasks": {}})", "daily_tasks"},
        {R"({"completed_challenges": ["loops"]})", "completed_challenges"},
        {R"({"completed_games": ["even-check"]})", "completed_games"},
        {R"({"activity_days": ["2025-02-30"]})", "activity_days"},
        {R"({"activity_days": ["2025-3-01"]})", "activity_days"},
        {R"({"daily_tasks": ["someday"]})", "daily_tasks"},
        {R"({"challenge_hints": {"even-check": 4}})", "challenge_hints"},
        {R"({"challenge_hints": {"hello-python": 1}})", "challenge_hints"},
        {R"({"challenge_hints": []})", "challenge_hints"},
        {R"({"lesson_hints": {"hello-python": 4}})", "lesson_hints"},
        {R"({"lesson_hints": {"hello-python": true}})", "lesson_hints"},
        {R"({"lesson_hints": {"hello-python": -1}})", "lesson_hints"},
        {R"({"lesson_hints": {"hello-python": 1.0}})", "lesson_hints"},
        {R"({"lesson_hints": {"no-such-lesson": 1}})", "lesson_hints"},
        {R"({"xp": true})", "xp"},
        {R"({"xp": 1.0})", "xp"},
        {R"({"xp": 1e2})", "xp"},
        {R"({"xp": -1})", "xp"},
        {R"({"xp": "5"})", "xp"},
        {R"({"xp": null})", "xp"},
        {R"({"xp": 100000000000000000000000})", "xp"},
        {R"({"onboarding_complete": 1})", "onboarding_complete"},
        {R"({"latest_quiz_scores": {"hello-python": 3}})", "latest_quiz_scores"},
        {R"({"latest_quiz_missed": {"hello-python": [2]}})", "latest_quiz_missed"},
        {R"({"latest_quiz_missed": {"hello-python": [false]}})", "latest_quiz_missed"},
        {R"({"latest_quiz_missed": {"hello-python": 1}})", "latest_quiz_missed"},
        {R"({"challenge_last_results": {"even-check": 1}})", "challenge_last_results"},
        {R"({"challenge_last_results": {"robot-rescue": true}})", "challenge_last_results"},
        {R"({"challenge_failed_tests": {"even-check": [1]}})", "challenge_failed_tests"},
        {R"({"quiz_scores": {"hello-python": 3}})", "quiz_scores"},
        {R"({"quiz_scores": {"hello-python": false}})", "quiz_scores"},
        {R"({"demo_purchases": ["pack-data-stories"]})", "demo_purchases"},
        {R"({"demo_purchases": ["pro", "pro"]})", "demo_purchases"},
        {R"({"demo_purchases": ["gold"]})", "demo_purchases"},
        {R"({"profile_name": "   "})", "profile_name"},
        {R"({"profile_name": ""})", "profile_name"},
        {R"({"profile_name": ")" + std::string(41, 'n') + R"("})", "profile_name"},
        {R"({"profile_name": 7})", "profile_name"},
        {R"({"profile_full_name": ")" + std::string(100, 'a') + R"( "})", "profile_full_name"},
        {R"({"profile_email": "ada@example"})", "profile_email"},
        {R"({"profile_email": "a@b@c.d"})", "profile_email"},
        {R"({"profile_birthday": "2025-03-11"})", "profile_birthday"},
        {R"({"profile_birthday": "10/03/2025"})", "profile_birthday"},
        {R"({"profile_address": ")" + std::string(1001, 'a') + R"("})", "profile_address"},
        {R"({"profile_picture": "/home/ada/me.jpg"})", "profile_picture"},
        {R"({"profile_picture": "/home/ada/.png"})", "profile_picture"},
        // Two broken members: the earlier step names the file's fault.
        {R"({"xp": -1, "lesson_hints": {"hello-python": 9}})", "lesson_hints"},
        {R"({"profile_email": "bad", "demo_purchases": ["pro", "pro"]})", "demo_purchases"},
    };
    for (const auto& [text, key] : cases) {
        EXPECT_EQ(load_error(text), invalid(key)) << text;
    }
}

// Lessons and challenges come back sorted without repeats, ids outside the catalogue are kept,
// text members are trimmed of surrounding white space including a no-break space, and the picture
// extension matches in any case. The lesson_hints check shows the map keeps file order, not sorted
// order, and the missed list keeps repeats and order.
TEST_F(ProgressFile, AcceptedValuesAreNormalisedAsTheRulesSay) {
    const ProgressStore store = load(R"({
        "unknown_member": {"kept": false},
        "completed_lessons": ["loops", "hello-python", "loops", "not-a-lesson"],
        "daily_tasks": ["2025-03-09", "2025-03-01"],
        "completed_challenges": ["word-counter", "even-check", "even-check"],
        "lesson_hints": {"variables": 2, "hello-python": 3},
        "latest_quiz_missed": {"hello-python": [1, 1, 0]},
        "demo_purchases": ["pack-data-stories", "pro"],
        "profile_name": "\u00a0 Ada \n",
        "profile_full_name": "  Ada Lovelace  ",
        "profile_email": " ada@example.com ",
        "profile_birthday": "2025-03-10",
        "profile_picture": "/nowhere/ME.PNG",
        "xp": 123456789012345678
    })");
    const ProgressState& state = store.state();
    EXPECT_EQ(state.completed_lessons, (std::vector<std::string>{"hello-python", "loops", "not-a-lesson"}));
    // activity_days was empty, so it takes the daily tasks, sorted.
    EXPECT_EQ(state.activity_days, (std::vector<std::string>{"2025-03-01", "2025-03-09"}));
    EXPECT_EQ(state.completed_challenges, (std::vector<std::string>{"even-check", "word-counter"}));
    ASSERT_EQ(state.lesson_hints.size(), 2u);
    EXPECT_EQ(state.lesson_hints.begin()->first, "variables");
    EXPECT_EQ(*state.latest_quiz_missed.find("hello-python"), (std::vector<std::int64_t>{1, 1, 0}));
    EXPECT_EQ(state.demo_purchases, (std::vector<std::string>{"pack-data-stories", "pro"}));
    EXPECT_EQ(state.profile_name, "Ada");
    EXPECT_EQ(state.profile_full_name, "Ada Lovelace");
    EXPECT_EQ(state.profile_email, "ada@example.com");
    EXPECT_EQ(state.profile_picture, "/nowhere/ME.PNG");
    EXPECT_EQ(state.xp, 123456789012345678u);
}

// daily_tasks is copied into activity_days only when activity_days is empty, and then it must hold
// dates; with activity days present it is kept as written, so "whenever" passes although "someday"
// is refused in MemberRules.
TEST_F(ProgressFile, DailyTasksMigrateOnlyWhenThereAreNoActivityDays) {
    const ProgressStore store = load(R"({"activity_days": ["20250301"], "daily_tasks": ["whenever"]})");
    EXPECT_EQ(store.state().activity_days, std::vector<std::string>{"20250301"});
    EXPECT_EQ(store.state().daily_tasks, std::vector<std::string>{"whenever"});
    // Three forms of the same day all stay: repeats are removed by text, sorted as text, and only
    // the streak count treats them as one day.
    const ProgressStore week_dates = load(R"({"activity_days": ["2025-W10", "2025-W10-1", "2025-03-03"]})");
    EXPECT_EQ(week_dates.state().activity_days,
              (std::vector<std::string>{"2025-03-03", "2025-W10", "2025-W10-1"}));
}

// The last duplicate wins, and its value is the one checked, so a bad last value is refused even
// after a good first one.
TEST_F(ProgressFile, DuplicateMemberNamesTakeTheLastValue) {
    EXPECT_EQ(load(R"({"xp": 5, "xp": 7})").state().xp, 7u);
    EXPECT_EQ(load_error(R"({"xp": 5, "xp": -7})"), invalid("xp"));
}

// Either message is allowed for the deep nesting; what matters is a clean ValidationError instead
// of a crash.
TEST_F(ProgressFile, HostileFilesAreRefusedWithoutCrashing) {
    // A deeply nested array inside a member, and a file of several megabytes.
    const std::string deep =
        "{\"completed_lessons\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    const std::string message = load_error(deep);
    EXPECT_TRUE(message == invalid("completed_lessons") ||
                message == "Progress file is not valid JSON: " + file().string())
        << message;

    // 200,000 ids outside the catalogue plus one real lesson, all kept on load.
    std::string big = "{\"completed_lessons\": [";
    for (int i = 0; i < 200000; ++i) {
        big += "\"lesson-" + std::to_string(i) + "\",";
    }
    big += "\"hello-python\"]}";
    ASSERT_GT(big.size(), 3'000'000u);
    EXPECT_EQ(load(big).state().completed_lessons.size(), 200001u);
}

// Reading a folder fails at the system level, and the IoError message must name the path.
TEST_F(ProgressFile, ReadFailuresPassTheSystemMessage) {
    std::filesystem::create_directories(file());
    try {
        ProgressStore store(file(), [] { return TEST_TODAY; });
        FAIL() << "a folder in place of the file must not load";
    } catch (const IoError& error) {
        EXPECT_NE(std::string(error.what()).find(file().string()), std::string::npos) << error.what();
    }
}

TEST_F(ProgressFile, SaveWritesTheExactLayout) {
    ProgressStore store = load(R"({
        "activity_days": ["2025-03-09"],
        "completed_challenges": ["even-check"],
        "xp": 10,
        "challenge_failed_tests": {"even-check": []},
        "quiz_scores": {"hello-python": 2}
    })");
    // The first argument lands in profile_full_name and the fourth in profile_address, as the
    // expected file shows.
    store.update_profile_details("Ren\u00e9e \U0001F600 \"Q\" a/b\\c", "", "", "Line 1\nLine 2\t\x7f", "",
                                 "");
    EXPECT_EQ(read_text(file()), R"({
  "completed_lessons": [],
  "completed_projects": [],
  "daily_tasks": [],
  "quiz_scores": {
    "hello-python": 2
  },
  "completed_challenges": [
    "even-check"
  ],
  "challenge_hints": {},
  "completed_games": [],
  "activity_days": [
    "2025-03-09"
  ],
  "onboarding_complete": false,
  "lesson_hints": {},
  "latest_quiz_scores": {},
  "latest_quiz_missed": {},
  "challenge_last_results": {},
  "challenge_failed_tests": {
    "even-check": []
  },
  "demo_purchases": [],
  "profile_name": "Learner",
  "profile_full_name": "Ren\u00e9e \ud83d\ude00 \"Q\" a/b\\c",
  "profile_email": "",
  "profile_birthday": "",
  "profile_address": "Line 1\nLine 2\t\u007f",
  "profile_billing_address": "",
  "profile_picture": "",
  "xp": 10
}
)");
    // And it reads back as the same record.
    const ProgressStore again(file(), [] { return TEST_TODAY; });
    // Reading the saved file back must give an equal state, so every escape written decodes to the
    // same text.
    EXPECT_EQ(again.state(), store.state());
    EXPECT_EQ(again.state().profile_full_name, "Ren\u00e9e \U0001F600 \"Q\" a/b\\c");
}

// Only known members are written, so an unknown member read from the file is gone after any save.
TEST_F(ProgressFile, UnknownMembersAreDroppedByTheNextSave) {
    ProgressStore store = load(R"({"favourite_colour": "green", "xp": 3})");
    store.complete_onboarding();
    EXPECT_EQ(read_text(file()).find("favourite_colour"), std::string::npos);
}

// Each trick makes one step of the save fail for real, also for root.
TEST_F(ProgressFile, FailedSaveKeepsThePreviousFileAndLeavesNoTemporary) {
    const std::string original = "{\"xp\": 3}\n";
    struct Trick {
        const char* name;
        std::function<void(const std::filesystem::path&)> apply;
    };
    // A folder at the temporary path stops the temporary file being made; a folder at the file's
    // own path stops the rename.
    const Trick tricks[] = {
        {"folder where progress.tmp goes",
         [](const std::filesystem::path& json) {
             std::filesystem::create_directories(temporary_sibling(json) / "keep");
         }},
        {"folder where progress.json goes",
         [](const std::filesystem::path& json) {
             std::filesystem::remove(json);
             std::filesystem::create_directories(json / "keep");
         }},
    };
    for (const Trick& trick : tricks) {
        std::filesystem::remove_all(file().parent_path());
        ProgressStore store = load(original);
        trick.apply(file());
        // The content before the save, or "" when the file was replaced by a folder, to compare
        // after the failure.
        const std::string before = std::filesystem::is_regular_file(file()) ? read_text(file()) : "";
        EXPECT_THROW(store.complete_onboarding(), IoError) << trick.name;
        // A failed save must roll back the change in memory as well, so the state matches what is
        // on disk.
        EXPECT_FALSE(store.state().onboarding_complete) << trick.name;
        if (std::filesystem::is_regular_file(file())) {
            EXPECT_EQ(read_text(file()), before) << trick.name;
        }
        // is_regular_file, not exists, because the first trick leaves its own folder at the
        // temporary path.
        EXPECT_FALSE(std::filesystem::is_regular_file(temporary_sibling(file()))) << trick.name;
    }
}

// Every save makes any missing parent folders, not just the first one.
TEST_F(ProgressFile, SavesMakeTheMissingFoldersEveryTime) {
    const auto nested = folder.path() / "home" / "learner" / "Kelvara - Trelvan" / "progress.json";
    ProgressStore store(nested, [] { return TEST_TODAY; });
    store.complete_onboarding();
    EXPECT_TRUE(ProgressStore(nested, [] { return TEST_TODAY; }).state().onboarding_complete);
    // The folder removed while the program runs is made again by the next save.
    std::filesystem::remove_all(folder.path() / "home");
    store.update_profile_name("Ada");
    EXPECT_EQ(ProgressStore(nested, [] { return TEST_TODAY; }).state().profile_name, "Ada");
}

// A plain file in place of a parent folder makes the save fail with IoError, the state stays
// unchanged, and the blocking file keeps its content.
TEST_F(ProgressFile, SaveIntoAFolderBlockedByAFileFails) {
    write_text(folder.path() / "blocker", "not a folder");
    ProgressStore store(folder.path() / "blocker" / "Kelvara - Trelvan" / "progress.json",
                        [] { return TEST_TODAY; });
    EXPECT_EQ(store.state(), ProgressState{});
    EXPECT_THROW(store.complete_onboarding(), IoError);
    EXPECT_FALSE(store.state().onboarding_complete);
    EXPECT_EQ(read_text(folder.path() / "blocker"), "not a folder");
}

// A temporary file left by an interrupted save is overwritten and then renamed away, so none is
// left.
TEST_F(ProgressFile, LeftoverTemporaryFileIsReplaced) {
    ProgressStore store = load("{}");
    write_text(temporary_sibling(file()), "garbage from an interrupted save");
    store.complete_onboarding();
    EXPECT_FALSE(std::filesystem::exists(temporary_sibling(file())));
    EXPECT_TRUE(ProgressStore(file(), [] { return TEST_TODAY; }).state().onboarding_complete);
}

}  // namespace
}  // namespace kelvara
