# right: the sentence made in a variable first
name = input("What is your name?\n")
home = input("Where do you live?\n")
sentence = name + " lives in " + home + "."
print(sentence)
