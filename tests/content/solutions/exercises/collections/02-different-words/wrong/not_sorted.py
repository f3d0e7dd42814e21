# wrong: prints the words in the order they were typed
# fails: Prints the different words
# says: has no order of its own
sentence = input("Sentence: ")
unique = []
for word in sentence.lower().split():
    if word not in unique:
        unique.append(word)
print("Different words:", len(set(unique)))
for word in unique:
    print(word)
