#include "content/project_work.hpp"

#include <algorithm>
#include <array>

namespace kelvara {

namespace {

// Starters are what a teacher hands a beginner: the names the checks call, TODO comments per
// milestone, and a menu loop where the project is a menu program whose loop is not itself a
// milestone. Checks mostly call the program's functions with values of their own, so that what the
// learner keeps in the workspace does not decide a verdict, and they accept any wording that the
// milestone does not fix. Check runs work on a copy of the workspace, so a check may write files.

// --- mini-calculator ---

constexpr std::array<WorkFile, 1> MINI_CALCULATOR_STARTER{{
    {.name = "main.py", .text = R"py(# Mini Calculator
# Asks for two numbers and an operation (+, -, * or /), then prints the result.

print("Welcome to the Mini Calculator!")

# Milestone 1: ask for the first number and then the second number with input(),
# and turn each answer into a number with float().
first = 0
second = 0

# Milestone 2: ask which operation to use: +, -, * or /.
operation = ""

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
)py"},
}};

constexpr std::array<PracticeCheckDef, 1> MINI_CALCULATOR_1{{
    {.label = "Asks for two numbers and turns them into numbers",
     .expression =
         R"py(source_code.count("input(") >= 2 and (first, second) == (8, 2) and not isinstance(first, str))py"},
}};

constexpr std::array<PracticeCheckDef, 1> MINI_CALCULATOR_2{{
    {.label = "Asks which operation to use: +, -, * or /",
     .expression =
         R"py(isinstance(operation, str) and operation.strip() == "*" and source_code.count("input(") >= 3)py"},
}};

constexpr std::array<PracticeCheckDef, 1> MINI_CALCULATOR_3{{
    {.label = "Prints the right result for +, -, * and /",
     .expression =
         R"py((lambda found: found(printed, 16) and all(found(run_again("9\n4\n" + sign + "\n"), value) for sign, value in (("+", 13), ("-", 5), ("*", 36), ("/", 2.25))))(lambda text, value: any(abs(float(number) - value) < 1e-9 for number in __import__("re").findall(r"-?\d+(?:\.\d+)?", text))))py"},
}};

constexpr std::array<PracticeCheckDef, 1> MINI_CALCULATOR_4{{
    {.label = "Dividing by 0 prints a helpful message instead of crashing",
     .expression =
         R"py((lambda zero, other: any(word in zero[len(__import__("os").path.commonprefix([zero, other])):].lower() for word in ("zero", "0", "divid")))(run_again("9\n0\n/\n"), run_again("9\n4\n/\n")))py"},
}};

constexpr std::string_view MINI_CALCULATOR_INPUT = "8\n2\n*\n";

constexpr std::array<MilestoneCheckDef, 4> MINI_CALCULATOR_MILESTONES{{
    {MINI_CALCULATOR_1, MINI_CALCULATOR_INPUT},
    {MINI_CALCULATOR_2, MINI_CALCULATOR_INPUT},
    {MINI_CALCULATOR_3, MINI_CALCULATOR_INPUT},
    {MINI_CALCULATOR_4, MINI_CALCULATOR_INPUT},
}};

// --- quiz-game ---

constexpr std::array<WorkFile, 1> QUIZ_GAME_STARTER{{
    {.name = "main.py", .text = R"py(# Quiz Game
# Asks multiple-choice questions in order, keeps score and explains the answers.

# Each question is a dictionary: the question, its choices, the number of the
# right choice (counting from 1) and a sentence that explains the answer.
questions = [
    {
        "question": "Which symbol starts a comment in Python?",
        "choices": ["//", "#", "--"],
        "answer": 2,
        "explanation": "Python ignores everything after # on a line.",
    },
    # Milestone 1: add at least four more questions like the one above.
]

score = 0

print("Welcome to the quiz! Type the number of your answer.")

# Milestone 2: loop over the questions: print each question with its numbered
# choices, read the player's answer with input() and check it.

# Milestone 3: add 1 to score for a right answer, and print the explanation so
# the player learns the right answer.

# Milestone 4: after the last question, print the final score (such as 4/5)
# and a friendly message that fits it.
)py"},
}};

constexpr std::array<PracticeCheckDef, 2> QUIZ_GAME_1{{
    {.label = "questions holds at least five questions",
     .expression = R"py(isinstance(questions, list) and len(questions) >= 5)py"},
    {.label = "Each question has its text, two or more choices and the number of the right one",
     .expression =
         R"py(all(isinstance(item, dict) and str(item.get("question", "")).strip() != "" and len(item.get("choices", [])) >= 2 and str(item.get("answer")).strip() in [str(n) for n in range(1, len(item["choices"]) + 1)] for item in questions))py"},
}};

constexpr std::array<PracticeCheckDef, 3> QUIZ_GAME_2{{
    {.label = "Asks every question, in order, with its choices",
     .expression =
         R"py((lambda text: all(item["question"] in text and all(str(choice) in text for choice in item["choices"]) for item in questions) and [text.find(item["question"]) for item in questions] == sorted(text.find(item["question"]) for item in questions))(run_again("".join(str(item["answer"]) + "\n" for item in questions))))py"},
    {.label = "Goes through the questions with a loop",
     .expression =
         R"py(__import__("re").search(r"^\s*(for|while)\b", source_code, __import__("re").M) is not None)py"},
    {.label = "Checks each answer: right and wrong answers get different replies",
     .expression =
         R"py(run_again("".join(str(item["answer"]) + "\n" for item in questions)) != run_again("".join(("2" if str(item["answer"]).strip() == "1" else "1") + "\n" for item in questions)))py"},
}};

constexpr std::array<PracticeCheckDef, 2> QUIZ_GAME_3{{
    {.label = "Adds 1 to score for every right answer",
     .expression =
         R"py(__import__("re").search(r"\bscore\s*(\+=\s*1|=\s*score\s*\+\s*1)\b", source_code) is not None and score == sum(str(item["answer"]).strip() == "1" for item in questions))py"},
    {.label = "Explains the right answer after a wrong one",
     .expression =
         R"py((lambda text: all(str(item.get("explanation", "")).strip() != "" and item["explanation"] in text for item in questions))(run_again("".join(("2" if str(item["answer"]).strip() == "1" else "1") + "\n" for item in questions))))py"},
}};

constexpr std::array<PracticeCheckDef, 2> QUIZ_GAME_4{{
    {.label = "Shows the final score, such as 5/5 or 5 out of 5",
     .expression =
         R"py((lambda total, re: re.search(r"\b%d\s*(/|out of|of)\s*%d\b" % (total, total), run_again("".join(str(item["answer"]) + "\n" for item in questions))) is not None and re.search(r"\b0\s*(/|out of|of)\s*%d\b" % total, run_again("".join(("2" if str(item["answer"]).strip() == "1" else "1") + "\n" for item in questions))) is not None)(len(questions), __import__("re")))py"},
    {.label = "Ends with a friendly message that fits the score",
     .expression =
         R"py((lambda tail: (lambda right, wrong: None not in (right, wrong) and right != wrong)(tail(run_again("".join(str(item["answer"]) + "\n" for item in questions))), tail(run_again("".join(("2" if str(item["answer"]).strip() == "1" else "1") + "\n" for item in questions)))))(lambda text: (lambda scores: __import__("re").sub(r"\d+", "", text[text.rfind("\n", 0, scores[-1].start()) + 1:]) if scores else None)(list(__import__("re").finditer(r"\b\d+\s*(/|out of|of)\s*\d+\b", text)))))py"},
}};

constexpr std::string_view QUIZ_GAME_INPUT = "1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n1\n";

constexpr std::array<MilestoneCheckDef, 4> QUIZ_GAME_MILESTONES{{
    {QUIZ_GAME_1, QUIZ_GAME_INPUT},
    {QUIZ_GAME_2, QUIZ_GAME_INPUT},
    {QUIZ_GAME_3, QUIZ_GAME_INPUT},
    {QUIZ_GAME_4, QUIZ_GAME_INPUT},
}};

// --- task-tracker ---

constexpr std::array<WorkFile, 1> TASK_TRACKER_STARTER{{
    {.name = "main.py", .text = R"py(# Command-Line Task Tracker
# Add, list, complete and remove tasks from a menu.

# Milestone 1: every task is a dictionary with its "title" and whether it is
# "done" (True or False); tasks holds them in the order they were added.
tasks = []


def add_task(title):
    # Milestone 2: add a new task that is not done yet
    pass


def list_tasks():
    # Milestone 2: print every task with its number (starting at 1) and
    # whether it is done
    pass


def complete_task(number):
    # Milestone 2: mark the task with this number (starting at 1) as done
    pass


def remove_task(number):
    # Remove the task with this number (starting at 1)
    pass


def show_menu():
    print()
    print("1. Add a task")
    print("2. List tasks")
    print("3. Complete a task")
    print("4. Remove a task")
    print("5. Quit")


# Milestone 3: keep showing the menu until the user chooses 5.
# Milestone 4: an unknown choice, or a task number that is not a number,
# should get a message instead of a crash.
show_menu()
choice = input("Choose 1-5: ").strip()
if choice == "1":
    add_task(input("Task: "))
elif choice == "2":
    list_tasks()
elif choice == "3":
    complete_task(int(input("Task number: ")))
elif choice == "4":
    remove_task(int(input("Task number: ")))
)py"},
}};

constexpr std::array<PracticeCheckDef, 1> TASK_TRACKER_1{{
    {.label = "A task is a dictionary holding its title and done: False",
     .expression =
         R"py((lambda start: [add_task("Water the plants"), len(tasks) == start + 1 and isinstance(tasks[-1], dict) and "Water the plants" in tasks[-1].values() and any(value is False for value in tasks[-1].values())][-1])(len(tasks)))py"},
}};

constexpr std::array<PracticeCheckDef, 3> TASK_TRACKER_2{{
    {.label = "add_task() adds one task at the end each time",
     .expression =
         R"py((lambda start: [add_task("Read a book"), add_task("Call Sam"), len(tasks) == start + 2 and "Call Sam" in str(tasks[-1]) and "Read a book" in str(tasks[-2])][-1])(len(tasks)))py"},
    {.label = "list_tasks() prints every task with its number",
     .expression =
         R"py((lambda start: [add_task("Feed the cat"), add_task("Wash the car"), (lambda lines: all(any(title in line and str(number) in line.replace(title, "") for line in lines) for number, title in ((start + 1, "Feed the cat"), (start + 2, "Wash the car"))))((lambda call, buffer: [(lambda redirect: [redirect.__enter__(), call(), redirect.__exit__(None, None, None)])(__import__("contextlib").redirect_stdout(buffer)), buffer.getvalue()][-1])(list_tasks, __import__("io").StringIO()).splitlines())][-1])(len(tasks)))py"},
    {.label = "complete_task(number) marks that task done, counting from 1",
     .expression =
         R"py((lambda start: [add_task("Pay rent"), add_task("Walk"), complete_task(start + 1), [(lambda task: any(value is True for value in (lambda item: item if isinstance(item, dict) else getattr(item, "__dict__", {}))(task).values()))(task) for task in tasks[start:start + 2]]][-1])(len(tasks)) == [True, False])py"},
}};

constexpr std::array<PracticeCheckDef, 1> TASK_TRACKER_3{{
    {.label = "Shows the menu again after each choice until you choose 5 to quit",
     .expression =
         R"py((lambda once: once > 0 and run_again("2\n2\n5\n").lower().count("quit") >= 3 * once)(run_again("5\n").lower().count("quit")))py"},
}};

constexpr std::array<PracticeCheckDef, 1> TASK_TRACKER_4{{
    {.label = "Unknown choices, words and empty answers bring the menu back, not a crash",
     .expression =
         R"py((lambda once: once > 0 and run_again("7\nhello\n\n5\n").lower().count("quit") >= 4 * once)(run_again("5\n").lower().count("quit")))py"},
}};

constexpr std::string_view TASK_TRACKER_INPUT = "1\nBuy milk\n2\n5\n";

constexpr std::array<MilestoneCheckDef, 4> TASK_TRACKER_MILESTONES{{
    {TASK_TRACKER_1, TASK_TRACKER_INPUT},
    {TASK_TRACKER_2, TASK_TRACKER_INPUT},
    {TASK_TRACKER_3, TASK_TRACKER_INPUT},
    {TASK_TRACKER_4, TASK_TRACKER_INPUT},
}};

// --- expense-tracker ---

constexpr std::array<WorkFile, 2> EXPENSE_TRACKER_STARTER{{
    {.name = "main.py", .text = R"py(# Personal Expense Tracker
# Records expenses with categories, saves them to a file and sums them up.

from storage import load_expenses, save_expenses

DATA_FILE = "expenses.json"


def make_expense(amount, category, note):
    # Milestone 1: return one expense holding its amount (a number), its
    # category and a short note: a dictionary, or an object of a class of yours
    return None


def add_expense(expenses, amount, category, note):
    # Milestone 2: add a new expense to the list
    pass


def list_expenses(expenses):
    # Milestone 2: print every expense with its amount, category and note
    pass


def totals_by_category(expenses):
    # Milestone 4: return a dictionary from each category to the total spent on it
    return {}


def main():
    expenses = load_expenses(DATA_FILE)
    while True:
        print()
        print("1. Add an expense")
        print("2. List expenses")
        print("3. Totals by category")
        print("4. Save and quit")
        choice = input("Choose 1-4: ").strip()
        if choice == "1":
            # Milestone 4: an amount that is not a number should get a message, not a crash
            amount = float(input("Amount: "))
            category = input("Category: ").strip()
            note = input("Note: ").strip()
            add_expense(expenses, amount, category, note)
        elif choice == "2":
            list_expenses(expenses)
        elif choice == "3":
            for category, total in totals_by_category(expenses).items():
                print(f"{category}: {total:.2f}")
        elif choice == "4":
            save_expenses(expenses, DATA_FILE)
            print("Saved. Goodbye!")
            break
        else:
            print("Please choose 1, 2, 3 or 4.")


if __name__ == "__main__":
    main()
)py"},
    {.name = "storage.py", .text = R"py(# Saving the expenses to a JSON file and loading them back.

import json


def save_expenses(expenses, path):
    # Milestone 3: write the expenses to the file at path as JSON
    pass


def load_expenses(path):
    # Milestone 3: read the expenses back from the JSON file at path
    # Milestone 4: give an empty list when the file is missing or is not valid JSON
    return []
)py"},
}};

constexpr std::array<PracticeCheckDef, 1> EXPENSE_TRACKER_1{{
    {.label = "make_expense(12.5, \"food\", \"lunch\") gives one expense holding all three",
     .expression =
         R"py((lambda fields: [12.5, "food", "lunch"] == [value for value in (12.5, "food", "lunch") if value in fields.values()] and not any(isinstance(value, str) and value == "12.5" for value in fields.values()))((lambda item: item if isinstance(item, dict) else getattr(item, "__dict__", {}))(make_expense(12.5, "food", "lunch"))))py"},
}};

constexpr std::array<PracticeCheckDef, 2> EXPENSE_TRACKER_2{{
    {.label = "add_expense() adds each expense to the list",
     .expression =
         R"py((lambda items: [add_expense(items, 4.5, "coffee", "latte"), add_expense(items, 20, "books", "novel"), len(items) == 2 and "latte" in (lambda item: item if isinstance(item, dict) else getattr(item, "__dict__", {}))(items[0]).values() and "novel" in (lambda item: item if isinstance(item, dict) else getattr(item, "__dict__", {}))(items[1]).values()][-1])([]))py"},
    {.label = "list_expenses() prints every expense with its amount, category and note",
     .expression =
         R"py((lambda items: [add_expense(items, 4.5, "coffee", "latte"), add_expense(items, 20, "books", "novel"), (lambda text: all(part in text for part in ("4.5", "coffee", "latte", "20", "books", "novel")))((lambda call, buffer: [(lambda redirect: [redirect.__enter__(), call(), redirect.__exit__(None, None, None)])(__import__("contextlib").redirect_stdout(buffer)), buffer.getvalue()][-1])(lambda: list_expenses(items), __import__("io").StringIO()))][-1])([]))py"},
}};

constexpr std::array<PracticeCheckDef, 2> EXPENSE_TRACKER_3{{
    {.label = "Saves the expenses to expenses.json as JSON",
     .expression =
         R"py((lambda text: text is not None and "12.5" in text and isinstance(__import__("json").loads(text), (list, dict)))(file_text(DATA_FILE)))py"},
    {.label = "load_expenses() reads back what save_expenses() wrote",
     .expression =
         R"py((lambda saved, fields: [save_expenses(saved, "check-expenses.json"), (lambda loaded: isinstance(loaded, list) and [sorted(map(str, fields(item).values())) for item in loaded] == [sorted(map(str, fields(item).values())) for item in saved])(load_expenses("check-expenses.json"))][-1])([make_expense(4.5, "coffee", "latte"), make_expense(20, "books", "novel")], (lambda item: item if isinstance(item, dict) else getattr(item, "__dict__", {}))))py"},
}};

constexpr std::array<PracticeCheckDef, 3> EXPENSE_TRACKER_4{{
    {.label = "totals_by_category() adds up the amounts of each category",
     .expression =
         R"py(totals_by_category([make_expense(10, "food", "soup"), make_expense(5.5, "food", "bread"), make_expense(3, "bus", "ticket")]) == {"food": 15.5, "bus": 3})py"},
    {.label = "Loading a missing or broken file gives an empty list, not a crash",
     .expression =
         R"py([save_expenses([make_expense(1, "food", "tea")], "check-good.json"), __import__("pathlib").Path("check-broken.json").write_text("{not json", encoding="utf-8"), len(load_expenses("check-good.json")) == 1 and load_expenses("check-missing.json") == [] and load_expenses("check-broken.json") == []][-1])py"},
    {.label = "An amount that is not a number gets a message, not a crash",
     .expression = R"py(run_again("1\nabc\n7\nfood\nlunch\n3\n4\n") != "")py"},
}};

constexpr std::string_view EXPENSE_TRACKER_INPUT = "1\n12.50\nfood\nlunch\n4\n";

constexpr std::array<MilestoneCheckDef, 4> EXPENSE_TRACKER_MILESTONES{{
    {EXPENSE_TRACKER_1, EXPENSE_TRACKER_INPUT},
    {EXPENSE_TRACKER_2, EXPENSE_TRACKER_INPUT},
    {EXPENSE_TRACKER_3, EXPENSE_TRACKER_INPUT},
    {EXPENSE_TRACKER_4, EXPENSE_TRACKER_INPUT},
}};

// --- library-manager ---

constexpr std::array<WorkFile, 3> LIBRARY_MANAGER_STARTER{{
    {.name = "main.py", .text = R"py(# Library Manager
# Catalogs books, lends them out, takes them back and keeps the catalog in a file.

import json

CATALOG_FILE = "library.json"


class Book:
    """TODO (milestone 1): say what a book knows about itself."""

    def __init__(self, title, author):
        # Milestone 1: keep the title, the author and whether the book is checked out
        pass


class Library:
    """TODO (milestone 1): say what the library is responsible for."""

    def __init__(self):
        self.books = []

    def add_book(self, book):
        # Milestone 2: add the book to the catalog
        pass

    def search(self, text):
        # Milestone 2: return the books whose title or author contains text,
        # whatever its upper and lower case
        return []

    def check_out(self, title):
        # Milestone 2: lend the book with this title; return True when it was
        # there to lend, False when it is unknown or already checked out
        return False

    def return_book(self, title):
        # Milestone 2: take the book back; return True when it was checked out
        return False

    def save(self, path):
        # Milestone 3: write the catalog to the file at path as JSON
        pass


def load_library(path):
    # Milestone 3: read a catalog that Library.save wrote; a missing or broken
    # file gives an empty library
    return Library()


def main():
    library = load_library(CATALOG_FILE)
    while True:
        print()
        print("1. Add a book")
        print("2. Search")
        print("3. Check out a book")
        print("4. Return a book")
        print("5. Save and quit")
        choice = input("Choose 1-5: ").strip()
        if choice == "1":
            title = input("Title: ").strip()
            author = input("Author: ").strip()
            library.add_book(Book(title, author))
        elif choice == "2":
            for book in library.search(input("Search for: ").strip()):
                print(f"{book.title} by {book.author}")
        elif choice == "3":
            if library.check_out(input("Title: ").strip()):
                print("Enjoy the book!")
            else:
                print("That book is not available.")
        elif choice == "4":
            if library.return_book(input("Title: ").strip()):
                print("Thank you!")
            else:
                print("That book was not checked out.")
        elif choice == "5":
            library.save(CATALOG_FILE)
            print("Goodbye!")
            break
        else:
            print("Please choose a number from 1 to 5.")


if __name__ == "__main__":
    main()
)py"},
    {.name = "test_library.py",
     .text = R"py(# Tests for the library. "Run tests" runs every test_ method here.

import unittest

from main import Book, Library


class LibraryTests(unittest.TestCase):
    def test_a_new_library_finds_nothing(self):
        self.assertEqual(Library().search("Dune"), [])

    # Milestone 4: add tests for adding, searching, checking out and returning
    # books, and for edge cases such as an unknown title or a book that is
    # already checked out.


if __name__ == "__main__":
    unittest.main()
)py"},
    {.name = "README.md", .text = R"py(# Library Manager

TODO: one or two sentences on what the program does.

## Setup

TODO: what someone needs and how to start the program.

## Usage

TODO: the menu's choices, with an example.

## Design choices

TODO: why the code is split into Book and Library, and how the catalog is saved.
)py"},
}};

constexpr std::array<PracticeCheckDef, 2> LIBRARY_MANAGER_1{{
    {.label = "Book and Library each have a docstring that says what they are for",
     .expression =
         R"py(all(kind.__doc__ and "TODO" not in kind.__doc__ and len(kind.__doc__.split()) >= 4 for kind in (Book, Library)))py"},
    {.label = "Book(\"Dune\", \"Frank Herbert\") keeps its title and author",
     .expression =
         R"py((lambda book: (getattr(book, "title", None), getattr(book, "author", None)))(Book("Dune", "Frank Herbert")) == ("Dune", "Frank Herbert"))py"},
}};

constexpr std::array<PracticeCheckDef, 2> LIBRARY_MANAGER_2{{
    {.label = "add_book() and search() find books by title or author, in any case",
     .expression =
         R"py((lambda library: [library.add_book(Book("Dune", "Frank Herbert")), library.add_book(Book("Emma", "Jane Austen")), ([book.title for book in library.search("dune")], [book.title for book in library.search("AUSTEN")], len(library.search("")))][-1])(Library()) == (["Dune"], ["Emma"], 2))py"},
    {.label = "A book is lent once until it is returned; unknown titles are not",
     .expression =
         R"py((lambda library: [library.add_book(Book("Dune", "Frank Herbert")), [library.check_out("Dune"), library.check_out("Dune"), library.return_book("Dune"), library.return_book("Dune"), library.check_out("Dune"), library.check_out("Ulysses"), library.return_book("Ulysses")]][-1])(Library()) == [True, False, True, False, True, False, False])py"},
}};

constexpr std::array<PracticeCheckDef, 4> LIBRARY_MANAGER_3{{
    {.label = "Saves the catalog to library.json when you quit",
     .expression = R"py((lambda text: text is not None and "Dune" in text)(file_text(CATALOG_FILE)))py"},
    {.label = "load_library() reads back a saved catalog, checked-out books included",
     .expression =
         R"py((lambda library: [library.add_book(Book("Dune", "Frank Herbert")), library.add_book(Book("Emma", "Jane Austen")), library.check_out("Dune"), library.save("check-catalog.json"), (lambda loaded: (sorted(book.title for book in loaded.search("")), loaded.check_out("Dune"), loaded.check_out("Emma")))(load_library("check-catalog.json"))][-1])(Library()) == (["Dune", "Emma"], False, True))py"},
    {.label = "A missing or broken catalog file gives an empty library, not a crash",
     .expression =
         R"py((lambda library: [library.add_book(Book("Dune", "Frank Herbert")), library.save("check-good.json"), __import__("pathlib").Path("check-broken.json").write_text("[{oops", encoding="utf-8"), (len(load_library("check-good.json").search("")), load_library("check-missing.json").search(""), load_library("check-broken.json").search(""))][-1])(Library()) == (1, [], []))py"},
    {.label = "Wrong menu choices and unknown titles get a message, not a crash",
     .expression = R"py(run_again("9\n\n3\nUlysses\n4\nUlysses\n2\nnothing\n5\n") != "")py"},
}};

constexpr std::array<PracticeCheckDef, 2> LIBRARY_MANAGER_4{{
    {.label = "test_library.py has at least four tests, and they all pass",
     .expression =
         R"py((lambda unittest: (lambda result: result.wasSuccessful() and result.testsRun >= 4)(unittest.TextTestRunner(stream=__import__("io").StringIO(), verbosity=0).run(unittest.defaultTestLoader.loadTestsFromName("test_library"))))(__import__("unittest")))py"},
    {.label = "The tests try adding, searching, checking out and returning",
     .expression =
         R"py((lambda text: text is not None and all(name in text for name in ("add_book", "search", "check_out", "return_book")))(file_text("test_library.py")))py"},
}};

constexpr std::array<PracticeCheckDef, 2> LIBRARY_MANAGER_5{{
    {.label = "README.md explains setup, usage and design choices",
     .expression =
         R"py((lambda text: text is not None and "TODO" not in text and all(any(word in text.lower() for word in words) for words in (("setup", "set up", "install"), ("usage", "how to use"), ("design",))))(file_text("README.md")))py"},
    {.label = "README.md says enough to be useful: at least 80 words",
     .expression =
         R"py((lambda text: text is not None and len(text.split()) >= 80)(file_text("README.md")))py"},
}};

constexpr std::string_view LIBRARY_MANAGER_INPUT = "1\nDune\nFrank Herbert\n3\nDune\n5\n";

constexpr std::array<MilestoneCheckDef, 5> LIBRARY_MANAGER_MILESTONES{{
    {LIBRARY_MANAGER_1, LIBRARY_MANAGER_INPUT},
    {LIBRARY_MANAGER_2, LIBRARY_MANAGER_INPUT},
    {LIBRARY_MANAGER_3, LIBRARY_MANAGER_INPUT},
    {LIBRARY_MANAGER_4, LIBRARY_MANAGER_INPUT},
    {LIBRARY_MANAGER_5, LIBRARY_MANAGER_INPUT},
}};

struct Row {
    std::string_view id;
    ProjectWork work;
};

const std::array<Row, 5> WORK{{
    {"mini-calculator", {.starter = MINI_CALCULATOR_STARTER, .milestones = MINI_CALCULATOR_MILESTONES}},
    {"quiz-game", {.starter = QUIZ_GAME_STARTER, .milestones = QUIZ_GAME_MILESTONES}},
    {"task-tracker", {.starter = TASK_TRACKER_STARTER, .milestones = TASK_TRACKER_MILESTONES}},
    {"expense-tracker", {.starter = EXPENSE_TRACKER_STARTER, .milestones = EXPENSE_TRACKER_MILESTONES}},
    {"library-manager",
     {.starter = LIBRARY_MANAGER_STARTER, .milestones = LIBRARY_MANAGER_MILESTONES, .has_tests = true}},
}};

}  // namespace

const ProjectWork* project_work(std::string_view project_id) {
    const auto it =
        std::find_if(WORK.begin(), WORK.end(), [&](const Row& row) { return row.id == project_id; });
    return it == WORK.end() ? nullptr : &it->work;
}

}  // namespace kelvara
