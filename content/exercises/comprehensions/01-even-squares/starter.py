# Write even_squares(numbers) here, with one list comprehension.


print(even_squares([1, 2, 3, 4, 5, 6]))
