# right: a lambda that holds the comprehension
even_squares = lambda numbers: [n * n for n in numbers if not n % 2]


print(even_squares([1, 2, 3, 4, 5, 6]))
