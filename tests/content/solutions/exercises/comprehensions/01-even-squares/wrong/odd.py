# wrong: keeps the odd numbers
# fails: Returns the squares of the even numbers
# says: It keeps the odd numbers
def even_squares(numbers):
    return [n * n for n in numbers if n % 2 == 1]


print(even_squares([1, 2, 3, 4, 5, 6]))
