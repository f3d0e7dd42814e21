# right: a greeting line first, then the sentence
name = input("What is your name? ")
city = input("Where do you live? ")
print("Thank you!")
print("So " + name + " comes from " + city)
