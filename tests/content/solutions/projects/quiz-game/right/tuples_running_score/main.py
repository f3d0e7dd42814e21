# right: questions as tuples, int() on the answer, the score shown after every answer, a percentage at the end
quiz = [
    ("What is 2 + 3?", ["4", "5", "6"], 2, "2 + 3 makes 5."),
    ("Which of these is a list?", ["(1, 2)", "[1, 2]", "{1: 2}"], 2, "Square brackets make a list."),
    ("What does print() do?", ["Shows text", "Reads text", "Deletes text"], 1, "print() shows its arguments."),
    ("Which word starts a condition?", ["loop", "when", "if"], 3, "if runs its block only when the condition is true."),
    ("What is 10 // 3?", ["3", "3.33", "4"], 1, "// divides and drops the remainder."),
    ("Which is a string?", ["42", "'42'"], 2, "Quotes make a string."),
]

points = 0
print("Welcome to the quiz! Type the number of your answer.")
for text, options, correct, why in quiz:
    print(text)
    for i in range(len(options)):
        print(str(i + 1) + ". " + options[i])
    guess = int(input("> "))
    if guess == correct:
        points = points + 1
        print("Correct!")
    else:
        print("Wrong, the answer was " + str(correct) + ": " + options[correct - 1] + ".")
        print(why)
    print("Score so far:", points)

percent = points * 100 // len(quiz)
print("Final score:", points, "/", len(quiz), "(" + str(percent) + "%)")
if percent == 100:
    print("Amazing, a perfect round!")
elif percent >= 50:
    print("Nice work!")
else:
    print("Don't give up, try again!")
