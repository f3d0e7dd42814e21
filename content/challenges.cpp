/*
 * Defines the challenge catalogue as compile-time data: four challenges, each with three hints and
 * a span over its own array of Python test expressions. The test arrays sit in an unnamed
 * namespace and are reachable only through each challenge's tests span. A compile-time sum pins
 * the catalogue's total XP. find_challenge() returns pointers into CHALLENGES, which lives for the
 * whole program, so callers may keep them.
 */
#include "content/challenges.hpp"

#include <algorithm>

namespace kelvara {

namespace {

// Both tests compare the returned string exactly, so the comma and the exclamation mark in "Hello,
// Ada!" must match. The second name rejects a solution that always returns the text for Ada.
constexpr std::array<ChallengeTest, 2> FRIENDLY_GREETING_TESTS{{
    {.label = "Greets Ada", .expression = "greet(\"Ada\") == \"Hello, Ada!\""},
    {.label = "Works with another name", .expression = "greet(\"Sam\") == \"Hello, Sam!\""},
}};

// The tests use is True and is False, so they demand the bool itself. A solution returning 1 -
// number % 2 gives 1 for zero and fails, even though 1 is truthy. In Python -4 % 2 is 0, so the
// negative case passes with the plain remainder check.
constexpr std::array<ChallengeTest, 3> EVEN_CHECK_TESTS{{
    {.label = "Zero is even", .expression = "is_even(0) is True"},
    {.label = "Positive odd number", .expression = "is_even(7) is False"},
    {.label = "Negative even number", .expression = "is_even(-4) is True"},
}};

// "EDUCATION" gives five vowels (E, U, A, I, O) only when its letters are lowered first. "python"
// gives 1 because only o counts and y is not a vowel here.
constexpr std::array<ChallengeTest, 3> COUNT_VOWELS_TESTS{{
    {.label = "Counts vowels in a word", .expression = "count_vowels(\"python\") == 1"},
    {.label = "Ignores letter case", .expression = "count_vowels(\"EDUCATION\") == 5"},
    {.label = "Handles no vowels", .expression = "count_vowels(\"rhythm\") == 0"},
}};

// The extra-spaces case rejects split(" "), whose empty pieces between the spaces would be counted
// as words. It passes text.split() with no argument, which the hints lead to.
constexpr std::array<ChallengeTest, 3> WORD_COUNTER_TESTS{{
    {.label = "Counts a simple sentence", .expression = "word_count(\"Python is fun\") == 3"},
    {.label = "Ignores extra spaces", .expression = "word_count(\"  learn   Python  \") == 2"},
    {.label = "Handles empty text", .expression = "word_count(\"\") == 0"},
}};

}  // namespace

constexpr std::array<Challenge, CHALLENGE_COUNT> CHALLENGES{{
    {
        .id = "friendly-greeting",
        .title = "Friendly Greeting",
        .level = "Starter",
        .xp = 10,
        .concepts = "Functions, parameters, and f-strings",
        .prompt = "Write greet(name) so it returns a greeting like 'Hello, Ada!'.",
        .starter_code = "def greet(name):\n"
                        "    return \"\"",
        .hints = {"The function should return a string rather than print it.",
                  "Put the name inside the greeting using an f-string.", "Try: return f\"Hello, {name}!\""},
        .tests = FRIENDLY_GREETING_TESTS,
    },
    {
        .id = "even-check",
        .title = "Even or Odd?",
        .level = "Starter",
        .xp = 10,
        .concepts = "Remainders and booleans",
        .prompt = "Write is_even(number) that returns True for even numbers and False for odd numbers.",
        .starter_code = "def is_even(number):\n"
                        "    return False",
        .hints = {"The % operator gives you the remainder after division.",
                  "An even number has a remainder of zero when divided by 2.",
                  "Compare number % 2 with 0 and return the result."},
        .tests = EVEN_CHECK_TESTS,
    },
    {
        .id = "count-vowels",
        .title = "Count the Vowels",
        .level = "Builder",
        .xp = 15,
        .concepts = "Loops, strings, and counters",
        .prompt = "Write count_vowels(text) that counts a, e, i, o, and u, regardless of letter case.",
        .starter_code = "def count_vowels(text):\n"
                        "    count = 0\n"
                        "    # Count the vowels in text\n"
                        "    return count",
        .hints = {"Convert the text to lowercase so uppercase vowels work too.",
                  "Loop through the characters and check membership in the string 'aeiou'.",
                  "For each character in text.lower(), add one when character in 'aeiou'."},
        .tests = COUNT_VOWELS_TESTS,
    },
    {
        .id = "word-counter",
        .title = "Word Counter",
        .level = "Builder",
        .xp = 15,
        .concepts = "Strings and edge cases",
        .prompt =
            "Write word_count(text) that returns the number of words. Extra spaces should not count as extra "
            "words.",
        .starter_code = "def word_count(text):\n"
                        "    # Count words in text\n"
                        "    return 0",
        .hints = {"Python strings have a method that splits text at whitespace.",
                  "Calling split() without an argument handles repeated spaces and newlines.",
                  "Count the items in text.split()."},
        .tests = WORD_COUNTER_TESTS,
    },
}};

namespace {

// Sums xp over every row at compile time: 10 + 10 + 15 + 15 = 50 for the four challenges as
// listed.
constexpr int total_challenge_xp() {
    int total = 0;
    for (const Challenge& challenge : CHALLENGES) {
        total += challenge.xp;
    }
    return total;
}

// Changing any challenge's xp, or adding or removing a challenge, stops the build here until the
// expected total is updated to match.
static_assert(total_challenge_xp() == 50, "the challenges together are worth 50 XP");

}  // namespace

// Linear search by exact id that returns the first matching row.
const Challenge* find_challenge(std::string_view id) {
    const auto it = std::find_if(CHALLENGES.begin(), CHALLENGES.end(),
                                 [id](const Challenge& challenge) { return challenge.id == id; });
    // The end iterator is tested before dereferencing. An id matching no row gives nullptr, and
    // callers must check for it.
    return it == CHALLENGES.end() ? nullptr : &*it;
}

}  // namespace kelvara
