# right: the text in a sentence with another value in it
text = "  learning PYTHON is fun  "
motto = text.strip().title()
print(f"{motto} is my motto, {len(motto)} characters long")
