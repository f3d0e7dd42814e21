# wrong: drops the repeats with a list and in, not with a set
# fails: Uses a set
# says: makes no set
sentence = input("Sentence: ")
unique = []
for word in sentence.lower().split():
    if word not in unique:
        unique.append(word)
unique.sort()
print("Different words:", len(unique))
for word in unique:
    print(word)
