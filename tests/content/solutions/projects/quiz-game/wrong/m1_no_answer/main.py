# wrong: a question without the number of its right choice
# milestone: 1
# fails: Each question gives the number
# says: does not say which choice is right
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
        "question": "Which keyword defines a function?",
        "choices": ["def", "fun", "func"],
        "explanation": "def starts a function definition.",
    },
]

score = 0

print("Welcome to the quiz! Type the number of your answer.")

# Milestone 2: loop over the questions: print each question with its choices
# numbered from 1, read the number the player types with input() and check it.

# Milestone 3: add 1 to score for a right answer, and print the explanation so
# the player learns the right answer.

# Milestone 4: after the last question, print the final score (such as 4/5)
# and a friendly message that fits it.
