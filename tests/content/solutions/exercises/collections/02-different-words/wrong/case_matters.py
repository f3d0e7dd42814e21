# wrong: compares the words as typed, so The and the are two words
# fails: Prints how many different words
# says: make the sentence lower case
sentence = input("Sentence: ")
unique = set(sentence.split())
print("Different words:", len(unique))
for word in sorted(unique):
    print(word.lower())
