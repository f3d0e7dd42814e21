# wrong: prints every word of the sentence, repeats too
# fails: Prints the different words
# says: printed more than once
sentence = input("Sentence: ")
words = sentence.lower().split()
print("Different words:", len(set(words)))
for word in sorted(words):
    print(word)
