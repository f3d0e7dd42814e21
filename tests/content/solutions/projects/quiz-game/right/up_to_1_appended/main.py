# right up to milestone: 1
# questions added with append, one choice list longer than the others
# Quiz Game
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
]
questions.append({"question": "What is 7 // 2?", "choices": ["3", "3.5", "4"], "answer": 1,
                  "explanation": "// keeps the whole part of the division."})
questions.append({"question": "Which word makes a loop over a list?", "choices": ["for", "if"], "answer": 1,
                  "explanation": "for takes each item of the list in turn."})
questions.append({"question": "What does input() give back?", "choices": ["a number", "text", "a list", "nothing"],
                  "answer": 2, "explanation": "input() always gives text."})
questions.append({"question": "Which of these is True?", "choices": ["1 > 2", "2 > 1"], "answer": 2,
                  "explanation": "2 is bigger than 1."})

score = 0

print("Welcome to the quiz! Type the number of your answer.")

# Milestone 2: loop over the questions: print each question with its choices
# numbered from 1, read the number the player types with input() and check it.

# Milestone 3: add 1 to score for a right answer, and print the explanation so
# the player learns the right answer.

# Milestone 4: after the last question, print the final score (such as 4/5)
# and a friendly message that fits it.
