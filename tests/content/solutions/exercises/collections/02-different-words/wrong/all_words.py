# wrong: counts every word, repeats too
# fails: Prints how many different words
# says: counts every word
sentence = input("Sentence: ")
words = sentence.lower().split()
print("Different words:", len(words))
for word in sorted(set(words)):
    print(word)
