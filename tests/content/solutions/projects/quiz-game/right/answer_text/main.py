# right: the right answer kept as the choice's text, a conditional expression for the message
questions = [
    {"question": "Which symbol starts a comment in Python?", "choices": ["//", "#", "--"], "answer": "#",
     "explanation": "Python ignores everything after # on a line."},
    {"question": "What does len('cat') give?", "choices": ["3", "2", "cat"], "answer": "3",
     "explanation": "len() counts the characters of a text."},
    {"question": "Which loop repeats while a condition holds?", "choices": ["for", "while", "if"], "answer": "while",
     "explanation": "A while loop checks its condition before every round."},
    {"question": "What type is 3.5?", "choices": ["int", "str", "float"], "answer": "float",
     "explanation": "Numbers with a decimal point are floats."},
    {"question": "Which keyword defines a function?", "choices": ["def", "fun", "func"], "answer": "def",
     "explanation": "def starts a function definition."},
]
score = 0
print("Welcome to the quiz! Type the number of your answer.")
for q in questions:
    print("\n" + q["question"])
    for n, choice in enumerate(q["choices"], 1):
        print(f"({n}) {choice}")
    picked = q["choices"][int(input("? ")) - 1]
    if picked == q["answer"]:
        score += 1
        print("Yes!")
    else:
        print(f"No, it is {q['answer']}. {q['explanation']}")
print(f"\nFinal score: {score}/{len(questions)}")
print("Wow, all of them!" if score == len(questions) else "Great try, practice makes perfect." if score >= 3 else "Keep at it!")
