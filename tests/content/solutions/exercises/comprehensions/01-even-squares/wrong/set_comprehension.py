# wrong: curly braces make a set, which loses repeats
# fails: Returns the squares of the even numbers
# says: expected [16, 16]
def even_squares(numbers):
    return sorted({n * n for n in numbers if n % 2 == 0})


print(even_squares([1, 2, 3, 4, 5, 6]))
