# wrong: a question that never says color
# fails: Asks for a favorite color
# says: does not mention a color
answer = input("What do you like? ")
print("I like " + answer + " too!")
