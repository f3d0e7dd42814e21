# wrong: sets the score back to 0 for every question
# milestone: 3
# fails: Adds 1 to the score
# says: set back to 0 for each question
# Quiz Game
# Asks multiple-choice questions in order, keeps score and explains the answers.

# Each question is a dictionary: the question, its choices, the number of the
# right choice (counting from 1) and a sentence that explains the answer.
questions = [
    {
        "question": 'Which symbol starts a comment in Python?',
        "choices": ["//", "#", "--"],
        "answer": 2,
        "explanation": 'Python ignores everything after # on a line.',
    },
    {
        "question": "What does len('cat') give?",
        "choices": ["3", "2", "cat"],
        "answer": 1,
        "explanation": 'len() counts the characters of a text.',
    },
    {
        "question": 'Which loop repeats while a condition holds?',
        "choices": ["for", "while", "if"],
        "answer": 2,
        "explanation": 'A while loop checks its condition before every round.',
    },
    {
        "question": 'What type is 3.5?',
        "choices": ["int", "str", "float"],
        "answer": 3,
        "explanation": 'Numbers with a decimal point are floats.',
    },
    {
        "question": 'Which keyword defines a function?',
        "choices": ["def", "fun", "func"],
        "answer": 1,
        "explanation": 'def starts a function definition.',
    },
]

score = 0

print("Welcome to the quiz! Type the number of your answer.")

for item in questions:
    score = 0
    print(item["question"])
    for number, choice in enumerate(item["choices"], start=1):
        print(f"{number}) {choice}")
    reply = input("Your answer: ")
    if reply == str(item["answer"]):
        score += 1
        print("Correct!")
    else:
        print("Wrong! " + item["explanation"])

# Milestone 4: after the last question, print the final score (such as 4/5)
# and a friendly message that fits it.
