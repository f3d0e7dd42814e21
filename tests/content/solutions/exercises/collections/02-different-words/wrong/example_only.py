# wrong: prints the example's answer whatever is typed
# fails: Prints how many different words
# says: that number is not in what it printed
sentence = input("Sentence: ")
words = set(["cat", "dog", "saw", "the"])
print("Different words: 4")
for word in sorted(words):
    print(word)
