# right: one print() with line breaks in the text
print("HELLO\nmy name is\nSam")
