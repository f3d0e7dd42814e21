# wrong: counts in lower case but prints the words as typed
# fails: Prints the different words
# says: in lower case
sentence = input("Sentence: ")
unique = set(sentence.lower().split())
print("Different words:", len(unique))
shown = []
for word in sentence.split():
    if word.lower() not in [s.lower() for s in shown]:
        shown.append(word)
for word in sorted(shown, key=str.lower):
    print(word)
