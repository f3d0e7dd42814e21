# wrong: a for loop and append(), not a comprehension
# fails: Builds the list with a list comprehension
# says: does not use a list comprehension
def even_squares(numbers):
    result = []
    for n in numbers:
        if n % 2 == 0:
            result.append(n * n)
    return result


print(even_squares([1, 2, 3, 4, 5, 6]))
