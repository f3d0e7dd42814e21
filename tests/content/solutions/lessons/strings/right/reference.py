# right: the hint's way
text = "  learning PYTHON is fun  "
tidy = text.strip().title()
print(f"Today's motto: {tidy}")
