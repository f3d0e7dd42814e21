// Lesson task solutions of the last two stages of the path and of the shipped pack's lessons, right and
// wrong.

#include "task_attempts.hpp"

namespace kelvara::task_attempts {

using check_runs::Attempt;
using check_runs::Verdict;

// Returns the attempts for the lessons from files through reading-and-writing-text. Each entry
// holds the lesson id, a short label naming the way it is written or the mistake it makes, the
// verdict it must get, and the Python source. task_checks_test.cpp appends this table after
// first_stages(), and each index of the joined vector becomes one parameterised test. Editing,
// adding or reordering entries therefore changes test names and numbering. Every lesson id used
// here also needs at least one Right and one Wrong entry, or
// CoverEveryLessonWithRightAndWrongSolutions fails.
const std::vector<Attempt>& later_stages() {
    // The function-local static is built once, on the first call, and C++ makes that first
    // initialisation thread-safe. The sources are raw strings delimited by py, so a "\n" inside
    // them reaches Python as a backslash and an n, and Python reads it as a line break. Wrong
    // entries differ from a Right one by one slip. For example, the comprehensions filter len(w)
    // >= 3 keeps all four words where > 3 keeps only tree and river. In reading-and-writing-text,
    // printing len() of "a\nb\nc\nd\n" gives 8 characters, not 4 lines. No source ends in a
    // newline, which is why the crash test joins its extra input() with "\n".
    static const std::vector<Attempt> attempts{
        {"files", "the hint", Verdict::Right,
         R"py(with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\ntea\n")
with open("list.txt", encoding="utf-8") as f:
    print(f.read())
try:
    with open("nothing.txt", encoding="utf-8") as f:
        print(f.read())
except FileNotFoundError:
    print("That file is not there yet.")
try:
    count = int(input("How many? "))
    print("You want", count)
except ValueError:
    print("Please type a whole number."))py"},
        {"files", "a loop and readlines", Verdict::Right,
         R"py(items = ["apples", "rice", "soap"]
with open("shopping.txt", "w", encoding="utf-8") as file:
    for item in items:
        file.write(item + "\n")
with open("shopping.txt", encoding="utf-8") as file:
    for line in file.readlines():
        print("-", line.strip())
try:
    open("old.txt", encoding="utf-8")
except OSError:
    print("old.txt is missing, sorry!")
try:
    how_many = int(input("How many? "))
except ValueError:
    how_many = 0
    print("That is not a number, so I will use 0.")
print(how_many, "items"))py"},
        {"files", "pathlib", Verdict::Right,
         R"py(from pathlib import Path
Path("list.txt").write_text("milk\ncheese\nbread\n", encoding="utf-8")
print(Path("list.txt").read_text(encoding="utf-8"))
try:
    print(Path("gone.txt").read_text(encoding="utf-8"))
except FileNotFoundError:
    print("No gone.txt here.")
try:
    n = int(input("How many? "))
except ValueError:
    print("I need digits, like 3.")
else:
    print(n * 2))py"},
        {"files", "no line breaks between items", Verdict::Wrong,
         R"py(with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs")
    f.write("bread")
    f.write("tea")
with open("list.txt", encoding="utf-8") as f:
    print(f.read())
try:
    open("nothing.txt", encoding="utf-8")
except FileNotFoundError:
    print("That file is not there yet.")
try:
    count = int(input("How many? "))
except ValueError:
    print("Please type a whole number."))py"},
        {"files", "no try around int()", Verdict::Wrong,
         R"py(with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\ntea\n")
with open("list.txt", encoding="utf-8") as f:
    print(f.read())
try:
    open("nothing.txt", encoding="utf-8")
except FileNotFoundError:
    print("That file is not there yet.")
count = int(input("How many? "))
print(count))py"},
        {"files", "never reads the file back", Verdict::Wrong,
         R"py(with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\ntea\n")
try:
    open("nothing.txt", encoding="utf-8")
except FileNotFoundError:
    print("That file is not there yet.")
try:
    count = int(input("How many? "))
