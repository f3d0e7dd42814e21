# wrong: no sentence around it
# fails: Prints it inside a sentence
# says: words of your own around the text
text = "  learning PYTHON is fun  "
print(f"{text.strip().title()}")
