# wrong: calculates with the text input() gives
# fails: the program
# says: TypeError
seconds = input("Seconds: ")
print(seconds // 60, "minutes and", seconds % 60, "seconds")
