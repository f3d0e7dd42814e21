// Invariants of the fixed learning content: orders and identifiers that progress files depend on,
// counts the pages rely on, and the shape of every lesson, challenge, game and product.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/challenges.hpp"
#include "content/curriculum.hpp"
#include "content/games.hpp"
#include "content/shop.hpp"

namespace kelvara {
namespace {

using namespace std::string_view_literals;

// Builds the list of the table's `id` fields in table order, so comparing it with a fixed list
// checks both the identifiers and their order. It works for any table whose rows have an `id`
// member.
template <typename Table>
std::vector<std::string_view> ids_of(const Table& table) {
    std::vector<std::string_view> ids;
    for (const auto& row : table) {
        ids.push_back(row.id);
    }
    return ids;
}

// Splits on every '\n' and keeps empty pieces. For example, "a\n\nb" gives {"a", "", "b"}, "a\n"
// gives {"a", ""}, and an empty text gives one empty line.
std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // When no newline is left, npos as the length takes the rest of the text, which becomes
        // the last line.
        lines.emplace_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        // If the newline was the final character, start equals the text size, so the next search
        // fails and an empty last line is added.
        start = end + 1;
    }
}

// Counts overlapping matches, because each search restarts one character after the previous hit.
// For example, "aa" occurs twice in "aaa".
std::size_t count_of(std::string_view text, std::string_view needle) {
    std::size_t count = 0;
    for (std::size_t at = text.find(needle); at != std::string_view::npos; at = text.find(needle, at + 1)) {
        ++count;
    }
    return count;
}

// One sentence: ends with a full stop and has no further sentence starting inside it.
bool is_one_sentence(std::string_view text) {
    // A sentence mark followed by a blank and a capital counts as a second sentence, so "Use x.
    // Then y." fails. It is static so the pattern is compiled once for all calls.
    static const std::regex inner_sentence_break("[.!?] [A-Z]");
    return !text.empty() && text.back() == '.' &&
           !std::regex_search(text.begin(), text.end(), inner_sentence_break);
}

// Python code as shown and copied: 2 to 10 lines joined by '\n', no final line break, no tabs or
// carriage returns, indentation in steps of four blanks and no blanks at line ends.
void expect_well_formed_code(std::string_view code, std::string_view owner) {
    // Every failure below is reported with the owner's id, so a broken example can be traced to
    // its lesson or challenge.
    SCOPED_TRACE(std::string(owner));
    // ASSERT returns from the helper at once, so the back() read below never runs on an empty
    // text.
    ASSERT_FALSE(code.empty());
    EXPECT_NE(code.back(), '\n');
    EXPECT_EQ(code.find('\t'), std::string_view::npos);
    EXPECT_EQ(code.find('\r'), std::string_view::npos);
    // A final '\n' is rejected above, so each piece is a real line. For example, "a\nb" gives
    // exactly 2 lines.
    const std::vector<std::string> lines = split_lines(code);
    EXPECT_GE(lines.size(), 2u);
    EXPECT_LE(lines.size(), 10u);
    for (const std::string& line : lines) {
        // An empty line also yields npos. It passes, while a line made only of blanks fails.
        const std::size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos) {
            EXPECT_TRUE(line.empty()) << "blank line holds spaces";
            continue;
        }
        // An indent of 4 or 8 passes, while 2 fails.
        EXPECT_EQ(indent % 4, 0u) << line;
        // The line has a non-blank character here, so back() is its last character.
        EXPECT_NE(line.back(), ' ') << line;
    }
}

// N comes from the array type. Because the set drops duplicates, a size equal to N means all
// entries differ, and the count check rejects an empty entry.
template <std::size_t N>
void expect_distinct_non_empty(const std::array<std::string_view, N>& texts, std::string_view owner) {
    const std::set<std::string_view> distinct(texts.begin(), texts.end());
    EXPECT_EQ(distinct.size(), N) << owner;
    EXPECT_EQ(distinct.count(""), 0u) << owner;
}

