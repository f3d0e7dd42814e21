# right: split() and join() remove the spaces, the sentence kept in a variable first
phrase = "  learning PYTHON is fun  "
words = phrase.split()
clean = " ".join(words).title()
sentence = f"Here is what I think: {clean}"
print(sentence)
