# wrong: returns the sum, never divides
# fails: Returns, not prints, the average
# says: It returns the sum
def average(a, b, c):
    return a + b + c

print(average(2, 4, 6))
print(average(1, 5, 9))
