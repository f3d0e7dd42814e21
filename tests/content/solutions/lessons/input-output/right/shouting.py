# right: the answer in capitals
favorite_color = input("Tell me your favorite color: ")
print("WOW, " + favorite_color.upper() + "! Great choice!")
