# right: asks the player's name first, int() with a retry, ticks and crosses, a percentage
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
name = input("What is your name? ")
print("Welcome to the quiz, " + name + "! Type the number of your answer.")
for i, q in enumerate(questions):
    print("-" * 20)
    print(str(i + 1) + ". " + q["question"])
    for j, c in enumerate(q["choices"]):
        print("   " + str(j + 1) + ": " + c)
    while True:
        try:
            reply = int(input("Answer: "))
            break
        except:
            print("Numbers only, please.")
    if reply == q["answer"]:
        score += 1
        print("\u2713 Correct! Score: " + str(score))
    else:
        print(q["explanation"])
        print("\u2717 Wrong. Score: " + str(score))
print(name + ", your score is " + str(score) + " out of " + str(len(questions)) + " (" + str(score * 20) + "%)")
if score == 5:
    print("You are a Python star!")
elif score > 2:
    print("Not bad at all!")
else:
    print("Read the lessons again and have another try.")
