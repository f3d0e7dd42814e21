# wrong: no quotes around HELLO, so Python looks for a variable
# fails: the program
# says: NameError
print(HELLO)
print("my name is")
print("Kel")
