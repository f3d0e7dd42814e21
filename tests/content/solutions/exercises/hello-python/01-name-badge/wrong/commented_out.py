# wrong: the first line left as a comment
# fails: Prints HELLO
# says: No line says HELLO
# print("HELLO")
print("my name is")
print("Kel")
