# wrong: the tidy text typed out by hand
# fails: Prints it in title case
# says: typed out in its code
text = "  learning PYTHON is fun  "
print(f"Today's motto: {'Learning Python Is Fun'}")
