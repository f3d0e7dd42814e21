# right: the counter starts at 1 and goes up after a wrong guess
number = 1
while True:
    guess = int(input("Guess: "))
    if guess == 42:
        print("Correct, guess number", number)
        break
    print("too high" if guess > 42 else "too low")
    number += 1
