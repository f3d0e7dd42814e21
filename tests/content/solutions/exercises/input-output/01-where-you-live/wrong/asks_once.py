# wrong: only one question
# fails: Asks for the name
# says: asks only once
name = input("What is your name? ")
print(name + " lives in a nice place.")
