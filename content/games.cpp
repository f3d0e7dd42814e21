/*
 * Holds the built-in mini-games as one constant table: each game has an intro, an XP reward and a
 * fixed set of multiple-choice rounds whose answer is a zero-based position in that round's
 * options. Compile-time checks stop the build if any answer falls outside its options or if the
 * games' XP stops totalling 50. find_game looks a game up by id and hands back a pointer into the
 * table.
 */
#include "content/games.hpp"

#include <algorithm>

namespace kelvara {

// Each round's answer counts from zero, so in the first round, answer 1 picks "3", the option that
// range(3) produces.
constexpr std::array<Game, GAME_COUNT> GAMES{{
    {
        .id = "loop-expedition",
        .title = "Loop Expedition",
        .theme = "Jungle trail",
        .xp = 15,
        .intro = "Cross the jungle by spotting what Python will do on each trail marker.",
        .rounds = {{
            {.story = "A sign says: for step in range(3). How many markers will you pass?",
             .options = {"2", "3", "4"},
             .answer = 1,
             .feedback = "range(3) produces 0, 1, and 2: three markers."},
            {.story = "A monkey repeats while bananas > 0. What makes it stop?",
             .options = {"The condition becomes false", "It reaches the end of the file",
                         "A for-loop starts"},
             .answer = 0,
             .feedback = "A while loop checks its condition again before each repetition."},
            {.story = "You found a list of trail names. Which loop visits each name?",
             .options = {"for name in trails:", "if name in trails:", "while name of trails:"},
             .answer = 0,
             .feedback = "A for loop visits each item in an iterable such as a list."},
        }},
    },
    {
        .id = "space-station-debugger",
        .title = "Space Station Debugger",
        .theme = "Mission control",
        .xp = 15,
        .intro = "Help mission control fix tiny bugs before the next launch window.",
        .rounds = {{
            {.story = "The airlock check should compare oxygen to 21. Which line is right?",
             .options = {"if oxygen = 21:", "if oxygen == 21:", "if oxygen equals 21:"},
             .answer = 1,
             .feedback = "Use == to compare values. A single = assigns a value."},
            {.story = "The station needs to add 'water' to supplies. Which line works for a list?",
             .options = {"supplies.append('water')", "supplies.add('water')", "append.supplies('water')"},
             .answer = 0,
             .feedback = "list.append(item) adds an item to the end of a list."},
            {.story = "The crew's name is stored in a dictionary. How do you get it?",
             .options = {"crew.name", "crew['name']", "crew('name')"},
             .answer = 1,
             .feedback = "Use the key in square brackets to read a dictionary value."},
        }},
    },
    {
        .id = "robot-rescue",
        .title = "Robot Rescue",
        .theme = "Choose-your-path",
        .xp = 20,
        .intro = "Guide a lost robot home by choosing the safest Python-powered route.",
        .rounds = {{
            {.story = "The robot asks for a door number with input(). What type does it receive?",
             .options = {"Text (str)", "A whole number automatically", "True or False"},
             .answer = 0,
             .feedback = "input() returns text. Convert it with int() before number comparisons."},
            {.story = "The robot needs a reusable greeting. Which keyword starts a function?",
             .options = {"make", "def", "function"},
             .answer = 1,
             .feedback = "Define a function with def, followed by its name and parameters."},
            {.story = "The robot reaches home. Which branch runs when every if condition was false?",
             .options = {"elif", "else", "return"},
             .answer = 1,
             .feedback = "The else branch is the fallback when earlier conditions are false."},
        }},
    },
}};

namespace {

// Being constexpr lets the static_assert below run this scan while compiling. It walks every round
// of every game and stops at the first bad answer.
constexpr bool game_answers_in_range() {
    for (const Game& game : GAMES) {
        for (const GameRound& round : game.rounds) {
            // The option count is cast to int so that a negative answer is compared as a signed
            // value. With three options, only 0, 1 and 2 pass.
            if (round.answer < 0 || round.answer >= static_cast<int>(round.options.size())) {
                return false;
            }
        }
    }
    return true;
}

// An edit to the table that leaves an answer pointing past its options fails the build here, not
// at run time.
static_assert(game_answers_in_range(), "every round's answer points at one of its options");
// Only the first three entries are summed: 15 + 15 + 20 = 50. Changing any of their xp values must
// keep that total, or compilation stops.
static_assert(GAMES[0].xp + GAMES[1].xp + GAMES[2].xp == 50, "the games together are worth 50 XP");

}  // namespace

// This is a linear scan that returns the first game whose id matches, or nullptr for an unknown
// id. The pointer refers into the static table, so it stays valid for the whole run.
const Game* find_game(std::string_view id) {
    const auto it =
        std::find_if(GAMES.begin(), GAMES.end(), [id](const Game& game) { return game.id == id; });
    return it == GAMES.end() ? nullptr : &*it;
}

}  // namespace kelvara
