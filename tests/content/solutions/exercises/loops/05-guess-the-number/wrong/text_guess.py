# wrong: compares the text input() gives with numbers
# fails: the program
# says: TypeError
guesses = 0
while True:
    guess = input("Guess: ")
    guesses += 1
    if guess == 42:
        print("Correct after", guesses, "guesses")
        break
    elif guess > 42:
        print("too high")
    else:
        print("too low")
