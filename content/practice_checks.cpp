#include "content/practice_checks.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "content/curriculum.hpp"

namespace kelvara {

namespace {

// Every task check and added challenge check is tried against correct and wrong solutions in the
// runner tests; a check that a mistake should fail names that mistake's symptom in its label.

constexpr std::array<PracticeCheckDef, 2> HELLO_PYTHON_TASK{{
    {.label = "Prints at least two lines",
     .expression = R"py(len([line for line in printed.splitlines() if line.strip()]) >= 2)py"},
    {.label = "Prints words of your own, not only the example's",
     .expression =
         R"py(any(line.strip() and line not in ("Hello, Python!", "I am ready to learn.") for line in printed.splitlines()))py"},
}};

constexpr std::array<PracticeCheckDef, 4> VARIABLES_TASK{{
    {.label = "food holds text", .expression = R"py(type(food) is str and food.strip() != "")py"},
    {.label = "age holds a whole number, not text", .expression = R"py(type(age) is int)py"},
    {.label = "likes_rain holds True or False", .expression = R"py(type(likes_rain) is bool)py"},
    {.label = "Prints each value together with its type",
     .expression =
         R"py(all(str(value) in printed for value in (food, age, likes_rain)) and all(kind in printed for kind in ("<class 'str'>", "<class 'int'>", "<class 'bool'>")))py"},
}};

constexpr std::array<PracticeCheckDef, 3> INPUT_OUTPUT_TASK{{
    {.label = "Asks for a favorite color", .expression = R"py("colo" in printed.lower())py"},
    {.label = "Puts the typed answer in the sentence",
     .expression = R"py(given_input.strip() in printed and "teal" in run_again("teal\n"))py"},
    {.label = "Prints a sentence around the answer, not the answer alone",
     .expression =
         R"py(any("teal" in line and len(__import__("re").split(r"[?:]", line.split("teal", 1)[0])[-1].split()) + len(line.split("teal", 1)[1].split()) >= 2 for line in run_again("teal\n").splitlines()))py"},
}};

constexpr std::array<PracticeCheckDef, 3> NUMBERS_AND_MATH_TASK{{
    {.label = "Prints the area: length times width",
     .expression =
         R"py((lambda found: found(printed, 39.98) and found(run_again("3\n4.5\n"), 13.5))(lambda text, value: any(abs(float(number) - value) < 0.051 for number in __import__("re").findall(r"\d+(?:\.\d+)?", text))))py"},
    {.label = "Prints the perimeter: all four sides added",
     .expression =
         R"py((lambda found: found(printed, 43.98) and found(run_again("3\n4.5\n"), 15))(lambda text, value: any(abs(float(number) - value) < 0.051 for number in __import__("re").findall(r"\d+(?:\.\d+)?", text))))py"},
    {.label = "Reads both numbers with input()", .expression = R"py(source_code.count("input(") >= 2)py"},
}};

constexpr std::array<PracticeCheckDef, 4> CONDITIONS_TASK{{
    {.label = "Gives A for 90 and above",
     .expression =
         R"py((lambda grade: grade("90") == grade("100") == {"A"})(lambda score: set(__import__("re").findall(r"\b[ABC]\b", run_again(score + "\n")))))py"},
    {.label = "Gives B from 75 to 89",
     .expression =
         R"py((lambda grade: grade("75") == grade("89") == {"B"})(lambda score: set(__import__("re").findall(r"\b[ABC]\b", run_again(score + "\n")))))py"},
    {.label = "Gives C from 50 to 74",
     .expression =
         R"py((lambda grade: grade("50") == grade("74") == {"C"})(lambda score: set(__import__("re").findall(r"\b[ABC]\b", run_again(score + "\n")))))py"},
    {.label = "Says \"Keep practicing\" below 50",
     .expression =
         R"py(all("keep practicing" in text.lower() and not __import__("re").search(r"\b[ABC]\b", text) for text in (printed, run_again("49\n"), run_again("0\n"))))py"},
}};

constexpr std::array<PracticeCheckDef, 4> LOOPS_TASK{{
    {.label = "Prints the 5 times table from 5 x 1 to 5 x 10",
     .expression =
         R"py((lambda rows: all([5, n, 5 * n] in rows or [n, 5, 5 * n] in rows for n in range(1, 11)) and [5, 11, 55] not in rows and [5, 0, 0] not in rows)([[int(number) for number in __import__("re").findall(r"\d+", line)] for line in printed.splitlines()]))py"},
    {.label = "Prints back each word you type",
     .expression =
         R"py("tree" in printed and all(word in run_again("moon\nsun\nquit\n") for word in ("moon", "sun")))py"},
    {.label = "Stops when you type quit",
     .expression = R"py("moon" not in run_again("sun\nquit\nmoon\n"))py"},
    {.label = "Uses while True: with break",
     .expression =
         R"py(__import__("re").search(r"while\s+True\s*:", source_code) is not None and "break" in source_code)py"},
}};

constexpr std::array<PracticeCheckDef, 4> COLLECTIONS_TASK{{
    {.label = "films is a list of three films",
     .expression =
         R"py(type(films) is list and len(films) == 3 and all(type(film) is str for film in films))py"},
    {.label = "years gives each film's year as a number",
     .expression = R"py(type(years) is dict and all(type(years.get(film)) is int for film in films))py"},
    {.label = "Prints the second film and its year",
     .expression = R"py(printed.count(films[1]) >= 2 and printed.count(str(years[films[1]])) >= 2)py"},
    {.label = "Prints every film with its year using items()",
     .expression =
         R"py(".items()" in source_code and all(any(film in line and str(years[film]) in line for line in printed.splitlines()) for film in films))py"},
}};

constexpr std::array<PracticeCheckDef, 3> FUNCTIONS_TASK{{
    {.label = "Returns, not prints, the average: average(2, 4, 6) gives 4",
     .expression = R"py(average(2, 4, 6) == 4)py"},
    {.label = "Adds all three numbers before dividing by 3",
     .expression = R"py(average(1, 2, 6) == 3 and round(average(1, 2, 2), 6) == 1.666667)py"},
    {.label = "Prints the results of two calls",
     .expression =
         R"py(len([line for line in printed.splitlines() if any(c.isdigit() for c in line)]) >= 2)py"},
}};

constexpr std::array<PracticeCheckDef, 3> STRINGS_TASK{{
    {.label = "Prints the text in title case, made by code: Learning Python Is Fun",
     .expression =
         R"py("Learning Python Is Fun" in printed and "Learning Python Is Fun" not in source_code)py"},
    {.label = "Removes the extra spaces",
     .expression =
         R"py(any("Learning Python Is Fun" in line and "  Learning" not in line and "Fun  " not in line for line in printed.splitlines()))py"},
    {.label = "Prints it inside a sentence made with an f-string",
     .expression =
         R"py(__import__("re").search(r"\b[fF][rR]?[\"\']", source_code) is not None and any("Learning Python Is Fun" in line and line.strip() != "Learning Python Is Fun" for line in printed.splitlines()))py"},
}};

constexpr std::array<PracticeCheckDef, 3> FILES_TASK{{
    {.label = "Writes three items to a file and prints them back",
     .expression =
         R"py(any(len(items) >= 3 and all(item.strip() in printed for item in items) for items in ([line for line in path.read_text(encoding="utf-8").splitlines() if line.strip()] for path in __import__("pathlib").Path(".").iterdir() if path.is_file())))py"},
    {.label = "Catches a missing file with try and except",
     .expression =
         R"py(__import__("re").search(r"except\s*\(?[\w\s,]*\b(FileNotFoundError|OSError|IOError|Exception)\b", source_code) is not None)py"},
    {.label = "Answers a word typed for How many? with a message, not a ValueError",
     .expression =
         R"py(error_name != "ValueError" and "input(" in source_code and run_again("lots\n") != run_again("3\n"))py"},
}};

constexpr std::array<PracticeCheckDef, 4> MODULES_TASK{{
    {.label = "Saves the two rolls to dice.json with json.dump()",
     .expression =
         R"py(__import__("re").search(r"\bdump\(", source_code) is not None and (lambda rolls: len(rolls) == 2 and all(type(roll) is int and 1 <= roll <= 6 for roll in rolls))(list((lambda saved: saved.values() if type(saved) is dict else saved)(__import__("json").loads(__import__("pathlib").Path("dice.json").read_text(encoding="utf-8"))))))py"},
    {.label = "Prints both rolls and their total",
     .expression =
         R"py((lambda rolls, numbers: all(str(n) in numbers for n in rolls + [sum(rolls)]))(list((lambda saved: saved.values() if type(saved) is dict else saved)(__import__("json").loads(__import__("pathlib").Path("dice.json").read_text(encoding="utf-8")))), __import__("re").findall(r"\d+", printed)))py"},
    {.label = "Rolls with random.randint(1, 6), so the dice change",
     .expression =
         R"py(__import__("re").search(r"randint\(\s*1\s*,\s*6\s*\)", source_code) is not None and len({run_again() for _ in range(8)}) > 1)py"},
    {.label = "Loads the rolls back with json.load()",
     .expression = R"py(__import__("re").search(r"\bloads?\(", source_code) is not None)py"},
}};

constexpr std::array<PracticeCheckDef, 4> CLASSES_TASK{{
    {.label = "Each account keeps its own owner and balance",
     .expression =
         R"py((lambda first, second: [first.deposit(5), (first.owner, first.balance, second.owner, second.balance)][-1])(BankAccount("Ada", 10), BankAccount("Sam", 20)) == ("Ada", 15, "Sam", 20))py"},
    {.label = "deposit() adds to the balance",
     .expression =
         R"py((lambda account: [account.deposit(50), account.deposit(25), account.balance][-1])(BankAccount("Ada", 100)) == 175)py"},
    {.label = "withdraw() takes from the balance",
     .expression =
         R"py((lambda account: [account.withdraw(30), account.balance][-1])(BankAccount("Ada", 100)) == 70)py"},
    {.label = "Prints the balance of an account you made",
     .expression =
         R"py(any(isinstance(value, BankAccount) and str(value.balance) in printed for value in list(globals().values())))py"},
}};

constexpr std::array<PracticeCheckDef, 3> TESTING_TASK{{
    {.label = "is_adult(18) is True, right on the boundary", .expression = R"py(is_adult(18) is True)py"},
    {.label = "Gives False under 18 and True above it",
     .expression = R"py((is_adult(17), is_adult(0), is_adult(40)) == (False, False, True))py"},
    {.label = "Has at least three assert checks, one of them for 18",
     .expression =
         R"py(source_code.count("assert ") >= 3 and __import__("re").search(r"assert[^\n]*is_adult\(\s*18\s*\)", source_code) is not None)py"},
}};

constexpr std::array<PracticeCheckDef, 3> COMPREHENSIONS_TASK{{
    {.label = "capitals holds the words in capitals",
     .expression = R"py(capitals == ["TREE", "SKY", "RIVER", "SUN"])py"},
    {.label = "long_words keeps only the words longer than three letters",
     .expression = R"py(long_words == ["tree", "river"])py"},
    {.label = "Both lists are made with comprehensions",
     .expression =
         R"py(len(__import__("re").findall(r"\[[^\[\]]*\bfor\b[^\[\]]*\bin\b[^\[\]]*\]", source_code)) >= 2)py"},
}};

constexpr std::array<PracticeCheckDef, 4> PROJECT_ARCHITECTURE_TASK{{
    {.label = "add_contact(book, name, phone) stores the phone under the name",
     .expression =
         R"py((lambda book: [add_contact(book, "Ada", "555-0101"), "555-0101" in repr(book.get("Ada"))][-1])({}))py"},
    {.label = "find_contact(book, name) returns that contact's phone",
     .expression =
         R"py((lambda book: [add_contact(book, "Ada", "555-0101"), add_contact(book, "Sam", "555-0199"), "555-0199" in str(find_contact(book, "Sam"))][-1])({}))py"},
    {.label = "show_contacts(book) prints every contact",
     .expression =
         R"py((lambda book, buffer: [add_contact(book, "Ada", "555-0101"), add_contact(book, "Sam", "555-0199"), (lambda redirect: [redirect.__enter__(), show_contacts(book), redirect.__exit__(None, None, None)])(__import__("contextlib").redirect_stdout(buffer)), all(text in buffer.getvalue() for text in ("Ada", "555-0101", "Sam", "555-0199"))][-1])({}, __import__("io").StringIO()))py"},
    {.label = "main() runs from the main guard",
     .expression =
         R"py(callable(main) and __import__("re").search(r"if\s+__name__\s*==\s*[\"\']__main__[\"\']\s*:\s*\n\s+main\(\)", source_code) is not None)py"},
}};

constexpr std::array<PracticeCheckDef, 2> FRIENDLY_GREETING_EXTRA{{
    {.label = "Works with any name, even two words",
     .expression = R"py(greet("Mary Jane") == "Hello, Mary Jane!")py"},
    {.label = "Keeps the name exactly as it is given", .expression = R"py(greet("li") == "Hello, li!")py"},
}};

constexpr std::array<PracticeCheckDef, 2> EVEN_CHECK_EXTRA{{
    {.label = "Works for other numbers",
     .expression =
         R"py([is_even(n) for n in (1, 2, 10, 15, -3, 1000)] == [False, True, True, False, False, True])py"},
    {.label = "Answers True or False, not text or a number",
     .expression = R"py(is_even(12) is True and is_even(13) is False)py"},
}};

constexpr std::array<PracticeCheckDef, 3> COUNT_VOWELS_EXTRA{{
    {.label = "Counts a vowel each time it appears", .expression = R"py(count_vowels("banana") == 3)py"},
    {.label = "Counts vowels at both ends", .expression = R"py(count_vowels("Idea") == 3)py"},
    {.label = "Empty text has no vowels", .expression = R"py(count_vowels("") == 0)py"},
}};

constexpr std::array<PracticeCheckDef, 2> WORD_COUNTER_EXTRA{{
    {.label = "Counts words split by line breaks and tabs",
     .expression = R"py(word_count("one\ttwo\nthree\n") == 3)py"},
    {.label = "Only spaces means no words", .expression = R"py(word_count("     ") == 0)py"},
}};

struct TableRow {
    std::string_view id;
    std::span<const PracticeCheckDef> checks;
};

constexpr std::array<TableRow, LESSON_COUNT> TASK_CHECKS{{
    {"hello-python", HELLO_PYTHON_TASK},
    {"variables", VARIABLES_TASK},
    {"input-output", INPUT_OUTPUT_TASK},
    {"numbers-and-math", NUMBERS_AND_MATH_TASK},
    {"conditions", CONDITIONS_TASK},
    {"loops", LOOPS_TASK},
    {"collections", COLLECTIONS_TASK},
    {"functions", FUNCTIONS_TASK},
    {"strings", STRINGS_TASK},
    {"files", FILES_TASK},
    {"modules", MODULES_TASK},
    {"classes", CLASSES_TASK},
    {"testing", TESTING_TASK},
    {"comprehensions", COMPREHENSIONS_TASK},
    {"project-architecture", PROJECT_ARCHITECTURE_TASK},
}};

constexpr std::array<TableRow, 4> EXTRA_CHECKS{{
    {"friendly-greeting", FRIENDLY_GREETING_EXTRA},
    {"even-check", EVEN_CHECK_EXTRA},
    {"count-vowels", COUNT_VOWELS_EXTRA},
    {"word-counter", WORD_COUNTER_EXTRA},
}};

// Answers for the tasks that read input in a lesson without example input: a word, then the word
// that ends the loop; a word where a number is asked for, which the task must handle.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> TASK_INPUTS{{
    {"loops", "tree\nquit\n"},
    {"files", "lots\n"},
}};

template <std::size_t N>
std::span<const PracticeCheckDef> find_checks(const std::array<TableRow, N>& table, std::string_view id) {
    const auto it =
        std::find_if(table.begin(), table.end(), [id](const TableRow& row) { return row.id == id; });
    return it == table.end() ? std::span<const PracticeCheckDef>{} : it->checks;
}

}  // namespace

std::span<const PracticeCheckDef> lesson_task_checks(std::string_view lesson_id) {
    return find_checks(TASK_CHECKS, lesson_id);
}

std::string_view lesson_task_input(std::string_view lesson_id) {
    if (const Lesson* lesson = find_lesson(lesson_id); lesson != nullptr && lesson->example_input) {
        return *lesson->example_input;
    }
    const auto it = std::find_if(TASK_INPUTS.begin(), TASK_INPUTS.end(),
                                 [lesson_id](const auto& row) { return row.first == lesson_id; });
    return it == TASK_INPUTS.end() ? std::string_view{} : it->second;
}

std::span<const PracticeCheckDef> extra_challenge_checks(std::string_view challenge_id) {
    return find_checks(EXTRA_CHECKS, challenge_id);
}

}  // namespace kelvara
