# wrong: calls input() a second time in the sentence
# fails: the program
# says: EOF
color = input("Favorite color? ")
print("I like " + input() + " too!")
