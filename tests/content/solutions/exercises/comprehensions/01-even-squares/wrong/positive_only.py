# wrong: leaves out 0 and the negative numbers
# fails: Returns the squares of the even numbers
# says: expected [0, 4, 100]
def even_squares(numbers):
    return [n * n for n in numbers if n % 2 == 0 and n > 0]


print(even_squares([1, 2, 3, 4, 5, 6]))
