# wrong: round brackets, so it returns a generator
# fails: Returns the squares of the even numbers
# says: square brackets
def even_squares(numbers):
    return (n * n for n in numbers if n % 2 == 0)


print(even_squares([1, 2, 3, 4, 5, 6]))