TEST(CatalogueOrder, StagesLessonsAndProjectsFollowTheFixedOrder) {
    // STAGES is copied into a vector so it can be compared with a literal list.
    EXPECT_EQ(std::vector<std::string_view>(STAGES.begin(), STAGES.end()),
              (std::vector<std::string_view>{"Getting Started", "Core Foundations", "Working with Data",
                                             "Building Real Programs", "Professional Practices"}));
    EXPECT_EQ(ids_of(LESSONS),
              (std::vector<std::string_view>{"hello-python", "variables", "input-output", "numbers-and-math",
                                             "conditions", "loops", "collections", "functions", "strings",
                                             "files", "modules", "classes", "testing", "comprehensions",
                                             "project-architecture"}));
    EXPECT_EQ(ids_of(PROJECTS), (std::vector<std::string_view>{"mini-calculator", "quiz-game", "task-tracker",
                                                               "expense-tracker", "library-manager"}));

    for (std::size_t i = 0; i < LESSONS.size(); ++i) {
        // Three lessons belong to each stage in turn. For example, lesson index 7 (functions)
        // gives 7 / 3 = 2, the stage "Working with Data", and the 15 lessons fill the 5 stages.
        EXPECT_EQ(LESSONS[i].stage, STAGES[i / 3]) << LESSONS[i].id;
    }
    for (std::size_t i = 0; i < PROJECTS.size(); ++i) {
        // Each stage has exactly one project, in the same order.
        EXPECT_EQ(PROJECTS[i].stage, STAGES[i]) << PROJECTS[i].id;
    }
}

TEST(CatalogueOrder, ChallengesGamesAndProductsFollowTheFixedOrder) {
    EXPECT_EQ(ids_of(CHALLENGES), (std::vector<std::string_view>{"friendly-greeting", "even-check",
                                                                 "count-vowels", "word-counter"}));
    EXPECT_EQ(ids_of(GAMES),
              (std::vector<std::string_view>{"loop-expedition", "space-station-debugger", "robot-rescue"}));
    EXPECT_EQ(ids_of(DEMO_PRODUCTS),
              (std::vector<std::string_view>{"pro", "pack-files-folders", "pack-data-stories"}));
}

TEST(CatalogueIdentifiers, AreLowerCaseHyphenatedWordsUniqueInTheirTable) {
    // regex_match must cover the whole id. "hello-python" passes, while "hello_python", "-loops"
    // and "a--b" fail.
    static const std::regex identifier("[a-z]+(-[a-z]+)*");
    const std::vector<std::pair<std::string_view, std::vector<std::string_view>>> tables{
        {"lessons", ids_of(LESSONS)}, {"projects", ids_of(PROJECTS)},      {"challenges", ids_of(CHALLENGES)},
        {"games", ids_of(GAMES)},     {"products", ids_of(DEMO_PRODUCTS)},
    };
    for (const auto& [table, ids] : tables) {
        for (std::string_view id : ids) {
            EXPECT_TRUE(std::regex_match(id.begin(), id.end(), identifier)) << table << ": '" << id << "'";
        }
        // Duplicates are checked only within one table, so the same id could still appear in two
        // different tables.
        EXPECT_EQ(std::set<std::string_view>(ids.begin(), ids.end()).size(), ids.size()) << table;
    }
}

TEST(CatalogueLookup, StageIndexAgreesWithStages) {
    for (std::size_t i = 0; i < STAGES.size(); ++i) {
        // stage_index gives the position in STAGES as an optional<int>.
        EXPECT_EQ(stage_index(STAGES[i]), std::optional<int>(static_cast<int>(i))) << STAGES[i];
    }
    // Matching is exact: a change of case or a trailing blank gives no index.
    for (std::string_view unknown : {"", "getting started", "Getting Started ", "Advanced Topics"}) {
        EXPECT_EQ(stage_index(unknown), std::nullopt) << "'" << unknown << "'";
    }
}

