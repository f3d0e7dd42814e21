# wrong: lstrip() leaves the spaces at the end
# fails: Removes the extra spaces
# says: strip() removes the spaces at both ends
text = "  learning PYTHON is fun  "
tidy = text.lstrip().title()
print(f"{tidy} is the motto of today")
