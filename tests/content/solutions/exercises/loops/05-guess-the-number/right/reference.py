# right: the hint's way
guesses = 0
while True:
    guess = int(input("Guess: "))
    guesses += 1
    if guess == 42:
        print("Correct after", guesses, "guesses")
        break
    elif guess > 42:
        print("too high")
    else:
        print("too low")
