# wrong: squares every number
# fails: Returns the squares of the even numbers
# says: It squares every number
def even_squares(numbers):
    return [n * n for n in numbers]


print(even_squares([1, 2, 3, 4, 5, 6]))
