# wrong: format() in place of an f-string
# fails: Prints it inside a sentence made with an f-string
# says: without an f-string
text = "  learning PYTHON is fun  "
print("Today's motto: {}".format(text.strip().title()))
