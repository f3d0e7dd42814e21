# right: rounds only where it prints, in f-strings that show the numbers too
def average(first, second, third):
    """The average of three numbers."""
    return (first + second + third) / 3


print(f"The average of 1, 2 and 2 is {average(1, 2, 2):.2f}")
print(f"The average of 7, 8 and 10 is {round(average(7, 8, 10), 1)}")
