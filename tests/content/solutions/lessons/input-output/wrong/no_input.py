# wrong: the color written in the code, nothing asked
# fails: Asks for a favorite color
# says: did not stop
color = "red"
print("My favorite color is " + color)
