# wrong: upper() in place of title()
# fails: Prints it in title case
# says: upper() makes every letter a capital
text = "  learning PYTHON is fun  "
tidy = text.strip().upper()
print(f"Today's motto: {tidy}")
