# right: shuffles the questions, print(number, choice), explanation after every answer, Enter to leave
import random

questions = [
    {"question": "Which symbol starts a comment in Python?", "choices": ["//", "#", "--"], "answer": 2,
     "explanation": "Python ignores everything after # on a line."},
    {"question": "What does len('cat') give?", "choices": ["3", "2", "cat"], "answer": 1,
     "explanation": "len() counts the characters of a text."},
    {"question": "Which loop repeats while a condition holds?", "choices": ["for", "while", "if"], "answer": 2,
     "explanation": "A while loop checks its condition before every round."},
    {"question": "What type is 3.5?", "choices": ["int", "str", "float"], "answer": 3,
     "explanation": "Numbers with a decimal point are floats."},
    {"question": "Which keyword defines a function?", "choices": ["def", "fun", "func"], "answer": 1,
     "explanation": "def starts a function definition."},
]
random.shuffle(questions)

score = 0
print("Welcome to the quiz! Type the number of your answer.")
for q in questions:
    print(q["question"])
    n = 1
    for choice in q["choices"]:
        print(n, choice)
        n += 1
    answer = input()
    if answer == str(q["answer"]):
        print("Correct!")
        score += 1
    else:
        print("Wrong!")
    print(q["explanation"])
    print()

print("You got", score, "out of", len(questions))
if score == 5:
    print("Top marks!")
elif score >= 3:
    print("Good effort.")
else:
    print("Better luck next time.")
input("Press Enter to leave.")
