# right: the secret in a variable, the message after the loop
secret = 42
count = 0
while True:
    guess = int(input("Guess: "))
    count += 1
    if guess == secret:
        break
    if guess > secret:
        print("too high")
    else:
        print("too low")
print("Correct after " + str(count) + " guesses")
