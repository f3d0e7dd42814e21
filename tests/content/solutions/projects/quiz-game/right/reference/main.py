# right: the starter filled in: asking and judging in functions, one for loop, a message in three steps
# Quiz Game
# Asks multiple-choice questions in order, keeps score and explains the answers.

# Each question is a dictionary: the question, its choices, the number of the
# right choice (counting from 1) and a sentence that explains the answer.
# milestone 1
questions = [
    {
        "question": "Which symbol starts a comment in Python?",
        "choices": ["//", "#", "--"],
        "answer": 2,
        "explanation": "Python ignores everything after # on a line.",
    },
    {
        "question": "What does len('cat') give?",
        "choices": ["3", "2", "cat"],
        "answer": 1,
        "explanation": "len() counts the characters of a text.",
    },
    {
        "question": "Which loop repeats while a condition holds?",
        "choices": ["for", "while", "if"],
        "answer": 2,
        "explanation": "A while loop checks its condition before every round.",
    },
    {
        "question": "What type is 3.5?",
        "choices": ["int", "str", "float"],
        "answer": 3,
        "explanation": "Numbers with a decimal point are floats.",
    },
    {
        "question": "Which keyword defines a function?",
        "choices": ["def", "fun", "func", "function"],
        "answer": 1,
        "explanation": "def starts a function definition.",
    },
]

# milestone 3
score = 0

print("Welcome to the quiz! Type the number of your answer.")


# milestone 2
def ask(number, item):
    """Shows the question with its numbered choices and gives back what the player types."""
    print()
    print(f"Question {number}: {item['question']}")
    for position, choice in enumerate(item["choices"], start=1):
        print(f"  {position}) {choice}")
    return input("Your answer: ").strip()


# milestone 2
def is_right(item, reply):
    return reply == str(item["answer"])


# milestone 3
for number, item in enumerate(questions, start=1):
    if is_right(item, ask(number, item)):
        score += 1
        print("Right!", item["explanation"])
    else:
        print("Not quite.", item["explanation"])

# milestone 4
print()
# milestone 4
print(f"You scored {score}/{len(questions)}.")
# milestone 4
if score == len(questions):
    print("Perfect, well done!")
elif score >= len(questions) / 2:
    print("Good job, keep going!")
else:
    print("Keep practicing, you will get there!")
