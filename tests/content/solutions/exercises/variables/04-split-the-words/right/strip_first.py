# right: strip() first, which changes nothing here
sentence = "  Python is a   friendly language  "
words = sentence.strip().split()
print(words)
print("Words:", len(words))
