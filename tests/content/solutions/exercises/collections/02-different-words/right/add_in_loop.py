# right: an empty set filled with add(), one word at a time
text = input("Type a sentence: ")
seen = set()
for w in text.split():
    seen.add(w.lower())
print(len(seen), "different words")
for w in sorted(seen):
    print(w)