TEST(CatalogueLookup, FindsEveryRowByItsIdAndNothingElse) {
    for (const Lesson& lesson : LESSONS) {
        // Pointer equality requires each finder to return the address of the row inside its own
        // table.
        EXPECT_EQ(find_lesson(lesson.id), &lesson);
    }
    for (const Project& project : PROJECTS) {
        EXPECT_EQ(find_project(project.id), &project);
    }
    for (const Challenge& challenge : CHALLENGES) {
        EXPECT_EQ(find_challenge(challenge.id), &challenge);
    }
    for (const Game& game : GAMES) {
        EXPECT_EQ(find_game(game.id), &game);
    }
    for (const DemoProductEntry& entry : DEMO_PRODUCTS) {
        // The product finder returns the address of the entry's product member, not of the entry
        // itself.
        EXPECT_EQ(find_demo_product(entry.id), &entry.product);
    }

    // These cover the empty id, wrong case, a trailing blank, an underscore and an absent id.
    for (std::string_view unknown : {"", "Loops", "loops ", "hello_python", "no-such-id"}) {
        EXPECT_EQ(find_lesson(unknown), nullptr) << "'" << unknown << "'";
        EXPECT_EQ(find_project(unknown), nullptr) << "'" << unknown << "'";
        EXPECT_EQ(find_challenge(unknown), nullptr) << "'" << unknown << "'";
        EXPECT_EQ(find_game(unknown), nullptr) << "'" << unknown << "'";
        EXPECT_EQ(find_demo_product(unknown), nullptr) << "'" << unknown << "'";
    }

    // An id of one table is not found in another.
    EXPECT_NE(find_lesson("loops"), nullptr);
    // "loops" is a lesson id, so these lines show that each finder searches only its own table.
    EXPECT_EQ(find_challenge("loops"), nullptr);
    EXPECT_EQ(find_game("loops"), nullptr);
    EXPECT_EQ(find_project("loops"), nullptr);
    EXPECT_EQ(find_demo_product("loops"), nullptr);
    EXPECT_EQ(find_lesson("mini-calculator"), nullptr);
    EXPECT_EQ(find_challenge("loop-expedition"), nullptr);
}

TEST(CatalogueLessons, HintsAndQuizzesAreComplete) {
    for (const Lesson& lesson : LESSONS) {
        SCOPED_TRACE(std::string(lesson.id));
        EXPECT_FALSE(lesson.title.empty());
        EXPECT_TRUE(is_one_sentence(lesson.summary));
        EXPECT_FALSE(lesson.concepts.empty());
        EXPECT_FALSE(lesson.task.empty());
        expect_distinct_non_empty(lesson.hints, "hints");
        for (const QuizQuestion& question : lesson.quiz) {
            SCOPED_TRACE(std::string(question.question));
            // Each question ends with a question mark.
            EXPECT_EQ(question.question.back(), '?');
            expect_distinct_non_empty(question.options, "options");
            // The answer is an index into the options, so it must lie between 0 and the option
            // count minus one.
            EXPECT_GE(question.answer, 0);
            EXPECT_LT(question.answer, static_cast<int>(question.options.size()));
            EXPECT_TRUE(is_one_sentence(question.explanation)) << question.explanation;
        }
    }
    // This pins the answer positions of the first lesson's quiz, so reordering its options is
    // noticed.
    EXPECT_EQ(LESSONS[0].quiz[0].answer, 1);
    EXPECT_EQ(LESSONS[0].quiz[1].answer, 0);
}

TEST(CatalogueLessons, ExamplesAreShortWellFormedPython) {
    for (const Lesson& lesson : LESSONS) {
        expect_well_formed_code(lesson.example, lesson.id);
    }
}

