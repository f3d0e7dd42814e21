# right: the list kept in a variable first
def even_squares(numbers):
    squares = [number * number for number in numbers if number % 2 == 0]
    return squares


print(even_squares([1, 2, 3, 4, 5, 6]))
