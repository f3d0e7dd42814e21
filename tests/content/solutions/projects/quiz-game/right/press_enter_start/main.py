# right: waits for Enter before the first question, score = score + 1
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

score = 0
print("Welcome to the quiz! Type the number of your answer.")
input("Press Enter to start.")
for q in questions:
    print(q["question"])
    for n in range(len(q["choices"])):
        print(f"{n + 1}) {q['choices'][n]}")
    a = input("> ")
    if a.strip() == str(q["answer"]):
        score = score + 1
        print("Correct")
    else:
        print("Incorrect -", q["explanation"])
print("Score:", score, "/", len(questions))
if score == len(questions):
    print("Full marks, well done!")
elif score == 0:
    print("Zero this time, but you will learn.")
else:
    print("Some right, keep learning!")
