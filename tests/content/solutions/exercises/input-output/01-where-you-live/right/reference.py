# right: the hint's way, with +
name = input("What is your name? ")
town = input("Where do you live? ")
print(name + " lives in " + town + ".")