TEST(CatalogueLessons, OnlyTheThreeKeyboardLessonsReadInput) {
    for (const Lesson& lesson : LESSONS) {
        SCOPED_TRACE(std::string(lesson.id));
        const bool reads_keyboard =
            lesson.id == "input-output" || lesson.id == "numbers-and-math" || lesson.id == "conditions";
        // ASSERT stops the test on the first mismatch, so the value is dereferenced below only
        // when it is present.
        ASSERT_EQ(lesson.example_input.has_value(), reads_keyboard);
        if (!reads_keyboard) {
            EXPECT_EQ(count_of(lesson.example, "input("), 0u);
            continue;
        }
        const std::string_view typed = *lesson.example_input;
        ASSERT_FALSE(typed.empty());
        // Typed input ends with a newline, as pressing Enter would.
        EXPECT_EQ(typed.back(), '\n');
        // One input() call per typed line.
        EXPECT_EQ(count_of(lesson.example, "input("), count_of(typed, "\n"));
    }

    // For example, "19.99\n2\n" has two newlines, so the example must call input( twice.
    EXPECT_EQ(find_lesson("numbers-and-math")->example_input, std::optional("19.99\n2\n"sv));
    EXPECT_EQ(find_lesson("conditions")->example_input, std::optional("30\n"sv));
    // The whole input must be one capitalised first name followed by a single newline.
    static const std::regex first_name("[A-Z][a-z]+\n");
    const std::string_view name = find_lesson("input-output")->example_input.value();
    EXPECT_TRUE(std::regex_match(name.begin(), name.end(), first_name)) << name;
}

TEST(CatalogueProjects, HaveFourOrFiveMilestones) {
    // These are milestone counts in catalogue order, one for each of the PROJECT_COUNT projects.
    // Only the last project, library-manager, has five.
    const std::array<std::size_t, PROJECT_COUNT> expected_counts{4, 4, 4, 4, 5};
    for (std::size_t i = 0; i < PROJECTS.size(); ++i) {
        const Project& project = PROJECTS[i];
        SCOPED_TRACE(std::string(project.id));
        EXPECT_EQ(project.milestones.size(), expected_counts[i]);
        for (std::string_view milestone : project.milestones) {
            EXPECT_FALSE(milestone.empty());
        }
        EXPECT_FALSE(project.title.empty());
        EXPECT_FALSE(project.size.empty());
        EXPECT_FALSE(project.description.empty());
        EXPECT_FALSE(project.skills.empty());
    }
    EXPECT_EQ(find_project("library-manager")->milestones.size(), 5u);
}

TEST(CatalogueChallenges, LevelsXpHintsAndChecks) {
    // These are XP values in catalogue order. They add up to 10 + 10 + 15 + 15 = 50, which the
    // check after the loop confirms.
    const std::array<int, CHALLENGE_COUNT> expected_xp{10, 10, 15, 15};
    int total_xp = 0;
    for (std::size_t i = 0; i < CHALLENGES.size(); ++i) {
        const Challenge& challenge = CHALLENGES[i];
        SCOPED_TRACE(std::string(challenge.id));
        EXPECT_TRUE(challenge.level == "Starter" || challenge.level == "Builder") << challenge.level;
        EXPECT_EQ(challenge.xp, expected_xp[i]);
        total_xp += challenge.xp;
        expect_distinct_non_empty(challenge.hints, "hints");
        expect_well_formed_code(challenge.starter_code, challenge.id);
        // Each challenge has two or three checks.
        EXPECT_GE(challenge.tests.size(), 2u);
        EXPECT_LE(challenge.tests.size(), 3u);
        for (const ChallengeTest& test : challenge.tests) {
            EXPECT_FALSE(test.label.empty());
            EXPECT_FALSE(test.expression.empty());
            // Each check expression fits on one line.
            EXPECT_EQ(test.expression.find('\n'), std::string_view::npos) << test.expression;
        }
    }
    EXPECT_EQ(total_xp, 50);
}

