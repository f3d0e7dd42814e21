# wrong: a set of the sentence's letters, not of its words
# fails: Prints how many different words
# says: counts letters
sentence = input("Sentence: ")
unique = set(sentence.lower())
print("Different words:", len(unique))
for word in sorted(unique):
    print(word)
