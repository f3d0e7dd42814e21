// Lesson task solutions of the first three stages of the path, right and wrong.

#include "task_attempts.hpp"

namespace kelvara::task_attempts {

using check_runs::Attempt;
using check_runs::Verdict;

// The table is built once, on the first call. Initialising a function-local static is thread-safe,
// so concurrent first calls from different tests still build it only once, and every call returns
// the same vector.
const std::vector<Attempt>& first_stages() {
    // Entries are grouped by lesson, across nine lessons. In every lesson three Right solutions
    // come first and the Wrong ones follow. Each entry holds the lesson's name, a short label, the
    // verdict and the Python source as a raw string. The "py" delimiter ends a literal only at its
    // closing delimiter, so quotes and brackets in the Python code need no escaping. Continuation
    // lines start at the first column because every space inside the literal becomes part of the
    // Python code, where indentation is syntax.
    static const std::vector<Attempt> attempts{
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
        {"strings", "typed out by hand", Verdict::Wrong,
         R"py(print("Today's motto: Learning Python Is Fun"))py"},
        {"strings", "no sentence around it", Verdict::Wrong,
         R"py(text = "  learning PYTHON is fun  "
print(f"{text.strip().title()}"))py"},
        {"strings", "joins with + in place of an f-string", Verdict::Wrong,
         R"py(text = "  learning PYTHON is fun  "
print("Today's motto: " + text.strip().title()))py"},
    };
    // A reference to the static table, valid for the whole program, so callers need not copy it.
    // Some Wrong entries differ from a Right one in their output only slightly. With (a + b + c)
    // // 3, average(2, 4, 6) prints 4 where the Right one prints 4.0. Without brackets, a + b + c
    // / 3 gives 2 + 4 + 2.0 = 8.0 instead of 4.0.
    return attempts;
}

}  // namespace kelvara::task_attempts
