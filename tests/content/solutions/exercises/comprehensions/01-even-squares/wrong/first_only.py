# wrong: returns only the first square
# fails: Returns the squares of the even numbers
# says: expected [4, 16, 36]
def even_squares(numbers):
    for n in numbers:
        if n % 2 == 0:
            return [n * n]
    return []


print(even_squares([1, 2, 3, 4, 5, 6]))
