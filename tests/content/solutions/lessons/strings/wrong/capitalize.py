# wrong: capitalize() in place of title()
# fails: Prints it in title case
# says: capitalize() makes only the first letter
text = "  learning PYTHON is fun  "
tidy = text.strip().capitalize()
print(f"Today's motto: {tidy}")
