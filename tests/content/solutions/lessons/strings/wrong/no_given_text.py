# wrong: starts from a text without the extra spaces
# fails: Starts from the task's text
# says: with its spaces at both ends
text = "learning PYTHON is fun"
print(f"Today's motto: {text.title()}")
