# wrong: my name is before HELLO
# fails: Prints HELLO
# says: HELLO comes first
print("my name is")
print("HELLO")
print("Kel")
