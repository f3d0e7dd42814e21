sentence = "  Python is a   friendly language  "
...  # your code here
print(words)
print("Words:", len(words))
