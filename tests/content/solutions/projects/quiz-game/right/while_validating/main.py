# right: a while loop with an index, re-asks when the answer is not a choice, verbose replies
questions = []
questions.append({"question": "Which symbol starts a comment in Python?", "choices": ["//", "#", "--"],
                  "answer": 2, "explanation": "Python ignores everything after # on a line."})
questions.append({"question": "What does len('cat') give?", "choices": ["3", "2", "cat"],
                  "answer": 1, "explanation": "len() counts the characters of a text."})
questions.append({"question": "Which loop repeats while a condition holds?", "choices": ["for", "while"],
                  "answer": 2, "explanation": "A while loop checks its condition before every round."})
questions.append({"question": "What type is 3.5?", "choices": ["int", "str", "float", "bool"],
                  "answer": 3, "explanation": "Numbers with a decimal point are floats."})
questions.append({"question": "Which keyword defines a function?", "choices": ["def", "fun", "func"],
                  "answer": 1, "explanation": "def starts a function definition."})

score = 0
print("Welcome to the quiz! Type the number of your answer.")
index = 0
while index < len(questions):
    question = questions[index]
    print("")
    print("Question " + str(index + 1) + " of " + str(len(questions)) + ":")
    print(question["question"])
    choice_number = 1
    for choice in question["choices"]:
        print("  " + str(choice_number) + " - " + choice)
        choice_number = choice_number + 1
    answer = input("Your answer: ")
    while not (answer.isdigit() and 1 <= int(answer) <= len(question["choices"])):
        answer = input("Please type one of the numbers shown: ")
    if int(answer) == question["answer"]:
        score = score + 1
        print("Correct, well done!")
    else:
        right_choice = question["choices"][question["answer"] - 1]
        print("Sorry, that is not right. The right answer is " + right_choice + ".")
        print("Why: " + question["explanation"])
    index = index + 1

print("")
print("The quiz is over! Your final score is " + str(score) + "/" + str(len(questions)) + ".")
if score == len(questions):
    print("Congratulations, you answered everything correctly!")
elif score >= 3:
    print("Good work, you know a lot already.")
else:
    print("Keep practising and try the quiz again.")
