# right: a set comprehension, and the words printed with a while loop
sentence = input("Sentence: ").lower()
unique = {word for word in sentence.split()}
print("Number of different words:", len(unique))
ordered = sorted(unique)
position = 0
while position < len(ordered):
    print(ordered[position])
    position += 1
