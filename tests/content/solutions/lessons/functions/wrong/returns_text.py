# wrong: returns a sentence in place of the number
# fails: Returns, not prints, the average
# says: Return the number itself
def average(a, b, c):
    return "The average is " + str((a + b + c) / 3)

print(average(2, 4, 6))
print(average(1, 5, 9))
