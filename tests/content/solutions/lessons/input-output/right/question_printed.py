# right: the question printed first, input() without a prompt
print("Which colour do you like most?")
c = input()
print("Oh,", c, "is a lovely colour.")
