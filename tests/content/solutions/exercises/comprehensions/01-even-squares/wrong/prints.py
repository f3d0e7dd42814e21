# wrong: prints the list
# fails: Returns the squares of the even numbers
# says: instead of returning it
def even_squares(numbers):
    print([n * n for n in numbers if n % 2 == 0])


print(even_squares([1, 2, 3, 4, 5, 6]))
