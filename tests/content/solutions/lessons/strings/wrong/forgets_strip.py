# wrong: forgets strip(), the spaces stay
# fails: Removes the extra spaces
# says: spaces around the text are still there
text = "  learning PYTHON is fun  "
tidy = text.title()
print(f"Today's motto: {tidy}")
