# right: an f-string, British spelling
colour = input("What is your favourite colour? ")
print(f"{colour} is a great colour!")
