// Lesson tasks are checked with the real harness: correct solutions, written in several ways, pass
// every task check; each common mistake fails at least one; the lesson's own example fails the check
// that names the task's point; and a program that does the task and then crashes is never done.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "check_runs.hpp"
#include "content/curriculum.hpp"

namespace kelvara {
namespace {

using check_runs::Attempt;
using check_runs::Verdict;

const std::vector<Attempt> TASK_ATTEMPTS{
    {"hello-python", "two prints", Verdict::Right,
     R"py(print("My name is Ada.")
print("I want to learn Python because I like puzzles."))py"},
    {"hello-python", "keeps the comment and a greeting", Verdict::Right,
     R"py(# About me
print("Hello, Python!")
print("I am Sam")
print("I want to build games."))py"},
    {"hello-python", "a variable and an f-string", Verdict::Right,
     R"py(name = "Lin"
print(f"I am {name}")
print("Python helps me automate boring work"))py"},
    {"hello-python", "the example unchanged", Verdict::Wrong,
     R"py(# My first Python program
print("Hello, Python!")
print("I am ready to learn."))py"},
    {"hello-python", "only the name", Verdict::Wrong, R"py(print("Ada"))py"},
    {"hello-python", "a comment instead of a print", Verdict::Wrong,
     R"py(# My name is Ada
# I want to learn Python
print("Hello, Python!"))py"},
    {"hello-python", "words without print()", Verdict::Wrong,
     R"py("My name is Ada"
"I like Python")py"},

    {"variables", "one print each", Verdict::Right,
     R"py(food = "pizza"
age = 12
likes_rain = False
print(food, type(food))
print(age, type(age))
print(likes_rain, type(likes_rain)))py"},
    {"variables", "f-strings", Verdict::Right,
     R"py(food = "sushi"
age = 30
likes_rain = True
print(f"{food} {type(food)}")
print(f"{age} {type(age)}")
print(f"{likes_rain} {type(likes_rain)}"))py"},
    {"variables", "values first, types after", Verdict::Right,
     R"py(food = "apple pie"
age = 9
likes_rain = True
print(food, age, likes_rain)
print(type(food), type(age), type(likes_rain)))py"},
    {"variables", "the example", Verdict::Wrong,
     R"py(name = "Nora"
age = 12
height = 1.52
likes_python = True
print(name, age, height, likes_python)
print(type(age)))py"},
    {"variables", "age in quotes", Verdict::Wrong,
     R"py(food = "pizza"
age = "12"
likes_rain = False
print(food, type(food))
print(age, type(age))
print(likes_rain, type(likes_rain)))py"},
    {"variables", "yes in place of True", Verdict::Wrong,
     R"py(food = "pizza"
age = 12
likes_rain = "yes"
print(food, type(food))
print(age, type(age))
print(likes_rain, type(likes_rain)))py"},
    {"variables", "forgets the types", Verdict::Wrong,
     R"py(food = "pizza"
age = 12
likes_rain = False
print(food, age, likes_rain))py"},
    {"variables", "prints the type of one only", Verdict::Wrong,
     R"py(food = "pizza"
age = 12
likes_rain = False
print(food, age, likes_rain)
print(type(age)))py"},

    {"input-output", "joins with +", Verdict::Right,
     R"py(color = input("Favorite color? ")
print("I like " + color + " too!"))py"},
    {"input-output", "f-string", Verdict::Right,
     R"py(colour = input("What is your favourite colour? ")
print(f"{colour} is a great colour!"))py"},
    {"input-output", "print with commas", Verdict::Right,
     R"py(answer = input("Which color do you like best?\n")
print("Wow,", answer, "is lovely."))py"},
    {"input-output", "the example", Verdict::Wrong,
     R"py(name = input("What is your first name? ")
greeting = "Hello, " + name + "!"
print(greeting)
print("Welcome to Python,", name))py"},
    {"input-output", "a fixed color", Verdict::Wrong,
     R"py(input("Favorite color? ")
print("I like blue too!"))py"},
    {"input-output", "prints only the answer", Verdict::Wrong,
     R"py(color = input("Favorite color? ")
print(color))py"},
    {"input-output", "prints the variable name in quotes", Verdict::Wrong,
     R"py(color = input("Favorite color? ")
print("I like color too!"))py"},

    {"numbers-and-math", "float and two prints", Verdict::Right,
     R"py(length = float(input("Length: "))
width = float(input("Width: "))
print("Area:", length * width)
print("Perimeter:", 2 * (length + width)))py"},
    {"numbers-and-math", "rounded f-strings", Verdict::Right,
     R"py(length = float(input("Length in meters: "))
width = float(input("Width in meters: "))
area = length * width
perimeter = length + width + length + width
print(f"The area is {round(area, 2)} m2 and the perimeter is {round(perimeter, 2)} m."))py"},
    {"numbers-and-math", "one decimal place", Verdict::Right,
     R"py(l = float(input("Room length? "))
w = float(input("Room width? "))
print(f"area {l * w:.1f}, perimeter {2 * l + 2 * w:.1f}"))py"},
    {"numbers-and-math", "adds for the area", Verdict::Wrong,
     R"py(length = float(input("Length: "))
width = float(input("Width: "))
print("Area:", length + width)
print("Perimeter:", 2 * (length + width)))py"},
    {"numbers-and-math", "perimeter of two sides", Verdict::Wrong,
     R"py(length = float(input("Length: "))
width = float(input("Width: "))
print("Area:", length * width)
print("Perimeter:", length + width))py"},
    {"numbers-and-math", "no brackets in the perimeter", Verdict::Wrong,
     R"py(length = float(input("Length: "))
width = float(input("Width: "))
print("Area:", length * width)
print("Perimeter:", 2 * length + width))py"},
    {"numbers-and-math", "int() for decimal numbers", Verdict::Wrong,
     R"py(length = int(input("Length: "))
width = int(input("Width: "))
print("Area:", length * width)
print("Perimeter:", 2 * (length + width)))py"},
    {"numbers-and-math", "the answers written in", Verdict::Wrong,
     R"py(input("Length: ")
input("Width: ")
print("Area: 39.98")
print("Perimeter: 43.98"))py"},

    {"conditions", "if and elif", Verdict::Right,
     R"py(score = int(input("Score: "))
if score >= 90:
    print("A")
elif score >= 75:
    print("B")
elif score >= 50:
    print("C")
else:
    print("Keep practicing"))py"},
    {"conditions", "a grade variable", Verdict::Right,
     R"py(score = int(input("Enter your test score (0-100): "))
if score < 50:
    grade = "Keep practicing!"
elif score < 75:
    grade = "C"
elif score < 90:
    grade = "B"
else:
    grade = "A"
print("Result:", grade))py"},
    {"conditions", "ranges with and", Verdict::Right,
     R"py(score = float(input("Score? "))
if 90 <= score <= 100:
    print("Grade: A")
if 75 <= score and score < 90:
    print("Grade: B")
if score >= 50 and score < 75:
    print("Grade: C")
if score < 50:
    print("Keep practicing"))py"},
    {"conditions", "> in place of >=", Verdict::Wrong,
     R"py(score = int(input("Score: "))
if score > 90:
    print("A")
elif score > 75:
    print("B")
elif score > 50:
    print("C")
else:
    print("Keep practicing"))py"},
    {"conditions", "lowest grade first", Verdict::Wrong,
     R"py(score = int(input("Score: "))
if score >= 50:
    print("C")
elif score >= 75:
    print("B")
elif score >= 90:
    print("A")
else:
    print("Keep practicing"))py"},
    {"conditions", "no int()", Verdict::Wrong,
     R"py(score = input("Score: ")
if score >= "90":
    print("A")
elif score >= "75":
    print("B")
elif score >= "50":
    print("C")
else:
    print("Keep practicing"))py"},
    {"conditions", "ifs without elif", Verdict::Wrong,
     R"py(score = int(input("Score: "))
if score >= 90:
    print("A")
if score >= 75:
    print("B")
if score >= 50:
    print("C")
else:
    print("Keep practicing"))py"},

    {"loops", "the hint", Verdict::Right,
     R"py(for n in range(1, 11):
    print(5, "x", n, "=", 5 * n)
while True:
    word = input("Word: ")
    if word == "quit":
        break
    print(word))py"},
    {"loops", "f-strings and a message", Verdict::Right,
     R"py(for number in range(1, 11):
    print(f"5 x {number} = {number * 5}")

while True:
    word = input("Type a word (quit to stop): ")
    if word.lower() == "quit":
        print("Bye!")
        break
    print("You typed", word))py"},
    {"loops", "else branch", Verdict::Right,
     R"py(n = 5
for i in range(1, 11):
    print(i, "times", n, "is", i * n)
while True:
    text = input()
    if text != "quit":
        print(text)
    else:
        break)py"},
    {"loops", "range(10) starts at 0", Verdict::Wrong,
     R"py(for n in range(10):
    print(5, "x", n, "=", 5 * n)
while True:
    word = input("Word: ")
    if word == "quit":
        break
    print(word))py"},
    {"loops", "range(1, 10) stops at 9", Verdict::Wrong,
     R"py(for n in range(1, 10):
    print(5, "x", n, "=", 5 * n)
while True:
    word = input("Word: ")
    if word == "quit":
        break
    print(word))py"},
    {"loops", "never stops", Verdict::Wrong,
     R"py(for n in range(1, 11):
    print(5, "x", n, "=", 5 * n)
while True:
    word = input("Word: ")
    print(word))py"},
    {"loops", "adds in place of multiplying", Verdict::Wrong,
     R"py(for n in range(1, 11):
    print(5, "x", n, "=", 5 + n)
while True:
    word = input("Word: ")
    if word == "quit":
        break
    print(word))py"},
    {"loops", "reads once, no loop", Verdict::Wrong,
     R"py(for n in range(1, 11):
    print(5, "x", n, "=", 5 * n)
word = input("Word: ")
if word != "quit":
    print(word))py"},

    {"collections", "the hint", Verdict::Right,
     R"py(films = ["Up", "Coco", "Soul"]
years = {"Up": 2009, "Coco": 2017, "Soul": 2020}
print(films[1], years[films[1]])
for film, year in years.items():
    print(film, year))py"},
    {"collections", "f-strings and other names", Verdict::Right,
     R"py(films = ["Spirited Away", "Totoro", "Ponyo"]
years = {}
years["Spirited Away"] = 2001
years["Totoro"] = 1988
years["Ponyo"] = 2008
second = films[1]
print(f"Second film: {second} ({years[second]})")
for title, year in years.items():
    print(f"{title} came out in {year}"))py"},
    {"collections", "separate lines", Verdict::Right,
     R"py(films = ["Cars", "Frozen", "Moana"]
years = {"Cars": 2006, "Frozen": 2013, "Moana": 2016}
print(films[1])
print(years["Frozen"])
for item in years.items():
    print(item[0], "-", item[1]))py"},
    {"collections", "position 2 for the second film", Verdict::Wrong,
     R"py(films = ["Up", "Coco", "Soul"]
years = {"Up": 2009, "Coco": 2017, "Soul": 2020}
print(films[2], years[films[2]])
for film, year in years.items():
    print(film, year))py"},
    {"collections", "years in quotes", Verdict::Wrong,
     R"py(films = ["Up", "Coco", "Soul"]
years = {"Up": "2009", "Coco": "2017", "Soul": "2020"}
print(films[1], years[films[1]])
for film, year in years.items():
    print(film, year))py"},
    {"collections", "loop without items()", Verdict::Wrong,
     R"py(films = ["Up", "Coco", "Soul"]
years = {"Up": 2009, "Coco": 2017, "Soul": 2020}
print(films[1], years[films[1]])
for film in films:
    print(film))py"},
    {"collections", "only two films", Verdict::Wrong,
     R"py(films = ["Up", "Coco"]
years = {"Up": 2009, "Coco": 2017}
print(films[1], years[films[1]])
for film, year in years.items():
    print(film, year))py"},

    {"functions", "the hint", Verdict::Right,
     R"py(def average(a, b, c):
    return (a + b + c) / 3

print(average(2, 4, 6))
print(average(1, 5, 9)))py"},
    {"functions", "a total first", Verdict::Right,
     R"py(def average(a, b, c):
    total = a + b + c
    result = total / 3
    return result

first = average(10, 20, 30)
second = average(1.5, 2.5, 3.5)
print("Averages:", first)
print("and", second))py"},
    {"functions", "sum of a list", Verdict::Right,
     R"py(def average(a, b, c):
    numbers = [a, b, c]
    return sum(numbers) / len(numbers)

for numbers in [(3, 4, 5), (7, 8, 12)]:
    print(average(*numbers)))py"},
    {"functions", "prints in place of returning", Verdict::Wrong,
     R"py(def average(a, b, c):
    print((a + b + c) / 3)

average(2, 4, 6)
average(1, 5, 9))py"},
    {"functions", "no brackets", Verdict::Wrong,
     R"py(def average(a, b, c):
    return a + b + c / 3

print(average(2, 4, 6))
print(average(1, 5, 9)))py"},
    {"functions", "// rounds down", Verdict::Wrong,
     R"py(def average(a, b, c):
    return (a + b + c) // 3

print(average(2, 4, 6))
print(average(1, 5, 9)))py"},
    {"functions", "divides by 2", Verdict::Wrong,
     R"py(def average(a, b, c):
    return (a + b + c) / 2

print(average(2, 4, 6))
print(average(1, 5, 9)))py"},
    {"functions", "never called", Verdict::Wrong,
     R"py(def average(a, b, c):
    return (a + b + c) / 3)py"},

    {"strings", "the hint", Verdict::Right,
     R"py(text = "  learning PYTHON is fun  "
tidy = text.strip().title()
print(f"Today's motto: {tidy}"))py"},
    {"strings", "title first, strip after", Verdict::Right,
     R"py(raw = "  learning PYTHON is fun  "
nice = raw.title()
nice = nice.strip()
print(f"My motto is: {nice}!"))py"},
    {"strings", "inside the braces", Verdict::Right,
     R"py(message = "  learning PYTHON is fun  "
print(f"I say: {message.strip().title()}."))py"},
    {"strings", "capitalize() in place of title()", Verdict::Wrong,
     R"py(text = "  learning PYTHON is fun  "
tidy = text.strip().capitalize()
print(f"Today's motto: {tidy}"))py"},
    {"strings", "forgets strip()", Verdict::Wrong,
     R"py(text = "  learning PYTHON is fun  "
tidy = text.title()
print(f"Today's motto: {tidy}"))py"},
    {"strings", "typed out by hand", Verdict::Wrong, R"py(print("Today's motto: Learning Python Is Fun"))py"},
    {"strings", "no sentence around it", Verdict::Wrong,
     R"py(text = "  learning PYTHON is fun  "
print(f"{text.strip().title()}"))py"},
    {"strings", "joins with + in place of an f-string", Verdict::Wrong,
     R"py(text = "  learning PYTHON is fun  "
print("Today's motto: " + text.strip().title()))py"},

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

// The check that names each task's point, which the lesson's example must fail.
const std::vector<std::pair<std::string_view, std::string_view>> POINT_CHECKS{
    {"hello-python", "Prints words of your own, not only the example's"},
    {"variables", "Prints each value together with its type"},
    {"input-output", "Asks for a favorite color"},
    {"numbers-and-math", "Prints the perimeter: all four sides added"},
    {"conditions", "Gives A for 90 and above"},
    {"loops", "Prints the 5 times table from 5 x 1 to 5 x 10"},
    {"collections", "films is a list of three films"},
    {"functions", "Returns, not prints, the average: average(2, 4, 6) gives 4"},
    {"strings", "Prints the text in title case, made by code: Learning Python Is Fun"},
    {"files", "Writes three items to a file and prints them back"},
    {"modules", "Saves the two rolls to dice.json with json.dump()"},
    {"classes", "Each account keeps its own owner and balance"},
    {"testing", "is_adult(18) is True, right on the boundary"},
    {"comprehensions", "capitals holds the words in capitals"},
    {"project-architecture", "add_contact(book, name, phone) stores the phone under the name"},
    {"paths-with-pathlib", "Creates todo.txt and ideas.txt inside the planner folder"},
    {"reading-and-writing-text", "today.txt holds four lines"},
};

struct Task {
    std::string example;
    std::string input;
    std::vector<PracticeCheck> checks;
};

// A lesson of the catalogue or of the pack, with what the card gives its check run.
Task task_of(std::string_view id) {
    if (const Lesson* lesson = find_lesson(id)) {
        return {std::string(lesson->example), std::string(lesson_task_input(id)),
                check_runs::checks_of(lesson_task_checks(id))};
    }
    const PackLesson* lesson = check_runs::shipped_pack().find_lesson(id);
    if (lesson == nullptr) {
        throw std::runtime_error("no lesson " + std::string(id));
    }
    return {lesson->example, "", check_runs::checks_of(lesson->task_checks)};
}

std::set<std::string> all_lesson_ids() {
    std::set<std::string> ids;
    for (const Lesson& lesson : LESSONS) {
        ids.emplace(lesson.id);
    }
    for (const PackLesson& lesson : check_runs::shipped_pack().lessons) {
        ids.insert(lesson.id);
    }
    return ids;
}

TEST(TaskAttempts, CoverEveryLessonWithRightAndWrongSolutions) {
    std::set<std::string> right;
    std::set<std::string> wrong;
    for (const Attempt& attempt : TASK_ATTEMPTS) {
        (attempt.verdict == Verdict::Right ? right : wrong).emplace(attempt.item);
    }
    EXPECT_EQ(right, all_lesson_ids());
    EXPECT_EQ(wrong, all_lesson_ids());
}

class TaskAttempt : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TaskAttempt, IsDoneExactlyWhenItIsRight) {
    const Attempt& attempt = TASK_ATTEMPTS[GetParam()];
    const Task task = task_of(attempt.item);
    ASSERT_FALSE(task.checks.empty()) << attempt.item;
    const RunResult result = check_runs::run_checked(attempt.code, task.input, task.checks);
    ASSERT_EQ(result.failure, "");
    ASSERT_EQ(result.checks.size(), task.checks.size()) << check_runs::describe(result);
    EXPECT_EQ(check_runs::solved(result, task.checks.size()), attempt.verdict == Verdict::Right)
        << attempt.item << ", " << attempt.what << "\n"
        << check_runs::describe(result);
}

INSTANTIATE_TEST_SUITE_P(RightAndWrong, TaskAttempt, ::testing::Range<std::size_t>(0, TASK_ATTEMPTS.size()),
                         [](const auto& info) {
                             return check_runs::attempt_name(TASK_ATTEMPTS[info.param]);
                         });

TEST(TaskChecks, TheLessonExampleFailsTheTasksPoint) {
    ASSERT_EQ(POINT_CHECKS.size(), all_lesson_ids().size());
    for (const auto& [id, label] : POINT_CHECKS) {
        const Task task = task_of(id);
        const RunResult result = check_runs::run_checked(task.example, task.input, task.checks);
        const CheckOutcome* point = check_runs::outcome(result, label);
        ASSERT_NE(point, nullptr) << id << ": " << label;
        EXPECT_NE(point->status, CheckStatus::Pass) << id << ": " << label << "\n"
                                                    << check_runs::describe(result);
    }
}

// A leftover input() at the end finds no more input: the program stops with an error after doing
// the whole task, and the task is not done.
TEST(TaskChecks, AProgramThatCrashesAfterDoingTheTaskIsNotDone) {
    std::set<std::string_view> tried;
    for (const Attempt& attempt : TASK_ATTEMPTS) {
        if (attempt.verdict != Verdict::Right || !tried.insert(attempt.item).second) {
            continue;
        }
        const Task task = task_of(attempt.item);
        const RunResult result =
            check_runs::run_checked(std::string(attempt.code) + "\ninput()\n", task.input, task.checks);
        ASSERT_TRUE(result.error) << attempt.item << "\n" << check_runs::describe(result);
        EXPECT_EQ(result.error->type, "EOFError") << attempt.item;
        EXPECT_FALSE(check_runs::solved(result, task.checks.size())) << attempt.item;
    }
}

}  // namespace
}  // namespace kelvara
