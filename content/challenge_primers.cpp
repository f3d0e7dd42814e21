/*
 * Holds the fixed primer notes for the four catalogue challenges as compile-time arrays and looks
 * them up by challenge id. Each challenge gets its own one-note array. A row in CHALLENGE_PRIMERS
 * pairs the challenge's id with a span over that array, and challenge_primer() scans the rows and
 * hands back the span. Every note a caller receives therefore lives for the whole program.
 */
#include "content/challenge_primers.hpp"

#include <algorithm>

namespace kelvara {

namespace {

// Teaches def, return and f-strings on double() instead of greet(). The output field is exactly
// what the two print calls show: 9 from double(4) + 1 = 8 + 1, then the f-string line with
// double(21) = 42 filled in.
constexpr std::array<LessonNote, 1> FRIENDLY_GREETING_PRIMER{{
    {.text = "def makes a function: its parameter (number, below) holds the value it is called with, and "
             "return hands the result back, so the caller can calculate with it, where print() would only "
             "show it on the screen. An f-string, with an f before its quotes, puts the value of each {...} "
             "into the text.",
     .example = "def double(number):\n"
                "    return number * 2\n"
                "\n"
                "print(double(4) + 1)\n"
                "print(f\"Double 21 is {double(21)}.\")",
     .output = "9\n"
               "Double 21 is 42."},
}};

// The second output line comes from fills_boxes_of_5(20) and then fills_boxes_of_5(17), where 20 %
// 5 == 0 is True and 17 % 5 == 0 is False.
constexpr std::array<LessonNote, 1> EVEN_CHECK_PRIMER{{
    {.text = "% gives the remainder of a division: 17 % 5 is 2, and 20 % 5 is 0 because 5 goes into 20 "
             "exactly. A comparison such as == is itself a boolean, True or False, so a function can return "
             "it straight away.",
     .example = "def fills_boxes_of_5(count):\n"
                "    return count % 5 == 0\n"
                "\n"
                "print(17 % 5, 20 % 5)\n"
                "print(fills_boxes_of_5(20), fills_boxes_of_5(17))",
     .output = "2 0\n"
               "True False"},
}};

constexpr std::array<LessonNote, 1> COUNT_VOWELS_PRIMER{{
    {.text = "A for loop visits a text one character at a time, and a counter starts at 0 and grows with "
             "+= 1. in asks whether a character is one of several, and lower() gives the text in small "
             "letters, so that capitals match too.",
     .example = "digits = 0\n"
                "for character in \"Room B12, floor 3\":\n"
                "    if character in \"0123456789\":\n"
                "        digits += 1\n"
                "print(digits, \"Room B12\".lower())",
     .output = "3 room b12"},
}};

// The first print shows two spaces, three spaces and a line break producing no empty words. That
// is the behaviour the word-counter challenge's extra-spaces test relies on.
constexpr std::array<LessonNote, 1> WORD_COUNTER_PRIMER{{
    {.text = "split() with nothing in its brackets cuts a text into a list of words at every run of spaces "
             "or line breaks, so extra spaces make no empty words. len() counts the items of a list, or the "
             "characters of a text.",
     .example = "print(\"  red   green\\nblue \".split())\n"
                "print(\"\".split(), \"   \".split())\n"
                "print(len([\"tea\", \"milk\"]), len(\"tea\"))",
     .output = "['red', 'green', 'blue']\n"
               "[] []\n"
               "2 3"},
}};

}  // namespace

// Each id must match its challenge's id in CHALLENGES character for character, because
// challenge_primer() compares the strings exactly. A row with a misspelt id leaves its challenge
// with an empty primer.
constexpr std::array<ChallengePrimer, CHALLENGE_COUNT> CHALLENGE_PRIMERS{{
    {.challenge_id = "friendly-greeting", .notes = FRIENDLY_GREETING_PRIMER},
    {.challenge_id = "even-check", .notes = EVEN_CHECK_PRIMER},
    {.challenge_id = "count-vowels", .notes = COUNT_VOWELS_PRIMER},
    {.challenge_id = "word-counter", .notes = WORD_COUNTER_PRIMER},
}};

// Scans the four rows in order and returns the notes of the first row whose id equals
// challenge_id.
std::span<const LessonNote> challenge_primer(std::string_view challenge_id) {
    const auto it =
        std::find_if(CHALLENGE_PRIMERS.begin(), CHALLENGE_PRIMERS.end(),
                     [challenge_id](const ChallengePrimer& row) { return row.challenge_id == challenge_id; });
    // A miss returns a default-constructed span of size zero rather than failing, so callers can
    // show nothing without testing for an error.
    return it == CHALLENGE_PRIMERS.end() ? std::span<const LessonNote>{} : it->notes;
}

}  // namespace kelvara
