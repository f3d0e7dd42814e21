# right: the sorted list kept in a variable, the count taken from it
sentence = input("Sentence: ")
ordered = sorted(set(sentence.lower().split()))
print("Different words: " + str(len(ordered)))
for word in ordered:
    print(word)
