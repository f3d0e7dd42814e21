# wrong: "my name" without is
# fails: Prints HELLO
# says: should say my name is
print("HELLO")
print("my name")
print("Kel")
