# right: print() with commas
name = input("What is your name? ")
place = input("Where do you live? ")
print(name, "lives in", place)
