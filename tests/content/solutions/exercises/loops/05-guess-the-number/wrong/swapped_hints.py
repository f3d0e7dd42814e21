# wrong: too high and too low swapped
# fails: Says too high or too low
# says: The hints are swapped
guesses = 0
while True:
    guess = int(input("Guess: "))
    guesses += 1
    if guess == 42:
        print("Correct after", guesses, "guesses")
        break
    elif guess > 42:
        print("too low")
    else:
        print("too high")