except ValueError:
    print("Please type a whole number."))py"},
        {"files", "no try for the missing file", Verdict::Wrong,
         R"py(with open("list.txt", "w", encoding="utf-8") as f:
    f.write("eggs\nbread\ntea\n")
with open("list.txt", encoding="utf-8") as f:
    print(f.read())
try:
    count = int(input("How many? "))
except ValueError:
    print("Please type a whole number.")
open("nothing.txt", encoding="utf-8"))py"},

        {"modules", "the hint", Verdict::Right,
         R"py(import json
import random

rolls = [random.randint(1, 6), random.randint(1, 6)]
print(rolls, rolls[0] + rolls[1])
with open("dice.json", "w", encoding="utf-8") as file:
    json.dump(rolls, file)
with open("dice.json", encoding="utf-8") as file:
    print(json.load(file)))py"},
        {"modules", "two variables and a dictionary", Verdict::Right,
         R"py(import json
from random import randint

first = randint(1, 6)
second = randint(1, 6)
print(f"You rolled {first} and {second}: {first + second} in total")
with open("dice.json", "w", encoding="utf-8") as f:
    json.dump({"first": first, "second": second}, f)
with open("dice.json", encoding="utf-8") as f:
    loaded = json.load(f)
print("Loaded:", loaded))py"},
        {"modules", "a loop", Verdict::Right,
         R"py(import random, json
rolls = []
for _ in range(2):
    rolls.append(random.randint(1, 6))
for roll in rolls:
    print("Die:", roll)
print("Total:", sum(rolls))
json.dump(rolls, open("dice.json", "w", encoding="utf-8"))
print(json.load(open("dice.json", encoding="utf-8"))))py"},
        {"modules", "the rolls written in", Verdict::Wrong,
         R"py(import json
rolls = [3, 5]
print(rolls, 8)
with open("dice.json", "w", encoding="utf-8") as file:
    json.dump(rolls, file)
with open("dice.json", encoding="utf-8") as file:
    print(json.load(file)))py"},
        {"modules", "forgets the total", Verdict::Wrong,
         R"py(import json
import random
rolls = [random.randint(1, 6), random.randint(1, 6)]
print(rolls)
with open("dice.json", "w", encoding="utf-8") as file:
    json.dump(rolls, file)
with open("dice.json", encoding="utf-8") as file:
    print(json.load(file)))py"},
        {"modules", "another file name", Verdict::Wrong,
         R"py(import json
import random
rolls = [random.randint(1, 6), random.randint(1, 6)]
print(rolls, sum(rolls))
with open("rolls.json", "w", encoding="utf-8") as file:
    json.dump(rolls, file)
with open("rolls.json", encoding="utf-8") as file:
    print(json.load(file)))py"},
        {"modules", "writes text, not json", Verdict::Wrong,
         R"py(import random
rolls = [random.randint(1, 6), random.randint(1, 6)]
print(rolls, sum(rolls))
with open("dice.json", "w", encoding="utf-8") as file:
    file.write(str(rolls))
with open("dice.json", encoding="utf-8") as file:
    print(file.read()))py"},

        {"classes", "the hint", Verdict::Right,
         R"py(class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance

    def deposit(self, amount):
        self.balance += amount

    def withdraw(self, amount):
        self.balance -= amount

account = BankAccount("Ada", 100)
account.deposit(50)
account.withdraw(20)
print(account.balance))py"},
        {"classes", "a default balance and a refusal", Verdict::Right,
         R"py(class BankAccount:
    def __init__(self, owner, balance=0):
        self.owner = owner
        self.balance = balance

    def deposit(self, amount):
        self.balance = self.balance + amount
        return self.balance

    def withdraw(self, amount):
        if amount > self.balance:
            print("Not enough money!")
        else:
            self.balance = self.balance - amount

mine = BankAccount("Lin", 10.5)
mine.deposit(4.5)
mine.withdraw(100)
print(f"{mine.owner} has {mine.balance}"))py"},
        {"classes", "prints inside a method", Verdict::Right,
         R"py(class BankAccount:
    def __init__(self, owner, balance):
        self.owner, self.balance = owner, balance
    def deposit(self, amount):
        self.balance += amount
    def withdraw(self, amount):
        self.balance -= amount
    def show(self):
        print(self.owner, "has", self.balance)

acc = BankAccount("Sam", 0)
for amount in (10, 20, 30):
    acc.deposit(amount)
acc.withdraw(15)
acc.show())py"},
        {"classes", "withdraw adds", Verdict::Wrong,
         R"py(class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance
    def deposit(self, amount):
        self.balance += amount
    def withdraw(self, amount):
        self.balance += amount

account = BankAccount("Ada", 100)
account.deposit(50)
print(account.balance))py"},
        {"classes", "one balance for the class", Verdict::Wrong,
         R"py(class BankAccount:
    balance = 0
    def __init__(self, owner, balance):
        self.owner = owner
        BankAccount.balance = balance
    def deposit(self, amount):
        BankAccount.balance += amount
    def withdraw(self, amount):
        BankAccount.balance -= amount

account = BankAccount("Ada", 100)
account.deposit(50)
print(account.balance))py"},
        {"classes", "deposit forgets self", Verdict::Wrong,
         R"py(class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance
    def deposit(self, amount):
        balance = self.balance + amount
    def withdraw(self, amount):
        self.balance -= amount

account = BankAccount("Ada", 100)
account.deposit(50)
print(account.balance))py"},
        {"classes", "never prints", Verdict::Wrong,
         R"py(class BankAccount:
    def __init__(self, owner, balance):
        self.owner = owner
        self.balance = balance
    def deposit(self, amount):
        self.balance += amount
    def withdraw(self, amount):
        self.balance -= amount

account = BankAccount("Ada", 100)
account.deposit(50))py"},

        {"testing", "the hint", Verdict::Right,
         R"py(def is_adult(age):
    return age >= 18

assert is_adult(18) is True
assert is_adult(17) is False
assert is_adult(40) is True
print("All tests passed!"))py"},
        {"testing", "if and else", Verdict::Right,
         R"py(def is_adult(age):
    if age < 18:
        return False
    else:
        return True

assert is_adult(18)
assert not is_adult(5)
assert is_adult(99)
assert not is_adult(17))py"},
        {"testing", "> 17", Verdict::Right,
         R"py(def is_adult(age):
    return age > 17

assert is_adult(18) == True
assert is_adult(10) == False
assert is_adult(30) == True
print("ok"))py"},
        {"testing", "> 18 misses the boundary", Verdict::Wrong,
         R"py(def is_adult(age):
    return age > 18

assert is_adult(19) is True
assert is_adult(17) is False
assert is_adult(40) is True
print("All tests passed!"))py"},
        {"testing", "no False for the young", Verdict::Wrong,
         R"py(def is_adult(age):
    if age >= 18:
        return True

assert is_adult(18)
assert is_adult(20)
assert is_adult(40))py"},
        {"testing", "only two asserts", Verdict::Wrong,
         R"py(def is_adult(age):
    return age >= 18

assert is_adult(18) is True
assert is_adult(17) is False)py"},
        {"testing", "the call with quotes left in", Verdict::Wrong,
         R"py(def is_adult(age):
    return age >= 18

assert is_adult(18) is True
assert is_adult(17) is False
assert is_adult(40) is True
print(is_adult("18")))py"},

        {"comprehensions", "the hint", Verdict::Right,
         R"py(words = ["tree", "sky", "river", "sun"]
capitals = [w.upper() for w in words]
long_words = [w for w in words if len(w) > 3]
print(capitals, long_words))py"},
        {"comprehensions", ">= 4 and other names", Verdict::Right,
         R"py(words = ["tree", "sky", "river", "sun"]
capitals = [word.upper() for word in words]
long_words = [word for word in words if len(word) >= 4])py"},
        {"comprehensions", "printed one by one", Verdict::Right,
         R"py(words = ["tree", "sky", "river", "sun"]
capitals = [
    item.upper()
    for item in words
]
long_words = [item for item in words if not len(item) <= 3]
for word in capitals + long_words:
    print(word))py"},
        {"comprehensions", ">= 3 keeps short words", Verdict::Wrong,
         R"py(words = ["tree", "sky", "river", "sun"]
capitals = [w.upper() for w in words]
long_words = [w for w in words if len(w) >= 3])py"},
        {"comprehensions", "capitalize() in place of upper()", Verdict::Wrong,
         R"py(words = ["tree", "sky", "river", "sun"]
capitals = [w.capitalize() for w in words]
long_words = [w for w in words if len(w) > 3])py"},
        {"comprehensions", "loops with append()", Verdict::Wrong,
         R"py(words = ["tree", "sky", "river", "sun"]
capitals = []
long_words = []
for w in words:
    capitals.append(w.upper())
    if len(w) > 3:
        long_words.append(w))py"},
        {"comprehensions", "filters the capitals", Verdict::Wrong,
         R"py(words = ["tree", "sky", "river", "sun"]
capitals = [w.upper() for w in words]
long_words = [w for w in capitals if len(w) > 3])py"},

        {"project-architecture", "the hint", Verdict::Right,
         R"py(# Parts: add a contact, find a contact, show all contacts

def add_contact(book, name, phone):
    book[name] = phone

def find_contact(book, name):
    return book.get(name, "not found")

def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)

