# wrong: the name on the same line as my name is
# fails: Prints HELLO
# says: goes on the line below
print("HELLO")
print("my name is Kel")
