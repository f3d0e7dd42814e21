# wrong: the example's answer whatever is typed
# fails: Says even
# says: Expected it to say even
number = int(input("Number: "))
print("7 is odd")
