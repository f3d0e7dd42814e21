# right: pauses with time.sleep() before each answer, for effect
questions = [
    {"question": "Which symbol starts a comment in Python?", "choices": ["//", "#", "--"], "answer": 2,
     "explanation": "Python ignores everything after # on a line."},
    {"question": "What does len('cat') give?", "choices": ["3", "2", "cat"], "answer": 1,
     "explanation": "len counts the characters of a text."},
    {"question": "Which loop repeats while a condition holds?", "choices": ["for", "while", "if"], "answer": 2,
     "explanation": "A while loop checks its condition before every round."},
    {"question": "What type is 3.5?", "choices": ["int", "str", "float"], "answer": 3,
     "explanation": "Numbers with a decimal point are floats."},
    {"question": "Which keyword defines a function?", "choices": ["def", "fun", "func"], "answer": 1,
     "explanation": "def starts a function definition."},
]

score = 0
import time
print("Welcome to the quiz!")
for number, item in enumerate(questions, start=1):
    print(f"\nQuestion {number}: {item['question']}")
    for position, choice in enumerate(item["choices"], start=1):
        print(f"  {position}) {choice}")
    time.sleep(0.2)
    reply = input("Your answer: ").strip()
    if reply == str(item["answer"]):
        score += 1
        print("Right!", item["explanation"])
    else:
        print("Not quite.", item["explanation"])

print(f"\nYou scored {score} out of {len(questions)}.")
if score == len(questions):
    print("Perfect, well done!")
elif score >= len(questions) / 2:
    print("Good job, keep going!")
else:
    print("Keep practicing, you will get there!")
