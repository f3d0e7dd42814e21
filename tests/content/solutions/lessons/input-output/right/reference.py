# right: the hint's way, joined with +
color = input("What is your favorite color? ")
print("I like " + color + " too!")
