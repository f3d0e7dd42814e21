# wrong: keeps the even numbers without squaring them
# fails: Returns the squares of the even numbers
# says: does not square them
def even_squares(numbers):
    return [n for n in numbers if n % 2 == 0]


print(even_squares([1, 2, 3, 4, 5, 6]))
