# wrong: sorts from z to a
# fails: Prints the different words
# says: Alphabetical order starts at a
sentence = input("Sentence: ")
unique = set(sentence.lower().split())
print("Different words:", len(unique))
for word in sorted(unique, reverse=True):
    print(word)
