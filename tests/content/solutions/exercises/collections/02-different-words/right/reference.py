# right: a set of the lower-case words, sorted for printing
sentence = input("Sentence: ")
unique = set(sentence.lower().split())
print("Different words:", len(unique))
for word in sorted(unique):
    print(word)
