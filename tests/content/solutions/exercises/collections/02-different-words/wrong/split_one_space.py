# wrong: split(" ") makes empty words where two spaces meet
# fails: Prints how many different words
# says: split(" ") makes an empty word
sentence = input("Sentence: ")
unique = set(sentence.lower().split(" "))
print("Different words:", len(unique))
for word in sorted(unique):
    print(word)
