# wrong: the whole badge on one line
# fails: Prints HELLO
# says: on the same line
print("HELLO my name is Kel")
