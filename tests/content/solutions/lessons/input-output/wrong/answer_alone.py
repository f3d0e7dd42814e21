# wrong: prints only the answer
# fails: Prints a sentence
# says: friendly sentence
color = input("Favorite color? ")
print(color)
