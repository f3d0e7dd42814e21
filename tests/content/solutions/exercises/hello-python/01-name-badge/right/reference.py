# right: three prints
print("HELLO")
print("my name is")
print("Kel")
