/*
 * Holds the course content as compile-time tables: the stage names in course order, the lessons
 * and the projects, plus lookups by id and by stage name. Lessons and projects name their stage by
 * its string. The static_asserts near the end tie the tables together at build time: three lessons
 * per stage and one project per stage, both in stage order, and every quiz answer index lies
 * inside its options. The lookups scan the tables linearly and return pointers into them or a
 * stage position, so what they return stays valid for the program's whole run.
 */
#include "content/curriculum.hpp"

#include <algorithm>

namespace kelvara {

// The order here is the course order. stage_index() reports positions in this array, and the
// checks below expect lesson i to belong to STAGES[i / 3] and project i to STAGES[i]. Renaming a
// stage means changing the same string in every lesson and project that names it, or the build
// stops at those checks.
constexpr std::array<std::string_view, STAGE_COUNT> STAGES{
    "Getting Started",        "Core Foundations",       "Working with Data",
    "Building Real Programs", "Professional Practices",
};

// Each lesson's stage must equal an entry of STAGES word for word, because the order check
// compares strings, not positions. Where example_input is set, it holds one line per input() call
// in the example, in order, each ending with a line break: "19.99\n2\n" for numbers-and-math
// answers the Price question and then the Quantity question. Every lesson here has three hints and
// two quiz questions with four options each. Each quiz answer is a zero-based index into its
// options: answer = 1 on the else question picks "When every condition before it was False".
constexpr std::array<Lesson, LESSON_COUNT> LESSONS{{
    // Getting Started
    {
        .id = "hello-python",
        .stage = "Getting Started",
        .title = "Meet Python",
        .summary = "Write your first program and understand how Python runs instructions.",
        .concepts =
            "Programs are instructions that a computer follows from top to bottom. The print() function "
            "displays information, and comments help people understand code.",
        .example = "# My first Python program\n"
                   "print(\"Hello, Python!\")\n"
                   "print(\"I am ready to learn.\")",
        .example_input = std::nullopt,
        .task = "Change the example to print your name and one reason you want to learn Python.",
        .hints = {"Use print() once for each line of information.",
                  "Put the words you want to display inside quotes.",
                  "Try print(\"Your name\") and print(\"I want to learn Python because ...\")."},
        .quiz = {{
            {.question = "Which function displays a message in the terminal?",
             .options = {"show()", "print()", "echo()", "write()"},
             .answer = 1,
             .explanation = "print() writes text or other values to the output."},
            {.question = "What does a # at the start of a line introduce?",
             .options = {"A comment", "A loop", "A variable", "A string"},
             .answer = 0,
             .explanation = "Python ignores the rest of a line that starts with #."},
        }},
    },
    {
        .id = "variables",
        .stage = "Getting Started",
        .title = "Variables and Values",
        .summary = "Give information a name and work with Python's basic data types.",
        .concepts =
            "A variable is a name that refers to a value, and you create one with a single =. Python's "
            "basic data types are text (str), whole numbers (int), decimal numbers (float) and the truth "
            "values True and False (bool).",
        .example = "name = \"Nora\"\n"
                   "age = 12\n"
                   "height = 1.52\n"
                   "likes_python = True\n"
                   "print(name, age, height, likes_python)\n"
                   "print(type(age))",
        .example_input = std::nullopt,
        .task =
            "Create variables called food, age and likes_rain for your favorite food, your age and whether "
            "you like rainy days, then print each one together with its type.",
        .hints =
            {"Choose a short, clear name for each variable and use = to give it a value.",
             "Text goes inside quotes, numbers do not, and True and False start with a capital letter.",
             "Try food = \"pizza\" and then print(food, type(food)), and do the same for the other two."},
        .quiz = {{
            {.question = "Which line stores the number 10 in a variable called score?",
             .options = {"score == 10", "score = 10", "10 = score", "int score = 10"},
             .answer = 1,
             .explanation = "A single = gives the name on its left the value on its right."},
            {.question = "What is the type of the value \"42\", written with quotes?",
             .options = {"int", "float", "str", "bool"},
             .answer = 2,
             .explanation = "Anything inside quotes is text, a str, even when it looks like a number."},
        }},
    },
    {
        .id = "input-output",
        .stage = "Getting Started",
        .title = "Input and Output",
        .summary = "Ask a question, collect a response, and display a friendly result.",
        .concepts =
            "The input() function shows a prompt, waits for the user to type a line and returns what they "
            "typed as text, even when they type digits. Store that text in a variable, combine it with other "
            "words and show the result with print(). To calculate with a typed number, turn the text into "
            "a number first, as in float(input(\"Price: \")).",
        .example = "name = input(\"What is your first name? \")\n"
                   "greeting = \"Hello, \" + name + \"!\"\n"
                   "print(greeting)\n"
                   "print(\"Welcome to Python,\", name)",
        .example_input = "Maya\n",
        .task =
            "Ask the user for their favorite color, then print a friendly sentence that uses their answer.",
        .hints = {"Use input() with your question inside the parentheses ( ).",
                  "Store what input() returns in a variable so that you can use it again.",
                  "Try color = input(\"Favorite color? \") and then print(\"I like \" + color + \" too!\")."},
        .quiz = {{
            {.question = "What type of value does input() return?",
             .options = {"A whole number", "Text (a string)", "True or False", "A list"},
             .answer = 1,
             .explanation =
                 "input() always returns the typed line as a string, even when it contains digits."},
            {.question = "What does the text inside the parentheses of input() do?",
             .options = {"It is shown as a prompt before the user types", "It is the default answer",
                         "It is saved to a file", "Python ignores it"},
             .answer = 0,
             .explanation =
                 "The text in the parentheses is printed first so that the user knows what to type."},
        }},
    },
    // Core Foundations
    {
        .id = "numbers-and-math",
        .stage = "Core Foundations",
        .title = "Numbers and Math",
        .summary = "Calculate with numbers and convert text input to numeric values.",
        .concepts =
            "Python adds with +, subtracts with -, multiplies with * and divides with /, which always gives "
            "a decimal number (a float): 6 / 2 is 3.0. The // operator divides and rounds down to a whole "
            "number, so 7 // 2 is 3 and -7 // 2 is -4, while % gives the remainder, so 7 % 2 is 1 and a "
            "number is even when number % 2 is 0. Text from input() must be turned into a number with "
            "int() or float() before you calculate with it; text that is not a number, such as \"abc\", "
            "stops the program with a ValueError.",
        .example = "price = float(input(\"Price: \"))\n"
                   "quantity = int(input(\"Quantity: \"))\n"
                   "total = price * quantity\n"
                   "print(\"Total:\", round(total, 2))\n"
                   "print(7 / 2, 7 // 2, 7 % 2)\n"
                   "print(6 / 2, -7 // 2)",
        .example_input = "19.99\n2\n",
        .task =
            "Ask for the length and the width of a room in meters, then print its area and its perimeter.",
        .hints = {"Read each number with input() and convert it before doing any math.",
                  "Use float() so that decimal values such as 3.5 work too.",
                  "Try length = float(input(\"Length: \")) and read the width the same way; the area is "
                  "length * width, and the perimeter adds up all four sides."},
        .quiz = {{
            {.question = "What does int(\"7\") + 3 give?",
             .options = {"\"73\"", "10", "An error", "\"10\""},
             .answer = 1,
             .explanation = "int() turns the text \"7\" into the number 7, so adding 3 gives 10."},
            {.question = "Which operator gives the remainder of a division?",
             .options = {"/", "//", "%", "**"},
             .answer = 2,
             .explanation = "The % operator returns what is left over after dividing, so 7 % 3 is 1."},
        }},
    },
    {
        .id = "conditions",
        .stage = "Core Foundations",
        .title = "Make Decisions",
        .summary = "Use if, elif, and else to make a program respond to different cases.",
        .concepts =
            "A comparison gives True or False: == means equal to, != not equal to, and <, >, <= and >= "
            "compare sizes. A single = stores a value, while == compares two values. Combine conditions "
            "with and (both must be True) or with or (at least one must be True), and not turns True into "
            "False. An if statement runs its indented block only when its condition is True, an elif "
            "checks another condition when the ones before it were False, and else catches every case "
            "that is left.",
        .example = "temperature = int(input(\"Temperature in Celsius: \"))\n"
                   "if temperature >= 25:\n"
                   "    print(\"It is hot today. Drink some water!\")\n"
                   "elif temperature >= 15:\n"
                   "    print(\"Nice weather for a walk.\")\n"
                   "else:\n"
                   "    print(\"Take a warm jacket.\")\n"
                   "print(\"Exactly 30?\", temperature == 30)\n"
                   "print(\"Comfortable?\", temperature >= 18 and temperature <= 24)\n"
                   "print(\"Extreme?\", temperature < -10 or temperature > 35)",
        .example_input = "30\n",
        .task =
            "Ask for a test score from 0 to 100 and print a grade: A for 90 or more, B for 75 or more, C for "
            "50 or more, and \"Keep practicing\" for anything lower.",
        .hints =
            {"Convert the score to a number with int() before you compare it.",
             "Check the highest grade first, because Python runs only the first branch whose condition is "
             "True.",
             "Use if score >= 90:, then elif score >= 75: and elif score >= 50:, and finish with else:."},
        .quiz = {{
            {.question = "When does the else block run?",
             .options = {"Always", "When every condition before it was False",
                         "When the first condition was True", "Only when there is no elif"},
             .answer = 1,
             .explanation = "else is the fallback that runs only when no if or elif condition was True."},
            {.question = "Which comparison checks that x is not equal to 5?",
             .options = {"x =! 5", "x <> 5", "x != 5", "not x = 5"},
             .answer = 2,
             .explanation = "In Python != means \"not equal to\" and gives True or False."},
        }},
    },
    {
        .id = "loops",
        .stage = "Core Foundations",
        .title = "Repeat with Loops",
        .summary = "Automate repeated work using for loops and while loops.",
        .concepts =
            "A for loop repeats its indented block once for each item in a sequence, such as the numbers "
            "that range() produces or the items of a list like [\"red\", \"green\"]. A while loop repeats "
            "as long as its condition stays True, so something inside it must change that condition; "
            "countdown -= 1 is short for countdown = countdown - 1, and += adds in the same way. A while "
            "True: loop repeats until a break inside it runs, which is how a menu keeps asking until the "
            "user chooses to quit.",
        .example = "for lap in range(1, 4):\n"
                   "    print(\"Lap\", lap)\n"
                   "countdown = 3\n"
                   "while countdown > 0:\n"
                   "    print(countdown)\n"
                   "    countdown -= 1\n"
                   "print(\"Lift off!\")",
        .example_input = std::nullopt,
        .task =
            "Use a for loop to print the 5 times table, one row per line from 5 x 1 = 5 to 5 x 10 = 50, then "
            "write a while True: loop that asks for a word, prints it back and stops with break when the "
            "user types quit.",
        .hints =
            {"range(1, 11) gives the numbers 1 to 10.",
             "Inside the for loop, multiply the loop variable by 5; inside the while True: loop, read the "
             "word with input() and check it with if word == \"quit\":.",
             "Try for n in range(1, 11): print(5, \"x\", n, \"=\", 5 * n), then in the while True: loop "
             "write word = input(\"Word: \"), break when word == \"quit\", and print the word otherwise."},
        .quiz = {{
            {.question = "Which numbers does range(2, 5) produce?",
             .options = {"2, 3, 4, 5", "2, 3, 4", "3, 4, 5", "0, 1, 2, 3, 4"},
             .answer = 1,
             .explanation = "range() stops just before its end value, so range(2, 5) gives 2, 3 and 4."},
            {.question = "What happens when the condition of a while loop never becomes False?",
             .options = {"Python skips the loop", "The loop runs once", "The loop keeps running forever",
                         "Python turns it into a for loop"},
             .answer = 2,
             .explanation =
                 "A while loop repeats for as long as its condition is True, so the code inside must "
                 "eventually make it False."},
        }},
    },
    // Working with Data
    {
        .id = "collections",
        .stage = "Working with Data",
        .title = "Lists and Dictionaries",
        .summary = "Organize related values in ordered lists and key-value dictionaries.",
        .concepts =
            "A list keeps values in order, and you reach each one by its position, counting from 0; "
            "position -1 is the last item, and a slice such as fruits[1:3] is a new list of the items from "
            "position 1 up to, but not including, position 3. A dictionary stores pairs of keys and "
            "values, so you look a value up by a meaningful key instead of a position. get() gives a "
            "default instead of an error when a key is missing, and items() hands a for loop each key "
            "together with its value.",
        .example = "fruits = [\"apple\", \"banana\", \"cherry\"]\n"
                   "fruits.append(\"mango\")\n"
                   "print(fruits[0], fruits[-1], len(fruits))\n"
                   "print(fruits[1:3])\n"
                   "ages = {\"Ada\": 36, \"Sam\": 12}\n"
                   "ages[\"Lin\"] = 9\n"
                   "print(ages[\"Sam\"], ages.get(\"Max\", 0))\n"
                   "for name, age in ages.items():\n"
                   "    print(name, \"is\", age)",
        .example_input = std::nullopt,
        .task =
            "Make a list called films of three favorite films and a dictionary called years that maps each "
            "film to its release year, print the second film and its year, then print every film with its "
            "year using items().",
        .hints =
            {"Lists use square brackets and dictionaries use curly braces.",
             "The second item of a list is at position 1, and you read a dictionary value by putting its "
             "key in square brackets.",
             "Try films = [\"Up\", \"Coco\", \"Soul\"] and years = {\"Up\": 2009, \"Coco\": 2017, \"Soul\": "
             "2020}, print(films[1], years[films[1]]), then loop with for film, year in years.items():."},
        .quiz = {{
            {.question = "At which position is the first item of a list?",
             .options = {"1", "0", "-1", "It has no position"},
             .answer = 1,
             .explanation = "Python counts list positions from 0, so the first item is at index 0."},
            {.question =
                 "How do you read the value stored under the key \"age\" in a dictionary called person?",
             .options = {"person.age", "person(\"age\")", "person[\"age\"]", "person[0]"},
             .answer = 2,
             .explanation = "A dictionary value is read by putting its key in square brackets."},
        }},
    },
    {
        .id = "functions",
        .stage = "Working with Data",
        .title = "Write Reusable Functions",
        .summary = "Break a problem into named pieces that can be reused and tested.",
        .concepts =
            "A function is a named block of code that you define once with def and call whenever you need "
            "it. Parameters carry values into the function, and return sends a result back to the code "
            "that called it. print() only shows a value on the screen, so the caller cannot calculate "
            "with it, and a function that ends without return gives back None.",
        .example = "def area(width, height):\n"
                   "    return width * height\n"
                   "\n"
                   "def show_area(width, height):\n"
                   "    print(\"Area:\", width * height)\n"
                   "\n"
                   "print(area(3, 4) + area(1, 1))\n"
                   "result = show_area(5, 2)\n"
                   "print(result)",
        .example_input = std::nullopt,
        .task =
            "Write a function average(a, b, c) that returns, not prints, the average of three numbers, then "
            "call it with two different sets of numbers and print the results.",
        .hints = {"Start with def average(a, b, c): and indent the body below it.",
                  "Add the three numbers together and divide by how many there are.",
                  "Try return (a + b + c) / 3 inside the function, then print(average(2, 4, 6))."},
        .quiz = {{
            {.question = "Which keyword sends a value back from a function?",
             .options = {"print", "return", "send", "def"},
             .answer = 1,
             .explanation = "return ends the function and hands its value to the code that called it."},
            {.question = "In def greet(name):, what is name?",
             .options = {"A parameter", "A module", "A return value", "A comment"},
             .answer = 0,
             .explanation = "A parameter names a value that the caller passes into the function."},
        }},
    },
    {
        .id = "strings",
        .stage = "Working with Data",
        .title = "Strings and Formatting",
        .summary = "Clean, search, and format text with built-in string operations.",
        .concepts =
            "Strings come with built-in methods: strip() removes spaces at both ends, lower() and upper() "
            "change the letter case, and replace() swaps one piece of text for another. A string never "
            "changes: each method returns a new string, so keep the result, as in clean = raw.strip(). "
            "The in operator searches for text, and an f-string puts values inside a string with curly "
            "braces.",
        .example = "raw = \"  Hello, World  \"\n"
                   "raw.strip()  # raw itself does not change\n"
                   "print(f\"[{raw}]\")\n"
                   "clean = raw.strip()\n"
                   "print(f\"[{clean}]\", clean.lower())\n"
                   "print(\"World\" in clean, clean.replace(\"World\", \"Python\"))\n"
                   "print(f\"{clean} has {len(clean)} characters.\")",
        .example_input = std::nullopt,
        .task =
            "Take the text \"  learning PYTHON is fun  \", remove the extra spaces, put it in title case and "
            "print it inside a sentence made with an f-string.",
        .hints = {"Start by removing the spaces at both ends of the text.",
                  "strip() removes the spaces, and title() gives every word a capital first letter.",
                  "Try tidy = text.strip().title() and then print(f\"Today's motto: {tidy}\")."},
        .quiz = {{
            {.question = "What does \"  hi  \".strip() return?",
             .options = {"\"hi\"", "\"  hi\"", "\"hi  \"", "\"  hi  \""},
             .answer = 0,
             .explanation = "strip() removes whitespace from both ends of a string."},
            {.question = "What does f\"{2 + 3} apples\" produce?",
             .options = {"\"{2 + 3} apples\"", "\"5 apples\"", "\"2 + 3 apples\"", "An error"},
             .answer = 1,
             .explanation =
                 "An f-string works out the expression inside the curly braces and inserts the result."},
        }},
    },
    // Building Real Programs
    {
        .id = "files",
        .stage = "Building Real Programs",
        .title = "Files and Exceptions",
        .summary = "Save information and handle expected errors without crashing.",
        .concepts =
            "open() gives you a file to work with; use it in a with block so that the file is closed for "
            "you, with the mode \"w\" to write and \"r\", the default, to read, and always pass "
            "encoding=\"utf-8\" so that accents and emoji survive on every computer. Put code that can "
            "fail in a try block and handle the error in an except block: FileNotFoundError when a file "
            "is missing, ValueError when int() gets text that is not a whole number.",
        .example = "with open(\"notes.txt\", \"w\", encoding=\"utf-8\") as file:\n"
                   "    file.write(\"Buy milk\\n\")\n"
                   "with open(\"notes.txt\", encoding=\"utf-8\") as file:\n"
                   "    print(file.read().strip())\n"
                   "try:\n"
                   "    with open(\"missing.txt\", encoding=\"utf-8\") as file:\n"
                   "        print(file.read())\n"
                   "except FileNotFoundError:\n"
                   "    print(\"missing.txt does not exist yet.\")",
        .example_input = std::nullopt,
        .task =
            "Write three items of a shopping list to a file, read them back and print them, then try to open "
            "a file that does not exist and print a friendly message instead of crashing. Do the same for "
            "int(input(\"How many? \")) when the user types a word.",
        .hints = {"Use open() with \"w\" to write a file and with \"r\" to read it, and pass "
                  "encoding=\"utf-8\" both times.",
                  "Put the code that can fail in a try block followed by except FileNotFoundError: or "
                  "except ValueError:.",
                  "Try with open(\"list.txt\", \"w\", encoding=\"utf-8\") as f: "
                  "f.write(\"eggs\\nbread\\ntea\\n\"), "
                  "read it back with f.read(), and print a message in each except block."},
        .quiz = {{
            {.question = "Which mode opens a file for writing and replaces what was in it?",
             .options = {"\"r\"", "\"w\"", "\"open\"", "\"read\""},
             .answer = 1,
             .explanation = "The mode \"w\" creates the file, or empties an existing one, before writing."},
            {.question = "Which except line catches the error that int(\"ten\") raises?",
             .options = {"except ValueError:", "except FileNotFoundError:", "except int:",
                         "except NumberError:"},
             .answer = 0,
             .explanation =
                 "int() raises a ValueError when its text is not a whole number, and except ValueError: "
                 "catches exactly that error."},
        }},
    },
    {
        .id = "modules",
        .stage = "Building Real Programs",
        .title = "Modules and the Standard Library",
        .summary = "Keep programs organized and use Python's built-in toolbox.",
        .concepts =
            "A module is a file of Python code that other programs can use with import: import random lets "
            "you write random.choice(), and from math import sqrt brings in sqrt on its own. The standard "
            "library is a toolbox of modules that comes with Python, such as math for calculations, random "
            "for chance and json for saving lists and dictionaries: json.dump() writes a value to a file "
            "opened with \"w\", and json.load() reads it back.",
        .example = "import json\n"
                   "import random\n"
                   "from math import sqrt\n"
                   "\n"
                   "print(sqrt(81), random.choice([\"rock\", \"paper\", \"scissors\"]))\n"
                   "scores = {\"Ada\": 36, \"Sam\": 12}\n"
                   "with open(\"scores.json\", \"w\", encoding=\"utf-8\") as file:\n"
                   "    json.dump(scores, file)\n"
                   "with open(\"scores.json\", encoding=\"utf-8\") as file:\n"
                   "    print(json.load(file))",
        .example_input = std::nullopt,
        .task =
            "Write a tiny dice game: roll two dice with random.randint(1, 6), print both values and their "
            "total, then save the two rolls to a file called dice.json with json.dump() and load them back "
            "with json.load().",
        .hints = {"Put import random and import json at the top of your program.",
                  "random.randint(1, 6) returns a whole number from 1 to 6, both ends included, and "
                  "json.dump() needs a file opened with \"w\" and encoding=\"utf-8\".",
                  "Try rolls = [random.randint(1, 6), random.randint(1, 6)] and print(rolls, rolls[0] + "
                  "rolls[1]), then save rolls the way the example saves scores."},
        .quiz = {{
            {.question = "Which line makes the math module available?",
             .options = {"include math", "import math", "using math", "require(math)"},
             .answer = 1,
             .explanation = "import loads a module so that you can use its functions with a dot, as in "
                            "math.sqrt(16)."},
            {.question = "What does from math import pi let you write?",
             .options = {"pi on its own, without the math. prefix", "Only math.pi",
                         "Every name in math without a prefix", "A new module called pi"},
             .answer = 0,
             .explanation = "from ... import brings the named item into your program so that you can use it "
                            "directly."},
        }},
    },
    {
        .id = "classes",
        .stage = "Building Real Programs",
        .title = "Object-Oriented Python",
        .summary = "Model things with classes, attributes, and methods.",
        .concepts =
            "A class is a blueprint for making objects. Its __init__ method gives each new object its "
            "attributes through self, and methods are functions inside the class that work with those "
            "attributes.",
        .example = "class Dog:\n"
                   "    def __init__(self, name):\n"
                   "        self.name = name\n"
                   "\n"
                   "    def speak(self):\n"
                   "        return self.name + \" says woof!\"\n"
                   "\n"
                   "rex = Dog(\"Rex\")\n"
                   "print(rex.speak())",
        .example_input = std::nullopt,
        .task =
            "Write a BankAccount class with an owner and a balance, made with BankAccount(owner, balance), "
            "and the methods deposit(amount) and withdraw(amount), then create an account and print its "
            "balance after a few changes.",
        .hints =
            {"Start with class BankAccount: and an __init__ method that stores owner and balance on self.",
             "Every method takes self first and changes self.balance.",
             "Try def deposit(self, amount): self.balance += amount, write withdraw the same way with -=, "
             "then call account.deposit(50) and print(account.balance)."},
        .quiz = {{
            {.question = "What does the __init__ method of a class do?",
             .options = {"It deletes an object", "It sets up a new object when it is created",
                         "It prints the class", "It imports the class"},
             .answer = 1,
             .explanation = "Python calls __init__ automatically to give each new object its starting "
                            "attributes."},
            {.question = "Inside a method, what does self refer to?",
             .options = {"The file the class is in", "The object the method was called on",
                         "A global variable", "The Python interpreter"},
             .answer = 1,
             .explanation = "self is the particular object whose method is running, so self.name reads that "
                            "object's name."},
        }},
    },
    // Professional Practices
    {
        .id = "testing",
        .stage = "Professional Practices",
        .title = "Testing and Debugging",
        .summary = "Build confidence in your code with small, repeatable checks.",
        .concepts =
            "A test runs a piece of your code with known input and checks that the result is what you "
            "expect: assert stops the program with an AssertionError when its condition is False. When a "
            "program crashes, Python prints a traceback; read it from the bottom up. The last line names "
            "the error, here ZeroDivisionError: division by zero, and the File lines above it show where "
            "it happened, here line 2 inside split_bill, called from line 7. The example's last line fails "
            "on purpose so that you can see one.",
        .example = "def split_bill(total, people):\n"
                   "    return total / people\n"
                   "\n"
                   "assert split_bill(30, 3) == 10\n"
                   "assert split_bill(5, 2) == 2.5\n"
                   "print(\"All tests passed!\")\n"
                   "print(split_bill(20, 0))",
        .example_input = std::nullopt,
        .task = "Write a function is_adult(age) that returns True for 18 or older and False under 18, and "
                "add at least three assert checks, including one for exactly 18. Then call is_adult(\"18\"), "
                "with quotes, and read the traceback: which error does its last line name, and which line "
                "does it point to? Remove that call again once you have read it.",
        .hints =
            {"Decide what the function should return for a few ages before you write any code.",
             "Each check has the form assert followed by a condition, and nothing is printed when it passes.",
             "Try assert is_adult(18) is True, assert is_adult(17) is False and assert is_adult(40) is "
             "True, then print a message at the end."},
        .quiz = {{
            {.question = "What happens when assert 2 + 2 == 5 runs?",
             .options = {"Nothing happens", "Python prints False and carries on",
                         "Python raises an AssertionError", "Python corrects the sum"},
             .answer = 2,
             .explanation = "assert raises an AssertionError when its condition is False, which stops the "
                            "program."},
            {.question = "Which age is the most useful edge case for a function that checks age >= 18?",
             .options = {"5", "18", "50", "100"},
             .answer = 1,
             .explanation =
                 "Values right on the boundary, such as 18, reveal mistakes like writing > instead of "
                 ">=."},
        }},
    },
    {
        .id = "comprehensions",
        .stage = "Professional Practices",
        .title = "Comprehensions and Iteration",
        .summary = "Transform data clearly and understand common iteration patterns.",
        .concepts =
            "A list comprehension builds a new list from another in one line, in the form [expression for "
            "item in items if condition]. When a loop needs each item's position too, enumerate() hands "
            "you the position and the item together.",
        .example = "numbers = [1, 2, 3, 4, 5, 6]\n"
                   "squares = [n * n for n in numbers]\n"
                   "evens = [n for n in numbers if n % 2 == 0]\n"
                   "print(squares, evens)\n"
                   "for position, name in enumerate([\"Ada\", \"Sam\"], start=1):\n"
                   "    print(position, name)",
        .example_input = std::nullopt,
        .task =
            "Given words = [\"tree\", \"sky\", \"river\", \"sun\"], use one comprehension to build a list "
            "called capitals of the words in capitals and another called long_words to keep only the words "
            "longer than three letters.",
        .hints = {"A comprehension has the shape [expression for item in items].",
                  "Add an if at the end to keep only some of the items.",
                  "Try [w.upper() for w in words] for the capitals; the second one keeps w as it is and "
                  "ends with a condition on len(w)."},
        .quiz = {{
            {.question = "What does [x * 2 for x in [1, 2, 3]] produce?",
             .options = {"[1, 2, 3, 1, 2, 3]", "[2, 4, 6]", "[3, 4, 5]", "6"},
             .answer = 1,
             .explanation = "The comprehension doubles each item and collects the results in a new list."},
            {.question = "What does enumerate() add to a for loop?",
             .options = {"The position of each item", "A sorted copy of the list", "A second loop",
                         "A random order"},
             .answer = 0,
             .explanation = "enumerate() gives each item together with its position, counting from 0 unless "
                            "you choose another start."},
        }},
    },
    {
        .id = "project-architecture",
        .stage = "Professional Practices",
        .title = "Design a Complete Program",
        .summary = "Plan a larger program, separate responsibilities, and make good trade-offs.",
        .concepts =
            "A larger program is easier to build and change when each part has one clear job, such as "
            "loading data, calculating or showing results. Plan the parts before you code and choose the "
            "simplest design that does the job. Start the program from a main() function that you call "
            "under if __name__ == \"__main__\":, the usual idiom called the main guard: Python runs that "
            "block only in the file that you start, so other files can import its functions without "
            "running the program.",
        .example = "def average(scores):\n"
                   "    return sum(scores) / len(scores)\n"
                   "\n"
                   "def main():\n"
                   "    scores = [90, 75, 84]\n"
                   "    print(\"Average:\", average(scores))\n"
                   "\n"
                   "if __name__ == \"__main__\":\n"
                   "    main()",
        .example_input = std::nullopt,
        .task =
            "Plan a small address book: write down its parts first, then code separate functions "
            "add_contact(book, name, phone), find_contact(book, name), which returns the phone number and "
            "must not crash for a name that is not in the book, and show_contacts(book), and call them from "
            "a main() function that the main guard starts.",
        .hints =
            {"List what the program must do before you write any code, one line per job.",
             "Give each job its own function and keep the contacts in one dictionary that you pass to them.",
             "Try def add_contact(book, name, phone): book[name] = phone, write find_contact and "
             "show_contacts the same way (book.get(name) gives None, not an error, for a name the book does "
             "not have), and call all three from main()."},
        .quiz = {{
            {.question = "Why split a program into functions that each have one job?",
             .options = {"It makes the program run faster",
                         "Each part is easier to understand, test and change",
                         "Python needs at least five functions", "It removes the need for variables"},
             .answer = 1,
             .explanation =
                 "Small parts with one job can be read, tested and replaced without touching the rest "
                 "of the program."},
            {.question = "What does if __name__ == \"__main__\": make possible?",
             .options = {"Running code only when the file is started directly", "Naming the main variable",
                         "Running the program twice", "Skipping every error"},
             .answer = 0,
             .explanation = "The block runs when the file is the program being started, but not when another "
                            "file imports it."},
        }},
    },
}};

namespace {

// The milestone lists live in an unnamed namespace and reach the outside only through each
// project's milestones member. Their sizes are written out by hand: a fifth line in a four-entry
// array does not compile, and removing a line without lowering the size leaves a
// default-constructed entry at the end.
constexpr std::array<std::string_view, 4> MINI_CALCULATOR_MILESTONES{
    "Ask the user for two numbers.",
    "Ask which operation they want to use.",
    "Calculate and display the result.",
    "Handle division by zero with a helpful message.",
};

constexpr std::array<std::string_view, 4> QUIZ_GAME_MILESTONES{
    "Write at least five questions with answer choices.",
    "Ask each question in a loop and check the response.",
    "Track a score and explain correct answers.",
    "Show a final score and a friendly result.",
};

// The four task-tracker steps are shown in this array order.
constexpr std::array<std::string_view, 4> TASK_TRACKER_MILESTONES{
    "Represent each task with a clear data structure.",
    "Write functions to add, list, and complete tasks.",
    "Keep showing a menu until the user chooses to quit.",
    "Handle unknown menu choices without crashing.",
};

constexpr std::array<std::string_view, 4> EXPENSE_TRACKER_MILESTONES{
    "Choose a data model for an expense.",
    "Add and list expenses using separate functions.",
    "Save and load data as JSON.",
    "Summarize totals by category and handle missing or invalid data.",
};

// This list has five entries and the others have four, so a project's milestones member takes
// lists of any length. Each project shows as many steps as its own array holds.
constexpr std::array<std::string_view, 5> LIBRARY_MANAGER_MILESTONES{
    "Define book and library responsibilities before coding.",
    "Implement adding, searching, checking out, and returning books.",
    "Persist the catalog and handle incorrect or missing input.",
    "Write tests for everyday actions and edge cases.",
    "Add a README that explains setup, usage, and design choices.",
};

}  // namespace

// Projects are listed one per stage in stage order, so PROJECTS[i].stage must equal STAGES[i].
// mini-calculator at index 0 goes with "Getting Started" and library-manager at index 4 goes with
// "Professional Practices". size is display text such as "Large project", not a number.
constexpr std::array<Project, PROJECT_COUNT> PROJECTS{{
    {
        .id = "mini-calculator",
        .stage = "Getting Started",
        .title = "Mini Calculator",
        .size = "First mini-project",
        .description =
            "Build a friendly calculator that asks for two numbers and an operation, then prints the "
            "result.",
        .skills = "input, variables, numbers, conditions",
        .milestones = MINI_CALCULATOR_MILESTONES,
    },
    {
        .id = "quiz-game",
        .stage = "Core Foundations",
        .title = "Quiz Game",
        .size = "Small project",
        .description =
            "Create a multiple-choice quiz that keeps score and gives feedback after every answer.",
        .skills = "loops, conditions, lists, dictionaries",
        .milestones = QUIZ_GAME_MILESTONES,
    },
    {
        .id = "task-tracker",
        .stage = "Working with Data",
        .title = "Command-Line Task Tracker",
        .size = "Medium project",
        .description = "Make a reusable terminal app for adding, viewing, completing, and removing tasks.",
        .skills = "functions, lists, dictionaries, input validation",
        .milestones = TASK_TRACKER_MILESTONES,
    },
    {
        .id = "expense-tracker",
        .stage = "Building Real Programs",
        .title = "Personal Expense Tracker",
        .size = "Large project",
        .description = "Record expenses with categories, save them to a file, and summarize spending.",
        .skills = "files, JSON, modules, classes, exceptions",
        .milestones = EXPENSE_TRACKER_MILESTONES,
    },
    {
        .id = "library-manager",
        .stage = "Professional Practices",
        .title = "Library Manager Capstone",
        .size = "Capstone project",
        .description = "Design a small library system to catalog books, check them out, and track returns.",
        .skills = "classes, testing, data modeling, project structure",
        .milestones = LIBRARY_MANAGER_MILESTONES,
    },
}};

namespace {

// Checks at compile time that lesson i belongs to the stage at i / 3, using integer division.
// Lessons 0 to 2 go with STAGES[0], and lesson 7 (functions) goes with 7 / 3 = 2, "Working with
// Data". Listing a lesson outside its stage's block of three makes this return false and stops the
// build at its static_assert.
constexpr bool lessons_follow_stages() {
    // LESSONS.size() is LESSON_COUNT, which the assert below ties to 3 * STAGE_COUNT. That keeps i
    // / 3 below the number of stages for every i.
    for (std::size_t i = 0; i < LESSONS.size(); ++i) {
        // string_view comparison is exact, so a stage name written with different capitals or
        // spacing counts as a mismatch.
        if (LESSONS[i].stage != STAGES[i / 3]) {
            return false;
        }
    }
    return true;
}

// The same check for projects, one per stage: index i must carry STAGES[i]. Indexing STAGES by i
// needs PROJECT_COUNT == STAGE_COUNT, which the assert below demands.
constexpr bool projects_follow_stages() {
    for (std::size_t i = 0; i < PROJECTS.size(); ++i) {
        // For example, PROJECTS[3] is expense-tracker with stage "Building Real Programs", which
        // is STAGES[3]. Swapping two projects makes both fail.
        if (PROJECTS[i].stage != STAGES[i]) {
            return false;
        }
    }
    return true;
}

// Each quiz answer must be a valid zero-based index into its own options. With four options, 0 to
// 3 pass and 4 or any negative value fails, and this is caught when building rather than when a
// learner picks an answer.
constexpr bool quiz_answers_in_range() {
    // Walks every question of every lesson. As listed, fifteen lessons with two questions each
    // give thirty answers checked.
    for (const Lesson& lesson : LESSONS) {
        for (const QuizQuestion& question : lesson.quiz) {
            // The option count is cast to int so that it compares with answer as a signed value. A
            // negative answer is caught by the first test instead of being turned into a huge
            // unsigned number.
            if (question.answer < 0 || question.answer >= static_cast<int>(question.options.size())) {
                return false;
            }
        }
    }
    return true;
}

// Ties the counts to the table shapes. As listed, fifteen lessons are 3 times five stages, and
// five projects match five stages. The two order checks index STAGES with i / 3 and i, and rely on
// these equalities to stay inside it.
static_assert(LESSON_COUNT == 3 * STAGE_COUNT && PROJECT_COUNT == STAGE_COUNT);
// A failure here stops the build, so a new lesson has to go inside its stage's block of three.
// Adding a lesson also means changing LESSON_COUNT and the number of stages so that this stays
// three per stage.
static_assert(lessons_follow_stages(), "lessons are listed three per stage, in stage order");
static_assert(projects_follow_stages(), "projects are listed one per stage, in stage order");
// This checks only that each index lies in range. Whether the option it names is the right answer,
// and whether the explanation matches it, is up to the content itself.
static_assert(quiz_answers_in_range(), "every quiz answer points at one of its options");

// Shared linear search for any table whose rows have an id member comparable with string_view. It
// returns the first row with an equal id, so if two rows ever shared an id, the later one could
// never be found. The returned pointer points into the static table and stays valid for the
// program's run.
template <typename Row, std::size_t N>
const Row* find_by_id(const std::array<Row, N>& table, std::string_view id) {
    // The lambda captures the string_view by value, which copies only its pointer and length. The
    // text it views belongs to the caller and is read only during this call.
    const auto it = std::find_if(table.begin(), table.end(), [id](const Row& row) { return row.id == id; });
    // &*it turns the found iterator into a pointer to the row. The end iterator is never
    // dereferenced because the miss is tested first and gives nullptr.
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

// Example: find_lesson("loops") returns &LESSONS[5], the sixth lesson. A project id such as
// "quiz-game" is not in LESSONS and gives nullptr.
const Lesson* find_lesson(std::string_view id) {
    return find_by_id(LESSONS, id);
}

// Project ids are searched apart from lesson ids: find_project("library-manager") returns
// &PROJECTS[4], and any lesson id gives nullptr.
const Project* find_project(std::string_view id) {
    return find_by_id(PROJECTS, id);
}

// Maps a stage name to its zero-based position in STAGES by exact comparison. "Working with Data"
// gives 2, "Professional Practices" gives 4, and a name differing in case or spacing gives
// nullopt. Because of the table order checked above, the stage at position k owns lessons 3 * k to
// 3 * k + 2 and PROJECTS[k].
std::optional<int> stage_index(std::string_view stage) {
    // std::find compares each stage name with == and stops at the first equal one.
    const auto it = std::find(STAGES.begin(), STAGES.end(), stage);
    // An unknown name is reported as nullopt rather than as an out-of-range number, so callers
    // must check before indexing with it.
    if (it == STAGES.end()) {
        return std::nullopt;
    }
    // The iterator difference from the start is the index. It fits in int because STAGES holds
    // only STAGE_COUNT entries.
    return static_cast<int>(it - STAGES.begin());
}

}  // namespace kelvara
