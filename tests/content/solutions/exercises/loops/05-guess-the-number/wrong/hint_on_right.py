# wrong: says too low for the right guess as well
# fails: Says too high or too low
# says: Expected, in order
guesses = 0
while True:
    guess = int(input("Guess: "))
    guesses += 1
    if guess > 42:
        print("too high")
    else:
        print("too low")
    if guess == 42:
        print("Correct after", guesses, "guesses")
        break
