# wrong: counts only the wrong guesses
# fails: Stops at the right guess
# says: Count the right guess too
guesses = 0
while True:
    guess = int(input("Guess: "))
    if guess == 42:
        print("Correct after", guesses, "guesses")
        break
    guesses += 1
    if guess > 42:
        print("too high")
    else:
        print("too low")
