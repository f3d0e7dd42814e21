# right: a class for questions, choices on one line, the reply names the choice picked
class Question:
    def __init__(self, text, choices, answer, explanation):
        self.text = text
        self.choices = choices
        self.answer = answer
        self.explanation = explanation

    def show(self):
        shown = "   ".join(f"{n}) {c}" for n, c in enumerate(self.choices, 1))
        print(self.text)
        print(shown)

    def is_right(self, reply):
        return reply.strip() == str(self.answer)


questions = [
    Question("Which symbol starts a comment in Python?", ["//", "#", "--"], 2,
             "Python ignores everything after # on a line."),
    Question("What does len('cat') give?", ["3", "2", "cat"], 1, "len() counts the characters of a text."),
    Question("Which loop repeats while a condition holds?", ["for", "while", "if"], 2,
             "A while loop checks its condition before every round."),
    Question("What type is 3.5?", ["int", "str", "float"], 3, "Numbers with a decimal point are floats."),
    Question("Which keyword defines a function?", ["def", "fun", "func"], 1, "def starts a function definition."),
]

score = 0
print("Welcome to the quiz! Type the number of your answer.")
for question in questions:
    question.show()
    reply = input("Answer: ")
    picked = question.choices[int(reply) - 1] if reply.strip().isdigit() and 1 <= int(reply) <= len(question.choices) else reply
    if question.is_right(reply):
        score += 1
        print(f"Yes, {picked} is right.")
    else:
        print(f"You picked {picked}, which is wrong. {question.explanation}")

print(f"Your final score: {score} of {len(questions)}")
if score == len(questions):
    print("Excellent!")
else:
    print("Have another go to get them all.")
