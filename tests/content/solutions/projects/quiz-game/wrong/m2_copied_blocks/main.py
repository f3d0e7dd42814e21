# wrong: one copy of the asking code per question instead of a loop
# milestone: 2
# fails: Goes through the questions with a loop
# says: no loop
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


print(questions[0]["question"])
print("1) " + questions[0]["choices"][0])
print("2) " + questions[0]["choices"][1])
print("3) " + questions[0]["choices"][2])
if input("Your answer: ") == str(questions[0]["answer"]):
    print("Correct!")
else:
    print("Wrong!")

print(questions[1]["question"])
print("1) " + questions[1]["choices"][0])
print("2) " + questions[1]["choices"][1])
print("3) " + questions[1]["choices"][2])
if input("Your answer: ") == str(questions[1]["answer"]):
    print("Correct!")
else:
    print("Wrong!")

print(questions[2]["question"])
print("1) " + questions[2]["choices"][0])
print("2) " + questions[2]["choices"][1])
print("3) " + questions[2]["choices"][2])
if input("Your answer: ") == str(questions[2]["answer"]):
    print("Correct!")
else:
    print("Wrong!")

print(questions[3]["question"])
print("1) " + questions[3]["choices"][0])
print("2) " + questions[3]["choices"][1])
print("3) " + questions[3]["choices"][2])
if input("Your answer: ") == str(questions[3]["answer"]):
    print("Correct!")
else:
    print("Wrong!")

print(questions[4]["question"])
print("1) " + questions[4]["choices"][0])
print("2) " + questions[4]["choices"][1])
print("3) " + questions[4]["choices"][2])
if input("Your answer: ") == str(questions[4]["answer"]):
    print("Correct!")
else:
    print("Wrong!")

# Milestone 3: add 1 to score for a right answer, and print the explanation so
# the player learns the right answer.

# Milestone 4: after the last question, print the final score (such as 4/5)
# and a friendly message that fits it.
