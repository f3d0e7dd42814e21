# right: all in small letters
print("hello, my name is mia")
print("i want to make a robot move")
