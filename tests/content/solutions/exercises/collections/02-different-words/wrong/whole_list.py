# wrong: prints the sorted list on one line
# fails: Prints the different words
# says: on a line of its own
sentence = input("Sentence: ")
unique = set(sentence.lower().split())
print("Different words:", len(unique))
print(sorted(unique))
