# right: not odd, written with !=
def even_squares(numbers):
    return [x * x for x in numbers if x % 2 != 1]


print(even_squares([1, 2, 3, 4, 5, 6]))