def main():
    book = {}
    add_contact(book, "Ada", "555-1234")
    add_contact(book, "Lin", "555-9876")
    print(find_contact(book, "Lin"))
    show_contacts(book)

if __name__ == "__main__":
    main())py"},
        {"project-architecture", "a record per contact", Verdict::Right,
         R"py(def add_contact(book, name, phone):
    book[name] = {"name": name, "phone": phone}


def find_contact(book, name):
    if name in book:
        return book[name]["phone"]
    return None


def show_contacts(book):
    print("Contacts:")
    for contact in book.values():
        print(f"- {contact['name']}: {contact['phone']}")


def main():
    contacts = {}
    add_contact(contacts, "Ada", "555-0000")
    show_contacts(contacts)
    print("Ada:", find_contact(contacts, "Ada"))


if __name__ == '__main__':
    main())py"},
        {"project-architecture", "sorted listing", Verdict::Right,
         R"py(def add_contact(book, name, phone):
    book.update({name: phone})

def find_contact(book, name):
    for known, phone in book.items():
        if known == name:
            return phone

def show_contacts(book):
    for name in sorted(book):
        print(name + ": " + book[name])

def main():
    book = {}
    add_contact(book, "Zed", "1")
    add_contact(book, "Amy", "2")
    show_contacts(book)

if __name__ == "__main__":
    main())py"},
        {"project-architecture", "find_contact prints", Verdict::Wrong,
         R"py(def add_contact(book, name, phone):
    book[name] = phone

def find_contact(book, name):
    print(book[name])

def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)

