# right: everything in functions, the questions made inside main()
def make_questions():
    return [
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


def ask(number, item):
    print(f"Q{number}. {item['question']}")
    for position, choice in enumerate(item["choices"], start=1):
        print(f"   [{position}] {choice}")
    return input("Type 1, 2 or 3: ").strip()


def verdict(score, total):
    if score == total:
        return "Brilliant, you got every one!"
    if score >= total - 2:
        return "Well played!"
    return "Keep learning, you'll get there."


def main():
    questions = make_questions()
    score = 0
    print("Welcome to the quiz! Type the number of your answer.")
    for number, item in enumerate(questions, start=1):
        if ask(number, item) == str(item["answer"]):
            score += 1
            print("Correct!")
        else:
            right = item["choices"][item["answer"] - 1]
            print(f"Incorrect. The answer is {right}. {item['explanation']}")
    print(f"Score: {score}/{len(questions)}")
    print(verdict(score, len(questions)))


if __name__ == "__main__":
    main()
