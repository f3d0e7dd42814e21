# right: ** 2 and another name
def even_squares(values):
    return [value ** 2 for value in values if value % 2 == 0]


print(even_squares([1, 2, 3, 4, 5, 6]))