def main():
    book = {}
    add_contact(book, "Ada", "555-1234")
    find_contact(book, "Ada")
    show_contacts(book)

if __name__ == "__main__":
    main())py"},
        {"project-architecture", "show_contacts returns after the first", Verdict::Wrong,
         R"py(def add_contact(book, name, phone):
    book[name] = phone

def find_contact(book, name):
    return book.get(name)

def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)
        return

def main():
    book = {}
    add_contact(book, "Ada", "555-1234")
    show_contacts(book)

if __name__ == "__main__":
    main())py"},
        {"project-architecture", "add_contact makes a new book", Verdict::Wrong,
         R"py(def add_contact(book, name, phone):
    book = {name: phone}
    return book

def find_contact(book, name):
    return book.get(name)

def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)

def main():
    book = add_contact({}, "Ada", "555-1234")
    show_contacts(book)

if __name__ == "__main__":
    main())py"},
        {"project-architecture", "no main guard", Verdict::Wrong,
         R"py(def add_contact(book, name, phone):
    book[name] = phone

def find_contact(book, name):
    return book.get(name)

def show_contacts(book):
    for name, phone in book.items():
        print(name, phone)

def main():
    book = {}
    add_contact(book, "Ada", "555-1234")
    show_contacts(book)

main())py"},

        {"paths-with-pathlib", "the hints", Verdict::Right,
         R"py(from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path.name, path.suffix, path.parent)
path.touch()
(folder / "ideas.txt").touch()
for file in sorted(folder.glob("*.txt")):
    print(file.name))py"},
        {"paths-with-pathlib", "labels and a list", Verdict::Right,
         R"py(from pathlib import Path

planner = Path("planner")
planner.mkdir(exist_ok=True)
todo = planner / "todo.txt"
print("Name:", todo.name)
print("Suffix:", todo.suffix)
print("Parent:", todo.parent)
for name in ["todo.txt", "ideas.txt"]:
    (planner / name).touch()
print(sorted(path.name for path in planner.glob("*.txt"))))py"},
        {"paths-with-pathlib", "write_text and sort()", Verdict::Right,
         R"py(from pathlib import Path
base = Path("planner")
base.mkdir(exist_ok=True)
file = base / "todo.txt"
print(f"{file.name} / {file.suffix} / {file.parent}")
file.write_text("", encoding="utf-8")
Path("planner/ideas.txt").write_text("", encoding="utf-8")
names = [p.name for p in base.glob("*.txt")]
names.sort()
for name in names:
    print(name))py"},
        {"paths-with-pathlib", "the stem in place of the name", Verdict::Wrong,
         R"py(from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path.stem, path.suffix, path.parent)
path.touch()
(folder / "ideas.txt").touch()
for file in sorted(folder.glob("*.txt")):
    print(file.name))py"},
        {"paths-with-pathlib", "files beside the folder", Verdict::Wrong,
         R"py(from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path.name, path.suffix, path.parent)
Path("todo.txt").touch()
Path("ideas.txt").touch()
for file in sorted(Path(".").glob("*.txt")):
    print(file.name))py"},
        {"paths-with-pathlib", "never creates the files", Verdict::Wrong,
         R"py(from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path.name, path.suffix, path.parent)
print("ideas.txt")
print("todo.txt"))py"},
        {"paths-with-pathlib", "prints the whole path", Verdict::Wrong,
         R"py(from pathlib import Path

folder = Path("planner")
folder.mkdir(exist_ok=True)
path = folder / "todo.txt"
print(path, path.suffix, path.parent)
path.touch()
(folder / "ideas.txt").touch()
for file in sorted(folder.glob("*.txt")):
    print(file.name))py"},

        {"reading-and-writing-text", "pathlib and a with block", Verdict::Right,
         R"py(from pathlib import Path

today = Path("today.txt")
today.write_text("I woke up.\nI had tea.\nI coded.\n", encoding="utf-8")
with today.open("a", encoding="utf-8") as file:
    file.write("I went to bed.\n")
lines = today.read_text(encoding="utf-8").splitlines()
print("today.txt has", len(lines), "lines"))py"},
        {"reading-and-writing-text", "open() twice", Verdict::Right,
         R"py(with open("today.txt", "w", encoding="utf-8") as f:
    f.write("Sunny morning\n")
    f.write("Long walk\n")
    f.write("Pizza dinner\n")
with open("today.txt", mode="a", encoding="utf-8") as f:
    f.write("Early night")
with open("today.txt", encoding="utf-8") as f:
    print(f.read())
    f.seek(0)
    print(f"Lines: {len(f.readlines())}"))py"},
        {"reading-and-writing-text", "a loop that counts", Verdict::Right,
         R"py(from pathlib import Path
path = Path('today.txt')
path.write_text('one\ntwo\nthree\n', encoding='utf-8')
with open(path, 'a', encoding='utf-8') as extra:
    extra.write('four\n')
count = 0
for line in path.read_text(encoding='utf-8').splitlines():
    count += 1
print(count))py"},
        {"reading-and-writing-text", "no line breaks", Verdict::Wrong,
         R"py(from pathlib import Path

today = Path("today.txt")
today.write_text("I woke up.I had tea.I coded.", encoding="utf-8")
with today.open("a", encoding="utf-8") as file:
    file.write("I went to bed.")
print(len(today.read_text(encoding="utf-8").splitlines())))py"},
        {"reading-and-writing-text", "writes all four at once", Verdict::Wrong,
         R"py(from pathlib import Path

today = Path("today.txt")
today.write_text("a\nb\nc\nd\n", encoding="utf-8")
print(len(today.read_text(encoding="utf-8").splitlines())))py"},
        {"reading-and-writing-text", "write_text a second time", Verdict::Wrong,
         R"py(from pathlib import Path

today = Path("today.txt")
today.write_text("a\nb\nc\n", encoding="utf-8")
today.write_text("d\n", encoding="utf-8")
with today.open("a", encoding="utf-8") as file:
    pass
print(len(today.read_text(encoding="utf-8").splitlines())))py"},
        {"reading-and-writing-text", "counts characters", Verdict::Wrong,
         R"py(from pathlib import Path

today = Path("today.txt")
today.write_text("a\nb\nc\n", encoding="utf-8")
with today.open("a", encoding="utf-8") as file:
    file.write("d\n")
print(len(today.read_text(encoding="utf-8"))))py"},
    };
    // Hands out a reference to the static vector. It lives until the program exits and is never
    // changed after it is built, so callers can keep the reference or index into it freely.
    return attempts;
}

}  // namespace kelvara::task_attempts
