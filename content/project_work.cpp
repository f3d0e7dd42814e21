/*
 * Stores the starter files of five catalogue projects as constexpr arrays of name and text. WORK
 * then maps each project id to a ProjectWork whose starter spans that project's array.
 * project_work scans WORK and returns a pointer into it, or null for an id it lacks. The texts are
 * raw literals delimited by py, so quotes, backslashes and indentation reach the workspace exactly
 * as written. Each text ends with a line break, because its closing )py" sits on a line of its
 * own. Files of one project refer to each other: main.py imports from storage.py, and
 * test_library.py imports Book and Library from main.
 */
#include "content/project_work.hpp"

#include <algorithm>
#include <array>

namespace kelvara {

namespace {

// Starters are what a teacher hands a beginner: the names the checks call, TODO comments per
// milestone that say what the milestone's short text leaves open (which menu number quits, which
// question comes first), and a menu loop where the project is a menu program whose loop is not
// itself a milestone. The checks (content/checks/projects/) rely on nothing more than these say.

// --- mini-calculator ---

constexpr std::array<WorkFile, 1> MINI_CALCULATOR_STARTER{{
    {.name = "main.py", .text = R"py(# Mini Calculator
# Asks for two numbers and an operation (+, -, * or /), then prints the result.

print("Welcome to the Mini Calculator!")

# Milestone 1: ask for the first number and then the second number with input(),
# and turn each answer into a number with float().
first = 0
second = 0

# Milestone 2: then ask which operation to use: +, -, * or /.
operation = ""

# Milestone 3: work out the result for the chosen operation and print it.

# Milestone 4: when the operation is / and the second number is 0, print a
# helpful message instead of dividing.
)py"},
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

# Milestone 2: loop over the questions: print each question with its choices
# numbered from 1, read the number the player types with input() and check it.

# Milestone 3: add 1 to score for a right answer, and print the explanation so
# the player learns the right answer.

# Milestone 4: after the last question, print the final score (such as 4/5)
# and a friendly message that fits it.
)py"},
}};

// --- task-tracker ---

constexpr std::array<WorkFile, 1> TASK_TRACKER_STARTER{{
    {.name = "main.py", .text = R"py(# Command-Line Task Tracker
# Add, list, complete and remove tasks from a menu.

# Milestone 1: every task is a dictionary with its "title" and whether it is
# "done" (True or False); tasks holds them in the order they were added.
tasks = []

def add_task(title):
    # Milestone 1: add a new task, not done yet, at the end of tasks
    pass

def list_tasks():
    # Milestone 2: print every task with its number (starting at 1) and
    # whether it is done
    pass

def complete_task(number):
    # Milestone 2: mark the task with this number (starting at 1) as done
    pass

def remove_task(number):
    # Milestone 2: remove the task with this number (starting at 1)
    pass

def show_menu():
    print()
    print("1. Add a task")
    print("2. List tasks")
    print("3. Complete a task")
    print("4. Remove a task")
    print("5. Quit")

# Milestone 3: keep showing the menu until the user chooses 5.
# Milestone 4: an unknown choice, or a task number that is not a number or
# that no task has, should get a message instead of a crash.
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
    # Milestone 3: read the expenses back from the JSON file at path; give an
    # empty list when there is no such file yet (the first time the program runs)
    # Milestone 4: give an empty list when the file is not valid JSON
    return []
)py"},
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

// Pairs a project id with its work. The work is held by value inside the row, so the pointer
// project_work hands out points into WORK itself.
struct Row {
    std::string_view id;
    // Rows fill ProjectWork with designated initializers, so has_tests stays false unless a row
    // sets it. Only library-manager sets it, and its starter is also the only one that ships a
    // unittest file, test_library.py.
    ProjectWork work;
};

// The size 5 must cover every row, and a sixth row fails to compile. The starter arrays live at
// namespace scope, so these spans, and the pointers project_work returns, stay valid for the life
// of the program. Each of the five starters lists main.py first, which keeps the header's promise
// that a starter has a main.py.
const std::array<Row, 5> WORK{{
    {"mini-calculator", {.starter = MINI_CALCULATOR_STARTER}},
    {"quiz-game", {.starter = QUIZ_GAME_STARTER}},
    {"task-tracker", {.starter = TASK_TRACKER_STARTER}},
    {"expense-tracker", {.starter = EXPENSE_TRACKER_STARTER}},
    {"library-manager", {.starter = LIBRARY_MANAGER_STARTER, .has_tests = true}},
}};

}  // namespace

// Scans the rows in order, and the first row whose id equals project_id wins, so a repeated id
// would hide its later row. The match is exact and case-sensitive, so "Quiz-Game" finds nothing.
const ProjectWork* project_work(std::string_view project_id) {
    // Capturing project_id by reference is enough here, because the lambda is used only during
    // this call.
    const auto it =
        std::find_if(WORK.begin(), WORK.end(), [&](const Row& row) { return row.id == project_id; });
    // Returns the address of the row's work rather than of the row, so callers see only the
    // starter span and has_tests; it returns null when the scan reached the end.
    return it == WORK.end() ? nullptr : &it->work;
}

}  // namespace kelvara
