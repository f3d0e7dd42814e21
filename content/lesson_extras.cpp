/*
 * Keeps each lesson's notes in a constexpr array of its own inside an anonymous namespace.
 * LESSON_EXTRAS then lists them, with each row pairing a lesson id with a span over that lesson's
 * array. lesson_notes walks the rows in order and returns the span of the first row whose id
 * matches. The arrays live at namespace scope, so they and the spans over them last for the whole
 * program. Adding a lesson's notes takes a new array, a new row and a larger LESSON_EXTRAS_COUNT
 * in the header, since a row beyond that count does not compile.
 */
#include "content/lesson_extras.hpp"

#include <algorithm>

namespace kelvara {

namespace {

// The first stage carries what the first project and every pack item need, since those are open
// before any later lesson is. (The challenges, open before any lesson, have primers of their own.)

constexpr std::array<LessonNote, 2> HELLO_PYTHON_NOTES{{
    {.text = "print() can also calculate: + adds, - subtracts, * multiplies, / divides and % gives the "
             "remainder of a division. Nothing can be divided by zero, so 10 / 0 stops the program with a "
             "ZeroDivisionError.",
     .example = "print(7 + 2, 7 - 2, 7 * 2, 7 / 2, 7 % 2)",
     .output = "9 5 14 3.5 1"},
    {.text = "len() counts how many characters a text has, spaces included.",
     .example = "print(len(\"Hi there\"))",
     .output = "8"},
}};

// Each array's size is its note count: a larger size still compiles but adds notes with empty
// fields, and lesson_notes would hand those out too. In these C++ literals, a plain \n separates
// an example's lines, while \\n reaches Python as an escape. So the third example's text has a
// real line break, and splitlines() gives two items and drops the empty end.
constexpr std::array<LessonNote, 3> VARIABLES_NOTES{{
    {.text = "type() tells you what kind of value you have: int, float, str or bool. Quotes always make "
             "text, so \"12\" is a str and not a number.",
     .example = "print(type(12), type(1.5), type(\"12\"), type(True))",
     .output = "<class 'int'> <class 'float'> <class 'str'> <class 'bool'>"},
    {.text = "Text has tools of its own, written after a dot: strip() removes the spaces at both ends, "
             "lower() makes every letter small, and split() cuts the text into a list of words, however "
             "many spaces lie between them.",
     .example = "text = \"  Notes   and IDEAS \"\n"
                "print(text.strip())\n"
                "print(text.lower().split())",
     .output = "Notes   and IDEAS\n"
               "['notes', 'and', 'ideas']"},
    {.text = "join() does the opposite of split(): \"-\".join(words) glues the words together with a hyphen "
             "between each two. splitlines() cuts a text at its line breaks, written \\n, into one item "
             "per line.",
     .example = "print(\"-\".join([\"notes\", \"and\", \"ideas\"]), \"one\\ntwo\\n\".splitlines())",
     .output = "notes-and-ideas ['one', 'two']"},
}};

// Python reads indentation as structure, so the four spaces after each \n here are part of the
// code; without them the if, else and for bodies would not be valid Python. The for example prints
// one line per character of "A1!", which is why its output holds three lines.
constexpr std::array<LessonNote, 2> INPUT_OUTPUT_NOTES{{
    {.text = "if runs the indented lines below it only when its condition is True, and else runs them when "
             "it is False; == asks \"equal?\" and != asks \"not equal?\". Check a number before you divide "
             "by it, because dividing by zero stops the program.",
     .example = "divisor = 0\n"
                "if divisor != 0:\n"
                "    print(10 / divisor)\n"
                "else:\n"
                "    print(\"You cannot divide by zero.\")",
     .output = "You cannot divide by zero."},
    {.text = "A for loop can walk through a text one character at a time. isalnum() is True for a letter "
             "or a digit and False for a space or a symbol.",
     .example = "for character in \"A1!\":\n"
                "    print(character, character.isalnum())",
     .output = "A True\n"
               "1 True\n"
               "! False"},
}};

// Each output line answers one print call, and lines are joined by \n with no final break. Traced:
// price holds 2.5, so round(price, 2) prints 2.5, and the :.2f format prints 2.50. In the second
// note, int("three") raises ValueError, so only the except line prints.
constexpr std::array<LessonNote, 2> NUMBERS_AND_MATH_NOTES{{
    {.text = "round(x, 2) rounds to two digits after the point, but the result is a plain number: "
             "round(2.50, 2) shows 2.5, and round(2.675, 2) gives 2.67, because floats are stored in binary "
             "and 2.675 is really a tiny bit less. To show a price, format it instead: f\"{price:.2f}\" "
             "always shows two digits.",
     .example = "price = 2.50\n"
                "print(round(price, 2), round(2.675, 2))\n"
                "print(f\"{price:.2f}\")",
     .output = "2.5 2.67\n"
               "2.50"},
    {.text = "To carry on when a conversion fails, put it in a try block: when int() or float() raises a "
             "ValueError there, Python runs the except ValueError: block instead of stopping the program.",
     .example = "answer = \"three\"\n"
                "try:\n"
                "    print(int(answer) * 2)\n"
                "except ValueError:\n"
                "    print(answer, \"is not a whole number.\")",
     .output = "three is not a whole number."},
}};

// Traced: append makes the list red, green, blue, so colors[0] is red and len gives 3. print puts
// spaces between its three values, which gives the single output line.
constexpr std::array<LessonNote, 2> LOOPS_NOTES{{
    {.text = "A list keeps values in order inside square brackets. Positions count from 0, append() adds a "
             "value at the end, and len() tells you how many values there are.",
     .example = "colors = [\"red\", \"green\"]\n"
                "colors.append(\"blue\")\n"
                "print(colors[0], len(colors), colors)",
     .output = "red 3 ['red', 'green', 'blue']"},
    {.text = "A dictionary links each key to a value inside curly braces, such as a question to its "
             "answer. Put the key in square brackets to read its value.",
     .example = "answers = {\"2 + 2\": \"4\", \"Capital of France\": \"Paris\"}\n"
                "print(answers[\"Capital of France\"])",
     .output = "Paris"},
}};

// Traced: remove("cook") leaves wash up, read, walk; pop() moves walk into last; del tasks[0]
// drops wash up, so ['read'] walk prints. 90 + 75 + 84 is 249, and 249 / 3 gives 83.0, a float
// because / always gives a float in Python.
constexpr std::array<LessonNote, 2> COLLECTIONS_NOTES{{
    {.text = "To take items out of a list, remove() deletes the first item equal to a value, pop() takes "
             "out the last item and hands it back to you, and del deletes the item at a position.",
     .example = "tasks = [\"wash up\", \"cook\", \"read\", \"walk\"]\n"
                "tasks.remove(\"cook\")\n"
                "last = tasks.pop()\n"
                "del tasks[0]\n"
                "print(tasks, last)",
     .output = "['read'] walk"},
    {.text = "sum() adds up the numbers of a list; divide it by len() and you have their average.",
     .example = "scores = [90, 75, 84]\n"
                "print(sum(scores), sum(scores) / len(scores))",
     .output = "249 83.0"},
}};

// A lesson with a single note still gets its own array of size 1, so its row can span it like any
// other.
constexpr std::array<LessonNote, 1> STRINGS_NOTES{{
    {.text = "title() gives every word a capital first letter and makes the word's other letters small. It "
             "takes an apostrophe for the end of a word, so \"it's\".title() gives \"It'S\".",
     .example = "print(\"the LORD of the rings\".title())\n"
                "print(\"it's my turn\".title())",
     .output = "The Lord Of The Rings\n"
               "It'S My Turn"},
}};

// The later stages carry what the expense tracker and the library manager need.

constexpr std::array<LessonNote, 1> MODULES_NOTES{{
    {.text = "When a file does not hold valid JSON, for example one cut off while it was being saved, "
             "json.load() raises json.JSONDecodeError, a kind of ValueError. Catch it together with "
             "FileNotFoundError, listing both in brackets after except, and a program can start afresh "
             "whether its file is broken or missing.",
     .example = "import json\n"
                "try:\n"
                "    with open(\"scores.json\", encoding=\"utf-8\") as file:\n"
                "        scores = json.load(file)\n"
                "except (FileNotFoundError, json.JSONDecodeError):\n"
                "    print(\"No saved scores yet, or a broken file: starting afresh.\")",
     .output = "No saved scores yet, or a broken file: starting afresh."},
}};

// The output is the docstring exactly as written between the triple quotes, because print shows
// __doc__ unchanged; the blank line only sets the print call apart from the class.
constexpr std::array<LessonNote, 1> CLASSES_NOTES{{
    {.text = "A text in triple quotes on the first line inside a class or a function is its docstring: one "
             "sentence that says what the class is for or what the function does. Python keeps it in "
             "__doc__, and code editors show it.",
     .example = "class Playlist:\n"
                "    \"\"\"Keeps songs in the order they will play.\"\"\"\n"
                "\n"
                "print(Playlist.__doc__)",
     .output = "Keeps songs in the order they will play."},
}};

// The first example only defines a test class and never calls unittest.main(), so it prints
// nothing, and its output is empty as the header allows. In the second, int("-3") succeeds with
// -3, so the raise is what reaches the except and supplies the message.
constexpr std::array<LessonNote, 2> TESTING_NOTES{{
    {.text = "The unittest module runs tests for you: in a class based on unittest.TestCase, every method "
             "whose name starts with test is a test, and self.assertEqual(a, b) and self.assertTrue(x) "
             "check its results. unittest.main() at the end of a test file runs them all and shows the "
             "values of every check that failed.",
     .example = "import unittest\n"
                "\n"
                "class AddTests(unittest.TestCase):\n"
                "    def test_small_numbers(self):\n"
                "        self.assertEqual(2 + 3, 5)\n"
                "        self.assertTrue(2 + 3 > 4)",
     .output = ""},
    {.text = "raise stops the code with an error of your choice, just as Python raises a ValueError for "
             "int(\"abc\"), and an except for that error catches it. except ValueError as error: also gives "
             "you the error, and printing it shows its message.",
     .example = "try:\n"
                "    age = int(\"-3\")\n"
                "    if age < 0:\n"
                "        raise ValueError(\"An age cannot be negative.\")\n"
                "except ValueError as error:\n"
                "    print(\"Please type your age again:\", error)",
     .output = "Please type your age again: An age cannot be negative."},
}};

}  // namespace

// Rows follow the lesson path, and a lesson without notes has no row. Ids are compared as exact
// text, so a repeated id would hide its later row, and each .notes spans its whole array.
constexpr std::array<LessonExtras, LESSON_EXTRAS_COUNT> LESSON_EXTRAS{{
    {.lesson_id = "hello-python", .notes = HELLO_PYTHON_NOTES},
    {.lesson_id = "variables", .notes = VARIABLES_NOTES},
    {.lesson_id = "input-output", .notes = INPUT_OUTPUT_NOTES},
    {.lesson_id = "numbers-and-math", .notes = NUMBERS_AND_MATH_NOTES},
    {.lesson_id = "loops", .notes = LOOPS_NOTES},
    {.lesson_id = "collections", .notes = COLLECTIONS_NOTES},
    {.lesson_id = "strings", .notes = STRINGS_NOTES},
    {.lesson_id = "modules", .notes = MODULES_NOTES},
    {.lesson_id = "classes", .notes = CLASSES_NOTES},
    {.lesson_id = "testing", .notes = TESTING_NOTES},
}};

// The search is linear over the rows, so the table needs no sorting, and the id is only read,
// never kept.
std::span<const LessonNote> lesson_notes(std::string_view lesson_id) {
    const auto it = std::find_if(LESSON_EXTRAS.begin(), LESSON_EXTRAS.end(),
                                 [lesson_id](const LessonExtras& row) { return row.lesson_id == lesson_id; });
    // A default span has size 0, so an unknown id, or one without notes, gives the caller an empty
    // loop rather than a null to test.
    return it == LESSON_EXTRAS.end() ? std::span<const LessonNote>{} : it->notes;
}

}  // namespace kelvara
