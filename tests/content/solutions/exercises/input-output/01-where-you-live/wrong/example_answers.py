# wrong: prints the example's answers whatever is typed
# fails: Asks for the name
# says: Print the answers the user typed
name = input("What is your name? ")
town = input("Where do you live? ")
print("Ada lives in Paris.")
