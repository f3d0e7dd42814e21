# wrong: HELO
# fails: Prints HELLO
# says: No line says HELLO
print("HELO")
print("my name is")
print("Kel")
