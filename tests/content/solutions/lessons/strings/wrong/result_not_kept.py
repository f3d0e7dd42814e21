# wrong: calls the methods but does not keep their result
# fails: Prints it in title case
# says: Keep the result
text = "  learning PYTHON is fun  "
text.strip()
text.title()
print(f"Today's motto: {text}")
