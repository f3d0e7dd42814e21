# wrong: ten print() lines in place of a for loop
# fails: Uses a for loop
# says: has no for loop
print("5 x 1 = 5")
print("5 x 2 = 10")
print("5 x 3 = 15")
print("5 x 4 = 20")
print("5 x 5 = 25")
print("5 x 6 = 30")
print("5 x 7 = 35")
print("5 x 8 = 40")
print("5 x 9 = 45")
print("5 x 10 = 50")
while True:
    word = input("Word: ")
    if word == "quit":
        break
    print(word)