TEST(CatalogueChallenges, GreetingUsesTwoDifferentSampleNamesConsistently) {
    const Challenge& greeting = *find_challenge("friendly-greeting");
    ASSERT_EQ(greeting.tests.size(), 2u);
    // The first check's label has the form "Greets <name>", and the name is taken from it.
    const std::string_view label = greeting.tests[0].label;
    ASSERT_TRUE(label.starts_with("Greets ")) << label;
    // The name starts after the seven characters of "Greets ".
    const std::string name_a(label.substr(std::string_view("Greets ").size()));
    // The prompt must quote the greeting for that same name, such as 'Hello, <name>!'.
    EXPECT_NE(greeting.prompt.find("'Hello, " + name_a + "!'"), std::string_view::npos) << greeting.prompt;
    EXPECT_EQ(greeting.tests[0].expression, "greet(\"" + name_a + "\") == \"Hello, " + name_a + "!\"");

    // The second check must compare greet of one capitalised name with the greeting for a
    // capitalised name. Group 1 is the argument and group 2 is the greeted name.
    static const std::regex other_name(R"re(greet\("([A-Z][a-z]+)"\) == "Hello, ([A-Z][a-z]+)!")re");
    const std::string second(greeting.tests[1].expression);
    std::smatch match;
    ASSERT_TRUE(std::regex_match(second, match, other_name)) << second;
    // The greeted name must be the argument itself.
    EXPECT_EQ(match[1].str(), match[2].str());
    // The second check must use a name different from the first.
    EXPECT_NE(match[1].str(), name_a);
}

TEST(CatalogueGames, RoundsAnswersAndXp) {
    // These are the right option indices for each game's rounds 1 to 3, listed in catalogue order.
    const std::array<std::array<int, 3>, GAME_COUNT> expected_answers{{{1, 0, 0}, {1, 0, 1}, {0, 1, 1}}};
    const std::array<int, GAME_COUNT> expected_xp{15, 15, 20};
    int total_xp = 0;
    for (std::size_t g = 0; g < GAMES.size(); ++g) {
        const Game& game = GAMES[g];
        SCOPED_TRACE(std::string(game.id));
        EXPECT_EQ(game.xp, expected_xp[g]);
        total_xp += game.xp;
        for (std::size_t r = 0; r < game.rounds.size(); ++r) {
            const GameRound& round = game.rounds[r];
            EXPECT_EQ(round.answer, expected_answers[g][r]) << "round " << r + 1;
            EXPECT_GE(round.answer, 0);
            EXPECT_LT(round.answer, static_cast<int>(round.options.size()));
            expect_distinct_non_empty(round.options, "options");
            EXPECT_FALSE(round.story.empty());
            EXPECT_FALSE(round.feedback.empty());
        }
    }
    // The game XP adds up to 15 + 15 + 20 = 50.
    EXPECT_EQ(total_xp, 50);
}

TEST(CatalogueShop, ProIsTheOnlyEditionAndPricesAreInDollars) {
    // A price is a dollar sign, whole digits, a dot and exactly two decimals. "$9.00" passes,
    // while "$9" and "9.00" fail.
    static const std::regex price("\\$[0-9]+\\.[0-9]{2}");
    int editions = 0;
    for (const DemoProductEntry& entry : DEMO_PRODUCTS) {
        const DemoProduct& product = entry.product;
        SCOPED_TRACE(std::string(entry.id));
        EXPECT_TRUE(std::regex_match(product.price.begin(), product.price.end(), price)) << product.price;
        EXPECT_TRUE(product.kind == "edition" || product.kind == "pack") << product.kind;
        // Editions are counted across all products so the check after the loop can require exactly
        // one.
        editions += product.kind == "edition" ? 1 : 0;
        EXPECT_TRUE(is_one_sentence(product.description));
        expect_distinct_non_empty(product.includes, "includes");
    }
    EXPECT_EQ(editions, 1);
    // The single edition must be the "pro" product.
    EXPECT_EQ(find_demo_product("pro")->kind, "edition");
}

}  // namespace
}  // namespace kelvara
